/*
 * Maps a match variant and a difficulty to a ready computer player. Lower levels use the
 * rules-based strategy with a falling chance of a random move, higher ones a minimax search of
 * growing depth.
 */
#include "Game/AIStrategy/AIStrategyFactory.h"

#include "Game/AIStrategy/MinimaxAIStrategy.h"
#include "Game/AIStrategy/RulesBasedAIStrategy.h"
#include "Runtime/Errors.h"

namespace Kavelo {

namespace {

constexpr int DeepSearch = 6;
constexpr int ShallowSearch = 2;
constexpr float OpponentSampleRate = 0.1f;

std::unique_ptr<AIStrategy> RulesBased(Game& game, float randomPlayChance)
{
    return std::make_unique<RulesBasedAIStrategy>(game, randomPlayChance);
}

std::unique_ptr<AIStrategy> Minimax(Game& game, int depth)
{
    return std::make_unique<MinimaxAIStrategy>(game, depth, true, OpponentSampleRate);
}

} // namespace

std::unique_ptr<AIStrategy> AIStrategyFactory::Create(
    Game& game, MatchVariant variant, AIMatchDifficulty difficulty)
{
    const bool fives = variant == MatchVariant::Fives;
    if (fives || variant == MatchVariant::Draw || variant == MatchVariant::Block) {
        switch (difficulty) {
        case AIMatchDifficulty::One:
            return RulesBased(game, 1.0f);
        case AIMatchDifficulty::Two:
            return RulesBased(game, fives ? 0.5f : 0.3f);
        case AIMatchDifficulty::Three:
            // Level three splits by variant: Fives gets the rules with no random moves, while Draw
            // and Block already search, two deep.
            return fives ? RulesBased(game, 0.0f) : Minimax(game, ShallowSearch);
        case AIMatchDifficulty::Four:
            return Minimax(game, DeepSearch);
        }
    }
    // Reached by an unlisted variant, or by a difficulty that matches no case, so the caller never
    // receives a null strategy.
    throw InvalidOperationException("invalid ai difficulty/variant pair");
}

} // namespace Kavelo
