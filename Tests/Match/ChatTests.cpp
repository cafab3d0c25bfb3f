/*
 * Follows the unread count from a match record or a pushed bus message to the value ChatBloc
 * shows. The fixture wires a real ChatRepository, focus listener and MatchBloc to a fake bus, so a
 * test acts by showing a match, delivering counts or changing the focus. The loaded record gives
 * the first count, pushed counts for its chat then replace it, and opening the chat sets both the
 * shown count and the record to 0.
 */
#include "BlocFixtures.h"
#include "Match/Chat/ChatBloc.h"
#include "Models/MatchExtensions.h"
#include "Runtime/JsonFull.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;

// The members are initialized in the order they are declared, and Chat is built from Repository,
// Focus and Matches, so it has to stay below them.
struct ChatFixture {
    TestLoop Test;
    RemoteCapture Remote;
    FakeBus Bus;
    ChatRepository Repository {Bus};
    GameFocusListener Focus;
    MatchBloc Matches;
    ChatBloc Chat {Repository, Focus, Matches};

    void Show(MatchRef match)
    {
        Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(std::move(match)));
    }
    // The payload maps chat ids to counts, so one message can speak of several chats.
    void PushCounts(Data counts) { Bus.Deliver("CLIENT.CHAT", "UNREAD_COUNT", std::move(counts)); }
    // The count held in the match record, as opposed to the one ChatBloc shows. The fallback of
    // -100 keeps "no multiplayer match" apart from a real count of 0.
    int RecordCount() const
    {
        return MatchExtensions::WhereMultiplayer(Matches.CurrentMatch())
            .Map(
                [](const std::shared_ptr<const MultiplayerMatch>& match) { return match->ChatUnreadCount(); })
            .GetOrElse(-100);
    }
};

TEST(ChatBloc, StartsFromTheRecordAndFollowsThePushedCountsOfItsChat)
{
    ChatFixture f;
    std::vector<int> shown;
    auto subscription =
        f.Chat.OnUnreadCountChanged().Subscribe([&](const int& count) { shown.push_back(count); });
    f.Show(Casual({.Unread = 3, .Chat = "c1"}));
    EXPECT_EQ(f.Chat.CurrentState()->ToString(), "ChatCount:3 Focused:True");

    // The rows run in order against one bloc: the first sets 5, and the four after it must leave
    // that 5 alone, whether the payload names another chat, holds a negative or non-integer count
    // or is no object at all. Moving a row changes what the others prove.
    const struct {
        const char* Name;
        Data Counts;
        int Expected;
    } rows[] = {
        {"its chat among others", Data {{"c2", 1}, {"c1", 5}}, 5},
        {"only another chat", Data {{"c2", 1}}, 5},
        {"a negative count", Data {{"c1", -1}}, 5},
        {"not integers", Data {{"c1", "seven"}}, 5},
        {"not an object", Data::array({1, 2}), 5},
        {"zero", Data {{"c1", 0}}, 0},
    };
    for (const auto& row : rows) {
        f.PushCounts(row.Counts);
        EXPECT_EQ(f.Chat.UnreadCount(), row.Expected) << row.Name;
    }
    // 0 on subscribing, 3 from the record, then 5 and 0 from the pushes. Ignored pushes notify
    // nobody.
    EXPECT_EQ(shown, (std::vector<int> {0, 3, 5, 0}));
}

TEST(ChatBloc, IgnoresPushedCountsWhileTheGameIsUnfocused)
{
    ChatFixture f;
    f.Show(Casual({.Unread = 3}));
    f.Focus.OnGameUnfocused();
    // The same counts are pushed before and after the focus returns, so the focus alone explains
    // why 3 stays the first time and 7 is shown the second time.
    f.PushCounts(Data {{"c1", 7}});
    EXPECT_EQ(f.Chat.UnreadCount(), 3);
    f.Focus.OnGameFocused();
    f.PushCounts(Data {{"c1", 7}});
    EXPECT_EQ(f.Chat.UnreadCount(), 7);
}

TEST(ChatBloc, OpeningTheChatClearsTheCountAndTheRecord)
{
    // In the first row the record already holds 0 while a push has raised the shown count to 5.
    // Opening the chat must clear the shown count even though the record has nothing left to
    // change.
    const struct {
        const char* Name;
        int RecordCount;
    } rows[] = {
        {"the record still says 0", 0},
        {"the record says 3", 3},
    };
    for (const auto& row : rows) {
        ChatFixture f;
        f.Show(Casual({.Unread = row.RecordCount}));
        f.PushCounts(Data {{"c1", 5}});
        ASSERT_EQ(f.Chat.UnreadCount(), 5) << row.Name;

        f.Chat.PushEvent(std::make_shared<ChatBloc::ChatOpened>());
        EXPECT_EQ(f.Chat.UnreadCount(), 0) << row.Name;
        EXPECT_EQ(f.RecordCount(), 0) << row.Name;
    }
}

TEST(ChatBloc, HasNoCountWithoutAMultiplayerMatch)
{
    ChatFixture f;
    // Opening the chat with no match, and again below with a computer match, has no effect and
    // leaves no remote record, as the last check confirms.
    f.Chat.PushEvent(std::make_shared<ChatBloc::ChatOpened>());
    f.Show(Computer());
    EXPECT_EQ(f.Chat.CurrentState()->ToString(), "ChatBloc+NoMatch");
    f.Chat.PushEvent(std::make_shared<ChatBloc::ChatOpened>());
    f.PushCounts(Data {{"c1", 4}});
    EXPECT_EQ(f.Chat.UnreadCount(), 0);

    // A switch passes through no match, and the next match's record sets the count.
    f.Matches.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
    f.Show(Blitz("b-1", MultiplayerMatchStatus::Open));
    EXPECT_EQ(f.Chat.CurrentState()->ToString(), "ChatCount:0 Focused:True");
    f.PushCounts(Data {{"c2", 2}});
    EXPECT_EQ(f.Chat.UnreadCount(), 2);
    EXPECT_TRUE(f.Remote.Records.empty());
}

TEST(ChatRepository, ReadsTheCountOfAMatchsChat)
{
    FakeBus bus;
    RemoteCapture remote;
    ChatRepository repository(bus);
    std::vector<MatchChatUnreadCount> heard;
    auto subscription =
        repository.IncomingChats().Subscribe([&](const MatchChatUnreadCount& c) { heard.push_back(c); });
    bus.Deliver("CLIENT.CHAT", "MESSAGES", Data {{"unread_chat_message_count", 4}}, "m-1");
    // A payload without the expected field is skipped, not read as 0, so one count is heard. The
    // match uuid comes from the message itself, not from its data.
    bus.Deliver("CLIENT.CHAT", "MESSAGES", Data {{"other", 4}}, "m-1");
    EXPECT_EQ(heard, (std::vector<MatchChatUnreadCount> {{"m-1", 4}}));
}

} // namespace
} // namespace Kavelo
