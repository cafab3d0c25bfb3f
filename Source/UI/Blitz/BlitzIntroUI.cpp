/*
 * Runs the blitz intro as a cancellable task: it fills in names and pictures, waits briefly,
 * triggers the clip and then counts out the playing time. Picture fetches run in a task scope of
 * their own, so they can be replaced or dropped without touching the sequence. Sounds and the
 * completion event come from clip events, separately from the timed end of the playing state. Hide
 * undoes this at any moment.
 */
#include "UI/Blitz/BlitzIntroUI.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Image.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Services/Audio/AudioHaptics.h"
#include "Services/Avatars/IAvatarService.h"

namespace Kavelo {

BlitzIntroUI::BlitzIntroUI(Parts parts)
    : _animator(parts.Animator), _playerName(std::move(parts.PlayerName)),
      _opponentName(std::move(parts.OpponentName)), _playerAvatar(parts.PlayerAvatar),
      _opponentAvatar(parts.OpponentAvatar)
{
    // The animator may outlive the view, so its handlers reach the view through a weak reference.
    const WeakRef<BlitzIntroUI> self(this);
    // Binds clip event names to methods; an event raised after the view has gone finds an empty
    // weak reference and does nothing.
    const std::pair<const char*, void (BlitzIntroUI::*)()> events[] = {
        {FinishedEvent, &BlitzIntroUI::AnimationFinished},
        {Chime1Event, &BlitzIntroUI::PlayChime1},
        {Chime2Event, &BlitzIntroUI::PlayChime2},
        {Chime3Event, &BlitzIntroUI::PlayChime3},
        {SwishLowEvent, &BlitzIntroUI::PlaySwishLow},
        {SwishHighEvent, &BlitzIntroUI::PlaySwishHigh},
    };
    for (const auto& [name, method] : events)
        parts.Animator.SetEventHandler(name, [self, method] {
            if (auto view = self.Get())
                (view->*method)();
        });
}

void BlitzIntroUI::SetDependencies(CurrentMatch& currentMatch, IAvatarService& avatarService)
{
    // Both are kept as plain pointers, so they must stay alive for as long as the intro can be
    // shown or hidden.
    _currentMatch = &currentMatch;
    _avatarService = &avatarService;
}

bool BlitzIntroUI::Show()
{
    if (_isPlaying)
        return false;
    _tasks.CancelAll();
    _tasks.Start(PlayIntro(this));
    return true;
}

Task<> BlitzIntroUI::PlayIntro(BlitzIntroUI* intro)
{
    intro->_isPlaying = true;
    intro->SetInfo();
    // A moment for the pictures to arrive before the players are introduced.
    co_await DelayRealTime(InfoWait);
    // Hide clears the flag, so an intro sent away during the wait does not set its show trigger.
    if (!intro->_isPlaying)
        co_return;
    if (auto animator = intro->_animator.Get()) {
        // The opposite trigger is cleared first, so that a hide still pending cannot work against
        // this show.
        animator->ResetTrigger(HideKey);
        animator->SetTrigger(ShowKey);
    }
    // The intro counts as playing for about 0.2 + 3.0 = 3.2 s of real time after it begins,
    // whenever the clip raises its finished event.
    co_await DelayRealTime(PlayTime);
    intro->_isPlaying = false;
}

void BlitzIntroUI::SetInfo()
{
    // Without dependencies the names and pictures stay as they are, but the intro still plays.
    if (!_currentMatch || !_avatarService)
        return;
    _playerName.SetText(_currentMatch->PlayerName());
    _opponentName.SetText(_currentMatch->OpponentName());
    // Fetches for an earlier intro are dropped, so a late picture cannot replace the one for this
    // match.
    _avatarTasks.CancelAll();
    _avatarTasks.Start(ShowSprite(_avatarService->FetchPlayerSprite(), _playerAvatar));
    _avatarTasks.Start(
        ShowSprite(_avatarService->FetchOpponentSprite(_currentMatch->Match()), _opponentAvatar));
}

// The image is held weakly because it may go while the fetch is under way. An empty sprite leaves
// the present picture in place.
Task<> BlitzIntroUI::ShowSprite(Task<SpriteRef> fetch, WeakRef<Image> image)
{
    const SpriteRef sprite = co_await std::move(fetch);
    if (auto target = image.Get(); target && sprite)
        target->SetAsset(sprite->Asset);
}

void BlitzIntroUI::ClearInfo()
{
    // Cancelled first, or a fetch that finishes later would write over the placeholder.
    _avatarTasks.CancelAll();
    _playerName.SetText("");
    _opponentName.SetText("");
    const SpriteRef placeholder = _avatarService ? _avatarService->PlaceholderSprite() : nullptr;
    for (const auto& avatar : {_playerAvatar, _opponentAvatar})
        if (auto image = avatar.Get(); image && placeholder)
            image->SetAsset(placeholder->Asset);
}

void BlitzIntroUI::Hide()
{
    ClearInfo();
    _isPlaying = false;
    // The sequence ends at its wait, so that a later intro is not cut short by this one's end.
    _tasks.CancelAll();
    if (auto animator = _animator.Get()) {
        animator->ResetTrigger(ShowKey);
        animator->SetTrigger(HideKey);
    }
}

void BlitzIntroUI::PlayChime1()
{
    AudioHaptics::Play(AudioHapticKey::Chime1);
}

void BlitzIntroUI::PlayChime2()
{
    AudioHaptics::Play(AudioHapticKey::Chime2);
}

void BlitzIntroUI::PlayChime3()
{
    AudioHaptics::Play(AudioHapticKey::Chime3);
}

void BlitzIntroUI::PlaySwishLow()
{
    AudioHaptics::Play(AudioHapticKey::SwishLow);
}

void BlitzIntroUI::PlaySwishHigh()
{
    AudioHaptics::Play(AudioHapticKey::SwishHigh);
}

void BlitzIntroUI::OnDestroy()
{
    // PlayIntro holds a plain pointer to this view, so it must not resume once the view is gone.
    _tasks.CancelAll();
    _avatarTasks.CancelAll();
}

} // namespace Kavelo
