/*
 * Turns a bone's state into sprites, rotations and offsets. Setters that change the drawing store
 * a value and mark the layout as needed, and the next Update answers them all with a single
 * Layout. Position, scale, depth, alpha and tint skip that step and go straight to the node or its
 * parts. The local rotation works both ways: SetOrientation writes it, and Update derives the
 * orientation back from it when something else has turned the node, with _cachedRotation telling
 * the two apart. Parts may be absent, so each is tested before use.
 */
#include "UI/Game/BoneView.h"

#include "Engine/Drawing/IImageSizes.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Stage.h"
#include "Game/Bone.h"
#include "Services/Settings/GameSettings.h"
#include "UI/Game/BoneHighlightUIAnimator.h"
#include "UI/Game/Draggable.h"
#include "UI/Game/GameLayout.h"

#include <cmath>

namespace Kavelo {

namespace {

// The sprite getters return references, so the fallback for an absent image has to outlive the
// call.
const std::string NoSprite;

// fmod keeps the sign of its argument, hence the second step: -90 stays -90 and becomes 270, while
// 450 becomes 90.
float Normalized(float degrees)
{
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

} // namespace

BoneView::BoneView(Parts parts) : _parts(parts)
{
}

Draggable* BoneView::Draggable() const
{
    return Owner().GetComponent<Kavelo::Draggable>();
}

// ---- Properties ----

void BoneView::SetFacing(FacingMode facing)
{
    if (facing == _facing)
        return;
    _facing = facing;
    SetNeedsLayout();
}

void BoneView::SetShadow(ShadowMode shadow)
{
    if (shadow == _shadow)
        return;
    _shadow = shadow;
    SetNeedsLayout();
}

bool BoneView::TouchEnabled() const
{
    auto draggable = Draggable();
    return draggable && draggable->TouchEnabled();
}

void BoneView::SetTouchEnabled(bool enabled)
{
    if (auto draggable = Draggable())
        draggable->SetTouchEnabled(enabled);
}

void BoneView::SetOrientation(Kavelo::Orientation orientation)
{
    _orientation = orientation;
    float parentRotation = Owner().Parent() ? Owner().Parent()->WorldRotation() : 0;
    // The orientation is meant on the screen but the node stores a local angle, so the parent's
    // turn is taken off: an angle of 0 under a parent turned by 90 gives -90, stored as 270.
    Owner().SetRotation(Normalized(RotationForOrientation(orientation) - parentRotation));
    // The frame's check of the rotation must not undo what was just set.
    _cachedRotation = Owner().Rotation();
    SetNeedsLayout();
}

Vec2 BoneView::Position() const
{
    return Owner().AnchoredPosition();
}

void BoneView::SetPosition(Vec2 position)
{
    Owner().SetAnchoredPosition(position);
}

float BoneView::Rotation() const
{
    return Normalized(Owner().Rotation());
}

// Leaves _cachedRotation alone, unlike SetOrientation, so the next Update notices the turn and
// picks the orientation that matches it.
void BoneView::SetRotation(float degrees)
{
    Owner().SetRotation(degrees);
}

int BoneView::Depth() const
{
    return _parts.FrontCanvas ? _parts.FrontCanvas->Order() : 0;
}

void BoneView::SetDepth(int depth)
{
    if (_parts.FrontCanvas)
        _parts.FrontCanvas->SetOrder(depth);
    if (_parts.BackCanvas)
        _parts.BackCanvas->SetOrder(depth - 1);
}

std::string BoneView::SortingLayer() const
{
    return _parts.FrontCanvas ? _parts.FrontCanvas->Layer() : std::string {};
}

void BoneView::SetSortingLayer(std::string_view layer)
{
    if (_parts.FrontCanvas)
        _parts.FrontCanvas->SetLayer(std::string(layer));
    if (_parts.BackCanvas)
        _parts.BackCanvas->SetLayer(std::string(layer));
}

float BoneView::Scale() const
{
    return Owner().Scale().x;
}

void BoneView::SetScale(float scale)
{
    Owner().SetScale(scale);
}

float BoneView::Alpha() const
{
    return _parts.Group ? _parts.Group->Alpha() : 1;
}

void BoneView::SetAlpha(float alpha)
{
    if (_parts.Group)
        _parts.Group->SetAlpha(alpha);
}

float BoneView::PipsColor() const
{
    // The setter gives both halves the same grey in all three channels, so the red of the top half
    // stands for the whole.
    return _parts.TopPip ? _parts.TopPip->Color().R : 1;
}

void BoneView::SetPipsColor(float grey)
{
    Color tint {grey, grey, grey, 1};
    if (_parts.TopPip)
        _parts.TopPip->SetColor(tint);
    if (_parts.BottomPip)
        _parts.BottomPip->SetColor(tint);
}

// ---- Operations ----

void BoneView::SetPips(int top, int bottom)
{
    TopValue = top;
    BottomValue = bottom;
    Key = Bone::KeyForTopAndBottomValue(top, bottom);
    // Undoes any earlier turn, so an orientation for the new pips has to be set after this call.
    SetOrientation(Orientation::TopUp);
    SetNeedsLayout();
}

void BoneView::ForceUpdate()
{
    Update();
}

void BoneView::ResetAlphaAndTint()
{
    SetAlpha(1);
    SetPipsColor(1);
}

void BoneView::SetEdgeContrastActive(bool active)
{
    if (_parts.EdgeContrastOutline)
        _parts.EdgeContrastOutline->SetActive(active);
}

void BoneView::UpdateToParentPosition(Node& parent, bool setScaleToDefault)
{
    if (Owner().Parent() == &parent)
        return;
    Owner().SetParent(parent, true);
    // Reached only when the parent changed; a bone already there keeps its scale whatever the flag
    // says.
    if (setScaleToDefault)
        Owner().SetScale(1);
}

BoneView::PlacementInfo BoneView::CurrentPlacement() const
{
    return {Position(), SortingLayer(), Depth(), Scale()};
}

void BoneView::UpdateWithPlacement(const PlacementInfo& placement)
{
    SetPosition(placement.Position);
    SetSortingLayer(placement.SortingLayer);
    SetDepth(placement.Depth);
    SetScale(placement.Scale);
}

void BoneView::HighlightValue(int value, bool animateDouble, std::function<void()> completion)
{
    using Type = BoneHighlightUIAnimator::Type;
    bool isDouble = TopValue == BottomValue;
    // On a 6-3 bone the value 6 picks Top and 3 picks Bottom; on a 6-6 bone 6 picks Double. Bottom
    // is also the answer for a value on neither half, as BottomValue is not compared with it.
    Type type = (isDouble && value == TopValue) || animateDouble ? Type::Double
        : value == TopValue                                      ? Type::Top
                                                                 : Type::Bottom;
    // Without a highlight part the completion runs at once, so a caller that waits for it still
    // goes on.
    if (_parts.Highlight)
        _parts.Highlight->Play(type, std::move(completion));
    else if (completion)
        completion();
}

void BoneView::CancelHighlight()
{
    if (_parts.Highlight)
        _parts.Highlight->Stop();
}

Rect BoneView::RectForPositionOnBoard(Vec2 position) const
{
    constexpr float w = GameLayout::BoneViewWidth;
    if (IsEastWest(LayoutTestOrientation))
        return {position.x - w, position.y - w / 2, 2 * w, w};
    return {position.x - w / 2, position.y - w, w, 2 * w};
}

void BoneView::ReadPipThemeFrom(const GameSettings* settings)
{
    // The settings are not owned and are read again at each layout, so they must outlive the view
    // or be replaced with null first. A later change of theme shows only once a layout is
    // requested.
    _settings = settings;
    SetNeedsLayout();
}

bool BoneView::ColoredPips() const
{
    return _settings ? _settings->ColoredPips() : true;
}

const std::string& BoneView::FaceSprite() const
{
    return _parts.Face ? _parts.Face->Asset() : NoSprite;
}

const std::string& BoneView::TopPipSprite() const
{
    return _parts.TopPip ? _parts.TopPip->Asset() : NoSprite;
}

const std::string& BoneView::BottomPipSprite() const
{
    return _parts.BottomPip ? _parts.BottomPip->Asset() : NoSprite;
}

// ---- Statics ----

int BoneView::GetOpponentBoneDepth(int index)
{
    // Rows of seven get 0, 3 and 6. SetDepth puts a bone's back one below its face, so the second
    // row takes 3 and 2, both above the first row's face at 0.
    return index < 7 ? 0 : index < 14 ? 3 : 6;
}

// Expects an angle already brought into 0 to 360: 270 gives TopRight, but -90 would fall through
// to TopUp. The limits 45, 135, 225 and 315 all belong to a range that starts or ends there, none
// to TopUp.
Orientation BoneView::OrientationForRotation(float degrees)
{
    if (degrees >= 225 && degrees <= 315)
        return Orientation::TopRight;
    if (degrees >= 135 && degrees < 225)
        return Orientation::TopDown;
    if (degrees >= 45 && degrees < 135)
        return Orientation::TopLeft;
    return Orientation::TopUp;
}

BoneView::PipSprite BoneView::PipSpriteFor(int pips, Kavelo::Orientation orientation, bool coloredPips)
{
    // Halves that look the same when turned a quarter are always drawn upright on the screen; the
    // others have a drawing of their own for bones lying across, and turn only half-way round.
    static constexpr float symmetricalTurn[] = {0, 90, 180, -90};
    static constexpr float asymmetricalTurn[] = {0, 0, 180, -180};
    // The enum's integer value indexes both tables, so their order must follow the enum. With
    // coloured pips on a bone lying across, 3 gives "Pip3-C-EW" and 4 gives "Pip4-C".
    int way = int(orientation);
    if (pips < 1 || pips > 6)
        return {"Blank", symmetricalTurn[way]};
    std::string name = "Pip" + std::to_string(pips) + ColorSuffix(coloredPips);
    if (pips == 1 || pips == 4 || pips == 5)
        return {name, symmetricalTurn[way]};
    if (IsEastWest(orientation))
        name += "-EW";
    return {name, asymmetricalTurn[way]};
}

// ---- Life ----

void BoneView::Start()
{
    // The starting rotation counts as already seen, so only later turns can change the
    // orientation.
    _cachedRotation = Owner().Rotation();
    SetTouchEnabled(false);
    Layout();
}

void BoneView::Update()
{
    if (Owner().Rotation() != _cachedRotation) {
        // A tween that turns the bone changes its drawing as soon as it crosses into another way.
        auto orientation = OrientationForRotation(Normalized(Owner().WorldRotation()));
        if (orientation != _orientation) {
            _orientation = orientation;
            SetNeedsLayout();
        }
        _cachedRotation = Owner().Rotation();
    }
    if (_needsLayout)
        Layout();
}

void BoneView::OnDisable()
{
    CancelHighlight();
}

void BoneView::OnRectChanged()
{
    SetNeedsLayout();
}

void BoneView::SetPipImage(Image& image, int pips)
{
    auto sprite = PipSpriteFor(pips, _orientation, ColoredPips());
    image.SetAsset(sprite.Name);
    if (auto stage = GetStage(); stage && stage->ImageSizes())
        if (auto size = stage->ImageSizes()->Size(sprite.Name))
            image.Owner().SetSizeDelta(*size);
    image.Owner().SetRotation(sprite.Rotation);
}

void BoneView::Layout()
{
    // Cleared first, so that a request raised during the drawing is kept for the next Update.
    _needsLayout = false;
    bool faceUp = _facing == FacingMode::FaceUp;
    if (_parts.BackMark)
        _parts.BackMark->SetActive(!faceUp);
    if (_parts.Pips)
        _parts.Pips->SetActive(faceUp);
    if (faceUp) {
        if (_parts.TopPip)
            SetPipImage(*_parts.TopPip, TopValue);
        if (_parts.BottomPip)
            SetPipImage(*_parts.BottomPip, BottomValue);
    }

    bool eastWest = IsEastWest(_orientation);
    if (_parts.Face)
        _parts.Face->SetAsset(eastWest ? "BoneFace-EW" : "BoneFace-NS");
    // The background turns so that the bone's light and its edge always fall the same way on the
    // screen, whichever way the bone lies.
    bool turned = _orientation == Orientation::TopRight || _orientation == Orientation::TopDown;
    if (_parts.Background)
        _parts.Background->SetRotation(turned ? 180 : 0);
    // This is screen-down in the background's own frame. A TopRight bone at 270 degrees with the
    // background's extra 180 stands at 90, which turns (-1, 0) into (0, -1).
    Vec2 down = eastWest ? Vec2 {-1, 0} : Vec2 {0, -1};
    if (_parts.Edge)
        _parts.Edge->SetAnchoredPosition(down * EdgePositionOffset);
    if (_parts.Shadow) {
        // A lifted bone casts its shadow farther down.
        float lift = _shadow == ShadowMode::AboveBoard ? 2.0f : 1.0f;
        _parts.Shadow->SetAnchoredPosition(down * (ShadowPositionOffset * lift));
    }
    MarkDirty();
}

} // namespace Kavelo
