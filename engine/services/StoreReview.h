#pragma once
#include <functional>
#include <string>

namespace engine {

// Stand-in for the store's in-app review service: a request for a review flow, then the launch
// of that flow. Both answer through the main-thread queue, at its next drain. On the desktop the flow shows
// nothing; tests script the request's outcome.
class StoreReview {
public:
    struct Flow {
        int id = 0;
    };
    // `done` gets the flow, or an error text (empty on success).
    static void RequestReviewFlow(std::function<void(const Flow& flow, const std::string& error)> done);
    static void LaunchReviewFlow(const Flow& flow, std::function<void()> done = nullptr);

    // The next requests fail with this error (empty: they succeed).
    static void SetScriptedError(const std::string& error);
    static int LaunchCount();
};

}  // namespace engine
