#pragma once

#include "Match/Blocs/PublishStatusBloc.h"
#include "Match/Repositories/MatchRepositoryWrapperBase.h"

namespace Kavelo {

/// Reports every publishing send to the publish status as started, then completed or failed, and
/// absorbs the failure: no caller ever sees a publish error, the status and the warning log do.
class PublishStatusMatchRepositoryWrapper final : public MatchRepositoryWrapperBase {
public:
    PublishStatusMatchRepositoryWrapper(IMatchRepository& underlying, PublishStatusBloc& publishStatusBloc)
        : MatchRepositoryWrapperBase(underlying), _publishStatusBloc(publishStatusBloc)
    {
    }

    Task<> UpdateMatch(TopicMessageAIMatchRef match) override;
    Task<> UpdateMatch(TopicMessageMultiplayerMatchRef match) override;
    Task<> CompleteTurn(TopicMessageMultiplayerMatchRef match) override;
    Task<> CompleteMatch(TopicMessageAIMatchRef match) override;
    Task<> CompleteMatch(TopicMessageMultiplayerMatchRef match) override;

private:
    static Task<> TrackSend(Task<> send, int step, PublishStatusBloc* publishStatusBloc);
    static void LogFailure(std::exception_ptr error);

    PublishStatusBloc& _publishStatusBloc;
};

} // namespace Kavelo
