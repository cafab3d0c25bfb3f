#pragma once

#include "UI/Views/AnimatorView.h"

namespace Kavelo {

/// The panel behind the boneyard, which slides in while the local player must draw.
class BoneyardView : public AnimatorView {
public:
    using AnimatorView::AnimatorView;

    void Show() override;
    void Hide() override;
    bool IsShowing() const;
};

} // namespace Kavelo
