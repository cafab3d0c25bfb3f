/*
 * Keeps one flag that says an interstitial is due. Casual turns raise it through a counter held in
 * the preferences, rounds against the computer raise it directly, and the Shown methods clear it.
 * The flag lives only in memory, while the counter survives a restart.
 */
#include "Services/Analytics/InterstitialTracker.h"

#include "Match/Blocs/CurrentMatch.h"
#include "Models/MatchExtensions.h"
#include "Runtime/Preferences.h"
#include "Services/Settings/GameSettings.h"
#include "Tools/Diagnostics/InstanceTracker.h"

namespace Kavelo {

InterstitialTracker::InterstitialTracker(
    CurrentMatch& currentMatch, GameSettings& gameSettings, IPreferences& preferences)
    : _currentMatch(currentMatch), _gameSettings(gameSettings), _preferences(preferences)
{
    InstanceTracker::Register(*this);
}

InterstitialTracker::~InterstitialTracker()
{
    InstanceTracker::Deregister(*this);
}

int InterstitialTracker::CasualTurnsPerInterstitial() const
{
    return _gameSettings.State().InterstitialFrequency;
}

int InterstitialTracker::CasualTurnCounter() const
{
    // A counter never stored reads as 0.
    return _preferences.GetInt(CasualTurnCounterKey).value_or(0);
}

void InterstitialTracker::OnTurnComplete()
{
    if (MatchExtensions::WhereCasual(_currentMatch.Match()).IsNothing())
        return;
    // The counter stops one short of the frequency, so every later turn asks again until one is shown.
    const int counter = CasualTurnCounter();
    // With a frequency of 3 the counter goes 0, 1, 2 and the third turn raises the flag. It then
    // stays at 2, so after a restart the next casual turn raises the flag again. A frequency of 1
    // or less raises it every turn.
    if (counter < CasualTurnsPerInterstitial() - 1)
        _preferences.SetInt(CasualTurnCounterKey, counter + 1);
    else
        _needsToShowInterstitial = true;
}

void InterstitialTracker::OnHandDealt(int roundNumber)
{
    const auto computer = MatchExtensions::WhereAI(_currentMatch.Match());
    if (computer.IsNothing() || roundNumber == 1)
        return;
    // Block rounds are short: only every second one is followed by an interstitial.
    const bool block = computer.ValueUnsafe()->Variant() == MatchVariant::Block;
    // Block raises it in rounds 2, 4 and 6, other variants in 2, 3 and 4.
    if (!block || roundNumber % 2 == 0)
        _needsToShowInterstitial = true;
}

void InterstitialTracker::OnGameWon()
{
    // A flag pending in a casual match is kept.
    if (MatchExtensions::WhereAI(_currentMatch.Match()).IsSomething())
        _needsToShowInterstitial = false;
}

void InterstitialTracker::CasualInterstitialShown()
{
    _needsToShowInterstitial = false;
    // Only here does the casual count start over.
    _preferences.SetInt(CasualTurnCounterKey, 0);
}

void InterstitialTracker::AIInterstitialShown()
{
    _needsToShowInterstitial = false;
}

} // namespace Kavelo
