/*
 * Puts a caption above a group of controls by stacking the two in a column.
 */
#include "Scenes/Widgets/Section.h"

#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Stack.h"
#include "Scenes/Widgets/Text.h"

namespace Kavelo {

namespace {

const LabelStyle SectionName = [] {
    LabelStyle style = Theme::Caption;
    style.Font = Theme::Black;
    return style;
}();

} // namespace

Widget Section(const std::string& name, Widget controls, float width)
{
    // The controls are measured before they are moved into the column; afterwards this widget no
    // longer holds a node.
    const float across = width > 0 ? width : controls->Size().x;
    return Column({.Gap = Theme::SmallGap}, {Text(name, SectionName, across), std::move(controls)});
}

} // namespace Kavelo
