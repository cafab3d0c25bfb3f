#pragma once

#include "Engine/Scene/Component.h"

namespace Kavelo {

/// Eases a panel or a banner in when it first shows: it fades up and grows to its size. Leave eases
/// it out the same way and then destroys it. The fade is that of the nearest canvas group.
class EaseIn : public Component {
public:
    /// With leaveAfter above 0 the node leaves by itself after that many seconds: a toast.
    explicit EaseIn(double duration, double leaveAfter = 0) : _duration(duration), _leaveAfter(leaveAfter) { }

    void Leave();

protected:
    void Start() override;

private:
    double _duration;
    double _leaveAfter;
    bool _leaving = false;
};

} // namespace Kavelo
