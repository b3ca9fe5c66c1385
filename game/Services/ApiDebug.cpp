/*
 * Puts one shared prefix before each message and passes it to the engine log at the matching
 * level.
 */
#include "Services/ApiDebug.h"

#include <string>

#include "engine/core/Log.h"

namespace Tollvar::FirebaseService {
namespace {
// The view is copied into a string first, so it need not be zero-terminated.
std::string Tagged(std::string_view message) { return "Tag Tollvar log " + std::string(message); }
}  // namespace

void ApiDebug::Log(std::string_view message) { engine::Log::Debug(Tagged(message)); }
void ApiDebug::LogWarning(std::string_view message) { engine::Log::Warning(Tagged(message)); }
void ApiDebug::LogError(std::string_view message) { engine::Log::Error(Tagged(message)); }

}  // namespace Tollvar::FirebaseService
