#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"
#include "Runtime/Subscription.h"

namespace Kavelo {

class Node;

/// Keeps a card as tall as the column inside it, counting only the rows that are shown: a menu
/// without the match commands closes up instead of leaving a gap.
class FitToColumn : public Component {
public:
    FitToColumn(Node& column, float gap, float padding) : _column(column), _gap(gap), _padding(padding) { }
    void Fit();

protected:
    void OnEnable() override;
    void OnDisable() override { _frame.Dispose(); }

private:
    WeakRef<Node> _column;
    float _gap;
    float _padding;
    Subscription _frame;
};

/// Eases a prompt in each time it is shown: it fades up while its card grows to its size. It runs in
/// real time, so that what shows while the game stands still (the paused overlay) still comes in.
class EaseInOnShow : public Component {
public:
    /// With a delay the panel stays clear for that long first, so that what is usually over by then
    /// never flashes up.
    explicit EaseInOnShow(Node& card, double delay = 0) : _card(card), _delay(delay) { }

protected:
    void OnEnable() override;
    void OnDisable() override { _frame.Dispose(); }

private:
    void Step();
    /// Shows the ease at a point from 0 (clear and small) to 1 (in place).
    void Apply(float progress);

    WeakRef<Node> _card;
    double _delay;
    double _elapsed = 0;
    Subscription _frame;
};

} // namespace Kavelo
