#pragma once

#include "Game/Bone.h"
#include "Game/BoneList.h"
#include "Game/GameData.h"

#include <string>

namespace Kavelo {

/// Copies of a game state, and its compact text form: one line of seventeen key:value items that
/// other devices read and write exactly.
class GameDataHelper {
public:
    /// A deep copy; its heads and count are left to CalculateAll, like every copy's.
    static GameData Copy(const GameData& gameData);
    /// The same state as the other player sees it: hands, scores and both turn flags swapped.
    static GameData CopyWithSwappedPlayers(const GameData& gameData);

    /// "r:..;t:..;u:..;l:..;v:..;g:..;b:..;m:..;z:..;p:..;o:..;a:..;n:..;s:..;e:..;w:..;y:..".
    static std::string Serialize(const GameData& gameData);

    /// "XX" for a boneyard space, "" for the empty centre, else the key.
    static std::string CodedStringForBone(Bone bone);
    /// The coded bones joined by ",", in list order.
    static std::string CodedStringForBoneArray(const BoneList& bones);
};

} // namespace Kavelo
