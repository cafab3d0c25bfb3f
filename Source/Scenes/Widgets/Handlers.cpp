/*
 * Ties subscriptions to a node through one component, found or added on demand.
 */
#include "Scenes/Widgets/Handlers.h"

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"

namespace Kavelo {

Handlers& HandlersOf(Node& node)
{
    if (auto handlers = node.GetComponent<Handlers>())
        return *handlers;
    return node.AddComponent<Handlers>();
}

// Binding again adds a second action beside the first.
void Bind(Button& button, std::function<void()> action)
{
    HandlersOf(button.Owner()).Add(button.Clicked.Subscribe(std::move(action)));
}

} // namespace Kavelo
