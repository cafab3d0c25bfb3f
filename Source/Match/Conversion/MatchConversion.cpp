/*
 * Converts match records from the wire into models paired with their turns, and models back into
 * records. On the way in, ToMatchTurn picks the overload for the record's kind, GetMatch builds
 * the model from the fields and the mask, and GetGameTurn turns the serialized events into game
 * states. Each incoming state is checked before it becomes an event, and a turn written by the
 * other player is mirrored. On the way out, events are serialized as they stand, with the local
 * user named as creator. All methods are static and share no state.
 */
#include "Match/Conversion/MatchConversion.h"

#include "Game/GameDataHelper.h"
#include "Match/Wire/MatchMask.h"
#include "Models/BlitzMatch.h"
#include "Models/CasualMatch.h"
#include "Runtime/Errors.h"
#include "Tools/Diagnostics/Remote.h"

#include <array>
#include <fmt/format.h>

namespace Kavelo {

namespace {

constexpr std::string_view Origin = "MatchConversion";

/// Why the table could not show this state, or "" when it can. A stand-in where a bone belongs, a
/// bone in two places, or a boneyard of the wrong size would put a bone view in two places at once
/// or none; the text reader itself stays lenient, so the check is made here, before the state is
/// trusted as a recorded event.
std::string WhyTheTableCannotShow(const GameData& data)
{
    // One flag for each bone, indexed by SetIndex, shared by hands, spinner, arms and boneyard, so
    // a bone is caught wherever its second place is.
    std::array<bool, 28> seen {};
    std::string duplicate;
    auto take = [&](Bone bone) {
        // A negative index marks something that is not one of the 28 bones, so it can neither be a
        // duplicate nor index the array.
        const int index = bone.SetIndex();
        if (index < 0)
            return;
        // Only the first duplicate is kept for the message; the scan goes on, as the other checks
        // report before it.
        if (seen[static_cast<size_t>(index)] && duplicate.empty())
            duplicate = bone.Key();
        seen[static_cast<size_t>(index)] = true;
    };
    auto takeAll = [&](std::string_view place, const BoneList& bones) -> std::string {
        for (const Bone bone : bones) {
            // Hands and arms must hold real bones. The boneyard below calls take directly instead,
            // because a special entry is allowed in its slots.
            if (bone.IsSpecial())
                return fmt::format("{0} holds a stand-in for a bone", place);
            take(bone);
        }
        return {};
    };

    if (auto why = takeAll("the local player's hand", data.GoodGuy.Bones); !why.empty())
        return why;
    if (auto why = takeAll("the opponent's hand", data.BadGuy.Bones); !why.empty())
        return why;
    if (data.Board.Spinner.IsABoneyardSpace())
        return "the spinner is a boneyard space";
    take(data.Board.Spinner);
    for (const BranchSide side : BranchSidesInOrder)
        if (auto why = takeAll(BranchSideName(side), *data.Board.BranchOnSide(side)); !why.empty())
            return why + " arm";
    const int slots = data.Boneyard.SlotCount();
    // Either no boneyard is recorded or all of its slots are; a partial one is refused.
    if (slots != 0 && slots != Boneyard::SlotCapacity)
        return fmt::format("the boneyard has {0} slots", slots);
    for (int slot = 0; slot < slots; ++slot)
        take(data.Boneyard[slot]);
    if (!duplicate.empty())
        return fmt::format("bone {0} is in two places", duplicate);
    return {};
}

MultiplayerMatch::WhoseTurn GetWhoseTurn(const TopicMessageMultiplayerMatch& tmMatch,
    const std::string& localUserUuid, const Option<PlayerRef>& opponent)
{
    using WhoseTurn = MultiplayerMatch::WhoseTurn;
    const auto& active = tmMatch.ActivePlayerUuid;
    // An empty uuid is the normal form of nobody to move and is not logged, unlike the two
    // mismatches below.
    if (active.empty())
        return WhoseTurn::Nobody;
    if (active == localUserUuid)
        return WhoseTurn::LocalPlayer;
    // An active player who is neither side is logged and read as Nobody instead of failing the
    // conversion. With local a, opponent b and active c, the second branch logs all three uuids
    // and returns Nobody.
    return opponent.Select(
        [&] {
            Remote::Log(Origin, "No opponent uuid in match",
                fmt::format("{0} {1} {2}", active, localUserUuid, tmMatch.ToString()));
            return WhoseTurn::Nobody;
        },
        [&](const PlayerRef& player) {
            if (player->Uuid() == active)
                return WhoseTurn::Opponent;
            Remote::Log(Origin, "No matching uuid for ActivePlayerUuid",
                fmt::format("{0} {1} {2} {3}", active, localUserUuid, player->Uuid(), tmMatch.ToString()));
            return WhoseTurn::Nobody;
        });
}

} // namespace

TopicMessageAIMatch MatchConversion::ToTopicMessageMatch(
    const AIMatch& match, Option<MatchData> matchData, const std::string& localUserUuid)
{
    // The mask packs type, variant, win score level and opponent type into one value; an AI match
    // has no opponent type of its own, so Unknown fills that place. GetMatch later reads variant
    // and level back from it.
    return TopicMessageAIMatch(match.Uuid(), match.Updated(), match.Created(), match.Step(),
        MatchMask::GetMask(MatchType::AI, match.Variant(), match.WinScoreLevel(), OpponentType::Unknown),
        localUserUuid, match.Difficulty(), match.PlayerScore(), match.AIScore(), std::move(matchData));
}

TopicMessageMultiplayerMatch MatchConversion::ToTopicMessageMatch(
    const MultiplayerMatch& match, Option<MatchData> matchData)
{
    return TopicMessageMultiplayerMatch(match.Uuid(), match.Updated(), match.Created(), match.Step(),
        MatchMask::GetMask(match.Type(), match.Variant(), match.WinScoreLevel(), match.OpponentType()),
        GetActivePlayerUuid(match), match.Status(), match.ChatUnreadCount(), match.RelatedChatUuid(),
        match.Emotes(), GetPlayersDict(match), std::move(matchData));
}

TopicMessageAIMatch MatchConversion::ToTopicMessageMatch(
    const AIMatchTurn& matchTurn, const std::string& localUserUuid)
{
    // The turn is converted first and then travels as optional match data, so a match without a
    // turn still gives a record.
    return ToTopicMessageMatch(
        *matchTurn.AIMatch(), ToMatchData(matchTurn.GameTurn(), localUserUuid), localUserUuid);
}

TopicMessageMultiplayerMatch MatchConversion::ToTopicMessageMatch(
    const MultiplayerMatchTurn& matchTurn, const std::string& localUserUuid)
{
    return ToTopicMessageMatch(
        *matchTurn.MultiplayerMatch(), ToMatchData(matchTurn.GameTurn(), localUserUuid));
}

MatchTurnRef MatchConversion::ToMatchTurn(const TopicMessageMatch& tmMatch, const std::string& localUserUuid)
{
    // The choice rests on the record's runtime type; the casts pick the overload that returns the
    // matching kind of turn.
    if (const auto* ai = dynamic_cast<const TopicMessageAIMatch*>(&tmMatch))
        return ToMatchTurn(*ai, localUserUuid);
    if (const auto* multiplayer = dynamic_cast<const TopicMessageMultiplayerMatch*>(&tmMatch))
        return ToMatchTurn(*multiplayer, localUserUuid);
    throw InvalidOperationException("unmatched case in MatchConversion.ToMatchTurn");
}

AIMatchTurnRef MatchConversion::ToMatchTurn(
    const TopicMessageAIMatch& tmMatch, const std::string& localUserUuid)
{
    return std::make_shared<const AIMatchTurn>(GetMatch(tmMatch), GetGameTurn(tmMatch, localUserUuid));
}

MultiplayerMatchTurnRef MatchConversion::ToMatchTurn(
    const TopicMessageMultiplayerMatch& tmMatch, const std::string& localUserUuid)
{
    return std::make_shared<const MultiplayerMatchTurn>(
        GetMatch(tmMatch, localUserUuid), GetGameTurn(tmMatch, localUserUuid));
}

Option<GameTurnRef> MatchConversion::GetGameTurn(
    const TopicMessageMatch& tmMatch, const std::string& localUserUuid)
{
    // This test has to come before ValueUnsafe, which is meant for an Option that holds a value.
    if (MatchData::IsNullOrEmpty(tmMatch.MatchData))
        return Nothing();
    return ToGameTurn(tmMatch.MatchData.ValueUnsafe(), localUserUuid);
}

Option<MatchData> MatchConversion::ToMatchData(
    const Option<GameTurnRef>& gameTurn, const std::string& localUserUuid)
{
    // Events keep their order and are not mirrored, since a model is already seen from the local
    // side. If a writes the turn, the creator is a; when b reads it, ToGameTurn sees another
    // creator and swaps the players, so GoodGuy is then b.
    return gameTurn.Map([&](const GameTurnRef& turn) {
        std::vector<MatchDataEvent> events;
        events.reserve(turn->GameEvents().size());
        for (const auto& event : turn->GameEvents())
            events.push_back(ToMatchDataEvent(event));
        return MatchData(localUserUuid, turn->IsTurnOpen(), std::move(events));
    });
}

Option<GameTurnRef> MatchConversion::ToGameTurn(const MatchData& matchData, const std::string& localUserUuid)
{
    // No events means no turn, so a GameTurn built here has at least one event.
    if (matchData.MatchDataEvents.empty())
        return Nothing();
    // The writer names itself; a turn the opponent wrote is mirrored so that GoodGuy is the reader.
    const bool writtenByOpponent = localUserUuid != matchData.CreatorUuid;
    std::vector<GameEvent> events;
    events.reserve(matchData.MatchDataEvents.size());
    for (const auto& matchDataEvent : matchData.MatchDataEvents) {
        // An exception from a single event leaves the loop and rejects the whole turn; no
        // shortened turn is returned.
        auto event = ToGameEvent(matchDataEvent);
        events.push_back(
            writtenByOpponent ? GameEventExtensions::CopyWithSwappedPlayers(event) : std::move(event));
    }
    return GameTurnRef(std::make_shared<const GameTurn>(matchData.IsTurnOpen, std::move(events)));
}

GameEvent MatchConversion::ToGameEvent(const MatchDataEvent& matchDataEvent)
{
    // The text is parsed first and then checked as a whole state; the event key and step go into
    // the error so that the failing event can be found in a long turn.
    GameData gameData(matchDataEvent.SerializedGameData, matchDataEvent.MatchUuid);
    if (auto why = WhyTheTableCannotShow(gameData); !why.empty())
        throw FormatException(
            fmt::format("game event {0} at step {1}: {2}", matchDataEvent.EventKey, gameData.Step, why));
    return GameEvent(matchDataEvent.EventKey, gameData, matchDataEvent.MatchUuid);
}

MatchDataEvent MatchConversion::ToMatchDataEvent(const GameEvent& gameEvent)
{
    // The inverse of ToGameEvent, without the table check, which is made on reading only.
    return MatchDataEvent(
        gameEvent.MatchUuid(), gameEvent.EventKey(), GameDataHelper::Serialize(gameEvent.GameData()));
}

AIMatchRef MatchConversion::GetMatch(const TopicMessageAIMatch& tmMatch)
{
    // Variant and level exist only inside the mask, while difficulty and the two scores are fields
    // of the record. The events are left to GetGameTurn.
    return std::make_shared<const AIMatch>(tmMatch.Uuid, tmMatch.Updated, tmMatch.Created, tmMatch.Step,
        MatchMask::GetVariant(tmMatch.Mask), MatchMask::GetWinScoreLevel(tmMatch.Mask), tmMatch.Difficulty,
        tmMatch.PlayerScore, tmMatch.AIScore);
}

MultiplayerMatchRef MatchConversion::GetMatch(
    const TopicMessageMultiplayerMatch& tmMatch, const std::string& localUserUuid)
{
    const auto mask = tmMatch.Mask;
    const auto type = MatchMask::GetMatchType(mask);
    // The mask, not the class of the record, names the kind, so a multiplayer record can still
    // claim to be AI; it is refused before any player is looked up.
    if (type == MatchType::AI)
        throw InvalidOperationException("invalid match type in MatchConversion.GetMatch");

    PlayerRef localPlayer;
    Option<PlayerRef> opponent;
    tmMatch.Players.IfSomething([&](const PlayersDict& players) {
        // Null entries are skipped, and the player's own uuid decides the side, not the key. The
        // first player who is not the local user becomes the opponent and later ones are ignored.
        // With no players at all localPlayer stays null and the check below throws.
        for (const auto& [uuid, player] : players) {
            if (!player)
                continue;
            if (player->Uuid() == localUserUuid) {
                if (!localPlayer)
                    localPlayer = player;
            } else if (opponent.IsNothing()) {
                opponent = player;
            }
        }
    });
    // A match in which the local user does not play cannot be held from the local player's side.
    if (!localPlayer)
        throw ArgumentNullException("localPlayer");

    // Must be worked out before opponent is moved into the constructor call below.
    const auto turn = GetWhoseTurn(tmMatch, localUserUuid, opponent);
    const auto variant = MatchMask::GetVariant(mask);
    const auto level = MatchMask::GetWinScoreLevel(mask);
    const auto opponentType = MatchMask::GetOpponentType(mask);
    const bool muted = MatchMask::GetIsMuted(mask);
    // Blitz alone carries an expire time and a turn duration; a missing expire time becomes a
    // default UtcTime. Every type other than Blitz and AI ends as a casual match.
    if (type == MatchType::Blitz)
        return std::make_shared<const BlitzMatch>(tmMatch.Uuid, tmMatch.Updated, tmMatch.Created,
            tmMatch.Step, variant, level, opponentType, tmMatch.Status, muted, tmMatch.ChatUnreadCount,
            tmMatch.RelatedChatUuid, tmMatch.Emotes, std::move(localPlayer), std::move(opponent), turn,
            tmMatch.ExpireTime.GetOrElse(UtcTime {}), Seconds(tmMatch.TurnDuration));
    return std::make_shared<const CasualMatch>(tmMatch.Uuid, tmMatch.Updated, tmMatch.Created, tmMatch.Step,
        variant, level, opponentType, tmMatch.Status, muted, tmMatch.ChatUnreadCount, tmMatch.RelatedChatUuid,
        tmMatch.Emotes, std::move(localPlayer), std::move(opponent), turn);
}

std::string MatchConversion::GetActivePlayerUuid(const MultiplayerMatch& match)
{
    // GetWhoseTurn reads the empty string back as Nobody.
    return match.ActivePlayer().Select(
        [] { return std::string(); }, [](const PlayerRef& player) { return player->Uuid(); });
}

PlayersDict MatchConversion::GetPlayersDict(const MultiplayerMatch& match)
{
    // The local player is dereferenced unchecked and so must be present, which GetMatch ensures
    // for the models it builds. A match still waiting for an opponent gives a single entry.
    PlayersDict players {{match.LocalPlayer()->Uuid(), match.LocalPlayer()}};
    match.OpponentPlayer().IfSomething(
        [&](const PlayerRef& opponent) { players.emplace_back(opponent->Uuid(), opponent); });
    return players;
}

} // namespace Kavelo
