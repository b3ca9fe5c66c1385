#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Modes/Challenge/ReelStrip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiNode.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Modes {

// One reel of the challenge popup: a vertical strip of mode pictures behind a window. A spin
// runs full passes down the strip, then settles with a small overshoot on the drawn picture; it
// sounds when it starts and when it settles.
class ChallengeModeSlotItemController : public engine::Behaviour {
public:
    // What one picture of the strip shows.
    struct Picture {
        std::string sprite;  // the mode's challenge picture
        std::string emblem;  // its emblem, drawn on it ("" for none)
        std::string name;    // the mode's name under the emblem
    };

    engine::Vector2 pictureSize;  // one picture (the strip's step is the window's height)
    std::vector<engine::Ref<engine::GameObject>> listItemDisplayModeImage;
    engine::Ref<engine::RectTransform> moveRect;  // the strip
    std::vector<engine::Vector2> listPosOfItemDisplayMode;
    int indexSlot = 0;  // the strip picture this reel settles on
    int scrollMaxTurn = 5;
    int currentScrollTurn = 5;
    float maxSizeYOfMove = 0;
    float posYMoveOfSlot = 0;
    float speedScroll = 2000;
    ReelStrip strip;
    // Runs once each time the reel settles.
    std::function<void()> onSettled;

    bool isScrollDone() const { return scrollDone_; }
    bool HasStrip() const { return !listItemDisplayModeImage.empty(); }
    // Builds the strip once from the pictures in order (later calls change nothing).
    void BuildStrip(const std::vector<Picture>& pictures);
    void StartScroll();
    // The strip's y now.
    float StripY() const;

    // A reel under `parent`: the frame, the window and its empty strip.
    static engine::Ref<ChallengeModeSlotItemController> Build(engine::Transform* parent, const std::string& name,
                                                             engine::Vector2 window);

protected:
    void OnDisable() override;

private:
    void CheckLoopScroll();
    void Settle();
    void ScrollCompleted();
    void SetStripY(float y);
    void KillStrip();
    engine::Ref<engine::GameObject> MakePicture(const Picture& picture);

    bool scrollDone_ = false;
};

}  // namespace Modes
