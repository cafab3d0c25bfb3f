#pragma once

#include <memory>
#include <string>

namespace Kavelo {

class AnimationQueue;
class GameViewRefs;
class IDevice;
class IHaptics;
class IHttp;
class IImageAssets;
class IImageDecoder;
class IPreferences;
class ISoundPlayer;
class MainLoop;
class Stage;

/// What an edition needs of the machine it runs on. The player passes the real ports, the test
/// driver in-memory ones; all of them outlive the edition.
struct EditionPorts {
    MainLoop& Loop;
    Kavelo::Stage& Stage;
    IPreferences& Preferences;
    IHttp& Http;
    ISoundPlayer& Sound;
    IHaptics& Haptics;
    IDevice& Device;
    IImageDecoder& ImageDecoder;
    IImageAssets& ImageAssets;
    /// The machine as the warning reports name it; empty where it is not known.
    std::string DeviceModel {};
    std::string OperatingSystem {};
};

/// A running edition: its root scope with everything it loaded. Destroying it unloads its scenes and
/// clears every process-wide hook that it set, so that another can be built afterwards.
class Edition {
public:
    virtual ~Edition() = default;

    /// The game scene's animation queue; null until the game scene has loaded.
    virtual const AnimationQueue* Animations() const = 0;
    /// The game scene's directory of table views; null until the game scene has loaded.
    virtual const GameViewRefs* TableViews() const = 0;
};

/// The solo edition: the computer opponents, with the game saved on the device.
std::unique_ptr<Edition> CreateSoloEdition(const EditionPorts& ports);

} // namespace Kavelo
