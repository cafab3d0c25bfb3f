#pragma once

#include "Models/Emote.h"
#include "Runtime/Clock.h"
#include "Tools/Bloc/Cubit.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kavelo {

struct EmotesBlocState : BlocObject { };

/// The emotes of the current blitz match: whether they are on, how many the player may send right now,
/// and the opponent's emotes that wait for the board to reach the step at which they were sent.
class EmotesBloc final : public Cubit<EmotesBlocState> {
public:
    // ---- States ----
    /// The current match has no emotes.
    struct NotInEmotesMatch final : State { };
    struct InEmotesMatch final : State {
        std::string MatchUuid;
        /// The player's setting for all matches.
        bool EnabledGlobally = true;
        bool CanDisableLocally = true;
        /// Switched off for this match in the emote drawer.
        bool LocallyDisabled = false;
        /// The match is muted, or has no opponent who is not.
        bool MatchMuted = false;
        int LastAnimationStepCompleted = 0;
        int AvailableTokens = 0;
        /// Real time since start at which the current refill period began.
        Seconds LastTokenUpdateTime {0};
        std::vector<Emote> QueuedEmotes;
        /// Emotes already shown or sent, so that an echo or a second copy is not shown again.
        std::vector<std::string> PlayedEmoteUuids;

        std::string ToString() const override;
    };
    using InEmotesMatchPtr = std::shared_ptr<const InEmotesMatch>;

    EmotesBloc();
    ~EmotesBloc() override;

    /// The emote state, or null outside an emote match.
    InEmotesMatchPtr InMatch() const
    {
        return std::dynamic_pointer_cast<const InEmotesMatch>(CurrentState());
    }
    /// In an emote match that is not muted.
    bool EmotesAvailable() const;
    /// In an emote match, switched on for all matches and not switched off for this one.
    bool EmotesEnabled() const;

    /// The same match keeps its state and takes only the mute; another one starts afresh.
    void MatchUpdated(int availableTokens, bool canDisableLocally, bool enabledGlobally, bool matchMuted,
        std::string matchUuid);
    /// No emote match, in any state.
    void ClearMatch();
    void GameSettingsChanged(bool enabledGlobally);
    /// Only where the match lets the player switch emotes off.
    void SetDisabledLocally(bool disabled);
    void AnimationStepCompleted(int step);
    void AddQueuedEmotes(const std::vector<Emote>& emotes);
    /// Removes every queued copy of the emote and remembers it as played.
    void AddPlayedEmote(const std::string& uuid);
    void UpdateTokenInfo(int numberTokens, std::optional<Seconds> lastTokenUpdateTime = std::nullopt);

private:
    /// A copy of the emote state to change and emit; null outside an emote match.
    std::shared_ptr<InEmotesMatch> Copy() const;
};

} // namespace Kavelo
