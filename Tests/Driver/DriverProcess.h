#pragma once

#include "Driver/PlayerTransport.h"
#include "Runtime/Json.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Kavelo::Driving {

/// How a driver program is started.
struct DriverLaunch {
    std::filesystem::path DataDirectory;
    uint64_t Seed = 1;
    std::string Size = "428x926";
    std::string Edition = "solo";
    /// The UTC time at which the driver's clock starts, as 2030-01-01T00:00:00Z; empty for the
    /// driver's own start.
    std::string Utc {};
};

/// The driver program run as a child process, spoken to through its standard input and output. Its
/// console is appended to "console.log" in the data directory. Every answer's warnings and errors
/// are also collected, so that a test can say at the end that none came. A player plays through it
/// with the driver's requests.
class DriverProcess : public PlayerTransport {
public:
    explicit DriverProcess(const DriverLaunch& launch);
    /// Ends the program as leaving it does: its input closes and it exits by itself.
    ~DriverProcess() override;
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    /// Sends one request and waits for its answer. A program that has ended answers
    /// {"failed": "the driver is gone"}.
    Json Ask(const Json& request);
    Json Ask(const std::string& line);

    Json Scene() override;
    void Step(int frames) override;
    void Pointer(PointerEvent::Phase phase, float x, float y) override;
    std::optional<std::string> StoredText(const std::string& key) override;

    /// Closes the program's input and waits for it to exit; its exit status.
    int Leave();
    /// Ends the program at once with SIGKILL, sent to the pid that was started.
    void Kill();
    pid_t Pid() const { return _pid; }
    bool Running() const { return _pid > 0; }

    std::vector<Json> Warnings;
    std::vector<std::string> Errors;
    /// The texts the module gave to its host, from every answer, in order; whoever hosts the module
    /// drains it.
    std::vector<std::string> Sent;
    /// The frames the program has run: those of each "step" and one for each "pointer".
    int64_t Frames = 0;
    /// Told of every answer after it has been collected, so that a host can relay what the module
    /// sent and keep other programs on the same clock. It may ask this driver again.
    std::function<void(const Json& answer)> OnAnswer;

    /// The path of the program under test.
    static std::filesystem::path Program();

private:
    std::string ReadLine();
    int Reap();

    pid_t _pid = -1;
    int _input = -1;
    int _output = -1;
    std::string _buffer;
};

} // namespace Kavelo::Driving
