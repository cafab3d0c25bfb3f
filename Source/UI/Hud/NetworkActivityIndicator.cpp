/*
 * Turns the stream of network states into one animator bool: true for an Active state, false for
 * any other, including a null one.
 */
#include "UI/Hud/NetworkActivityIndicator.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Node.h"
#include "Messaging/Network/NetworkActivity.h"

namespace Kavelo {

NetworkActivityIndicator::NetworkActivityIndicator(Kavelo::Animator& animator, std::string boolName)
    : _animator(animator), _boolName(std::move(boolName))
{
}

void NetworkActivityIndicator::SetDependencies(NetworkActivity& networkActivityBloc)
{
    _networkActivity = &networkActivityBloc;
    OnDependenciesSet();
}

void NetworkActivityIndicator::Init()
{
    _states = _networkActivity->OnStateChanges().Subscribe([this](const NetworkActivity::StatePtr& state) {
        // States from before the spinner is on screen are stale by the time it shows.
        if (!_following && !IsActiveAndEnabled())
            return;
        // Stays set from the first accepted state on. Later states then get through even while the
        // spinner is disabled, so an operation that ends in that time still clears the bool.
        _following = true;
        if (auto animator = _animator.Get())
            animator->SetBool(
                _boolName, dynamic_cast<const NetworkActivity::Active*>(state.get()) != nullptr);
    });
}

} // namespace Kavelo
