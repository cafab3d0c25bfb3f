/*
 * Runs libcurl's global set-up through call_once; a failed attempt throws and leaves the flag
 * unset, so a later call tries again.
 */
#include "Platform/Net/CurlHandles.h"

#include "Runtime/Errors.h"

#include <mutex>

namespace Kavelo {

void Curl::EnsureGlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw InvalidOperationException("libcurl could not be initialised");
    });
}

} // namespace Kavelo
