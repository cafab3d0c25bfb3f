#pragma once

#include "Scenes/Widgets/Buttons.h"

#include <string>

namespace Kavelo {

struct MenuCardContent {
    std::string Title;
    std::string Subtitle;
    /// The pips of the bone at the card's left.
    int TopPips = 0;
    int BottomPips = 0;
};

/// A card of the main menu that opens one game: a bone, the name and one line about it, and a
/// chevron saying that it leads on.
Widget MenuCard(const MenuCardContent& content, Action clicked);

} // namespace Kavelo
