#pragma once

#include "Tools/Bloc/BlocObject.h"
#include "Tools/Functional/Option.h"

namespace Kavelo {

/// Writes every transition of every cubit and bloc to the console while it is enabled, one line each:
/// the holder, the event, the previous state and the new state. With logEvents false it writes nothing.
class BlocLogger {
public:
    explicit BlocLogger(bool logEvents = true) : _logEvents(logEvents) { }
    BlocLogger(const BlocLogger&) = delete;
    BlocLogger& operator=(const BlocLogger&) = delete;
    ~BlocLogger() { Disable(); }

    /// Attaches to the transition hooks of all holders.
    void Enable();
    /// Detaches from them.
    void Disable();

private:
    void OnCubitStateChanged(const BlocObjectPtr& previous, const Option<BlocObjectPtr>& newState);
    void OnBlocEvent(
        const BlocObjectPtr& event, const BlocObjectPtr& previous, const Option<BlocObjectPtr>& newState);

    bool _logEvents;
    bool _enabled = false;
};

} // namespace Kavelo
