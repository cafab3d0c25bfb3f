#include "Game/AIStrategy/AutoPlayer.h"

#include "Game/Rules/Game.h"
#include "Runtime/Errors.h"

namespace Kavelo {

AutoPlayer::AutoPlayer(Game& game, std::unique_ptr<AIStrategy> strategy)
    : _game(game), _strategy(std::move(strategy))
{
}

void AutoPlayer::Move()
{
    GameData& gameData = _game.GameData;
    if (gameData.IsOver || !gameData.IsGoodGuysTurn)
        return;
    // The controller offers the boneyard whenever the table comes to rest.
    _game.ShowBoneyardIfNecessary();

    if (gameData.Board.IsEmpty()) {
        const std::optional<Play> opening = _game.MustPlayHighestBoneThisTurn
            ? Play(GameData::HighestBoneForPlayer(gameData.GoodGuy), BranchSide::Spinner)
            : _strategy->BestFirstPlay();
        if (!opening)
            throw InvalidOperationException("no opening for the local player");
        _game.PlayOnBranchSide(opening->Bone, opening->BranchSide);
        return;
    }
    if (const std::optional<Play> play = _strategy->BestPlay()) {
        _game.PlayOnBranchSide(play->Bone, play->BranchSide);
        return;
    }
    // Nothing fits: draw. The engine passes for the player once the boneyard runs dry.
    const int slot = gameData.Boneyard.IndexOfRandomBone();
    if (slot < 0)
        throw InvalidOperationException("the local player can neither play nor draw");
    _game.PlayerDrawBoneFromBoneyard(gameData.GoodGuy, gameData.Boneyard[slot], true);
}

void AutoPlayer::PlayToTheEnd()
{
    while (!_game.GameData.IsOver) {
        // The computer's moves all run inside the local player's, so the turn is always back here.
        if (!_game.GameData.IsGoodGuysTurn)
            throw InvalidOperationException("the computer's turn did not come back to the local player");
        Move();
    }
}

} // namespace Kavelo
