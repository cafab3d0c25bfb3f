#pragma once

#include "Runtime/Clock.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Preferences.h"
#include "Runtime/Random.h"
#include "Tools/Diagnostics/Remote.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Kavelo::Testing {

/// Keeps every console line, and installs itself while it lives.
class MemoryConsole final : public IConsole {
public:
    MemoryConsole() : _scope(*this) { }
    void Log(std::string_view line) override { Lines.emplace_back(line); }
    void Warning(std::string_view line) override { Warnings.emplace_back(line); }
    void Error(std::string_view line) override { Errors.emplace_back(line); }

    std::vector<std::string> Lines;
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;

private:
    Console::Scope _scope;
};

/// One remote warning as the logger received it.
struct RemoteRecord {
    std::string Origin;
    std::string Type;
    LogSeverity Severity;
    std::string Detail;
};

/// Keeps every remote warning, and installs itself while it lives.
class RemoteCapture final : public IRemoteLogger {
public:
    RemoteCapture() { Remote::Install(*this); }
    ~RemoteCapture() override { Remote::Uninstall(*this); }
    void Log(std::string_view origin, std::string_view type, LogSeverity severity,
        std::string_view detail) override
    {
        Records.push_back({std::string(origin), std::string(type), severity, std::string(detail)});
    }
    /// The types of the warnings, in order.
    std::vector<std::string> Types() const;

    std::vector<RemoteRecord> Records;
};

/// Preferences held in memory.
class MemoryPreferences final : public IPreferences {
public:
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<int> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override
    {
        _values[std::string(key)] = std::string(value);
    }
    void SetInt(std::string_view key, int value) override { _values[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { _values[std::string(key)] = value; }
    bool HasKey(std::string_view key) const override { return _values.contains(std::string(key)); }
    void DeleteKey(std::string_view key) override { _values.erase(std::string(key)); }
    void Flush() override { ++Flushes; }

    int Flushes = 0;

private:
    std::map<std::string, std::variant<std::string, int, float>, std::less<>> _values;
};

/// A main loop on a manual clock, seeded, with its console captured.
class TestLoop {
public:
    explicit TestLoop(uint64_t seed = 1) : Loop(Clock) { SeedSource::Reset(seed); }

    /// Runs frames of 1/60 s of real time each.
    void RunFrames(int count = 1, Seconds frame = Seconds(1.0 / 60));
    /// Runs frames until the given real time has passed.
    void RunFor(Seconds duration, Seconds frame = Seconds(1.0 / 60));

    MemoryConsole Console;
    ManualClock Clock;
    MainLoop Loop;
};

} // namespace Kavelo::Testing
