#include "Developer/Services/DeveloperSampleMatches.h"

#include "Game/BoneSet.h"
#include "Game/GameData.h"
#include "Game/GameDataHelper.h"
#include "Game/Serialization/GameEventType.h"
#include "Match/Simulated/SampleMatches.h"
#include "Match/Wire/MatchData.h"
#include "Match/Wire/MatchMask.h"
#include "Match/Wire/WireDateTime.h"
#include "Models/MatchEnums.h"
#include "Runtime/JsonFull.h"

#include <algorithm>
#include <fmt/format.h>
#include <random>

namespace Kavelo::DeveloperSamples {

namespace {

using namespace std::chrono_literals;

/// Which of a tester's samples a record is; its number ends the match uuid.
enum class Sample { BeforeDeal = 1, YourTurn, TheirTurn, Challenge, Blitz, Finished };

std::string MatchUuidOf(const Tester& tester, Sample sample)
{
    // The tester's number and the sample's: "5a3c0000-0003-4000-8000-000000000002".
    return fmt::format("5a3c0000-{}-4000-8000-{:012d}", tester.Uuid.substr(9, 4), int(sample));
}

/// The opponent of the sample: the opponents take turns.
const Tester& OpponentOf(Sample sample)
{
    const auto& opponents = Opponents();
    return opponents[(size_t(sample) - 1) % opponents.size()];
}

/// A shuffled deal of seven bones each, the writer of the record (GoodGuy) to move.
GameData Deal(const std::string& matchUuid, uint64_t seed)
{
    auto bones = BoneSet::Instance().Values();
    std::mt19937_64 random(seed);
    std::shuffle(bones.begin(), bones.end(), random);
    return SampleMatches::DealtGame(matchUuid, bones);
}

/// The player to move lays the first bone of the hand that fits an open end of the line (any bone on
/// an empty board), scoring a count that is a multiple of five in Fives; the key of the event, or
/// nothing when no bone fits.
std::optional<std::string_view> Play(GameData& data, MatchVariant variant)
{
    GamePlayer& player = data.CurrentPlayer();
    data.CalculateAll();
    for (int at = 0; at < player.Bones.Count(); ++at) {
        const Bone bone = player.Bones[at];
        std::optional<BranchSide> side;
        if (data.Board.IsEmpty())
            side = BranchSide::None;
        else if (bone.MatchesHead(data.Board.HeadAtBranchSide(BranchSide::East)))
            side = BranchSide::East;
        else if (bone.MatchesHead(data.Board.HeadAtBranchSide(BranchSide::West)))
            side = BranchSide::West;
        if (!side)
            continue;
        player.Bones.RemoveAt(at);
        if (*side == BranchSide::None)
            data.Board.Spinner = bone;
        else
            data.Board.AddBoneToBranchSide(bone, *side);
        data.CalculateAll();
        if (variant == MatchVariant::Fives && data.Board.BoardCount % 5 == 0 && data.Board.BoardCount > 0)
            player.Score += data.Board.BoardCount;
        data.IncrementStep();
        return data.IsGoodGuysTurn ? GameEventType::GoodGuyPlayedBone : GameEventType::BadGuyPlayedBone;
    }
    return std::nullopt;
}

/// The player to move draws the first bone of the boneyard; the key of the event, or nothing when
/// the boneyard is empty.
std::optional<std::string_view> Draw(GameData& data)
{
    for (int slot = 0; slot < data.Boneyard.SlotCount(); ++slot) {
        if (data.Boneyard[slot].IsABoneyardSpace())
            continue;
        data.CurrentPlayer().Bones.Add(data.Boneyard[slot]);
        data.LastBoneDrawn = data.Boneyard[slot];
        data.Boneyard.RemoveAtIndex(slot);
        data.IncrementStep();
        return data.IsGoodGuysTurn ? GameEventType::GoodGuyDrewFromBoneyard
                                   : GameEventType::BadGuyDrewFromBoneyard;
    }
    return std::nullopt;
}

/// One whole turn of the player to move: draws until a bone fits, the play, and the turn handed
/// over. Each event is kept when events is given.
void PlayTurn(GameData& data, MatchVariant variant, std::vector<MatchDataEvent>* events)
{
    const std::string matchUuid(data.MatchUuid.View());
    auto keep = [&](std::string_view key) {
        if (events)
            events->emplace_back(matchUuid, std::string(key), GameDataHelper::Serialize(data));
    };
    std::optional<std::string_view> played;
    while (!(played = Play(data, variant))) {
        const auto drew = Draw(data);
        if (!drew)
            break;
        keep(*drew);
    }
    if (played)
        keep(*played);
    data.IsGoodGuysTurn = !data.IsGoodGuysTurn;
    data.IncrementStep();
    keep(GameEventType::NewTurn);
}

Json PlayerObject(const Tester& tester, PlayerInMatchStatus status, int score)
{
    return Json {{"player_uuid", tester.Uuid}, {"username", tester.Username}, {"status", int(status)},
        {"is_online", "online"}, {"score", score}, {"access_mask", 1}};
}

struct RecordSetup {
    Sample Kind;
    MatchType Type = MatchType::Casual;
    MatchVariant Variant = MatchVariant::Fives;
    MatchWinScoreLevel WinScore = MatchWinScoreLevel::Medium;
    OpponentType Opponent = OpponentType::Random;
    MultiplayerMatchStatus Status = MultiplayerMatchStatus::Open;
};

Json Record(const Tester& tester, const RecordSetup& setup, UtcTime now)
{
    const Tester& opponent = OpponentOf(setup.Kind);
    const std::string uuid = MatchUuidOf(tester, setup.Kind);
    const UtcTime created = now - 2h;
    Json players = Json::object();
    players[tester.Uuid] = PlayerObject(tester, PlayerInMatchStatus::InProgress, 0);
    players[opponent.Uuid] = PlayerObject(opponent, PlayerInMatchStatus::InProgress, 0);
    return Json {{"match_uuid", uuid}, {"updated", WireDateTime::Format(now - 5min)},
        {"created", WireDateTime::Format(created)},
        {"mask", MatchMask::GetMask(setup.Type, setup.Variant, setup.WinScore, setup.Opponent)}, {"step", 0},
        {"active_player_uuid", tester.Uuid}, {"status", int(setup.Status)}, {"unread_chat_message_count", 0},
        {"related_chat_uuid", "chat-" + uuid}, {"emotes", nullptr}, {"players", std::move(players)},
        {"match_data", nullptr}};
}

/// A game some turns in, whose last turn the writer has just played: the record's turn data, its
/// step and whose turn it is now.
void PlayedThrough(Json& record, const Tester& writer, const Tester& other, MatchVariant variant, int turns)
{
    const std::string uuid = record["match_uuid"];
    GameData data = Deal(uuid, std::hash<std::string> {}(uuid));
    std::vector<MatchDataEvent> events;
    events.emplace_back(uuid, std::string(GameEventType::HandDealt), GameDataHelper::Serialize(data));
    // Both players' earlier turns leave the board as it stands; only the writer's last turn is kept.
    for (int turn = 0; turn < 2 * turns; ++turn)
        PlayTurn(data, variant, nullptr);
    events.clear();
    PlayTurn(data, variant, &events);
    record["step"] = data.Step;
    record["active_player_uuid"] = other.Uuid;
    record["match_data"] = MatchData(writer.Uuid, false, std::move(events)).ToJson();
    record["players"][writer.Uuid]["score"] = data.GoodGuy.Score;
    record["players"][other.Uuid]["score"] = data.BadGuy.Score;
}

/// A game that the writer won: its last turn ends the game, as the winner's module publishes it.
void WonBy(Json& record, const Tester& winner, int winnerScore, int loserScore)
{
    const std::string uuid = record["match_uuid"];
    GameData data = Deal(uuid, std::hash<std::string> {}(uuid));
    for (int turn = 0; turn < 4; ++turn)
        PlayTurn(data, MatchVariant::Fives, nullptr);
    data.GoodGuy.Score = winnerScore;
    data.BadGuy.Score = loserScore;
    data.IsOver = true;
    data.IncrementStep();
    std::vector<MatchDataEvent> events;
    events.emplace_back(uuid, std::string(GameEventType::GameOver), GameDataHelper::Serialize(data));
    record["step"] = data.Step;
    record["match_data"] = MatchData(winner.Uuid, false, std::move(events)).ToJson();
}

} // namespace

const std::vector<Tester>& Testers()
{
    static const std::vector<Tester> testers = [] {
        std::vector<Tester> all;
        for (int number = 1; number <= 6; ++number)
            all.push_back({fmt::format("7e570000-{:04d}-4000-8000-000000000000", number),
                fmt::format("tester{}", number)});
        return all;
    }();
    return testers;
}

const std::vector<Tester>& Opponents()
{
    static const std::vector<Tester> opponents = {
        {"0dd00000-0001-4000-8000-000000000000", "rosa"},
        {"0dd00000-0002-4000-8000-000000000000", "omar"},
        {"0dd00000-0003-4000-8000-000000000000", "lena"},
    };
    return opponents;
}

const Tester* FindPlayer(std::string_view username)
{
    for (const auto* players : {&Testers(), &Opponents()})
        for (const Tester& player : *players)
            if (player.Username == username)
                return &player;
    return nullptr;
}

std::vector<Json> MatchesOf(const Tester& tester, UtcTime now)
{
    std::vector<Json> matches;

    matches.push_back(Record(tester, {.Kind = Sample::BeforeDeal, .Variant = MatchVariant::Fives}, now));

    Json yourTurn = Record(tester, {.Kind = Sample::YourTurn, .Variant = MatchVariant::Draw}, now);
    PlayedThrough(yourTurn, OpponentOf(Sample::YourTurn), tester, MatchVariant::Draw, 3);
    matches.push_back(std::move(yourTurn));

    Json theirTurn = Record(tester, {.Kind = Sample::TheirTurn, .Variant = MatchVariant::Fives}, now);
    PlayedThrough(theirTurn, tester, OpponentOf(Sample::TheirTurn), MatchVariant::Fives, 2);
    matches.push_back(std::move(theirTurn));

    matches.push_back(Record(tester,
        {.Kind = Sample::Challenge,
            .Variant = MatchVariant::Block,
            .WinScore = MatchWinScoreLevel::Low,
            .Opponent = OpponentType::Challenge,
            .Status = MultiplayerMatchStatus::Matching},
        now));

    Json blitz = Record(tester,
        {.Kind = Sample::Blitz, .Type = MatchType::Blitz, .WinScore = MatchWinScoreLevel::Blitz}, now);
    blitz["expires"] = WireDateTime::Format(now + std::chrono::seconds(BlitzTurnSeconds));
    blitz["timeout"] = BlitzTurnSeconds;
    matches.push_back(std::move(blitz));

    Json finished = Record(tester, {.Kind = Sample::Finished, .WinScore = MatchWinScoreLevel::Low}, now);
    const Tester& loser = OpponentOf(Sample::Finished);
    finished["status"] = int(MultiplayerMatchStatus::Ended);
    // A record always names a player to move, also once the match is over.
    finished["active_player_uuid"] = loser.Uuid;
    finished["players"][tester.Uuid] = PlayerObject(tester, PlayerInMatchStatus::Won, 105);
    finished["players"][loser.Uuid] = PlayerObject(loser, PlayerInMatchStatus::Lost, 70);
    WonBy(finished, tester, 105, 70);
    matches.push_back(std::move(finished));

    return matches;
}

} // namespace Kavelo::DeveloperSamples
