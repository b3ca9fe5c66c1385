#pragma once
#include "Tasks/Frame/TaskPopup.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

namespace Tasks {

// The start value of the thermostat for a target, drawn on one side of it. Below: 6 to 15 under
// the target (from the range's low end when the target is near it); above: 5 to 15 over it (up
// to 5 under the range's top when near it). A side without room in the range uses its full band.
struct TemperatureDraw {
    int minTemperature = 0;
    int maxTemperature = 40;

    // Inclusive bounds of the start for target t on side 1 (below) or 2 (above).
    std::pair<int, int> StartBounds(int t, int side) const;
    static const char* Rating(int t);
};

// ChangeTemperature: step the thermostat down or up to the target, by taps or by holding a
// button (one step every 0.2 s of real time). The puzzle is drawn once, at creation.
class TemperatureManager : public TaskPopup {
public:
    int minTemperature = 0;
    int maxTemperature = 40;
    int temperatureRandom = 0;          // T, the target
    int progressTemperatureRandom = 0;  // S, the current value
    engine::Ref<engine::Text> temperatureText, progressTemperatureText, timeText, temperatureRatingText;
    bool check1 = true, check2 = true;

    void OnClickButtonDown();
    void OnClickButtonUp();
    void ButtonDown1();
    void ButtonUp1();
    void ButtonDown2();
    void ButtonUp2();
    // Sets the puzzle (the random draw does this at creation).
    void SetPuzzle(int target, int start);

    static void RegisterTemplate();

protected:
    void BuildTask(engine::UiNode content) override;
    void OnCreate() override;
    bool IsSolved() const override { return progressTemperatureRandom == temperatureRandom; }

private:
    engine::Routine Down();
    engine::Routine Up();
    // One step toward `delta`; true when S has reached T.
    bool Step(int delta);
    void TapStep(int delta);
    void ShowValues();
};

}  // namespace Tasks
