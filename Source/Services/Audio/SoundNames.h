#pragma once

#include <array>
#include <string_view>

namespace Kavelo::SoundNames {

/// The solo edition's menus play these sounds by name, besides the cues of the library.
inline constexpr std::array<std::string_view, 10> SoloMenus = {
    "maximize_008", // a modal or the rules open
    "minimize_008",
    "maximize_006", // the multiplayer bridge opens
    "minimize_006",
    "switch_007", // the options page opens
    "switch-button", // a win score or difficulty is chosen
    "special-click-sound-6", // the settings page opens
    "special-click-sound-6-low", // a page closes, a choice is saved
    "switch_005", // a pip or haptics choice is switched on
    "switch_004", // ... and off
};

} // namespace Kavelo::SoundNames
