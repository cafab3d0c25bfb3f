#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"
#include "Runtime/Clock.h"
#include "Runtime/Subscription.h"

#include <deque>
#include <map>
#include <string>

namespace Kavelo {

class EmoteView;
struct EmoteLibrary;

/// Shows one player's emotes beside their place at the table: the local player's as they are sent,
/// or the opponent's as they arrive. A queueing player shows them at least two seconds apart; an
/// interrupting one lets a new emote cut off the one on show.
class EmotePlayer : public Component {
public:
    enum class Behavior { Queue = 0, Interupt = 1 };
    enum class Direction { Inbound = 0, Outbound = 1 };

    /// The least time between two emotes of a queueing player, in game time.
    static constexpr Seconds EmoteQueueCooldown {2.0};

    EmotePlayer(Behavior behavior, Direction direction);

    /// Replaces the player's views with one of each emote of the library.
    void SetEmotes(const EmoteLibrary& library);
    void PlayEmote(const std::string& key);
    /// Shows the key's view at once with its sound; a key without a view shows nothing.
    void PlayEmoteImmediate(const std::string& key);

    /// The view of the key, or null.
    EmoteView* ViewOf(const std::string& key) const;
    size_t QueuedCount() const { return _queue.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Behavior _behavior;
    Direction _direction;
    std::map<std::string, WeakRef<EmoteView>> _views;
    std::deque<std::string> _queue;
    Seconds _countdown {0};
    WeakRef<EmoteView> _lastShown;
    Subscription _emotes;
};

} // namespace Kavelo
