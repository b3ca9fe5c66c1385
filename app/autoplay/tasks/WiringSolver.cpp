/*
 * Pairs wire ends with sockets by colour and plugs in one wire per plan. Both kinds come from the
 * same list and are told apart by their side of the popup's middle. The sorting is redone each
 * time, so the raw pointers are not kept between plans.
 */
#include "app/autoplay/tasks/WiringSolver.h"

#include <vector>

#include "engine/ui/Image.h"

namespace app::autoplay {

using namespace engine;

void WiringSolver::Plan() {
    if (popup == nullptr) return;
    // The loose ends lie on the left strip, the sockets on the right one.
    std::vector<RectTransform*> loose, sockets;
    float middle = At(popup->GetTransform()).x;
    for (auto& end : popup->ends) {
        if (end == nullptr || !Shown(end.Get())) continue;
        (At(end.Get()).x < middle ? loose : sockets).push_back(end.Get());
    }
    // A part without an image counts as clear.
    auto colour = [](RectTransform* part) {
        auto image = part->GetGameObject()->GetComponent<Image>();
        return image != nullptr ? image->GetColor() : Color::Clear();
    };
    for (RectTransform* end : loose) {
        for (RectTransform* socket : sockets) {
            if (!(colour(socket) == colour(end))) continue;
            Vector2 from = Centre(end), to = Centre(socket);
            // Ends closer than 20 units need no drag; the break moves on to the next loose end.
            if (Vector2::Distance(from, to) < 20) break;  // already plugged in
            Drag(from, to, 45);
            Wait(4);
            return;
        }
    }
}

}  // namespace app::autoplay
