/*
 * Initialize sets a flag held in ResetState and logs the user's age segment and gender without
 * storing them; calling it again just logs again.
 */
#include "engine/services/InGameAdsService.h"

#include "engine/core/ResetState.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
struct State {
    bool initialized = false;
};

bool& Initialized() { return ResetState<State>().initialized; }
}  // namespace

void InGameAdsService::Initialize(const UserData& user) {
    Initialized() = true;
    Log::Debug("InGameAds: started (age " + user.ageSegment + ", gender " + user.gender + ")");
}

bool InGameAdsService::IsInitialized() { return Initialized(); }

}  // namespace engine
