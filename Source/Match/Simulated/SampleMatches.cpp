/*
 * Builds match records by playing a simple game on real game data. A deal fills both hands and the
 * boneyard, then each further event moves one bone and stores the whole game as it stands after
 * that move. The match record wraps those events with two players and a step equal to the number
 * of events. Moves follow fixed rules without a random choice, so the same deal leads to the same
 * play.
 */
#include "Match/Simulated/SampleMatches.h"

#include "Game/BoneSet.h"
#include "Game/GameDataHelper.h"
#include "Game/Serialization/GameEventType.h"
#include "Match/Wire/MatchMask.h"
#include "Runtime/Errors.h"

#include <chrono>
#include <optional>
#include <utility>

namespace Kavelo::SampleMatches {

GameData DealtGame(std::string_view matchUuid)
{
    return DealtGame(matchUuid, BoneSet::Instance().Values());
}

// A set of 28 bones is split 7, 7 and 14. The step starts at 1 because the deal itself counts as
// the first event.
GameData DealtGame(std::string_view matchUuid, std::span<const Bone> bones)
{
    GameData data;
    data.NewGame();
    for (size_t i = 0; i < bones.size(); ++i) {
        if (i < 7)
            data.GoodGuy.Bones.Add(bones[i]);
        else if (i < 14)
            data.BadGuy.Bones.Add(bones[i]);
        else
            data.Boneyard.Add(bones[i]);
    }
    data.IsGoodGuysTurn = true;
    data.DidGoodGuyStartThisRound = true;
    data.Step = 1;
    data.MatchUuid = GameData::MatchUuidText(matchUuid);
    return data;
}

MatchData SampleTurn(std::string_view matchUuid, int eventCount)
{
    std::vector<MatchDataEvent> events;
    GameData data = DealtGame(matchUuid);
    const std::string uuid(matchUuid);
    // The deal is written whatever the count, so a count of 0 still gives one event here. With a
    // count of 5 the loop adds four more and the step ends at 5.
    events.emplace_back(uuid, std::string(GameEventType::HandDealt), GameDataHelper::Serialize(data));
    for (int i = 1; i < eventCount; ++i) {
        // Chosen before the move, since a played bone passes the turn further down.
        GamePlayer& player = data.IsGoodGuysTurn ? data.GoodGuy : data.BadGuy;
        data.CalculateAll();
        // The first bone of the hand that fits an open end of the east-west line, as a player would lay it.
        std::optional<std::pair<int, BranchSide>> play;
        // The hand is searched in order, and for each bone east is tried before west. On an empty
        // board the first bone is taken without a side and becomes the spinner.
        for (int at = 0; at < player.Bones.Count() && !play; ++at) {
            if (data.Board.IsEmpty()) {
                play.emplace(at, BranchSide::None);
                break;
            }
            for (auto side : {BranchSide::East, BranchSide::West}) {
                if (player.Bones[at].MatchesHead(data.Board.HeadAtBranchSide(side))) {
                    play.emplace(at, side);
                    break;
                }
            }
        }
        // Finds the first slot that still holds a bone. Emptied slots remain as spaces, so they
        // have to be skipped, and -1 at the end means that nothing is left to draw.
        int slot = -1;
        for (int at = 0; at < data.Boneyard.SlotCount() && slot < 0; ++at)
            slot = data.Boneyard[at].IsABoneyardSpace() ? -1 : at;
        std::string_view key;
        if (play) {
            // Copied out before the removal, because the board needs the bone after it has left
            // the hand.
            const Bone bone = player.Bones[play->first];
            player.Bones.RemoveAt(play->first);
            if (play->second == BranchSide::None)
                data.Board.Spinner = bone;
            else
                data.Board.AddBoneToBranchSide(bone, play->second);
            // The key names the side that moved, so it is picked before the turn flips.
            key = data.IsGoodGuysTurn ? GameEventType::GoodGuyPlayedBone : GameEventType::BadGuyPlayedBone;
            data.IsGoodGuysTurn = !data.IsGoodGuysTurn;
        } else if (slot >= 0) {
            // A draw keeps the turn: the bone leaves its slot, which becomes a space.
            player.Bones.Add(data.Boneyard[slot]);
            data.Boneyard.RemoveAtIndex(slot);
            key = data.IsGoodGuysTurn ? GameEventType::GoodGuyDrewFromBoneyard
                                      : GameEventType::BadGuyDrewFromBoneyard;
        } else {
            // Failing here, rather than returning a shorter turn, keeps the number of events equal
            // to the count asked for.
            throw InvalidOperationException("a sample turn ran out of plays");
        }
        data.IncrementStep();
        events.emplace_back(uuid, std::string(key), GameDataHelper::Serialize(data));
    }
    return MatchData(std::string(LocalUserUuid), true, std::move(events));
}

TopicMessageMultiplayerMatch CasualMatch(std::string_view matchUuid, int eventCount)
{
    using namespace std::chrono;
    // A fixed time instead of the clock, so the record's times do not change between runs.
    const UtcTime created = sys_days(year(2030) / 1 / 1) + hours(12);
    PlayersDict players {
        {std::string(LocalUserUuid),
            std::make_shared<const Player>(std::make_shared<const User>(std::string(LocalUserUuid), "Local"),
                PlayerInMatchStatus::InProgress, "online", 0, 1)},
        {std::string(OpponentUuid),
            std::make_shared<const Player>(
                std::make_shared<const User>(std::string(OpponentUuid), "Opponent"),
                PlayerInMatchStatus::InProgress, "", 0, 1)},
    };
    Option<MatchData> turn;
    if (eventCount > 0)
        turn = SampleTurn(matchUuid, eventCount);
    // Matches the step inside the last event; a count of 0 or less gives step 0 and no turn.
    const int step = eventCount > 0 ? eventCount : 0;
    return TopicMessageMultiplayerMatch(std::string(matchUuid), created + minutes(5), created, step,
        MatchMask::GetMask(
            MatchType::Casual, MatchVariant::Fives, MatchWinScoreLevel::Medium, OpponentType::Random),
        std::string(LocalUserUuid), MultiplayerMatchStatus::Open, 0, "chat_uuid", Nothing(),
        std::move(players), std::move(turn));
}

} // namespace Kavelo::SampleMatches
