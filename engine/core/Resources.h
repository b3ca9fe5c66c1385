#pragma once
#include <optional>
#include <string>

namespace engine {

// Authored content, loaded by path name relative to the content folder. The folder is, in order:
// SetRoot(), the NC_CONTENT_DIR environment variable, the folder the build was made from, "content".
class Resources {
public:
    static void SetRoot(const std::string& folder);
    // The folder SetRoot gave (empty: none).
    static std::string RootOverride();
    static std::string Root();
    // Full path of a content file ("sprites.json", "animators/Popup.json").
    static std::string Path(const std::string& relative);
    static bool Exists(const std::string& relative);
    // The whole file as text; empty (and logged as an error naming the file) when it cannot be read.
    static std::optional<std::string> LoadText(const std::string& relative);
};

}  // namespace engine
