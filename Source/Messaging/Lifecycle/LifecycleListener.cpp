#include "Messaging/Lifecycle/LifecycleListener.h"

#include <chrono>

namespace Kavelo {

namespace {
constexpr Seconds ResumeQuietPeriod = std::chrono::seconds(1);
}

LifecycleListener::LifecycleListener()
    : _throttled(_appResumedInSubject.AsObservable()
                     .ThrottleFirst(ResumeQuietPeriod)
                     .Subscribe([this](const Unit& resumed) { _appResumedOutSubject.OnNext(resumed); }))
{
}

void LifecycleListener::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus)
        _appResumedInSubject.OnNext(Unit {});
}

} // namespace Kavelo
