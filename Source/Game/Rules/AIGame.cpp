/*
 * Plays the opponent's side by the computer. The turn hooks run the base class first and then call
 * AIPlay if it is not the local player's turn; AIPlay opens on an empty board or asks the strategy
 * for a move, and draws when there is none. Moves go to PlayOnBranchSide, which ends the turn and
 * can reach the same hooks again, so several moves, even whole rounds, may nest in one call.
 */
#include "Game/Rules/AIGame.h"

#include "Game/AIStrategy/AIStrategyFactory.h"
#include "Models/AIMatch.h"

namespace Kavelo {

AIGame::AIGame(const AIMatch& match)
    : Game(match), _strategy(AIStrategyFactory::Create(*this, match.Variant(), match.Difficulty()))
{
}

AIGame::~AIGame() = default;

void AIGame::GameDataUpdated()
{
    Game::GameDataUpdated();
    if (!GameData.IsOver && !GameData.IsGoodGuysTurn)
        AIPlay();
}

void AIGame::NextTurn()
{
    Game::NextTurn();
    if (!GameData.IsGoodGuysTurn)
        AIPlay();
}

void AIGame::PlayAgain()
{
    Game::PlayAgain();
    if (!GameData.IsGoodGuysTurn)
        AIPlay();
}

void AIGame::OpponentPlayIfFirst()
{
    Game::OpponentPlayIfFirst();
    if (!GameData.IsGoodGuysTurn)
        AIPlay();
}

void AIGame::AIPlay()
{
    if (GameData.Board.IsEmpty())
        MakeFirstPlay();
    else
        AITryPlayAll();
}

void AIGame::MakeFirstPlay()
{
    // The forced opening is the highest bone, whatever the level.
    if (MustPlayHighestBoneThisTurn) {
        MakePlay(Play(Kavelo::GameData::HighestBoneForPlayer(GameData.CurrentPlayer()), BranchSide::Spinner));
        return;
    }
    if (const std::optional<Play> play = _strategy->BestFirstPlay())
        MakePlay(*play);
}

void AIGame::AITryPlayAll()
{
    if (const std::optional<Play> play = _strategy->BestPlay())
        MakePlay(*play);
    else
        AIDrawAndTryPlay();
}

void AIGame::MakePlay(const Play& play)
{
    PlayOnBranchSide(play.Bone, play.BranchSide);
}

void AIGame::AIDrawAndTryPlay()
{
    // The computer passes only when there is nothing left to draw; the last bone is played if it fits.
    for (;;) {
        const std::optional<Bone> drawn = AIDrawFromBoneyard();
        if (!drawn) {
            EndTurnWithPlay(false);
            return;
        }
        if (AITryPlayBone(*drawn))
            return;
    }
}

std::optional<Bone> AIGame::AIDrawFromBoneyard()
{
    const int slot = GameData.Boneyard.IndexOfRandomBone();
    if (slot < 0)
        return std::nullopt;
    const Bone bone = GameData.Boneyard[slot];
    // Because it is the opponent's turn, the draw returns right after its event and leaves playing
    // or passing to the loop in AIDrawAndTryPlay.
    PlayerDrawBoneFromBoneyard(GameData.BadGuy, bone, true);
    return bone;
}

bool AIGame::AITryPlayBone(Bone bone)
{
    const bool eastWestPlayed = GameData.Board.AreEastWestPlayed();
    for (const BranchSide side : Board::GetBranchSides()) {
        if (!eastWestPlayed && (side == BranchSide::North || side == BranchSide::South))
            continue;
        const std::optional<Head> head = GameData.Board.HeadAtBranchSide(side);
        if (head && bone.MatchesHead(*head)) {
            // The first side that fits is taken, without asking the strategy. MakePlay ends the
            // turn and may already have led to a new round when it returns, so the caller has to
            // stop at once on true.
            MakePlay(Play(bone, side));
            return true;
        }
    }
    return false;
}

} // namespace Kavelo
