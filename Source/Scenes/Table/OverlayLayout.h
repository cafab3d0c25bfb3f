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

/// Eases a prompt in each time it is shown: it fades up while its card grows to its size.
class EaseInOnShow : public Component {
public:
    explicit EaseInOnShow(Node& card) : _card(card) { }

protected:
    void OnEnable() override;

private:
    WeakRef<Node> _card;
};

} // namespace Kavelo
