/*
 * Sets up a test scene from which the listed task popups can be opened and a lost night simulated.
 * RegisterScene's callback creates the camera, managers and canvas, then adds this behaviour;
 * Awake builds the menu, answers TaskNight's lost query from nightLost and listens for finished
 * missions. Buttons push screens through CanvasManager, and reports come back as MissionCompleled
 * events that update the status line. OnDestroy withdraws the query.
 */
#include "Tasks/Frame/TaskDemoScene.h"

#include "Data/Types/MissionIngameName.h"
#include "GameTool/Events/ArgReader.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Screens/CanvasPrefManager.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "GameTool/PersistentRoot.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Tasks/Frame/TaskArt.h"
#include "Tasks/Frame/TaskNight.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;
using GameTool::eUIName;

namespace {

// Each task with the name its button shows (the button's object keeps the screen's own name,
// "Open<screen>", for scripts).
struct DemoTask {
    eUIName screen;
    const char* label;
};
constexpr DemoTask kTasks[] = {
    {eUIName::RebootWifiPopup, "Reboot Wi-Fi"},     {eUIName::CharcoalDisc, "Charcoal Disc"},
    {eUIName::UploadFilePopup, "Upload File"},      {eUIName::ReplaceWaterJug, "Water Jug"},
    {eUIName::ChangeTemperaturePopup, "Thermostat"}, {eUIName::MonitorTreePopup, "Monitor Tree"},
    {eUIName::CameraTivi, "TV Screen"},             {eUIName::FindBear, "Find Bear"},
    {eUIName::WashingMachinePopup, "Washer"},       {eUIName::BeverageTaskPopup, "Drinks"},
    {eUIName::PutBox, "Put Box"},                   {eUIName::CloseBox, "Close Box"},
    {eUIName::WiringTask, "Wiring"},                {eUIName::MemoButtonPopup, "Memory"},
    {eUIName::MemoButtonPopup2, "Memory 2"},        {eUIName::PianoMemory, "Piano"},
    {eUIName::CameraTaskPopup, "Camera"},           {eUIName::EmptyGarbageTaskPopup, "Garbage"},
    {eUIName::ConveyorBeltTaskPopup, "Conveyor"}};
// Changing the number of tasks stops the build here. Build's grid has room for 21 buttons; an
// eighth row would run into LOSE NIGHT and REVIVE.
static_assert(std::size(kTasks) == 19, "a button per task");

}  // namespace

void TaskDemoScene::RegisterScene() {
    SceneManager::RegisterScene("TaskDemoScene", [](Scene&) {
        GameTool::PersistentRoot::Ensure();
        auto camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>()->SetBackgroundColor(Art::Floor);
        // An existing valid instance is reused rather than doubled.
        if (!GameTool::MixSkinManager::IsInstanceValid())
            GameObject::Create("MixSkinManager")->AddComponent<GameTool::MixSkinManager>();
        auto canvas = ui::MakeCanvas("Canvas");
        // The canvas managers are added before TaskDemoScene, whose buttons look CanvasManager up
        // when pressed.
        canvas.Add<GameTool::CanvasPrefManager>();
        canvas.Add<GameTool::CanvasManager>();
        ui::Group(canvas, "TaskDemo").Add<TaskDemoScene>();
    });
}

void TaskDemoScene::Awake() {
    Build();
    Ref<TaskDemoScene> self(this);
    // The query can be called after this object has gone; it then answers false.
    TaskNight::SetLostQuery([self] { return self != nullptr && self->nightLost; });
    GameTool::RegisterListener(this, GameTool::EventID::MissionCompleled, &TaskDemoScene::OnMissionCompleted);
}

// An empty query makes HasController and IsLost both return false.
void TaskDemoScene::OnDestroy() { TaskNight::SetLostQuery(nullptr); }

void TaskDemoScene::Build() {
    auto menu = ui::Group(GetTransform(), "Menu");
    ui::Label(menu, "Title", "TASKS", 88, Art::Gold).Anchor(UiAnchors::Top()).Size({900, 130}).At({0, -105});
    Ref<TaskDemoScene> self(this);
    // Counts buttons, not rows: button 7 gets column 7 % 3 = 1 and row 7 / 3 = 2, so x 0 and y 630
    // - 290 = 340.
    int row = 0;
    // Three columns inside the safe margin, under the title.
    for (const DemoTask& task : kTasks) {
        eUIName name = task.screen;
        float x = -335.f + 335.f * (row % 3);
        float y = 630 - 145.f * (row / 3);
        ui::MakeButton(menu, "Open" + EnumName(name), task.label, "ButtonGreen", [name] {
            if (auto screens = GameTool::CanvasManager::Instance()) screens->Push(name);
        }, Ref<Object>(self)).Size({310, 125}).At({x, y});
        ++row;
    }
    ui::MakeButton(menu, "LoseNight", "LOSE NIGHT", "ButtonRed", [self] {
        if (self == nullptr) return;
        // Set before the event is posted, so a Lose listener that asks TaskNight::IsLost gets
        // true.
        self->nightLost = true;
        Log::Info("TaskDemo: the night is lost");
        GameTool::PostEvent(self.Get(), GameTool::EventID::Lose);
    }, Ref<Object>(self)).Size({480, 130}).At({-255, -450});
    ui::MakeButton(menu, "Revive", "REVIVE", "Button", [self] {
        if (self == nullptr) return;
        // Only clears the flag; no event is posted, so other code learns of it at its next query.
        self->nightLost = false;
        Log::Info("TaskDemo: the night goes on");
    }, Ref<Object>(self)).Size({480, 130}).At({255, -450});
    status = ui::Label(menu, "Status", "Tasks done: 0", 44, Art::White)
                 .Anchor(UiAnchors::Bottom()).Size({900, 100}).At({0, 200}).Get<Text>();
}

void TaskDemoScene::OnMissionCompleted(const std::any& param) {
    auto mission = GameTool::ArgReader::Read(param, GameTool::MissionIngameName::None, "MissionCompleled");
    // Counts reports, so the same task finished twice adds two.
    ++completed;
    Log::Info("TaskDemo: MissionCompleled " + EnumName(mission));
    if (status != nullptr) status->SetText("Tasks done: " + std::to_string(completed) + " (last " + EnumName(mission) + ")");
}

}  // namespace Tasks
