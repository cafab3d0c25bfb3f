#pragma once

#include "Driver/DriverTesting.h"
#include "Driver/PointerPlayer.h"
#include "Host/TestHost.h"
#include "Runtime/JsonFull.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Kavelo::Hosting {

/// Two modules with the host between them, and what a scenario asks of their screens: who is
/// where on the table, which texts and buttons show, and playing one side until something holds.
class Scenario : public ::testing::Test {
public:
    static constexpr int Ann = 0;
    static constexpr int Bob = 1;

    Driving::TestDataDirectory Data;
    TestHost Host {HostLaunch {.DataDirectory = Data.Path, .Seed = 21}};

    /// A match of the kind as the tests play it: the lowest win score, a blitz turn long enough for a
    /// player who looks at the table between moves.
    static MatchSetup Setup(MatchType type, MatchVariant variant = MatchVariant::Fives)
    {
        MatchSetup setup;
        setup.Type = type;
        setup.Variant = variant;
        setup.TurnSeconds = 60;
        return setup;
    }

protected:
    Json Scene(int seat) { return Host.Player(seat).Scene(); }
    /// The seat's scene once its table has stopped moving; null when it never did.
    Json Rest(int seat) { return Host.Player(seat).Rest(); }

    /// The keys of the bones in a place ("board", "hand", "opponent", "boneyard").
    static std::set<std::string> Bones(const Json& scene, std::string_view place)
    {
        std::set<std::string> keys;
        for (const Json& bone : scene.value("bones", Json::array()))
            if (bone.value("place", "") == place)
                keys.insert(bone.value("key", ""));
        return keys;
    }
    static bool HasText(const Json& scene, std::string_view text)
    {
        const Json texts = scene.value("texts", Json::array());
        return std::any_of(
            texts.begin(), texts.end(), [&](const Json& shown) { return shown.value("text", "") == text; });
    }
    static bool HasButton(const Json& scene, const std::string& label)
    {
        return !Driving::FindButton(scene, label).is_null();
    }
    static Json Labels(const Json& scene)
    {
        Json labels = Json::array();
        for (const Json& button : scene.value("buttons", Json::array()))
            labels.push_back(button.value("label", ""));
        return labels;
    }

    /// Loads a match of the setup into both modules and waits until both tables have dealt and rest.
    std::string StartMatch(MatchSetup setup)
    {
        const std::string uuid = Host.StartMatch(std::move(setup));
        EXPECT_EQ(Host.LoadResult(Ann), 0);
        EXPECT_EQ(Host.LoadResult(Bob), 0);
        // Ann's module deals; Bob's table shows the deal when it reaches him.
        EXPECT_TRUE(Host.RunUntil([&] { return Bones(Scene(Bob), "hand").size() == 7; }, 60 * 20))
            << "Bob's table never showed his hand: " << Scene(Bob);
        Rest(Ann);
        Rest(Bob);
        return uuid;
    }

    /// The server's record of the match.
    Json Record(const std::string& uuid) const { return Host.Server.Record(uuid); }
    /// The seat whose turn the server says it is.
    int ActiveSeat(const std::string& uuid) const
    {
        return TestHost::SeatOfUuid(Record(uuid).value("active_player_uuid", ""));
    }

    /// The seat plays, by pointer, until the server has taken its turn (the turn passes to the other
    /// seat) or the match is no longer open; false when the player got stuck.
    bool PlayTurn(int seat, const std::string& uuid)
    {
        const int step = Record(uuid).value("step", 0);
        Driving::PointerPlayer& player = Host.Player(seat);
        for (int action = 0; action < 200; ++action) {
            const Json record = Record(uuid);
            if (record.value("status", 0) != int(MultiplayerMatchStatus::Open))
                return true;
            if (record.value("step", 0) > step && ActiveSeat(uuid) != seat)
                return true;
            const auto done = player.PlayOnce();
            if (done == Driving::PointerPlayer::Action::Stuck ||
                done == Driving::PointerPlayer::Action::GameOver)
                return Record(uuid).value("step", 0) > step;
        }
        return false;
    }

    /// Both seats play in turn until the condition holds; false when the match ended first or got
    /// stuck.
    bool PlayUntil(const std::string& uuid, const std::function<bool()>& condition, int maxTurns = 200)
    {
        for (int turn = 0; turn < maxTurns; ++turn) {
            if (condition())
                return true;
            if (Record(uuid).value("status", 0) != int(MultiplayerMatchStatus::Open))
                return false;
            if (!PlayTurn(ActiveSeat(uuid), uuid))
                return false;
        }
        return condition();
    }

    /// Neither module posted a warning or met an unhandled error, but those the test expects.
    void ExpectCleanRun(const std::set<std::string>& expectedWarningTypes = {})
    {
        for (int seat = 0; seat < 2; ++seat) {
            for (const Json& warning : Host.Driver(seat).Warnings)
                if (!expectedWarningTypes.contains(warning.value("type", "")))
                    ADD_FAILURE() << TestHost::Usernames[size_t(seat)] << " warned: " << warning;
            for (const std::string& error : Host.Driver(seat).Errors)
                ADD_FAILURE() << TestHost::Usernames[size_t(seat)] << " met an unhandled error: " << error;
        }
    }
};

} // namespace Kavelo::Hosting
