/*
 * Hands out review flows numbered from 1 and counts launches, queueing each `done` on the
 * main-thread dispatcher. LaunchReviewFlow does not check that the flow came from a request.
 */
#include "engine/services/StoreReview.h"

#include "engine/core/Application.h"
#include "engine/core/ResetState.h"
#include "engine/core/Log.h"
#include "engine/time/MainThreadDispatcher.h"

namespace engine {
namespace {

struct State {
    std::string scriptedError;
    int nextFlow = 1;
    int launches = 0;
};

State& Shared() { return ResetState<State>(); }

}  // namespace

void StoreReview::RequestReviewFlow(std::function<void(const Flow&, const std::string&)> done) {
    State& state = Shared();
    Flow flow{state.nextFlow++};
    // Copied at request time, so scripting another error before the queue drains does not alter
    // this answer. The flow number is used up even when the request fails.
    std::string error = state.scriptedError;
    MainThreadDispatcher::Enqueue([done = std::move(done), flow, error] {
        if (done) done(flow, error);
    });
}

void StoreReview::LaunchReviewFlow(const Flow& flow, std::function<void()> done) {
    Shared().launches++;
    Log::Info("StoreReview: review flow " + std::to_string(flow.id) + " launched");
    MainThreadDispatcher::Enqueue([done = std::move(done)] {
        if (done) done();
    });
}

void StoreReview::SetScriptedError(const std::string& error) { Shared().scriptedError = error; }
int StoreReview::LaunchCount() { return Shared().launches; }

}  // namespace engine
