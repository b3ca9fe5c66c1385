// The content tables: the input as the file of every table of the game data, read by the loaders
// the content check runs (ContentTables), cross references included.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Data/Tables/ContentTables.h"
#include "FuzzSupport.h"
#include "GameTool/Content/ContentCheck.h"
#include "engine/core/Resources.h"

using namespace GameTool;
namespace fs = std::filesystem;

namespace {
struct Setup {
    ContentCheck check;
    fs::path root;
    fs::path input;  // every table file of the private content root links here
    ~Setup() {
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }
};

Setup& S() {
    static Setup s;
    return s;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    auto& s = S();
    ContentTables::AddChecks(s.check);
    std::string pattern = (fs::temp_directory_path() / "nc-fuzz-tables-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    s.root = pattern;
    const fs::path& root = s.root;
    s.input = root / "input.json";
    std::ofstream(s.input) << "{}";
    for (const std::string& file : s.check.Names()) {  // "tables/skins.json", ...
        fs::create_directories((root / file).parent_path());
        fs::create_symlink(s.input, root / file);
    }
    engine::Resources::SetRoot(root.string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& s = S();
    {
        std::ofstream out(s.input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    (void)s.check.Collect();
    return 0;
}
