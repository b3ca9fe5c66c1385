#pragma once
#include "Tasks/Frame/TaskPopup.h"
#include "engine/anim/Animator.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tasks {

// UploadFile: one tap on UPLOAD, then the file travels to the cloud for timeMaxEstimate seconds
// while the seconds left count down.
class UploadManager : public TaskPopup {
public:
    int timeMaxEstimate = 3;
    int timeProgressEstimate = 3;
    engine::Ref<engine::Image> pointerTranslate;
    engine::Ref<engine::GameObject> uploadView, progressView, timeView;
    engine::Ref<engine::Text> timeText, infoProgressText;
    engine::Ref<engine::Animator> anim;

    void OnClickUpload();

    static void RegisterTemplate();

protected:
    void BuildTask(engine::UiNode content) override;
    void OnShow() override;

private:
    engine::Routine TimeRemain();
    void SetWidthProgress();

    engine::Tween barTween_;
};

}  // namespace Tasks
