/*
 * Plays a timed upload after one button press. OnShow puts the views into their starting state and
 * sets the countdown that TimeRemain relies on. OnClickUpload swaps the button view for the
 * progress view and starts the bar tween in SetWidthProgress and the countdown in TimeRemain side
 * by side. Both are measured from timeMaxEstimate, and the countdown, not the bar, decides when
 * Close() is called.
 */
#include "Tasks/Tap/UploadManager.h"

#include "Tasks/Frame/TaskArt.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;
using GameTool::eSoundName;

void UploadManager::RegisterTemplate() {
    BasePopup::RegisterTemplate<UploadManager>("Screens/UploadFilePopup", Frame({940, 1300}));
}

void UploadManager::BuildTask(UiNode content) {
    mission = GameTool::MissionIngameName::UploadFile;
    MakeTitle(content, "UPLOAD THE FILE");
    // The monitor: a folder on the left, the cloud on the right, the file between them.
    auto monitor = Shape(content, "Monitor", {760, 470}, {0, 200}, "Task/Box", Art::Steel);
    Shape(content, "Stand", {120, 90}, {0, -70}, "Task/Box", Art::Grey);
    auto screen = Shape(monitor, "Screen", {680, 380}, {0, 0}, "Task/Box", Art::Night);
    Shape(screen, "Folder", {150, 110}, {-230, -20}, "Task/Box", Art::Gold);
    Shape(screen, "FolderTab", {70, 30}, {-270, 45}, "Task/Box", Art::Gold);
    auto cloud = Shape(screen, "Cloud", {180, 100}, {230, -20}, "Task/Round", Art::Pale);
    Shape(cloud, "Puff", {110, 110}, {-20, 50}, "Task/Round", Art::Pale);
    auto file = Shape(screen, "File", {80, 100}, {-230, -20}, "Task/Box", Art::White);
    Shape(file, "Line1", {50, 10}, {0, 15}, "Square", Art::Grey);
    Shape(file, "Line2", {50, 10}, {0, -10}, "Square", Art::Grey);
    anim = screen.Add<Animator>("TaskUpload");
    // Kept off until OnClickUpload enables it, so the upload animation does not run before the
    // press.
    anim->SetEnabled(false);

    auto upload = ui::Group(content, "UploadView");
    uploadView = upload.Handle();
    Ref<UploadManager> self(this);
    ui::MakeButton(upload, "UploadButton", "UPLOAD", "ButtonGreen", [self] {
        if (self != nullptr) self->OnClickUpload();
    }, Ref<Object>(self)).Size({460, 170}).At({0, -330});

    auto progress = ui::Group(content, "ProgressView");
    progressView = progress.Handle();
    infoProgressText = ui::Label(progress, "Info", "Uploading...", 48, Art::White)
                           .Anchor(UiAnchors::Center())
                           .Size({700, 90})
                           .At({0, -170})
                           .Get<Text>();
    auto frame = Shape(progress, "BarFrame", {640, 70}, {0, -270}, "Task/Box", Art::Night);
    auto bar = ui::Panel(frame, "Bar", UiAnchors::Stretch(), {-24, -24}, "RoundedRect", Art::Green).RaycastTarget(false);
    pointerTranslate = bar.Get<Image>();
    pointerTranslate->SetType(Image::Type::Filled);
    pointerTranslate->SetFillMethod(Image::FillMethod::Horizontal);
    pointerTranslate->SetFillOrigin(Image::Left);
    pointerTranslate->SetFillAmount(0);
    auto time = ui::Group(progress, "TimeView");
    timeView = time.Handle();
    timeText = ui::Label(time, "Time", "", 56, Art::Gold).Anchor(UiAnchors::Center()).Size({300, 90}).At({0, -380})
                   .Get<Text>();
    progress.Active(false);
    // The hand is placed inside the upload view, so hiding that view hides the hand as well.
    MakeHand(upload, {120, -400});
}

void UploadManager::OnShow() {
    // A showing after an interrupted upload starts again from the upload view.
    barTween_.Kill();
    timeProgressEstimate = timeMaxEstimate;
    // The old tween has to be gone by this point, or it would go on filling the bar that is
    // emptied here.
    if (pointerTranslate != nullptr) pointerTranslate->SetFillAmount(0);
    if (timeText != nullptr) timeText->SetText(std::to_string(timeMaxEstimate) + "s");
    if (infoProgressText != nullptr) infoProgressText->SetText("Uploading...");
    if (timeView != nullptr) timeView->SetActive(true);
    if (progressView != nullptr) progressView->SetActive(false);
    if (uploadView != nullptr) uploadView->SetActive(true);
}

void UploadManager::OnClickUpload() {
    Shot(eSoundName::ClickMiniTaskBtn);
    ShowTut(false);
    // This takes the button away too, so a second press cannot start another countdown during the
    // upload.
    if (uploadView != nullptr) uploadView->SetActive(false);
    if (progressView != nullptr) progressView->SetActive(true);
    SetWidthProgress();
    StartRoutine("TimeRemain", TimeRemain());
    Shot(eSoundName::Upload);
    if (anim != nullptr) {
        anim->SetEnabled(true);
        anim->Play("Upload");
    }
}

void UploadManager::SetWidthProgress() {
    // Drops a tween still running so that two never drive the same fill.
    barTween_.Kill();
    if (pointerTranslate != nullptr)
        barTween_ = Tweens::DOFillAmount(pointerTranslate, 1.f, float(timeMaxEstimate)).SetEase(Ease::Linear);
}

Routine UploadManager::TimeRemain() {
    co_await WaitRealtime(1);
    // With an estimate of 5 the label goes 5, 4, 3, 2, 1 and the fifth wait finds 1 and completes,
    // so the countdown lasts 5 seconds, the same length as the bar's fill. An estimate of 1 or
    // less completes after a single wait.
    if (timeProgressEstimate < 2) {
        barTween_.Kill();
        timeProgressEstimate = timeMaxEstimate;
        if (infoProgressText != nullptr) infoProgressText->SetText("Complete");
        // The label still holds the last count here, so it is hidden beside the finished message.
        if (timeView != nullptr) timeView->SetActive(false);
        Close();  // the routine ends here
        co_return;
    }
    --timeProgressEstimate;
    if (timeText != nullptr) timeText->SetText(std::to_string(timeProgressEstimate) + "s");
    // Each run covers one second and hands over to a new one under the same name.
    StartRoutine("TimeRemain", TimeRemain());
}

}  // namespace Tasks
