#pragma once

#include "Runtime/Json.h"
#include "Speed/HeadlessTable.h"

#include <set>
#include <string>

namespace Kavelo::Speed {

/// A player with a finger on the headless table, as the driver's tests play: it drags a bone of its
/// hand to the board (the next one if the bone comes back), taps the boneyard when it must draw,
/// swipes a long hand, and taps through what covers the table when nothing else is to be done.
class TablePlayer {
public:
    explicit TablePlayer(HeadlessTable& table) : _table(table) { }

    /// From the main menu: the variant, the lowest win score, the level, then Start.
    bool StartMatch(const std::string& variant, const std::string& difficulty);
    /// Plays until the game-over modal offers a rematch; false when the table got stuck.
    bool PlayToGameOver();
    /// Taps the button with the label once it is shown.
    bool TapWhenShown(const std::string& label, int maxFrames = 60 * 10);

private:
    enum class Action { Acted, Waited, GameOver, Stuck };
    Action PlayOnce();
    Json Rest();
    bool Tap(const std::string& label);
    void TapAt(float x, float y);

    HeadlessTable& _table;
    std::set<std::string> _tried;
    std::string _signature;
    int _idle = 0;
    int _scrollsHere = 0;
};

} // namespace Kavelo::Speed
