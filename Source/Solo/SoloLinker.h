#pragma once

#include <string>
#include <string_view>

namespace Kavelo {

class IDevice;

/// The solo edition's links out of the game: the multiplayer app, the privacy policy and the support
/// mail. Their addresses are build settings; an address under ".invalid" stands for a link that this
/// build does not have, and the screens do not show a control for it.
class SoloLinker {
public:
    /// Installs the device whose browser opens the links, for as long as the scope lives.
    class Scope {
    public:
        explicit Scope(IDevice& device);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        IDevice* _previous;
    };

    /// The attribution link to the multiplayer app; its query ends in "af_ad=", to which the source of
    /// the tap is appended.
    static std::string MultiplayerUrl();
    /// The maker's privacy policy and terms for the solo edition.
    static std::string PrivacyPolicyUrl();
    /// A mail to the maker's support, its subject filled in.
    static std::string SupportMailUrl();

    /// Whether the address leads somewhere: a web or mail address whose host is not under ".invalid".
    static bool IsRealAddress(std::string_view address);
    static bool HasMultiplayerLink() { return IsRealAddress(MultiplayerUrl()); }

    /// Opens the multiplayer link with the source appended; nothing when this build has no link.
    static void OpenMultiplayerUrl(std::string_view source);
    /// Opens a real address in the system's browser or mail app; false when it was not opened.
    static bool OpenAddress(std::string_view address);

private:
    static inline IDevice* _device = nullptr;
};

} // namespace Kavelo
