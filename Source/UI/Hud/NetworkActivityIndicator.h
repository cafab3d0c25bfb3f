#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Runtime/Subscription.h"
#include "UI/Views/DIComponent.h"

#include <string>

namespace Kavelo {

class Animator;
class NetworkActivity;

/// The small spinner that turns while a network operation is pending.
class NetworkActivityIndicator : public DIComponent {
public:
    /// boolName names the animator's bool that spins it.
    NetworkActivityIndicator(Kavelo::Animator& animator, std::string boolName = "Active");

    void SetDependencies(NetworkActivity& networkActivityBloc);

protected:
    void Init() override;
    void OnDestroy() override { _states.Dispose(); }

private:
    WeakRef<Kavelo::Animator> _animator;
    std::string _boolName;
    NetworkActivity* _networkActivity = nullptr;
    bool _following = false;
    Subscription _states;
};

} // namespace Kavelo
