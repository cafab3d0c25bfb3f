#pragma once

#include "Game/AIStrategy/BoardSnapshot.h"
#include "Game/AIStrategy/SnapshotMove.h"
#include "Game/BoneList.h"

#include <string>

namespace Kavelo {

/// A position as the computer sees it: its own hand, every bone it cannot see, how many of those the
/// opponent holds, whose move it is and the board. The player here is always the computer. Every
/// member is inline, so a copy is a copy of a few hundred bytes.
class GameSnapshot {
public:
    GameSnapshot(BoneList playerBones, BoneList hiddenBones, int numberOpponentBones, bool isPlayersTurn,
        BoardSnapshot board);

    const BoneList& PlayerBones() const { return _playerBones; }
    const BoneList& HiddenBones() const { return _hiddenBones; }
    int NumberOpponentBones() const { return _numberOpponentBones; }
    bool IsPlayersTurn() const { return _isPlayersTurn; }
    const BoardSnapshot& Board() const { return _board; }
    /// The bones of the side to move: the computer's hand, or every hidden bone.
    const BoneList& BonesToMove() const { return _isPlayersTurn ? _playerBones : _hiddenBones; }

    GameSnapshot Clone() const { return *this; }
    void ChangeTurn() { _isPlayersTurn = !_isPlayersTurn; }
    /// Takes the bone from the side to move and lays it; a bone the side does not hold is "no bone".
    void ApplyMove(const SnapshotMove& move, bool isFivesVariant);

    /// "{board} {player bones} {opponent bones} {hidden bones} ^" (or "v" on the opponent's move).
    std::string ToString() const;

private:
    BoneList _playerBones;
    BoneList _hiddenBones;
    int _numberOpponentBones = 0;
    bool _isPlayersTurn = true;
    BoardSnapshot _board;
};

} // namespace Kavelo
