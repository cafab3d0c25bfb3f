/*
 * Holds the state of one game and the operations on it as a whole: starting a game, clearing a
 * round's bones, choosing who begins, taking over another state and dumping everything as text.
 * Hands, boneyard and board together account for the set, which is how the unused bones are found.
 * Open ends and their count are derived from the board's layout, so CalculateAll has to run after
 * that layout is replaced.
 */
#include "Game/GameData.h"

#include "Game/BoneSet.h"

#include <cstdint>
#include <fmt/format.h>

namespace Kavelo {

GameData::GameData(bool isGoodGuysTurn, bool didGoodGuyStartThisRound, int round, int mostRecentScore,
    int step, bool isOver, bool isGameLocked, std::optional<Bone> lastBoneDrawn, GamePlayer goodGuy,
    GamePlayer badGuy, bool isAutoPlaying, std::string_view matchUuid, Kavelo::Board board,
    Kavelo::Boneyard boneyard)
    : GoodGuy(goodGuy), BadGuy(badGuy), DidGoodGuyStartThisRound(didGoodGuyStartThisRound),
      IsGoodGuysTurn(isGoodGuysTurn), IsOver(isOver), Board(board), Boneyard(boneyard), Round(round),
      MostRecentScore(mostRecentScore), Step(step), IsAutoPlaying(isAutoPlaying), GameLocked(isGameLocked),
      LastBoneDrawn(lastBoneDrawn), MatchUuid(matchUuid)
{
}

void GameData::NewGame()
{
    // Set directly because neither clearing the board nor recounting an empty one resets the
    // count. Hands, boneyard and laid bones are not touched here; ResetGame empties those.
    Board.BoardCount = 0;
    GoodGuy.Score = 0;
    BadGuy.Score = 0;
    Step = 0;
    Round = 1;
    IsOver = false;
}

void GameData::ResetGame()
{
    // Only the bones go: scores, Round, Step and the turn flags survive, so this also suits the
    // change between rounds.
    Board.Spinner = Bone::EmptySpinner;
    Board.ClearBranches();
    Boneyard.Clear();
    GoodGuy.Bones.Clear();
    BadGuy.Bones.Clear();
    Board.Clear();
}

void GameData::CalculateAll()
{
    // Heads come first, as the count is taken from the open ends.
    Board.CalculateHeads();
    Board.CalculateBoardCount();
}

void GameData::DetermineFirstPlayerByHighestBone()
{
    // Any double beats any other bone, and the higher double wins: 1-1 goes before 6-5, and 5-5
    // loses to 6-6. Pip totals matter only when neither hand has a double.
    const Bone good = HighestBoneForPlayer(GoodGuy);
    const Bone bad = HighestBoneForPlayer(BadGuy);
    if (good.IsDouble())
        IsGoodGuysTurn = !bad.IsDouble() || bad.DoubleValue() < good.DoubleValue();
    else if (bad.IsDouble())
        IsGoodGuysTurn = false;
    else
        // An equal pip total gives the first turn to the opponent.
        IsGoodGuysTurn = good.ValueTotal() > bad.ValueTotal();
}

Bone GameData::HighestBoneForPlayer(const GamePlayer& player)
{
    std::optional<Bone> highestDouble;
    std::optional<Bone> heaviest;
    for (const Bone bone : player.Bones) {
        if (bone.IsSpecial())
            continue;
        if (bone.IsDouble()) {
            // The strict comparison keeps the first of equals; for the heaviest bone below, 6-2
            // stays ahead of a later 5-3.
            if (!highestDouble || bone.DoubleValue() > highestDouble->DoubleValue())
                highestDouble = bone;
        } else if (!heaviest || bone.ValueTotal() > heaviest->ValueTotal()) {
            heaviest = bone;
        }
    }
    // A double is preferred whatever its weight. A hand with no real bone yields the empty centre,
    // whose total of -2 loses to every real bone.
    return highestDouble.value_or(heaviest.value_or(Bone::EmptySpinner));
}

// Copies turn, round, scores, hands, boneyard, spinner and arms. The auto-play flag, last drawn
// bone and match id stay this object's own, and the board's heads and count keep their old values
// until CalculateAll runs.
void GameData::FormatWithGameData(const GameData& other)
{
    IsGoodGuysTurn = other.IsGoodGuysTurn;
    DidGoodGuyStartThisRound = other.DidGoodGuyStartThisRound;
    Round = other.Round;
    MostRecentScore = other.MostRecentScore;
    Step = other.Step;
    GameLocked = other.GameLocked;
    IsOver = other.IsOver;
    GoodGuy.Score = other.GoodGuy.Score;
    BadGuy.Score = other.BadGuy.Score;
    other.GoodGuy.Bones.CopyTo(GoodGuy.Bones);
    other.BadGuy.Bones.CopyTo(BadGuy.Bones);
    Boneyard = other.Boneyard;
    Board.Spinner = other.Board.Spinner;
    Board.CloneBranchesFrom(other.Board);
}

BoneList GameData::GetUnusedBones() const
{
    // One bit per bone of the set, so 28 of the 32 bits are used; 2-1 has index 4 and sets bit 4.
    std::uint32_t used = 0;
    const auto mark = [&used](Bone bone) {
        if (const int index = bone.SetIndex(); index >= 0)
            used |= 1U << index;
    };
    for (const Bone bone : GoodGuy.Bones)
        mark(bone);
    for (const Bone bone : BadGuy.Bones)
        mark(bone);
    for (const Bone bone : Boneyard)
        mark(bone);
    Board.ForEachBone([&](Bone bone, BranchSide, int) { mark(bone); });
    BoneList unused;
    // Walking the set returns the unused bones in set order, and at most 28 of them, which always
    // fits the list.
    for (const Bone bone : BoneSet::Instance())
        if ((used & (1U << bone.SetIndex())) == 0)
            unused.Add(bone);
    return unused;
}

std::string GameData::ToString() const
{
    const auto text = [](bool value) { return value ? "True" : "False"; };
    std::string dump = fmt::format(
        "Step:{0}\nIsGoodGuysTurn:{1}\nDidGoodGuyStartThisRound:{2}\nIsLocked:{3}\nIsAutoPlaying:{4}\n"
        "Round:{5}\nIsOver:{6}\nSpinner:{7}\nMatch:{8}\n",
        Step, text(IsGoodGuysTurn), text(DidGoodGuyStartThisRound), text(GameLocked), text(IsAutoPlaying),
        Round, text(IsOver), Board.Spinner.Key(), MatchUuid.View());
    for (const BranchSide side : {BranchSide::North, BranchSide::East, BranchSide::South, BranchSide::West}) {
        // BranchOnSide returns a null pointer for Spinner and None; the loop names only the four
        // arms, so the dereference holds.
        const Branch& branch = *Board.BranchOnSide(side);
        const auto head = Board.HeadAtBranchSide(side);
        dump += fmt::format("{0} ({1}) - Head: {2}\n\t{3}\n", BranchSideName(side), branch.Count(),
            head ? std::to_string(head->Value) : std::string("null"), branch.ToString());
    }
    dump += fmt::format("Player1 ({0})\n\t{1}\n", GoodGuy.Bones.Count(), GoodGuy.Bones.ToString());
    dump += fmt::format("Player2 ({0})\n\t{1}\n", BadGuy.Bones.Count(), BadGuy.Bones.ToString());
    // The number counts real bones, while the text also shows each drawn slot as "XX", so the two
    // can differ.
    dump += fmt::format("Boneyard ({0})\n\t{1}\n", Boneyard.Count(), Boneyard.ToString());
    return dump;
}

} // namespace Kavelo
