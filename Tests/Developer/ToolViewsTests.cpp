/*
 * Tests the settings page, the hand-typed message page and the stored login. SettingsFixture and
 * MessageFixture build a view from real widgets and pass in the collaborators of ViewsFixture, so
 * a changed widget is followed through to GameSettings or to the message sent. Settings are also
 * checked the other way, from stored state to widgets, by closing and opening the page. The audio
 * volume is shared beyond one fixture, so tests that change it set it back to 1.
 */
#include "Developer/Services/LoginPersister.h"
#include "Developer/Services/ServerEnvPersister.h"
#include "Developer/UI/SettingsView.h"
#include "Developer/UI/TMTestView.h"
#include "Developer/ViewsFixture.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Toggle.h"
#include "Messaging/ClientInfo.h"
#include "Messaging/TopicMessageSerializer.h"
#include "Services/Audio/AudioHaptics.h"
#include "UI/Helpers/ToggleGroupController.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

/// The settings page: a row of two pip choices and the volume slider.
struct SettingsFixture : ViewsFixture {
    SettingsFixture()
    {
        // The group gets weak references, as the toggles belong to their nodes. Index 0 stands for
        // the black pips and index 1 for the coloured ones.
        std::vector<WeakRef<ToggleGroupItem>> items;
        for (int i = 0; i < 2; ++i) {
            Node& node = Row.CreateChild("Pips" + std::to_string(i));
            Pips.push_back(&node.AddComponent<Toggle>(false));
            items.emplace_back(node.AddComponent<ToggleGroupItem>(i));
        }
        auto& row = Row.AddComponent<ToggleGroupController>(std::move(items));
        // The middle part is left null, since this fixture builds no widget for it.
        View = &Page.AddComponent<SettingsView>(SettingsView::Parts {row, nullptr, Volume});
        View->SetDependencies(GameSettings, EnvPersister);
    }

    Node& Page = Root.CreateChild("Settings");
    Node& Row = Page.CreateChild("Row");
    Slider& Volume = Page.CreateChild("Volume").AddComponent<Slider>(0.0f, 1.0f, 1.0f);
    std::vector<Toggle*> Pips;
    ServerEnvPersister EnvPersister;
    SettingsView* View = nullptr;
    RemoteCapture Remote;
};

TEST(SettingsView, OpeningShowsTheSettingsWithoutChangingThem)
{
    SettingsFixture f;
    GameSettingsChange coloured;
    coloured.PipTheme = PipTheme::Color;
    f.GameSettings.UpdateState(coloured);
    // Differs from the slider's initial 1 and bypasses GameSettings, so a slider at 0.25 must have
    // read the audio volume itself.
    AudioHaptics::SetAudioVolume(0.25f);
    int updates = 0;
    // Subscribes after the setup's own update, so the counter holds just what opening the page
    // causes. Filling in the widgets must not count as the user changing them.
    auto heard = f.GameSettings.OnStateUpdated.Subscribe([&](const GameSettingsState&) { ++updates; });

    f.Page.SetActive(false);
    f.Page.SetActive(true);
    EXPECT_FALSE(f.Pips[0]->IsOn());
    EXPECT_TRUE(f.Pips[1]->IsOn());
    EXPECT_FLOAT_EQ(f.Volume.Value(), 0.25f);
    EXPECT_EQ(updates, 0);
    AudioHaptics::SetAudioVolume(1);
}

TEST(SettingsView, APipChoiceOrTheVolumeChangesThatSettingAlone)
{
    SettingsFixture f;
    // A copy from before the changes, against which the untouched settings are compared.
    const auto before = f.GameSettings.State();
    // The page opens on the coloured pips that the bones show before any settings arrive.
    ASSERT_TRUE(f.Pips[1]->IsOn());
    f.Pips[0]->SetIsOn(true);
    EXPECT_EQ(f.GameSettings.State().PipTheme, PipTheme::Black);
    EXPECT_FALSE(f.GameSettings.ColoredPips());
    // Calls the slider's handler directly; the slider widget itself is not moved.
    f.View->OnVolumeSliderChanged(0.5f);
    EXPECT_FLOAT_EQ(f.GameSettings.State().AudioVolume, 0.5f);
    EXPECT_EQ(f.GameSettings.State().SpinnerHighlightEnabled, before.SpinnerHighlightEnabled);
    EXPECT_EQ(f.GameSettings.State().HapticsFrequency, before.HapticsFrequency);

    // A closed page no longer listens.
    f.Page.SetActive(false);
    // The toggle does change, but with the page off that must not reach the settings, so the theme
    // stays black.
    f.Pips[1]->SetIsOn(true);
    EXPECT_EQ(f.GameSettings.State().PipTheme, PipTheme::Black);
    AudioHaptics::SetAudioVolume(1);
}

TEST(SettingsView, ATestWarningNamesTheViewAndTheMoment)
{
    SettingsFixture f;
    f.View->SendRemoteLog();
    ASSERT_EQ(f.Remote.Records.size(), 1u);
    EXPECT_EQ(f.Remote.Records[0].Origin, "SettingsView");
    EXPECT_EQ(f.Remote.Records[0].Type, "TestError");
    // The text between the brackets varies with the moment, so only its start and its closing
    // bracket are checked.
    EXPECT_EQ(f.Remote.Records[0].Detail.rfind("Desc (", 0), 0u);
    EXPECT_EQ(f.Remote.Records[0].Detail.back(), ')');
}

/// The message page's inputs.
struct MessageFixture : ViewsFixture {
    MessageFixture()
    {
        View = &Root.AddComponent<TMTestView>(
            TMTestView::Parts {Field("Topic"), Field("Key"), Ack, Field("Data"), ReplyText});
        View->SetDependencies(Bus(), Serializer);
    }

    TextField& Field(const char* name)
    {
        // Both children get the same name. The field's node is made first, because C++17 evaluates
        // the object before the call's arguments, and Type counts on Find returning that node and
        // not the label's.
        return Root.CreateChild(name).AddComponent<TextField>(Root.CreateChild(name).AddComponent<Label>());
    }
    void Type(const char* topic, const char* key, const char* data)
    {
        Root.Find("Topic")->GetComponent<TextField>()->SetText(topic);
        Root.Find("Key")->GetComponent<TextField>()->SetText(key);
        Root.Find("Data")->GetComponent<TextField>()->SetText(data);
    }

    Toggle& Ack = Root.CreateChild("Ack").AddComponent<Toggle>(true);
    Label& ReplyText = Root.CreateChild("Reply").AddComponent<Label>();
    ClientInfo Client;
    // Must stay below Client, because members are built in declaration order and the serializer is
    // given both references.
    TopicMessageSerializer Serializer {User, Client};
    TMTestView* View = nullptr;
};

TEST(TMTestView, SendsTheTypedMessageUpperCased)
{
    MessageFixture f;
    // Topic and key are typed in lower case and must go out in capitals. The data is parsed and
    // written anew, which is why the space after its colon is gone below.
    f.Type("client.match", "get", R"({"match_uuid": "m1"})");
    f.View->SendTM();
    ASSERT_EQ(f.Sent.size(), 1u);
    EXPECT_EQ(f.Sent[0].TopicKeyPair(), "CLIENT.MATCH:GET");
    EXPECT_EQ(f.SentData(0), R"({"match_uuid":"m1"})");
    EXPECT_TRUE(f.Sent[0].Ack());
}

TEST(TMTestView, ARequestShowsTheReplyOrTheFailure)
{
    // Code 0 is a good reply. The last two cases keep it, so their failure can only come from the
    // typed data, which must be valid JSON and also an object.
    const struct {
        const char* Case;
        const char* Data;
        int Code;
        Color Shown;
        const char* Contains;
    } cases[] = {
        {"a reply", "{}", 0, TMTestView::ReplyColor, R"("key":"PING")"},
        {"a refusal", "{}", 404, TMTestView::FailureColor, "TopicMessageFailureException"},
        {"data that is not JSON", "{not json", 0, TMTestView::FailureColor, "parse"},
        {"data that is not an object", "[1]", 0, TMTestView::FailureColor, "not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        MessageFixture f;
        f.AnswerWithCode("CLIENT.PING", "PING", c.Code);
        f.Type("client.ping", "ping", c.Data);
        f.View->RequestReply();
        f.Test.RunFor(0.2s);
        EXPECT_NE(f.ReplyText.Text().find(c.Contains), std::string::npos) << f.ReplyText.Text();
        EXPECT_EQ(f.ReplyText.Color(), c.Shown);
    }
}

TEST(LoginPersister, StoresTheUserAsJsonOrNothing)
{
    ViewsFixture f;
    LoginPersister persister(f.User, f.Preferences);
    // The handler is called directly, so the stored text comes from its argument; the fixture's
    // own user stays unset.
    persister.OnLocalUserUpdate(
        Option<std::shared_ptr<const User>>(std::make_shared<const User>("u1", "ada")));
    EXPECT_EQ(f.Preferences.GetString(LoginPersister::LocalUserPrefKey),
        R"({"player_uuid":"u1","username":"ada"})");
    // An empty option must wipe the stored user, or the old login would still be there to read.
    persister.OnLocalUserUpdate(Nothing());
    EXPECT_EQ(f.Preferences.GetString(LoginPersister::LocalUserPrefKey), "");
}

} // namespace
} // namespace Kavelo
