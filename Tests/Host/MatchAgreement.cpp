/*
 * Compares the two players' screens with each other and with the server's record, and checks that
 * the turns the server took follow on from one another. The screen comparison reads bones and
 * scores out of each scene, then rebuilds the record's latest state from each seat's side and
 * holds that seat's screen against it. The turn check walks the history in order, comparing each
 * entry with the one before. Both report in words what is wrong and return nothing when all
 * agrees. No state is kept between calls.
 */
#include "Host/MatchAgreement.h"

#include "Driver/TableCheck.h"
#include "Game/GameData.h"
#include "Game/GameDataHelper.h"
#include "Host/TestHost.h"

#include <cmath>
#include <fmt/format.h>
#include <set>

namespace Kavelo::Hosting {

namespace {

// A multiset ignores the order of the bones but still counts a key that appears twice, so a
// doubled bone makes two screens differ.
std::multiset<std::string> KeysAt(const Json& scene, std::string_view place)
{
    std::multiset<std::string> keys;
    for (const Json& bone : scene["bones"])
        if (bone["place"] == place)
            keys.insert(bone["key"].get<std::string>());
    return keys;
}

/// The score that the table's header shows under a player's name, or nothing when it shows none.
std::optional<int> ShownScore(const Json& scene, std::string_view username)
{
    // The score is found by layout: a text of digits only, whose left edge is less than 1 from the
    // name's and which lies further down. With the name at 20,10, a "35" at 20.4,30 is taken,
    // while one at 60,30 is passed over.
    for (const Json& name : scene["texts"]) {
        if (name["text"] != username)
            continue;
        for (const Json& score : scene["texts"]) {
            const std::string text = score["text"];
            const bool number = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            if (number && std::abs(score["rect"][0].get<float>() - name["rect"][0].get<float>()) < 1 &&
                score["rect"][1].get<float>() > name["rect"][1].get<float>())
                return std::stoi(text);
        }
    }
    return std::nullopt;
}

/// The state after the latest event of the record's turn, and who wrote it.
std::optional<std::pair<GameData, std::string>> LatestRecordedState(const Json& record)
{
    if (!record.is_object() || !record["match_data"].is_object())
        return std::nullopt;
    std::optional<std::pair<GameData, std::string>> latest;
    for (const Json& event : record["match_data"].value("ges", Json::array())) {
        GameData state(event.value("g", ""), event.value("matchUUID", ""));
        // On equal steps the later event wins: of steps 4, 5, 5 the second 5 is kept.
        if (!latest || state.Step >= latest->first.Step)
            latest.emplace(std::move(state), record["match_data"].value("id", ""));
    }
    return latest;
}

/// The steps of a turn record's events, in the order they stand.
std::vector<int> EventSteps(const Json& matchData)
{
    std::vector<int> steps;
    if (!matchData.is_object())
        return steps;
    for (const Json& event : matchData.value("ges", Json::array()))
        steps.push_back(GameData(event.value("g", ""), event.value("matchUUID", "")).Step);
    return steps;
}

} // namespace

// Both scenes must be real ones with bones and texts, not the null of a table that never came to
// rest. Faults are collected rather than returned at the first, so one message tells everything
// that differs.
std::optional<std::string> Disagreement(const Json& ann, const Json& bob, const Json& record)
{
    std::vector<std::string> faults;
    if (KeysAt(ann, "board") != KeysAt(bob, "board"))
        faults.push_back("the boards differ");
    // Only the number of bones is compared between a hand and the other screen's view of it, not
    // their keys.
    if (KeysAt(ann, "hand").size() != KeysAt(bob, "opponent").size())
        faults.push_back(fmt::format(
            "ann holds {} bones, bob sees {}", KeysAt(ann, "hand").size(), KeysAt(bob, "opponent").size()));
    if (KeysAt(bob, "hand").size() != KeysAt(ann, "opponent").size())
        faults.push_back(fmt::format(
            "bob holds {} bones, ann sees {}", KeysAt(bob, "hand").size(), KeysAt(ann, "opponent").size()));
    // Two missing scores compare equal, so the second test is needed to report a name without a
    // score on either screen. In the message -1 stands for a score not shown.
    for (std::string_view name : TestHost::Usernames)
        if (ShownScore(ann, name) != ShownScore(bob, name) || !ShownScore(ann, name))
            faults.push_back(fmt::format("ann shows {} {} points, bob {}", name,
                ShownScore(ann, name).value_or(-1), ShownScore(bob, name).value_or(-1)));
    // A record without events skips this part, leaving only the comparison of the two screens.
    if (const auto latest = LatestRecordedState(record)) {
        const auto& [state, writer] = *latest;
        for (int seat = 0; seat < 2; ++seat) {
            // The recorded state is written from its writer's side. If bob wrote it, his screen is
            // compared with a plain copy and ann's with the players swapped, so GoodGuy is the
            // seat's own player in both passes.
            const bool wrote = writer == TestHost::Uuids[size_t(seat)];
            const GameData seen =
                wrote ? GameDataHelper::Copy(state) : GameDataHelper::CopyWithSwappedPlayers(state);
            const Json& scene = seat == 0 ? ann : bob;
            const std::string_view name = TestHost::Usernames[size_t(seat)];
            if (auto fault = Driving::CompareTableWithState(scene, GameDataHelper::Serialize(seen)))
                faults.push_back(fmt::format("{} against the record: {}", name, *fault));
            const int opponentScore = seen.BadGuy.Score;
            // A score that is not shown is unequal to any number, so it counts as a fault here
            // too.
            if (ShownScore(scene, name) != seen.GoodGuy.Score ||
                ShownScore(scene, TestHost::Usernames[size_t(1 - seat)]) != opponentScore)
                faults.push_back(fmt::format("{} shows the scores {} and {}, the record {} and {}", name,
                    ShownScore(scene, name).value_or(-1),
                    ShownScore(scene, TestHost::Usernames[size_t(1 - seat)]).value_or(-1), seen.GoodGuy.Score,
                    opponentScore));
        }
    }
    if (faults.empty())
        return std::nullopt;
    return fmt::format("{}", fmt::join(faults, "; "));
}

// Bones in the opponent's place alone do not count as a game.
bool HoldsAGame(const Json& scene)
{
    return !KeysAt(scene, "hand").empty() || !KeysAt(scene, "board").empty();
}

// Returns the first break found, since later entries are judged by the one before them; an empty
// history has none.
std::optional<std::string> BrokenChain(const std::vector<TakenTurn>& taken)
{
    for (size_t index = 0; index < taken.size(); ++index) {
        const TakenTurn& turn = taken[index];
        const std::vector<int> steps = EventSteps(turn.MatchData);
        const std::string where = fmt::format("{} {} of step {}", index + 1, turn.Key, turn.Step);
        if (steps.empty())
            return where + " records no event";
        // Steps within an entry must rise by exactly one: 4,5,6 passes, 4,6 and 4,4 do not.
        for (size_t event = 1; event < steps.size(); ++event)
            if (steps[event] != steps[event - 1] + 1)
                return fmt::format("{}: its events go {}", where, fmt::join(steps, ","));
        if (steps.back() != turn.Step)
            return fmt::format("{}: its last event is of step {}", where, steps.back());
        if (index == 0) {
            if (steps.front() != 1)
                return fmt::format("{}: the match starts at step {}", where, steps.front());
            continue;
        }
        const TakenTurn& before = taken[index - 1];
        // The same player alone does not make it the same turn: the earlier entry's "o" must be
        // true as well.
        const bool sameTurn = before.PlayerUuid == turn.PlayerUuid && before.MatchData.is_object() &&
            before.MatchData.value("o", false);
        // The first event repeats the last step instead of following it: after an entry ending at
        // step 7, a new turn of 7,8,9 passes and one of 8,9 fails.
        if (sameTurn) {
            // The turn goes on: what was taken of it is still there, event for event.
            const Json& was = before.MatchData["ges"];
            // The size test must come first, because std::equal reads as many events from the new
            // list as the old one has. An unchanged list passes.
            const Json& now = turn.MatchData["ges"];
            if (now.size() < was.size() || !std::equal(was.begin(), was.end(), now.begin()))
                return fmt::format("{}: the turn lost or changed events taken before", where);
        } else if (steps.front() != before.Step) {
            // A new turn first lays the game out where the last one left it, at that step.
            return fmt::format(
                "{}: a new turn starts at step {} after step {}", where, steps.front(), before.Step);
        } else {
            // Taking the last event is possible because the previous pass already returned if that
            // entry had none.
            const Json& lastEvent = before.MatchData["ges"].back();
            const Json& firstEvent = turn.MatchData["ges"][0];
            const GameData last(lastEvent.value("g", ""), lastEvent.value("matchUUID", ""));
            const GameData first(firstEvent.value("g", ""), firstEvent.value("matchUUID", ""));
            // The writers see the game from either side: the last one's hand is this one's opponent's.
            const bool sameWriter = before.PlayerUuid == turn.PlayerUuid;
            // Matching step numbers do not prove matching games, so the whole states are compared
            // as serialized text, both from the new writer's side.
            const std::string expected = GameDataHelper::Serialize(
                sameWriter ? GameDataHelper::Copy(last) : GameDataHelper::CopyWithSwappedPlayers(last));
            if (GameDataHelper::Serialize(first) != expected)
                return fmt::format("{}: the new turn starts from {}, the last one ended at {}", where,
                    GameDataHelper::Serialize(first), expected);
        }
    }
    return std::nullopt;
}

} // namespace Kavelo::Hosting
