/*
 * Checks how animator controllers are read from JSON and how they are cached by name. The
 * malformed cases go straight to the parser and expect no controller and one error that names the
 * file and the field at fault. The file tests write controllers into a temporary content folder,
 * point the resources there and load them by name, directly or by adding an animator. They cover
 * reuse after a first load, a reload after an engine reset, and animators left without a
 * controller.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>


#include "AnimTestSupport.h"
#include "engine/core/Resources.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {
// A field of "" means the error concerns the file as a whole, as with broken JSON or a top level
// that is not an object.
struct MalformedCase {
    const char* json;
    const char* field;
};

class MalformedController : public EngineTest, public ::testing::WithParamInterface<MalformedCase> {};

// A fragment without its outer braces, so a case can put it before or after its own fields by
// joining string literals. It supplies two valid states, which leaves the case's own field as the
// one thing wrong.
#define STATES R"("defaultState": "A", "states": [{"name": "A"}, {"name": "B"}])"
}  // namespace

TEST_P(MalformedController, IsRejectedWithTheFileAndTheField) {
    LogCapture log;
    EXPECT_EQ(AnimatorControllerLoader::Parse(GetParam().json, "animators/Bad.json", "Bad"), nullptr);
    // One mistake must give one error line, with no follow-up errors from the fields after it.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    const std::string line = log.Lines()[0].text;
    EXPECT_NE(line.find("animators/Bad.json"), std::string::npos) << line;
    // The space before and the colon after pin the whole field path: "states" does not match a
    // line about "states[0].name".
    if (*GetParam().field)
        EXPECT_NE(line.find(std::string(" ") + GetParam().field + ":"), std::string::npos) << line;
    else
        EXPECT_EQ(line.rfind("animators/Bad.json: ", 0), 0u) << line;  // the file as a whole
}

// The path points at the narrowest part at fault. For keys at 0.5 and then 0.25 it is keys[1], the
// one that goes back in time. An event with both an int and a string is wrong as a whole, so no
// member is named, and the same goes for a transition with neither a condition nor an exit time.
// The number 1e400 does not fit a double, but must still be blamed on its field and not on the
// file.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedController,
    ::testing::Values(
        MalformedCase{R"({"states": )", ""},
        MalformedCase{"[]", ""},
        MalformedCase{R"({"defaultState": "A", "states": [{"name": "A", "speed": 1e400}]})", "states[0].speed"},
        MalformedCase{R"({"defaultState": "A"})", "states"},
        MalformedCase{R"({"defaultState": "A", "states": [{"clip": "X"}]})", "states[0].name"},
        MalformedCase{R"({"defaultState": "A", "states": [{"name": "A", "clip": "X"}]})", "states[0].clip"},
        MalformedCase{R"({"defaultState": "A", "states": [{"name": "A"}, {"name": "A"}]})", "states[1].name"},
        MalformedCase{R"({"defaultState": "C", "states": [{"name": "A"}]})", "defaultState"},
        MalformedCase{R"({"parameters": [{"name": "p", "type": "double"}], )" STATES "}", "parameters[0].type"},
        MalformedCase{R"({"parameters": [{"name": "p", "type": "int", "default": 1.5}], )" STATES "}",
                      "parameters[0].default"},
        MalformedCase{R"({)" STATES R"(, "transitions": [{"from": "A", "to": "Z", "exitTime": 1}]})",
                      "transitions[0].to"},
        MalformedCase{R"({)" STATES R"(, "transitions": [{"from": "A", "to": "B",
                         "conditions": [{"parameter": "q"}]}]})",
                      "transitions[0].conditions[0].parameter"},
        MalformedCase{R"({"parameters": [{"name": "go", "type": "trigger"}], )" STATES R"(,
                         "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "go", "mode": "greater"}]}]})",
                      "transitions[0].conditions[0].mode"},
        MalformedCase{R"({)" STATES R"(, "transitions": [{"from": "A", "to": "B"}]})", "transitions[0]"},
        MalformedCase{R"({)" STATES R"(, "clips": {"C": {"duration": 1, "events": [{"time": 2, "method": "M"}]}}})",
                      "clips.C.events[0].time"},
        MalformedCase{R"({)" STATES R"(, "clips": {"C": {"duration": 1, "events": [{"time": 0, "method": "M", "int": 1, "string": "s"}]}}})",
                      "clips.C.events[0]"},
        MalformedCase{R"({)" STATES R"(, "clips": {"C": {"duration": 1, "curves": [{"property": "Transform.localScale.x", "keys": [[0.5, 1], [0.25, 2]]}]}}})",
                      "clips.C.curves[0].keys[1]"},
        MalformedCase{R"({)" STATES R"(, "clips": {"C": {"duration": 1, "curves": [{"property": "alpha", "keys": [[0, 1]]}]}}})",
                      "clips.C.curves[0].property"},
        MalformedCase{R"({)" STATES R"(, "clips": {"C": {"loop": true}}})", "clips.C.duration"},
        MalformedCase{R"({)" STATES R"(, "updateMode": "Realtime"})", "updateMode"}));

namespace {
// A content folder of its own for the file tests.
class ControllerFiles : public AnimatorTest {
protected:
    // Good and Bad differ by a negative speed alone, so that value is what gets Bad rejected.
    void SetUp() override {
        AnimatorTest::SetUp();
        root = temp.Path();
        std::filesystem::create_directories(root / "animators");
        Write("Good", R"({"defaultState": "A", "states": [{"name": "A"}]})");
        Write("Bad", R"({"defaultState": "A", "states": [{"name": "A", "speed": -1}]})");
        Resources::SetRoot(root.string());
    }
    // The resources root is shared by the whole process, so it must not keep pointing at this
    // test's folder when the next one runs.
    void TearDown() override {
        Resources::SetRoot("");
        AnimatorTest::TearDown();
    }
    // Replaces a file of the same name. The stream is a temporary that closes at the end of the
    // statement, so a load right after it reads the full text.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / "animators" / (name + ".json")) << text;
    }
    TempFolder temp;
    std::filesystem::path root;
};
}  // namespace

TEST_F(ControllerFiles, ControllersAreLoadedOnceUntilTheEngineResets) {
    auto first = AnimatorControllerLoader::Load("Good");
    ASSERT_NE(first, nullptr);
    Write("Good", R"({"defaultState": "B", "states": [{"name": "B"}]})");
    // The file now holds state B, but the same controller object must come back: the name is
    // served from the cache without looking at the disk.
    EXPECT_EQ(AnimatorControllerLoader::Load("Good"), first);
    Application::Reset();
    auto second = AnimatorControllerLoader::Load("Good");
    ASSERT_NE(second, nullptr);
    // State B shows that the reset dropped the cache and the file was read again.
    EXPECT_EQ(second->states[0].name, "B");
}

TEST_F(ControllerFiles, ARejectedFileIsLoggedOnceAndItsAnimatorsDoNothing) {
    LogCapture log;
    auto a = GameObject::Create("A")->AddComponent<Animator>("Bad");
    // Shares Bad with the animator above; the rejection must be remembered, or the error would be
    // logged twice.
    auto b = GameObject::Create("B")->AddComponent<Animator>("Bad");
    auto c = GameObject::Create("C")->AddComponent<Animator>("Nope");
    EXPECT_EQ(log.CountContaining("animators/Bad.json: states[0].speed: must not be negative; the animator controller is rejected"), 1);
    EXPECT_TRUE(log.Contains("animators/Nope.json"));
    // With no controller, even names that exist nowhere are ignored silently, as the warning count
    // of zero at the end confirms.
    a->SetTrigger("Go");
    a->Play("A");
    b->Rebind();
    b->Update(0);
    Frames(5);
    for (auto& animator : {a, b, c}) {
        EXPECT_EQ(animator->Controller(), nullptr);
        EXPECT_EQ(animator->CurrentStateName(), "");
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}
