/*
 * Builds casual, blitz and computer matches with small helpers and checks how they compare, copy,
 * score and describe themselves. Matches are immutable and shared by pointer, so a change is a new
 * object made by one of the CopyWith methods. The helper functions over matches take either a
 * match or an option, and an absent match gets a neutral answer rather than an error. Several
 * tests hold a RemoteCapture to tell the outcomes that leave a log record from the silent ones.
 */
#include "Models/AIMatch.h"
#include "Models/BlitzMatch.h"
#include "Models/CasualMatch.h"
#include "Models/MatchExtensions.h"
#include "Models/MatchShare.h"
#include "Models/MatchWinScore.h"
#include "Models/User.h"
#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using Turn = MultiplayerMatch::WhoseTurn;

// The uuid is derived from the name, so "Ada" is "uuid-Ada" in the checks below.
PlayerRef PlayerNamed(const std::string& name, PlayerInMatchStatus status = PlayerInMatchStatus::InProgress,
    int score = 0, int accessMask = 1, std::string online = "")
{
    return std::make_shared<const Player>(
        std::make_shared<const User>("uuid-" + name, name), status, std::move(online), score, accessMask);
}

// By default this is an open match against Ada with the local player to move, three unread
// messages and one emote. Passing Nothing as the opponent gives a match that still waits for one.
std::shared_ptr<const CasualMatch> Casual(const std::string& uuid, int step = 0,
    MultiplayerMatchStatus status = MultiplayerMatchStatus::Open,
    Option<PlayerRef> opponent = PlayerNamed("Ada"), bool muted = false, PlayerRef local = PlayerNamed("Me"))
{
    return std::make_shared<const CasualMatch>(uuid, Nothing {}, Nothing {}, step, MatchVariant::Fives,
        MatchWinScoreLevel::Medium, OpponentType::Random, status, muted, 3, "chat",
        std::vector<Emote> {Emote("smile", uuid, 1, "uuid-Ada", "e-1")}, local, opponent, Turn::LocalPlayer);
}

// Here the opponent, Bo, is to move, the reverse of the casual helper, so tests can cover both
// sides of the turn.
std::shared_ptr<const BlitzMatch> Blitz(
    const std::string& uuid, MultiplayerMatchStatus status = MultiplayerMatchStatus::Open)
{
    return std::make_shared<const BlitzMatch>(uuid, Nothing {}, Nothing {}, 0, MatchVariant::Draw,
        MatchWinScoreLevel::High, OpponentType::Challenge, status, false, 0, "", Nothing {},
        PlayerNamed("Me"), PlayerNamed("Bo"), Turn::Opponent, UtcTime(std::chrono::seconds(100)),
        Seconds(30));
}

std::shared_ptr<const AIMatch> Computer(int playerScore, int aiScore, AIMatchDifficulty difficulty)
{
    return std::make_shared<const AIMatch>("ai-1", Nothing {}, Nothing {}, 0, MatchVariant::Fives,
        MatchWinScoreLevel::Medium, difficulty, playerScore, aiScore);
}

TEST(Match, EqualByUuidAndKind)
{
    const MatchRef first = Casual("m-1", 3);
    const MatchRef sameUuid = Casual("m-1", 9);
    const MatchRef blitz = Blitz("m-1");
    // The operator compares uuid and kind and ignores the rest, so steps 3 and 9 are still the
    // same match. Equals looks at the uuid alone, with case, and so takes a blitz match with that
    // uuid as equal.
    EXPECT_TRUE(*first == *sameUuid);
    EXPECT_FALSE(*first == *blitz);
    EXPECT_TRUE(first->Equals(*blitz));
    EXPECT_FALSE(first->Equals(*Casual("M-1")));
    // Options of matches compare the matches they hold, not the pointers, so two separate objects
    // count as equal here.
    EXPECT_EQ(MatchOption(first), MatchOption(sameUuid));
    EXPECT_NE(MatchOption(first), MatchOption(blitz));
    // Matches that are equal must hash alike. Two kinds with one uuid share a hash as well, which
    // is a collision that the comparison has to settle.
    EXPECT_EQ(first->Hash(), blitz->Hash());
}

TEST(User, TypedEqualityByUuidOptionsByIdentity)
{
    const auto one = std::make_shared<const User>("u", "Ann");
    const auto two = std::make_shared<const User>("u", "Ann");
    EXPECT_TRUE(one->Equals(*two));
    // Unlike an option of a match, an option of a user compares pointers: two objects with the
    // same uuid differ. Use Equals to ask whether they are the same user.
    EXPECT_NE(Option<std::shared_ptr<const User>>(one), Option<std::shared_ptr<const User>>(two));
    EXPECT_EQ(Option<std::shared_ptr<const User>>(one), Option<std::shared_ptr<const User>>(one));
    EXPECT_EQ(one->ToData().dump(), R"({"player_uuid":"u","username":"Ann"})");
    EXPECT_EQ(one->ToString(), "<User> u Ann");
}

TEST(Match, CopiesNeverCarryEmotesOrAStaleExpiry)
{
    const auto casual = Casual("m-1");
    ASSERT_TRUE(casual->Emotes().IsSomething());
    // The empty third argument leaves a value as it was. The others set, among the values checked
    // below, the local score to 12, the opponent's status to Lost and the step to 7.
    const auto copied =
        casual->CopyWith(12, 30, {}, PlayerInMatchStatus::Lost, MultiplayerMatchStatus::Ended, 7);
    EXPECT_TRUE(copied->Emotes().IsNothing());
    EXPECT_EQ(copied->LocalPlayer()->Score(), 12);
    EXPECT_EQ(copied->OpponentPlayer().ValueUnsafe()->Status(), PlayerInMatchStatus::Lost);
    EXPECT_EQ(copied->Status(), MultiplayerMatchStatus::Ended);
    EXPECT_EQ(copied->Step(), 7);
    EXPECT_EQ(copied->ChatUnreadCount(), 3);
    // The source of the copy stays at step 0. The copy holds a new player object with the same
    // uuid, so code that compares player pointers sees a change.
    EXPECT_EQ(casual->Step(), 0);
    EXPECT_NE(copied->LocalPlayer(), casual->LocalPlayer());
    EXPECT_EQ(copied->LocalPlayer()->Uuid(), "uuid-Me");
    EXPECT_EQ(casual->CopyWithZeroUnreadCount()->ChatUnreadCount(), 0);
    EXPECT_EQ(casual->CopyWithOpponentAsActivePlayer()->Turn(), Turn::Opponent);

    const auto stale = Blitz("b-1")->CopyWithStaleExpireTime();
    EXPECT_TRUE(stale->HasStaleExpireTime());
    // Even a copy without arguments drops the stale mark, and so do the two special copies. Code
    // that needs the mark has to set it as the last step, after any other copy.
    EXPECT_FALSE(stale->CopyWith()->HasStaleExpireTime());
    EXPECT_FALSE(stale->CopyWithZeroUnreadCount()->HasStaleExpireTime());
    EXPECT_FALSE(stale->CopyWithOpponentAsActivePlayer()->HasStaleExpireTime());
    EXPECT_EQ(stale->CopyWith()->TurnDuration(), Seconds(30));

    const auto ai = Computer(10, 20, AIMatchDifficulty::Two);
    // Nothing keeps a value: the player's score becomes 50 and the step 4, while the computer's
    // score stays 20.
    const auto aiCopy = ai->CopyWith(Nothing {}, 50, Nothing {}, 4);
    EXPECT_EQ(aiCopy->PlayerScore(), 50);
    EXPECT_EQ(aiCopy->AIScore(), 20);
    EXPECT_EQ(aiCopy->Step(), 4);
    EXPECT_EQ(aiCopy->Difficulty(), AIMatchDifficulty::Two);
}

TEST(Match, RefusesAMissingLocalPlayer)
{
    try {
        // The opponent may be missing, as in a match that waits for one, but the local player may
        // not. The exception names the parameter, and FAIL is reached only if none was thrown.
        Casual("m", 0, MultiplayerMatchStatus::Open, PlayerNamed("Ada"), false, nullptr);
        FAIL();
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "localPlayer");
    }
}

TEST(Match, ComputerMatchCarriesItsOwnUuid)
{
    SeedSource::Reset(5);
    const AIMatch match(MatchVariant::Block, MatchWinScoreLevel::Low, AIMatchDifficulty::Three,
        UtcTime(std::chrono::seconds(1000)));
    EXPECT_EQ(match.Uuid().size(), 36u);
    // Each computer match needs a uuid of its own instead of a fixed name: equality goes by uuid
    // and kind, so a shared one would make all computer matches equal.
    EXPECT_NE(match.Uuid(), "AIMatch");
    EXPECT_EQ(match.Created(), match.Updated());
    EXPECT_EQ(match.Type(), MatchType::AI);
    // Built without a time, which is optional, and still given a different uuid.
    EXPECT_NE(
        AIMatch(MatchVariant::Block, MatchWinScoreLevel::Low, AIMatchDifficulty::Three).Uuid(), match.Uuid());
}

TEST(Match, ActivePlayerWarnsWhenNobodyMoves)
{
    Testing::RemoteCapture remote;
    const auto nobody = std::make_shared<const CasualMatch>("m-9", Nothing {}, Nothing {}, 0,
        MatchVariant::Fives, MatchWinScoreLevel::Low, OpponentType::Random, MultiplayerMatchStatus::Open,
        false, 0, "", Nothing {}, PlayerNamed("Me"), Nothing {}, Turn::Nobody);
    EXPECT_TRUE(nobody->ActivePlayer().IsNothing());
    EXPECT_TRUE(nobody->InactivePlayer().IsNothing());
    // Each of the two questions leaves its own record, with the match uuid as detail. Asking for a
    // player while nobody is to move is therefore answered, but not silently.
    ASSERT_EQ(remote.Records.size(), 2u);
    EXPECT_EQ(remote.Records[0].Type, "WhoseTurn is Nobody");
    EXPECT_EQ(remote.Records[0].Detail, "m-9");
    const auto blitz = Blitz("b");
    // The turn is the opponent's, so the active player is Bo and the inactive one is the local
    // player.
    EXPECT_EQ(blitz->ActivePlayer().ValueUnsafe()->Username(), "Bo");
    EXPECT_EQ(blitz->InactivePlayer().ValueUnsafe()->Username(), "Me");
}

TEST(MatchWinScore, Table)
{
    // The kind of match comes before the level: a blitz match plays to 50 at High, where a
    // computer match of Fives plays to 250. Outside blitz matches, the levels None and Blitz give
    // 100 in the rows below.
    const struct {
        MatchType Type;
        MatchVariant Variant;
        MatchWinScoreLevel Level;
        int Score;
    } rows[] = {
        {MatchType::Blitz, MatchVariant::Draw, MatchWinScoreLevel::High, 50},
        {MatchType::Blitz, MatchVariant::Block, MatchWinScoreLevel::Low, 30},
        {MatchType::Casual, MatchVariant::Block, MatchWinScoreLevel::None, 100},
        {MatchType::AI, MatchVariant::Fives, MatchWinScoreLevel::Blitz, 100},
        {MatchType::AI, MatchVariant::Fives, MatchWinScoreLevel::High, 250},
        {MatchType::Casual, MatchVariant::Draw, MatchWinScoreLevel::Medium, 120},
        {MatchType::AI, MatchVariant::Block, MatchWinScoreLevel::High, 150},
        {MatchType::None, MatchVariant::Draw, MatchWinScoreLevel::Low, 100},
    };
    for (const auto& [type, variant, level, score] : rows)
        EXPECT_EQ(MatchWinScore::Get(type, variant, level), score)
            << EnumName(type) << " " << EnumName(variant) << " " << EnumName(level);
}

TEST(MatchExtensions, ComputerMatch)
{
    // Fives at Medium plays to 150, so 150-150 is over. A tie is not a win for the player, and the
    // shared text therefore says "lost".
    const auto tied = Computer(150, 150, AIMatchDifficulty::One);
    EXPECT_TRUE(MatchExtensions::IsMatchOver(*tied));
    EXPECT_FALSE(MatchExtensions::DidPlayerWin(*tied));
    EXPECT_FALSE(MatchExtensions::IsPlayersTurn(*tied));
    EXPECT_EQ(MatchShare::GetShareMessage(tied), "I just lost to the Novice AI 150-150 in Kavelo!");
    EXPECT_EQ(MatchShare::GetShareMessage(Computer(151, 80, AIMatchDifficulty::Three)),
        "I just beat the Pro AI 151-80 in Kavelo!");
    const auto playing = Computer(10, 20, AIMatchDifficulty::Four);
    // With 10 and 20 points nobody has reached 150, so the match goes on and counts as the
    // player's turn.
    EXPECT_TRUE(MatchExtensions::IsPlayersTurn(*playing));
    EXPECT_EQ(MatchExtensions::GetOpponentName(*playing), "Dominologist");
    EXPECT_EQ(MatchExtensions::GetMatchDescription(*playing), "FIVES to 150");
    EXPECT_EQ(MatchExtensions::GetOpponentUuid(*playing), "");
    EXPECT_FALSE(MatchExtensions::HasMultiplayerOpponent(*playing));
    // Numbers outside the enumeration give an empty name, on both sides of its range.
    EXPECT_EQ(AIMatchDifficultyExt::Name(static_cast<AIMatchDifficulty>(4)), "");
    EXPECT_EQ(AIMatchDifficultyExt::Name(static_cast<AIMatchDifficulty>(-1)), "");
}

TEST(MatchExtensions, MultiplayerMatch)
{
    // Muted without an opponent: the muted text wins over the waiting text, yet GetIsMuted says
    // no, since there is nobody to mute.
    const auto mutedWaiting = Casual("m", 0, MultiplayerMatchStatus::Open, Nothing {}, true);
    EXPECT_EQ(MatchExtensions::GetOpponentName(*mutedWaiting), "Opponent Muted");
    EXPECT_FALSE(MatchExtensions::GetIsMuted(*mutedWaiting));
    EXPECT_FALSE(MatchExtensions::HasNonMutedMultiplayerOpponent(*mutedWaiting));
    EXPECT_EQ(MatchExtensions::GetOpponentName(*Casual("m", 0, MultiplayerMatchStatus::Open, Nothing {})),
        "Waiting for Opponent...");
    const auto open = Casual("m");
    EXPECT_EQ(MatchExtensions::GetOpponentName(*open), "Ada");
    EXPECT_EQ(MatchExtensions::GetOpponentUuid(*open), "uuid-Ada");
    EXPECT_TRUE(MatchExtensions::IsPlayersTurn(*open));
    EXPECT_FALSE(MatchExtensions::IsMatchOver(*open));
    // Loading does not count as over, but Muted does, although no winner is involved.
    EXPECT_FALSE(MatchExtensions::IsMatchOver(*Casual("m", 0, MultiplayerMatchStatus::Loading)));
    EXPECT_TRUE(MatchExtensions::IsMatchOver(*Casual("m", 0, MultiplayerMatchStatus::Muted)));
    EXPECT_TRUE(MatchExtensions::IsLoading(*Blitz("b", MultiplayerMatchStatus::Loading)));
    // The same status gives a different answer by kind: a blitz match is loading, a casual one is
    // not.
    EXPECT_FALSE(MatchExtensions::IsLoading(*Casual("m", 0, MultiplayerMatchStatus::Loading)));
    EXPECT_EQ(MatchExtensions::GetMatchDescription(*Blitz("b")), "DRAW to 50");
    // The last argument, the access mask, decides this: 16 marks the opponent as deleted, while
    // the default of 1 does not.
    EXPECT_TRUE(MatchExtensions::IsOpponentDeleted(
        MatchOption(Casual("m", 0, MultiplayerMatchStatus::Open, PlayerNamed("Gone", {}, 0, 16)))));
    EXPECT_FALSE(MatchExtensions::IsOpponentDeleted(MatchOption(open)));
    // The online text only has to be non-empty, so even a single space means Online.
    EXPECT_EQ(
        OnlineStatusExtensions::GetOnlineStatus(*PlayerNamed("x", {}, 0, 1, " ")), OnlineStatus::Online);
    EXPECT_EQ(OnlineStatusExtensions::GetOnlineStatus(*PlayerNamed("x")), OnlineStatus::Offline);
}

TEST(MatchExtensions, AbsentMatchAnswersNeutrally)
{
    const MatchOption none;
    int calls = 0;
    // Without a match neither callback runs. The second one is for a match that exists but is of
    // another kind, as the casual match below shows.
    MatchExtensions::IfBlitz(
        none, [&](const BlitzMatch&) { ++calls; }, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    // The two callbacks add different amounts, so the total tells which one ran: 1 from the
    // fallback here, then 10 more because a blitz match is also a multiplayer match, which makes
    // 11.
    MatchExtensions::IfBlitz(
        MatchOption(Casual("m")), [&](const BlitzMatch&) { calls += 10; }, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    MatchExtensions::IfMultiplayer(
        MatchOption(Blitz("b")), [&](const MultiplayerMatch&) { calls += 10; }, [] {});
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(MatchExtensions::GetMatchType(none), MatchType::None);
    EXPECT_EQ(MatchExtensions::GetMatchUuid(none), "");
    EXPECT_EQ(MatchExtensions::GetOpponentName(none), "");
    EXPECT_FALSE(MatchExtensions::IsMatchOver(none));
    EXPECT_TRUE(MatchExtensions::WhereAI(none).IsNothing());
    EXPECT_TRUE(MatchExtensions::WhereMultiplayer(MatchOption(Blitz("b"))).IsSomething());
    EXPECT_TRUE(MatchExtensions::WhereCasual(MatchOption(Blitz("b"))).IsNothing());
    EXPECT_EQ(MatchExtensions::GetMatchType(MatchOption(Blitz("b"))), MatchType::Blitz);
}

TEST(MatchShare, Texts)
{
    Testing::RemoteCapture remote;
    // The scores stay at 100 to 40, so the text depends only on the local player's status and the
    // match status.
    const auto ended = [](PlayerInMatchStatus local, MultiplayerMatchStatus status) {
        return MatchShare::GetShareMessage(
            Casual("m", 0, status, PlayerNamed("Ada", {}, 40), false, PlayerNamed("Me", local, 100)));
    };
    EXPECT_EQ(
        ended(PlayerInMatchStatus::Won, MultiplayerMatchStatus::Ended), "I just beat Ada 100-40 in Kavelo!");
    EXPECT_EQ(ended(PlayerInMatchStatus::Quit, MultiplayerMatchStatus::Quit), "I resigned a game with Ada.");
    EXPECT_EQ(ended(PlayerInMatchStatus::TimeExpired, MultiplayerMatchStatus::TimeExpired),
        "I let a game expire with Ada.");
    EXPECT_EQ(
        ended(PlayerInMatchStatus::QuitOn, MultiplayerMatchStatus::Quit), "Ada resigned a game with me.");
    EXPECT_EQ(ended(PlayerInMatchStatus::TimeExpiredOn, MultiplayerMatchStatus::TimeExpired),
        "Ada let a game expire with me.");
    // A declined match is over but has nothing to share, so there is no text and, as the next
    // check shows, no log record.
    EXPECT_EQ(ended(PlayerInMatchStatus::Lost, MultiplayerMatchStatus::Declined), std::nullopt);
    EXPECT_TRUE(remote.Records.empty());
    // Sharing an open match is logged as a warning and a null match as an error. Both give no
    // text, so only the records tell them apart, in the order of the calls.
    EXPECT_EQ(ended(PlayerInMatchStatus::InProgress, MultiplayerMatchStatus::Open), std::nullopt);
    EXPECT_EQ(MatchShare::GetShareMessage(nullptr), std::nullopt);
    ASSERT_EQ(remote.Records.size(), 2u);
    EXPECT_EQ(remote.Records[0].Type, "Sharing match not over");
    EXPECT_EQ(remote.Records[0].Severity, LogSeverity::Warning);
    EXPECT_EQ(remote.Records[1].Type, "Match is null");
    EXPECT_EQ(remote.Records[1].Severity, LogSeverity::Error);
    EXPECT_EQ(remote.Records[1].Origin, "MatchShare");
}

TEST(Match, Texts)
{
    // The text holds uuid, kind, step, variant and level. A multiplayer match adds its status and
    // both players, with "Nothing" for a missing opponent.
    EXPECT_EQ(Computer(1, 2, AIMatchDifficulty::One)->ToString(), "ai-1 AI 0 Fives Medium");
    EXPECT_EQ(Casual("m", 4, MultiplayerMatchStatus::Open, Nothing {})->ToString(),
        "m Casual 4 Fives Medium Open Player:<Player> <User> uuid-Me Me InProgress 0 Opponent:Nothing");
}

} // namespace
} // namespace Kavelo
