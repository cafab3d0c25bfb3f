#pragma once

namespace Kavelo {

/// The player's commands on a match. The numbers travel between the views and the editions, so they
/// never change.
enum class MatchAction {
    ExitGame = 0,
    MuteOpponent = 1,
    RematchAI = 2,
    RematchCasual = 3,
    DeclineRematchCasual = 4,
    PlayAgainBlitz = 5,
    ResignMultiplayer = 6,
    DeleteAIMatch = 7,
    ShowShare = 8,
    ShowChat = 9,
    ShowStatsVsOpponent = 10,
};

} // namespace Kavelo
