/*
 * Gives UI tests a canvas, a simulated pointer and components that record the pointer events
 * reaching them. Each pointer helper hands one input to the feed and then runs one frame, so a
 * test can check the outcome as soon as the helper returns. The recording components write to a
 * log they are given rather than one of their own, so events from several objects can land in one
 * list in the order they arrive.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineTest.h"

// A scene test with one canvas covering the 1080 x 1920 reference (the default 540 x 960
// picture at scale 0.5) and helpers that drive the pointer in canvas units.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = engine::ui::MakeCanvas("Canvas");
    }

    // A plain image (a raycast target) of that size centred at a canvas point.
    engine::UiNode Box(engine::Transform* parent, const std::string& name, engine::Vector2 centre,
                       engine::Vector2 size) {
        // The point counts from the parent's lower left corner and the middle pivot sits on it. On
        // the canvas, {540, 960} with size {400, 100} covers x 340 to 740 and y 910 to 1010.
        return engine::ui::Panel(parent, name, engine::UiAnchors::BottomLeft(), size)
            .Pivot({0.5f, 0.5f})
            .At(centre);
    }

    static void Down(engine::Vector2 p) {
        engine::InputFeed::PointerDown(p);
        Frames(1);
    }
    static void Move(engine::Vector2 p) {
        engine::InputFeed::PointerMove(p);
        Frames(1);
    }
    static void Up(engine::Vector2 p) {
        engine::InputFeed::PointerUp(p);
        Frames(1);
    }
    // Press and release fall in separate frames with no move between, so a tap takes two frames.
    static void Tap(engine::Vector2 p) {
        Down(p);
        Up(p);
    }

    engine::UiNode canvas;
};

// Records every pointer event it gets as "name:Event".
class EventProbe : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
public:
    // The log is kept as a raw pointer, so it must outlive the component, including events raised
    // late in a test.
    explicit EventProbe(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(engine::PointerEventData&) override { Log("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Log("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Log("Click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Log("BeginDrag"); }
    // Overwritten by each drag event, so lastDelta holds the latest step and not the total
    // distance.
    void OnDrag(engine::PointerEventData& e) override { Log("Drag"); lastDelta = e.delta; }
    void OnEndDrag(engine::PointerEventData&) override { Log("EndDrag"); }
    void OnPointerEnter(engine::PointerEventData&) override { Log("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Log("Exit"); }

    engine::Vector2 lastDelta;

private:
    // The object's name is read when the event arrives, giving entries such as "Box:Down".
    void Log(const char* what) { log_->push_back(GetGameObject()->Name() + ":" + what); }
    std::vector<std::string>* log_;
};

// Only clicks.
class ClickProbe : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    explicit ClickProbe(std::vector<std::string>* log) : log_(log) {}
    void OnPointerClick(engine::PointerEventData&) override { log_->push_back(GetGameObject()->Name() + ":Click"); }

private:
    std::vector<std::string>* log_;
};
