#pragma once

#include <memory>
#include <string>

namespace Kavelo {

class AnimationQueue;
class GameViewRefs;
class IDevice;
class IHaptics;
class IHostChannel;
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

    /// The application gained or lost the system's focus: its window was chosen or left, or a phone
    /// brought it back from the background or sent it there. An edition with nothing that follows the
    /// focus lets it pass.
    virtual void OnApplicationFocus(bool /*hasFocus*/) { }

    /// Whether a host application outside the edition delivers messages to it, through
    /// HostedEdition::ReceiveFromHost. The solo edition has no host; the developer edition's host is
    /// scripted inside it.
    virtual bool TakesHostMessages() const { return false; }
};

/// An edition embedded in a host application, with which it exchanges JSON texts: it sends through
/// the host channel that it was built with, and the host delivers here.
class HostedEdition : public Edition {
public:
    /// One JSON text from the host; callable from any thread, also from inside the host channel's
    /// send. It is handled on the main loop at the start of the next frame, in the order of arrival.
    virtual void ReceiveFromHost(std::string json) = 0;
    bool TakesHostMessages() const override { return true; }
};

/// The solo edition: the computer opponents, with the game saved on the device.
std::unique_ptr<Edition> CreateSoloEdition(const EditionPorts& ports);

/// The multiplayer edition: matches against other players and the computer, as the host loads them.
/// The host channel outlives the edition. With the developer menus, the module's own menus stand over
/// the table while no match is loaded, in place of the host's.
std::unique_ptr<HostedEdition> CreateMultiplayerEdition(
    const EditionPorts& ports, IHostChannel& host, bool developerMenus = false);

/// The developer edition: the multiplayer edition with the developer menus, against a scripted host
/// that knows a few testers and their sample matches, for working on the module without a host.
std::unique_ptr<Edition> CreateDeveloperEdition(const EditionPorts& ports);

} // namespace Kavelo
