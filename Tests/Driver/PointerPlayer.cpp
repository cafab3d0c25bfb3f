#include "Driver/PointerPlayer.h"

#include "Driver/TableCheck.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>

namespace Kavelo::Driving {

namespace {

/// Buttons that take the player away from the table or open a page; a player tapping through a
/// banner leaves them alone.
const std::set<std::string> NavigationLabels = {"Menu", "Back", "Exit", "Settings", "Rules", "Reload",
    "Leave", "Share", "Emotes", "Chat", "Close", "Delete", "Multiplayer", "Sound", "Quit", "Resign",
    "Statistics", "Mute", "Decline"};

/// Frames of rest after which a player who has nothing to do taps what covers the table.
constexpr int PatienceFrames = 3 * 60;
/// Frames between looks at the screen while waiting.
constexpr int LookFrames = 15;

bool IsNumber(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(c); });
}

} // namespace

std::pair<float, float> Centre(const Json& rect)
{
    return {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2};
}

Json FindButton(const Json& scene, const std::string& label)
{
    for (const Json& button : scene["buttons"])
        if (button["label"] == label)
            return button;
    return nullptr;
}

Json FindBone(const Json& scene, const std::string& key)
{
    for (const Json& bone : scene["bones"])
        if (bone["key"] == key)
            return bone;
    return nullptr;
}

Json PointerPlayer::Scene()
{
    return _table->Scene();
}

void PointerPlayer::Step(int frames)
{
    _table->Step(frames);
}

Json PointerPlayer::Rest(int maxFrames)
{
    for (int waited = 0; waited <= maxFrames; waited += LookFrames) {
        Json scene = Scene();
        if (scene.contains("failed"))
            return nullptr;
        if (!scene["animating"].get<bool>())
            return scene;
        Step(LookFrames);
    }
    return nullptr;
}

bool PointerPlayer::Tap(const std::string& label)
{
    const Json button = FindButton(Scene(), label);
    if (button.is_null())
        return false;
    const auto [x, y] = Centre(button["rect"]);
    Press(x, y);
    Release(x, y);
    return true;
}

bool PointerPlayer::TapWhenShown(const std::string& label, int maxFrames)
{
    for (int waited = 0; waited <= maxFrames; waited += LookFrames) {
        if (Tap(label))
            return true;
        Step(LookFrames);
    }
    return false;
}

void PointerPlayer::Press(float x, float y)
{
    _table->Pointer(PointerEvent::Phase::Down, x, y);
}

void PointerPlayer::Move(float x, float y)
{
    _table->Pointer(PointerEvent::Phase::Move, x, y);
}

void PointerPlayer::Release(float x, float y)
{
    _table->Pointer(PointerEvent::Phase::Up, x, y);
}

void PointerPlayer::DragWithoutRelease(const Json& bone, float toX, float toY)
{
    const auto [x, y] = Centre(bone["rect"]);
    Press(x, y);
    // Straight up first, so that the hand sees a bone pulled out of the row rather than a scroll.
    constexpr int liftSteps = 4;
    constexpr float liftPixels = 14;
    for (int step = 1; step <= liftSteps; ++step)
        Move(x, y - liftPixels * float(step));
    const float fromY = y - liftPixels * liftSteps;
    constexpr int carrySteps = 8;
    for (int step = 1; step <= carrySteps; ++step) {
        const float share = float(step) / carrySteps;
        Move(x + (toX - x) * share, fromY + (toY - fromY) * share);
    }
}

bool PointerPlayer::StartMatch(const std::string& variant, const std::string& difficulty)
{
    // Nothing is on screen before the first frame has been laid out.
    Step(LookFrames);
    if (!TapWhenShown(variant))
        return false;
    // The options page eases in; its win scores are the numbered buttons.
    std::string lowest;
    for (int waited = 0; waited <= 600 && lowest.empty(); waited += LookFrames) {
        Step(LookFrames);
        const Json scene = Scene();
        for (const Json& button : scene["buttons"]) {
            const std::string label = button["label"];
            if (IsNumber(label) && (lowest.empty() || std::stoi(label) < std::stoi(lowest)))
                lowest = label;
        }
    }
    if (lowest.empty() || !Tap(lowest) || !TapWhenShown(difficulty))
        return false;
    Step(2);
    return TapWhenShown("Start");
}

std::string PointerPlayer::Signature(const Json& scene)
{
    std::string signature;
    for (const Json& bone : scene["bones"])
        signature += bone["key"].get<std::string>() + bone["place"].get<std::string>() + ",";
    return signature;
}

PointerPlayer::Action PointerPlayer::PlayOnce()
{
    const Json scene = Rest();
    if (scene.is_null())
        return Action::Stuck;
    if (IsGameOver(scene))
        return Action::GameOver;

    // A new position: every bone may be tried again.
    const std::string signature = Signature(scene);
    if (signature != _signature) {
        _signature = signature;
        _tried.clear();
        _scrollsHere = 0;
        CheckTableAtRest(scene);
    }

    const Json& board = scene["board"];
    for (const Json& bone : scene["bones"]) {
        if (bone["place"] != "hand" || !bone["touchable"].get<bool>() || _tried.contains(bone["key"]) ||
            board.is_null())
            continue;
        _tried.insert(bone["key"].get<std::string>());
        const auto [toX, toY] = Centre(board);
        DragWithoutRelease(bone, toX, toY);
        Release(toX, toY);
        _idle = 0;
        ++Plays;
        return Action::Played;
    }
    for (const Json& bone : scene["bones"]) {
        if (bone["place"] != "boneyard" || !bone["touchable"].get<bool>())
            continue;
        const auto [x, y] = Centre(bone["rect"]);
        Press(x, y);
        Release(x, y);
        _idle = 0;
        ++Draws;
        return Action::Drew;
    }

    // A long hand shows the bones at its ends small and out of reach: a swipe along the row brings
    // them to the middle. Only while it is the player's turn, which the reachable bones show.
    const Json* grip = nullptr;
    const Json* edge = nullptr;
    float middle = 0;
    if (!board.is_null())
        middle = Centre(board).first;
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
    if (grip && edge && _scrollsHere < 6) {
        ++_scrollsHere;
        ++Scrolls;
        const auto [x, y] = Centre((*grip)["rect"]);
        const float towards = Centre((*edge)["rect"]).first < x ? 1.f : -1.f;
        Press(x, y);
        constexpr int swipeSteps = 8;
        for (int step = 1; step <= swipeSteps; ++step)
            Move(x + towards * 20.f * float(step), y);
        Release(x + towards * 20.f * swipeSteps, y);
        Step(LookFrames);
        return Action::Waited;
    }

    // Nothing to do: the opponent is thinking, or something covers the table that a tap sends away.
    _idle += LookFrames;
    if (_idle >= StuckAfterFrames)
        return Action::Stuck;
    if (_idle % PatienceFrames == 0)
        for (const Json& button : scene["buttons"])
            if (!NavigationLabels.contains(button["label"].get<std::string>())) {
                const auto [x, y] = Centre(button["rect"]);
                Press(x, y);
                Release(x, y);
                ++TapsThrough;
                return Action::TappedThrough;
            }
    Step(LookFrames);
    return Action::Waited;
}

bool PointerPlayer::PlayToGameOver(int maxActions)
{
    for (int action = 0; action < maxActions; ++action) {
        const Action done = PlayOnce();
        if (done == Action::GameOver)
            return true;
        if (done == Action::Stuck)
            return false;
    }
    return false;
}

bool PointerPlayer::PlayUntil(const std::function<bool(const Json& scene)>& condition, int maxActions)
{
    for (int action = 0; action < maxActions; ++action) {
        if (condition(Scene()))
            return true;
        const Action done = PlayOnce();
        if (done == Action::GameOver || done == Action::Stuck)
            return false;
    }
    return false;
}

bool PointerPlayer::IsGameOver(const Json& scene) const
{
    for (const std::string& label : GameOverLabels)
        if (!FindButton(scene, label).is_null())
            return true;
    return false;
}

void PointerPlayer::CheckTableAtRest(const Json& scene)
{
    if (!CheckSavedGame)
        return;
    // An empty table is one between games, or one whose game is still loading: there is nothing to
    // compare yet.
    const auto onTable = std::count_if(scene["bones"].begin(), scene["bones"].end(),
        [](const Json& bone) { return bone["place"] != "away" && bone["place"] != "boneyard"; });
    if (onTable == 0)
        return;
    // The game is saved as its steps settle; give the table a moment at rest before comparing, and
    // compare again before calling a difference a fault.
    std::optional<std::string> difference;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto stored = _table->StoredText("SoloSavedGame");
        if (!stored)
            return;
        const auto state = LatestSavedState(ParseJson(*stored));
        if (!state)
            return;
        const Json now = attempt == 0 ? scene : Scene();
        if (now["animating"].get<bool>())
            return;
        difference = CompareTableWithState(now, *state);
        if (!difference) {
            ++Checks;
            return;
        }
        Step(LookFrames);
    }
    Faults.push_back(*difference);
}

} // namespace Kavelo::Driving
