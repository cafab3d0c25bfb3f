/*
 * Passes a player's name, score and picture on to the widgets that show them, skipping a widget
 * that is gone. The score is also kept here, so Score gives the new total even while the tally is
 * reserved or still counting.
 */
#include "UI/Hud/PlayerUI.h"

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Node.h"
#include "UI/Hud/TallyAnimator.h"

namespace Kavelo {

PlayerUI::PlayerUI(Parts parts) : _name(parts.Name), _tally(parts.Tally), _avatar(parts.Avatar)
{
}

void PlayerUI::SetName(const std::string& text)
{
    if (auto name = _name.Get())
        name->SetText(text);
}

const std::string& PlayerUI::Name() const
{
    // The method returns a reference, so the empty fallback has to outlive the call.
    static const std::string none;
    auto name = _name.Get();
    return name ? name->Text() : none;
}

void PlayerUI::SetScore(int score)
{
    _score = score;
    if (auto tally = _tally.Get())
        tally->Set(score);
}

void PlayerUI::PlayScore(int score, std::function<void()> onComplete)
{
    _score = score;
    // Without a tally there is nothing to count, so the completion runs at once and a caller
    // waiting for it still goes on.
    if (auto tally = _tally.Get())
        tally->Play(score, std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void PlayerUI::ReservePlayScore()
{
    if (auto tally = _tally.Get())
        tally->ReservePlay();
}

void PlayerUI::ReleaseReservePlayScore()
{
    if (auto tally = _tally.Get())
        tally->ReleaseReserve();
}

void PlayerUI::SetAvatarSprite(const SpriteRef& sprite)
{
    if (auto avatar = _avatar.Get(); avatar && sprite)
        avatar->SetAsset(sprite->Asset);
}

void PlayerUI::OnDisable()
{
    // A running count jumps to its target and runs its completion.
    if (auto tally = _tally.Get())
        tally->ForceStopAnimation();
}

} // namespace Kavelo
