/*
 * Starts the driver program as a child with one pipe to its input and one from its output, then
 * talks to it in turns: Ask writes a line, waits for a line and files its news in the public
 * lists. Scene, Step, Pointer and StoredText all go through Ask. A positive _pid means only that
 * Reap has not yet collected the child, so a program that ended by itself is noticed when a write
 * or a read fails.
 */
#include "Driver/DriverProcess.h"

#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace Kavelo::Driving {

std::filesystem::path DriverProcess::Program()
{
    // A long run can keep a copy of the program of its own while the build goes on.
    if (const char* program = std::getenv("KAVELO_DRIVER_PROGRAM"))
        return program;
    return KAVELO_DRIVER_PROGRAM;
}

DriverProcess::DriverProcess(const DriverLaunch& launch)
{
    // A driver that died must fail the test that writes to it, not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    std::filesystem::create_directories(launch.DataDirectory);
    const std::string log = (launch.DataDirectory / "console.log").string();
    const std::string program = Program().string();
    const std::string directory = launch.DataDirectory.string();
    const std::string seed = std::to_string(launch.Seed);
    std::vector<std::string> arguments = {
        program, "--edition", launch.Edition, "--data-dir", directory, "--seed", seed, "--size", launch.Size};
    if (!launch.Utc.empty()) {
        arguments.push_back("--utc");
        arguments.push_back(launch.Utc);
    }

    // Close-on-exec keeps these ends out of other programs started later. A second driver holding
    // the write end would keep this one's input open after Leave closed it. The copies that dup2
    // makes lack the flag and so survive execv.
    int toChild[2];
    int fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make pipes for the driver");
    _pid = ::fork();
    if (_pid < 0)
        throw std::runtime_error("cannot start the driver");
    if (_pid == 0) {
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        // Appending keeps the log of an earlier run in the same directory. If the log cannot be
        // opened, the child writes to the parent's standard error.
        const int console = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (console >= 0)
            ::dup2(console, STDERR_FILENO);
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // With the child's ends closed on this side, the child's exit shows as the end of its output
    // and not as a read that blocks.
    _input = toChild[1];
    _output = fromChild[0];
}

DriverProcess::~DriverProcess()
{
    if (Running())
        Leave();
    if (_output >= 0)
        ::close(_output);
}

Json DriverProcess::Ask(const Json& request)
{
    return Ask(ToJsonText(request));
}

Json DriverProcess::Ask(const std::string& line)
{
    if (!Running())
        return Json {{"failed", "the driver is gone"}};
    const std::string sent = line + "\n";
    size_t written = 0;
    // A pipe may take only part of a long line; the next write goes on from where the last one
    // stopped.
    while (written < sent.size()) {
        const ssize_t count = ::write(_input, sent.data() + written, sent.size() - written);
        if (count <= 0)
            return Json {{"failed", "the driver is gone"}};
        written += size_t(count);
    }
    const std::string answerLine = ReadLine();
    if (answerLine.empty())
        return Json {{"failed", "the driver is gone"}};
    Json answer = ParseJson(answerLine);
    for (const Json& warning : answer.value("warnings", Json::array()))
        Warnings.push_back(warning);
    for (const Json& error : answer.value("errors", Json::array()))
        Errors.push_back(error.get<std::string>());
    for (const Json& text : answer.value("sent", Json::array()))
        Sent.push_back(text.get<std::string>());
    if (!answer.contains("failed")) {
        // A request the driver carried out is well formed.
        const Json request = Json::parse(line, nullptr, false);
        // A step of 60 followed by a pointer request adds 61 to Frames.
        const std::string what = request.is_object() ? request.value("do", "") : "";
        if (what == "step")
            Frames += request.value("frames", 0);
        else if (what == "pointer")
            ++Frames;
    }
    // The answer is filed and its line is out of the buffer, so the callback may call Ask again.
    // That inner call runs the callback too, so it must stop asking at some point.
    if (OnAnswer)
        OnAnswer(answer);
    return answer;
}

std::string DriverProcess::ReadLine()
{
    for (;;) {
        // One read may bring part of a line or more than one; what follows the newline stays in
        // the buffer for the next call.
        if (const auto end = _buffer.find('\n'); end != std::string::npos) {
            std::string line = _buffer.substr(0, end);
            _buffer.erase(0, end + 1);
            return line;
        }
        char chunk[65536];
        const ssize_t count = ::read(_output, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        // The output has ended. A last line without a newline is dropped, and Ask takes the empty
        // text as a program that is gone.
        if (count <= 0)
            return {};
        _buffer.append(chunk, size_t(count));
    }
}

Json DriverProcess::Scene()
{
    return Ask(Json {{"do", "scene"}});
}

void DriverProcess::Step(int frames)
{
    Ask(Json {{"do", "step"}, {"frames", frames}});
}

void DriverProcess::Pointer(PointerEvent::Phase phase, float x, float y)
{
    // The driver knows no cancelled touch: it answers one as a failed request.
    const char* name = "cancel";
    switch (phase) {
    case PointerEvent::Phase::Down:
        name = "down";
        break;
    case PointerEvent::Phase::Move:
        name = "move";
        break;
    case PointerEvent::Phase::Up:
        name = "up";
        break;
    case PointerEvent::Phase::Cancel:
        break;
    }
    Ask(Json {{"do", "pointer"}, {"phase", name}, {"x", x}, {"y", y}});
}

std::optional<std::string> DriverProcess::StoredText(const std::string& key)
{
    const Json answer = Ask(Json {{"do", "preference"}, {"key", key}});
    const auto value = answer.find("value");
    if (value == answer.end() || !value->is_string())
        return std::nullopt;
    return value->get<std::string>();
}

int DriverProcess::Leave()
{
    if (_input >= 0) {
        ::close(_input);
        _input = -1;
    }
    return Reap();
}

void DriverProcess::Kill()
{
    // Must come before the signal: after Reap _pid is -1, and kill with -1 signals every process
    // it is allowed to reach.
    if (!Running())
        return;
    ::kill(_pid, SIGKILL);
    if (_input >= 0) {
        ::close(_input);
        _input = -1;
    }
    Reap();
}

int DriverProcess::Reap()
{
    if (!Running())
        return -1;
    int status = 0;
    while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) { }
    // Forgotten at once, since the system may give the number to another process.
    _pid = -1;
    // An end by signal gives 128 plus its number, as shells do: SIGKILL is 9 and gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace Kavelo::Driving
