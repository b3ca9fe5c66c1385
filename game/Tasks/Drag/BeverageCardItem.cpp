/*
 * Keeps the swiped card within the reader and reports its release to the popup. The card locks
 * itself on release, and the popup unlocks it once it is back at the start.
 */
#include "Tasks/Drag/BeverageCardItem.h"

#include "Tasks/Drag/BeverageTaskPopup.h"

namespace Tasks {

using namespace engine;

void BeverageCardItem::ResetCard() {
    canCheck = true;
    dragging = false;
    offsetY = 0;
}

void BeverageCardItem::DragBegan() { TaskPopup::PostDoneTut(this); }

void BeverageCardItem::DragMoved() {
    auto popup = BeverageTaskPopup::Instance();
    if (popup == nullptr || popup->cardEndPos == nullptr) return;
    Vector3 at = GetTransform()->Position();
    float end = popup->cardEndPos->Position().y;
    // Stops the card exactly at the end point, which still passes the popup's "at or below the
    // end" test.
    if (at.y <= end) GetTransform()->SetPosition({at.x, end, at.z});
}

void BeverageCardItem::DragEnded() {
    // Locked before the popup is told, so the card can't be grabbed while it slides back.
    canCheck = false;
    if (auto popup = BeverageTaskPopup::Instance()) popup->CardReleased(*this);
    offsetY = 0;
}

}  // namespace Tasks
