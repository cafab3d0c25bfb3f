#pragma once

#include "Game/Play.h"

#include <optional>
#include <string>
#include <vector>

namespace Kavelo {

class Game;

/// How the computer chooses its move. It always plays for the player to move of its game.
class AIStrategy {
public:
    explicit AIStrategy(Game& game);
    virtual ~AIStrategy() = default;
    AIStrategy(const AIStrategy&) = delete;
    AIStrategy& operator=(const AIStrategy&) = delete;

    virtual std::string ToString() const { return "<AIStrategy>"; }
    /// The move on a board that is not empty; nothing when no bone of the hand fits.
    virtual std::optional<Play> BestPlay() = 0;
    /// The opening move of a round, on the side Spinner.
    virtual std::optional<Play> BestFirstPlay() = 0;

protected:
    /// Every bone of the hand on every open end it fits, with the points it would score.
    void CalculateAvailablePlays();
    /// Every bone of the hand as the opening, scoring its pips when they are a multiple of five.
    void CalculateAvailablePlaysForFirstMove();
    std::optional<Play> RandomPlay();
    /// The first of the plays with the strictly highest score above 0.
    std::optional<Play> HighestScoringAvailablePlay() const;

    Game& _game;
    std::vector<Play> _availablePlays;
};

} // namespace Kavelo
