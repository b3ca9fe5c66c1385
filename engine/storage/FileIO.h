#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file access for the persistent data folder. Nothing here throws: failures come back as
// false or empty, with the reason in `error` when the caller asks for it.
//
// Durability: WriteAtomic replaces a file inside the call (a temporary file in the same folder,
// then a rename), so a crash at any moment leaves either the old or the new content, never a torn
// file. It does not wait for the disk: each written file and its folder are remembered, and
// SyncTouched() flushes them all at once (the game calls it at pause, focus loss and quit). A
// power loss between a write and the next sync may lose that write, never the older content.
class FileIO {
public:
    // What is at a path, without following a final symbolic link.
    enum class EntryKind { Missing, Regular, Folder, Link, Fifo, Other };
    static EntryKind Kind(const std::string& path);
    // "a folder", "a symbolic link", "a FIFO", ... for log lines.
    static const char* KindName(EntryKind kind);

    // The whole file as bytes; empty when it does not exist, is not a regular file (a link is
    // followed; a FIFO or folder is refused without waiting on it), is larger than `maxBytes` or
    // cannot be read.
    static std::optional<std::string> ReadAll(const std::string& path, std::string* error = nullptr,
                                              size_t maxBytes = kNoLimit);
    // Replaces the file's content atomically (see above). The temporary file's name is unique to
    // the process and the call ("<path>.<pid>-<n>.tmp"). The target keeps its old content when
    // anything fails. Creates missing parent folders.
    static bool WriteAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    // Appends one line (the bytes and a line feed) whole or not at all: a short write is cut back
    // to the file's old length. A last line left without its line feed by an earlier writer (a
    // full disk, a crash) is cut off first; `cutBytes` tells how many bytes that removed. The fault
    // seam below refuses them once its writes are used up (not counting them): half the line is
    // written, then it fails.
    static bool AppendLine(const std::string& path, std::string_view line, std::string* error = nullptr,
                           size_t* cutBytes = nullptr);
    // Flushes every file written since the last sync, then their folders (many files of one
    // folder: one flush of their file system, syncfs, for all of them). False (with the reasons)
    // when one could not be flushed; each is tried once either way.
    static bool SyncTouched(std::string* error = nullptr);
    // Files written and not yet synced.
    static size_t PendingSyncCount();
    // SyncTouched calls that had files to flush, since the process started.
    static long SyncCount();
    // Deletes the temporary files a stopped writer left directly inside the folder (names
    // ending in ".tmp"); the number removed. Call it only while no other writer uses the folder.
    static int RemoveStaleTemporaries(const std::string& folder);

    static bool Exists(const std::string& path);  // a regular file (a link to one counts)
    static bool FolderExists(const std::string& folder);
    static bool CreateFolders(const std::string& folder, std::string* error = nullptr);
    // Names (not paths) of the regular files directly inside the folder, sorted; empty when the
    // folder does not exist.
    static std::vector<std::string> ListFiles(const std::string& folder);
    static bool Delete(const std::string& path, std::string* error = nullptr);
    // Renames, replacing an existing target.
    static bool Move(const std::string& from, const std::string& to, std::string* error = nullptr);
    // Renames the entry (of any kind) to the first free name of "<path><suffix>",
    // "<path>.2<suffix>", "<path>.3<suffix>", ..., never replacing anything; the new path, or
    // empty when it could not be moved.
    static std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix,
                                                std::string* error = nullptr);

    // Test seam for storage failures: after `allowed` more WriteAtomic calls, every further one
    // fails as a full disk would (nothing is replaced, the error says so) until ClearWriteFault.
    // WriteCount() counts every WriteAtomic call (failed ones too), so a test can find how many
    // writes an operation makes and fail it after each of them in turn.
    static void FailWritesAfter(long allowed);
    static void ClearWriteFault();
    static long WriteCount();

    static constexpr std::string_view kTemporarySuffix = ".tmp";
    static constexpr size_t kNoLimit = static_cast<size_t>(-1);
};

}  // namespace engine
