/*
 * Supplies the conveyor belt's picture and mission to the shared lever popup, which handles the
 * pull, the shake and the completion.
 */
#include "Tasks/Levers/ConveyorBeltPopup.h"

#include "Tasks/Frame/TaskArt.h"

namespace Tasks {

using namespace engine;

void ConveyorBeltPopup::RegisterTemplate() {
    BasePopup::RegisterTemplate<ConveyorBeltPopup>("Screens/ConveyorBeltTaskPopup", Frame({940, 1300}));
}

void ConveyorBeltPopup::BuildMachine(UiNode shaking) {
    // Set while building, so it is in place before OnCreate and the later report read it.
    mission = GameTool::MissionIngameName::ConveyorBelt;
    // The belt on its legs, with rollers and a few parcels waiting.
    for (float x : {-330.f, 30.f}) Shape(shaking, "Leg", {40, 300}, {x, -220}, "Task/Box", Art::Grey);
    Shape(shaking, "Belt", {560, 90}, {-150, -40}, "Task/Box", Art::Ink);
    for (int i = 0; i < 5; ++i) Shape(shaking, "Roller" + std::to_string(i), {60, 60}, {-380 + 115.f * i, -40}, "Circle", Art::Grey);
    const Color parcels[] = {Art::Cardboard, Color::FromBytes(176, 128, 74), Color::FromBytes(214, 170, 110)};
    // Height and centre grow together to keep the parcels on the belt: the bottoms are 60 - 55, 70
    // - 65 and 80 - 75, all 5, and the belt's top is -40 + 45 = 5.
    for (int i = 0; i < 3; ++i)
        Shape(shaking, "Parcel" + std::to_string(i), {130, 110 + 20.f * i}, {-330 + 170.f * i, 60 + 10.f * i}, "Task/Box",
              parcels[i]);
    Shape(shaking, "Motor", {200, 160}, {-150, 240}, "Task/Box", Art::Steel);
    Shape(shaking, "MotorLight", {50, 50}, {-150, 240}, "Circle", Art::Gold);
}

}  // namespace Tasks
