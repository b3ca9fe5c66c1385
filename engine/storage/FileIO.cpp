/*
 * Reads, writes, lists and moves files, reporting failure by return value with an optional error
 * text. WriteAtomic fills a temporary file beside the target, renames it into place and notes the
 * path; SyncTouched later flushes the noted paths, so a write replaces its target at once but is
 * only sure to survive a power loss after that sync. AppendLine edits its file in place and is not
 * noted. The noted paths sit behind a mutex and the fault counters are atomic, because writers may
 * be on several threads.
 */
#include "engine/storage/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

namespace engine {
namespace fs = std::filesystem;

namespace {
// Returns false so that callers can report and leave in one statement.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

std::string Errno() { return std::strerror(errno); }

// A write may take fewer bytes than asked, so the loop goes on from where it stopped: if 4 of 10
// bytes were taken, the next call offers the last 6. On false, errno still holds the reason for
// the caller.
bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Files written since the last sync, and their folders. Writers may be on any thread.
struct Touched {
    std::mutex mutex;
    std::set<std::string> files;
    std::set<std::string> folders;
};

Touched& T() {
    static Touched touched;
    return touched;
}

// The folder to sync for a path: "a" gives ".", "/a" gives "/" and "/d/a" gives "/d".
std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The sets merge repeats, so a file rewritten ten times between syncs is flushed once.
void Remember(const std::string& path) {
    auto& t = T();
    std::lock_guard lock(t.mutex);
    t.files.insert(path);
    t.folders.insert(FolderOf(path));
}

// The write fault of the test seam: -1 is none, otherwise the writes still allowed.
std::atomic<long> writesAllowed{-1};
std::atomic<long> writeCount{0};
std::atomic<long> syncCount{0};
constexpr size_t kFilesForOneFlush = 8;

// Whether the fault seam refuses this write (and counts it).
bool WriteRefused() {
    // Refused writes are counted too.
    writeCount.fetch_add(1);
    long allowed = writesAllowed.load();
    while (allowed >= 0) {
        if (allowed == 0) return true;
        // On failure the exchange reloads allowed and the loop decides again, so two racing
        // writers cannot use the same permit. With 2 allowed, two writes pass and later ones are
        // refused until the fault is cleared.
        if (writesAllowed.compare_exchange_weak(allowed, allowed - 1)) return false;
    }
    return false;
}

std::string TemporaryName(const std::string& path) {
    static std::atomic<unsigned long> counter{0};
    char tail[64];
    // The process id separates instances and the counter separates threads and repeated writes.
    // The name stays in the target's folder, which the rename needs to remain on one file system,
    // and ends in the suffix that RemoveStaleTemporaries looks for.
    std::snprintf(tail, sizeof tail, ".%ld-%lu", static_cast<long>(::getpid()), ++counter);
    return path + tail + std::string(FileIO::kTemporarySuffix);
}

bool SyncOne(const std::string& path, int flags, std::string& reasons) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return true;  // deleted since: nothing to keep
        reasons += (reasons.empty() ? "" : "; ") + path + ": " + Errno();
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    // The reason is taken before close, which may change errno. Reasons add up across calls,
    // joined by "; ".
    if (!ok) reasons += (reasons.empty() ? "" : "; ") + path + ": " + Errno();
    ::close(fd);
    return ok;
}
}  // namespace

FileIO::EntryKind FileIO::Kind(const std::string& path) {
    struct stat st {};
    // lstat does not follow links, so a link is reported as a link even when its target is gone.
    // Any failure to look counts as missing.
    if (::lstat(path.c_str(), &st) != 0) return EntryKind::Missing;
    if (S_ISREG(st.st_mode)) return EntryKind::Regular;
    if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
    if (S_ISLNK(st.st_mode)) return EntryKind::Link;
    if (S_ISFIFO(st.st_mode)) return EntryKind::Fifo;
    return EntryKind::Other;
}

const char* FileIO::KindName(EntryKind kind) {
    switch (kind) {
        case EntryKind::Missing: return "nothing";
        case EntryKind::Regular: return "a file";
        case EntryKind::Folder: return "a folder";
        case EntryKind::Link: return "a symbolic link";
        case EntryKind::Fifo: return "a FIFO";
        case EntryKind::Other: return "a special file";
    }
    return "a special file";
}

std::optional<std::string> FileIO::ReadAll(const std::string& path, std::string* error, size_t maxBytes) {
    // Non-blocking, so that opening a FIFO never waits for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, errno == ENOENT ? "no such file" : "cannot open: " + Errno());
        return std::nullopt;
    }
    struct stat st {};
    // The check is made on the open descriptor, so it holds for the very file that is read even if
    // the path is replaced meanwhile. If fstat fails, st is still zeroed and the message is "not a
    // regular file".
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Fail(error, S_ISDIR(st.st_mode) ? "is a folder" : "not a regular file");
        return std::nullopt;
    }
    auto tooLarge = [&] {
        ::close(fd);
        Fail(error, "larger than " + std::to_string(maxBytes) + " bytes");
        return std::nullopt;
    };
    // Checked before the reserve, so an oversized file costs no memory.
    if (static_cast<uint64_t>(st.st_size) > maxBytes) return tooLarge();
    std::string bytes;
    // The size is only a hint; the loop reads until the end of the file, so one that grew or
    // shrank is still read as it is.
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string reason = "read failed: " + Errno();
            ::close(fd);
            Fail(error, reason);
            return std::nullopt;
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<size_t>(n) > maxBytes) return tooLarge();  // it grew meanwhile
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool FileIO::WriteAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    // Refused before anything is created, so a simulated fault leaves no temporary behind.
    if (WriteRefused()) return Fail(error, "cannot write " + path + ": no space left on device (write fault)");
    std::string temp = TemporaryName(path);
    // O_EXCL makes the open fail rather than reuse a file that already has the temporary's name.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    int fd = ::open(temp.c_str(), kFlags, 0644);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        // Only a missing folder costs a look at the folders; a usual write goes straight through.
        fs::path target(path);
        if (target.has_parent_path() && !CreateFolders(target.parent_path().string(), error)) return false;
        fd = ::open(temp.c_str(), kFlags, 0644);
    }
    if (fd < 0) return Fail(error, "cannot create " + temp + ": " + Errno());
    bool ok = WriteAll(fd, bytes);
    std::string reason = ok ? "" : "write failed: " + Errno();
    // Close can report a write error that was held back until then, so it counts as a failure; an
    // earlier reason is kept.
    if (::close(fd) != 0 && ok) ok = false, reason = "close failed: " + Errno();
    // The rename swaps the file in one step: a reader finds the old content or the new, never a
    // part. Up to here the target is untouched, so a failure only costs the temporary.
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false, reason = "rename failed: " + Errno();
    if (!ok) {
        ::unlink(temp.c_str());
        return Fail(error, reason);
    }
    // Noted only after the rename, so the sync is not asked to flush a failed write.
    Remember(path);
    return true;
}

namespace {
// The length of the file up to and including its last line feed (0 when it has none).
bool WholeLinesLength(int fd, off_t size, off_t& whole) {
    char buffer[4096];
    off_t end = size;
    while (end > 0) {
        off_t from = std::max<off_t>(0, end - off_t(sizeof buffer));
        ssize_t n = ::pread(fd, buffer, size_t(end - from), from);
        if (n != end - from) return false;
        for (ssize_t i = n - 1; i >= 0; --i)
            if (buffer[i] == '\n') {
                whole = from + i + 1;
                return true;
            }
        end = from;
    }
    whole = 0;
    return true;
}
}  // namespace

bool FileIO::AppendLine(const std::string& path, std::string_view line, std::string* error, size_t* cutBytes) {
    if (cutBytes) *cutBytes = 0;
    // Opened for reading as well, because the end of the file is inspected before anything is
    // added.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot open " + path + ": " + Errno());
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Fail(error, "cannot append to " + path + ": not a regular file");
    }
    off_t size = info.st_size;
    // Starting from a line feed makes an empty file count as ending in a whole line.
    char last = '\n';
    if (size > 0 && ::pread(fd, &last, 1, size - 1) != 1) last = '\n';
    // A missing final line feed means an earlier append was cut short. For "a\nbc" the file is cut
    // back to 2 bytes and cutBytes becomes 2, so the new line does not join the torn one.
    if (last != '\n') {
        off_t whole = 0;
        if (!WholeLinesLength(fd, size, whole) || ::ftruncate(fd, whole) != 0) {
            ::close(fd);
            return Fail(error, "cannot cut the torn last line of " + path + ": " + Errno());
        }
        if (cutBytes) *cutBytes = size_t(size - whole);
        size = whole;
    }
    std::string bytes(line);
    bytes += '\n';
    bool refused = writesAllowed.load() == 0;  // the seam's full disk; appends are not counted
    // The simulated fault writes half the bytes to act out a torn append: for "abc\n", 2 of 4. The
    // truncation below then has something real to undo.
    std::string_view written = refused ? std::string_view(bytes).substr(0, bytes.size() / 2) : std::string_view(bytes);
    bool ok = ::lseek(fd, size, SEEK_SET) == size && WriteAll(fd, written) && !refused;
    // Taken before the truncation, which could change errno; it is used only when the append
    // failed.
    std::string reason = refused ? "no space left on device (write fault)" : Errno();
    // Cuts the file back to its length before this append, so a failed call leaves no partial
    // line.
    if (!ok && ::ftruncate(fd, size) != 0) reason += "; the torn line stays until the next append";
    if (::close(fd) != 0 && ok) ok = false, reason = "close failed: " + Errno();
    if (!ok) return Fail(error, "cannot append to " + path + ": " + reason);
    return true;  // a log, not a key file: it is not flushed with the synced writes
}

bool FileIO::SyncTouched(std::string* error) {
    std::set<std::string> files, folders;
    {
        // The sets are taken under the lock but flushed outside it, so writers do not wait for the
        // disk. Paths noted meanwhile belong to the next sync.
        auto& t = T();
        std::lock_guard lock(t.mutex);
        files.swap(t.files);
        folders.swap(t.folders);
    }
    if (!files.empty()) syncCount.fetch_add(1);
    // Many files of one folder (a first start writes every key): one flush of their file system
    // stands for all of them and the folder, in one step instead of one per file.
    if (files.size() >= kFilesForOneFlush && folders.size() == 1) {
        int fd = ::open(folders.begin()->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        bool flushed = fd >= 0 && ::syncfs(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (flushed) return true;
    }
    std::string reasons;
    bool ok = true;
    // SyncOne stands before the && so that each file is still tried after an earlier one failed.
    for (const auto& file : files) ok = SyncOne(file, O_RDONLY, reasons) && ok;
    // The folders are synced as well because a rename changes the folder's entry, which syncing
    // the file need not store.
    for (const auto& folder : folders) ok = SyncOne(folder, O_RDONLY | O_DIRECTORY, reasons) && ok;
    return ok || Fail(error, reasons);
}

// Negative values are raised to 0, since below zero means no fault; 0 refuses the very next write.
void FileIO::FailWritesAfter(long allowed) { writesAllowed.store(std::max(allowed, 0L)); }

void FileIO::ClearWriteFault() { writesAllowed.store(-1); }

long FileIO::WriteCount() { return writeCount.load(); }

long FileIO::SyncCount() { return syncCount.load(); }

size_t FileIO::PendingSyncCount() {
    auto& t = T();
    std::lock_guard lock(t.mutex);
    return t.files.size();
}

// Matches by suffix alone, whichever process made the file, so it must not run while a write is
// under way in the folder: that write's rename would fail. A folder that cannot be opened gives 0.
int FileIO::RemoveStaleTemporaries(const std::string& folder) {
    int removed = 0;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return 0;
    for (auto end = fs::directory_iterator(); it != end; it.increment(ec)) {
        if (ec) break;
        std::string name = it->path().filename().string();
        // A separate error code keeps a failed type check from ending the walk; that entry is just
        // skipped.
        std::error_code typeEc;
        if (!name.ends_with(kTemporarySuffix) || !it->is_regular_file(typeEc)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

bool FileIO::Exists(const std::string& path) {
    std::error_code ec;
    // Follows links, unlike Kind: a link to a regular file exists here.
    return fs::is_regular_file(path, ec);
}

bool FileIO::FolderExists(const std::string& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec);
}

bool FileIO::CreateFolders(const std::string& folder, std::string* error) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    if (ec) return Fail(error, "cannot create the folder " + folder + ": " + ec.message());
    return true;
}

std::vector<std::string> FileIO::ListFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return names;
    for (auto end = fs::directory_iterator(); it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code typeEc;
        if (it->is_regular_file(typeEc)) names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified, so sorting gives callers a stable result.
    std::sort(names.begin(), names.end());
    return names;
}

bool FileIO::Delete(const std::string& path, std::string* error) {
    std::error_code ec;
    // remove returns false without an error when nothing was there, which is reported as a failure
    // too.
    if (!fs::remove(path, ec) || ec) return Fail(error, ec ? ec.message() : "no such file");
    return true;
}

bool FileIO::Move(const std::string& from, const std::string& to, std::string* error) {
    std::error_code ec;
    // An existing file at the destination is replaced; use MoveAside to keep it. A move to another
    // file system fails.
    fs::rename(from, to, ec);
    if (ec) return Fail(error, ec.message());
    return true;
}

std::optional<std::string> FileIO::MoveAside(const std::string& path, std::string_view suffix, std::string* error) {
    constexpr int kMaxCopies = 1000;
    for (int n = 1; n <= kMaxCopies; ++n) {
        // For path "k" and suffix ".bad" the names tried are "k.bad", "k.2.bad", "k.3.bad" and so
        // on.
        std::string target = path + (n == 1 ? "" : "." + std::to_string(n)) + std::string(suffix);
        // RENAME_NOREPLACE: an earlier copy is never replaced, even by a racing writer.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
        if (errno == EEXIST) continue;
        if (errno == EINVAL || errno == ENOSYS) {  // a file system without it: look, then rename
            if (Kind(target) != EntryKind::Missing) continue;
            if (::rename(path.c_str(), target.c_str()) == 0) return target;
        }
        // Other errors, such as a missing source, would recur for the next name too, so the search
        // ends here. After the fallback, errno is that of the plain rename.
        Fail(error, Errno());
        return std::nullopt;
    }
    Fail(error, "more than " + std::to_string(kMaxCopies) + " copies are already set aside");
    return std::nullopt;
}

}  // namespace engine
