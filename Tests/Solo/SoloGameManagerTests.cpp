/*
 * Checks how solo games start, continue, are replayed, end and are left, mostly through
 * SoloGameManager and the actions and modals that call it. Each test, or each table row, builds
 * its own fixture, triggers an action and reads the loader's state and the recorded analytics.
 * Loading takes a frame and switching takes longer, so tests run the loop before they expect
 * Loaded. Repeated exits and rematches are limited by time, which is why several tests step just
 * short of a second and then past it.
 */
#include "Engine/Widgets/Button.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Solo/SoloFixture.h"
#include "Solo/UI/SoloGameOverModalActions.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

TEST(SoloGameManager, BuildsTheMatchFromTheStoredChoicesOfTheVariant)
{
    SoloFixture f;
    f.SoloSettings.SetGameMode(MatchVariant::Draw);
    f.SoloSettings.SetWinScore(MatchVariant::Draw, MatchWinScoreLevel::High);
    f.SoloSettings.SetDifficulty(MatchVariant::Draw, AIMatchDifficulty::Four);
    // A decoy: reading the difficulty of the wrong variant would give One instead of Four below.
    f.SoloSettings.SetDifficulty(MatchVariant::Fives, AIMatchDifficulty::One);

    const auto match = f.Manager.GetAIMatch();
    EXPECT_EQ(match->Variant(), MatchVariant::Draw);
    EXPECT_EQ(match->WinScoreLevel(), MatchWinScoreLevel::High);
    EXPECT_EQ(match->Difficulty(), AIMatchDifficulty::Four);
    EXPECT_EQ(match->Step(), 0);
    EXPECT_EQ(match->PlayerScore() + match->AIScore(), 0);
    // Every call builds a new match, so even two calls with the same settings differ in their ids.
    EXPECT_NE(f.Manager.GetAIMatch()->Uuid(), match->Uuid());
}

TEST(SoloGameManager, TheRematchActionLoadsANewMatchAndTheModalsRematchSwitchesIt)
{
    SoloFixture f;
    f.SoloSettings.SetGameMode(MatchVariant::Block);

    f.Actions.DoAction(MatchAction::RematchAI);
    // The id is generated, so only the start of the text can be compared. Searching backwards from
    // position 0 can match at the very beginning and nowhere else.
    ASSERT_EQ(f.LoaderState().rfind("Loading(", 0), 0u) << f.LoaderState();
    f.Test.RunFrames(1);
    ASSERT_EQ(f.LoaderState(), "Loaded");
    const std::string first = f.Held();
    ASSERT_FALSE(first.empty());

    // With a match already loaded the loader reports Switching instead of Loading, and the new
    // match is in place within the half second run below.
    f.Manager.Rematch();
    EXPECT_EQ(f.LoaderState().rfind("Switching(", 0), 0u) << f.LoaderState();
    f.Test.RunFor(0.5s);
    EXPECT_EQ(f.LoaderState(), "Loaded");
    EXPECT_NE(f.Held(), first);

    // Only the mode was stored, so the win score falls back to Medium, which is 100 for Block. The
    // exact text also shows that a first start carries no match_detail, unlike the rematch.
    ASSERT_EQ(f.Analytics.Names(), (std::vector<std::string> {"solo_game_start", "solo_game_start"}));
    EXPECT_EQ(f.Analytics.Events[0].Parameters,
        R"({"match_type":"AIMatch","match_variant":"Block","match_win_score":"100","match_difficulty":"Apprentice"})");
    EXPECT_NE(f.Analytics.Events[1].Parameters.find(R"("match_detail":"Rematch")"), std::string::npos);
}

TEST(SoloMatchActions, TwoExitsWithinASecondExitOnce)
{
    SoloFixture f;
    f.Manager.StartGame();
    f.Test.RunFrames(1);
    ASSERT_EQ(f.LoaderState(), "Loaded");

    f.Actions.DoAction(MatchAction::ExitGame);
    EXPECT_EQ(f.LoaderState(), "NotLoaded");
    EXPECT_TRUE(f.MenuAnimator.GetBool(SoloMainMenu::DefaultKey)); // back to the first page
    // Cleared by hand, so that a true value later on can come only from another exit.
    f.MenuAnimator.ResetTrigger(SoloMainMenu::DefaultKey);

    // 0.9 seconds after the first exit the second one is refused, and the trigger stays clear.
    f.Test.RunFor(0.9s);
    f.Actions.DoAction(MatchAction::ExitGame);
    EXPECT_FALSE(f.MenuAnimator.GetBool(SoloMainMenu::DefaultKey));

    // Now 1.1 seconds after the first exit but only 0.2 after the refused one. The exit goes
    // through, so a refused call does not restart the wait.
    f.Test.RunFor(0.2s);
    f.Actions.DoAction(MatchAction::ExitGame);
    EXPECT_TRUE(f.MenuAnimator.GetBool(SoloMainMenu::DefaultKey));
}

TEST(SoloMatchActions, OnlyRematchAndExitMeanAnythingWithoutAHost)
{
    SoloFixture f;
    for (auto action : {MatchAction::MuteOpponent, MatchAction::RematchCasual, MatchAction::ShowShare,
             MatchAction::ShowChat, MatchAction::ResignMultiplayer, MatchAction::DeleteAIMatch}) {
        f.Actions.DoAction(action);
        // Longer than the one second limit on repeats, so no action can be passed over just for
        // following the previous one too closely.
        f.Test.RunFor(1.1s);
    }
    EXPECT_EQ(f.LoaderState(), "NotLoaded");
    EXPECT_TRUE(f.Analytics.Events.empty());

    // Once disposed the actions are refused.
    f.Actions.Dispose();
    f.Actions.DoAction(MatchAction::RematchAI);
    EXPECT_EQ(f.LoaderState(), "NotLoaded");
}

TEST(SoloGameManager, ContinuesOnlyASavedGameThatCanBePlayedOn)
{
    const struct {
        const char* Case;
        std::function<void(SoloFixture&)> Store;
        bool Continues;
    } cases[] = {
        {"no saved game", [](SoloFixture&) {}, false},
        {"a game in progress", [](SoloFixture& f) { f.SaveGame(40, 35); }, true},
        {"text that is not a match",
            [](SoloFixture& f) { f.Preferences.SetString("SoloSavedGame", "{not json"); }, false},
        {"a match that is already over", [](SoloFixture& f) { f.SaveGame(100, 35); }, false},
        {"a game that names no match",
            [](SoloFixture& f) { f.Preferences.SetString("SoloSavedGame", R"({"mask": 305})"); }, false},
        {"a game whose last state cannot be dealt from",
            [](SoloFixture& f) {
                // Starts from a game that would be continued and replaces only its match_data, so
                // the refusal must come from the state inside it.
                f.SaveGame(40, 35);
                Json saved = ParseJson(*f.Preferences.GetString("SoloSavedGame"));
                saved["match_data"] = {{"id", LocalUuid}, {"o", false},
                    {"ges",
                        Json::array({{{"g", "r:1;t:1;y:43,10"}, {"e", "NTNN"}, {"matchUUID", "saved"}}})}};
                f.Preferences.SetString("SoloSavedGame", ToJsonText(saved));
            },
            false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        SoloFixture f;
        c.Store(f);
        // Set beforehand to show whether continuing closes the options page: it is cleared when a
        // game loads and left alone when there is none.
        f.MenuAnimator.SetBool(SoloMainMenu::GameOptionsKey, true);

        f.ContinueModal.CheckShowContinueGameModal();
        EXPECT_EQ(f.ContinueModal.IsOpen(), c.Continues);

        // Continuing without a game to play on is harmless: nothing loads and nothing is tracked.
        f.Manager.ContinueGame();
        // No frame has run yet, so a continued game is still Loading here and its id is visible in
        // the state.
        EXPECT_EQ(f.LoaderState(), c.Continues ? "Loading(saved)" : "NotLoaded");
        EXPECT_EQ(f.Analytics.Names(),
            c.Continues ? std::vector<std::string> {"solo_game_continue"} : std::vector<std::string> {});
        EXPECT_EQ(f.MenuAnimator.GetBool(SoloMainMenu::GameOptionsKey), !c.Continues);
    }
}

TEST(ContinueGameModal, ContinuesOrDeletesTheSavedGameAndCloses)
{
    SoloFixture f;
    f.SaveGame(10, 20);
    f.ContinueModal.CheckShowContinueGameModal();
    ASSERT_TRUE(f.ContinueModal.IsOpen());
    // Deleting removes the stored game and closes the modal without touching the loader. The game
    // has to be saved again for the second half.
    f.ContinueModal.OnDeleteGameClicked();
    EXPECT_FALSE(f.ContinueModal.IsOpen());
    EXPECT_FALSE(f.Saved.HasSavedGame());
    EXPECT_EQ(f.LoaderState(), "NotLoaded");

    f.SaveGame(10, 20);
    f.ContinueModal.CheckShowContinueGameModal();
    f.ContinueModal.OnContinueGameClicked();
    EXPECT_FALSE(f.ContinueModal.IsOpen());
    f.Test.RunFrames(1);
    EXPECT_EQ(f.Held(), "saved");
    // One opening and one closing sound for each of the two rounds; deleting and continuing close
    // the modal alike.
    EXPECT_EQ(f.Sound.Names(),
        (std::vector<std::string> {"maximize_008", "minimize_008", "maximize_008", "minimize_008"}));
}

TEST(ExitGameModal, LeavesTheGameAndCloses)
{
    SoloFixture f;
    // A loaded match is needed first, otherwise NotLoaded below would hold without the exit doing
    // anything.
    f.Manager.StartGame();
    f.Test.RunFrames(1);
    f.ExitModal.OpenModal();
    ASSERT_TRUE(f.ExitModal.IsOpen());

    f.ExitModal.OnExitGameClicked();
    EXPECT_FALSE(f.ExitModal.IsOpen());
    EXPECT_EQ(f.LoaderState(), "NotLoaded");
    EXPECT_TRUE(f.MenuAnimator.GetBool(SoloMainMenu::DefaultKey));
}

TEST(SoloGameManager, TracksTheEndOfEveryGameUntilItGoes)
{
    // Held by pointer so the test can destroy it midway and look at the listeners afterwards.
    auto f = std::make_unique<SoloFixture>();
    NotificationCenter::Instance().PostNotification(NotificationType::GameOver);
    EXPECT_EQ(f->Analytics.Names(), std::vector<std::string> {"solo_game_complete"});
    // The notification centre is shared by the whole process, so the count is compared with itself
    // rather than with a fixed number. A listener left behind would be called after its manager is
    // gone.
    const auto listeners = NotificationCenter::Instance().ListenerCount(NotificationType::GameOver);
    f.reset();
    EXPECT_EQ(NotificationCenter::Instance().ListenerCount(NotificationType::GameOver), listeners - 1);
}

// Adds the game over buttons to the solo fixture. The base is complete before these members start,
// so Root, User and Matches are ready, and ActionsNode comes first because the buttons and
// GameOver are placed on it.
struct GameOverActionsFixture : SoloFixture {
    Node& ActionsNode = Holder(Root, "Actions", ParametersOnly({"Show"}));
    Button& Rematch = ActionsNode.CreateChild("Rematch").AddComponent<Button>();
    Button& PlayAgain = ActionsNode.CreateChild("PlayAgain").AddComponent<Button>();
    Button& Decline = ActionsNode.CreateChild("Decline").AddComponent<Button>();
    CurrentMatch Current {User, Matches};
    SoloGameOverModalActions& GameOver = ActionsNode.AddComponent<SoloGameOverModalActions>(
        GameOverModalActions::Parts {*ActionsNode.GetComponent<Animator>(), Rematch, PlayAgain, Decline});
};

TEST(SoloGameOverModalActions, TwoRematchTapsWithinASecondStartOneRematch)
{
    GameOverActionsFixture f;
    f.GameOver.SetDependencies(f.Current, f.Actions, f.Manager);
    f.Manager.StartGame();
    f.Test.RunFrames(1);
    ASSERT_EQ(f.LoaderState(), "Loaded");
    // Drops the event from StartGame, so the counts below are rematches alone.
    f.Analytics.Events.clear();

    f.GameOver.HandleRematch();
    f.Test.RunFor(0.5s);
    // Half a second after the first tap this one is ignored: one event in all, and the loader
    // stays Loaded instead of switching again.
    f.GameOver.HandleRematch();
    EXPECT_EQ(f.Analytics.Events.size(), 1u);
    EXPECT_EQ(f.LoaderState(), "Loaded");
    EXPECT_FALSE(f.ActionsNode.GetComponent<Animator>()->GetBool("Show"));

    // 0.5 plus 0.6 makes 1.1 seconds since the accepted tap, so the next one counts although the
    // ignored tap was only 0.6 seconds ago.
    f.Test.RunFor(0.6s);
    f.GameOver.HandleRematch();
    EXPECT_EQ(f.Analytics.Events.size(), 2u);
}

} // namespace
} // namespace Kavelo
