/*
 * Builds four vertical sliders whose values are matched against marker heights. BuildTask fills
 * parallel lists, one entry per monitor, and OnCreate calls Roll to draw the starts and marker
 * positions. From then on each slider change runs ChangeValue, which recounts the matches over all
 * monitors and calls Close() when progressNumber reaches kCount.
 */
#include "Tasks/Tap/MonitorTreeManager.h"

#include <cmath>

#include "Tasks/Frame/TaskArt.h"
#include "engine/core/Random.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;

void MonitorTreeManager::RegisterTemplate() {
    BasePopup::RegisterTemplate<MonitorTreeManager>("Screens/MonitorTreePopup", Frame({940, 1300}));
}

void MonitorTreeManager::BuildTask(UiNode content) {
    mission = GameTool::MissionIngameName::MonitorTree;
    MakeTitle(content, "LINE UP THE MONITORS");
    // The rack: four monitors on a stand, each with its track, marker and knob.
    Shape(content, "Stand", {40, 640}, {0, -40}, "Task/Box", Art::Grey);
    Shape(content, "Base", {820, 60}, {0, -430}, "Task/Box", Art::Grey);
    Ref<MonitorTreeManager> self(this);
    for (int i = 0; i < kCount; ++i) {
        float x = -300 + 200.f * i;
        auto monitor = Shape(content, "Monitor" + std::to_string(i), {180, 640}, {x, -40}, "Task/Box", Art::Steel);
        Shape(monitor, "Screen", {150, 600}, {0, 0}, "Task/Box", Art::Night);
        // The slider's own rectangle is the track (0..455 bottom to top); a clear pad around it
        // takes presses just off the ends.
        auto track = ui::Panel(monitor, "Slider", UiAnchors::Center(), {150, float(kMaxValue)}, "", Color::Clear());
        ui::Panel(track, "Pad", UiAnchors::Center(), {150, float(kMaxValue) + 100}, "", Color::Clear());
        auto lining = Shape(track, "Lining", {14, float(kMaxValue)}, {0, 0}, "RoundedRect", Art::Grey);
        // The marker is anchored to the track's bottom and pivots on its middle, so its anchored y
        // is the height of its centre on the same 0 to 455 scale as the slider value. A track
        // height other than kMaxValue would break the direct comparison in ChangeValue.
        auto marker = ui::Panel(track, "Needed", UiAnchors::Bottom(), {120, 18}, "RoundedRect", Art::Gold)
                          .Pivot({0.5f, 0.5f})
                          .At({0, 0})
                          .RaycastTarget(false);
        auto area = ui::Group(track, "Handle Slide Area");
        auto handle = ui::Panel(area, "Handle", UiAnchors::Center(), {130, 60}, "Task/Box", Art::White);
        auto slider = track.Add<Slider>();
        slider->SetTargetGraphic(handle.Get<Graphic>().Get());
        slider->SetDirection(Slider::Direction::BottomToTop);
        slider->SetHandleRect(handle.GetRectTransform());
        slider->SetMinValue(0);
        slider->SetMaxValue(kMaxValue);
        slider->SetWholeNumbers(true);
        slider->onValueChanged.AddListener([self](float) {
            if (self != nullptr) self->ChangeValue();
        }, Ref<Object>(self));
        listSlide.push_back(slider);
        listProgressNeededTransforms.emplace_back(marker.GetRectTransform());
        listLiningColorImage.push_back(lining.Get<Image>());
        listProgressNeededImage.push_back(marker.Get<Image>());
    }
    MakeHand(content, {-260, -200});
    handAnimator = handTut->AddComponent<Animator>("TaskHand");
}

void MonitorTreeManager::OnCreate() { Roll(); }

void MonitorTreeManager::Roll() {
    const size_t n = std::min({listSlide.size(), listProgressNeededTransforms.size()});
    // With no sliders, onMarker and n would both be 0 and the loop below would never end.
    if (n == 0) return;
    int onMarker = 0;
    do {
        listValue.clear();
        onMarker = 0;
        for (size_t i = 0; i < n; ++i) {
            // The upper bound is exclusive, hence the + 1 that lets 455 be drawn.
            int start = Random::Range(0, kMaxValue + 1);
            listValue.push_back(start);
            auto marker = listProgressNeededTransforms[i];
            marker->SetAnchoredPosition({marker->AnchoredPosition().x, float(Random::Range(0, kMaxValue + 1))});
            // From code: the check does not run.
            listSlide[i]->SetValueWithoutNotify(float(start));
            // A start of 200 with a marker at 198 is 2 away and counts as matched. Only a draw
            // with every slider matched is thrown away; one with some matched is kept.
            if (std::fabs(start - marker->AnchoredPosition().y) <= kTolerance) ++onMarker;
        }
    } while (onMarker == int(n));
}

void MonitorTreeManager::ChangeValue() {
    ShowTut(false);
    // Counted afresh on each call, so sliders locked earlier are counted again along with new
    // matches.
    progressNumber = 0;
    for (size_t i = 0; i < listSlide.size() && i < listProgressNeededTransforms.size(); ++i) {
        auto& slider = listSlide[i];
        // Values and markers are whole numbers, so a marker at 200 accepts 197 to 203. A slider
        // that Roll left inside that band is locked by the first change of any slider.
        if (std::fabs(slider->Value() - listProgressNeededTransforms[i]->AnchoredPosition().y) > kTolerance) continue;
        ++progressNumber;
        if (i < listLiningColorImage.size()) listLiningColorImage[i]->SetColor(Art::Green);
        if (i < listProgressNeededImage.size()) listProgressNeededImage[i]->SetColor(Art::Green);
        slider->SetInteractable(false);
    }
    if (progressNumber == kCount) Close();
}

void MonitorTreeManager::OnOpened() {
    if (handAnimator != nullptr) handAnimator->Play("MonitorTreeTut");
    PlayHand(HandGraphic(), "hand_loop", true);
}

}  // namespace Tasks
