#pragma once

#include "Engine/Drawing/DrawCommand.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Subscription.h"

namespace Kavelo {

/// Lines up the active children of its node in the layout phase: a row from the left, or a column
/// from the top, each child at its own size, with a gap between them and padding inside the node.
/// Across the line a child is put at the start, the middle or the end, or stretched over it.
class LayoutGroup : public Component {
public:
    enum class Axis { Row, Column };
    enum class Cross { Start, Center, End, Stretch };
    struct Options {
        float Gap = 0;
        Insets Padding {};
        Cross Align = Cross::Center;
        /// Where the whole line stands along the axis when it is shorter than the node.
        Cross Justify = Cross::Start;
        /// The node takes the length of its line.
        bool FitContent = false;
    };

    LayoutGroup(Axis axis, Options options) : _axis(axis), _options(options) { }

    void SetOptions(const Options& options) { _options = options; }
    /// Places the children now; the layout phase does it every frame.
    void Arrange();

protected:
    void OnEnable() override;
    void OnDisable() override { _frame.Dispose(); }

private:
    Axis _axis;
    Options _options;
    Subscription _frame;
};

} // namespace Kavelo
