/*
 * Turns the live stage into the JSON that the driver's tests read. DescribeScene asks one helper
 * for each part, and nodes are brought to screen pixels by ScreenBox, so that all rects share one
 * space. Buttons, fields and bones are also put to the input dispatcher's hit test, which is how
 * something covered by another node is told from something a finger can reach. Nothing is kept
 * between calls: each description holds for the moment it is made.
 */
#include "Driver/SceneDescription.h"

#include "Engine/Graphics/DrawOrder.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Input/InputDispatcher.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Interactable.h"
#include "Engine/Widgets/TextField.h"
#include "Runtime/JsonFull.h"
#include "UI/AnimationQueue/AnimationQueue.h"
#include "UI/Game/BoardView.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/GameLayout.h"
#include "UI/Game/PlayersHand.h"
#include "UI/Views/GameViewRefs.h"

#include <algorithm>
#include <cmath>

namespace Kavelo::Driving {

namespace {

/// Below this, a text or a fade counts as not drawn.
constexpr float VisibleAlpha = 0.02f;

/// Tenths of a pixel, written without the noise of single precision.
double Rounded(float value)
{
    // Widened to double before rounding, so that 12.3f, which is 12.30000019 as a double, is
    // written as 12.3.
    return std::round(double(value) * 10) / 10;
}

Json RectJson(const Rect& rect)
{
    return Json::array({Rounded(rect.X), Rounded(rect.Y), Rounded(rect.Width), Rounded(rect.Height)});
}

/// The bounding box on screen of a rectangle of some space whose transform to the canvas is given.
Rect ScreenBox(const Stage& stage, const Affine& world, const Rect& local)
{
    // All four corners are needed because a turned node can have any of them outermost. A 40 x 80
    // bone turned by a quarter at scale 1 gives an 80 x 40 box.
    const Vec2 corners[] = {
        local.Min(), {local.X + local.Width, local.Y}, local.Max(), {local.X, local.Y + local.Height}};
    // Starts inside out, so the first corner replaces both bounds.
    Vec2 min {1e30f, 1e30f};
    Vec2 max {-1e30f, -1e30f};
    for (Vec2 corner : corners) {
        const Vec2 screen = stage.CanvasToScreen(world.Apply(corner));
        min = {std::min(min.x, screen.x), std::min(min.y, screen.y)};
        max = {std::max(max.x, screen.x), std::max(max.y, screen.y)};
    }
    return Rect::FromMinMax(min, max);
}

Rect ScreenBox(const Stage& stage, const Node& node)
{
    return ScreenBox(stage, node.WorldTransform(), node.LocalRect());
}

bool OnScreen(const Stage& stage, const Rect& rect)
{
    // A rect that is partly on the screen counts; one without area does not, wherever it lies.
    const Rect screen {0, 0, stage.Screen().Size.x, stage.Screen().Size.y};
    return !rect.Empty() && !rect.Intersect(screen).Empty();
}

/// Whether a finger on the point would land on the node or something inside it.
bool Reaches(Stage& stage, Vec2 point, const Node& node)
{
    // The hit may be a child, such as a picture inside the node, so the walk goes up from it. If
    // another node covers the point, the walk misses this node and the answer is false; a null hit
    // gives false too.
    const Node* hit = stage.Dispatcher().HitTest(point);
    for (; hit; hit = hit->Parent())
        if (hit == &node)
            return true;
    return false;
}

/// The nearest pointer-click handler above the node, as the dispatcher picks it for a press there.
const Component* ClickHandlerAbove(const Node* node)
{
    // The node itself is looked at first, then its parents. A disabled handler is passed over, so
    // the press goes on to the next one above. Null in gives null out.
    for (; node; node = node->Parent())
        for (size_t i = 0; i < node->ComponentCount(); ++i) {
            const Component& component = node->ComponentAt(i);
            if (component.IsActiveAndEnabled() && dynamic_cast<const IPointerClickHandler*>(&component))
                return &component;
        }
    return nullptr;
}

std::string ButtonLabel(const Button& button)
{
    // Empty labels are skipped, so a button with a blank text before its caption still gets the
    // caption.
    for (const Label* label : button.Owner().GetComponentsInChildren<Label>())
        if (!label->Text().empty())
            return label->Text();
    return button.Owner().Name();
}

Json Buttons(Stage& stage)
{
    Json buttons = Json::array();
    for (Button* button : stage.Canvas().GetComponentsInChildren<Button>()) {
        if (!button->IsActiveAndEnabled() || !button->Interactable() ||
            !GroupsAllowInteraction(button->Owner()))
            continue;
        const Rect rect = ScreenBox(stage, button->Owner());
        if (!OnScreen(stage, rect))
            continue;
        // The centre may hit the button's own label, from which the walk leads up to the button.
        // If a panel lies on top, the walk ends at another handler or at none, and the button is
        // left out.
        const Node* hit = stage.Dispatcher().HitTest(rect.Center());
        if (ClickHandlerAbove(hit) != button)
            continue;
        buttons.push_back(Json {{"label", ButtonLabel(*button)}, {"rect", RectJson(rect)}});
    }
    return buttons;
}

/// Each text field that a tap would reach now, with what it holds.
Json Fields(Stage& stage)
{
    Json fields = Json::array();
    for (Kavelo::TextField* field : stage.Canvas().GetComponentsInChildren<Kavelo::TextField>()) {
        if (!field->IsActiveAndEnabled() || !GroupsAllowInteraction(field->Owner()))
            continue;
        const Rect rect = ScreenBox(stage, field->Owner());
        // Same test as for buttons: the field must itself be the handler that a press on its
        // centre finds.
        if (!OnScreen(stage, rect) || ClickHandlerAbove(stage.Dispatcher().HitTest(rect.Center())) != field)
            continue;
        fields.push_back(Json {{"name", field->Owner().Name()}, {"text", field->Text()},
            {"focused", field->IsFocused()}, {"rect", RectJson(rect)}});
    }
    return fields;
}

Json Texts(Stage& stage)
{
    Json texts = Json::array();
    for (const PlacedGraphic& placed : CollectGraphics(stage)) {
        const auto* label = dynamic_cast<const Label*>(placed.Drawn);
        // The two alphas multiply: 0.1 and 0.1 make 0.01, below the limit, although each alone
        // would count as drawn.
        if (!label || label->Text().empty() || placed.Alpha * label->Color().A < VisibleAlpha)
            continue;
        Rect rect = ScreenBox(stage, placed.World, label->Owner().LocalRect());
        // Text scrolled out of its clip is left with an empty rect, which the next test drops. The
        // clip must be in screen pixels like the rect it is cut with.
        if (placed.Clip)
            rect = rect.Intersect(*placed.Clip);
        if (!OnScreen(stage, rect))
            continue;
        texts.push_back(Json {{"text", label->Text()}, {"rect", RectJson(rect)}});
    }
    return texts;
}

/// Where the bone lies, by the nearest of the table's bone parents above it.
const char* PlaceOf(const BoneView& view, const GameViewRefs& table)
{
    // Null when the table lacks the hand or the board. The loop only compares nodes that exist, so
    // a null parent matches nothing and such a bone ends up "away".
    const Node* hand = table.PlayerHand() ? &table.PlayerHand()->BonesParent() : nullptr;
    const Node* board = table.BoardView() ? &table.BoardView()->BoneParent() : nullptr;
    for (const Node* at = view.Owner().Parent(); at; at = at->Parent()) {
        if (at == hand)
            return "hand";
        if (at == table.OpponentHand())
            return "opponent";
        if (at == board)
            return "board";
        if (at == table.BoneyardParent())
            return "boneyard";
    }
    return "away";
}

Json Bones(Stage& stage, const GameViewRefs& table)
{
    Json bones = Json::array();
    const BoneViews* views = table.BoneViews();
    if (!views)
        return bones;
    for (const BoneView* view : views->Values()) {
        const Rect rect = ScreenBox(stage, view->Owner());
        // The centre is tested as a 1 x 1 rect, because a bone can be partly visible with its
        // centre outside. On a screen 428 wide, a bone from 400 to 460 has its centre at 430 and
        // is not touchable.
        const bool touchable = view->Owner().ActiveInHierarchy() && view->TouchEnabled() &&
            GroupsAllowInteraction(view->Owner()) &&
            OnScreen(stage, Rect::FromCenter(rect.Center(), {1, 1})) &&
            Reaches(stage, rect.Center(), view->Owner());
        bones.push_back(Json {{"key", view->Key}, {"place", PlaceOf(*view, table)},
            {"faceUp", view->Facing() == BoneView::FacingMode::FaceUp}, {"touchable", touchable},
            {"rect", RectJson(rect)}});
    }
    return bones;
}

Json Board(const Stage& stage, const GameViewRefs& table)
{
    if (!table.BoardView())
        return nullptr;
    // The identity transform means BoardRect is taken as canvas coordinates already, so only the
    // step from canvas to screen is applied.
    return RectJson(ScreenBox(stage, Affine(), GameLayout::BoardRect));
}

} // namespace

Json DescribeScene(Stage& stage, const AnimationQueue* animations, const GameViewRefs* table)
{
    Json scene = Json::object();
    // Waiting animations count: one added after the queue's update starts on the next frame.
    scene["animating"] =
        animations && (animations->IsPlaying() || animations->Count() > 0 || animations->CurrentAnimation());
    // Without a table the board is null and the bones are an empty array, while texts, buttons and
    // fields are still filled in, so menus can be read as well.
    scene["board"] = table ? Board(stage, *table) : Json(nullptr);
    scene["bones"] = table ? Bones(stage, *table) : Json::array();
    scene["texts"] = Texts(stage);
    scene["buttons"] = Buttons(stage);
    scene["fields"] = Fields(stage);
    return scene;
}

} // namespace Kavelo::Driving
