#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Layout/LayoutGroup.h"
#include "Engine/Widgets/Button.h"
#include "Flow/Prompts/GameReloader.h"
#include "Scenes/Table/OverlayLayout.h"
#include "Scenes/Table/OverlayParts.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Buttons.h"
#include "Scenes/Widgets/Card.h"
#include "Scenes/Widgets/Handlers.h"
#include "Scenes/Widgets/Stack.h"
#include "Scenes/Widgets/Text.h"
#include "UI/Menus/NoMatchFallbackView.h"
#include "UI/Menus/PausedOverlay.h"

#include <utility>

namespace Kavelo::OverlayScene {

namespace {

constexpr float Inside = Theme::ContentWidth - 2 * Theme::PanelPadding;
constexpr float HalfInside = (Inside - Theme::SmallGap) / 2;
/// How long the fallback waits before it comes, in seconds.
constexpr double FallbackDelay = 1.0;

/// The reload prompt's message, after what brought it up.
constexpr const char* OutOfDateMessage = "The match could not be brought up to date.";
constexpr const char* LoadFailedMessage = "The match could not be loaded.";

/// A prompt that must be answered: the dimmed table, and a card that eases in each time it shows,
/// after the delay given.
Node& Prompt(Node& view, const Widget& card, double delay = 0)
{
    Node& panel = ModalPanel(view, true);
    Node& placed = HoldCard(panel, card);
    panel.AddComponent<EaseInOnShow>(placed, delay);
    return placed;
}

Widget Message(const std::string& text)
{
    LabelStyle style = Theme::QuietBody;
    style.Wrap = true;
    Widget message = Text(text, style, Inside);
    message->SetSize({Inside, LineHeight(style) * 2});
    return message;
}

} // namespace

GameReloader& BuildReloader(Node& layer)
{
    Node& view = layer.CreateChild("Reloader");
    view.Stretch();
    Widget choices = Row({.Gap = Theme::SmallGap},
        {
            PrimaryButton("Reload", {}, HalfInside),
            QuietButton("Exit", {}, HalfInside),
        });
    // Without the reload, the way out stands in the middle.
    choices->GetComponent<LayoutGroup>()->SetOptions(
        {.Gap = Theme::SmallGap, .Align = LayoutGroup::Cross::Center, .Justify = LayoutGroup::Cross::Center});
    Node& card = Prompt(view,
        Card({.Gap = Theme::Gap, .Align = LayoutGroup::Cross::Center},
            {
                Text("Something went wrong", Theme::Title, Inside),
                Message(OutOfDateMessage),
                std::move(choices),
            }));
    Node& panel = *view.Find(PanelPath);
    auto& reloader = view.AddComponent<GameReloader>(panel, &Named<Button>(card, "Reload"));
    Bind(Named<Button>(card, "Reload"), [&reloader] { reloader.ReloadMatch(); });
    Bind(Named<Button>(card, "Exit"), [&reloader] { reloader.ExitGame(); });
    auto& message = Named<Label>(card, OutOfDateMessage);
    HandlersOf(card).Add(reloader.OnShown.Subscribe([message = WeakRef<Label>(&message)](
                                                        GameReloader::Cause cause) {
        if (message)
            message->SetText(cause == GameReloader::Cause::LoadFailed ? LoadFailedMessage : OutOfDateMessage);
    }));
    return reloader;
}

NoMatchFallbackView& BuildFallback(Node& layer)
{
    Node& view = layer.CreateChild("Fallback");
    view.Stretch();
    // Shown whenever no match is loaded, also the moment before the host's first load arrives; a load
    // on its way is usually there within the delay, and then the card never shows.
    Node& card = Prompt(view,
        Card({.Gap = Theme::Gap, .Align = LayoutGroup::Cross::Center},
            {
                Text("No match open", Theme::Title, Inside),
                Message("Go back and choose a match to play."),
                PrimaryButton("Back", {}, HalfInside),
            }),
        FallbackDelay);
    // The view stands on the panel itself: whoever finds no match shows it, and it leaves by its exit.
    Node& panel = *view.Find(PanelPath);
    auto& fallback = panel.AddComponent<NoMatchFallbackView>();
    Bind(Named<Button>(card, "Back"), [&fallback] { fallback.ExitGame(); });
    return fallback;
}

PausedOverlay& BuildPaused(Node& layer)
{
    Node& view = layer.CreateChild("Paused");
    view.Stretch();
    Node& card = Prompt(view,
        Card({.Gap = Theme::Gap, .Align = LayoutGroup::Cross::Center},
            {
                Text("Paused", Theme::Title, Inside),
                PrimaryButton("Resume", {}, HalfInside),
            }));
    auto& paused = view.AddComponent<PausedOverlay>(*view.Find(PanelPath));
    Bind(Named<Button>(card, "Resume"), [&paused] { paused.Resume(); });
    return paused;
}

} // namespace Kavelo::OverlayScene
