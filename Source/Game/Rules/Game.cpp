/*
 * Runs the rules of a round and of the whole game: dealing, playing, drawing, passing, scoring and
 * winning. A play goes from PlayOnBranchSide to EndTurnWithPlay, which scores it and either ends
 * the round or the game or goes on to ChangeTurn; EndRound starts the next round or declares the
 * game won. These steps call one another directly on one shared GameData, so when a call returns
 * the state may be several events further on. Events go out through Post with a copy of the state,
 * and subclasses join in through hooks such as NextTurn.
 */
#include "Game/Rules/Game.h"

#include "Game/Board.h"
#include "Game/BoneSet.h"
#include "Game/GameDataHelper.h"
#include "Models/MatchExtensions.h"
#include "Runtime/Errors.h"
#include "Runtime/TypeName.h"
#include "Tools/Constants/GameConstants.h"
#include "Tools/Diagnostics/Remote.h"
#include "Tools/NotificationCenter/NotificationCenter.h"

#include <cstdlib>

namespace Kavelo {

namespace {

constexpr int DoublesThatSpoilADeal = 4;

// Zero is left out, so a count of 0 brings no score event.
bool IsMultipleOfFive(int count)
{
    return count > 0 && count % 5 == 0;
}

} // namespace

Game::Game(const Match& match) : Variant(match.Variant()), _winScore(MatchExtensions::WinScore(match))
{
    // One game at a time: the board's spinner follows the variant being played.
    Board::UsesSpinner = Variant == MatchVariant::Fives;
}

void Game::NewGame()
{
    GameData.NewGame();
    NewRound();
}

void Game::CalculateAll()
{
    GameData.CalculateAll();
    // Derived from the state alone, so that a state in which the other player opened a later round
    // does not inherit the forced opening of round 1.
    MustPlayHighestBoneThisTurn =
        GameData.Round == 1 || (Variant == MatchVariant::Fives && GameData.GameLocked);
}

void Game::Deal()
{
    for (;;) {
        BoneList bones;
        for (const Bone bone : BoneSet::Instance())
            bones.Add(bone);
        bones.Shuffle();

        // In Block the undealt bones are set aside: the boneyard never offers one.
        GameData.Boneyard.Clear();
        // One index runs through the shuffled bones: the boneyard takes the first BoneyardCount,
        // then the hands alternate from there. It advances in Block too, where those bones are not
        // placed anywhere. BoneyardCount plus two hands must not exceed the set.
        int next = 0;
        for (int slot = 0; slot < GameConstants::BoneyardCount; ++slot, ++next)
            GameData.Boneyard.Add(Variant == MatchVariant::Block ? Bone::BoneyardSpace : bones[next]);

        GameData.GoodGuy.Bones.Clear();
        GameData.BadGuy.Bones.Clear();
        int goodGuyDoubles = 0;
        int badGuyDoubles = 0;
        bool spoiled = false;
        for (int i = 0; i < GameConstants::HandSize && !spoiled; ++i) {
            const Bone toGoodGuy = bones[next++];
            const Bone toBadGuy = bones[next++];
            GameData.GoodGuy.Bones.Add(toGoodGuy);
            goodGuyDoubles += toGoodGuy.IsDouble();
            GameData.BadGuy.Bones.Add(toBadGuy);
            badGuyDoubles += toBadGuy.IsDouble();
            // The fourth double in one hand stops the deal at once, and the outer loop shuffles
            // and deals anew; three doubles are kept.
            spoiled = goodGuyDoubles >= DoublesThatSpoilADeal || badGuyDoubles >= DoublesThatSpoilADeal;
        }
        if (!spoiled)
            return;
    }
}

void Game::NewRound()
{
    GameData.Board.Clear();
    Deal();
    GameData.GoodGuy.Bones.Sort();
    GameData.BadGuy.Bones.Sort();
    GameData.IncrementStep();

    if (GameData.Round == 1 || (Variant == MatchVariant::Fives && GameData.GameLocked)) {
        GameData.DetermineFirstPlayerByHighestBone();
        MustPlayHighestBoneThisTurn = true;
    } else if (Variant != MatchVariant::Fives) {
        // The flag still names the opener of the last round here; it is overwritten only after
        // this branch.
        GameData.IsGoodGuysTurn = !GameData.DidGoodGuyStartThisRound;
    }
    // In Fives the player who went out opens the next round: the turn stays as it is.
    GameData.DidGoodGuyStartThisRound = GameData.IsGoodGuysTurn;
    Post(NotificationType::HandDealt);
    // Comes last, since a subclass may play whole turns inside it and needs the round fully set up
    // and announced.
    OpponentPlayIfFirst();
}

void Game::PlayOnBranchSide(Bone bone, BranchSide branchSide)
{
    GamePlayer& player = GameData.CurrentPlayer();
    if (!player.Bones.Contains(bone))
        throw InvalidOperationException(
            "Player playing bone not in hand " + bone.Key() + " " + TypeNameOfObject(*this));
    player.Bones.Remove(bone);
    GameData.Board.AddBoneToBranchSide(bone, branchSide);
    // Posted before the scoring, so this copy still has the old score and MostRecentScore.
    PostRuleEvent(
        GameData.IsGoodGuysTurn ? NotificationType::GoodGuyPlayedBone : NotificationType::BadGuyPlayedBone);
    EndTurnWithPlay(true);
}

void Game::EndTurnWithPlay(bool played)
{
    MustPlayHighestBoneThisTurn = false;
    GameData.SetMostRecentScore(0);
    if (played) {
        if (Variant == MatchVariant::Fives) {
            // This is the state's own CalculateAll, for heads and count; the one of this class
            // would raise MustPlayHighestBoneThisTurn again in round 1.
            GameData.CalculateAll();
            const int count = GameData.Board.BoardCount;
            if (IsMultipleOfFive(count)) {
                GameData.CurrentPlayer().Score += count;
                GameData.SetMostRecentScore(count);
                PostRuleEvent(GameData.IsGoodGuysTurn ? NotificationType::GoodGuyScored
                                                      : NotificationType::BadGuyScored);
                // Reaching the win score on the board ends the game there and then.
                if (GameData.CurrentPlayer().Score >= _winScore) {
                    GameWon();
                    return;
                }
            }
        }
        // Tested after the scoring, so in Fives the last bone can pay twice: going out on a count
        // of 10 against 13 remaining pips brings 10 and then 15, and MostRecentScore ends at 15.
        if (!GameData.CurrentPlayer().Bones.Any()) {
            PlayerWentOut();
            return;
        }
    } else {
        PlayerPasses(GameData.CurrentPlayer());
    }
    ChangeTurn();
}

void Game::ChangeTurn()
{
    // PlayerCanPlay compares with the heads, and outside Fives EndTurnWithPlay has not
    // recalculated them.
    GameData.Board.CalculateHeads();

    // A player who cannot play still gets the turn while there is a bone to draw.
    if (PlayerCanPlay(GameData.WaitingPlayer()) || GameData.Boneyard.Count() > 0) {
        GameData.IsGoodGuysTurn = !GameData.IsGoodGuysTurn;
        BoneyardCheckTrigger = true;
        NextTurn();
    } else if (!PlayerCanPlay(GameData.CurrentPlayer())) {
        LockedUp();
    } else {
        PlayerPasses(GameData.WaitingPlayer());
        PlayAgain();
    }
}

void Game::NextTurn()
{
    PostRuleEvent(NotificationType::NewTurn);
}

void Game::PlayAgain()
{
    PostRuleEvent(NotificationType::PlayAgain);
}

void Game::PlayerPasses(const GamePlayer& player)
{
    PostRuleEvent(IsLocalPlayer(player) ? NotificationType::GoodGuyPassed : NotificationType::BadGuyPassed);
}

void Game::PlayerWentOut()
{
    int points = GameData.WaitingPlayer().Bones.PipTotal();
    if (Variant == MatchVariant::Fives)
        points = RoundToNearestFive(points);
    GameData.CurrentPlayer().Score += points;
    GameData.SetMostRecentScore(points);
    PostRuleEvent(
        GameData.IsGoodGuysTurn ? NotificationType::GoodGuyWonRound : NotificationType::BadGuyWonRound);
    // NewRound reads this flag by way of EndRound, so it has to be set before.
    GameData.GameLocked = false;
    EndRound();
}

void Game::LockedUp()
{
    const int goodGuyPips = GameData.GoodGuy.Bones.PipTotal();
    const int badGuyPips = GameData.BadGuy.Bones.PipTotal();
    int difference = std::abs(goodGuyPips - badGuyPips);
    if (Variant == MatchVariant::Fives)
        difference = RoundToNearestFive(difference);
    GameData.IncrementStep();

    // A locked round goes to the lighter hand; a tie is posted as the local player's, for nothing.
    NotificationType type = NotificationType::LockedAndGoodGuyScored;
    if (goodGuyPips < badGuyPips) {
        GameData.GoodGuy.Score += difference;
    } else if (badGuyPips < goodGuyPips) {
        GameData.BadGuy.Score += difference;
        type = NotificationType::LockedAndBadGuyScored;
    } else {
        difference = 0;
    }
    GameData.SetMostRecentScore(difference);
    Post(type);
    GameData.GameLocked = true;
    EndRound();
}

void Game::EndRound()
{
    GameData.ResetGame();
    // Raised even when the game is now won, so a finished game can show one round more than was
    // played. A win on the board count skips EndRound and keeps round, hands and board.
    ++GameData.Round;
    if (GameData.GoodGuy.Score < _winScore && GameData.BadGuy.Score < _winScore)
        NewRound();
    else
        GameWon();
}

void Game::GameWon()
{
    GameData.IsOver = true;
    PostRuleEvent(NotificationType::GameOver);
}

void Game::PlayerDrawBoneFromBoneyard(GamePlayer& player, Bone bone, bool flip)
{
    const int slot = GameData.Boneyard.IndexOf(bone);
    // The boneyard holds spaces too, so the second test keeps one from being drawn. A bone that is
    // not there is ignored without an event.
    if (slot < 0 || bone.IsSpecial())
        return;
    player.Bones.Add(bone);
    GameData.Boneyard.RemoveAtIndex(slot);
    GameData.LastBoneDrawn = bone;
    GameData.IncrementStep();

    if (!GameData.IsGoodGuysTurn) {
        // The computer, or the replayed turn of the other player, goes on from here.
        Post(NotificationType::BadGuyDrewFromBoneyard);
        return;
    }

    player.Bones.Sort();
    Post(
        flip ? NotificationType::GoodGuyDrewFromBoneyard : NotificationType::GoodGuyDrewFromBoneyardDontFlip);
    const bool boneLeft = GameData.Boneyard.IndexOfRandomBone() != -1;
    const bool canPlay = PlayerCanPlay(player);
    HideBoneyardIfNecessary();
    // With no playable bone and nothing left to draw, the turn is passed here. It follows the hide
    // event because passing may move on to the next turn or round.
    if (!canPlay && !boneLeft)
        EndTurnWithPlay(false);
    else if (boneLeft)
        ScrambleBoneyard();
}

bool Game::PlayerCanPlay(const GamePlayer& player) const
{
    if (!player.Bones.Any()) {
        Remote::Log(*this, "no bones", TypeNameOfObject(*this));
        return false;
    }
    return GameData.Board.IsEmpty() || GameData.Board.MatchBonesToHeads(player.Bones);
}

void Game::HideBoneyardIfNecessary()
{
    if (GameData.IsOver || PlayerCanPlay(GameData.GoodGuy) || GameData.Boneyard.Count() == 0)
        Post(NotificationType::BoneyardShouldHide);
}

void Game::ShowBoneyardIfNecessary()
{
    if (!BoneyardCheckTrigger)
        return;
    // Used up before the tests, so a second call in the same turn does nothing even if the first
    // did not show the boneyard; ChangeTurn sets it again.
    BoneyardCheckTrigger = false;
    if (Variant == MatchVariant::Block || GameData.IsOver || !GameData.IsGoodGuysTurn ||
        GameData.Boneyard.Count() == 0 || PlayerCanPlay(GameData.GoodGuy))
        return;
    ScrambleBoneyard();
    Post(NotificationType::BoneyardShouldShow);
}

void Game::ScrambleBoneyard()
{
    GameData.Boneyard.Scramble();
    Post(NotificationType::BoneyardScrambled);
}

void Game::GameDataUpdated()
{
    PassIfNecessary();
}

void Game::PassIfNecessary()
{
    if (GameData.IsOver || !GameData.IsGoodGuysTurn || GameData.Boneyard.Count() > 0 ||
        PlayerCanPlay(GameData.GoodGuy))
        return;
    PlayerPasses(GameData.GoodGuy);
    Remote::Log(*this, "PassIfNecessary", TypeNameOfObject(*this));
    ChangeTurn();
}

int Game::RoundToNearestFive(int num)
{
    // 12 gives 2 * 5 = 10, and 13 gives (2 + 1) * 5 = 15. The callers pass pip totals or absolute
    // differences; a negative number would only be cut towards zero.
    return (num / 5 + (num % 5 > 2 ? 1 : 0)) * 5;
}

void Game::PostRuleEvent(NotificationType type)
{
    // Raised before posting, so the copy sent carries the step of its own event.
    GameData.IncrementStep();
    Post(type);
}

void Game::Post(NotificationType type)
{
    NotificationCenter::Instance().PostNotification(type, GameDataHelper::Copy(GameData));
}

} // namespace Kavelo
