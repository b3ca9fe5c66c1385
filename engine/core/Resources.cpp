/*
 * Resolves content names against a root folder and reads whole files. The root is looked up again
 * on each call, so a changed override applies to the next load.
 */
#include "engine/core/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::string& Override() {
    static std::string root;
    return root;
}
}  // namespace

void Resources::SetRoot(const std::string& folder) { Override() = folder; }
std::string Resources::RootOverride() { return Override(); }

std::string Resources::Root() {
    // Setting an empty folder returns to the lookup below.
    if (!Override().empty()) return Override();
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("NC_CONTENT_DIR"); env && *env) return env;
#ifdef NC_CONTENT_DIR
    // The path is fixed at build time, so it is used only if that folder exists here.
    if (std::filesystem::is_directory(NC_CONTENT_DIR)) return NC_CONTENT_DIR;
#endif
    return "content";
}

std::string Resources::Path(const std::string& relative) { return Root() + "/" + relative; }

bool Resources::Exists(const std::string& relative) { return std::filesystem::is_regular_file(Path(relative)); }

std::optional<std::string> Resources::LoadText(const std::string& relative) {
    // Binary mode keeps line endings and byte counts unchanged.
    std::ifstream in(Path(relative), std::ios::binary);
    if (!in) {
        Log::Error("Content file " + relative + " cannot be read");
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace engine
