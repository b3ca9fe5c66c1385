#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

enum class Light2DType { Point, Global };

// A 2D light as the night's darkness overlay sees it: a point light clears the darkness fully
// within its inner radius and fades out to its outer radius; a global light lifts the darkness
// everywhere by its intensity. With a shadow intensity above 0, colliders whose objects carry an
// enabled ShadowCaster2D hold back that share of a point light behind them.
class Light2D : public Component {
public:
    Light2D();

    Light2DType lightType = Light2DType::Point;
    Color color = Color::White();
    float intensity = 1;
    float pointLightInnerRadius = 0.5f;
    float pointLightOuterRadius = 3;
    float shadowIntensity = 0;

    // How much of the darkness this light clears at a world point (0..1), shadows included.
    float LightAt(Vector2 point) const;

    // Every light enabled in an active object.
    static std::vector<Light2D*> Active();
};

}  // namespace engine
