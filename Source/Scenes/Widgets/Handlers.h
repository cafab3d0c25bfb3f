#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Subscription.h"

#include <functional>
#include <utility>

namespace Kavelo {

class Button;

/// Keeps a widget's subscriptions to its own controls for as long as the widget lives, so that a
/// scene needs no object of its own to hold them.
class Handlers : public Component {
public:
    void Add(Subscription subscription) { _subscriptions.Add(std::move(subscription)); }

private:
    Disposables _subscriptions;
};

/// The node's handlers, added the first time.
Handlers& HandlersOf(Node& node);

/// Runs the action when the button is clicked, for as long as the button lives.
void Bind(Button& button, std::function<void()> action);

} // namespace Kavelo
