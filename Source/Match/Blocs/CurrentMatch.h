#pragma once

#include "Match/Blocs/MatchBloc.h"
#include "Messaging/LocalUser.h"

#include <string>

namespace Kavelo {

/// The current match as the rest of the module reads it; it never changes the match.
class CurrentMatch {
public:
    CurrentMatch(LocalUser& localUser, MatchBloc& matchBloc)
        : _localUser(localUser), _matchBloc(matchBloc) { }

    MatchOption Match() const { return _matchBloc.CurrentMatch(); }
    /// "" without a match.
    std::string MatchUuid() const;
    std::string PlayerName() const { return _localUser.Username(); }
    /// "" without a match.
    std::string OpponentName() const;
    std::string OpponentUuid() const;

private:
    LocalUser& _localUser;
    MatchBloc& _matchBloc;
};

} // namespace Kavelo
