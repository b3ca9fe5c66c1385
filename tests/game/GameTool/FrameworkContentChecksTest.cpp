/*
 * Runs the framework's content checks on a temporary copy of the shipped content. Each test may
 * overwrite files in the copy, then Check points the content root at it, collects the problems,
 * and Has looks for the expected ones by file and text. The shipped files themselves are only
 * read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameTool/Content/ContentCheck.h"
#include "Boot/FrameworkContentChecks.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteLibrary.h"
#include "support/EngineTest.h"
#include "support/RunApp.h"

namespace fs = std::filesystem;
using namespace GameTool;

// A copy of the shipped content with a few framework files broken.
class FrameworkContentChecksTest : public EngineTest {
protected:
    TempFolder dir;
    void SetUp() override {
        EngineTest::SetUp();
        // Copied whole, so a problem found later comes from the files a test overwrote.
        fs::copy(engine::Resources::Root(), dir.Path(), fs::copy_options::recursive);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Must follow the base TearDown, or the sprites could be loaded from the temporary copy.
        engine::SpriteLibrary::Reload();  // the sprites of the shipped content again
    }
    // Replaces the whole file; the temporary stream closes at the end of the statement, so the
    // text is on disk before Check reads it.
    void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }
    std::vector<ContentProblem> Check() {
        settings.ContentRoot(dir.Path());
        ContentCheck check;
        FrameworkContentChecks::AddChecks(check);
        return check.Collect().Problems();
    }
    static bool Has(const std::vector<ContentProblem>& problems, const std::string& file, const std::string& fragment) {
        // Field and message are joined with a space, so one fragment can span both, as
        // "Serializers[0].baseUI no template named Screens/Nothing" does.
        for (auto& p : problems)
            if (p.file == file && (p.field + " " + p.message).find(fragment) != std::string::npos) return true;
        return false;
    }
};

TEST_F(FrameworkContentChecksTest, TheShippedFilesPass) { EXPECT_TRUE(Check().empty()); }

TEST_F(FrameworkContentChecksTest, BrokenFilesAreNamedWithTheirFields) {
    // Each row breaks one thing: an unknown template, a key without a screen, an unknown uiType.
    Write("screens.json", R"({"Serializers": [{"key": "DemoMenu", "uiType": "Menu", "baseUI": "Screens/Nothing"},
                                            {"key": "NotAScreen", "uiType": "Popup", "baseUI": "Screens/DemoPopup"},
                                            {"key": "DemoPopup", "uiType": "Sideways", "baseUI": "Screens/DemoPopup"}]})");
    Write("animators/Toast.json", R"({"defaultState": "Missing", "states": []})");
    Write("camera_shakes.json", R"({"presets": [{"name": "NoStrength"}]})");
    Write("pool.json", R"({"Serializers": [{"key": "Blood", "listPooling": ["Pool/Blood"]}, {"key": "Bloood"}]})");
    // One run must report the problems of all four files rather than stop at the first.
    auto problems = Check();
    EXPECT_TRUE(Has(problems, "screens.json", "Serializers[0].baseUI no template named Screens/Nothing"));
    EXPECT_TRUE(Has(problems, "screens.json", "names no screen: NotAScreen"));
    EXPECT_TRUE(Has(problems, "screens.json", "uiType"));
    EXPECT_TRUE(Has(problems, "animators/Toast.json", "states"));
    EXPECT_TRUE(Has(problems, "camera_shakes.json", "presets[0]"));
    EXPECT_TRUE(Has(problems, "pool.json", "Bloood"));
}
