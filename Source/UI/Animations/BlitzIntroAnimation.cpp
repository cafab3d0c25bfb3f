#include "UI/Animations/BlitzIntroAnimation.h"

#include "Tools/Diagnostics/Remote.h"
#include "Tools/NotificationCenter/NotificationCenter.h"
#include "UI/Animations/OverlayViews.h"

namespace Kavelo {

void BlitzIntroAnimation::Run(GameViewRefs& refs)
{
    _gameViewRefs = &refs;
    _introUI = OverlayOf(refs, &TableOverlays::BlitzIntro);
    if (!_introUI) {
        Complete();
        return;
    }
    _clipEnded = _introUI->ShowCompleted().Subscribe([this] { Complete(); });
    if (_introUI->IsPlaying()) {
        // A second intro would never hear its own end; the one playing already tells the timers.
        Remote::Log(*this, "Already showing", "");
        Complete();
        return;
    }
    _introUI->Show();
}

void BlitzIntroAnimation::OnComplete()
{
    _clipEnded = {};
    NotificationCenter::Instance().PostNotification(NotificationType::BlitzIntroComplete);
}

void BlitzIntroAnimation::OnCancel()
{
    _clipEnded = {};
    if (auto intro = _gameViewRefs ? OverlayOf(*_gameViewRefs, &TableOverlays::BlitzIntro) : nullptr)
        intro->Hide();
    // The intro is over all the same: the timers that stood aside for it come back.
    NotificationCenter::Instance().PostNotification(NotificationType::BlitzIntroComplete);
}

} // namespace Kavelo
