#pragma once
#include <any>
#include <vector>

#include "Data/Types/MissionIngameName.h"
#include "GameTool/Events/ArgReader.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Tasks/Frame/TaskNight.h"
#include "Tasks/Frame/TaskPopup.h"
#include "Tasks/Frame/TaskScreens.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputFeed.h"
#include "support/ScreenTest.h"

// Hears every MissionCompleled post.
class MissionRecorder : public engine::Behaviour {
public:
    std::vector<GameTool::MissionIngameName> posts;

protected:
    void Awake() override {
        GameTool::RegisterListener(this, GameTool::EventID::MissionCompleled, &MissionRecorder::OnPost);
    }

private:
    void OnPost(const std::any& param) {
        posts.push_back(GameTool::ArgReader::Read(param, GameTool::MissionIngameName::None, "MissionCompleled"));
    }
};

// Pointer commands through the event system, at canvas units, a frame each.
struct TaskPointer {
    // A press and a release through the event system, at canvas units.
    static void PointerDown(engine::Vector2 at) {
        engine::InputFeed::PointerDown(at);
        engine::Application::Step(1);
    }
    static void PointerUp(engine::Vector2 at) {
        engine::InputFeed::PointerUp(at);
        engine::Application::Step(1);
    }

    static void Tap(engine::Vector2 at) {
        PointerDown(at);
        PointerUp(at);
    }
    static void PointerMove(engine::Vector2 at) {
        engine::InputFeed::PointerMove(at);
        engine::Application::Step(1);
    }
    // A press at `from`, moved in even steps to `to` (a frame each) and, unless held, let go there.
    static void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 8, bool release = true) {
        PointerDown(from);
        for (int i = 1; i <= steps; ++i) PointerMove(from + (to - from) * (float(i) / float(steps)));
        if (release) PointerUp(to);
    }
    // Drags a piece that keeps its offset from the pointer (taken when the drag begins, 12 units
    // right of the press) so that it lands with its centre at `to`.
    static void DragPiece(engine::Vector2 from, engine::Vector2 to, int steps = 8, bool release = true) {
        const engine::Vector2 grip{12, 0};
        PointerDown(from);
        PointerMove(from + grip);
        for (int i = 1; i <= steps; ++i) PointerMove(from + grip + (to - from) * (float(i) / float(steps)));
        if (release) PointerUp(to + grip);
    }
    // Where a UI object is, in canvas units (the pointer's units).
    static engine::Vector2 At(const engine::Transform* t) {
        engine::Vector3 p = t->Position();
        return {p.x, p.y};
    }
    template <class T>
    static engine::Vector2 At(const engine::Ref<T>& c) {
        return At(c->GetTransform());
    }
};

// The task popups on the fixed clock, with a switchable lost night.
class TaskTest : public ScreenTest, public TaskPointer {
protected:
    static constexpr int kOpenFrames = 24;  // past the 0.3 s open animation

    void SetUp() override {
        ScreenTest::SetUp();
        Tasks::RegisterScreens();
        Rows rows;
        for (const char* name :
             {"RebootWifiPopup", "CharcoalDisc", "UploadFilePopup", "ReplaceWaterJug", "ChangeTemperaturePopup",
              "MonitorTreePopup", "CameraTivi", "FindBear", "WashingMachinePopup", "BeverageTaskPopup", "PutBox",
              "CloseBox", "WiringTask", "MemoButtonPopup", "MemoButtonPopup2", "PianoMemory", "CameraTaskPopup",
              "EmptyGarbageTaskPopup", "ConveyorBeltTaskPopup"})
            rows.push_back({name, {GameTool::eUIType::Popup, std::string("Screens/") + name}});
        engine::GameObject::Create("PoolingManager")->AddComponent<GameTool::PoolingManager>();
        MakeScreens(rows);
        recorder = engine::GameObject::Create("Recorder")->AddComponent<MissionRecorder>();
        Tasks::TaskNight::SetLostQuery([this] { return lost; });
        settings.Undo(TestSettings::kLostQuery, [] { Tasks::TaskNight::SetLostQuery(nullptr); });
    }

    template <class T>
    engine::Ref<T> Open(GameTool::eUIName name) {
        auto popup = Show<T>(name);
        Frames(kOpenFrames);
        return popup;
    }
    static int FramesFor(double seconds) { return int(seconds * 60 + 0.5); }
    static void Seconds(double s) { Frames(FramesFor(s)); }
    void LoseNight() {
        lost = true;
        GameTool::PostEvent(nullptr, GameTool::EventID::Lose);
    }
    // A success held back by a lost night: nothing is reported while the night is lost, and the
    // popup shown again after the revive finishes it with one report.
    void ExpectHeldBackSuccessFinishes(GameTool::eUIName name, GameTool::MissionIngameName mission) {
        LoseNight();
        Seconds(1);
        EXPECT_TRUE(recorder->posts.empty());
        lost = false;
        Show(name);
        Frames(kOpenFrames + 20);
        EXPECT_EQ(recorder->posts, std::vector<GameTool::MissionIngameName>{mission});
    }
    bool Showing(GameTool::eUIName name) const { return screens->IsShowing(name); }
    size_t Posts(GameTool::MissionIngameName m) const {
        size_t n = 0;
        for (auto p : recorder->posts) n += p == m;
        return n;
    }
    // The jug's replace button and the wifi's power button, at canvas units.
    static constexpr engine::Vector2 kJugButton{540, 960 - 500};
    static constexpr engine::Vector2 kWifiButton{540, 960 - 370};

    engine::Ref<MissionRecorder> recorder;
    bool lost = false;
};
