#pragma once

#include "Scenes/Widgets/Widget.h"

#include <functional>
#include <string>

namespace Kavelo {

class Button;
struct Color;

using Action = std::function<void()>;

/// The one thing to do on a screen: gold, with dark text. Width 0 takes the menu column.
Widget PrimaryButton(std::string text, Action clicked, float width = 0);
/// Everything else that is pressed: the colour of a quiet panel, with light text.
Widget QuietButton(std::string text, Action clicked, float width = 0);
/// A round button with an icon of the art, such as "UiBack". The name is the node's, and what tests
/// and screen readers call it.
Widget IconButton(std::string icon, std::string name, Action clicked);

/// Makes a built node a button that runs the action when clicked.
Button& MakeButton(Node& node, Action clicked);

} // namespace Kavelo
