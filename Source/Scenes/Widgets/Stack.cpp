/*
 * Lines widgets up in a row or a column whose size comes from its children. Column and Row differ
 * only in the axis they pass to Stack, which measures and mounts the children and then arranges
 * them.
 */
#include "Scenes/Widgets/Stack.h"

#include "Scenes/Theme/Theme.h"

#include <algorithm>

namespace Kavelo {

namespace {

Widget Stack(LayoutGroup::Axis axis, const StackOptions& options, Children children)
{
    const bool row = axis == LayoutGroup::Axis::Row;
    Widget stack = Box(row ? "Row" : "Column", {0, 0});
    float along = 0;
    float across = 0;
    for (const Widget& child : children) {
        // Read before Mount, which empties the child. The scale counts, so a shrunken child takes
        // only the room it shows.
        Vec2 size = child->Size() * child->Scale();
        // No gap before the first child: heights 40 and 60 with a gap of 10 give 110.
        along += (row ? size.x : size.y) + (stack->ChildCount() > 0 ? options.Gap : 0);
        across = std::max(across, row ? size.y : size.x);
        Mount(*stack, child);
    }
    const Insets& pad = options.Padding;
    // The stack measures its line once, here, so that a stack inside a stack is placed at its final
    // size from the first frame.
    along += row ? pad.Left + pad.Right : pad.Top + pad.Bottom;
    // A given Across is the full size, padding included.
    across =
        options.Across > 0 ? options.Across : across + (row ? pad.Top + pad.Bottom : pad.Left + pad.Right);
    stack->SetSize(row ? Vec2 {along, across} : Vec2 {across, along});
    stack->AddComponent<LayoutGroup>(axis, LayoutGroup::Options {options.Gap, pad, options.Align}).Arrange();
    return stack;
}

} // namespace

Widget Column(const StackOptions& options, Children children)
{
    return Stack(LayoutGroup::Axis::Column, options, children);
}

Widget Row(const StackOptions& options, Children children)
{
    return Stack(LayoutGroup::Axis::Row, options, children);
}

float Share(float width, int count)
{
    // Three cells across 320 with gaps of 10 are (320 - 20) / 3 = 100 wide. The count must be at
    // least 1.
    return (width - Theme::SmallGap * float(count - 1)) / float(count);
}

} // namespace Kavelo
