/*
 * Checks a game state for misplaced, doubled and lost bones and for negative numbers, and collects
 * a line of text for each breach without changing the state. Violations walks the hands, the
 * spinner, the arms and the boneyard and notes in whereSeen the first place where a bone of the
 * set turns up; a second sighting is a breach. Entries still empty at the end are bones in no
 * place, which only some boneyard states allow. CheckArmJoins separately follows an arm outwards
 * from the spinner.
 */
#include "Game/GameInvariants.h"

#include "Game/BoneSet.h"

#include <array>
#include <fmt/format.h>

namespace Kavelo {

namespace {

// whereSeen is indexed by set index, and an empty entry means not seen yet, so place must not be
// empty. Only the view is stored, so the text behind place must outlive the whole check; the
// callers pass string literals.
void CheckList(std::string_view place, const BoneList& bones, std::array<std::string_view, 28>& whereSeen,
    std::vector<std::string>& violations)
{
    for (const Bone bone : bones) {
        const int index = bone.SetIndex();
        if (index < 0) {
            violations.push_back(
                fmt::format("{0} holds '{1}', which is not a bone of the set", place, bone.Key()));
            continue;
        }
        auto& seen = whereSeen[static_cast<std::size_t>(index)];
        if (!seen.empty())
            violations.push_back(fmt::format("bone {0} is in {1} and in {2}", bone.Key(), seen, place));
        else
            seen = place;
    }
}

std::string_view ArmName(BranchSide side)
{
    switch (side) {
    case BranchSide::North:
        return "the North arm";
    case BranchSide::East:
        return "the East arm";
    case BranchSide::South:
        return "the South arm";
    default:
        return "the West arm";
    }
}

/// Each bone of an arm must join the open value that the bone before it left.
void CheckArmJoins(const Board& board, BranchSide side, std::vector<std::string>& violations)
{
    const Bone spinner = board.Spinner;
    // A double opens its value on all sides. Otherwise East starts from the top half and the other
    // sides from the bottom half: a centre with 6 on top and 4 below opens 6 to the East and 4 to
    // the West.
    int openValue = spinner.IsDouble() ? spinner.DoubleValue()
        : side == BranchSide::East     ? spinner.TopValue()
                                       : spinner.BottomValue();
    Bone previous = spinner;
    for (const Bone bone : *board.BranchOnSide(side)) {
        if (bone.IsSpecial())
            return;
        if (!bone.HasSuit(openValue) || (bone.IsDouble() && previous.IsDouble()))
            violations.push_back(fmt::format("{0} arm: {1} does not join the open value {2} after {3}",
                BranchSideName(side), bone.Key(), openValue, previous.Key()));
        // The half that did not join becomes the open value: with 4 open, a bone of 4 and 1 leaves
        // 1. A non-double that does not join leaves its top value, so one misplaced bone can bring
        // further lines after it.
        openValue = bone.IsDouble()        ? bone.DoubleValue()
            : bone.TopValue() == openValue ? bone.BottomValue()
                                           : bone.TopValue();
        previous = bone;
    }
}

} // namespace

std::vector<std::string> GameInvariants::Violations(const GameData& gameData)
{
    std::vector<std::string> violations;
    std::array<std::string_view, 28> whereSeen {};
    const Board& board = gameData.Board;

    CheckList("the local player's hand", gameData.GoodGuy.Bones, whereSeen, violations);
    CheckList("the opponent's hand", gameData.BadGuy.Bones, whereSeen, violations);
    if (board.Spinner.IsABoneyardSpace())
        violations.push_back("the spinner is a boneyard space");
    else if (!board.IsEmpty())
        CheckList("the spinner", BoneList {board.Spinner}, whereSeen, violations);
    for (const BranchSide side : BranchSidesInOrder) {
        CheckList(ArmName(side), *board.BranchOnSide(side), whereSeen, violations);
        CheckArmJoins(board, side, violations);
    }

    // The boneyard holds spaces as well as bones.
    for (int slot = 0; slot < gameData.Boneyard.SlotCount(); ++slot) {
        const Bone bone = gameData.Boneyard[slot];
        if (bone.IsABoneyardSpace())
            continue;
        const int index = bone.SetIndex();
        if (index < 0) {
            violations.push_back(fmt::format("boneyard slot {0} holds '{1}'", slot, bone.Key()));
            continue;
        }
        auto& seen = whereSeen[static_cast<std::size_t>(index)];
        if (!seen.empty())
            violations.push_back(fmt::format("bone {0} is in {1} and in the boneyard", bone.Key(), seen));
        else
            seen = "the boneyard";
    }

    if (board.IsEmpty() && board.BranchList() != std::array<Branch, 4> {})
        violations.push_back("arms hold bones around an empty centre");
    const bool northOrSouth =
        board.BranchOnSide(BranchSide::North)->Any() || board.BranchOnSide(BranchSide::South)->Any();
    // UsesSpinner is shared by all boards and set by the Game constructor, so the state checked
    // has to belong to the variant of that game.
    if (northOrSouth && !(board.Spinner.IsDouble() && Board::UsesSpinner))
        violations.push_back("North or South holds bones without a double spinner in Fives");

    // Bones seen nowhere are accepted in two cases: all 28 when the boneyard has no slots, as
    // after ResetGame, and 14 when all its slots are spaces. After one draw in Fives, 13 bones lie
    // in the boneyard and 15 in hands or on the board, so unused is 0.
    int unused = 0;
    for (const auto& seen : whereSeen)
        unused += seen.empty() ? 1 : 0;
    const Boneyard& boneyard = gameData.Boneyard;
    if (boneyard.SlotCount() == 0) {
        if (unused != 28)
            violations.push_back(fmt::format("no boneyard, yet {0} bones are in play", 28 - unused));
    } else if (boneyard.SlotCount() != Boneyard::SlotCapacity) {
        violations.push_back(fmt::format("the boneyard has {0} slots", boneyard.SlotCount()));
    } else if (unused != 0 && !(unused == Boneyard::SlotCapacity && boneyard.Count() == 0)) {
        // Only Block sets bones aside, and then all 14 of them with every slot a space.
        violations.push_back(fmt::format("{0} bones are lost", unused));
    }

    if (gameData.GoodGuy.Score < 0 || gameData.BadGuy.Score < 0)
        violations.push_back(
            fmt::format("negative score {0}-{1}", gameData.GoodGuy.Score, gameData.BadGuy.Score));
    if (gameData.MostRecentScore < 0)
        violations.push_back(fmt::format("negative most recent score {0}", gameData.MostRecentScore));
    if (gameData.Step < 0)
        violations.push_back(fmt::format("negative step {0}", gameData.Step));
    // Zero passes here as it does for scores and step: a default GameData has round 0.
    if (gameData.Round < 0)
        violations.push_back(fmt::format("negative round {0}", gameData.Round));
    return violations;
}

} // namespace Kavelo
