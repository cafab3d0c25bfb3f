#pragma once

#include "Game/Bone.h"
#include "Game/BranchSide.h"
#include "Game/GameData.h"
#include "Game/GamePlayer.h"
#include "Models/Match.h"
#include "Runtime/Random.h"
#include "Tools/NotificationCenter/NotificationType.h"

namespace Kavelo {

/// The rules of one two-player match with a double-six set: dealing, the first player, plays, draws,
/// passes, scores, rounds that end by going out or by a lock, and the end at the match's win score.
/// It changes its one game state in place and posts every rule event, with a fresh copy of the state,
/// through the notification centre, so that the animations and the turn record follow in order.
/// There is no screen and no clock: the game controller and the touch handling drive it.
class Game {
public:
    explicit Game(const Match& match);
    virtual ~Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const MatchVariant Variant;
    /// The player to move must open the round with the highest bone of the hand, laid as the
    /// spinner. The engine only keeps the flag; the touch handling and the computer enforce it.
    bool MustPlayHighestBoneThisTurn = false;
    /// Set when the turn changes or a server state is applied, so that the boneyard is offered at
    /// most once per change.
    bool BoneyardCheckTrigger = false;
    Kavelo::GameData GameData;

    int WinScore() const { return _winScore; }
    /// The engine's own random source, for the choices of the computer that are not its own.
    RandomGenerator& Random() { return _random; }

    /// Scores, step and round back to the start, then the first round.
    void NewGame();
    /// Heads and count, then the forced opening as the applied state calls for it: in round 1, and
    /// in Fives after a locked round.
    void CalculateAll();
    /// The player to move lays a bone; a bone not in that hand is an InvalidOperationException.
    void PlayOnBranchSide(Bone bone, BranchSide branchSide);
    /// A bone moves from the boneyard into a hand; flip shows the local player's draw face up at once.
    void PlayerDrawBoneFromBoneyard(GamePlayer& player, Bone bone, bool flip);
    bool PlayerCanPlay(const GamePlayer& player) const;

    void HideBoneyardIfNecessary();
    void ShowBoneyardIfNecessary();
    /// After the controller has copied a server state in: the local player passes when stuck.
    virtual void GameDataUpdated();

    /// Remainders 1 and 2 round down, 3 and 4 round up.
    static int RoundToNearestFive(int num);

protected:
    virtual void OpponentPlayIfFirst() { }
    /// After a pass, the player who moved moves again.
    virtual void PlayAgain();
    /// The turn has passed to the other player.
    virtual void NextTurn();

    void EndTurnWithPlay(bool played);
    /// Raises the step and posts the event with a copy of the state.
    void PostRuleEvent(NotificationType type);

private:
    void Deal();
    void NewRound();
    void ChangeTurn();
    void PlayerPasses(const GamePlayer& player);
    void PlayerWentOut();
    void LockedUp();
    void EndRound();
    void GameWon();
    void ScrambleBoneyard();
    void PassIfNecessary();
    void Post(NotificationType type);
    bool IsLocalPlayer(const GamePlayer& player) const { return &player == &GameData.GoodGuy; }

    int _winScore;
    RandomGenerator _random;
};

} // namespace Kavelo
