/*
 * Pins down how single game events become a recorded turn. Event keys are translated to and from
 * notification numbers and mirrored for the other player, then events are built, copied and
 * mirrored with their state. GameTurnBuilder collects events into a turn and refuses the ones that
 * break the step order or belong to another match. A refusal throws nothing: it shows up as a
 * record in RemoteCapture and as a missing event in the built turn. The last test asks questions
 * of finished turns, including an absent turn and one without events.
 */
#include "Game/GameDataHelper.h"
#include "Game/Serialization/GameEventType.h"
#include "Game/Serialization/GameTurnBuilder.h"
#include "Game/Serialization/GameTurnExtensions.h"
#include "Runtime/Errors.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

// Builds a state from just the values these tests look at. Whatever is not set here, such as the
// turn flag, keeps the default of GameData.
GameData AtStep(int step, int good = 0, int bad = 0, bool over = false)
{
    GameData state;
    state.Step = step;
    state.GoodGuy.Score = good;
    state.BadGuy.Score = bad;
    state.IsOver = over;
    return state;
}

TEST(GameEventType, KeysBothWays)
{
    // Each row is read three ways: number to key, key to number, and key to the key the other
    // player sees. Keys of neutral events, such as NTNN and GONN, swap to themselves.
    const struct {
        int Notification;
        const char* Key;
        const char* Swapped;
    } rows[] = {
        {1, "GSNN", "BSNN"},
        {2, "BSNN", "GSNN"},
        {3, "PANN", "LGNN"},
        {4, "NTNN", "NTNN"},
        {6, "GPNN", "BPNN"},
        {7, "BPNN", "GPNN"},
        {9, "GDNN", "BDNN"},
        {12, "BDNN", "GDNN"},
        {13, "GANN", "BANN"},
        {14, "BANN", "GANN"},
        {17, "HDNN", "HDNN"},
        {18, "GWNN", "BGNN"},
        {19, "BGNN", "GWNN"},
        {20, "GLNN", "BLNN"},
        {21, "BLNN", "GLNN"},
        {22, "GONN", "GONN"},
        {24, "LGNN", "LGNN"},
    };
    for (const auto& [notification, key, swapped] : rows) {
        const auto type = static_cast<NotificationType>(notification);
        // Number 24 is tested in the fallback list below, because LGNN is also the answer for
        // numbers without a key of their own.
        if (notification != 24) {
            EXPECT_EQ(GameEventType::KeyFromNotification(type), key) << notification;
        }
        EXPECT_EQ(GameEventType::NotificationFromKey(key), type) << key;
        EXPECT_EQ(GameEventType::SwapPlayerKey(key), swapped) << key;
        // PANN swaps to LGNN, and LGNN swaps to itself, so a second swap cannot lead back to PANN.
        // For the other rows two swaps must cancel out.
        if (std::string(key) != "PANN") {
            EXPECT_EQ(GameEventType::SwapPlayerKey(GameEventType::SwapPlayerKey(key)), key);
        }
    }
    // GDNN is also the key of row 9, and reading GDNN back gives 9, so the recorded key does not
    // keep the "DontFlip" distinction.
    EXPECT_EQ(GameEventType::KeyFromNotification(NotificationType::GoodGuyDrewFromBoneyardDontFlip), "GDNN");
    // Numbers without a recorded key, even -1 and 99 outside the table, fall back to LGNN and do
    // not throw.
    for (const int unrecorded : {0, 5, 8, 11, 15, 16, 23, 24, -1, 99})
        EXPECT_EQ(GameEventType::KeyFromNotification(static_cast<NotificationType>(unrecorded)), "LGNN")
            << unrecorded;
    // An unknown key is tolerated in both directions: it reads as LayoutGame, and swapping returns
    // it unchanged.
    EXPECT_EQ(GameEventType::NotificationFromKey("ZZNN"), NotificationType::LayoutGame);
    EXPECT_EQ(GameEventType::SwapPlayerKey("ZZNN"), "ZZNN");
}

TEST(GameEvent, RefusesMissingKeyOrMatch)
{
    EXPECT_THROW(GameEvent("", GameData(), "m"), ArgumentNullException);
    EXPECT_THROW(GameEvent("GPNN", GameData(), ""), ArgumentNullException);
    // EXPECT_THROW cannot look inside the exception, so the call is repeated to read the parameter
    // name. The same arguments are already required to throw above, so this block needs no failure
    // of its own when nothing is thrown.
    try {
        GameEvent("GPNN", GameData(), "");
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "matchUuid");
    }
}

TEST(GameEvent, MirrorsKeyAndState)
{
    // The two scores differ so that the swap is visible: the good guy goes from 10 to 20 in the
    // mirrored event. The turn flag flips with the players, while the match uuid stays.
    GameData state = AtStep(4, 10, 20);
    state.IsGoodGuysTurn = true;
    const GameEvent event("GPNN", state, "m");
    const GameEvent mirrored = GameEventExtensions::CopyWithSwappedPlayers(event);
    EXPECT_EQ(mirrored.EventKey(), "BPNN");
    EXPECT_EQ(mirrored.MatchUuid(), "m");
    EXPECT_EQ(mirrored.GameData().GoodGuy.Score, 20);
    EXPECT_FALSE(mirrored.GameData().IsGoodGuysTurn);
    // The states are compared through their text form, so a difference in a field that is not
    // serialized would go unnoticed here.
    EXPECT_EQ(GameDataHelper::Serialize(event.Copy().GameData()), GameDataHelper::Serialize(state));
}

TEST(GameTurnBuilder, KeepsStepsRising)
{
    Testing::RemoteCapture remote;
    GameTurnBuilder builder;
    // A step must be greater than the last one kept. The second 6 is dropped with the record "6 <=
    // 6", while the jump from 6 to 8 is accepted, so gaps are allowed and three events remain.
    for (const int step : {5, 6, 6, 8})
        builder.AddGameEvent("m", "NTNN", AtStep(step));
    // An absent state adds no event and leaves the second record, so callers may pass on an empty
    // option without checking it first.
    builder.AddGameEvent("m", "NTNN", Nothing {});
    const GameTurnRef turn = builder.Build().ValueUnsafe();
    ASSERT_EQ(turn->GameEvents().size(), 3u);
    EXPECT_EQ(GameTurnExtensions::LatestStep(*turn), 8);
    // The sizes are asserted, not just expected, because the lines below index into the records.
    ASSERT_EQ(remote.Records.size(), 2u);
    EXPECT_EQ(remote.Records[0].Type, "Step Error");
    EXPECT_EQ(remote.Records[0].Detail, "6 <= 6");
    EXPECT_EQ(remote.Records[0].Origin, "GameTurnBuilder");
    EXPECT_EQ(remote.Records[1].Type, "AddGameEvent");
    EXPECT_EQ(remote.Records[1].Detail, "gameData is Nothing");
    // A turn is open unless CloseTurn was called on its builder.
    EXPECT_TRUE(turn->IsTurnOpen());
}

TEST(GameTurnBuilder, KeepsToOneMatch)
{
    Testing::RemoteCapture remote;
    GameTurnBuilder builder;
    builder.AddGameEvent("A", "NTNN", AtStep(1));
    // Step 2 would be fine after step 1, so only the foreign uuid can cause the refusal. The
    // detail names the refused match first and the match of the turn second.
    builder.AddGameEvent("B", "NTNN", AtStep(2));
    EXPECT_EQ(remote.Records.at(0).Type, "AppendGameEvent");
    EXPECT_EQ(remote.Records.at(0).Detail, "non-matching match uuid added to GameTurn B A");

    // Turns recorded before computer matches had their own uuid accept any match after them.
    GameTurnBuilder legacy;
    legacy.AddGameEvent("AIMatch", "NTNN", AtStep(1));
    // The first builder refused B after A, whereas here a different uuid is let in because the
    // turn began with AIMatch.
    legacy.AddGameEvent("c0ffee", "NTNN", AtStep(2));
    EXPECT_EQ(legacy.Build().ValueUnsafe()->GameEvents().size(), 2u);
    EXPECT_EQ(builder.Build().ValueUnsafe()->GameEvents().size(), 1u);
}

TEST(GameTurnBuilder, BuildsNothingUntilAnEvent)
{
    GameTurnBuilder builder;
    // Without an event there is no turn at all, which callers see as Nothing and not as an empty
    // turn.
    EXPECT_TRUE(builder.Build().IsNothing());
    // Closing before the first event is remembered, so the turn built afterwards is already
    // closed.
    builder.CloseTurn();
    builder.AddGameEvent("m", "GPNN", AtStep(3));
    const GameTurnRef closed = builder.Build().ValueUnsafe();
    EXPECT_FALSE(closed->IsTurnOpen());
    EXPECT_EQ(closed->GameEvents().size(), 1u);

    // Continuing a turn keeps its flag and its last step.
    Testing::RemoteCapture remote;
    GameTurnBuilder continued(*closed);
    // Step 3 equals the last step of the turn being continued, so it is refused with a Step Error.
    // Step 4 is added, which makes two events with the one carried over.
    continued.AddGameEvent("m", "NTNN", AtStep(3));
    continued.AddGameEvent("m", "NTNN", AtStep(4));
    const GameTurnRef longer = continued.Build().ValueUnsafe();
    EXPECT_FALSE(longer->IsTurnOpen());
    EXPECT_EQ(longer->GameEvents().size(), 2u);
    EXPECT_EQ(remote.Types(), std::vector<std::string> {"Step Error"});
}

TEST(GameTurnExtensions, Queries)
{
    // Step 12 is left out on purpose, so that the queries below can tell "the next step after"
    // from "exactly this step".
    const GameTurnRef turn = std::make_shared<const GameTurn>(false,
        std::vector<GameEvent> {GameEvent("NTNN", AtStep(10), "m"), GameEvent("GPNN", AtStep(11), "m"),
            GameEvent("GSNN", AtStep(13, 10, 5), "m"), GameEvent("GONN", AtStep(14, 105, 5, true), "m")});
    const Option<GameTurnRef> some = turn;
    const Option<GameTurnRef> none;
    EXPECT_EQ(GameTurnExtensions::FirstGameDataAfterStep(some, 12).ValueUnsafe().Step, 13);
    // The comparison is strict: nothing comes after the last step, 14, although a state with step
    // 14 exists.
    EXPECT_TRUE(GameTurnExtensions::FirstGameDataAfterStep(some, 14).IsNothing());
    EXPECT_TRUE(GameTurnExtensions::WhereStepGreaterThan(some, 13).IsSomething());
    EXPECT_TRUE(GameTurnExtensions::WhereStepGreaterThan(some, 14).IsNothing());
    EXPECT_TRUE(
        GameTurnExtensions::WhereGameData(some, [](const GameData& s) { return s.IsOver; }).IsSomething());
    EXPECT_TRUE(GameTurnExtensions::WhereGameData(none, [](const GameData&) { return true; }).IsNothing());
    // An absent turn counts as step 0, so the result can be compared with real steps without a
    // special case.
    EXPECT_EQ(GameTurnExtensions::LatestStep(none), 0);
    EXPECT_EQ(GameTurnExtensions::LatestGameEvent(some).ValueUnsafe().EventKey(), "GONN");
    EXPECT_TRUE(GameTurnExtensions::LatestGameData(none).IsNothing());
    EXPECT_TRUE(GameTurnExtensions::ContainsStep(*turn, 11));
    EXPECT_FALSE(GameTurnExtensions::ContainsStep(*turn, 12));
    // The last state decides: it is over at 105 to 5, although the earlier ones are still running.
    EXPECT_TRUE(GameTurnExtensions::DidPlayerWin(*turn));
    EXPECT_TRUE(GameTurnExtensions::IsPlayerAhead(*turn));
    EXPECT_FALSE(GameTurnExtensions::IsPlayersTurn(*turn));
    // A turn can be constructed directly with no events, which the builder never returns, so the
    // queries have to cope with a missing last state.
    const GameTurn empty(true, {});
    EXPECT_FALSE(GameTurnExtensions::DidPlayerWin(empty));
    EXPECT_EQ(GameTurnExtensions::ScoreThisTurn(empty), 0);
    // The first 19 characters are "Open: True" (10), the line break (1) and "Key:NTNN" (8). What
    // follows in the text is not checked.
    EXPECT_EQ(
        GameTurn(true, {GameEvent("NTNN", AtStep(1), "m")}).ToString().substr(0, 19), "Open: True\nKey:NTNN");
}

} // namespace
} // namespace Kavelo
