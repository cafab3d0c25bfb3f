/*
 * Polls the time scale once a frame and switches the overlay when the paused state flips; resuming
 * goes through GamePauser, and the overlay follows on a later Update.
 */
#include "UI/Menus/PausedOverlay.h"

#include "Engine/Scene/Node.h"
#include "Runtime/MainLoop.h"
#include "Tools/Diagnostics/Remote.h"
#include "Tools/Time/GamePauser.h"

namespace Kavelo {

PausedOverlay::PausedOverlay(Node& overlay) : _overlay(overlay)
{
}

void PausedOverlay::Start()
{
    // The overlay starts hidden whatever the scene left it as; the first frame decides.
    if (auto overlay = _overlay.Get())
        overlay->SetActive(false);
    // Matches the hidden node, so a game already paused counts as a change in the first Update.
    _overlayShowing = false;
}

void PausedOverlay::Update()
{
    const bool paused = MainLoop::Current().TimeScale() <= PausedTimeScale;
    if (paused != _overlayShowing)
        SetShowing(paused);
}

void PausedOverlay::SetShowing(bool showing)
{
    _overlayShowing = showing;
    if (auto overlay = _overlay.Get())
        overlay->SetActive(showing);
}

void PausedOverlay::Resume()
{
    Remote::Log(*this, "Manual Resume Game", LogSeverity::Info, "");
    GamePauser::Resume();
}

} // namespace Kavelo
