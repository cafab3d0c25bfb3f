#pragma once

#include <string_view>

namespace Kavelo {

class CurrentMatch;
class GameSettings;
class IPreferences;

/// Decides when an interstitial advertisement is due: in casual matches after a number of turns set by
/// the host and counted across restarts, against the computer at the start of rounds. It only raises the
/// flag; the turn-completion tracker asks the host for the interstitial and reports back.
class InterstitialTracker {
public:
    /// Where the casual turns are counted, shared by all casual matches.
    static constexpr std::string_view CasualTurnCounterKey = "CasualTurnCounterKey";

    InterstitialTracker(CurrentMatch& currentMatch, GameSettings& gameSettings, IPreferences& preferences);
    ~InterstitialTracker();
    InterstitialTracker(const InterstitialTracker&) = delete;
    InterstitialTracker& operator=(const InterstitialTracker&) = delete;

    bool NeedsToShowInterstitial() const { return _needsToShowInterstitial; }
    int CasualTurnsPerInterstitial() const;

    /// A new turn began in the current match.
    void OnTurnComplete();
    /// A hand was dealt for the round.
    void OnHandDealt(int roundNumber);
    /// The game against the computer is over: a pending interstitial waits for the next match.
    void OnGameWon();
    void CasualInterstitialShown();
    void AIInterstitialShown();

private:
    int CasualTurnCounter() const;

    CurrentMatch& _currentMatch;
    GameSettings& _gameSettings;
    IPreferences& _preferences;
    bool _needsToShowInterstitial = false;
};

} // namespace Kavelo
