#pragma once

#include "Game/AIStrategy/AIStrategy.h"
#include "Game/Rules/Game.h"

#include <memory>
#include <optional>

namespace Kavelo {

class AIMatch;

/// The rules of a match against the computer. Whenever the turn reaches the computer, its strategy
/// chooses a move and the move is played at once, inside the turn hooks, drawing until a bone fits;
/// so a whole run of computer moves happens within the local player's call.
class AIGame : public Game {
public:
    explicit AIGame(const AIMatch& match);
    ~AIGame() override;

    void GameDataUpdated() override;
    const AIStrategy& Strategy() const { return *_strategy; }

protected:
    void OpponentPlayIfFirst() override;
    void PlayAgain() override;
    void NextTurn() override;

    virtual void AITryPlayAll();
    /// Draws a random bone for the computer, face up; nothing when the boneyard holds none.
    virtual std::optional<Bone> AIDrawFromBoneyard();
    virtual void MakePlay(const Play& play);

private:
    void AIPlay();
    void MakeFirstPlay();
    void AIDrawAndTryPlay();
    bool AITryPlayBone(Bone bone);

    std::unique_ptr<AIStrategy> _strategy;
};

} // namespace Kavelo
