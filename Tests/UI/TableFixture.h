#pragma once

#include "Engine/EngineFakes.h"
#include "Game/GameData.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViewTemplate.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/GameLayout.h"

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

namespace Kavelo::Testing {

/// The reference canvas with the table's metrics set up and the 28 bones built under "Bones".
struct TableFixture : StageFixture {
    TableFixture()
    {
        GameLayout::ScreenSize = {1284, 2778};
        GameLayout::BoardCenter = {642, 1500};
        GameLayout::BoardSize = {1284, 1400};
        GameLayout::Setup();
    }

    Node& BonesNode = [this]() -> Node& {
        Node& node = Root().CreateChild("Bones");
        BuildBoneSet(node);
        return node;
    }();
    BoneViews& Views = *BonesNode.GetComponent<BoneViews>();

    BoneView& View(std::string_view key) { return Views[key]; }
};

/// A board from its centre and arms, each arm written as keys from the centre outwards: "31 12".
inline GameData WithBoard(const char* centre, std::initializer_list<std::pair<BranchSide, const char*>> arms)
{
    GameData data;
    data.Board.Spinner = Bone(std::string_view(centre));
    for (const auto& [side, keys] : arms) {
        std::istringstream words(keys);
        std::string key;
        while (words >> key)
            data.Board.BranchOnSide(side)->Add(Bone(std::string_view(key)));
    }
    return data;
}

} // namespace Kavelo::Testing
