#pragma once

#include "Models/MatchEnums.h"
#include "Runtime/Clock.h"
#include "Runtime/JsonFull.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Kavelo::Hosting {

/// One side of a match as the server knows it.
struct Seat {
    std::string Uuid;
    std::string Username;
};

/// What a new match between two players is.
struct MatchSetup {
    /// Casual or Blitz.
    MatchType Type = MatchType::Casual;
    MatchVariant Variant = MatchVariant::Fives;
    MatchWinScoreLevel WinScoreLevel = MatchWinScoreLevel::Low;
    OpponentType Opponent = OpponentType::Random;
    /// The length of one blitz turn; unused in a casual match.
    int TurnSeconds = 60;
    /// The match's uuid; made from a counter when empty.
    std::string Uuid {};
    /// Seat 0 moves first: its module deals the first game.
    std::array<Seat, 2> Seats {};
    /// A blitz match that waits for its second player: the record has status Loading and only seat
    /// 0 in its players until Join() is called. The deadline of the wait is TurnSeconds away.
    bool WaitForOpponent = false;
};

/// A message the server sends to one player's module: a reply to that module's request, or a push.
struct Delivery {
    /// The uuid of the player whose module gets the message.
    std::string PlayerUuid;
    Json Message;
};

/// A publish the server took: its key ("SET", "MOVE", "COMPLETE"), the sender, the record's step
/// and its turn record.
struct TakenTurn {
    std::string Key;
    std::string PlayerUuid;
    int Step = 0;
    Json MatchData;
};

/// A request the server turned down, kept so that a test can say that none (or which) were.
struct Refusal {
    std::string PlayerUuid;
    std::string Key;
    std::string MatchUuid;
    int Code = 0;
    std::string Why;
};

/// The game server behind the host, reduced to what the module needs of it: it keeps each match's
/// record in the wire shape the module reads, answers every "CLIENT.MATCH" message a module sends,
/// pushes each accepted change to the other player as "DATA", and runs the blitz clock. It is pure
/// logic on a clock that the caller sets: nothing here starts a process or waits.
///
/// Rules of acceptance, checked in this order for "SET", "MOVE" and "COMPLETE":
/// - the match must exist (404 NotFound), and the record sent must be that match (409 Conflict);
/// - the sender must be one of its players (417 PlayerNotInMatch);
/// - the match must still be open (409 Conflict);
/// - it must be the sender's turn (403 NotPlayersTurn);
/// - the record's step must be above the stored one (406 MatchStepOutOfOrder).
/// A repeat of the stored turn by its writer (a retry) is answered with success before the last three
/// checks and changes nothing.
/// A refused message changes nothing and is kept in Refusals. An accepted one is stored with
/// "server_time" (and for blitz "expires" and "timeout"), and the other player gets it pushed.
class MatchServer {
public:
    /// The server's clock starts where the drivers' clocks start.
    explicit MatchServer(UtcTime now = UtcTime(std::chrono::seconds(1893456000)));

    /// Opens a match as the setup describes; its uuid. Seat 0 is the player to move.
    std::string CreateMatch(const MatchSetup& setup);
    /// The second player of a waiting blitz match arrives: the match opens with seat 0 to move and
    /// a fresh turn deadline. Both players get the record pushed.
    std::vector<Delivery> Join(const std::string& matchUuid);

    /// Handles one message that the module of the player sent to its host (a "CLIENT.MATCH" message
    /// in the host form, or any other message, which is not the server's and gets nothing). What goes
    /// out: the reply to the sender when the message was a request (it has a "requestid"), and any
    /// pushes to the other player.
    std::vector<Delivery> Receive(const std::string& playerUuid, const Json& message);

    /// Moves the clock on; a blitz turn whose deadline has passed expires now (once): the match
    /// becomes TimeExpired, the late player TimeExpired and the other TimeExpiredOn, and both
    /// players get the record pushed.
    std::vector<Delivery> AdvanceTo(UtcTime now);
    UtcTime Now() const { return _now; }

    /// The player gives the match up, as the host does once its resign prompt is confirmed: the match
    /// becomes Quit, the player Quit and the opponent QuitOn; both get the record pushed.
    std::vector<Delivery> Resign(const std::string& matchUuid, const std::string& playerUuid);

    /// The record as the server would send it now (with "server_time", and for blitz "expires"
    /// and "timeout"); null for an unknown match.
    Json Record(const std::string& matchUuid) const;
    /// A "CLIENT.MATCH" "DATA" push of the record.
    Json DataPush(const std::string& matchUuid) const;
    /// Whether the match exists.
    bool HasMatch(const std::string& matchUuid) const { return _matches.contains(matchUuid); }

    /// Every request turned down, in order.
    std::vector<Refusal> Refusals;
    /// How many messages of each key were accepted ("SET", "MOVE", "COMPLETE", "GET",
    /// "GAME_LOADED", "EMOTE", "RESET_TIMER", "ACKNOWLEDGE_END", "SAVE_AI_MATCH", ...).
    std::map<std::string, int> Accepted;
    /// Publishes that repeated the stored turn exactly (a retry whose first answer was lost), by key;
    /// each was answered with success and changed nothing.
    std::map<std::string, int> Repeated;
    /// Every publish taken, in order.
    std::vector<TakenTurn> History;
    /// Computer matches the modules asked to keep, by uuid: the latest shape sent.
    std::map<std::string, Json> AIMatches;
    /// The least time that was left on a blitz clock when its player ended the turn (a move, or the
    /// game's end); nothing before the first one.
    std::optional<double> LeastSecondsLeft;
    /// Players who acknowledged the end of a match: match uuid to player uuids.
    std::map<std::string, std::vector<std::string>> EndAcknowledged;

private:
    struct StoredMatch {
        MatchSetup Setup;
        /// The record without the server-only keys.
        Json Record;
        UtcTime Expires {};
        bool Joined = true;
    };

    std::vector<Delivery> Publish(const std::string& playerUuid, const Json& message, StoredMatch& match);
    Delivery Reply(const std::string& playerUuid, const Json& request, int code, Json data) const;
    Delivery Refuse(const std::string& playerUuid, const Json& request, int code, std::string why);
    std::vector<Delivery> PushToBoth(const std::string& matchUuid) const;
    std::string Other(const StoredMatch& match, const std::string& playerUuid) const;
    void Touch(StoredMatch& match);

    UtcTime _now;
    int _made = 0;
    std::map<std::string, StoredMatch> _matches;
};

} // namespace Kavelo::Hosting
