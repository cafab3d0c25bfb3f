#pragma once

#include "Models/Match.h"
#include "Runtime/Observable.h"

namespace Kavelo {

/// What readers of the current match need: the match, and the stream of it that begins with the
/// current value.
class IMatchBloc {
public:
    virtual ~IMatchBloc() = default;
    virtual MatchOption CurrentMatch() const = 0;
    virtual Observable<MatchOption> OnMatchChanges() const = 0;
};

} // namespace Kavelo
