#pragma once

namespace Tollvar {

// Where a banner goes; the managers tell only Top from the rest (which means bottom).
enum class BannerPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

}  // namespace Tollvar
