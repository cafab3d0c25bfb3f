/*
 * Builds matches, game states and turns for the match tests, and a message bus that the test
 * drives itself. The builders fix whatever a test does not vary, and times count from one constant
 * base, so results do not depend on the clock. Each match or turn builder makes a new shared
 * object, so two calls with equal arguments give equal content but different pointers. On the bus,
 * sent messages pile up in Sent, while delivered ones pass through one subject that the
 * subscribers filter.
 */
#pragma once

#include "Game/GameData.h"
#include "Game/Serialization/GameTurn.h"
#include "Messaging/ITopicMessageBus.h"
#include "Messaging/TopicMessage.h"
#include "Models/AIMatch.h"
#include "Models/BlitzMatch.h"
#include "Models/CasualMatch.h"
#include "Models/User.h"
#include "Runtime/JsonFull.h"
#include "Runtime/Subject.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Kavelo::Testing {

inline const std::string LocalUuid = "uuid-me";

// Only "me" gets LocalUuid; another name is put into its uuid, so "ada" becomes "uuid-ada". Tests
// that compare uuids rely on this spelling.
inline PlayerRef PlayerCalled(
    const std::string& name, int score = 0, PlayerInMatchStatus status = PlayerInMatchStatus::InProgress)
{
    return std::make_shared<const Player>(
        std::make_shared<const User>(name == "me" ? LocalUuid : "uuid-" + name, name), status, "", score, 1);
}

// Seconds are relative to the fixed base: At(60) is one minute after At(0), and a negative number
// lies before it.
inline UtcTime At(int seconds)
{
    return UtcTime(std::chrono::seconds(1'700'000'000 + seconds));
}

/// A casual match of the local player against "ada"; every field that the holders compare is a
/// parameter.
struct CasualShape {
    std::string Uuid = "m-1";
    int Step = 0;
    Option<UtcTime> Updated = Nothing {};
    MultiplayerMatchStatus Status = MultiplayerMatchStatus::Open;
    MultiplayerMatch::WhoseTurn Turn = MultiplayerMatch::WhoseTurn::LocalPlayer;
    bool Muted = false;
    int Unread = 0;
    std::string Chat = "c1";
    int LocalScore = 0;
};

// LocalScore reaches only the local player; "ada" keeps score 0 and the status InProgress whatever
// the shape says.
inline std::shared_ptr<const CasualMatch> Casual(const CasualShape& shape = {})
{
    return std::make_shared<const CasualMatch>(shape.Uuid, shape.Updated, Option<UtcTime>(At(0)), shape.Step,
        MatchVariant::Fives, MatchWinScoreLevel::Low, OpponentType::Random, shape.Status, shape.Muted,
        shape.Unread, shape.Chat, Nothing {}, PlayerCalled("me", shape.LocalScore),
        Option<PlayerRef>(PlayerCalled("ada")), shape.Turn);
}

// Unlike a default Casual, this match has an update time, At(1), one second after At(0), and its
// opponent is "bo".
inline std::shared_ptr<const BlitzMatch> Blitz(const std::string& uuid, MultiplayerMatchStatus status,
    int step = 0, MultiplayerMatch::WhoseTurn turn = MultiplayerMatch::WhoseTurn::LocalPlayer)
{
    return std::make_shared<const BlitzMatch>(uuid, Option<UtcTime>(At(1)), Option<UtcTime>(At(0)), step,
        MatchVariant::Draw, MatchWinScoreLevel::Blitz, OpponentType::Challenge, status, false, 0, "c2",
        Nothing {}, PlayerCalled("me"), Option<PlayerRef>(PlayerCalled("bo")), turn, At(60), Seconds(30));
}

// The scores go in as plain numbers, with no Player objects. Pass Nothing for a match without an
// update time.
inline std::shared_ptr<const AIMatch> Computer(const std::string& uuid = "ai-1", int step = 0,
    int playerScore = 0, int aiScore = 0, Option<UtcTime> updated = At(1))
{
    return std::make_shared<const AIMatch>(uuid, updated, Option<UtcTime>(At(0)), step, MatchVariant::Fives,
        MatchWinScoreLevel::Low, AIMatchDifficulty::Two, playerScore, aiScore);
}

/// A game state at a step; the rest of the game does not matter to the holders.
inline GameData StateAt(int step, const std::string& matchUuid, bool goodGuysTurn = true, bool over = false,
    int goodScore = 0, int badScore = 0)
{
    GameData state;
    state.Step = step;
    state.MatchUuid = matchUuid;
    state.IsGoodGuysTurn = goodGuysTurn;
    state.IsOver = over;
    state.GoodGuy.Score = goodScore;
    state.BadGuy.Score = badScore;
    return state;
}

// Makes one event per state, in the order given and all under the same key. The uuid is not
// checked against the states' own MatchUuid, so the caller must keep them equal. An empty list
// gives a turn without events.
inline GameTurnRef TurnOf(const std::string& matchUuid, std::vector<GameData> states, bool open = true,
    const std::string& key = "GPNN")
{
    std::vector<GameEvent> events;
    for (auto& state : states)
        events.emplace_back(key, state, matchUuid);
    return std::make_shared<const GameTurn>(open, std::move(events));
}

/// A bus whose incoming messages the test delivers; what the module sends is kept.
class FakeBus final : public ITopicMessageBus {
public:
    void SendMessage(std::string_view topic, std::string_view key, std::shared_ptr<const Data> data) override
    {
        Sent.emplace_back(topic, key, 0, 0, "", "", "", false, std::move(data));
    }
    void SendMessage(const TopicMessage& message) override { Sent.push_back(message); }
    Task<TopicMessagePtr> RequestReply(TopicMessage) override
    {
        // Thrown from the call itself and not through the returned task, because this method is no
        // coroutine.
        throw InvalidOperationException("no replies here");
    }
    Observable<TopicMessagePtr> IncomingMessages(std::string topicPattern, std::string keyPattern) override
    {
        // The filter outlives this call, so it captures both patterns by copy; references would
        // dangle once the method returned.
        return _incoming.AsObservable().Where([topicPattern, keyPattern](const TopicMessagePtr& message) {
            return message->MatchesTopicKeyPattern(topicPattern, keyPattern);
        });
    }
    void MockMessageReceived(TopicMessagePtr message) override { _incoming.OnNext(message); }

    void Deliver(std::string_view topic, std::string_view key, Data data, std::string_view matchUuid = {})
    {
        // The match uuid is the seventh argument; the other fields get the same neutral values as
        // in SendMessage above. The payload is moved into an object that the message shares.
        MockMessageReceived(std::make_shared<const TopicMessage>(
            topic, key, 0, 0, "", "", matchUuid, false, std::make_shared<const Data>(std::move(data))));
    }

    std::vector<TopicMessage> Sent;

private:
    Subject<TopicMessagePtr> _incoming;
};

} // namespace Kavelo::Testing
