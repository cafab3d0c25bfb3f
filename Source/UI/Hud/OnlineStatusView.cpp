/*
 * Keeps the last status given and switches the indicator node to match it.
 */
#include "UI/Hud/OnlineStatusView.h"

#include "Engine/Scene/Node.h"

namespace Kavelo {

void OnlineStatusView::SetStatus(OnlineStatus status)
{
    _status = status;
    if (auto indicator = _indicator.Get())
        indicator->SetActive(status != OnlineStatus::Offline);
}

} // namespace Kavelo
