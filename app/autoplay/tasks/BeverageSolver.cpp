/*
 * Waits for the card to stop moving and then queues one full swipe through the reader. Rest is
 * counted across calls of Plan, which come once a frame while nothing is queued.
 */
#include "app/autoplay/tasks/BeverageSolver.h"

#include <algorithm>

namespace app::autoplay {

void BeverageSolver::Plan() {
    if (popup == nullptr || popup->card == nullptr) return;
    auto* slot = Part(popup->GetTransform(), "Slot");
    if (slot == nullptr) return;
    if (popup->notiTxt != nullptr && popup->notiTxt->GetText().rfind("ACCEPTED", 0) == 0) return;  // the drink drops
    engine::Vector2 card = At(popup->card->GetTransform());
    // The first look counts as 0, so with kRestFrames at 4 it takes five looks in a row, each
    // within 0.5 units of the one before.
    still_ = lastSeen_ && engine::Vector2::Distance(*lastSeen_, card) < 0.5f ? still_ + 1 : 0;
    lastSeen_ = card;
    if (still_ < kRestFrames) return;
    still_ = 0;
    lastSeen_.reset();
    // All the way down: to the bottom of the reader's slot.
    engine::Vector3 corners[4];
    slot->GetWorldCorners(corners);
    float bottom = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    DragPiece(card, {card.x, bottom}, 45);
    Wait(2);
}

}  // namespace app::autoplay
