/*
 * Keeps a started flag and an uninstall token in one ResetState object. Start ignores both its
 * arguments, and the token can be stored before or after it, since neither setter looks at the
 * other's value.
 */
#include "engine/services/AttributionService.h"

#include "engine/core/ResetState.h"

namespace engine {
namespace {

struct State {
    bool started = false;
    std::string uninstallToken;
};

State& Shared() { return ResetState<State>(); }

}  // namespace

void AttributionService::Start(const std::string&, const std::string&) { Shared().started = true; }
bool AttributionService::IsStarted() { return Shared().started; }
void AttributionService::UpdateServerUninstallToken(const std::string& token) { Shared().uninstallToken = token; }
std::string AttributionService::UninstallToken() { return Shared().uninstallToken; }

}  // namespace engine
