/*
 * Checks how match records from the wire become models and go back, and how MatchTurn keeps a
 * match in step with its game turn. The tests start from a sample record or from the text of one
 * dealt state and change a single part, so a different result comes from that part.
 * MatchConversion reads a record from the point of view of the user uuid it is given, and this
 * decides who is the local player, whose turn it is and which side the events name. MatchTurn then
 * works on the pair of match and turn that ToMatchTurn builds.
 */
#include "Game/Serialization/GameEventType.h"
#include "Match/Conversion/MatchConversion.h"
#include "Match/Conversion/MatchTurn.h"
#include "Match/Simulated/SampleMatches.h"
#include "Match/Wire/MatchMask.h"
#include "Models/BlitzMatch.h"
#include "Models/CasualMatch.h"
#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

const std::string Local(SampleMatches::LocalUserUuid);
const std::string Opponent(SampleMatches::OpponentUuid);
/// The deal of the sample match in its text form.
const std::string Dealt =
    "r:1;t:1;u:1;l:0;v:0;g:0;b:0;m:0;z:1;p:;o:00,10,11,20,21,22,30;a:31,32,33,40,41,42,43;"
    "n:;s:;e:;w:;y:44,50,51,52,53,54,55,60,61,62,63,64,65,66";

// The number of events also sets how far the game has come: Sample(4) goes with step 4, and
// Sample(0) has no turn at all.
TopicMessageMultiplayerMatch Sample(int events = 0)
{
    return SampleMatches::CasualMatch("m1", events);
}

// Changes the first occurrence only. If the text is not found, find returns npos and replace
// throws std::out_of_range, so a changed sample stops the test instead of quietly leaving the
// input as it was.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

} // namespace

TEST(MatchConversion, ReadsTheKindFromTheMaskAndRefusesAnAIRecord)
{
    auto record = Sample();
    const struct {
        int TypeCode;
        MatchType Type;
    } cases[] = {{0, MatchType::Casual}, {1, MatchType::Casual}, {2, MatchType::Blitz}};
    for (const auto& c : cases) {
        // The kind sits in bits 4 to 7 of the mask. The sample's 8721 is 0x2211, so code 2 makes
        // it 0x2221, a blitz match, and the other bits stay as they are. Code 0 is read as casual,
        // like code 1.
        record.Mask = (record.Mask & ~0xF0) | (c.TypeCode << 4);
        EXPECT_EQ(MatchConversion::GetMatch(record, Local)->Type(), c.Type) << c.TypeCode;
    }
    record.Mask = (record.Mask & ~0xF0) | (3 << 4);
    EXPECT_THROW(MatchConversion::GetMatch(record, Local), InvalidOperationException);
}

TEST(MatchConversion, ReadsABlitzMatchWithItsClockAndTheMutedBit)
{
    // The change is made in the JSON text so that the clock fields pass through FromJson too. The
    // mask 74273 is 0x12221: kind 2 for blitz, and bit 16 for muted.
    auto record = TopicMessageMultiplayerMatch::FromJson(ParseJson(Replace(Sample().ToString(),
        R"("mask":8721)", R"("mask":74273,"expires":"2030-01-01T12:10:00Z","timeout":30)")));
    auto blitz = std::dynamic_pointer_cast<const BlitzMatch>(MatchConversion::GetMatch(record, Local));
    ASSERT_TRUE(blitz);
    EXPECT_EQ(blitz->TurnDuration(), Seconds(30));
    EXPECT_TRUE(blitz->IsMuted());
    EXPECT_FALSE(blitz->HasStaleExpireTime());
    EXPECT_EQ(blitz->LocalPlayer()->Uuid(), Local);
    EXPECT_EQ(blitz->OpponentPlayer().ValueUnsafe()->Uuid(), Opponent);
}

TEST(MatchConversion, AMatchWithoutTheLocalUserCannotBeRead)
{
    // Caught by hand because the name of the missing argument matters here, and EXPECT_THROW
    // checks the type alone.
    try {
        MatchConversion::GetMatch(Sample(), "somebody_else");
        FAIL();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "localPlayer");
    }
    auto withoutPlayers = Sample();
    withoutPlayers.Players = Nothing();
    EXPECT_THROW(MatchConversion::GetMatch(withoutPlayers, Local), ArgumentNullException);
}

TEST(MatchConversion, AnActivePlayerWhoIsNotInTheMatchIsNobodyWithAWarning)
{
    RemoteCapture remote;
    using WhoseTurn = MultiplayerMatch::WhoseTurn;
    auto record = Sample();
    // An empty uuid is a normal way to say that nobody is to move and gives no warning. An unknown
    // uuid gives the same turn but is reported. A null Warning means that no record is expected.
    const struct {
        std::string Active;
        WhoseTurn Turn;
        const char* Warning;
    } cases[] = {
        {"", WhoseTurn::Nobody, nullptr},
        {Local, WhoseTurn::LocalPlayer, nullptr},
        {Opponent, WhoseTurn::Opponent, nullptr},
        {"stranger", WhoseTurn::Nobody, "No matching uuid for ActivePlayerUuid"},
    };
    for (const auto& c : cases) {
        remote.Records.clear();
        record.ActivePlayerUuid = c.Active;
        EXPECT_EQ(MatchConversion::GetMatch(record, Local)->Turn(), c.Turn) << c.Active;
        ASSERT_EQ(remote.Records.size(), c.Warning ? 1u : 0u) << c.Active;
        if (c.Warning) {
            EXPECT_EQ(remote.Records[0].Type, c.Warning);
            EXPECT_EQ(remote.Records[0].Origin, "MatchConversion");
        }
    }
    auto onlyLocal = record.Players.ValueUnsafe();
    // Takes the opponent off the end of the list. The missing opponent is then the one thing
    // reported, and the unknown active uuid gets no warning of its own.
    onlyLocal.pop_back();
    record.Players = onlyLocal;
    remote.Records.clear();
    record.ActivePlayerUuid = "stranger";
    EXPECT_EQ(MatchConversion::GetMatch(record, Local)->Turn(), WhoseTurn::Nobody);
    ASSERT_EQ(remote.Types(), std::vector<std::string> {"No opponent uuid in match"});
}

TEST(MatchConversion, AModelBecomesTheSameRecordWithoutTheMutedBit)
{
    auto record = Sample(3);
    // Bit 16 adds 65536, which turns 8721 into 74257. The model knows it is muted, but writing it
    // back gives 8721 again.
    record.Mask |= 1 << 16;
    auto turn = MatchConversion::ToMatchTurn(record, Local);
    EXPECT_TRUE(turn->MultiplayerMatch()->IsMuted());
    auto written = MatchConversion::ToTopicMessageMatch(*turn, Local);
    EXPECT_EQ(written.Mask, 8721);
    // The mask is the one expected difference, so it is evened out before the texts are compared.
    // Any other field lost on the way would still show.
    written.Mask = record.Mask;
    EXPECT_EQ(written.ToString(), record.ToString());
}

TEST(MatchConversion, TheOpponentsTurnIsMirroredAndTheLocalUsersOwnIsNot)
{
    auto record = Sample(3);
    // One record, read once by its writer and once by the other player. For the second reader good
    // guy and bad guy change places, both in the event keys and in the game data, so each reader
    // is the good guy in their own copy.
    auto own = MatchConversion::GetGameTurn(record, Local).ValueUnsafe();
    auto mirrored = MatchConversion::GetGameTurn(record, Opponent).ValueUnsafe();
    ASSERT_EQ(own->GameEvents().size(), 3u);
    EXPECT_EQ(own->GameEvents()[1].EventKey(), GameEventType::GoodGuyPlayedBone);
    EXPECT_EQ(mirrored->GameEvents()[1].EventKey(), GameEventType::BadGuyPlayedBone);
    EXPECT_EQ(own->GameEvents()[1].GameData().GoodGuy, mirrored->GameEvents()[1].GameData().BadGuy);
    // Reading and writing as the same user must give back the same JSON, so the writer's turn
    // survives the round trip unchanged.
    EXPECT_EQ(ToJsonText(MatchConversion::ToMatchData(own, Local).ValueUnsafe().ToJson()),
        ToJsonText(record.MatchData.ValueUnsafe().ToJson()));
    // Read by the opponent and written back by the opponent, the turn names its new writer.
    EXPECT_EQ(MatchConversion::ToMatchData(mirrored, Opponent).ValueUnsafe().CreatorUuid, Opponent);
}

TEST(MatchConversion, ARecordWithoutEventsHasNoTurnAndATurnNeedsItsWriter)
{
    auto record = Sample();
    // Match data is present but holds no events, which counts as no turn and not as an empty one.
    record.MatchData = MatchData(Local, true, {});
    EXPECT_TRUE(MatchConversion::ToMatchTurn(record, Local)->GameTurn().IsNothing());
    auto turn = MatchConversion::GetGameTurn(Sample(2), Local);
    // An empty writer is refused only when there is a turn to write. With no turn, the next line
    // passes the same empty uuid and gets nothing back.
    EXPECT_THROW(MatchConversion::ToMatchData(turn, ""), ArgumentNullException);
    EXPECT_TRUE(MatchConversion::ToMatchData(Nothing(), "").IsNothing());
}

TEST(MatchConversion, AStateTheTableCannotShowIsAnUnreadableEvent)
{
    // The untouched deal has to be readable first, or the failures below would prove nothing about
    // the single change each of them makes.
    ASSERT_NO_THROW(MatchConversion::ToGameEvent(MatchDataEvent("m1", "HDNN", Dealt)));
    // The deal places 28 bones once each: 7 in each hand and 14 in the boneyard. Writing 00 over
    // 31 makes 00 appear in both hands, and p:66 puts on the board a bone the boneyard still
    // lists. XX marks an empty space, which a hand or an arm may not contain.
    const struct {
        const char* Why;
        std::string Text;
    } cases[] = {
        {"a boneyard space in a hand", Replace(Dealt, "o:00,", "o:XX,")},
        {"a boneyard space in an arm", Replace(Dealt, "e:;", "e:XX;")},
        {"the same bone twice", Replace(Dealt, "a:31,", "a:00,")},
        {"a bone on the board and in the boneyard", Replace(Dealt, "p:;", "p:66;")},
        {"a boneyard of five slots",
            Replace(Dealt, "y:44,50,51,52,53,54,55,60,61,62,63,64,65,66", "y:44,50,51,52,53")},
    };
    for (const auto& c : cases)
        EXPECT_THROW(MatchConversion::ToGameEvent(MatchDataEvent("m1", "HDNN", c.Text)), FormatException)
            << c.Why;
    // The refusal reaches whoever reads the whole match.
    auto record = Sample(2);
    auto events = record.MatchData.ValueUnsafe().MatchDataEvents;
    // Only the second of two events is broken, and still the whole read fails: a bad event is not
    // skipped to save the others. The list is a copy, so it has to be put back into the record.
    events[1].SerializedGameData = cases[2].Text;
    record.MatchData = MatchData(Local, true, events);
    EXPECT_THROW(MatchConversion::ToMatchTurn(record, Local), FormatException);
    // An emptied boneyard (every slot a space) and no boneyard at all are both fine.
    auto spaces = Replace(
        Dealt, "y:44,50,51,52,53,54,55,60,61,62,63,64,65,66", "y:XX,XX,XX,XX,XX,XX,XX,XX,XX,XX,XX,XX,XX,XX");
    EXPECT_NO_THROW(MatchConversion::ToGameEvent(MatchDataEvent("m1", "HDNN", spaces)));
    // Sections that are left out are accepted, so a text with nothing but r:1 can be read.
    EXPECT_NO_THROW(MatchConversion::ToGameEvent(MatchDataEvent("m1", "HDNN", "r:1")));
    // An empty event key is refused as a missing argument, not as a format error, even though the
    // state text beside it is readable.
    EXPECT_THROW(MatchConversion::ToGameEvent(
                     MatchDataEvent::FromJson(ParseJson(R"({"g":"r:1","e":"","matchUUID":"m1"})"))),
        ArgumentNullException);
}

TEST(MatchTurn, SyncsScoresStepAndTheEndOfTheGameFromTheLatestState)
{
    auto pair = MatchConversion::ToMatchTurn(Sample(4), Local);
    EXPECT_EQ(MatchTurn::WhereMatchBehind(pair), Nothing());
    // The last argument sets the match back to step 1 while its turn is still at step 4. That
    // makes it behind, and the sync brings it up to 4. The cast is there because CopyWith is
    // called on the casual type.
    auto behind = MatchTurn::CopyWithMatch(pair,
        std::dynamic_pointer_cast<const CasualMatch>(pair->MultiplayerMatch())
            ->CopyWith({}, {}, {}, {}, {}, 1));
    EXPECT_TRUE(MatchTurn::WhereMatchBehind(behind).IsSomething());
    auto synced = MatchTurn::SyncGameData(behind).ValueUnsafe();
    EXPECT_EQ(synced->Match()->Step(), 4);

    // Level scores are no win for the local player.
    auto over = MatchTurn::SyncGameOverStatus(pair).ValueUnsafe()->MultiplayerMatch();
    EXPECT_EQ(over->Status(), MultiplayerMatchStatus::Ended);
    EXPECT_EQ(over->LocalPlayer()->Status(), PlayerInMatchStatus::Lost);
    EXPECT_EQ(over->OpponentPlayer().ValueUnsafe()->Status(), PlayerInMatchStatus::Won);

    // Without a turn there is nothing to sync from, so the answer is nothing and not an error. A
    // pair with neither match nor turn, in contrast, cannot be made.
    auto noTurn = MatchConversion::ToMatchTurn(Sample(0), Local);
    EXPECT_TRUE(MatchTurn::SyncGameOverStatus(noTurn).IsNothing());
    EXPECT_TRUE(MatchTurn::WhereMatchBehind(noTurn).IsNothing());
    EXPECT_THROW(MatchTurn::FromMatchAndTurn(MatchRef(), nullptr), InvalidOperationException);
}

TEST(MatchTurn, TheStaleFlagIsSetAfterTheOpponentIsMadeActive)
{
    auto record = Sample(2);
    // The sample is casual, so its mask is replaced to get a blitz match, the kind that carries an
    // expire time.
    record.Mask = MatchMask::GetMask(
        MatchType::Blitz, MatchVariant::Fives, MatchWinScoreLevel::Blitz, OpponentType::Random);
    auto pair = MatchConversion::ToMatchTurn(record, Local);
    // The inner call runs first: the turn passes to the opponent, and then the flag is set on the
    // result. The published match must show both changes.
    auto published = MatchTurn::SetExpireTimeStale(MatchTurn::SetOpponentAsActive(pair));
    auto blitz = std::dynamic_pointer_cast<const BlitzMatch>(published->MultiplayerMatch());
    EXPECT_TRUE(blitz->HasStaleExpireTime());
    EXPECT_EQ(blitz->Turn(), MultiplayerMatch::WhoseTurn::Opponent);
    auto casual = MatchConversion::ToMatchTurn(Sample(2), Local);
    // A casual match comes back as it was, so callers need not check the kind first.
    EXPECT_EQ(MatchTurn::SetExpireTimeStale(casual)->Match(), casual->Match());
}
