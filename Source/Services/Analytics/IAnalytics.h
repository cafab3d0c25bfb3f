#pragma once

#include "Runtime/Json.h"

#include <string_view>

namespace Kavelo {

class Match;

/// The analytics sink. Tracking never fails the caller.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    /// An event without parameters.
    virtual void TrackEvent(std::string_view key) = 0;
    virtual void TrackEvent(std::string_view key, std::string_view param, std::string_view value) = 0;
    /// Parameters: an object of text keys and values.
    virtual void TrackEvent(std::string_view key, const Data& parameters) = 0;
    /// The match's parameters, with "match_detail" when the detail is not empty.
    virtual void TrackMatchEvent(std::string_view eventKey, const Match& match, std::string_view detail) = 0;
};

} // namespace Kavelo
