/*
 * Request queues the scripted status for `done` without changing it, and CurrentStatus reads the
 * same value.
 */
#include "engine/services/TrackingPrompt.h"

#include "engine/core/ResetState.h"
#include "engine/time/MainThreadDispatcher.h"

namespace engine {
namespace {
struct State {
    TrackingPrompt::Status scripted = TrackingPrompt::Status::NotDetermined;
};

TrackingPrompt::Status& Scripted() { return ResetState<State>().scripted; }
}  // namespace

void TrackingPrompt::Request(std::function<void(Status)> done) {
    // Read now rather than when the queue drains, so a status scripted in between affects only
    // later requests.
    Status status = Scripted();
    MainThreadDispatcher::Enqueue([done = std::move(done), status] {
        if (done) done(status);
    });
}

TrackingPrompt::Status TrackingPrompt::CurrentStatus() { return Scripted(); }
void TrackingPrompt::SetScriptedStatus(Status status) { Scripted() = status; }

}  // namespace engine
