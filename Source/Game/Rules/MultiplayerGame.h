#pragma once

#include "Game/Rules/Game.h"

namespace Kavelo {

/// The rules of a casual or blitz match against another person. The forced opening of round 1 is
/// played on the dealing device, so that the other device only ever replays it.
class MultiplayerGame : public Game {
public:
    using Game::Game;

protected:
    void OpponentPlayIfFirst() override;
};

} // namespace Kavelo
