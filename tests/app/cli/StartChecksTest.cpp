#include <gtest/gtest.h>

#include "app/StartChecks.h"
#include "engine/storage/FileIO.h"
#include "support/TempFolder.h"

using app::StartChecks;

// A data folder that takes no key-sized file (a full disk) or is nearly full is refused at start,
// as an unwritable one is; the test write leaves nothing behind.
TEST(StartChecksTest, AFullOrNearlyFullDataFolderIsRefused) {
    TempFolder data;
    EXPECT_EQ(StartChecks::DataFolderProblem(data.Path(), "--data-dir d"), "");
    EXPECT_TRUE(engine::FileIO::ListFiles(data.Path()).empty());
    engine::FileIO::FailWritesAfter(0);
    std::string problem = StartChecks::DataFolderProblem(data.Path(), "--data-dir d");
    engine::FileIO::ClearWriteFault();
    EXPECT_EQ(problem.rfind("--data-dir d cannot be written (", 0), 0u) << problem;
    EXPECT_NE(problem.find("no space left on device"), std::string::npos) << problem;
    EXPECT_TRUE(engine::FileIO::ListFiles(data.Path()).empty());
    EXPECT_EQ(StartChecks::SpaceProblem("--data-dir d", (1 << 20) - 1),
              "--data-dir d has 1023 KiB free; the game needs 1024 KiB to save");
    EXPECT_EQ(StartChecks::SpaceProblem("--data-dir d", 1 << 20), "");
}
