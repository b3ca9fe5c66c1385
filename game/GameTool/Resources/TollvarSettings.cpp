/*
 * Loads the settings once and shares the same read-only object with every later caller until an
 * engine reset empties the cache. A failed load is cached as well, so the defaults stay in force
 * and the file is not tried again before that reset.
 */
#include "engine/json/BoundedJson.h"
#include "GameTool/Resources/TollvarSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Tollvar {

std::shared_ptr<const TollvarSettings> TollvarSettings::Load() {
    static std::shared_ptr<const TollvarSettings> cached;
    // A static initializer runs once, so repeated calls add a single reset hook.
    static const int hook = engine::Application::AddResetHook([] { cached.reset(); });
    (void)hook;
    if (cached) return cached;
    auto settings = std::make_shared<TollvarSettings>();
    const std::string file = std::string(TollvarSettingsFile) + ".json";
    if (auto text = engine::Resources::LoadText(file)) {
        try {
            engine::JsonCodec::Read(engine::BoundedJson::Parse(*text), *settings);
        } catch (const engine::JsonCodec::Error& e) {
            engine::Log::Error(file + ": " + e.what() + " (the settings' defaults are used)");
            // Reading may have filled some fields before it threw; a new object avoids mixing them
            // with defaults.
            settings = std::make_shared<TollvarSettings>();
        } catch (const std::exception& e) {
            engine::Log::Error(file + ": not valid JSON (the settings' defaults are used)");
            settings = std::make_shared<TollvarSettings>();
        }
    }
    cached = settings;
    return cached;
}

}  // namespace Tollvar
