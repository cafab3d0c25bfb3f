/*
 * Chooses between a rule-based play and a random one. Both entry points refill the list of
 * available plays and then call Choose, which weighs the two by _randomPlayChance.
 */
#include "Game/AIStrategy/RulesBasedAIStrategy.h"

#include "Game/Rules/Game.h"

#include <fmt/format.h>

namespace Kavelo {

RulesBasedAIStrategy::RulesBasedAIStrategy(Game& game, float randomPlayChance)
    : AIStrategy(game), _randomPlayChance(randomPlayChance)
{
}

std::string RulesBasedAIStrategy::ToString() const
{
    return fmt::format("<RulesBasedAIStrategy> RandomPlayChance: {}", _randomPlayChance);
}

std::optional<Play> RulesBasedAIStrategy::BestPlay()
{
    // The list has to be refilled before choosing, since RuleBestPlay reads what it finds there.
    CalculateAvailablePlays();
    return Choose();
}

std::optional<Play> RulesBasedAIStrategy::BestFirstPlay()
{
    CalculateAvailablePlaysForFirstMove();
    return Choose();
}

std::optional<Play> RulesBasedAIStrategy::Choose()
{
    // The two extremes are settled without a draw; in between, a chance of 0.25 means that draws
    // below 0.25 give a random play.
    if (_randomPlayChance == 0.0f)
        return RuleBestPlay();
    if (_randomPlayChance == 1.0f)
        return RandomPlay();
    return _random.Unit() < _randomPlayChance ? RandomPlay() : RuleBestPlay();
}

std::optional<Play> RulesBasedAIStrategy::RuleBestPlay()
{
    if (_availablePlays.empty())
        return std::nullopt;
    if (_availablePlays.size() == 1)
        return _availablePlays.front();

    std::optional<Play> best;
    if (_game.Variant == MatchVariant::Fives) {
        best = HighestScoringAvailablePlay();
    } else {
        // Shed the heaviest double first, else the heaviest bone.
        for (const Play& play : _availablePlays)
            if (play.Bone.IsDouble() && (!best || play.Bone.ValueTotal() > best->Bone.ValueTotal()))
                best = play;
        // Runs when there is no double at all, so with 1-1 and 6-5 in hand the 1-1 goes first.
        // Equal weights keep the earlier play.
        if (!best)
            for (const Play& play : _availablePlays)
                if (!best || play.Bone.ValueTotal() > best->Bone.ValueTotal())
                    best = play;
    }
    return best ? best : RandomPlay();
}

} // namespace Kavelo
