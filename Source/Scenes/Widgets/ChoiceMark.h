#pragma once

#include "Engine/Graphics/Label.h"
#include "Scenes/Widgets/Widget.h"

#include <string>

namespace Kavelo {

class Panel;

/// The caption of a chosen choice: dark on the gold, beside the check mark.
extern const LabelStyle ChosenChoiceText;

/// How wide a chosen choice's caption may be on a choice `width` wide.
float ChosenCaptionRoom(float width);

/// Dresses `mark`, a node that fills its choice, as the look of the choice while chosen: gold with a
/// check mark at the left, and the caption in the room beside it, so that the choice is told by more
/// than colour. Returns the gold panel.
Panel& ChoiceMark(Node& mark, const std::string& text);

} // namespace Kavelo
