/*
 * Holds one handler for tokens and one for messages, and runs the matching one inside each Deliver
 * call. Setting a handler replaces the former one, and a delivery without a handler is dropped,
 * not queued.
 */
#include "engine/services/MessagingService.h"

#include "engine/core/Application.h"
#include "engine/core/ResetState.h"

namespace engine {
namespace {

struct State {
    std::function<void(const std::string&)> token;
    std::function<void(const MessagingService::Message&)> message;
};

State& Shared() { return ResetState<State>(); }

}  // namespace

void MessagingService::SetTokenReceived(std::function<void(const std::string&)> handler) {
    Shared().token = std::move(handler);
}
void MessagingService::SetMessageReceived(std::function<void(const Message&)> handler) {
    Shared().message = std::move(handler);
}
void MessagingService::DeliverToken(const std::string& token) {
    // Calling a copy lets the handler replace or clear itself while it runs.
    if (auto handler = Shared().token) handler(token);
}
void MessagingService::DeliverMessage(const Message& message) {
    if (auto handler = Shared().message) handler(message);
}

}  // namespace engine
