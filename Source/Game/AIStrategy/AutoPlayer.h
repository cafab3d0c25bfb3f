#pragma once

#include "Game/AIStrategy/AIStrategy.h"

#include <memory>

namespace Kavelo {

class Game;

/// Plays the local player's moves with a strategy, the way a finger would through the touch handling:
/// the forced opening when the round calls for it, else the strategy's move, else a draw. With it a
/// whole match runs without a screen.
class AutoPlayer {
public:
    AutoPlayer(Game& game, std::unique_ptr<AIStrategy> strategy);

    /// One move of the local player: a play, or one draw. Does nothing when it is not the local
    /// player's turn or the game is over.
    void Move();
    /// Moves until the game is over; the computer's moves happen inside the local player's.
    void PlayToTheEnd();

    AIStrategy& Strategy() { return *_strategy; }

private:
    Game& _game;
    std::unique_ptr<AIStrategy> _strategy;
};

} // namespace Kavelo
