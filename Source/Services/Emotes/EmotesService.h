#pragma once

#include "Match/Blocs/MatchBloc.h"
#include "Models/Emote.h"
#include "Runtime/Event.h"
#include "Runtime/Subscription.h"
#include "Runtime/Task.h"

#include <string>

namespace Kavelo {

class CurrentMatch;
class EmotesBloc;
class GameSettings;
class IAnalytics;
class IMatchRepository;
class LocalUser;

/// Sends the local player's emotes during a blitz match and shows the opponent's. Sending costs a
/// token; one comes back every 10 seconds of real time, up to 3. A received emote waits until the board
/// has played the step at which it was sent, so that it never comes before the move it answers.
class EmotesService {
public:
    /// The player sees an emote of their own (at once when sending it).
    static inline Kavelo::Event<const std::string&> OnEmoteSent;
    /// The opponent's emote is shown.
    static inline Kavelo::Event<const std::string&> OnEmoteReceived;
    /// An emote was refused for lack of tokens.
    static inline Kavelo::Event<> OnRateLimited;

    EmotesService(IAnalytics& analytics, CurrentMatch& currentMatch, EmotesBloc& emotesBloc,
        GameSettings& gameSettings, LocalUser& localUser, MatchBloc& matchBloc,
        IMatchRepository& matchRepository);
    ~EmotesService();
    EmotesService(const EmotesService&) = delete;
    EmotesService& operator=(const EmotesService&) = delete;

    /// Follows the current match, the pushed emotes and the player's settings.
    void Start();
    void Dispose();

    /// The emote drawer's tap.
    void SendEmote(const std::string& emoteKey);
    /// An animation that carries a game state completed; the application root connects it.
    void OnGameAnimationCompleted(int step);

private:
    void OnMatchState(const MatchBloc::StatePtr& state);
    void QueueMatchEmotes(const Match& match);
    void OnIncomingEmote(const Emote& emote);
    bool ShouldPlay(const Emote& emote) const;
    bool IsPast(const Emote& emote) const;
    void PlayEmote(const Emote& emote);
    void RefillTokens();
    static Task<> Send(IMatchRepository* matchRepository, std::string matchUuid, std::string emoteKey,
        int matchStep, std::string senderUuid, std::string uuid);

    IAnalytics& _analytics;
    CurrentMatch& _currentMatch;
    EmotesBloc& _emotesBloc;
    GameSettings& _gameSettings;
    LocalUser& _localUser;
    MatchBloc& _matchBloc;
    IMatchRepository& _matchRepository;
    Disposables _subscriptions;
    TaskScope _tasks;
};

} // namespace Kavelo
