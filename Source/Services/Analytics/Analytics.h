#pragma once

#include "Services/Analytics/IAnalytics.h"

namespace Kavelo {

/// What both editions' analytics share: the parameters that describe a match.
class Analytics : public IAnalytics {
public:
    /// "match_type" (the match's class), "match_variant", "match_win_score" and, against the computer,
    /// "match_difficulty"; all texts.
    static Data GetParamsForMatch(const Match& match);

    void TrackMatchEvent(std::string_view eventKey, const Match& match, std::string_view detail) override;
};

} // namespace Kavelo
