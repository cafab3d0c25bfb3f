/*
 * Checks how GameTurnReplayer turns the events of a received turn into notifications, given the
 * step the game has already reached. TurnWith builds a turn from event keys and steps, a
 * NotificationSpy collects what is posted, and a RecordingTrail collects the log lines.
 */
#include "Flow/Controller/GameTurnReplayer.h"
#include "FlowFixture.h"
#include "Game/Serialization/GameEventType.h"

#include <gtest/gtest.h>

namespace Kavelo::Testing {
namespace {

using N = NotificationType;

// Each event carries a state at its own step, so a test can tell from the posted data which event
// a notification came from.
GameTurnRef TurnWith(std::vector<std::pair<std::string, int>> keysAndSteps)
{
    std::vector<GameEvent> events;
    for (const auto& [key, step] : keysAndSteps)
        events.emplace_back(key, StateAt(step, "m-1"), "m-1");
    return std::make_shared<const GameTurn>(true, std::move(events));
}

TEST(GameTurnReplayer, PostsTheEventsAfterTheStepThenTheFinalLayout)
{
    const struct {
        const char* Name;
        GameTurnRef Turn;
        // Only events with a higher step are replayed. From step 4, the events 4, 5 and 6 post 5
        // and 6, then a layout with the last state, giving 5, 6, 6. If nothing is newer, the
        // layout is left out as well.
        int CurrentStep;
        std::vector<N> Posts;
        std::vector<int> Steps;
    } cases[] = {
        {"own turn coming back", TurnWith({{"GPNN", 4}, {"NTNN", 5}}), 5, {}, {}},
        {"two new events", TurnWith({{"GPNN", 4}, {"BPNN", 5}, {"NTNN", 6}}), 4,
            {N::BadGuyPlayedBone, N::NewTurn, N::LayoutGame}, {5, 6, 6}},
        {"a layout first", TurnWith({{"LGNN", 7}, {"BDNN", 8}}), 6,
            {N::LayoutGame, N::BadGuyDrewFromBoneyard, N::LayoutGame}, {7, 8, 8}},
        {"an unknown key lays out", TurnWith({{"ZZNN", 2}}), 0, {N::LayoutGame, N::LayoutGame}, {2, 2}},
        {"no events", TurnWith({}), 0, {}, {}},
    };
    for (const auto& c : cases) {
        NotificationSpy spy;
        RecordingTrail trail;
        GameTurnReplayer(c.Turn, c.CurrentStep, &trail).ReplayTurn();
        EXPECT_EQ(spy.Types(), c.Posts) << c.Name;
        std::vector<int> steps;
        // A post without data is recorded as -1, so it fails the comparison instead of
        // dereferencing null.
        for (const auto& post : spy.Posts)
            steps.push_back(post.Data ? post.Data->Step : -1);
        EXPECT_EQ(steps, c.Steps) << c.Name;
        // One trail line for each replayed event, none for the final layout.
        EXPECT_EQ(trail.Lines.size(), c.Posts.empty() ? 0u : c.Posts.size() - 1) << c.Name;
    }
}

TEST(GameTurnReplayer, NamesEachReplayedStepInTheTrail)
{
    RecordingTrail trail;
    GameTurnReplayer(TurnWith({{"GPNN", 4}, {"BPNN", 5}, {"NTNN", 6}}), 4, &trail).ReplayTurn();
    EXPECT_EQ(trail.Lines, (std::vector<std::string> {"GTR: play step:5", "GTR: play step:6"}));
}

TEST(GameTurnReplayer, ShowsTheFirstBoardAfterTheStep)
{
    const auto turn = TurnWith({{"HDNN", 1}, {"GPNN", 2}});
    // Here -1 means that nothing may be posted. From step 0 only the board of step 1 is shown,
    // although step 2 is newer too.
    for (const auto& [step, expected] : std::vector<std::pair<int, int>> {{0, 1}, {1, 2}, {2, -1}}) {
        NotificationSpy spy;
        // The trail is optional, so null is passed here.
        GameTurnReplayer(turn, step, nullptr).ShowBonesOnBoard();
        if (expected < 0) {
            EXPECT_TRUE(spy.Posts.empty()) << step;
            continue;
        }
        ASSERT_EQ(spy.Types(), std::vector<N> {N::ShowBonesOnBoardOperation}) << step;
        EXPECT_EQ(spy.Posts[0].Data->Step, expected) << step;
    }
}

} // namespace
} // namespace Kavelo::Testing
