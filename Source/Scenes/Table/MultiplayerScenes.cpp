#include "Scenes/Table/MultiplayerScenes.h"

#include "Engine/Layout/SafeAreaFitter.h"
#include "Engine/Scene/Node.h"
#include "Runtime/Errors.h"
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

    // The emote button takes the place beside the chat button; the network spinner moves one further.
    Kavelo::EmotesPickerButton& button = BuildEmotesPickerButton(statsRow, drawer.Picker);
    table.NetworkActivityIndicator.Owner().SetAnchoredPosition(
        {-2 * (Theme::IconButtonSize + Theme::SmallGap), 0});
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
