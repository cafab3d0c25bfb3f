#pragma once

#include "Match/Blocs/IMatchBloc.h"
#include "Match/Blocs/MatchBloc.h"
#include "Match/Simulated/MockBloc.h"

namespace Kavelo {

/// The current match as a test sets it: it starts with no match, and reads each state the way the
/// real holder does.
class MockMatchBloc final : public MockBloc<MatchBlocState, MatchBlocEvent>, public IMatchBloc {
public:
    MockMatchBloc() : MockBloc(std::make_shared<MatchBloc::NoMatch>()) { }

    MatchOption CurrentMatch() const override { return MatchBloc::MatchForState(CurrentState()); }
    Observable<MatchOption> OnMatchChanges() const override
    {
        return OnStateChanges().Select([](const StatePtr& state) { return MatchBloc::MatchForState(state); });
    }
};

} // namespace Kavelo
