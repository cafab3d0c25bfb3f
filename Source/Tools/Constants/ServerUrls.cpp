/*
 * Holds the current server addresses in mutable statics that start from build-time macros, which
 * Reset assigns again.
 */
#include "Tools/Constants/ServerUrls.h"

#ifndef KAVELO_API_URL
// Takes effect only when the build defines no address itself.
#define KAVELO_API_URL "https://api.kavelo.invalid"
#endif
#ifndef KAVELO_CDN_URL
#define KAVELO_CDN_URL "https://cdn.kavelo.invalid/domino"
#endif

namespace Kavelo {

std::string ServerUrls::ApiTorilUrl = KAVELO_API_URL;
std::string ServerUrls::CdnUrl = KAVELO_CDN_URL;
ServerEnv ServerUrls::Env = ServerEnv::Default;

void ServerUrls::Reset()
{
    ApiTorilUrl = KAVELO_API_URL;
    CdnUrl = KAVELO_CDN_URL;
    Env = ServerEnv::Default;
}

} // namespace Kavelo
