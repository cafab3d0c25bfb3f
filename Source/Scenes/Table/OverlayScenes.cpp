/*
 * Assembles the game scene's overlays under one stretched layer and gives the builders their
 * lookup by node name. BuildOverlays calls one builder per overlay and returns references to the
 * views, which the layer's nodes own. The order of those calls is the stacking order, so moving a
 * call changes what covers what.
 */
#include "Scenes/Table/OverlayScenes.h"

#include "Engine/Scene/Node.h"
#include "Runtime/Errors.h"
#include "Scenes/Table/OverlayParts.h"

namespace Kavelo {

namespace OverlayScene {

namespace {

// Searches depth first, without testing the starting node itself. A match deep inside an earlier
// child wins over a later direct child, so a repeated name yields the first in tree order.
Node* Search(const Node& node, std::string_view name)
{
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (child.Name() == name)
            return &child;
        if (auto found = Search(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

Node& Descendant(const Node& root, std::string_view name)
{
    if (auto found = Search(root, name))
        return *found;
    throw InvalidOperationException("The overlay has no part called " + std::string(name));
}

std::string PathTo(const Node& root, const Node& node)
{
    std::string path;
    // Walks upward and puts each name in front, leaving out the root's: a Card in a Panel below
    // the root gives "Panel/Card", and the root itself gives an empty path.
    for (const Node* at = &node; at && at != &root; at = at->Parent())
        path = path.empty() ? at->Name() : at->Name() + "/" + path;
    return path;
}

} // namespace OverlayScene

OverlayViews BuildOverlays(Node& root)
{
    using namespace OverlayScene;
    Node& layer = root.CreateChild("Overlays");
    layer.Stretch();
    // Bottom to top: the banners over the board, the waiting countdown, the game-over modal, the
    // menu, then the prompts that must be answered before anything else.
    JuiceBoxModal& juiceBox = BuildJuiceBox(layer);
    LockedRoundModal& lockedRound = BuildLockedRound(layer);
    WaitingForOpponentView& waiting = BuildWaiting(layer);
    GameOverBuilt gameOver = BuildGameOver(layer);
    GameMenu& menu = BuildGameMenu(layer);
    NoMatchFallbackView& fallback = BuildFallback(layer);
    GameReloader& reloader = BuildReloader(layer);
    PausedOverlay& paused = BuildPaused(layer);
    return OverlayViews {
        .Menu = menu,
        .Reloader = reloader,
        .Fallback = fallback,
        .Paused = paused,
        .JuiceBox = juiceBox,
        .LockedRound = lockedRound,
        .GameOver = gameOver.Modal,
        .Waiting = waiting,
        .GameOverActionsNode = gameOver.ActionsNode,
        .GameOverActionsParts = gameOver.ActionsParts,
    };
}

} // namespace Kavelo
