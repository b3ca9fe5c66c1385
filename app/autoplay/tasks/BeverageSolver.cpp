#include "app/autoplay/tasks/BeverageSolver.h"

namespace app::autoplay {

void BeverageSolver::Plan() {
    if (popup == nullptr || popup->card == nullptr || popup->cardEndPos == nullptr) return;
    if (popup->notiTxt != nullptr && popup->notiTxt->GetText().rfind("ACCEPTED", 0) == 0) return;  // the drink drops
    engine::Vector2 card = At(popup->card->GetTransform());
    still_ = lastSeen_ && engine::Vector2::Distance(*lastSeen_, card) < 0.5f ? still_ + 1 : 0;
    lastSeen_ = card;
    if (still_ < kRestFrames) return;
    still_ = 0;
    lastSeen_.reset();
    DragPiece(card, {card.x, At(popup->cardEndPos.Get()).y - 60}, 45);
    Wait(2);
}

}  // namespace app::autoplay
