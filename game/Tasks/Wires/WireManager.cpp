/*
 * Builds the wiring popup from one table of four colours and closes it when all are connected.
 * BuildTask() makes the sockets first and the loose wires second, linking the two sides by table
 * index for the lights and by parent name for the match. Each WireController then reports its own
 * connection through AddCompeleteWire() followed by CheckTask(). The count must rise before the
 * check, or the last wire would not close the popup.
 */
#include "Tasks/Wires/WireManager.h"

#include "Tasks/Tap/RandomChild.h"
#include "Tasks/Frame/TaskArt.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;

namespace {
struct Wire {
    const char* name;
    Color color;
};
// The names serve as match keys: both sides of a wire are named from the same row, so each name
// must be unique. Every row also needs its own entry in kRowY.
constexpr Wire kWires[] = {{"Red", Art::Red}, {"Blue", Art::Blue}, {"Yellow", Art::Gold}, {"Green", Art::Green}};
constexpr float kRowY[] = {330, 110, -110, -330};
constexpr float kLeftX = -400, kRightX = 360;
}  // namespace

void WireManager::RegisterTemplate() {
    BasePopup::RegisterTemplate<WireManager>("Screens/WiringTask", Frame({940, 1300}));
}

void WireManager::BuildTask(UiNode content) {
    mission = GameTool::MissionIngameName::Wiring;
    listensDoneTut = false;
    reportsAtCloseEnd = true;
    MakeTitle(content, "FIX THE WIRING");
    ui::Label(content, "Hint", "DRAG EACH WIRE TO ITS COLOUR", 38, Art::Pale).Anchor(UiAnchors::Center())
        .Size({860, 80}).At({0, -520});
    // The two terminal strips.
    Shape(content, "LeftStrip", {110, 880}, {kLeftX - 10, 0}, "Task/Box", Art::Steel);
    Shape(content, "RightStrip", {150, 880}, {kRightX + 20, 0}, "Task/Box", Art::Steel);
    auto wires = ui::Group(content, "Wires");
    auto sockets = ui::Group(content, "Sockets");
    // Filled in table order, so lights[i] in the second loop belongs to the wire of the same
    // colour.
    std::vector<Ref<GameObject>> lights;
    for (size_t i = 0; i < std::size(kWires); ++i) {
        const Wire& w = kWires[i];
        // The socket side: a parent named after the wire, the socket and its light.
        auto side = Point(sockets, w.name, {kRightX, kRowY[i]});
        // The socket and its light share one parent, so reordering the parents cannot part them.
        auto socket = ui::Panel(side, "Socket", UiAnchors::Center(), {100, 100}, "Task/Box", w.color);
        Shape(socket, "Hole", {44, 44}, {0, 0}, "Circle", Art::Ink);
        // Index 1 bars the socket from being dragged; it gets no line or rest point.
        socket.Add<WireController>()->index = 1;
        auto light = Shape(side, "Light", {44, 44}, {90, 0}, "Circle", Art::Gold);
        light.Active(false);
        lights.push_back(light.Handle());
        ends.emplace_back(socket.GetRectTransform());
    }
    for (size_t i = 0; i < std::size(kWires); ++i) {
        const Wire& w = kWires[i];
        // The loose side: the fixed start, the line and the free end.
        auto group = Point(wires, w.name, {kLeftX, kRowY[i]});
        auto start = Point(group, "Start", {0, 0});
        auto rest = Point(group, "Rest", {110, 0});
        // Not a raycast target, so the line cannot take presses meant for the ends.
        auto line = ui::Panel(group, "Line", UiAnchors::Center(), {110, 34}, "", w.color).RaycastTarget(false);
        auto lineControl = line.Add<LineControl>();
        auto end = ui::Panel(group, "End", UiAnchors::Center(), {90, 90}, "Task/Box", w.color).At({110, 0});
        auto prongs = Shape(end, "Prongs", {40, 50}, {55, 0}, "Task/Box", Art::Grey);
        auto controller = end.Add<WireController>();
        controller->index = 0;
        controller->lir = lineControl;
        controller->points = {Ref<Transform>(start.GetRectTransform()), Ref<Transform>(end.GetRectTransform())};
        // The wire springs back to Rest, at x = 110 where the end begins, and not to Start, where
        // the line is fixed.
        controller->startPointWire = Ref<Transform>(rest.GetRectTransform());
        controller->rectTransform = Ref<RectTransform>(end.GetRectTransform());
        controller->lightOn = lights[i];
        controller->wireIn = prongs.Handle();
        // The line has its points from the outset; the controller's Start() later hands it the
        // same list.
        lineControl->SetUpLine(controller->points);
        ends.emplace_back(end.GetRectTransform());
        // One entry per wire, so the size of wireObj is the number of connections needed, here 4.
        wireObj.push_back(group.Handle());
    }
    // Added after the loops, when all four socket parents exist.
    sockets.Add<RandomChild>();
}

void WireManager::CheckTask() {
    if (completeWire >= int(wireObj.size())) Close();
}

}  // namespace Tasks
