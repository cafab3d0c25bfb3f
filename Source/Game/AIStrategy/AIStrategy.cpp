/*
 * Lists the moves open to the player to move and offers two ways to pick from them, at random or
 * by score. Derived strategies share the list _availablePlays: one of the two Calculate methods
 * must refill it for the current position before a pick, or the pick works on stale moves.
 */
#include "Game/AIStrategy/AIStrategy.h"

#include "Game/Board.h"
#include "Game/Rules/Game.h"
#include "Tools/Constants/GameConstants.h"

namespace Kavelo {

namespace {

// An upper bound: no hand exceeds the full set, and each bone yields at most one play per branch.
constexpr int MostPlaysInATurn = GameConstants::NumberBonesInSet * GameConstants::NumberBranches;

bool LiesOnDoubleSpinner(const Head& head, const Board& board)
{
    return board.Spinner.IsDouble() && head.Bone == board.Spinner;
}

} // namespace

AIStrategy::AIStrategy(Game& game) : _game(game)
{
    _availablePlays.reserve(MostPlaysInATurn);
}

void AIStrategy::CalculateAvailablePlays()
{
    _availablePlays.clear();
    Board& board = _game.GameData.Board;
    const bool eastWestPlayed = board.AreEastWestPlayed();
    for (const Bone bone : _game.GameData.CurrentPlayer().Bones) {
        // The ends still on a double spinner all show the same value: one play stands for them all.
        bool spinnerEndSeen = false;
        for (const BranchSide side : Board::GetBranchSides()) {
            // North and South stay closed until both East and West have been played.
            if (!eastWestPlayed && (side == BranchSide::North || side == BranchSide::South))
                continue;
            const std::optional<Head> head = board.HeadAtBranchSide(side);
            if (!head)
                continue;
            if (LiesOnDoubleSpinner(*head, board)) {
                if (spinnerEndSeen)
                    continue;
                spinnerEndSeen = true;
            }
            if (!bone.MatchesHead(*head))
                continue;
            Play play(bone, side);
            const int count = board.BoardCountIfPlayMade(play);
            // With a count of 15 the play scores 15; with 12 its score is left untouched.
            if (count > 0 && count % 5 == 0)
                play.Score = count;
            _availablePlays.push_back(play);
        }
    }
}

void AIStrategy::CalculateAvailablePlaysForFirstMove()
{
    _availablePlays.clear();
    for (const Bone bone : _game.GameData.CurrentPlayer().Bones) {
        Play play(bone, BranchSide::Spinner);
        if (bone.ValueTotal() % 5 == 0)
            play.Score = bone.ValueTotal();
        _availablePlays.push_back(play);
    }
}

std::optional<Play> AIStrategy::RandomPlay()
{
    if (_availablePlays.empty())
        return std::nullopt;
    // A forced move is returned without drawing from the game's random generator.
    if (_availablePlays.size() == 1)
        return _availablePlays.front();
    const int last = static_cast<int>(_availablePlays.size()) - 1;
    return _availablePlays[static_cast<std::size_t>(_game.Random().Range(0, last))];
}

std::optional<Play> AIStrategy::HighestScoringAvailablePlay() const
{
    std::optional<Play> best;
    // The strict comparison keeps the earliest of equals: scores 0, 10, 15, 15 give the third
    // play. If nothing scores, the result is empty even though plays exist.
    for (const Play& play : _availablePlays)
        if (play.Score > 0 && (!best || play.Score > best->Score))
            best = play;
    return best;
}

} // namespace Kavelo
