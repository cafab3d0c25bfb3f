#pragma once

#include "Runtime/Errors.h"

namespace Kavelo {

/// A facility of the machine (window, renderer, sound, image reader) that failed or refused.
class PlatformException : public Exception {
public:
    using Exception::Exception;
};

/// There is no display to open a window on.
class NoDisplayException : public PlatformException {
public:
    using PlatformException::PlatformException;
};

} // namespace Kavelo
