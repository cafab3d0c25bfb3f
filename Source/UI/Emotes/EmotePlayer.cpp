/*
 * Turns emote keys from the service's events into views shown under this node. SetEmotes builds
 * the key-to-view map, without which no key shows anything. While enabled, the player hears either
 * sent or received emotes; PlayEmote then shows the key at once or leaves it for Update, and both
 * ways end in PlayEmoteImmediate.
 */
#include "UI/Emotes/EmotePlayer.h"

#include "Engine/Scene/Node.h"
#include "Runtime/MainLoop.h"
#include "Services/Audio/AudioHaptics.h"
#include "Services/Emotes/EmotesService.h"
#include "UI/Emotes/EmoteLibrary.h"
#include "UI/Emotes/EmoteView.h"

namespace Kavelo {

EmotePlayer::EmotePlayer(Behavior behavior, Direction direction) : _behavior(behavior), _direction(direction)
{
}

void EmotePlayer::SetEmotes(const EmoteLibrary& library)
{
    // The queue and the last view shown are dropped too, as they refer to the library being
    // replaced.
    Owner().DestroyChildren();
    _views.clear();
    _queue.clear();
    _lastShown = {};
    for (const auto* list : {&library.ImageEmotes, &library.TextEmotes})
        for (const EmoteEntry& entry : *list) {
            Node& made = entry.View.Instantiate(Owner());
            auto view = made.GetComponent<EmoteView>();
            if (!view)
                continue;
            view->Init();
            _views[entry.Key] = WeakRef<EmoteView>(view);
        }
}

EmoteView* EmotePlayer::ViewOf(const std::string& key) const
{
    auto found = _views.find(key);
    return found == _views.end() ? nullptr : found->second.Get();
}

void EmotePlayer::OnEnable()
{
    auto& source =
        _direction == Direction::Outbound ? EmotesService::OnEmoteSent : EmotesService::OnEmoteReceived;
    _emotes = source.Subscribe([this](const std::string& key) { PlayEmote(key); });
}

void EmotePlayer::OnDisable()
{
    _emotes.Dispose();
}

void EmotePlayer::PlayEmote(const std::string& key)
{
    if (_behavior == Behavior::Queue) {
        _queue.push_back(key);
        return;
    }
    // The old view goes before the new key is looked up, so a key without a view still clears the
    // one on show.
    if (auto last = _lastShown.Get())
        last->HideIfVisible();
    _lastShown = {};
    PlayEmoteImmediate(key);
}

void EmotePlayer::PlayEmoteImmediate(const std::string& key)
{
    auto view = ViewOf(key);
    if (!view)
        return;
    view->Show();
    _lastShown = WeakRef<EmoteView>(view);
    AudioHaptics::Play(
        _direction == Direction::Outbound ? AudioHapticKey::EmoteSend : AudioHapticKey::EmoteReceive);
}

void EmotePlayer::Update()
{
    if (_behavior != Behavior::Queue)
        return;
    // The countdown runs on while the queue is empty, so an emote after a quiet spell shows at once.
    _countdown -= MainLoop::Current().GameDeltaTime();
    if (_countdown > Seconds(0) || _queue.empty())
        return;
    // Copied, because pop_front destroys the string.
    const std::string key = _queue.front();
    _queue.pop_front();
    // Three emotes queued after a quiet spell show at about 0, 2 and 4 seconds; a key without a
    // view uses up its two seconds as well.
    _countdown = EmoteQueueCooldown;
    PlayEmoteImmediate(key);
}

} // namespace Kavelo
