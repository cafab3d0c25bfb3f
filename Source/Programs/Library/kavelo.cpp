// Everything else of the library is hidden; these five are what a host may call.
#pragma GCC visibility push(default)
#include "Programs/Library/kavelo.h"
#pragma GCC visibility pop

#include "Programs/Library/EmbeddedModule.h"

#include <exception>
#include <memory>
#include <string>

/// The module behind the host's handle.
struct kavelo_module {
    explicit kavelo_module(const Kavelo::EmbeddedModule::Options& options) : Module(options) { }
    Kavelo::EmbeddedModule Module;
};

namespace {

/// The message of the last failure on this thread; empty before the first.
thread_local std::string lastError;

/// Nothing thrown inside crosses into the host: the failure becomes the last error.
template <typename Action>
bool Guarded(const char* function, Action&& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        lastError = error.what();
    } catch (...) {
        lastError = std::string(function) + ": an unknown error";
    }
    return false;
}

} // namespace

extern "C" {

kavelo_module* kavelo_create(const kavelo_options* options)
{
    kavelo_module* module = nullptr;
    Guarded("kavelo_create", [&] {
        Kavelo::EmbeddedModule::Options moduleOptions;
        if (options) {
            if (options->data_dir)
                moduleOptions.DataDirectory = options->data_dir;
            moduleOptions.Send = options->send;
            moduleOptions.User = options->user;
            moduleOptions.DeveloperMenus = options->developer_menus != 0;
        }
        module = new kavelo_module(moduleOptions);
    });
    return module;
}

void kavelo_receive(kavelo_module* module, const char* json, size_t size)
{
    Guarded("kavelo_receive", [&] {
        if (!module || (!json && size > 0)) {
            lastError = "kavelo_receive: no module or no text";
            return;
        }
        module->Module.Receive(std::string(json ? json : "", size));
    });
}

int kavelo_frame(kavelo_module* module)
{
    bool open = module != nullptr;
    if (module && !Guarded("kavelo_frame", [&] { open = module->Module.Frame(); }))
        open = true; // the frame failed, the window did not close
    return open ? 1 : 0;
}

void kavelo_destroy(kavelo_module* module)
{
    Guarded("kavelo_destroy", [&] { delete module; });
}

const char* kavelo_last_error(void)
{
    return lastError.c_str();
}

} // extern "C"
