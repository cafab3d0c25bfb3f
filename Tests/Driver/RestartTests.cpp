/*
 * Drives a solo match in a game process, breaks it off at one of three moments in one of three
 * ways, then launches the game again and checks that the same match can be continued to its end.
 * The fixture holds the data directory, the process and the player that all steps share; the
 * directory is what carries the saved game from one launch to the next. The order is launch, start
 * a match, reach the moment, read the saved game, interrupt, launch again. The saved game is read
 * by asking the process, so each read needs one that is running.
 */
#include "Driver/DriverTesting.h"
#include "Driver/PointerPlayer.h"
#include "Driver/TableCheck.h"
#include "Game/GameData.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace Kavelo;
using namespace Kavelo::Driving;

namespace {

enum class Moment { Deal, Drag, RoundEnd };
enum class Interruption { Leave, Resize, Kill };

// The seed is passed to both launches of a case, before and after the interruption.
struct RestartCase {
    Moment When;
    Interruption How;
    uint64_t Seed;
};

std::string NameOf(const RestartCase& c)
{
    // Indexed by the enum's value, so both arrays must keep the order in which Moment and
    // Interruption are declared. Drag with Kill gives "KillDuringDrag".
    const char* moments[] = {"Deal", "Drag", "RoundEnd"};
    const char* ways[] = {"Leave", "Resize", "Kill"};
    return std::string(ways[int(c.How)]) + "During" + moments[int(c.When)];
}

/// The saved game's JSON, or null.
Json SavedGame(DriverProcess& driver)
{
    // The preference holds the saved game as JSON text inside a JSON string, hence the second
    // parse. Any value that is not a string gives null.
    const Json value = driver.Ask(Json {{"do", "preference"}, {"key", "SoloSavedGame"}})["value"];
    return value.is_string() ? ParseJson(value.get<std::string>()) : Json(nullptr);
}

int SavedRound(DriverProcess& driver)
{
    // Gives 0 both when nothing is saved and when the saved game records no event, so a caller
    // must not take 0 for a round.
    const Json saved = SavedGame(driver);
    const auto state = saved.is_null() ? std::nullopt : LatestSavedState(saved);
    return state ? GameData(*state, "").Round : 0;
}

/// The opponent's bones on the table.
std::set<std::string> OpponentBones(const Json& scene)
{
    std::set<std::string> keys;
    for (const Json& bone : scene["bones"])
        if (bone["place"] == "opponent")
            keys.insert(bone["key"].get<std::string>());
    return keys;
}

/// A round's end is under way: the table moves while the opponent's last bones, which were in the
/// hand at the last rest, are shown face up off the board.
bool OpponentHandRevealed(const Json& scene, const std::set<std::string>& opponentBones)
{
    if (!scene["animating"].get<bool>())
        return false;
    // A bone the opponent has just played lies face up too, but on the board, so that place does
    // not count. With an empty set, as before the first rest, the answer is false.
    for (const Json& bone : scene["bones"])
        if (opponentBones.contains(bone["key"].get<std::string>()) && bone["faceUp"].get<bool>() &&
            bone["place"] != "board")
            return true;
    return false;
}

class Restart : public ::testing::TestWithParam<RestartCase> {
protected:
    /// Plays up to the moment; false when it could not be reached.
    bool Reach(Moment moment)
    {
        // Each case bounds its loop, so a game that never gets to the moment fails the test
        // instead of hanging it.
        switch (moment) {
        case Moment::Deal: {
            // Halfway through the first deal, while the bones fly to the hands.
            for (int frame = 0; frame < 60 * 10; ++frame) {
                // Looks after every single step, 600 times at most. One bone in the hand while the
                // table moves is enough to tell that the deal has begun.
                const Json scene = _player->Scene();
                const bool dealing = std::any_of(scene["bones"].begin(), scene["bones"].end(),
                    [](const Json& bone) { return bone["place"] == "hand"; });
                if (dealing && scene["animating"].get<bool>()) {
                    // Goes 15 steps further into the deal. If the table has come to rest by then,
                    // the moment was missed and the case fails.
                    _player->Step(15);
                    return _player->Scene()["animating"].get<bool>();
                }
                _player->Step(1);
            }
            return false;
        }
        case Moment::Drag: {
            // Past a few plays, with a bone of the player's lifted over the board and not let go.
            const int playsBefore = _player->Plays + 3;
            if (!_player->PlayUntil([&](const Json&) { return _player->Plays >= playsBefore; }))
                return false;
            // A rest may offer no touchable bone in the hand. Then one ordinary action is played
            // and the next rest is looked at, up to 400 times.
            for (int attempt = 0; attempt < 400; ++attempt) {
                const Json scene = _player->Rest();
                if (scene.is_null())
                    return false;
                for (const Json& bone : scene["bones"])
                    if (bone["place"] == "hand" && bone["touchable"].get<bool>()) {
                        const auto [x, y] = Centre(scene["board"]);
                        _player->DragWithoutRelease(bone, x, y);
                        // Kept because the pointer stays down when this returns: the resize case
                        // lets go at this same point later.
                        _dragAt = {x, y};
                        return true;
                    }
                const auto done = _player->PlayOnce();
                if (done == PointerPlayer::Action::GameOver || done == PointerPlayer::Action::Stuck)
                    return false;
            }
            return false;
        }
        case Moment::RoundEnd: {
            // The first round of the match, or the round of the game that was continued.
            const int round = std::max(1, SavedRound(*_driver));
            // The round above is at least 1 because SavedRound gives 0 when nothing is saved yet;
            // compared with 0, the first save of round 1 would pass for a round's end.
            std::set<std::string> opponentBones;
            for (int action = 0; action < 4000; ++action) {
                const Json scene = _player->Scene();
                if (scene["animating"].get<bool>()) {
                    // Looks are five steps apart while the table moves, so a saved round above the
                    // starting one also counts, even if the revealed hand was not seen.
                    if (OpponentHandRevealed(scene, opponentBones) || SavedRound(*_driver) > round)
                        return true;
                    _player->Step(5);
                    continue;
                }
                // Taken only while nothing moves, so that once the closing animation runs the set
                // still holds the hand as it was at the last rest.
                opponentBones = OpponentBones(scene);
                const auto done = _player->PlayOnce();
                if (done == PointerPlayer::Action::GameOver || done == PointerPlayer::Action::Stuck)
                    return false;
            }
            return false;
        }
        }
        return false;
    }

    void Launch(const std::string& size)
    {
        // The new process object is built before the assignment destroys the old one, so the old
        // game must have left or been killed by now. The player outlives the process and has to be
        // handed the new one before it is used again.
        _driver = std::make_unique<DriverProcess>(
            DriverLaunch {.DataDirectory = _data.Path, .Seed = GetParam().Seed, .Size = size});
        if (_player)
            _player->Use(*_driver);
        else
            _player = std::make_unique<PointerPlayer>(*_driver);
    }

    void ExpectNothingWentWrong(std::string_view when)
    {
        // ADD_FAILURE does not end the test, so everything that was collected is reported at once.
        for (const auto& warning : _driver->Warnings)
            ADD_FAILURE() << when << ", warning: " << warning;
        for (const auto& error : _driver->Errors)
            ADD_FAILURE() << when << ", error: " << error;
        for (const auto& fault : _player->Faults)
            ADD_FAILURE() << when << ": " << fault;
        // The player is kept across the restart, so its faults would otherwise be reported a
        // second time. Warnings and errors belong to the process object, which the next launch
        // replaces.
        _player->Faults.clear();
    }

    // Members are destroyed in reverse order: the player first, then the process it drives, then
    // the directory that process runs on.
    TestDataDirectory _data;
    std::unique_ptr<DriverProcess> _driver;
    std::unique_ptr<PointerPlayer> _player;
    // Set only when the drag moment was reached, and read only in that case.
    std::pair<float, float> _dragAt;
};

constexpr const char* Variant = "Block";

TEST_P(Restart, LeavesAGameThatContinuesToItsEnd)
{
    const auto& [when, how, seed] = GetParam();
    Launch("428x926");
    ASSERT_TRUE(_player->StartMatch(Variant, "Novice"));
    ASSERT_TRUE(Reach(when)) << "the moment never came: " << _player->Scene();

    // The game in progress, as the device keeps it at this moment.
    const Json before = SavedGame(*_driver);
    // The second launch uses the size the first one ended with, so a resized game also starts
    // again at 768x1024.
    std::string size = "428x926";
    switch (how) {
    case Interruption::Leave:
        EXPECT_EQ(_driver->Leave(), 0);
        break;
    case Interruption::Kill:
        _driver->Kill();
        break;
    case Interruption::Resize: {
        size = "768x1024";
        _driver->Ask(Json {{"do", "resize"}, {"width", 768}, {"height", 1024}});
        // A bone is still held here. It is let go at the point taken before the resize, ahead of
        // the wait for the table to rest.
        if (when == Moment::Drag)
            _player->Release(_dragAt.first, _dragAt.second);
        // The table settles at the new size and still shows the game; then the player leaves.
        const Json rested = _player->Rest();
        ASSERT_FALSE(rested.is_null());
        _player->CheckTableAtRest(rested);
        EXPECT_EQ(_driver->Leave(), 0);
        break;
    }
    }
    // Has to come before the next launch, which drops the old process with its warnings and
    // errors.
    ExpectNothingWentWrong("before the restart");

    Launch(size);
    const Json saved = SavedGame(*_driver);
    ASSERT_FALSE(saved.is_null()) << "nothing was saved to continue";
    ASSERT_FALSE(before.is_null());
    // Only the match's id is compared: in the resize case the game runs on after the first read,
    // so the rest of the save may have changed.
    EXPECT_EQ(saved["match_uuid"], before["match_uuid"]);
    // The options page of the variant offers the saved game, and the table shows it again.
    ASSERT_TRUE(_player->TapWhenShown(Variant));
    ASSERT_TRUE(_player->TapWhenShown("Continue")) << "Continue is not offered: " << _player->Scene();
    // Waits for one more table check than were made before, so the continued table has been
    // checked at least once before the id is read again.
    const int checksBefore = _player->Checks;
    ASSERT_TRUE(_player->PlayUntil([&](const Json&) { return _player->Checks > checksBefore; }))
        << "the continued game never came to rest on the table: " << _player->Scene();
    EXPECT_EQ(SavedGame(*_driver)["match_uuid"], before["match_uuid"]) << "another game was started";
    ASSERT_TRUE(_player->PlayToGameOver()) << "the continued match got stuck at " << _player->Scene();
    ExpectNothingWentWrong("after the restart");
}

// All nine pairs of moment and interruption, each with a seed of its own. NameOf gives each pair a
// different name, which GoogleTest requires within a suite.
INSTANTIATE_TEST_SUITE_P(AtEachMoment, Restart,
    ::testing::Values(RestartCase {Moment::Deal, Interruption::Leave, 21},
        RestartCase {Moment::Deal, Interruption::Resize, 22},
        RestartCase {Moment::Deal, Interruption::Kill, 23},
        RestartCase {Moment::Drag, Interruption::Leave, 24},
        RestartCase {Moment::Drag, Interruption::Resize, 25},
        RestartCase {Moment::Drag, Interruption::Kill, 26},
        RestartCase {Moment::RoundEnd, Interruption::Leave, 27},
        RestartCase {Moment::RoundEnd, Interruption::Resize, 28},
        RestartCase {Moment::RoundEnd, Interruption::Kill, 29}),
    [](const auto& each) { return NameOf(each.param); });

} // namespace
