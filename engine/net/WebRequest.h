#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// Limits and address of one download (documented defaults).
struct WebRequestDef {
    std::string url;
    double timeoutSeconds = 15;          // the whole transfer, connection included
    double connectTimeoutSeconds = 8;
    size_t maxBodyBytes = 8u << 20;      // a longer body fails the request
};

// An asynchronous download over libcurl, polled from the main thread (a routine asks Poll once a
// frame): no thread of its own. Only http and https addresses are fetched, redirects included.
// Offline (Reachability) a request fails at once without touching the network.
class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, TooLarge, Refused };

    static std::shared_ptr<WebRequest> Get(const WebRequestDef& def);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Advances the transfer without blocking; true once it has ended (see GetResult).
    bool Poll();
    bool IsDone() const { return result_ != Result::InProgress; }
    Result GetResult() const { return result_; }
    bool Succeeded() const { return result_ == Result::Success; }
    long ResponseCode() const { return responseCode_; }
    const std::string& Body() const { return body_; }
    const std::string& Error() const { return error_; }
    const std::string& Url() const { return url_; }

private:
    WebRequest() = default;
    void Fail(Result result, std::string error);
    static size_t OnData(char* data, size_t size, size_t count, void* self);

    std::string url_;
    size_t maxBody_ = 0;
    std::string body_;
    std::string error_;
    long responseCode_ = 0;
    Result result_ = Result::InProgress;
    void* easy_ = nullptr;
    void* multi_ = nullptr;
};

}  // namespace engine
