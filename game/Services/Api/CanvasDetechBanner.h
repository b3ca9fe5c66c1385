#pragma once
#include <any>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class RectTransform;
}

namespace Tollvar {

// Keeps a UI element clear of the banner ad: anchor mode jumps between two anchored positions,
// margin mode pulls the element's edges in while the banner is up. Follows BannerShowing while
// its object is active; leaving removes only this element's listener.
class CanvasDetechBanner : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    float top = 0;
    float bottom = 0;
    engine::Vector2 anchorPosBanner;
    engine::Vector2 anchorPosNormal;
    bool useForAnchor = false;
    bool keepPosition = false;
    static inline bool isShowBanner = false;

    void CheckBanner(bool showing);

    // An element that sits at `normal` and moves to `banner` while the banner is up (anchor mode),
    // the component on the element's own object.
    static engine::Ref<CanvasDetechBanner> AddAnchorMode(engine::RectTransform* element, engine::Vector2 normal,
                                                        engine::Vector2 banner);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBannerShowing(const std::any& param);
    // Margins held before the banner came up, put back when it hides.
    engine::Vector2 normalOffsetMin_, normalOffsetMax_;
    bool haveNormalMargins_ = false;
};

}  // namespace Tollvar
