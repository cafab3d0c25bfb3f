#pragma once

#include "UI/Animations/OverlayViews.h"
#include "UI/Helpers/MultipleText.h"
#include "UI/Views/AnimatorView.h"

#include <string>

namespace Kavelo {

/// The banner that names who scored a locked round, before the score is counted up. Its show clip
/// eases in, holds and eases out, and reports its end there.
class LockedRoundModal : public AnimatorView, public IWhoScoredModal {
public:
    /// showKey and hideKey name the animator's triggers.
    explicit LockedRoundModal(MultipleText name, std::string showKey = "Show", std::string hideKey = "Hide");

    /// Writes the scorer's name; nothing when its labels are gone.
    void SetWhoScoredName(const std::string& name) override;
    void Show() override;
    void Hide() override;
    Event<>& ShowCompleted() override { return AnimationCompleted; }

    const std::string& HideKey() const { return _hideKey; }

private:
    MultipleText _name;
    std::string _hideKey;
};

} // namespace Kavelo
