/*
 * Checks, as exact JSON, what the host is told when the player picks a match action and when the
 * state of the game screen is reported. ActionsFixture joins the real blocs to a simulated bridge:
 * a tap enters MatchActions, which looks at the current match and then lets messages out to
 * Host.Sent, leaves a warning in Remote.Records, or does neither. GameUIMessager adds the chat
 * flag and the measured ratios to its "UPDATE". A match has to be shown before the tap that needs
 * it, and taps on one fixture must lie more than a second apart to count.
 */
#include "Engine/EngineFakes.h"
#include "Flow/Actions/GameUIMessager.h"
#include "Flow/Actions/MatchActions.h"
#include "HostMessages.h"
#include "Match/BlocFixtures.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Match/Chat/ChatBloc.h"
#include "Messaging/LocalUser.h"
#include "UI/Helpers/NextGameCellPositioner.h"
#include "UI/Views/GameViewRefs.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

const std::string GameUI = "CLIENT.GAME_UI";
const std::string MatchTopic = "CLIENT.MATCH";

/// The multiplayer scene's actions and messager over the real bus, the real chat count and the
/// current match, with the table's foot measured on a stage of half the reference size.
struct ActionsFixture : StageFixture {
    explicit ActionsFixture(MatchRef match = nullptr)
    {
        // The reference stage is 1284 by 2778 units, so one pixel stands for two units here.
        // Mixing the two would show at once: 450 units over 1389 pixels gives about 0.324 instead
        // of the expected 0.162.
        Stage.SetScreen({.Size = {642, 1389}});
        GameViewRefs::Parts parts;
        parts.NextGameCellPositioner = &Root().AddComponent<NextGameCellPositioner>(ChatBadge, HandLip);
        // The constructor body runs after all members exist, so Messager is already bound to Refs
        // and finds the positioner there when it comes to measure.
        Refs.Assign(std::move(parts));
        // A null match leaves the table empty, which is how the rows without a match are set up.
        if (match)
            Show(std::move(match));
    }

    /// Puts the match on the table in place of the one there.
    void Show(MatchRef match)
    {
        Matches.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
        Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(std::move(match)));
    }
    /// A tap, then long enough for the next tap to count.
    void Tap(MatchAction action)
    {
        Actions.DoAction(action);
        // A tap within a second of one that passed is dropped, so without this wait a second Tap
        // on the same fixture would send nothing.
        Loop.RunFor(1.1s);
    }

    RemoteCapture Remote;
    // The callback inside HostMessages holds the address of this very object, so it is built in
    // place and must not be moved. It stands above the repositories and actions that use its bus,
    // and so outlives them.
    HostMessages Host;
    // The type is written with its namespace because the member takes the same name; CurrentMatch
    // below does so for the same reason.
    Kavelo::LocalUser LocalUser {PlayerCalled("me")->UserRef()};
    MatchBloc Matches;
    Kavelo::CurrentMatch CurrentMatch {LocalUser, Matches};
    ChatRepository Chats {Host.Tmb->Bus};
    GameFocusListener Focus;
    ChatBloc Chat {Chats, Focus, Matches};
    Node& ChatBadge = Box(Root(), "ChatBadge", {600, 400}); // its top 450 units above the foot
    // A centre at 250 and a height of 100 put the top at 300. The gap up to the badge's top, 450 -
    // 300 = 150 units, is what the messaging buttons' ratio is made of.
    Node& HandLip = Box(Root(), "HandLip", {600, 250}, {1284, 100}); // its top at 300 units
    GameViewRefs Refs;
    GameUIMessager Messager {CurrentMatch, Host.Screens, Refs};
    MatchActions Actions {Chat, CurrentMatch, Host.Screens, Messager};
};

/// The "UPDATE" for the table above, whose foot ratios are 450/2778 and 150/2778.
std::string UpdateJson(
    bool chat, bool interstitial, bool nextGameCell, bool rateUs, const std::string& replyId = "")
{
    auto flag = [](bool value) { return value ? std::string("true") : std::string("false"); };
    // The emote flags and both ratios are fixed text, since no test here changes them except the
    // one without a foot, which spells out its own message. The flags go in unquoted, as JSON
    // booleans.
    return HostJson(GameUI, "UPDATE",
        R"({"emotes_available":false,"emotes_enabled":false,"game_footer_height_ratio":0.16198704,)"
        R"("is_chat_available":)" +
            flag(chat) + R"(,"messaging_buttons_height_ratio":0.053995676,"show_interstitial":)" +
            flag(interstitial) + R"(,"show_next_game_cell":)" + flag(nextGameCell) + R"(,"show_rate_us":)" +
            flag(rateUs) + "}",
        "", replyId);
}

// A blitz match still loading, with the opponent's place empty. It is a multiplayer match all the
// same, so it tells a check for the kind of match apart from a check for an opponent.
std::shared_ptr<const BlitzMatch> BlitzWithoutOpponent()
{
    return std::make_shared<const BlitzMatch>("b-0", Option<UtcTime>(At(1)), Option<UtcTime>(At(0)), 0,
        MatchVariant::Draw, MatchWinScoreLevel::Blitz, OpponentType::Random, MultiplayerMatchStatus::Loading,
        false, 0, "c3", Nothing {}, PlayerCalled("me"), Nothing {}, MultiplayerMatch::WhoseTurn::Nobody,
        At(60), Seconds(30));
}

} // namespace

TEST(MatchActions, EachActionSendsOneMessageForTheMatchThatItFits)
{
    // The match id travels in different places: most prompts carry it as "mid", the computer
    // rematch puts it in the data as "match_uuid" beside the whole state of the match, and exit,
    // mute and chat leave "mid" empty.
    const struct {
        const char* Name;
        MatchRef Match;
        MatchAction Action;
        std::string Expected;
    } rows[] = {
        {"exit without a match", nullptr, MatchAction::ExitGame, HostJson(GameUI, "EXIT_GAME", "{}")},
        {"exit", Computer(), MatchAction::ExitGame, HostJson(GameUI, "EXIT_GAME", "{}")},
        {"mute", Casual(), MatchAction::MuteOpponent,
            HostJson(GameUI, "PROMPT_MUTE", R"({"player_uuid":"uuid-ada","username":"ada"})")},
        {"rematch the computer", Computer("ai-1", 12, 40, 20), MatchAction::RematchAI,
            HostJson(MatchTopic, "REMATCH_AI",
                R"({"match_uuid":"ai-1","updated":"2023-11-14T22:13:21Z","created":"2023-11-14T22:13:20Z",)"
                R"("mask":305,"step":12,"player_uuid":"","player_score":40,"ai_score":20,"difficulty":1,)"
                R"("match_data":null})")},
        {"rematch", Casual(), MatchAction::RematchCasual,
            HostJson(MatchTopic, "REMATCH_CASUAL", "{}", "m-1")},
        {"play again", Blitz("b-1", MultiplayerMatchStatus::Ended), MatchAction::PlayAgainBlitz,
            HostJson(MatchTopic, "PLAY_AGAIN", "{}", "b-1")},
        {"resign casual", Casual(), MatchAction::ResignMultiplayer,
            HostJson(GameUI, "PROMPT_RESIGN", "{}", "m-1")},
        {"resign blitz", Blitz("b-1", MultiplayerMatchStatus::Open), MatchAction::ResignMultiplayer,
            HostJson(GameUI, "PROMPT_RESIGN", "{}", "b-1")},
        {"delete", Computer("ai-2"), MatchAction::DeleteAIMatch,
            HostJson(GameUI, "PROMPT_DELETE_AI_MATCH", "{}", "ai-2")},
        {"stats", Casual(), MatchAction::ShowStatsVsOpponent,
            HostJson(GameUI, "SHOW_OPPONENT_STATS", "{}", "m-1")},
        {"chat", Blitz("b-1", MultiplayerMatchStatus::Open), MatchAction::ShowChat,
            HostJson(GameUI, "SHOW_CHAT", "{}")},
    };
    for (const auto& row : rows) {
        // A new fixture for each row starts with no earlier tap, match or message, so the rows
        // cannot influence each other.
        ActionsFixture f(row.Match);
        f.Tap(row.Action);
        // Comparing the whole list, not just its last entry, also catches a second message or one
        // on the wrong topic.
        EXPECT_EQ(f.Host.Sent, std::vector<std::string> {row.Expected}) << row.Name;
        EXPECT_TRUE(f.Remote.Records.empty()) << row.Name;
    }
}

TEST(MatchActions, AnActionThatDoesNotFitTheMatchSendsNothingAndSaysWhy)
{
    const char* const rematch = "Rematch with no match";
    const char* const stats = "Show stats vs. opponent with no opponent or multiplayer match";
    // A misfit is not always worth a warning: an empty list means that the action is dropped
    // silently. Without a match, for example, share and stats warn while mute's neighbours chat,
    // delete and both rematch rows for "no match" stay quiet. The last row shows that a number
    // outside the known actions is ignored as well.
    const struct {
        const char* Name;
        MatchRef Match;
        MatchAction Action;
        std::vector<std::string> Warning; // type and detail, or nothing
    } rows[] = {
        {"rematch the computer in a casual match", Casual(), MatchAction::RematchAI, {"RematchAI", rematch}},
        {"rematch the computer without a match", nullptr, MatchAction::RematchAI, {}},
        {"rematch a computer match", Computer(), MatchAction::RematchCasual, {"RematchCasual", rematch}},
        {"play again in a casual match", Casual(), MatchAction::PlayAgainBlitz,
            {"PlayAgainBlitz", "Play again with no match"}},
        {"play again without a match", nullptr, MatchAction::PlayAgainBlitz, {}},
        {"mute the computer", Computer(), MatchAction::MuteOpponent,
            {"MuteOpponent", "Mute opponent with no opponent or multiplayer match"}},
        {"mute before the opponent joined", BlitzWithoutOpponent(), MatchAction::MuteOpponent, {}},
        {"resign against the computer", Computer(), MatchAction::ResignMultiplayer,
            {"ResignMultiplayer", "Resign multiplayer game with no multiplayer match"}},
        {"delete a casual match", Casual(), MatchAction::DeleteAIMatch, {}},
        {"delete without a match", nullptr, MatchAction::DeleteAIMatch, {}},
        {"share without a match", nullptr, MatchAction::ShowShare, {"ShowShare", "Share with no match"}},
        {"chat with the computer", Computer(), MatchAction::ShowChat,
            {"ShowChat", "Show chat with no multiplayer match"}},
        {"chat without a match", nullptr, MatchAction::ShowChat, {}},
        {"stats against the computer", Computer(), MatchAction::ShowStatsVsOpponent,
            {"ShowStatsVsOpponent", stats}},
        {"stats without a match", nullptr, MatchAction::ShowStatsVsOpponent, {"ShowStatsVsOpponent", stats}},
        {"stats before the opponent joined", BlitzWithoutOpponent(), MatchAction::ShowStatsVsOpponent,
            {"ShowStatsVsOpponent", stats}},
        {"a value without an action", Casual(), MatchAction(42), {}},
    };
    for (const auto& row : rows) {
        ActionsFixture f(row.Match);
        f.Tap(row.Action);
        EXPECT_TRUE(f.Host.Sent.empty()) << row.Name;
        std::vector<std::string> warning;
        for (const auto& record : f.Remote.Records) {
            EXPECT_EQ(record.Origin, "MatchActions") << row.Name;
            EXPECT_EQ(record.Severity, LogSeverity::Warning) << row.Name;
            // Type and detail are laid end to end, so one warning gives two strings and a repeated
            // one would give four and fail the comparison.
            warning.insert(warning.end(), {record.Type, record.Detail});
        }
        EXPECT_EQ(warning, row.Warning) << row.Name;
    }
}

TEST(MatchActions, OnlyTheFirstTapOfAnySecondPasses)
{
    // The taps come at 0 s, 0.5 s (two of them), 3.5 s and 5 s. The first opens a window of one
    // second that swallows both taps at 0.5 s, and the last two each find it closed again, which
    // makes three messages.
    ActionsFixture f(Casual());
    f.Actions.DoAction(MatchAction::RematchCasual);
    f.Loop.RunFor(0.5s);
    f.Actions.DoAction(MatchAction::RematchCasual); // dropped, not delayed
    // A different action is dropped too, because the window is shared by all actions and not kept
    // for each one.
    f.Actions.DoAction(MatchAction::ExitGame);
    f.Loop.RunFor(3s);
    EXPECT_EQ(f.Host.Keys(), std::vector<std::string> {"REMATCH_CASUAL"});

    f.Actions.DoAction(MatchAction::RematchCasual);
    f.Loop.RunFor(1.5s);
    // No time passes between this tap and the check below, so a tap that counts must send its
    // message within the call.
    f.Actions.DoAction(MatchAction::RematchCasual);
    EXPECT_EQ(
        f.Host.Keys(), (std::vector<std::string> {"REMATCH_CASUAL", "REMATCH_CASUAL", "REMATCH_CASUAL"}));

    f.Actions.Dispose();
    // The wait outlasts the window of the tap before, so the silence that follows comes from
    // Dispose and not from the dropping of quick taps.
    f.Loop.RunFor(1.5s);
    f.Actions.DoAction(MatchAction::ExitGame);
    EXPECT_EQ(f.Host.Sent.size(), 3u);
}

TEST(MatchActions, DecliningARematchAlwaysOffersTheNextGame)
{
    // The list is compared in order: the refusal goes out before the "UPDATE" that shows the next
    // game cell. With a blitz match there is no casual rematch to decline, so a warning takes the
    // refusal's place; without a match even that is left out. The "UPDATE" goes out in all three
    // rows.
    const struct {
        const char* Name;
        MatchRef Match;
        std::vector<std::string> Sent;
        size_t Warnings;
    } rows[] = {
        {"casual", Casual(),
            {HostJson(MatchTopic, "DECLINE_REMATCH_CASUAL", "{}", "m-1"),
                UpdateJson(true, false, true, false)},
            0},
        {"blitz", Blitz("b-1", MultiplayerMatchStatus::Ended), {UpdateJson(true, false, true, false)}, 1},
        {"no match", nullptr, {UpdateJson(false, false, true, false)}, 0},
    };
    for (const auto& row : rows) {
        ActionsFixture f(row.Match);
        f.Tap(MatchAction::DeclineRematchCasual);
        EXPECT_EQ(f.Host.Sent, row.Sent) << row.Name;
        EXPECT_EQ(f.Remote.Records.size(), row.Warnings) << row.Name;
    }
}

TEST(MatchActions, ShareSendsTheTextWithTheLatestShareButtonRect)
{
    ActionsFixture f(Casual({.Status = MultiplayerMatchStatus::Ended, .LocalScore = 150}));
    f.Actions.SetShareButtonRect({10, 20, 300, 132});
    // The second rect replaces the first, and its fraction has to survive as 2400.5 in the
    // message.
    f.Actions.SetShareButtonRect({12, 2400.5f, 320, 140});
    f.Tap(MatchAction::ShowShare);
    EXPECT_EQ(f.Host.Sent,
        std::vector<std::string> {HostJson(GameUI, "SHOW_SHARE",
            R"({"message":"I just beat ada 150-0 in Kavelo!","button-rect":{"left":12.0,"top":2400.5,"width":320.0,"height":140.0}})",
            "m-1")});
    EXPECT_TRUE(f.Remote.Records.empty());

    // A match still in play has nothing to tell; only the text builder speaks up.
    f.Show(Casual({.Uuid = "m-2"}));
    // The count of one below is the message from the first share, so this tap has added none.
    f.Tap(MatchAction::ShowShare);
    EXPECT_EQ(f.Host.Sent.size(), 1u);
    EXPECT_EQ(f.Remote.Types(), std::vector<std::string> {"Sharing match not over"});
}

TEST(MatchActions, OpeningTheChatClearsItsUnreadCount)
{
    ActionsFixture f(Casual({.Unread = 3}));
    // Shows that the count really came in with the match; otherwise the zero at the end would
    // prove nothing.
    ASSERT_EQ(f.Chat.UnreadCount(), 3);
    f.Tap(MatchAction::ShowChat);
    EXPECT_EQ(f.Host.Keys(), std::vector<std::string> {"SHOW_CHAT"});
    EXPECT_EQ(f.Chat.UnreadCount(), 0);
}

TEST(GameUIMessager, TellsTheHostWhetherChatIsOpenAndWhereTheTablesFootIs)
{
    const struct {
        const char* Name;
        MatchRef Match;
        bool Chat;
    } rows[] = {
        {"casual", Casual(), true},
        {"muted", Casual({.Muted = true}), false},
        {"blitz", Blitz("b-1", MultiplayerMatchStatus::Open), true},
        {"waiting for the opponent", BlitzWithoutOpponent(), false},
        {"computer", Computer(), false},
        {"no match", nullptr, false},
    };
    for (const auto& row : rows) {
        ActionsFixture f(row.Match);
        // SendUpdate takes the next game cell first, while UpdateJson has the interstitial before
        // it. The call (false, true, true) is therefore expected as interstitial true, cell false
        // and rate-us true.
        f.Messager.SendUpdate(false, true, true);
        f.Messager.SendUpdate(false, false, false, "r-7"); // the answer to the host's request
        EXPECT_EQ(f.Host.Sent,
            (std::vector<std::string> {
                UpdateJson(row.Chat, true, false, true), UpdateJson(row.Chat, false, false, false, "r-7")}))
            << row.Name;
    }
}

TEST(GameUIMessager, WithoutAFootToMeasureTheRatiosAreLeftOpen)
{
    ActionsFixture f(Casual());
    // Messager was built before this, so it has to look into Refs at each send; had it kept the
    // positioner from the start, the ratios would still be numbers. With nothing to measure they
    // become null, not 0, and the rest of the message still goes out.
    f.Refs.Assign({});
    f.Messager.SendUpdate(true, false, false);
    EXPECT_EQ(f.Host.Sent,
        std::vector<std::string> {HostJson(GameUI, "UPDATE",
            R"({"emotes_available":false,"emotes_enabled":false,"game_footer_height_ratio":null,)"
            R"("is_chat_available":true,"messaging_buttons_height_ratio":null,"show_interstitial":false,)"
            R"("show_next_game_cell":true,"show_rate_us":false})")});
}
