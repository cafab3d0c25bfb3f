#pragma once

#include "Engine/Scene/Component.h"

namespace Kavelo {

/// Fades a whole subtree: its alpha multiplies those of the groups above it. A group that is not
/// interactable or does not block raycasts lets the pointer pass through everything below it.
class CanvasGroup : public Component {
public:
    explicit CanvasGroup(float alpha = 1) : Component(ComponentKind::CanvasGroup), _alpha(alpha) { }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha)
    {
        if (alpha == _alpha)
            return;
        _alpha = alpha;
        MarkDirty();
    }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace Kavelo
