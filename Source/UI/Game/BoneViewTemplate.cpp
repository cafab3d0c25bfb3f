/*
 * Builds the node tree of one bone in code and stamps out a whole set of them. BuildBone creates
 * the glow, background, outline, pips and back mark in turn, gathers pointers to them in a
 * BoneView::Parts and hands that to the BoneView. All bones share one highlight controller, whose
 * clips find the glow nodes by name. BuildBoneSet instantiates the template under a parent and
 * then adds the directory that gives the bones their pips.
 */
#include "UI/Game/BoneViewTemplate.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/SortingGroup.h"
#include "Tools/Constants/GameConstants.h"
#include "UI/Game/BoneHighlightUIAnimator.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/Draggable.h"
#include "UI/Game/GameLayout.h"

#include <memory>

namespace Kavelo {

namespace {

constexpr float Width = GameLayout::BoneViewWidth;

// Lays the image over the whole parent and keeps it out of raycasts, so that decoration doesn't
// take the finger. A caller that wants touches turns the raycast target on again.
Image& AddImage(Node& parent, std::string name, std::string asset)
{
    Node& node = parent.CreateChild(std::move(name));
    node.Stretch();
    auto& image = node.AddComponent<Image>(std::move(asset));
    image.SetRaycastTarget(false);
    return image;
}

/// A glow over one half (or the whole bone), pulsing twice.
std::shared_ptr<const AnimationClip> GlowClip(std::string name, std::string path)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = std::move(name);
    clip->Length = 0.9;
    clip->Tracks.push_back({path, AnimatedProperty::Active, {{0, true}, {0.9, false}}});
    // Alpha rises to 1 at 0.15, dips to 0.45 at 0.35, returns to 1 at 0.55 and fades out at 0.9,
    // the moment at which the track above switches the node off.
    clip->Tracks.push_back(
        {path, AnimatedProperty::Alpha, {{0, 0.0f}, {0.15, 1.0f}, {0.35, 0.45f}, {0.55, 1.0f}, {0.9, 0.0f}}});
    clip->Events.push_back({0.9, BoneHighlightUIAnimator::FinishedEvent});
    return clip;
}

std::shared_ptr<const AnimatorController> HighlightController()
{
    // Made on the first call and then handed to every bone. It is const, so no bone can change the
    // clips of another.
    static const auto controller = [] {
        using Test = AnimatorCondition::Test;
        using Type = BoneHighlightUIAnimator::Type;
        auto made = std::make_shared<AnimatorController>();
        made->Parameters = {{"State", ParameterType::Int, 0}, {"Show", ParameterType::Trigger, 0}};
        made->States = {{"Idle", nullptr, 1}, {"Top", GlowClip("HighlightTop", "Top"), 1},
            {"Bottom", GlowClip("HighlightBottom", "Bottom"), 1},
            {"Double", GlowClip("HighlightDouble", "Double"), 1}};
        for (auto [state, type] :
            {std::pair {"Top", Type::Top}, {"Bottom", Type::Bottom}, {"Double", Type::Double}}) {
            // The Show trigger starts a glow and the State number picks which one, so State has to
            // hold the wanted type by the time Show is set.
            made->Transitions.push_back({"*", state,
                {{"Show", Test::If, 0}, {"State", Test::Equals, float(int(type))}}, std::nullopt});
            made->Transitions.push_back({state, "Idle", {}, 1.0});
        }
        return made;
    }();
    return controller;
}

void BuildBone(Node& root)
{
    root.SetSizeDelta({Width, 2 * Width});
    auto& group = root.AddComponent<CanvasGroup>();
    auto& front = root.AddComponent<SortingGroup>();

    BoneView::Parts parts;
    parts.Group = &group;
    parts.FrontCanvas = &front;

    // The glow comes first, so that it shines out around the bone from behind its face.
    Node& highlight = root.CreateChild("Highlight");
    highlight.Stretch();
    for (auto [name, anchorMin, anchorMax] : {std::tuple {"Top", Vec2 {0, 0.5f}, Vec2 {1, 1}},
             {"Bottom", Vec2 {0, 0}, Vec2 {1, 0.5f}}, {"Double", Vec2 {0, 0}, Vec2 {1, 1}}}) {
        // These names are also the track paths of the clips in HighlightController; rename one
        // without the other and its clip no longer finds its glow.
        Node& glow = highlight.CreateChild(name);
        glow.SetAnchors(anchorMin, anchorMax);
        // The glow reaches a little beyond the bone's edge.
        glow.SetSizeDelta({Width * 0.5f, Width * 0.5f});
        // Alpha 0 and inactive is also how each clip ends, so a glow looks the same before its
        // first run as after it.
        glow.AddComponent<CanvasGroup>(0.0f);
        glow.AddComponent<Image>("BoneHighlight").SetRaycastTarget(false);
        glow.SetActive(false);
    }
    auto& animator = highlight.AddComponent<Animator>(HighlightController());
    auto& highlighter = highlight.AddComponent<BoneHighlightUIAnimator>();
    highlighter.SetAnimator(&animator);
    parts.Highlight = &highlighter;

    Node& background = root.CreateChild("Background");
    background.Stretch();
    parts.Background = &background;
    Node& back = background.CreateChild("Back");
    // Shadow and edge get a sorting group of their own, so they can be ordered apart from the
    // face, which hangs beside this node and not in it.
    back.Stretch();
    parts.BackCanvas = &back.AddComponent<SortingGroup>();
    parts.Shadow = &AddImage(back, "Shadow", "BoneShadow").Owner();
    parts.Edge = &AddImage(back, "Edge", "BoneEdge").Owner();
    parts.Face = &AddImage(background, "Face", "BoneFace-NS");
    // The face takes the finger for the whole bone.
    parts.Face->SetRaycastTarget(true);

    Node& outline = AddImage(root, "Outline", "BoneOutline").Owner();
    outline.SetActive(false);
    parts.EdgeContrastOutline = &outline;

    Node& pips = root.CreateChild("Pips");
    pips.Stretch();
    parts.Pips = &pips;
    AddImage(pips, "Divider", "BoneDivider");
    // The heights are the middles of the two halves: on a bone 288 long they lie at 216 and 72,
    // and each half is a square of 144. The third element points at the field of parts to fill.
    for (auto [name, height, image] :
        {std::tuple {"TopPip", 0.75f, &parts.TopPip}, {"BottomPip", 0.25f, &parts.BottomPip}}) {
        Node& half = pips.CreateChild(name);
        half.SetAnchor({0.5f, height});
        half.SetSizeDelta({Width, Width});
        *image = &half.AddComponent<Image>("Blank");
        (*image)->SetRaycastTarget(false);
    }

    Node& mark = root.CreateChild("BackMark");
    mark.SetSizeDelta({Width * 0.42f, Width * 0.42f});
    mark.AddComponent<Image>("BoneBack").SetRaycastTarget(false);
    mark.SetActive(false);
    parts.BackMark = &mark;

    auto& draggable = root.AddComponent<Draggable>();
    // This sets the face's raycast target to the draggable's own touch flag, which starts as
    // false. From here on SetTouchEnabled decides whether the face takes the finger.
    draggable.SetHitTarget(parts.Face);
    // Comes last because parts must have all its pointers filled in by now.
    root.AddComponent<BoneView>(parts);
}

} // namespace

Template BoneViewTemplate()
{
    return Template("Bone", BuildBone);
}

void BuildBoneSet(Node& parent)
{
    Template bone = BoneViewTemplate();
    for (int i = 0; i < GameConstants::NumberBonesInSet; ++i)
        bone.Instantiate(parent);
    // AssignPips counts the bones below this node and throws unless they are exactly one set, so
    // the bones must exist first and the parent must not already hold others.
    parent.AddComponent<BoneViews>();
}

} // namespace Kavelo
