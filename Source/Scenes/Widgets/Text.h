#pragma once

#include "Engine/Graphics/Label.h"
#include "Scenes/Widgets/Widget.h"

#include <string>

namespace Kavelo {

/// One line of text in a style of the theme, a line high and the menu column wide unless told
/// otherwise; a text too long for its box ends in an ellipsis.
Widget Text(std::string text, const LabelStyle& style, float width = 0);

/// The height of one line of the style.
float LineHeight(const LabelStyle& style);

/// A label filling its parent, inset at the sides: the caption of a button or a pill.
Kavelo::Label& FillWithText(Node& parent, std::string text, const LabelStyle& style, float inset = 0);

} // namespace Kavelo
