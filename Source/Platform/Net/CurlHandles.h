/*
 * Wraps libcurl's raw pointers in unique_ptr types whose deleters call the matching clean-up
 * function, so that a handle is released on exceptions too.
 */
#pragma once

#include <curl/curl.h>
#include <memory>

namespace Kavelo::Curl {

struct EasyDeleter {
    void operator()(CURL* easy) const noexcept { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const noexcept { curl_multi_cleanup(multi); }
};
// Frees the whole list from its head, so only the head may be owned.
struct ListDeleter {
    void operator()(curl_slist* list) const noexcept { curl_slist_free_all(list); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const noexcept { curl_url_cleanup(url); }
};
// Text that libcurl allocated must go back through curl_free, not delete.
struct TextDeleter {
    void operator()(char* text) const noexcept { curl_free(text); }
};

using Easy = std::unique_ptr<CURL, EasyDeleter>;
using Multi = std::unique_ptr<CURLM, MultiDeleter>;
using List = std::unique_ptr<curl_slist, ListDeleter>;
using Url = std::unique_ptr<CURLU, UrlDeleter>;
using Text = std::unique_ptr<char, TextDeleter>;

/// Initialises libcurl once for the process; safe to call from any thread.
void EnsureGlobalInit();

} // namespace Kavelo::Curl
