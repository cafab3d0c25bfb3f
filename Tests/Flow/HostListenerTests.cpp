/*
 * Runs PlatformClientListener against the real bridge, serializer and bus, with the test playing
 * the host. FromHost writes a command as JSON text, hands it to the bridge and runs a frame; the
 * effects are then read from the messages sent back, the log trail, the remote reports and the
 * recording device. Besides the listener's own commands, the tests cover the session fields a
 * command carries, which update the signed-in user and the client identity. The listener is
 * started in the fixture's constructor, so a test begins with one ready announcement already sent.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/EngineFakes.h"
#include "Flow/Actions/GameUIMessager.h"
#include "Flow/Host/PlatformClientListener.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Blocs/MatchBloc.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Match/Loading/MatchLoadListener.h"
#include "Match/Loading/MatchLoader.h"
#include "Match/Loading/MatchUpdater.h"
#include "Match/Repositories/MatchRepository.h"
#include "Match/Screens/GameUIRepository.h"
#include "Messaging/ClientInfo.h"
#include "Messaging/FlutterTMBridge.h"
#include "Messaging/Lifecycle/GameFocusListener.h"
#include "Messaging/Lifecycle/LifecycleListener.h"
#include "Messaging/Lifecycle/OrientationHandler.h"
#include "Messaging/LocalUser.h"
#include "Messaging/TopicMessageBus.h"
#include "Messaging/TopicMessageSerializer.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Support/Fakes.h"
#include "Support/RecordingHostChannel.h"
#include "UI/Emotes/EmotesPicker.h"
#include "UI/Menus/JuiceBoxModal.h"
#include "UI/Views/GameViewRefs.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

struct RecordingTrail final : IAppStateLogger {
    void Log(std::string_view line) override { Lines.emplace_back(line); }
    // Matches whole lines, so an expected line must include its trailing space where the log
    // writes one.
    int Count(const std::string& line) const
    {
        return static_cast<int>(std::count(Lines.begin(), Lines.end(), line));
    }
    std::vector<std::string> Lines;
};

// Stands in for the device and notes only orientation calls, in order. A frame rate request leaves
// no trace, and opening an address reports failure.
struct RecordingDevice final : IDevice {
    void LockPortrait() override { Calls.push_back("portrait"); }
    void AutoRotate(const AllowedOrientations& allowed) override
    {
        // Only all four directions together count as "every way", so a partial set shows up as a
        // different word.
        Calls.push_back(allowed == AllowedOrientations {true, true, true, true} ? "every way" : "some ways");
    }
    void SetTargetFrameRate(int) override { }
    bool OpenAddress(std::string_view) override { return false; }
    std::vector<std::string> Calls;
};

// The smallest controller the picker needs: the drawer's bool parameter, which a test reads back,
// and one state to be in.
std::shared_ptr<AnimatorController> DrawerController()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{EmotesPicker::DrawerOpenKey, ParameterType::Bool}};
    controller->States = {{"Idle", nullptr}};
    return controller;
}

/// The host's commands as the multiplayer game scene receives them: the real bridge and bus, with the
/// test as the host, which writes JSON text and reads what the module sends.
struct HostListener : ::testing::Test {
    // Runs after all members exist. The picker is registered before Start, and Start sends the
    // first GAME_READY at once, so counts of that key begin at 1 in every test.
    HostListener()
    {
        Views.Assign({.EmotesPicker = WeakRef<EmotesPicker>(&Picker)});
        Listener.Start();
    }

    /// A command on the game's topic with the session fields of a signed-in host.
    static Json Command(const std::string& key, Json fields = Json::object())
    {
        Json message = {{"topic", "CLIENT.GAME_UI"}, {"key", key}, {"pid", "u1"}, {"username", "ann"}};
        // Given fields replace the defaults, so a test can blank the pid or name another player,
        // and can add fields such as data or mid.
        message.update(fields);
        return message;
    }
    void FromHost(const Json& message)
    {
        Bridge.ReceiveTopicMessage(ToJsonText(message));
        // One frame is run so that the effects of the command are in place when the caller checks
        // them.
        Stage.Loop.RunFrames(1);
    }
    int Sent(const std::string& key) const
    {
        return static_cast<int>(std::count_if(
            Host.Sent.begin(), Host.Sent.end(), [&](const Json& message) { return message["key"] == key; }));
    }
    /// The last message sent with this key, its fresh id blanked.
    std::string LastSent(const std::string& key) const
    {
        // Searches from the newest message back. Only a copy is changed, so the recorded message
        // keeps its real id. If the key was never sent, the empty result fails the comparison.
        for (auto it = Host.Sent.rbegin(); it != Host.Sent.rend(); ++it) {
            if ((*it)["key"] == key) {
                auto message = *it;
                message["id"] = "ID";
                return ToJsonText(message);
            }
        }
        return "";
    }

    // The members form a chain of references in declaration order: channel and serializer before
    // the bridge, the bridge before the bus, the bus before the repositories, and the listener
    // last. Destruction runs the other way, so the listener goes before the services it refers to.
    StageFixture Stage;
    RemoteCapture Remote;
    LocalUser User;
    ClientInfo Client;
    TopicMessageSerializer Serializer {User, Client};
    RecordingHostChannel Host;
    FlutterTMBridge Bridge {Host, Serializer, Stage.Loop.Loop};
    TopicMessageBus Bus {Bridge};
    RecordingTrail Trail;
    MatchRepository Repository {Bus, Trail};
    MatchBloc Matches;
    GameTurnBloc Turns;
    MatchUpdater Updater {Matches, Turns};
    MatchLoaderBloc LoaderBloc {User, Matches, Updater, Repository, Trail};
    CurrentMatch Current {User, Matches};
    GameUIRepository GameUI {Bus};
    MatchLoader Loader {LoaderBloc, Current, GameUI, User};
    MatchLoadListener LoadListener {LoaderBloc, Loader};
    // The animator and the note are created before the picker, because the picker takes both as
    // its parts.
    Node& PickerNode = Stage.Root().CreateChild("EmotesPicker");
    Animator& PickerAnimator = PickerNode.AddComponent<Animator>(DrawerController());
    JuiceBoxModal& Note = PickerNode.CreateChild("Note").AddComponent<JuiceBoxModal>(MultipleText {});
    EmotesPicker& Picker =
        PickerNode.AddComponent<EmotesPicker>(EmotesPicker::Parts {PickerAnimator, {}, {}, Note});
    GameViewRefs Views;
    GameUIMessager Messager {Current, GameUI, Views};
    GameFocusListener Focus;
    LifecycleListener Lifecycle;
    RecordingDevice Device;
    OrientationHandler Orientation {Device};
    PlatformClientListener Listener {
        Trail, Client, Focus, Views, Lifecycle, User, LoadListener, Messager, Bus, Orientation};
};

// The common tail of an answer sent after a default command: the client's identity fields as they
// start out, with the pid that the command signed in. An announcement sent before any command has
// an empty pid instead.
const char* const Identity = R"("id":"ID","build":100301,"pkey":"domino","clientid":"","cip":"","pid":"u1")";

// The answer returns the request's id as its replyid and leaves its own requestid empty.
TEST_F(HostListener, AHeartbeatIsAnsweredWithOneAckCarryingItsRequestId)
{
    FromHost(Command("PING", {{"requestid", "q7"}}));
    EXPECT_EQ(Sent("ACK"), 1);
    EXPECT_EQ(LastSent("ACK"),
        std::string(R"({"topic":"CLIENT.GAME_UI","key":"ACK","ver":0,"code":0,"data":{},"mid":"",)") +
            R"("requestid":"","replyid":"q7",)" + Identity + "}");
    // The logged line ends with the message's mid. This command has none, so the line ends in a
    // space.
    EXPECT_EQ(Trail.Count("TM: CLIENT.GAME_UI:PING "), 1);

    // Keys are compared exactly: this one only updates the session and leaves its line.
    FromHost(Command("ping", {{"requestid", "q8"}}));
    EXPECT_EQ(Sent("ACK"), 1);
    EXPECT_EQ(Trail.Count("TM: CLIENT.GAME_UI:ping "), 1);
}

TEST_F(HostListener, AnnouncesItIsReadyEverySecondUntilThePlainAcknowledgement)
{
    EXPECT_EQ(Sent("GAME_READY"), 1) << "the first goes out at start";
    EXPECT_EQ(LastSent("GAME_READY"),
        std::string(R"({"topic":"CLIENT.GAME_UI","key":"GAME_READY","ver":0,"code":0,"data":{},"mid":"",)") +
            R"("requestid":"","replyid":"","id":"ID","build":100301,"pkey":"domino","clientid":"","cip":"","pid":""})");
    // Announcements go out at 0, 1 and 2 seconds, which makes three. The half second on top keeps
    // the check away from the edge of an interval.
    Stage.Loop.RunFor(2.5s);
    EXPECT_EQ(Sent("GAME_READY"), 3);
    EXPECT_EQ(Trail.Count("GameReady: ping"), 3);

    // An acknowledgement sent as a reply never reaches the messenger.
    FromHost(Command("GAME_READY_ACK", {{"replyid", "r1"}}));
    // This second passes the 3-second mark, so the fourth announcement shows that the reply did
    // not stop the timer.
    Stage.Loop.RunFor(1s);
    EXPECT_EQ(Sent("GAME_READY"), 4);

    FromHost(Command("GAME_READY_ACK"));
    // Five intervals without a new announcement show that it has stopped for good and is not just
    // late.
    Stage.Loop.RunFor(5s);
    EXPECT_EQ(Sent("GAME_READY"), 4);
    EXPECT_EQ(Trail.Count("GameReady: ack"), 1);
    EXPECT_EQ(Trail.Count("TM: CLIENT.GAME_UI:GAME_READY_ACK "), 1) << "the listener hears it too";
}

// UNFOCUS_GAME sets the loop's time scale to 0, and FOCUS_GAME sets it back to 1. Five seconds
// unfocused add no announcement, and 1.1 seconds after the return add exactly one, so the missed
// ones are not made up.
TEST_F(HostListener, TheReadyAnnouncementWaitsWhileTheHostKeepsTheGameUnfocused)
{
    FromHost(Command("UNFOCUS_GAME"));
    Stage.Loop.RunFor(5s);
    EXPECT_EQ(Sent("GAME_READY"), 1);
    FromHost(Command("FOCUS_GAME"));
    Stage.Loop.RunFor(1.1s);
    EXPECT_EQ(Sent("GAME_READY"), 2);
}

// A changed pid or name replaces the user and logs its uuid, even when only the name differs. An
// empty pid makes the session's user part be ignored, including its username.
TEST_F(HostListener, TheSessionOfEachCommandNamesTheSignedInPlayer)
{
    const struct {
        const char* Label;
        // The type is written with its namespace because the fixture has a member named User that
        // hides it.
        std::shared_ptr<const Kavelo::User> Before;
        Json Session;
        std::string Uuid;
        std::string Name;
        int UserLines;
    } cases[] = {
        {"same player", std::make_shared<const Kavelo::User>("u1", "ann"),
            {{"pid", "u1"}, {"username", "ann"}}, "u1", "ann", 0},
        {"renamed", std::make_shared<const Kavelo::User>("u1", "ann"), {{"pid", "u1"}, {"username", "anne"}},
            "u1", "anne", 1},
        {"another player", std::make_shared<const Kavelo::User>("u1", "ann"),
            {{"pid", "u2"}, {"username", "bo"}}, "u2", "bo", 1},
        {"no pid", std::make_shared<const Kavelo::User>("u1", "ann"), {{"pid", ""}, {"username", "bo"}}, "u1",
            "ann", 0},
        {"first sign-in", nullptr, {{"pid", "u3"}}, "u3", "ann", 1},
    };
    for (const auto& [label, before, session, uuid, name, userLines] : cases) {
        if (before)
            User.SetValue(before);
        else
            User.SetNothing();
        // Kept to prove that an unchanged session leaves the held user in place instead of
        // swapping in an equal one.
        const auto heldBefore = User.Value();
        Trail.Lines.clear();
        // No service acts on this key, so what changes comes from the session fields alone.
        FromHost(Command("NOTHING_TO_DO", session));
        EXPECT_EQ(User.Uuid(), uuid) << label;
        // Yields "-" when nobody is signed in, which matches no expected name.
        EXPECT_EQ(
            User.Value().Select([] { return std::string("-"); }, [](const auto& u) { return u->Username(); }),
            name)
            << label;
        EXPECT_EQ(Trail.Count("USER_UUID: " + uuid), userLines) << label;
        if (userLines == 0) {
            EXPECT_EQ(User.Value(), heldBefore) << label << ": the same user object stays";
        }
    }
}

// The first command has no pid and still updates the client fields. The second leaves out the
// build and version and sends an empty clientid: none of these erases what is stored, while the
// new udid is added.
TEST_F(HostListener, TheSessionUpdatesTheClientIdentityFieldByField)
{
    FromHost(Command("FOCUS_GAME",
        {{"pid", ""}, {"build", 200}, {"app_version", "2.0"}, {"clientid", "c9"}, {"cip", "10.0.0.1"}}));
    FromHost(Command("FOCUS_GAME", {{"udid", "dev-1"}, {"clientid", ""}}));
    const auto& state = Client.State();
    EXPECT_EQ(state.AppBuild, 200);
    EXPECT_EQ(state.AppVersion, "2.0");
    EXPECT_EQ(state.ClientId, "c9") << "an empty field keeps the stored value";
    EXPECT_EQ(state.ClientIp, "10.0.0.1");
    EXPECT_EQ(state.Udid, "dev-1");
    EXPECT_EQ(state.ProductKey, "domino");
}

TEST_F(HostListener, AutorotationFollowsTheHostAndABadPacketIsReported)
{
    FromHost(Command("SET_AUTOROTATE", {{"data", {{"autorotate", true}}}}));
    FromHost(Command("SET_AUTOROTATE", {{"data", {{"autorotate", false}}}}));
    FromHost(Command("SET_AUTOROTATE", {{"data", {{"autorotate", true}}}}));
    // The packet reads like any payload: a key that it lacks reads as false.
    FromHost(Command("SET_AUTOROTATE", {{"data", {{"rotate", true}}}}));
    EXPECT_EQ(Device.Calls, (std::vector<std::string> {"every way", "portrait", "every way", "portrait"}));
    EXPECT_TRUE(Remote.Records.empty());

    // A value of the wrong kind does not read: the envelope says why, then the listener reports the
    // packet. Without any data there is nothing to read and only the packet is reported.
    const auto expected = [](const std::string& data) {
        return R"({"topic":"CLIENT.GAME_UI","key":"SET_AUTOROTATE","ver":0,"code":0,"data":)" + data +
            R"(,"mid":"m1","requestid":null,"replyid":null})";
    };
    // Neither text, a number nor an explicit null is accepted as a bool. This differs from a
    // missing key, which reads as false and locks portrait.
    for (const Json& bad :
        {Json {{"autorotate", "on"}}, Json {{"autorotate", 1}}, Json {{"autorotate", nullptr}}}) {
        // Cleared on each round, so that indexes 0 and 1 below belong to this packet.
        Remote.Records.clear();
        FromHost(Command("SET_AUTOROTATE", {{"data", bad}, {"mid", "m1"}}));
        // Still the four calls made above: a packet that cannot be read leaves the orientation
        // alone.
        EXPECT_EQ(Device.Calls.size(), 4u) << ToJsonText(bad);
        ASSERT_EQ(Remote.Records.size(), 2u) << ToJsonText(bad);
        EXPECT_EQ(Remote.Records[0].Origin, "TopicMessage");
        EXPECT_EQ(Remote.Records[1].Origin, "PlatformClientListener");
        EXPECT_EQ(Remote.Records[1].Type, "Invalid autorotate packet");
        EXPECT_EQ(Remote.Records[1].Detail, expected(ToJsonText(bad)))
            << "the ids that the host left out stay absent";
    }
    Remote.Records.clear();
    FromHost(Command("SET_AUTOROTATE", {{"mid", "m1"}}));
    EXPECT_EQ(Device.Calls.size(), 4u);
    EXPECT_EQ(Remote.Types(), std::vector<std::string> {"Invalid autorotate packet"});
    ASSERT_EQ(Remote.Records.size(), 1u);
    EXPECT_EQ(Remote.Records[0].Detail, expected("null"));
}

TEST_F(HostListener, FocusResumeAndTrailCommandsReachTheirServices)
{
    std::vector<bool> focus;
    int resumes = 0;
    // Declared after the values its callbacks write to, so the subscriptions end before those
    // values are destroyed.
    Disposables subscriptions;
    subscriptions += Focus.OnGameFocus().Subscribe([&](bool focused) { focus.push_back(focused); });
    subscriptions += Lifecycle.OnAppResumed().Subscribe([&](const Unit&) { ++resumes; });

    FromHost(Command("UNFOCUS_GAME", {{"mid", "m1"}}));
    EXPECT_EQ(Stage.Loop.Loop.TimeScale(), 0.0);
    FromHost(Command("FOCUS_GAME"));
    EXPECT_EQ(Stage.Loop.Loop.TimeScale(), 1.0);
    FromHost(Command("APP_RESUMED"));
    FromHost(Command("LOG_APP_STATE"));

    // Subscribing delivers nothing by itself. The list holds just the two changes that the
    // commands caused.
    EXPECT_EQ(focus, (std::vector<bool> {false, true}));
    EXPECT_EQ(resumes, 1);
    // Of the four commands only LOG_APP_STATE makes a remote report, and its detail is empty.
    ASSERT_EQ(Remote.Records.size(), 1u);
    EXPECT_EQ(Remote.Records[0].Origin, "PlatformClientListener");
    EXPECT_EQ(Remote.Records[0].Type, "ForceLog");
    EXPECT_EQ(Remote.Records[0].Detail, "");
    EXPECT_EQ(Trail.Count("TM: CLIENT.GAME_UI:UNFOCUS_GAME m1"), 1);
}

// The answer is an UPDATE whose replyid is the request's id. With no match loaded and no game view
// but the picker, its flags are all false and both height ratios are null.
TEST_F(HostListener, TheNextGameCellParametersAnswerTheHostsRequest)
{
    FromHost(Command("GET_NEXT_GAME_CELL_PARAMETERS", {{"requestid", "r"}}));
    EXPECT_EQ(LastSent("UPDATE"),
        std::string(R"({"topic":"CLIENT.GAME_UI","key":"UPDATE","ver":0,"code":0,"data":{)") +
            R"("emotes_available":false,"emotes_enabled":false,"game_footer_height_ratio":null,)" +
            R"("is_chat_available":false,"messaging_buttons_height_ratio":null,"show_interstitial":false,)" +
            R"("show_next_game_cell":false,"show_rate_us":false},"mid":"","requestid":"","replyid":"r",)" +
            Identity + "}");
}

TEST_F(HostListener, LoadCommandsGoToTheMatchLoader)
{
    FromHost(Command("LOAD_MULTIPLAYER_GAME", {{"requestid", "load-1"}, {"mid", "m1"}}));
    Stage.Loop.RunFrames(2);
    // The test host never answers the GET, so the loader is still in its loading state here.
    EXPECT_TRUE(dynamic_cast<const MatchLoaderBloc::Loading*>(LoaderBloc.CurrentState().get()));
    EXPECT_EQ(Sent("GET"), 1);

    // Nothing is loaded to switch from: the loader answers at once.
    FromHost(Command("SWITCH_MULTIPLAYER_GAME", {{"requestid", "switch-1"}, {"mid", "m2"}}));
    // Looks only for the id of the switch request, which shows that the answer belongs to it and
    // not to the load still under way.
    EXPECT_NE(LastSent("GAME_LOAD_RESULT").find(R"("replyid":"switch-1")"), std::string::npos);
}

TEST_F(HostListener, TheHostClosesTheEmoteDrawerSilently)
{
    // Opened directly on the picker, so the hide command has something to close. Both the picker's
    // own state and the animator's parameter must change.
    Picker.SetIsShowing(true);
    FromHost(Command("HIDE_EMOTE_PICKER"));
    EXPECT_FALSE(Picker.IsShowing());
    EXPECT_FALSE(PickerAnimator.GetBool(EmotesPicker::DrawerOpenKey));

    // Without a drawer in the scene the commands do nothing.
    Views.Assign({});
    FromHost(Command("SHOW_EMOTE_PICKER"));
    FromHost(Command("HIDE_EMOTE_PICKER"));
    EXPECT_TRUE(Remote.Records.empty());
}

TEST_F(HostListener, ADisposedListenerHearsNoMoreAndStopsAnnouncing)
{
    Listener.Dispose();
    FromHost(Command("PING", {{"requestid", "q9"}}));
    // Three seconds would bring three more announcements if the timer were still running.
    Stage.Loop.RunFor(3s);
    EXPECT_EQ(Sent("ACK"), 0);
    EXPECT_EQ(Sent("GAME_READY"), 1);
    // Disposal leaves the same trail line as an acknowledgement, although the host sent none here.
    EXPECT_EQ(Trail.Count("GameReady: ack"), 1);
}

} // namespace
} // namespace Kavelo
