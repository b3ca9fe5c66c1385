#pragma once
#include <vector>

#include "Tasks/Drag/BeverageCardItem.h"
#include "Tasks/Frame/TaskPopup.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

namespace Tasks {

// Beverage: swipe the card down through the reader a drawn number of times (1 to 3, drawn at
// every showing); then a drawn bottle shakes and drops into the tray, and the task is done.
class BeverageTaskPopup : public TaskSingleton<BeverageTaskPopup> {
public:
    enum class BeverageCardCheckStatus { SwipeSuccess = 0, Win = 1 };
    static constexpr float kReturnTime = 0.5f;
    static constexpr float kFallSpeed = 10 * TaskDragItem::kWorldUnit;

    engine::Ref<BeverageCardItem> card;
    engine::Ref<engine::Transform> cardStartPos, cardEndPos;
    int checkCount = 0;
    engine::Ref<engine::Text> notiTxt;
    engine::Ref<engine::GameObject> warning;
    engine::Ref<engine::Transform> bottlePar, fakeBottlePos, bottleFallPos;
    std::vector<engine::Ref<engine::GameObject>> listBottle;
    engine::Ref<engine::GameObject> bottleRand;
    engine::Vector2 bottleOriginPos;
    engine::Ref<engine::Transform> completeTxt;
    engine::Vector2 completeTxtOriginPos;

    void ShowNoti(BeverageCardCheckStatus status, int swipeCount = 0);
    void SetupStart();
    // The card let go: counted when it reached the end of the reader.
    void CardReleased(BeverageCardItem& item);
    void ResetCardPos(bool showNoti);
    void CheckSuccess();
    void ResetBottleRand();

    static void RegisterTemplate();

protected:
    void BuildTask(engine::UiNode content) override;
    void OnShow() override;
    void OnLose() override { ResetBottleRand(); }

private:
    bool filled_ = false;
    engine::Sequence drop_;
};

}  // namespace Tasks
