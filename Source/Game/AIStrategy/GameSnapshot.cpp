/*
 * Carries one searched position forward by a move, taking the bone from the side to move and
 * passing it to the board, while the turn stays as it is until ChangeTurn.
 */
#include "Game/AIStrategy/GameSnapshot.h"

#include "Runtime/Errors.h"

namespace Kavelo {

GameSnapshot::GameSnapshot(BoneList playerBones, BoneList hiddenBones, int numberOpponentBones,
    bool isPlayersTurn, BoardSnapshot board)
    : _playerBones(playerBones), _hiddenBones(hiddenBones), _numberOpponentBones(numberOpponentBones),
      _isPlayersTurn(isPlayersTurn), _board(board)
{
}

void GameSnapshot::ApplyMove(const SnapshotMove& move, bool isFivesVariant)
{
    BoneList& bones = _isPlayersTurn ? _playerBones : _hiddenBones;
    if (!bones.Remove(move.Bone))
        throw InvalidOperationException("no bone");
    // The bone has left the hidden list too, so the boneyard's size, hidden less opponent bones,
    // is unchanged: 12 and 5 become 11 and 4, still 7 apart.
    if (!_isPlayersTurn)
        --_numberOpponentBones;
    if (move.Head)
        _board.Lay(move.Bone, *move.Head, isFivesVariant);
    else
        _board.Open(move.Bone, isFivesVariant);
}

std::string GameSnapshot::ToString() const
{
    return _board.ToString() + " " + std::to_string(_playerBones.Count()) + " " +
        std::to_string(_numberOpponentBones) + " " + std::to_string(_hiddenBones.Count()) + " " +
        (_isPlayersTurn ? "^" : "v");
}

} // namespace Kavelo
