#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiNode.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Modes {

enum class StatusChallengeItem { PreviousPassed = 0, CurrentPassed = 1, HaveNotPassed = 2 };

// One mode picture of the challenge progress row: won modes carry a tick; the mode just won
// wobbles, shrinks and grows back, then receives its tick.
class ChallengeModeWinDisplayItemController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> childObject;  // the holder that wobbles
    engine::Ref<engine::Image> tickImage;
    engine::Ref<engine::Image> displayModeImage;
    engine::Ref<engine::Text> nameText;
    // Runs when the passed effect has shown the tick.
    std::function<void()> onPassedShown;

    void UpdateUI(StatusChallengeItem status, int idMode);
    void EffectCurrentPassed();

    // The wobble's angles (degrees) and durations (seconds), in order.
    static constexpr float kWobbleAngles[] = {15, -14, 13, -12, 11, -10, 9, -8, 7, -6, 5, -4, 3, -2, 1, 0};
    static constexpr float kWobbleTimes[] = {0.3f, 0.25f, 0.2f, 0.15f, 0.1f, 0.1f, 0.1f, 0.09f,
                                             0.08f, 0.07f, 0.06f, 0.05f, 0.04f, 0.03f, 0.02f, 0.01f};
    static constexpr float kWobbleDelay = 0.5f;

    static engine::Ref<ChallengeModeWinDisplayItemController> Build(engine::Transform* parent, const std::string& name,
                                                                   float size);

private:
    void ShowTick();
};

}  // namespace Modes
