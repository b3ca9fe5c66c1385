#include "engine/storage/FileIO.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

namespace {
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

std::string Errno() { return std::strerror(errno); }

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
}  // namespace

std::optional<std::string> FileIO::ReadAll(const std::string& path, std::string* error) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        Fail(error, "no such file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, "cannot open: " + Errno());
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        Fail(error, "read failed");
        return std::nullopt;
    }
    return std::move(ss).str();
}

bool FileIO::WriteAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    fs::path target(path);
    if (target.has_parent_path() && !CreateFolders(target.parent_path().string(), error)) return false;
    std::string temp = path + std::string(kTemporarySuffix);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot create " + temp + ": " + Errno());
    bool ok = WriteAll(fd, bytes);
    std::string reason = ok ? "" : "write failed: " + Errno();
    if (ok && ::fsync(fd) != 0) ok = false, reason = "flush failed: " + Errno();
    if (::close(fd) != 0 && ok) ok = false, reason = "close failed: " + Errno();
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false, reason = "rename failed: " + Errno();
    if (!ok) {
        ::unlink(temp.c_str());
        return Fail(error, reason);
    }
    return true;
}

bool FileIO::Exists(const std::string& path) {
    std::error_code ec;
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
    std::sort(names.begin(), names.end());
    return names;
}

bool FileIO::Delete(const std::string& path, std::string* error) {
    std::error_code ec;
    if (!fs::remove(path, ec) || ec) return Fail(error, ec ? ec.message() : "no such file");
    return true;
}

bool FileIO::Move(const std::string& from, const std::string& to, std::string* error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) return Fail(error, ec.message());
    return true;
}

}  // namespace engine
