#pragma once

#include "UI/Animations/OverlayViews.h"
#include "UI/Helpers/MultipleText.h"
#include "UI/Views/AnimatorView.h"

#include <string>

namespace Kavelo {

/// The short banner over the board: "Pass!", "New Round", "Kavelo!", "Locked!", and the emote
/// picker's notes. Its show clip eases it in, holds it a moment and eases it out, and reports its end
/// there; a hide cuts it short with a clip of its own that reports its end too.
class JuiceBoxModal : public AnimatorView, public IBannerModal {
public:
    /// showKey and hideKey name the animator's triggers.
    explicit JuiceBoxModal(MultipleText text, std::string showKey = "Show", std::string hideKey = "Hide");

    /// Writes the banner's text; nothing when its labels are gone.
    void UpdateText(const std::string& text) override;
    void Show(const std::string& message);
    void Show() override;
    void Hide() override;
    Event<>& ShowCompleted() override { return AnimationCompleted; }

    const std::string& HideKey() const { return _hideKey; }

private:
    MultipleText _text;
    std::string _hideKey;
};

} // namespace Kavelo
