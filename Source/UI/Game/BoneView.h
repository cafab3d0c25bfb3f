#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"
#include "UI/Game/Orientation.h"

#include <functional>
#include <string>

namespace Kavelo {

class BoneHighlightUIAnimator;
class CanvasGroup;
class Draggable;
class GameSettings;
class Image;
class Node;
class SortingGroup;

/// One of the 28 bones on the table. It draws the bone face up or face down, lying one of four ways,
/// with the pips of its two halves, on a sorting layer at a depth; it scales, fades, tints its pips
/// and flashes a half. Animations and layouts move it by its properties; the view only draws what
/// they say. A bone view is never made or destroyed during play, only moved and restyled.
class BoneView : public Component {
public:
    enum class FacingMode { FaceUp = 0, FaceDown = 1 };
    enum class ShadowMode { Default = 0, AboveBoard = 1 };

    /// Where and how a bone lies in its parent.
    struct PlacementInfo {
        Vec2 Position {};
        std::string SortingLayer;
        int Depth = 0;
        float Scale = 1;
    };

    /// The nodes of the bone that the view styles. The edge and shadow hang below the background, so
    /// that turning the background keeps them under the bone on the screen.
    struct Parts {
        Node* Background = nullptr;
        Node* Edge = nullptr;
        Node* Shadow = nullptr;
        Image* Face = nullptr;
        Node* Pips = nullptr;
        Image* TopPip = nullptr;
        Image* BottomPip = nullptr;
        /// The mark on the back of a face-down bone.
        Node* BackMark = nullptr;
        Node* EdgeContrastOutline = nullptr;
        SortingGroup* FrontCanvas = nullptr;
        SortingGroup* BackCanvas = nullptr;
        CanvasGroup* Group = nullptr;
        BoneHighlightUIAnimator* Highlight = nullptr;
    };

    static constexpr float EdgePositionOffset = 14;
    static constexpr float ShadowPositionOffset = 23;

    explicit BoneView(Parts parts);

    /// Top pips then bottom pips, as in "63".
    std::string Key;
    int TopValue = 0;
    int BottomValue = 0;
    /// Scratch values of the board layout while it searches for a layout that fits.
    Vec2 LayoutTestPosition {};
    Kavelo::Orientation LayoutTestOrientation = Orientation::TopUp;

    Kavelo::Draggable* Draggable() const;

    FacingMode Facing() const { return _facing; }
    void SetFacing(FacingMode facing);
    ShadowMode Shadow() const { return _shadow; }
    void SetShadow(ShadowMode shadow);
    bool TouchEnabled() const;
    void SetTouchEnabled(bool enabled);
    Kavelo::Orientation Orientation() const { return _orientation; }
    /// Turns the bone in world space to the orientation's angle.
    void SetOrientation(Kavelo::Orientation orientation);
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// The local z rotation, 0 to 360 degrees.
    float Rotation() const;
    void SetRotation(float degrees);
    int Depth() const;
    /// The face at this order, the edge and shadow one below it.
    void SetDepth(int depth);
    std::string SortingLayer() const;
    void SetSortingLayer(std::string_view layer);
    float Scale() const;
    void SetScale(float scale);
    float Alpha() const;
    void SetAlpha(float alpha);
    /// The grey level the pips are multiplied by.
    float PipsColor() const;
    void SetPipsColor(float grey);

    void SetPips(int top, int bottom);
    void SetNeedsLayout() { _needsLayout = true; }
    bool NeedsLayout() const { return _needsLayout; }
    /// Runs this frame's work at once.
    void ForceUpdate();
    void ResetAlphaAndTint();
    void SetEdgeContrastActive(bool active);
    /// Moves the view under the parent keeping its place on the screen; nothing when it is there.
    void UpdateToParentPosition(Node& parent, bool setScaleToDefault);
    PlacementInfo CurrentPlacement() const;
    void UpdateWithPlacement(const PlacementInfo& placement);

    /// Flashes the half that shows the value, or the whole bone for a double of that value or when
    /// animateDouble asks for it. The completion runs when the flash ends or is stopped.
    void HighlightValue(int value, bool animateDouble, std::function<void()> completion);
    void CancelHighlight();

    /// The rectangle the bone would cover at a position, lying as LayoutTestOrientation says.
    Rect RectForPositionOnBoard(Vec2 position) const;

    /// The pip theme is read from these settings each time the bone is drawn; coloured without them.
    void ReadPipThemeFrom(const GameSettings* settings);
    bool ColoredPips() const;

    /// The asset names of the current drawing, for whoever checks what is shown.
    const std::string& FaceSprite() const;
    const std::string& TopPipSprite() const;
    const std::string& BottomPipSprite() const;

    static std::string ColorSuffix(bool coloredPips) { return coloredPips ? "-C" : ""; }
    /// The depth of a bone in the opponent's hand by its row.
    static int GetOpponentBoneDepth(int index);
    static Kavelo::Orientation OrientationForRotation(float degrees);
    static float RotationForOrientation(Kavelo::Orientation orientation)
    {
        return Kavelo::RotationForOrientation(orientation);
    }
    /// The sprite of one half and its rotation inside the bone.
    struct PipSprite {
        std::string Name;
        float Rotation = 0;
    };
    static PipSprite PipSpriteFor(int pips, Kavelo::Orientation orientation, bool coloredPips);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnRectChanged() override;

private:
    void Layout();
    void SetPipImage(Image& image, int pips);

    Parts _parts;
    FacingMode _facing = FacingMode::FaceUp;
    ShadowMode _shadow = ShadowMode::Default;
    float _cachedRotation = 0;
    bool _needsLayout = true;
    Kavelo::Orientation _orientation = Orientation::TopUp;
    const GameSettings* _settings = nullptr;
};

} // namespace Kavelo
