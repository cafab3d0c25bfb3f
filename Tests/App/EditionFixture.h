#pragma once

#include "App/Edition.h"
#include "Engine/EngineFakes.h"
#include "Runtime/Device.h"
#include "Support/Fakes.h"
#include "Support/MemoryHttp.h"
#include "Support/MemoryImages.h"
#include "Support/MemorySound.h"

#include <memory>
#include <string>
#include <vector>

namespace Kavelo::Testing {

/// A device without a screen to turn or a browser to open.
class StillDevice final : public IDevice {
public:
    void LockPortrait() override { }
    void AutoRotate(const AllowedOrientations&) override { }
    void SetTargetFrameRate(int framesPerSecond) override { TargetFrameRate = framesPerSecond; }
    bool OpenAddress(std::string_view address) override
    {
        Opened.emplace_back(address);
        return true;
    }
    int TargetFrameRate = 0;
    std::vector<std::string> Opened;
};

/// The in-memory machine that an edition runs on, on the manual clock; the preferences may outlive
/// it, as the disk outlives the program.
struct EditionMachine {
    explicit EditionMachine(MemoryPreferences& preferences) : Preferences(preferences) { }

    EditionPorts Ports()
    {
        return {Stage.Loop.Loop, Stage.Stage, Preferences, Http, Sound, Haptics, Device, ImageDecoder,
            ImageAssets};
    }

    StageFixture Stage;
    MemoryPreferences& Preferences;
    MemoryHttp Http;
    MemorySoundPlayer Sound;
    MemoryHaptics Haptics;
    StillDevice Device;
    MemoryImageDecoder ImageDecoder;
    MemoryImageAssets ImageAssets;
};

/// A finger on the stage: it finds what the player sees and touches it through the input queue.
class Finger {
public:
    explicit Finger(EditionMachine& machine) : _machine(machine) { }

    /// The live, interactable button whose first text is the label; null when none is on screen.
    Node* FindButton(std::string_view label) const;
    /// The texts on screen, for failure messages.
    std::vector<std::string> VisibleTexts() const;
    /// The screen position of a node's centre.
    Vec2 ScreenCenter(const Node& node) const;

    /// Taps the button and runs the frames of the tap; false when no such button is reachable.
    bool Tap(std::string_view label);
    /// Presses at a screen position, moves in steps to another and lifts there.
    void Drag(Vec2 from, Vec2 to, int steps = 12);

private:
    void Push(PointerEvent::Phase phase, Vec2 position);

    EditionMachine& _machine;
};

} // namespace Kavelo::Testing
