#pragma once

#include "Engine/EngineFakes.h"
#include "Engine/Widgets/ScrollView.h"
#include "Game/GameData.h"
#include "UI/Game/BoardView.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViewTemplate.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/GameLayout.h"
#include "UI/Game/PlayersHand.h"
#include "UI/Game/Zoomable.h"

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

/// The table laid out as the game scene lays it: the dealer, the player's hand, the opponent's hand
/// and the board, on the reference canvas.
struct LaidOutTable {
    TableFixture Table;
    Node& Dealer = Table.Box(Table.Root(), "Dealer", {1284, 0}, {10, 10});
    Node& HandArea = Table.Box(Table.Root(), "Hand", {642, 200}, {1284, 400});
    Node& HandBones = HandArea.CreateChild("Bones");
    PlayersHand& Hand = HandArea.AddComponent<PlayersHand>(HandBones, Table.Views);
    Node& Opponent = Table.Box(Table.Root(), "Opponent", {642, 2600}, {1284, 300});
    Node& BoardArea = Table.Box(Table.Root(), "Board", {642, 1500}, {1284, 1400});
    Node& Content = BoardArea.CreateChild("Content");
    Node& BoardBones = Content.CreateChild("Bones");
    ScrollView& Scroll = BoardArea.AddComponent<ScrollView>();
    Zoomable& Zoom = BoardArea.AddComponent<Zoomable>(Content);
    BoardView& Board = BoardArea.AddComponent<BoardView>(
        BoardView::Parts {Zoom, Scroll, BoardArea, Content, BoardBones, Table.Views});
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
