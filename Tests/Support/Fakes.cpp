/*
 * Implements the in-memory fakes: a preference getter answers only when the key holds exactly the
 * type asked for, so a stored int read as a float gives no value. The test loop moves its manual
 * clock before it runs each frame.
 */
#include "Support/Fakes.h"

namespace Kavelo::Testing {

std::vector<std::string> RemoteCapture::Types() const
{
    std::vector<std::string> types;
    for (const auto& record : Records)
        types.push_back(record.Type);
    return types;
}

std::optional<std::string> MemoryPreferences::GetString(std::string_view key) const
{
    auto it = _values.find(key);
    if (it == _values.end() || !std::holds_alternative<std::string>(it->second))
        return std::nullopt;
    return std::get<std::string>(it->second);
}

std::optional<int> MemoryPreferences::GetInt(std::string_view key) const
{
    auto it = _values.find(key);
    if (it == _values.end() || !std::holds_alternative<int>(it->second))
        return std::nullopt;
    return std::get<int>(it->second);
}

std::optional<float> MemoryPreferences::GetFloat(std::string_view key) const
{
    auto it = _values.find(key);
    if (it == _values.end() || !std::holds_alternative<float>(it->second))
        return std::nullopt;
    return std::get<float>(it->second);
}

void TestLoop::RunFrames(int count, Seconds frame)
{
    for (int i = 0; i < count; ++i) {
        Clock.Advance(frame);
        Loop.RunFrame();
    }
}

void TestLoop::RunFor(Seconds duration, Seconds frame)
{
    // The half-frame margin keeps rounding from adding a frame and rounds the duration to the
    // nearest frame: 0.04 s at 1/60 s is 2.4 frames and runs 2.
    const auto end = Loop.RealTime() + duration;
    while (Loop.RealTime() + frame / 2 < end)
        RunFrames(1, frame);
}

} // namespace Kavelo::Testing
