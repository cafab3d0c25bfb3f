#include "Scenes/Table/MultiplayerScenes.h"

#include "Engine/Layout/SafeAreaFitter.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Node.h"
#include "Runtime/Errors.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Subscription.h"
#include "Scenes/Table/TableScene.h"
#include "Scenes/Theme/Theme.h"
#include "UI/Blitz/BlitzIntroUI.h"
#include "UI/Blitz/BlitzTimers.h"
#include "UI/Emotes/EmotePlayer.h"
#include "UI/Emotes/EmotesPicker.h"
#include "UI/Emotes/EmotesPickerButton.h"
#include "UI/Emotes/EmotesSetup.h"
#include "UI/Hud/ChatButton.h"
#include "UI/Hud/MatchHud.h"
#include "UI/Hud/NetworkActivityIndicator.h"

#include <string_view>

namespace Kavelo {

namespace {

Node& TablePart(const TableViews& table, std::string_view path)
{
    if (Node* found = table.MatchHud.Owner().Find(path))
        return *found;
    throw InvalidOperationException("The table has no part at " + std::string(path));
}

/// Below the overlays when they are there already; those built later stand above anyway.
void PutBelowTheOverlays(Node& root, Node& layer)
{
    for (size_t i = 0; i < root.ChildCount(); ++i)
        if (root.Child(i).Name() == "Overlays") {
            layer.SetSiblingIndex(i);
            return;
        }
}

/// Keeps the network spinner beside the nearest button of the row over the hand: one further out
/// while the emote button shows, else beside the chat button, so that no gap stands between them.
class BesideTheShownButton final : public Component {
public:
    BesideTheShownButton(Node& button, Vec2 beside, Vec2 further)
        : _button(button), _beside(beside), _further(further)
    {
    }

protected:
    void OnEnable() override
    {
        Place();
        if (auto loop = MainLoop::TryCurrent())
            _frame = loop->OnFrame(FramePhase::Layout, [this] { Place(); });
    }
    void OnDisable() override { _frame.Dispose(); }

private:
    void Place()
    {
        const Node* button = _button.Get();
        const Vec2 at = button && button->ActiveInHierarchy() ? _further : _beside;
        if (Owner().AnchoredPosition() != at)
            Owner().SetAnchoredPosition(at);
    }

    WeakRef<Node> _button;
    Vec2 _beside;
    Vec2 _further;
    Subscription _frame;
};

} // namespace

MultiplayerViews BuildMultiplayerViews(Node& root, TableViews& table)
{
    using namespace MultiplayerScene;
    Node& topPanel = TablePart(table, "SafeArea/TopPanel");
    Node& statsRow = TablePart(table, "SafeArea/StatsRow");

    Kavelo::BlitzTimers& timers = BuildBlitzTimers(topPanel);

    Node& layer = root.CreateChild("Multiplayer");
    layer.Stretch();
    PutBelowTheOverlays(root, layer);
    EmoteDrawerBuilt drawer = BuildEmoteDrawer(layer);
    // Over the drawer, so that an emote that comes while it is open is seen; emotes take no taps.
    Node& emotes = layer.CreateChild("Emotes");
    emotes.Stretch();
    emotes.AddComponent<SafeAreaFitter>();
    EmotePlayer& playerEmotes = BuildEmotePlayer(emotes, false);
    EmotePlayer& opponentEmotes = BuildEmotePlayer(emotes, true);
    Kavelo::BlitzIntroUI& intro = BuildBlitzIntro(layer);

    // The emote button takes the place beside the chat button; the network spinner moves one further
    // while it shows.
    Kavelo::EmotesPickerButton& button = BuildEmotesPickerButton(statsRow, drawer.Picker);
    constexpr float slot = Theme::IconButtonSize + Theme::SmallGap;
    Node& spinner = table.NetworkActivityIndicator.Owner();
    spinner.AddComponent<BesideTheShownButton>(
        *button.Owner().Find("Emotes"), spinner.AnchoredPosition(), Vec2 {-2 * slot, 0});
    table.MatchHud.SetEmotesPickerButton(OverlayRef<IHudEmotesPickerButton>(button));

    auto& setup = layer.AddComponent<Kavelo::EmotesSetup>(
        Kavelo::EmotesSetup::Parts {DefaultEmoteLibrary(), drawer.Picker, playerEmotes, opponentEmotes});

    table.Refs.BlitzIntroUI = intro;
    table.Refs.EmotesPicker = drawer.Picker;
    table.Refs.EmotesPickerButton = button;
    return MultiplayerViews {
        .BlitzTimers = timers,
        .PlayerTimerBar = *timers.ActiveTimerBar(true),
        .OpponentTimerBar = *timers.ActiveTimerBar(false),
        .BlitzIntroUI = intro,
        .EmotesPicker = drawer.Picker,
        .EmotesPickerButton = button,
        .EmoteNotes = drawer.Notes,
        .PlayerEmotes = playerEmotes,
        .OpponentEmotes = opponentEmotes,
        .EmotesSetup = setup,
    };
}

} // namespace Kavelo
