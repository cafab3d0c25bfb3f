/*
 * Turns match states, pushed emotes and finished animations into changes of the emote state, and
 * raises the events that show an emote. The queue, the played uuids and the tokens live in the
 * bloc, so the methods here ask it afresh instead of keeping copies. An emote ahead of the board
 * waits in the queue until OnGameAnimationCompleted reports its step; one whose step is past goes
 * straight to PlayEmote. SendEmote runs the other way: refill, spend a token, show, then send in
 * the background.
 */
#include "Services/Emotes/EmotesService.h"

#include "Match/Blocs/CurrentMatch.h"
#include "Match/Repositories/IMatchRepository.h"
#include "Messaging/LocalUser.h"
#include "Models/MatchExtensions.h"
#include "Runtime/Errors.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Random.h"
#include "Services/Analytics/AnalyticsKey.h"
#include "Services/Analytics/IAnalytics.h"
#include "Services/Emotes/EmotesBloc.h"
#include "Services/Settings/GameSettings.h"
#include "Tools/Constants/Timing.h"
#include "Tools/Diagnostics/InstanceTracker.h"
#include "Tools/Diagnostics/Remote.h"

#include <algorithm>
#include <cmath>

namespace Kavelo {

EmotesService::EmotesService(IAnalytics& analytics, CurrentMatch& currentMatch, EmotesBloc& emotesBloc,
    GameSettings& gameSettings, LocalUser& localUser, MatchBloc& matchBloc, IMatchRepository& matchRepository)
    : _analytics(analytics), _currentMatch(currentMatch), _emotesBloc(emotesBloc),
      _gameSettings(gameSettings), _localUser(localUser), _matchBloc(matchBloc),
      _matchRepository(matchRepository)
{
    InstanceTracker::Register(*this);
}

EmotesService::~EmotesService()
{
    Dispose();
    InstanceTracker::Deregister(*this);
}

void EmotesService::Start()
{
    // A second Start must not subscribe again, or each pushed emote would be handled twice.
    if (!_subscriptions.Empty())
        return;
    _subscriptions += _matchBloc.OnStateChanges().Subscribe(
        [this](const MatchBloc::StatePtr& state) { OnMatchState(state); });
    _subscriptions +=
        _matchRepository.IncomingEmotes().Subscribe([this](const Emote& emote) { OnIncomingEmote(emote); });
    // This is how a changed setting reaches a running match: MatchUpdated takes only the mute when
    // the match is the same.
    _subscriptions += _gameSettings.OnStateUpdated.Subscribe([this](const GameSettingsState& state) {
        _emotesBloc.GameSettingsChanged(state.EmotesEnabledGlobally);
    });
}

void EmotesService::Dispose()
{
    _subscriptions.Dispose();
}

void EmotesService::OnMatchState(const MatchBloc::StatePtr& state)
{
    const auto blitz = MatchExtensions::WhereBlitz(MatchBloc::MatchForState(state));
    if (blitz.IsNothing()) {
        _emotesBloc.ClearMatch();
        return;
    }
    const auto& match = *blitz.ValueUnsafe();
    // The tokens and switches given here count for a new match, which so begins with a full purse.
    _emotesBloc.MatchUpdated(Timing::MaxBlitzEmoteTokens, true, _gameSettings.State().EmotesEnabledGlobally,
        !MatchExtensions::HasNonMutedMultiplayerOpponent(match), match.Uuid());
    // Comes after MatchUpdated, because the filters and the queue work on the bloc's state, which
    // must already be that of this match.
    QueueMatchEmotes(match);
}

void EmotesService::QueueMatchEmotes(const Match& match)
{
    const auto* multiplayer = dynamic_cast<const MultiplayerMatch*>(&match);
    if (!multiplayer || multiplayer->Emotes().IsNothing())
        return;
    std::vector<Emote> waiting;
    for (const auto& emote : multiplayer->Emotes().ValueUnsafe()) {
        // A match state can list emotes that were shown before, so those played or already passed
        // by the board are left out.
        if (ShouldPlay(emote) && !IsPast(emote))
            waiting.push_back(emote);
    }
    if (waiting.empty())
        return;
    // Emotes of the same step keep the order in which the match lists them: steps 7, 3, 7 become
    // 3, 7, 7 with the two sevens unswapped.
    std::stable_sort(waiting.begin(), waiting.end(),
        [](const Emote& a, const Emote& b) { return a.MatchStep() < b.MatchStep(); });
    _emotesBloc.AddQueuedEmotes(waiting);
}

void EmotesService::OnIncomingEmote(const Emote& emote)
{
    if (!ShouldPlay(emote))
        return;
    if (IsPast(emote))
        PlayEmote(emote);
    else
        _emotesBloc.AddQueuedEmotes({emote});
}

bool EmotesService::ShouldPlay(const Emote& emote) const
{
    if (emote.MatchUuid() != _currentMatch.MatchUuid())
        return false;
    const auto state = _emotesBloc.InMatch();
    // Outside an emote match there is no record of played emotes, so the emote counts as not yet
    // played.
    return !state ||
        std::find(state->PlayedEmoteUuids.begin(), state->PlayedEmoteUuids.end(), emote.Uuid()) ==
        state->PlayedEmoteUuids.end();
}

bool EmotesService::IsPast(const Emote& emote) const
{
    const auto state = _emotesBloc.InMatch();
    // The step itself counts as past once completed: after step 5, an emote of step 5 is past and
    // one of step 6 is not. Without a state nothing is past.
    return state && state->LastAnimationStepCompleted >= emote.MatchStep();
}

void EmotesService::OnGameAnimationCompleted(int step)
{
    if (const auto state = _emotesBloc.InMatch()) {
        // A snapshot: playing an emote takes it out of the queue.
        for (const auto& emote : state->QueuedEmotes) {
            // ShouldPlay looks at the bloc's newest state and not at the snapshot, so a second
            // queued copy of an emote just played is skipped.
            if (emote.MatchStep() == step && ShouldPlay(emote))
                PlayEmote(emote);
        }
    }
    _emotesBloc.AnimationStepCompleted(step);
}

void EmotesService::PlayEmote(const Emote& emote)
{
    // Switched off or muted: the emote stays queued.
    if (!_emotesBloc.EmotesAvailable() || !_emotesBloc.EmotesEnabled())
        return;
    // Recorded before the events are raised. An emote whose sender is neither the local player nor
    // the current opponent is recorded too, but raises nothing.
    _emotesBloc.AddPlayedEmote(emote.Uuid());
    if (emote.SenderUuid() == _localUser.Uuid())
        OnEmoteSent.Raise(emote.EmoteKey());
    else if (emote.SenderUuid() == MatchExtensions::GetOpponentUuid(_currentMatch.Match()))
        OnEmoteReceived.Raise(emote.EmoteKey());
}

// No timer adds tokens; they are worked out from the elapsed time when SendEmote asks. A full
// purse returns early, since its next spending sets a new start time anyway.
void EmotesService::RefillTokens()
{
    const auto state = _emotesBloc.InMatch();
    if (!state || state->AvailableTokens >= Timing::MaxBlitzEmoteTokens ||
        !MatchExtensions::IsType(_currentMatch.Match(), MatchType::Blitz))
        return;
    const Seconds now = MainLoop::Current().RealTime();
    const Seconds period {double(Timing::SecondsPerBlitzEmoteToken)};
    const Seconds elapsed = now - state->LastTokenUpdateTime;
    // With a period of 10 seconds, a start at 100 and now at 125, elapsed is 25 and regained is 2.
    // One token becomes 3, and the new start is 125 - (25 - 20) = 120, so the 5 seconds left over
    // still count.
    const int regained = int(std::floor(elapsed / period));
    if (regained < 1)
        return;
    // The refill period moves on by whole periods and keeps what is left over.
    _emotesBloc.UpdateTokenInfo(std::min(state->AvailableTokens + regained, Timing::MaxBlitzEmoteTokens),
        now - (elapsed - regained * period));
}

void EmotesService::SendEmote(const std::string& emoteKey)
{
    if (!_emotesBloc.EmotesAvailable() || !_emotesBloc.EmotesEnabled())
        return;
    const auto current = _currentMatch.Match();
    if (current.IsNothing()) {
        Remote::Log(*this, "No Match on Send", "");
        return;
    }
    const auto& match = *current.ValueUnsafe();

    // Must run before the tokens are read, or a player whose token came back since the last send
    // would be refused.
    RefillTokens();
    if (const auto state = _emotesBloc.InMatch()) {
        const int tokens = state->AvailableTokens;
        if (tokens <= 0) {
            _analytics.TrackEvent(AnalyticsKey::EmoteSpamLimit);
            OnRateLimited.Raise();
            return;
        }
        // Spending from a full purse starts the refill period; otherwise the running one goes on.
        if (tokens >= Timing::MaxBlitzEmoteTokens && match.Type() == MatchType::Blitz)
            _emotesBloc.UpdateTokenInfo(tokens - 1, MainLoop::Current().RealTime());
        else
            _emotesBloc.UpdateTokenInfo(tokens - 1);
    }

    auto uuid = NewUuid();
    // Tracked after the token check, so a refused tap counts as a hit on the limit and not as a
    // sent emote.
    _analytics.TrackEvent(AnalyticsKey::EmoteSent, AnalyticsKey::EmoteKey, emoteKey);
    // Recorded before it leaves, so that the server's echo is not shown a second time.
    _emotesBloc.AddPlayedEmote(uuid);
    // The player sees the emote without waiting for the server, and also when the sending fails
    // later.
    OnEmoteSent.Raise(emoteKey);
    _tasks.Start(
        Send(&_matchRepository, match.Uuid(), emoteKey, match.Step(), _localUser.Uuid(), std::move(uuid)));
}

// Static and with its texts taken by value, because the coroutine can outlive the call to
// SendEmote and the references given there.
Task<> EmotesService::Send(IMatchRepository* matchRepository, std::string matchUuid, std::string emoteKey,
    int matchStep, std::string senderUuid, std::string uuid)
{
    try {
        // The key is copied and not moved, as both handlers below still log it.
        Emote emote(emoteKey, matchUuid, matchStep, std::move(senderUuid), std::move(uuid));
        co_await matchRepository->SendEmote(matchUuid, std::move(emote));
    } catch (const TimeoutException&) {
        Remote::Log("EmotesService", "EmoteTimeout", emoteKey);
    } catch (const std::exception& error) {
        Remote::Log("EmotesService", "EmoteFail", emoteKey + " " + error.what());
    }
}

} // namespace Kavelo
