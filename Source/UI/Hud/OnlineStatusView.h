#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"
#include "Models/MatchEnums.h"

namespace Kavelo {

class Node;

/// The dot beside the opponent's picture that tells the player the opponent is online.
class OnlineStatusView : public Component {
public:
    explicit OnlineStatusView(Node& indicator) : _indicator(indicator) { }

    OnlineStatus Status() const { return _status; }
    /// Offline hides the dot; online and in a match show it.
    void SetStatus(OnlineStatus status);

private:
    WeakRef<Node> _indicator;
    OnlineStatus _status = OnlineStatus::Offline;
};

} // namespace Kavelo
