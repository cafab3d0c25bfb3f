/*
 * Runs the solo edition frame by frame without a window and times each frame's work. Game time
 * moves by a fixed step while the steady clock measures the real cost, so a slow frame does not
 * change the course of the game. Steps and pointer events both go through RunFrame, so the
 * observer sees them all.
 */
#include "Speed/HeadlessTable.h"

#include "App/Edition.h"
#include "Driver/SceneDescription.h"
#include "Engine/Input/InputEvent.h"
#include "Platform/Device/DataDirectory.h"
#include "Runtime/Random.h"
#include "Scenes/Theme/Theme.h"

#include <chrono>

namespace Kavelo::Speed {

// The comma expression prepares the data directory before the preferences open their file in it.
HeadlessTable::HeadlessTable(const std::filesystem::path& dataDirectory, uint64_t seed, int width, int height)
    : _console(_consoleText), _loop(_clock),
      _preferences((PrepareDataDirectory(dataDirectory), dataDirectory / "Preferences.db")),
      _screen(width, height), _stage(_loop, {_screen, _screen, &_screen})
{
    SeedSource::Reset(seed);
    _stage.SetBackground(Theme::FeltEdge);
    const Vec2 size {float(width), float(height)};
    _stage.SetScreen({size, Rect {0, 0, size.x, size.y}});
    _edition = CreateSoloEdition(
        {_loop, _stage, _preferences, _http, _sound, _haptics, _device, _imageDecoder, _screen});
}

HeadlessTable::~HeadlessTable()
{
    // The edition goes first, while the ports it was given still exist, and the flush follows its
    // last possible write.
    _edition.reset();
    _preferences.Flush();
}

double HeadlessTable::RunFrame()
{
    _clock.Advance(FrameTime);
    const auto start = std::chrono::steady_clock::now();
    _loop.RunFrame();
    // Taken before the observer is called, so its own work is not counted.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (OnFrame)
        OnFrame(seconds, *_edition);
    return seconds;
}

void HeadlessTable::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        RunFrame();
}

void HeadlessTable::Pointer(PointerEvent::Phase phase, float x, float y)
{
    PointerEvent event;
    event.Kind = phase;
    event.Position = {x, y};
    _stage.Input().Push(event);
    RunFrame();
}

Json HeadlessTable::Scene()
{
    return Driving::DescribeScene(_stage, _edition->Animations(), _edition->TableViews());
}

std::optional<std::string> HeadlessTable::StoredText(const std::string& key)
{
    return _preferences.GetString(key);
}

} // namespace Kavelo::Speed
