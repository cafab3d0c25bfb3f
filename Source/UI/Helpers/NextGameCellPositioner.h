#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/WeakRef.h"

namespace Kavelo {

/// Measures where the host may draw over the table's foot: its next-game cell above the chat badge,
/// and its messaging buttons between the player's hand and the badge. Heights are shares of the
/// screen's height, counted from its bottom.
class NextGameCellPositioner : public Component {
public:
    NextGameCellPositioner(WeakRef<Node> chatBadge, WeakRef<Node> handLip)
        : _chatBadge(std::move(chatBadge)), _handLip(std::move(handLip))
    {
    }

    /// The top of the chat badge; 0 without a screen height.
    float GetGameFooterHeightRatio() const;
    /// From the top of the hand's lip up to the top of the chat badge; 0 without a screen height.
    float GetMessagingButtonsHeightRatio() const;
    /// A height in screen pixels from the bottom as a share of the screen's height; 0 without one.
    float GetScreenYRatio(float y) const;

private:
    /// The height of a rectangle's top-left corner above the screen's bottom, in pixels.
    float TopLeftScreenY(const WeakRef<Node>& rectangle) const;
    float ScreenHeight() const;

    WeakRef<Node> _chatBadge;
    WeakRef<Node> _handLip;
};

} // namespace Kavelo
