#pragma once

#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Scene/Node.h"

namespace Kavelo {

/// Whether a control on this node may answer the pointer: no canvas group above it forbids it.
inline bool GroupsAllowInteraction(const Node& node)
{
    for (const Node* at = &node; at; at = at->Parent())
        if (auto group = at->GetComponent<CanvasGroup>();
            group && group->IsActiveAndEnabled() && !group->Interactable())
            return false;
    return true;
}

} // namespace Kavelo
