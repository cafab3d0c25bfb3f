#pragma once

#include "Scenes/Widgets/Stack.h"

namespace Kavelo {

/// A rounded dark panel with a lighter rim, holding a column of the children.
Widget Card(const StackOptions& column, Children children);

/// A card over the whole screen, the table dimmed behind it and not taking taps; it eases in. Mount
/// it on the scene's root.
Widget Modal(const StackOptions& column, Children children);

/// The name of the part of a modal that shows and hides, below the modal's own node.
inline constexpr const char* ModalPanelName = "Panel";

/// The part of a modal that its clips show and hide: stretched over the screen, faded as one and,
/// when dim, darkening what is below and taking the taps that miss the card. It starts hidden.
Node& ModalPanel(Node& modal, bool dim);

/// Places a card in the middle of the panel's safe area, inside a holder, so that the card's own
/// scale is free for the clips. Below the panel the card stands at "SafeArea/Content/Holder/Card".
Node& HoldCard(Node& panel, const Widget& card);

} // namespace Kavelo
