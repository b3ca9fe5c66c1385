/*
 * Runs a laundry popup as a chain of steps recorded in listButtonOff: entry 2 is set by a door
 * click after the clothes went in, 3 by the water button, 4 by the time button, and start needs 4.
 * BuildTask creates the parts, OnCreate sets the first door state and notice, and clicks then move
 * the chain on. The drum zone follows the door, active while it is open, which is what lets
 * ClothesItem take the clothes. ClothesItem clears clothesActive, and the door handler reads that
 * flag at its next click.
 */
#include "Tasks/Drag/WashingMachineManager.h"

#include "Tasks/Drag/ClothesItem.h"
#include "Tasks/Frame/TaskArt.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;

namespace {
// Centre shared by the rim, the drum zone and the closed door, so they stay concentric; the body
// and displays follow its x.
constexpr Vector2 kDrum{90, -40};

// A display on the machine's top strip.
Ref<Text> Display(UiNode parent, const std::string& name, float x, const std::string& text) {
    auto screen = TaskPopup::Shape(parent, name, {230, 90}, {x, 250}, "Task/Box", Art::Night);
    return ui::Label(screen, "Text", text, 44, Art::Water).Get<Text>();
}
}  // namespace

void WashingMachineManager::RegisterTemplate() {
    BasePopup::RegisterTemplate<WashingMachineManager>("Screens/WashingMachinePopup", Frame({940, 1300}));
}

void WashingMachineManager::BuildTask(UiNode content) {
    mission = GameTool::MissionIngameName::WashingMachine;
    listensDoneTut = false;
    reportsAtCloseEnd = true;
    MakeTitle(content, "DO THE LAUNDRY");
    notifyText = ui::Label(content, "Notify", "", 42, Art::Pale).Anchor(UiAnchors::Center()).Size({860, 90})
                     .At({0, 420}).Get<Text>();
    // The machine: a white body with the displays on top and the porthole.
    Shape(content, "Body", {600, 700}, {kDrum.x, 0}, "Task/Box", Color::FromBytes(226, 230, 238));
    waterLevelText = Display(content, "WaterDisplay", kDrum.x - 135, "----");
    timeSetText = Display(content, "TimeDisplay", kDrum.x + 135, "--:--");
    Shape(content, "Rim", {440, 440}, kDrum, "Task/Round", Art::Grey);
    auto drum = Shape(content, "Zone", {330, 330}, kDrum, "Task/Round", Art::Night);
    zone = drum.Handle();
    Shape(drum, "Paddle", {60, 60}, {0, -120}, "Circle", Art::Steel);
    Ref<WashingMachineManager> self(this);
    auto door = [&](const std::string& name, Vector2 size, Vector2 at, Color glass) {
        auto button = ui::MakeButton(content, name, "", "Task/Round", [self] {
            if (self != nullptr) self->OnClickOpenOrCloseDoor();
        }, Ref<Object>(self));
        button.Size(size).At(at).SetColor(glass);
        Shape(button, "Handle", {34, 90}, {size.x / 2 - 30, 0}, "RoundedRect", Art::Steel);
        buttonManager.push_back(button.Get<Button>());
    };
    // Call order matters: RefreshDoor takes entry 0 of buttonManager as the open door and entry 1
    // as the closed one.
    door("DoorOpen", {120, 380}, {kDrum.x + 300, kDrum.y}, Color::FromBytes(150, 200, 230));
    door("DoorClosed", {380, 380}, kDrum, Color::FromBytes(150, 200, 230, 220));
    // The clothes, outside the machine until dragged in.
    auto clothes = ui::Panel(content, "Clothes", UiAnchors::Center(), {170, 150}, "Task/Box", Art::Red)
                       .At({-355, -250});
    for (float side : {-1.f, 1.f})
        Shape(clothes, side < 0 ? "SleeveL" : "SleeveR", {60, 80}, {side * 95, 30}, "Task/Box", Art::Red).Rotation(side * 30);
    Shape(clothes, "Collar", {60, 26}, {0, 62}, "RoundedRect", Art::White);
    ui::Label(clothes, "Hint", "CLOTHES", 32, Art::Pale).Anchor(UiAnchors::Center()).Size({220, 60}).At({0, -120});
    clothesRct = Ref<RectTransform>(clothes.GetRectTransform());
    // ClothesItem does nothing while its owner is null.
    clothes.Add<ClothesItem>()->owner = self;
    auto trigger = clothes.Add<EventTrigger>();
    trigger->AddListener(EventTriggerType::Drag, [self](PointerEventData& e) {
        if (self != nullptr) self->DragClothes(e);
    }, Ref<Object>(self));
    // The program buttons under the machine.
    auto program = [&](const std::string& name, const std::string& text, const std::string& sprite, float x,
                       void (WashingMachineManager::*click)()) {
        auto button = ui::MakeButton(content, name, text, sprite, [self, click] {
            if (self != nullptr) ((*self).*click)();
        }, Ref<Object>(self));
        button.Size({270, 140}).At({x, -500});
        return button.Get<Button>();
    };
    waterButton_ = program("WaterButton", "WATER", "Task/ButtonCold", -300, &WashingMachineManager::OnClidkWateraBTN);
    timeButton_ = program("TimeButton", "TIME", "ButtonGrey", 0, &WashingMachineManager::OnClidkTimeraBTN);
    startButton_ = program("StartButton", "START", "ButtonGreen", 300, &WashingMachineManager::OnlickStartBTN);
}

void WashingMachineManager::OnCreate() {
    // Steps 2 to 4 are written by index, so the list must hold five entries; growing it keeps the
    // values already there.
    if (listButtonOff.size() < 5) listButtonOff.resize(5, false);
    RefreshDoor();
    if (zone != nullptr) zone->SetActive(openOrClose);
    SetNotify(kOpenDoor);
    clothesActive = true;
}

void WashingMachineManager::SetNotify(const std::string& text) {
    if (notifyText != nullptr) notifyText->SetText(text);
}

void WashingMachineManager::RefreshDoor() {
    for (size_t i = 0; i < buttonManager.size() && i < 2; ++i)
        buttonManager[i]->GetGameObject()->SetActive(i == 0 ? openOrClose : !openOrClose);
}

// First click: the door opens, the zone appears and the notice asks for the clothes. Click after
// the clothes went in: Step(2) is still false, so the door closes, then step 2 is marked and the
// zone hides. From then on the toggle is skipped and the door stays shut. Closing with the clothes
// still outside marks nothing and shows kDontClose.
void WashingMachineManager::OnClickOpenOrCloseDoor() {
    if (!Step(2)) openOrClose = !openOrClose;
    RefreshDoor();
    if (!clothesActive) {
        listButtonOff[2] = true;
        SetNotify(kSelectWater);
        RefreshDoor();
    }
    if (openOrClose) {
        if (zone != nullptr) zone->SetActive(true);
        SetNotify(kPutClothes);
    } else {
        if (zone != nullptr) zone->SetActive(false);
        // With step 2 done, the water notice set above must stay.
        if (!Step(2)) SetNotify(kDontClose);
    }
}

// Puts the clothes on the pointer itself, with no grab offset as in TaskDragItem; a failed
// conversion leaves them where they are.
void WashingMachineManager::DragClothes(const PointerEventData& e) {
    if (clothesRct == nullptr) return;
    Vector3 world;
    if (RectTransformUtility::ScreenPointToWorldPointInRectangle(*clothesRct, e.screenPosition, world))
        clothesRct->SetPosition({world.x, world.y, clothesRct->Position().z});
}

void WashingMachineManager::Press(Ref<Button> button) {
    if (button == nullptr) return;
    if (auto image = button->GetGameObject()->GetComponent<Image>()) {
        image->SetSprite(buttonDown);
        image->SetColor(Color::White());
    }
}

// WATER is step 3 and needs entry 2; it shows 1200ML and sets entry 3, which TIME needs as step 4.
// A press out of turn changes nothing.
void WashingMachineManager::ProgramStep(size_t step, const Ref<Button>& button, const Ref<Text>& display,
                                        const char* value, const char* guide) {
    if (!Step(step - 1)) return;
    Press(button);
    if (display != nullptr) display->SetText(value);
    listButtonOff[step] = true;
    SetNotify(guide);
}

void WashingMachineManager::OnClidkWateraBTN() { ProgramStep(3, waterButton_, waterLevelText, "1200ML", kChooseTime); }

void WashingMachineManager::OnClidkTimeraBTN() { ProgramStep(4, timeButton_, timeSetText, "05:00", kChooseStart); }

void WashingMachineManager::OnlickStartBTN() {
    // Entry 4 implies the earlier ones, since each step is taken only after the one before it.
    if (!Step(4)) return;
    Press(startButton_);
    Close();  // reported when the close animation ends
}

}  // namespace Tasks
