/*
 * Covers the solo edition's storage: the saved game, the repository that writes it and the
 * player's statistics. All of it goes through an in-memory preferences object, which lets a test
 * plant broken text or build a second tracker over the same record. StatTracker gets its results
 * from the shared notification centre, so a tracker has to be destroyed before the next one is
 * tested.
 */
#include "BlocFixtures.h"
#include "Match/Conversion/MatchConversion.h"
#include "Match/Repositories/SoloMatchRepository.h"
#include "Match/Solo/SoloSavedGameManager.h"
#include "Match/Solo/StatTracker.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;

// Takes a computer match with scores 10 and 5 through the same conversion to wire form; only the
// step differs between calls.
TopicMessageAIMatchRef AIShape(int step)
{
    return std::make_shared<const TopicMessageAIMatch>(
        MatchConversion::ToTopicMessageMatch(*Computer("ai-1", step, 10, 5), Nothing {}, LocalUuid));
}

TEST(SoloMatchRepository, SavesEachStepAndForgetsAFinishedGame)
{
    TestLoop test;
    MemoryPreferences preferences;
    SoloSavedGameManager saved(preferences);
    SoloMatchRepository repository(saved);
    EXPECT_TRUE(saved.LoadGame().IsNothing());

    auto save = repository.UpdateMatch(AIShape(3));
    EXPECT_TRUE(save.IsCompleted());
    ASSERT_TRUE(saved.HasSavedGame());
    const auto loaded = saved.LoadGame();
    // Without this check an empty result would skip the callback below, and its expectations with
    // it.
    ASSERT_TRUE(loaded.IsSomething());
    loaded.IfSomething([](const TopicMessageAIMatchRef& match) {
        EXPECT_EQ(match->Uuid, "ai-1");
        EXPECT_EQ(match->Step, 3);
        EXPECT_EQ(match->PlayerScore, 10);
    });

    // Multiplayer publishing does nothing in the solo edition, and completes at once.
    auto tm = std::make_shared<const TopicMessageMultiplayerMatch>(
        MatchConversion::ToTopicMessageMatch(*Casual(), Nothing {}));
    EXPECT_TRUE(repository.CompleteTurn(tm).IsCompleted());
    auto fetch = repository.FetchMultiplayerMatch("m-1");
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_TRUE(fetch.Result().IsNothing());

    // Completing deletes the saved game rather than storing step 9.
    EXPECT_TRUE(repository.CompleteMatch(AIShape(9)).IsCompleted());
    EXPECT_FALSE(saved.HasSavedGame());
    EXPECT_TRUE(saved.LoadGame().IsNothing());
}

TEST(SoloSavedGameManager, AnUnreadableSavedGameCountsAsNone)
{
    TestLoop test;
    MemoryPreferences preferences;
    SoloSavedGameManager saved(preferences);
    // The first text is malformed JSON; the second is valid JSON but a number instead of a record.
    // Each logs one error.
    for (const char* text : {"{not json", "42"}) {
        preferences.SetString(SoloSavedGameManager::SavedGameKey, text);
        EXPECT_TRUE(saved.LoadGame().IsNothing()) << text;
    }
    EXPECT_EQ(test.Console.Errors.size(), 2u);
}

TEST(StatTracker, CountsGamesAndJudgesTheWinFromTheFinalState)
{
    TestLoop test;
    MemoryPreferences preferences;
    const struct {
        const char* Name;
        int Good;
        int Bad;
        int Won;
    } rows[] = {{"won", 150, 40, 1}, {"lost", 40, 150, 0}, {"tied", 100, 100, 0}};
    for (const auto& row : rows) {
        // Clearing the record makes each row start from nothing, so the opened and played counts
        // are 1 every time.
        preferences.DeleteKey(StatTracker::PlayerStatsKey);
        StatTracker tracker(preferences);
        // The game posts its final state before the current match has been brought up to date.
        NotificationCenter::Instance().PostNotification(
            NotificationType::GameOver, StateAt(30, "ai-1", false, true, row.Good, row.Bad));
        // The order is opened, played, won. A tie of 100 to 100 counts as played but not as won.
        EXPECT_EQ(tracker.Stats(), (Stats {1, 1, row.Won})) << row.Name;
    }
    // Holds the record of the last row, the tie, hence no win.
    EXPECT_EQ(preferences.GetString(StatTracker::PlayerStatsKey).value_or(""),
        R"({"AppOpenedCount":1,"GamesPlayedCount":1,"GamesWonCount":0})");
    // Each tracker stopped listening when its loop pass ended; one left behind would also count
    // later games.
    EXPECT_EQ(NotificationCenter::Instance().ListenerCount(NotificationType::GameOver), 0u);

    // The next opening counts on from the stored record; an unreadable one starts again.
    {
        StatTracker again(preferences);
        EXPECT_EQ(again.Stats(), (Stats {2, 1, 0}));
    }
    // The broken record is treated as all zeros, and the opening itself then counts as 1.
    preferences.SetString(StatTracker::PlayerStatsKey, "[broken");
    StatTracker fresh(preferences);
    EXPECT_EQ(fresh.Stats(), (Stats {1, 0, 0}));
}

} // namespace
} // namespace Kavelo
