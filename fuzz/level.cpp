// A night level: the input as a level file, read by the loader and, when it loads, checked by
// every content check of the levels (the limits hold the checks' work to the level's size).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "GameTool/Content/ContentCheck.h"
#include "Night/Level/LevelContentChecks.h"
#include "Night/Level/LevelData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto level = Night::LevelData::Parse("levels/Level_1.json", fuzz::Text(data, size),
                                         [](const std::string&, const std::string&, const std::string&) {});
    if (!level) return 0;
    GameTool::ContentReport report;
    Night::LevelContentChecks::Check(*level, report);
    return 0;
}
