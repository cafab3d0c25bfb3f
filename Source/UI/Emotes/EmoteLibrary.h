#pragma once

#include "Engine/Scene/Template.h"

#include <string>
#include <vector>

namespace Kavelo {

/// One emote of a library: the key that messages carry, the words that a text button shows, and the
/// recipe of its view, whose root carries an EmoteView of the same key.
struct EmoteEntry {
    std::string Key;
    std::string DisplayName;
    Template View;
};

/// The emotes that a scene offers, image emotes and text emotes, each in the order in which the drawer
/// shows them. Keys are unique within a library.
struct EmoteLibrary {
    std::string LibraryName;
    std::vector<EmoteEntry> ImageEmotes;
    std::vector<EmoteEntry> TextEmotes;
};

} // namespace Kavelo
