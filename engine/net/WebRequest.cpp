/*
 * Runs one download per request on its own libcurl easy and multi handle pair. Get checks the
 * address and the network, sets the limits and queues the transfer; no data moves until Poll is
 * called. Poll drives libcurl, which calls OnData with the body bytes, and then turns libcurl's
 * final message into a Result. Get returns a request even on failure, already done and carrying
 * its error, so callers test the result and not the pointer.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "engine/net/UrlOpener.h"

namespace engine {
namespace {

// curl_global_init must come before other libcurl use; the flag keeps it to one run per process.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsWebAddress(const std::string& url) {
    if (!UrlOpener::IsAllowed(url)) return false;
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const WebRequestDef& def) {
    std::shared_ptr<WebRequest> request(new WebRequest());
    request->url_ = def.url;
    request->maxBody_ = def.maxBodyBytes;
    if (!IsWebAddress(def.url)) {
        request->Fail(Result::Refused, "not an http or https address");
        return request;
    }
    if (!Reachability::IsReachable()) {
        request->Fail(Result::ConnectionError, "no network");
        return request;
    }
    GlobalInit();
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    // The request does not own the handles yet, so its destructor would not free whichever one was
    // made.
    if (!easy || !multi) {
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        request->Fail(Result::ConnectionError, "libcurl could not start");
        return request;
    }
    request->easy_ = easy;
    request->multi_ = multi;
    curl_easy_setopt(easy, CURLOPT_URL, def.url.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // libcurl wants whole milliseconds in a long: the default 15 seconds becomes 15000.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(def.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(def.connectTimeoutSeconds * 1000));
    // Stops a body whose announced length is too big; OnData counts the bytes that really arrive.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(def.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnData);
    // libcurl keeps this raw pointer, so the request must stay at its address while the transfer
    // lives; copying is deleted for the class.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_multi_add_handle(multi, easy);
    return request;
}

// The easy handle has to leave the multi handle before either is cleaned up. Destroying an
// unfinished request cancels its transfer.
WebRequest::~WebRequest() {
    if (multi_ && easy_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy_));
    if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

size_t WebRequest::OnData(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    size_t bytes = size * count;
    // A server without a length header is stopped here: returning short aborts the transfer.
    if (request->body_.size() + bytes > request->maxBody_) {
        request->result_ = Result::TooLarge;
        return 0;
    }
    request->body_.append(data, bytes);
    return bytes;
}

// Drops any partial body, so a failed request has an empty Body, even when the server sent an
// error page.
void WebRequest::Fail(Result result, std::string error) {
    result_ = result;
    error_ = std::move(error);
    body_.clear();
    Log::Warning("WebRequest: " + url_ + " failed: " + error_);
}

bool WebRequest::Poll() {
    if (IsDone()) return true;
    // Without a multi handle there is nothing to drive, so the caller is not left polling.
    if (!multi_) return true;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURLcode code = msg->data.result;
        curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &responseCode_);
        // Tested first because the short return from OnData reaches here as a libcurl write error,
        // which would otherwise be reported as ConnectionError.
        if (result_ == Result::TooLarge || code == CURLE_FILESIZE_EXCEEDED)
            Fail(Result::TooLarge, "the body is longer than " + std::to_string(maxBody_) + " bytes");
        else if (code != CURLE_OK)
            Fail(Result::ConnectionError, curl_easy_strerror(code));
        else if (responseCode_ < 200 || responseCode_ >= 300)
            Fail(Result::ProtocolError, "status " + std::to_string(responseCode_));
        else
            result_ = Result::Success;
    }
    // Nothing is running and no final message came: fail, or the caller would poll forever.
    if (!IsDone() && running == 0) Fail(Result::ConnectionError, "the transfer stopped");
    return IsDone();
}

}  // namespace engine
