/*
 * Plays matches knowing nothing but the described scene and acting through pointer events alone.
 * PlayToGameOver repeats PlayOnce, which waits until the table is at rest, reads the scene and
 * makes at most one move. A refused bone leaves the scene as it was, so the signature and the set
 * of tried keys are kept between calls to move on to the next bone. A count of idle frames ends a
 * match that no longer advances.
 */
#include "Speed/TablePlayer.h"

#include "Runtime/JsonFull.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Kavelo::Speed {

namespace {

/// Buttons that leave the table or open a page; tapping through a banner leaves them alone.
const std::set<std::string> NavigationLabels = {"Menu", "Back", "Exit", "Settings", "Rules", "Reload",
    "Leave", "Share", "Emotes", "Chat", "Close", "Delete", "Multiplayer", "Sound", "Quit", "Resign",
    "Statistics", "Mute", "Decline"};
constexpr int LookFrames = 15;
// Must stay a multiple of LookFrames: the idle count grows by 15 and is tested for an exact
// multiple of 180, which it meets at every twelfth idle look.
constexpr int PatienceFrames = 3 * 60;
constexpr int StuckAfterFrames = 60 * 60;

// A rect is x, y, width, height: [10, 20, 30, 40] has its centre at (25, 40).
std::pair<float, float> Centre(const Json& rect)
{
    return {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2};
}

bool IsNumber(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(c); });
}

} // namespace

// True means that the button was in the scene and was tapped, not that the tap had an effect.
bool TablePlayer::Tap(const std::string& label)
{
    const Json scene = _table.Scene();
    for (const Json& button : scene["buttons"])
        if (button["label"] == label) {
            const auto [x, y] = Centre(button["rect"]);
            TapAt(x, y);
            return true;
        }
    return false;
}

void TablePlayer::TapAt(float x, float y)
{
    _table.Pointer(PointerEvent::Phase::Down, x, y);
    _table.Pointer(PointerEvent::Phase::Up, x, y);
}

bool TablePlayer::TapWhenShown(const std::string& label, int maxFrames)
{
    // Looks before it waits, and once more at the limit: 600 frames allow 41 looks.
    for (int waited = 0; waited <= maxFrames; waited += LookFrames) {
        if (Tap(label))
            return true;
        _table.Step(LookFrames);
    }
    return false;
}

bool TablePlayer::StartMatch(const std::string& variant, const std::string& difficulty)
{
    _table.Step(LookFrames);
    if (!TapWhenShown(variant))
        return false;
    // Compared as numbers, since as text "100" would come before "50". The search ends with the
    // first scene that shows any number.
    std::string lowest;
    for (int waited = 0; waited <= 600 && lowest.empty(); waited += LookFrames) {
        _table.Step(LookFrames);
        const Json scene = _table.Scene();
        for (const Json& button : scene["buttons"]) {
            const std::string label = button["label"];
            if (IsNumber(label) && (lowest.empty() || std::stoi(label) < std::stoi(lowest)))
                lowest = label;
        }
    }
    if (lowest.empty() || !Tap(lowest) || !TapWhenShown(difficulty))
        return false;
    _table.Step(2);
    return TapWhenShown("Start");
}

// Gives the first scene without animation, or null after about a minute of game time, which
// PlayOnce takes as stuck.
Json TablePlayer::Rest()
{
    for (int waited = 0; waited <= 60 * 60; waited += LookFrames) {
        Json scene = _table.Scene();
        if (!scene["animating"].get<bool>())
            return scene;
        _table.Step(LookFrames);
    }
    return nullptr;
}

TablePlayer::Action TablePlayer::PlayOnce()
{
    const Json scene = Rest();
    if (scene.is_null())
        return Action::Stuck;
    for (const Json& button : scene["buttons"])
        if (button["label"] == "Rematch")
            return Action::GameOver;

    // Keys and places of all bones. While it stays the same, bones already tried are skipped; any
    // change makes them worth trying again and allows new swipes.
    std::string signature;
    for (const Json& bone : scene["bones"])
        signature += bone["key"].get<std::string>() + bone["place"].get<std::string>() + ",";
    if (signature != _signature) {
        _signature = signature;
        _tried.clear();
        _scrollsHere = 0;
    }

    const Json& board = scene["board"];
    for (const Json& bone : scene["bones"]) {
        if (bone["place"] != "hand" || !bone["touchable"].get<bool>() || _tried.contains(bone["key"]) ||
            board.is_null())
            continue;
        // Marked before the drag, so that if the bone comes back the next call takes another.
        _tried.insert(bone["key"].get<std::string>());
        const auto [x, y] = Centre(bone["rect"]);
        const auto [toX, toY] = Centre(board);
        _table.Pointer(PointerEvent::Phase::Down, x, y);
        // Straight up first, so that the hand sees a bone pulled out of the row rather than a scroll.
        for (int step = 1; step <= 4; ++step)
            _table.Pointer(PointerEvent::Phase::Move, x, y - 14.f * float(step));
        // Where the lift ended: 4 steps of 14. The second leg starts here so that the finger does
        // not jump. From y = 800 to a board centre at 400 it runs from 744, and its fourth step is
        // at 572.
        const float fromY = y - 56.f;
        for (int step = 1; step <= 8; ++step) {
            const float share = float(step) / 8;
            _table.Pointer(PointerEvent::Phase::Move, x + (toX - x) * share, fromY + (toY - fromY) * share);
        }
        _table.Pointer(PointerEvent::Phase::Up, toX, toY);
        _idle = 0;
        return Action::Acted;
    }
    for (const Json& bone : scene["bones"])
        if (bone["place"] == "boneyard" && bone["touchable"].get<bool>()) {
            const auto [x, y] = Centre(bone["rect"]);
            TapAt(x, y);
            _idle = 0;
            return Action::Acted;
        }

    // A long hand shows its end bones out of reach: a swipe along the row brings them in.
    const Json* grip = nullptr;
    // The grip is the touchable bone nearest the middle of the board, and the edge is the last
    // untried one out of reach.
    const Json* edge = nullptr;
    const float middle = board.is_null() ? 0.f : Centre(board).first;
    for (const Json& bone : scene["bones"]) {
        if (bone["place"] != "hand")
            continue;
        if (bone["touchable"].get<bool>()) {
            if (!grip ||
                std::abs(Centre(bone["rect"]).first - middle) <
                    std::abs(Centre((*grip)["rect"]).first - middle))
                grip = &bone;
        } else if (!_tried.contains(bone["key"])) {
            edge = &bone;
        }
    }
    // At most six swipes for one signature, after which the idle count below takes over.
    if (grip && edge && _scrollsHere < 6) {
        ++_scrollsHere;
        const auto [x, y] = Centre((*grip)["rect"]);
        // The row follows the finger: a bone hidden on the left needs a swipe to the right.
        const float towards = Centre((*edge)["rect"]).first < x ? 1.f : -1.f;
        _table.Pointer(PointerEvent::Phase::Down, x, y);
        for (int step = 1; step <= 8; ++step)
            _table.Pointer(PointerEvent::Phase::Move, x + towards * 20.f * float(step), y);
        _table.Pointer(PointerEvent::Phase::Up, x + towards * 160.f, y);
        _table.Step(LookFrames);
        return Action::Waited;
    }

    // Only a played or drawn bone resets this count. Tapping a banner does not, so a table that
    // shows nothing but buttons still ends as stuck at 3600.
    _idle += LookFrames;
    if (_idle >= StuckAfterFrames)
        return Action::Stuck;
    if (_idle % PatienceFrames == 0)
        for (const Json& button : scene["buttons"])
            if (!NavigationLabels.contains(button["label"].get<std::string>())) {
                const auto [x, y] = Centre(button["rect"]);
                TapAt(x, y);
                return Action::Acted;
            }
    _table.Step(LookFrames);
    return Action::Waited;
}

bool TablePlayer::PlayToGameOver()
{
    // Waits and swipes count towards the limit too, so the loop ends even if the idle count keeps
    // being reset.
    for (int action = 0; action < 4000; ++action) {
        const Action done = PlayOnce();
        if (done == Action::GameOver)
            return true;
        if (done == Action::Stuck)
            return false;
    }
    return false;
}

} // namespace Kavelo::Speed
