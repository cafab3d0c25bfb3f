/*
 * Holds the emote state of the current match and publishes each change as a new state. The setters
 * share one pattern: Copy duplicates the current state, the method changes the duplicate, and Emit
 * publishes it, so a state already handed out is not modified. Outside an emote match Copy gives
 * null and these setters do nothing. MatchUpdated and ClearMatch are the ways in and out.
 */
#include "Services/Emotes/EmotesBloc.h"

#include "Tools/Diagnostics/InstanceTracker.h"

#include <algorithm>
#include <fmt/format.h>

namespace Kavelo {

std::string EmotesBloc::InEmotesMatch::ToString() const
{
    return fmt::format("<InEmotesMatch> enabledGlobally:{} canDisableLocally:{} locallyDisabled:{} muted:{} "
                       "lastStep:{} tokens:{} queued:{} played:{}",
        EnabledGlobally, CanDisableLocally, LocallyDisabled, MatchMuted, LastAnimationStepCompleted,
        AvailableTokens, QueuedEmotes.size(), PlayedEmoteUuids.size());
}

EmotesBloc::EmotesBloc() : Cubit(std::make_shared<const NotInEmotesMatch>())
{
    InstanceTracker::Register(*this);
}

EmotesBloc::~EmotesBloc()
{
    InstanceTracker::Deregister(*this);
}

// Looks at the match's mute only, while EmotesEnabled looks at the global and local switches. The
// two are independent, so a muted match can still count as enabled.
bool EmotesBloc::EmotesAvailable() const
{
    const auto state = InMatch();
    return state && !state->MatchMuted;
}

bool EmotesBloc::EmotesEnabled() const
{
    const auto state = InMatch();
    return state && !state->LocallyDisabled && state->EnabledGlobally;
}

std::shared_ptr<EmotesBloc::InEmotesMatch> EmotesBloc::Copy() const
{
    const auto state = InMatch();
    return state ? std::make_shared<InEmotesMatch>(*state) : nullptr;
}

void EmotesBloc::MatchUpdated(
    int availableTokens, bool canDisableLocally, bool enabledGlobally, bool matchMuted, std::string matchUuid)
{
    // For the match already shown only the mute is taken over. The other arguments seed a new
    // match, so a repeated update does not undo the tokens, the queue or the player's own switch.
    if (auto copy = Copy(); copy && copy->MatchUuid == matchUuid) {
        copy->MatchMuted = matchMuted;
        Emit(std::move(copy));
        return;
    }
    // Another uuid, or no emote match before, starts from the defaults, so queued and played
    // emotes do not carry over from the previous match.
    auto fresh = std::make_shared<InEmotesMatch>();
    fresh->MatchUuid = std::move(matchUuid);
    fresh->EnabledGlobally = enabledGlobally;
    fresh->CanDisableLocally = canDisableLocally;
    fresh->MatchMuted = matchMuted;
    fresh->AvailableTokens = availableTokens;
    Emit(std::move(fresh));
}

void EmotesBloc::ClearMatch()
{
    // A new state even outside an emote match, so that every match without emotes is published.
    Emit(std::make_shared<const NotInEmotesMatch>());
}

void EmotesBloc::GameSettingsChanged(bool enabledGlobally)
{
    if (auto copy = Copy()) {
        copy->EnabledGlobally = enabledGlobally;
        Emit(std::move(copy));
    }
}

void EmotesBloc::SetDisabledLocally(bool disabled)
{
    // Without the permission the call is ignored in both directions, for switching emotes off and
    // on.
    if (auto copy = Copy(); copy && copy->CanDisableLocally) {
        copy->LocallyDisabled = disabled;
        Emit(std::move(copy));
    }
}

void EmotesBloc::AnimationStepCompleted(int step)
{
    if (auto copy = Copy()) {
        copy->LastAnimationStepCompleted = step;
        Emit(std::move(copy));
    }
}

void EmotesBloc::AddQueuedEmotes(const std::vector<Emote>& emotes)
{
    if (auto copy = Copy()) {
        // Appends in the given order and does not look for uuids that are already queued or
        // played.
        copy->QueuedEmotes.insert(copy->QueuedEmotes.end(), emotes.begin(), emotes.end());
        Emit(std::move(copy));
    }
}

void EmotesBloc::AddPlayedEmote(const std::string& uuid)
{
    if (auto copy = Copy()) {
        // Moves the emote from queued to played within one emitted state, so listeners do not see
        // it in both lists or in neither. Every queued entry with the uuid goes, and the uuid is
        // recorded even if none was queued.
        std::erase_if(copy->QueuedEmotes, [&](const Emote& emote) { return emote.Uuid() == uuid; });
        copy->PlayedEmoteUuids.push_back(uuid);
        Emit(std::move(copy));
    }
}

void EmotesBloc::UpdateTokenInfo(int numberTokens, std::optional<Seconds> lastTokenUpdateTime)
{
    if (auto copy = Copy()) {
        copy->AvailableTokens = numberTokens;
        // Without a time the earlier one stays, so the count can be updated on its own.
        if (lastTokenUpdateTime)
            copy->LastTokenUpdateTime = *lastTokenUpdateTime;
        Emit(std::move(copy));
    }
}

} // namespace Kavelo
