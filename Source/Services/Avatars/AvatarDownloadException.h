#pragma once

#include "Runtime/Errors.h"

namespace Kavelo {

/// The content server answered an avatar request with an error status, or did not answer at all.
class AvatarDownloadException : public Exception {
public:
    using Exception::Exception;
};

} // namespace Kavelo
