#pragma once

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

// Where a banner strip sits.
enum class AdBannerEdge { Top, Bottom };

}  // namespace engine
