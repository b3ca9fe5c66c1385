#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file access for the persistent data folder. Nothing here throws: failures come back as
// false or empty, with the reason in `error` when the caller asks for it.
class FileIO {
public:
    // The whole file as bytes; empty when it does not exist or cannot be read.
    static std::optional<std::string> ReadAll(const std::string& path, std::string* error = nullptr);
    // Replaces the file's content atomically: the bytes go to a temporary file in the same folder
    // ("<path>.tmp"), which is flushed to disk and renamed over the target. The target keeps its
    // old content when anything fails. Creates missing parent folders.
    static bool WriteAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);

    static bool Exists(const std::string& path);  // a regular file
    static bool FolderExists(const std::string& folder);
    static bool CreateFolders(const std::string& folder, std::string* error = nullptr);
    // Names (not paths) of the regular files directly inside the folder, sorted; empty when the
    // folder does not exist.
    static std::vector<std::string> ListFiles(const std::string& folder);
    static bool Delete(const std::string& path, std::string* error = nullptr);
    // Renames, replacing an existing target.
    static bool Move(const std::string& from, const std::string& to, std::string* error = nullptr);

    static constexpr std::string_view kTemporarySuffix = ".tmp";
};

}  // namespace engine
