#pragma once

#include <memory>

namespace Kavelo {

class TopicMessage;

/// Messages travel shared and immutable.
using TopicMessagePtr = std::shared_ptr<const TopicMessage>;

} // namespace Kavelo
