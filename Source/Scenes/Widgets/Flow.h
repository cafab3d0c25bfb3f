#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Subscription.h"
#include "Scenes/Widgets/Widget.h"

namespace Kavelo {

/// Stacks the children down a tall room and side by side across a wide one, each centred across
/// the line: a menu whose title stands above it on a phone and beside it in a landscape window.
class FlowLayout : public Component {
public:
    explicit FlowLayout(float gap) : _gap(gap) { }
    void Arrange();

protected:
    void OnEnable() override;
    void OnDisable() override { _frame.Dispose(); }

private:
    float _gap;
    Subscription _frame;
};

Widget Flow(float gap, Children children);

} // namespace Kavelo
