/*
 * Runs the box-sealing task in two steps: a tap on either lid closes both, then the tape roll has
 * to be dropped on the seam. Both lid states, the drop zone and the finished strip are built up
 * front and switched on or off as the task advances. `canCheck` joins the steps: OnClickLidButton
 * sets it, and TapeDropped ignores the roll until then.
 */
#include "Tasks/Drag/CloseBoxManager.h"

#include "Tasks/Frame/TaskArt.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;
using GameTool::eSoundName;

namespace {
constexpr Color kCardboardDark = Color::FromBytes(160, 112, 62);
constexpr Color kTape = Color::FromBytes(236, 214, 160);
// Shared by the zone frame, the tape strip and the drop target, so the place shown is the place
// tested.
constexpr Vector2 kSeam{0, 40};
}  // namespace

void CloseBoxManager::RegisterTemplate() {
    BasePopup::RegisterTemplate<CloseBoxManager>("Screens/CloseBox", Frame({940, 1300}));
}

void CloseBoxManager::BuildTask(UiNode content) {
    mission = GameTool::MissionIngameName::CloseBox;
    MakeTitle(content, "SEAL THE BOX");
    ui::Label(content, "Hint", "CLOSE THE LIDS, THEN TAPE THE SEAM", 38, Art::Pale).Anchor(UiAnchors::Center())
        .Size({860, 80}).At({0, 420});
    // The carton, its lids open; a tap on either folds both down.
    Shape(content, "Carton", {520, 400}, {0, -100}, "Task/Box", Art::Cardboard);
    Ref<CloseBoxManager> self(this);
    // One pass per side, mirrored by the sign: the left lid stands at x = -200 turned by 28, the
    // right one at x = 200 turned by -28.
    for (float side : {-1.f, 1.f}) {
        auto lid = ui::MakeButton(content, side < 0 ? "LidOpenL" : "LidOpenR", "", "Task/Box", [self] {
            if (self != nullptr) self->OnClickLidButton();
        }, Ref<Object>(self));
        lid.Size({250, 170}).At({side * 200, 190}).Rotation(side * -28).SetColor(kCardboardDark);
        listLidOpen.push_back(lid.Get<Button>());
        // The closed lids are 258 wide and centred at -130 and 130, so they reach from -259 to -1
        // and from 1 to 259: the width of the 520 carton with a thin seam between them.
        auto closed = Shape(content, side < 0 ? "LidCloseL" : "LidCloseR", {258, 90}, {side * 130, 95}, "Task/Box",
                            kCardboardDark);
        closed.Active(false);
        listLidClose.push_back(closed.Get<Image>());
    }
    auto zone = Shape(content, "ZoneTapeLine", {150, 330}, kSeam, "Frame", Art::Gold);
    zone.Active(false);
    zoneTapeLine = zone.Handle();
    auto strip = Shape(content, "TapeLine", {110, 300}, kSeam, "Task/Box", kTape);
    strip.Active(false);
    tapeLine = strip.Handle();
    targetPos = Ref<Transform>(Point(content, "Target", kSeam).GetRectTransform());
    // The tape roll.
    auto roll = ui::Panel(content, "Tape", UiAnchors::Center(), {190, 190}, "Task/Round", kTape).At({300, -470});
    Shape(roll, "Core", {80, 80}, {0, 0}, "Circle", kCardboardDark);
    Shape(roll, "End", {110, 40}, {-70, -80}, "Task/Box", kTape);
    tape = roll.Add<TapeController>();
    MakeHand(content, {-150, 150});
    handAnimator = handTut->AddComponent<Animator>("TaskHand");
}

void CloseBoxManager::OnOpened() {
    if (handAnimator != nullptr) handAnimator->Play("CloseBoxTut");
    PlayHand(HandGraphic(), "hand_loop", true);
}

// Hiding the open lids also takes their buttons away, so the step is normally run once.
void CloseBoxManager::OnClickLidButton() {
    ShowTut(false);
    for (auto& lid : listLidOpen)
        if (lid != nullptr) lid->GetGameObject()->SetActive(false);
    for (auto& lid : listLidClose)
        if (lid != nullptr) lid->GetGameObject()->SetActive(true);
    if (zoneTapeLine != nullptr) zoneTapeLine->SetActive(true);
    // Tested before the flag is set, so a second call would not repeat the sound.
    if (!canCheck) Shot(eSoundName::CloseCartonBox);
    canCheck = true;
}

// Judges the drop by distance on x and y only, leaving depth out. A roll exactly at the radius is
// still too far, and a drop made while the lids are open does nothing, however close it is.
void CloseBoxManager::TapeDropped(TapeController& piece) {
    if (targetPos == nullptr) return;
    Vector3 at = piece.GetTransform()->Position(), target = targetPos->Position();
    if (Vector2::Distance({at.x, at.y}, {target.x, target.y}) >= kTapeRadius || !canCheck) return;
    CheckSuccess();
    piece.GetGameObject()->SetActive(false);
}

// Swaps the zone frame for the finished strip before closing, so the sealed box is what the player
// sees last.
void CloseBoxManager::CheckSuccess() {
    if (tapeLine != nullptr) tapeLine->SetActive(true);
    if (zoneTapeLine != nullptr) zoneTapeLine->SetActive(false);
    Shot(eSoundName::TapeStickers);
    Close();
}

}  // namespace Tasks
