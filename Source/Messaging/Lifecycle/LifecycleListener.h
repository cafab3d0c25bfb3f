#pragma once

#include "Runtime/Observable.h"
#include "Runtime/Subject.h"
#include "Runtime/Subscription.h"
#include "Tools/Functional/Option.h"

namespace Kavelo {

/// One app-resumed stream out of the application regaining focus and the host's "APP_RESUMED". Both
/// usually come together when the player returns to the app, so the stream passes at most one event a
/// second of game time.
class LifecycleListener {
public:
    LifecycleListener();

    Observable<Unit> OnAppResumed() const { return _appResumedOutSubject.AsObservable(); }

    /// The host's "APP_RESUMED".
    void OnPlatformClientAppResumed() { _appResumedInSubject.OnNext(Unit {}); }
    /// The application's own focus callback; only regaining focus counts.
    void OnApplicationFocus(bool hasFocus);

private:
    Subject<Unit> _appResumedInSubject;
    Subject<Unit> _appResumedOutSubject;
    Subscription _throttled;
};

} // namespace Kavelo
