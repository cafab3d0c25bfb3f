#include "Game/Rules/MultiplayerGame.h"

namespace Kavelo {

void MultiplayerGame::OpponentPlayIfFirst()
{
    if (GameData.Round == 1 && !GameData.IsGoodGuysTurn && MustPlayHighestBoneThisTurn) {
        // The controller does not close the turn on the NewTurn that this opening posts.
        GameData.IsAutoPlaying = true;
        PlayOnBranchSide(Kavelo::GameData::HighestBoneForPlayer(GameData.BadGuy), BranchSide::Spinner);
        GameData.IsAutoPlaying = false;
    }
    // The dealing side's turn ends here; the other player moves on their own device.
    if (!GameData.IsGoodGuysTurn)
        NextTurn();
}

} // namespace Kavelo
