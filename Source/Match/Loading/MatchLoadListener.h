#pragma once

#include "Match/Blocs/MatchLoaderBloc.h"
#include "Match/Loading/MatchLoader.h"
#include "Messaging/TopicMessage.h"

namespace Kavelo {

/// Turns the host's load commands on "CLIENT.GAME_UI" into calls of the match loader; the reply id is
/// always the command's request id.
class MatchLoadListener {
public:
    MatchLoadListener(MatchLoaderBloc& matchLoaderBloc, MatchLoader& matchLoadTracker)
        : _matchLoaderBloc(matchLoaderBloc), _matchLoadTracker(matchLoadTracker)
    {
    }

    /// Unreadable computer match data is an error to the caller; nothing is loaded or answered.
    void HandleLoadMatchMessage(const TopicMessage& tm);

private:
    MatchLoaderBloc& _matchLoaderBloc;
    MatchLoader& _matchLoadTracker;
};

} // namespace Kavelo
