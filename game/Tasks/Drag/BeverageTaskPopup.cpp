/*
 * Runs the drink task from the first swipe to the falling bottle. Each release of the card comes
 * in through CardReleased, which counts a full swipe or warns about a short one, and either way
 * the card slides back before it accepts another. When the count reaches zero, CheckSuccess sends
 * a drawn bottle into the tray and closes the popup at the end of the fall. The bottle is moved
 * out of its group for this, so ResetBottleRand must put it back before the next showing.
 */
#include "Tasks/Drag/BeverageTaskPopup.h"

#include <cmath>

#include "Tasks/Frame/TaskArt.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;
using GameTool::eSoundName;

namespace {
constexpr float kReaderX = 290;
// The card travels 420 units, from 230 down to -190.
constexpr float kCardTop = 230, kCardBottom = -190;
}  // namespace

void BeverageTaskPopup::RegisterTemplate() {
    BasePopup::RegisterTemplate<BeverageTaskPopup>("Screens/BeverageTaskPopup", Frame({940, 1300}));
}

void BeverageTaskPopup::BuildTask(UiNode content) {
    mission = GameTool::MissionIngameName::Beverage;
    MakeTitle(content, "BUY A DRINK");
    notiTxt = ui::Label(content, "Noti", "", 46, Art::Pale).Anchor(UiAnchors::Center()).Size({860, 90})
                  .At({0, 420}).Get<Text>();
    // The vending machine: a red cabinet, its window of bottles and the tray at the bottom.
    Shape(content, "Machine", {500, 800}, {-180, -60}, "Task/Box", Color::FromBytes(176, 52, 48));
    Shape(content, "Window", {400, 470}, {-180, 60}, "Task/Box", Art::Night);
    auto bottles = ui::Group(content, "Bottles");
    bottles.RaycastTarget(false);
    bottlePar = Ref<Transform>(bottles.GetRectTransform());
    const Color tints[] = {Art::Green, Art::Water, Art::Gold, Art::Red, Art::Violet, Art::Pale};
    for (int i = 0; i < 6; ++i) {
        // Two rows of three: bottle 4 has column 1 and row 1, so it stands at x = -300 + 120 =
        // -180 and y = 160 - 210 = -50.
        auto bottle = Shape(bottles, "Bottle" + std::to_string(i), {70, 150}, {-300 + 120.f * (i % 3), 160 - 210.f * (i / 3)},
                            "Task/Box", tints[i]);
        Shape(bottle, "Neck", {30, 40}, {0, 90}, "Task/Box", tints[i]);
        Shape(bottle, "Label", {70, 40}, {0, 0}, "Task/Box", Art::White);
    }
    Shape(content, "Tray", {400, 150}, {-180, -370}, "Task/Box", Art::Ink);
    // Made after the tray, so a bottle moved under it is drawn in front of the tray.
    fakeBottlePos = Ref<Transform>(ui::Group(content, "FakeBottle").GetRectTransform());
    bottleFallPos = Ref<Transform>(Point(content, "BottleFall", {-180, -370}).GetRectTransform());
    auto caption = ui::Label(content, "CompleteText", "ENJOY!", 56, Art::Gold).Anchor(UiAnchors::Center())
                       .Size({400, 90}).At({-180, -230});
    completeTxt = Ref<Transform>(caption.GetRectTransform());
    // The card reader: a slot the card runs down.
    Shape(content, "Reader", {240, 640}, {kReaderX, 20}, "Task/Box", Art::Steel);
    Shape(content, "Slot", {30, 560}, {kReaderX, 20}, "RoundedRect", Art::Ink);
    Shape(content, "ReaderLight", {60, 60}, {kReaderX, -330}, "Circle", Art::Green);
    // The ends of the swipe are objects rather than bare numbers because the drag and the release
    // test compare world positions, while the layout constants are relative to the content.
    cardStartPos = Ref<Transform>(Point(content, "CardStart", {kReaderX, kCardTop}).GetRectTransform());
    cardEndPos = Ref<Transform>(Point(content, "CardEnd", {kReaderX, kCardBottom}).GetRectTransform());
    auto cardNode = ui::Panel(content, "Card", UiAnchors::Center(), {200, 130}, "Task/Box", Art::Water)
                        .At({kReaderX, kCardTop});
    Shape(cardNode, "Stripe", {200, 28}, {0, 30}, "Task/Box", Art::Ink);
    Shape(cardNode, "Chip", {50, 36}, {-50, -25}, "RoundedRect", Art::Gold);
    card = cardNode.Add<BeverageCardItem>();
    warning = ui::Label(content, "Warning", "TOO FAST! SWIPE ALL THE WAY", 40, Art::Red).Anchor(UiAnchors::Center())
                  .Size({860, 80}).At({0, -540}).Handle();
    ui::Label(content, "Hint", "DRAG THE CARD DOWN", 36, Art::Pale).Anchor(UiAnchors::Center()).Size({400, 80})
        .At({kReaderX, 350});
    MakeHand(content, {kReaderX + 60, 120});
}

void BeverageTaskPopup::OnShow() {
    ShowTut(false);
    // Done at the first showing only, while all the bottles are still under their group and the
    // caption is at its built place. Collecting them again would add nothing but the risk of
    // recording a moved caption as the origin.
    if (!filled_) {
        filled_ = true;
        listBottle.clear();
        if (bottlePar != nullptr)
            for (int i = 0; i < bottlePar->ChildCount(); ++i)
                listBottle.emplace_back(bottlePar->GetChild(i)->GetGameObject());
        if (completeTxt != nullptr) completeTxtOriginPos = completeTxt->Position();
    }
    // The upper bound is exclusive, so the draw gives 1, 2 or 3.
    checkCount = Random::Range(1, 4);
    if (warning != nullptr) warning->SetActive(false);
    if (completeTxt != nullptr) completeTxt->GetGameObject()->SetActive(false);
    SetupStart();
    ShowNoti(BeverageCardCheckStatus::SwipeSuccess, checkCount);
}

void BeverageTaskPopup::SetupStart() {
    if (card != nullptr) card->ResetCard();
}

void BeverageTaskPopup::ShowNoti(BeverageCardCheckStatus status, int swipeCount) {
    if (notiTxt == nullptr) return;
    // The win text returns before the sound, which CheckSuccess has already played through
    // ResetCardPos.
    if (status == BeverageCardCheckStatus::Win) {
        notiTxt->SetText("ACCEPTED. THANK YOU.");
        return;
    }
    notiTxt->SetText("SWIPE CARD " + std::to_string(swipeCount) + " TIMES");
    Shot(eSoundName::SliderCardComplete);
}

// With a count of 2, the first full swipe leaves 1 and sends the card back for another; the second
// leaves 0 and completes the task. A short swipe leaves the count alone and shows the warning.
void BeverageTaskPopup::CardReleased(BeverageCardItem& item) {
    if (cardEndPos != nullptr && item.GetTransform()->Position().y <= cardEndPos->Position().y) {
        --checkCount;
        if (checkCount > 0)
            ResetCardPos(false);
        else
            CheckSuccess();
    } else {
        ResetCardPos(true);
    }
}

// Shows the remaining count and slides the card back to the start. `showNoti` chooses the warning
// and the fail sound, not the count text, which is refreshed in both cases.
void BeverageTaskPopup::ResetCardPos(bool showNoti) {
    // Hidden first, so a good swipe clears the warning left by a short one.
    if (warning != nullptr) warning->SetActive(false);
    if (showNoti) {
        if (warning != nullptr) warning->SetActive(true);
        Shot(eSoundName::SliderCardFail);
    }
    ShowNoti(BeverageCardCheckStatus::SwipeSuccess, checkCount);
    if (card == nullptr || cardStartPos == nullptr) return;
    // The callback holds a reference it can test, since the popup may be gone before the card
    // arrives.
    Ref<BeverageTaskPopup> self(this);
    Tweens::DOMoveY(Ref<Transform>(card->GetTransform()), cardStartPos->Position().y, kReturnTime)
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            // Unlocks the card only while swipes remain. After the last one the card still slides
            // back but stays locked, so the count can't fall below zero during the bottle's drop.
            if (self != nullptr && self->card != nullptr && self->checkCount > 0) self->card->canCheck = true;
        });
}

// The order matters: ResetCardPos writes the count text, here with 0, and the win text must come
// after it to replace it.
void BeverageTaskPopup::CheckSuccess() {
    ResetCardPos(false);
    ShowNoti(BeverageCardCheckStatus::Win);
    if (completeTxt != nullptr) completeTxt->GetGameObject()->SetActive(true);
    // Without the objects for the animation there would be no final callback to close the popup,
    // so it closes here instead.
    if (listBottle.empty() || fakeBottlePos == nullptr || bottleFallPos == nullptr) {
        Log::Warning("Beverage: no bottle to drop; the task completes at once");
        Close();
        return;
    }
    // The upper bound is exclusive, so the index stays inside the list, which is known not to be
    // empty here.
    bottleRand = listBottle[size_t(Random::Range(0, int(listBottle.size())))];
    Ref<Transform> bottle(bottleRand->GetTransform());
    // Saved before the bottle changes parent and starts to move; ResetBottleRand returns it to
    // this place.
    bottleOriginPos = bottle->Position();
    bottle->SetParent(fakeBottlePos.Get(), true);
    // Duration is distance over speed, so the fall looks equally fast from either row: a bottle 10
    // world units above the tray takes 1 second, one 5 units above takes half a second.
    float fall = std::fabs(bottle->Position().y - bottleFallPos->Position().y) / kFallSpeed;
    Ref<BeverageTaskPopup> self(this);
    drop_ = Sequence::Create();
    // Half a second of rest, one second of sideways shaking, then the fall. Closing is the last
    // step, so the popup stays open until the bottle has landed.
    drop_.AppendInterval(0.5f)
        .Append(Tweens::DOShakePosition(bottle, 1, Vector3{30, 0, 0}, 10, 90, false, true).SetEase(Ease::Linear))
        .Append(Tweens::DOMoveY(bottle, bottleFallPos->Position().y, fall).SetEase(Ease::OutQuad))
        .AppendCallback([self] {
            if (self != nullptr) self->Close();
        });
}

// Undoes the drop, finished or not, when the popup is lost. It also runs when no bottle was ever
// drawn, hence the null checks.
void BeverageTaskPopup::ResetBottleRand() {
    // Stopped before the bottle is moved back: a sequence still running would pull it down again
    // and then call Close.
    drop_.Kill();
    if (bottleRand != nullptr) {
        Tweens::KillByTarget(Ref<Transform>(bottleRand->GetTransform()));
        if (bottlePar != nullptr) bottleRand->GetTransform()->SetParent(bottlePar.Get(), true);
        // Set after the change of parent, so the saved world position is what finally counts.
        bottleRand->GetTransform()->SetPosition({bottleOriginPos.x, bottleOriginPos.y, 0});
    }
    if (completeTxt != nullptr) completeTxt->SetPosition({completeTxtOriginPos.x, completeTxtOriginPos.y, 0});
}

}  // namespace Tasks
