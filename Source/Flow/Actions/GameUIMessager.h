#pragma once

#include <string>

namespace Kavelo {

class CurrentMatch;
class GameUIRepository;
class GameViewRefs;

/// Tells the host how to lay out and what to show around the game view, in one "UPDATE": the
/// next-game cell, an interstitial, the rating prompt, whether chat is open to the player, and how
/// much of the screen's foot the table keeps for itself. The emote flags are always off: the host
/// shows no emote control of its own.
class GameUIMessager {
public:
    GameUIMessager(
        CurrentMatch& currentMatch, GameUIRepository& gameUIRepository, GameViewRefs& gameViewRefs);
    GameUIMessager(const GameUIMessager&) = delete;
    GameUIMessager& operator=(const GameUIMessager&) = delete;

    /// The reply id answers the host's request for the cell's parameters; otherwise it stays empty.
    void SendUpdate(
        bool showNextGameCell, bool showInterstitial, bool showRateUs, const std::string& replyId = {});

private:
    CurrentMatch& _currentMatch;
    GameUIRepository& _gameUIRepository;
    GameViewRefs& _gameViewRefs;
};

} // namespace Kavelo
