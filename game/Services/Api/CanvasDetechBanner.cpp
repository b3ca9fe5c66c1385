/*
 * Moves or resizes a UI element as the banner comes and goes. Enabling and the BannerShowing event
 * both end in CheckBanner, which stores the flag in a static shared by all instances, so an
 * element enabled later starts from the last state applied.
 */
#include "Services/Api/CanvasDetechBanner.h"

#include "GameTool/Events/EventDispatcherExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"

namespace Tollvar {

engine::Ref<CanvasDetechBanner> CanvasDetechBanner::AddAnchorMode(engine::RectTransform* element, engine::Vector2 normal,
                                                                engine::Vector2 banner) {
    if (!element) return {};
    auto layout = element->GetGameObject()->AddComponent<CanvasDetechBanner>();
    layout->rectTransform = engine::Ref<engine::RectTransform>(element);
    layout->useForAnchor = true;
    layout->anchorPosNormal = normal;
    layout->anchorPosBanner = banner;
    // Places the element at once, now that both positions are set.
    layout->CheckBanner(isShowBanner);
    return layout;
}

void CanvasDetechBanner::OnEnable() {
    // Events sent while the listener was removed are missed, so the shared flag is applied first.
    CheckBanner(isShowBanner);
    GameTool::RegisterListener(this, GameTool::EventID::BannerShowing, &CanvasDetechBanner::OnBannerShowing);
}

void CanvasDetechBanner::OnDisable() {
    GameTool::RemoveListener(this, GameTool::EventID::BannerShowing, &CanvasDetechBanner::OnBannerShowing);
}

void CanvasDetechBanner::OnBannerShowing(const std::any& param) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing; an int 1 is
    // refused too.
    const bool* flag = std::any_cast<bool>(&param);
    if (!flag) {
        engine::Log::Warning("CanvasDetechBanner: BannerShowing without a flag");
        return;
    }
    CheckBanner(*flag);
}

void CanvasDetechBanner::CheckBanner(bool showing) {
    isShowBanner = showing;
    engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    if (useForAnchor) {
        rect->SetAnchoredPosition(showing ? anchorPosBanner : anchorPosNormal);
        return;
    }
    if (showing) {
        // Saved on the first showing only: a repeated true would otherwise store the pulled-in
        // margins as the normal ones.
        if (!haveNormalMargins_) {
            normalOffsetMin_ = rect->OffsetMin();
            normalOffsetMax_ = rect->OffsetMax();
            haveNormalMargins_ = true;
        }
        // With bottom 120 and top 0 the offsets become (0, 120) and (0, 0).
        rect->SetOffsetMin({0, bottom});
        rect->SetOffsetMax({0, -top});
    } else if (haveNormalMargins_) {
        rect->SetOffsetMin(normalOffsetMin_);
        rect->SetOffsetMax(normalOffsetMax_);
        // Cleared so that the next showing saves the margins afresh.
        haveNormalMargins_ = false;
    }
}

}  // namespace Tollvar
