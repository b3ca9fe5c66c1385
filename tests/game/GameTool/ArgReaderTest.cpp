/*
 * Checks how ArgReader turns loosely typed event and screen arguments into the type a caller asks
 * for. A missing value gives the default silently, and an unsuitable one gives the default with a
 * warning that names the argument.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "GameTool/Events/ArgReader.h"
#include "GameTool/Pooling/ePrefabPool.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

using GameTool::ArgReader;

class ArgReaderTest : public EngineTest {
protected:
    engine::LogCapture log;
};

TEST_F(ArgReaderTest, NumbersConvertAndOtherTypesFallBackWithAWarning) {
    struct Case {
        std::any value;
        int expected;
        bool warns;
    };
    const std::vector<Case> cases = {
        {std::any(), -1, false},              // nothing posted
        {3, 3, false},
        {3.9f, 3, false},                     // numbers convert
        {7L, 7, false},
        {true, 1, false},
        {GameTool::ePrefabPool::Blood, -1, true},  // an enum is not read as a number
        {std::string("3"), -1, true},         // text is not a number
        {std::vector<int>{3}, -1, true},
    };
    // The log is cleared for each case, or a warning from an earlier one would still be found. The
    // default -1 equals none of the converted values, so a fallback cannot pass for a conversion.
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(ArgReader::Read<int>(c.value, -1, "Skin id"), c.expected);
        EXPECT_EQ(log.Contains("Skin id: expected int"), c.warns);
    }
}

TEST_F(ArgReaderTest, EnumsTextAndScreenArguments) {
    // Numbers become enums, although the test above shows that enums do not become numbers.
    EXPECT_EQ(ArgReader::Read<GameTool::ePrefabPool>(std::any(13), GameTool::ePrefabPool::None, "Key"),
              GameTool::ePrefabPool::Blood);
    // This any holds a const char* and not a std::string, so both types have to be accepted as
    // text.
    EXPECT_EQ(ArgReader::Read<std::string>(std::any("text"), "", "Title"), "text");
    EXPECT_EQ(ArgReader::Read<std::string>(std::any(std::string("s")), "", "Title"), "s");
    EXPECT_EQ(ArgReader::Read<std::string>(std::any(5), "none", "Title"), "none");

    const std::vector<std::any> args = {std::string("Level 3"), 2};
    EXPECT_EQ(ArgReader::At<std::string>(args, 0, "", "Popup title"), "Level 3");
    EXPECT_EQ(ArgReader::At<int>(args, 1, 0, "Popup stars"), 2);
    EXPECT_EQ(ArgReader::At<int>(args, 5, 9, "Popup extra"), 9);  // missing: quiet default
    // The result equals the default, so only the warning below proves that the text was rejected.
    EXPECT_EQ(ArgReader::At<bool>(args, 0, false, "Popup flag"), false);
    EXPECT_TRUE(log.Contains("Popup flag: expected bool"));
    EXPECT_FALSE(log.Contains("Popup extra"));
    EXPECT_TRUE(ArgReader::Holds<float>(args[1]));
    EXPECT_FALSE(ArgReader::Holds<int>(args[0]));
}
