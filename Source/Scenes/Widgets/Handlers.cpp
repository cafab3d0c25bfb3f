#include "Scenes/Widgets/Handlers.h"

#include "Engine/Scene/Node.h"

namespace Kavelo {

Handlers& HandlersOf(Node& node)
{
    if (auto handlers = node.GetComponent<Handlers>())
        return *handlers;
    return node.AddComponent<Handlers>();
}

} // namespace Kavelo
