#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

enum class Light2DType { Point, Global };

// A 2D light as the night's darkness overlay sees it: a point light clears the darkness fully
// within its inner radius and fades out to its outer radius; a global light lifts the darkness
// everywhere by its intensity. With a shadow intensity above 0, colliders whose objects carry an
// enabled ShadowCaster2D hold back that share of a point light behind them.
class Light2D : public Component {
public:
    // A light as it stands this frame, read once: where it is and how far it reaches. Good for the
    // frame it was read in only (it names the light's object, for the light's own colliders).
    struct Reach {
        Vector2 at;
        float inner = 0, outer = 0, strength = 0, shadow = 0;
        bool global = false;
        const GameObject* owner = nullptr;

        // How much of the darkness the light clears at a world point (0..1), shadows included.
        float At(Vector2 point) const;
    };

    Light2D();

    Light2DType lightType = Light2DType::Point;
    Color color = Color::White();
    float intensity = 1;
    float pointLightInnerRadius = 0.5f;
    float pointLightOuterRadius = 3;
    float shadowIntensity = 0;

    // How much of the darkness this light clears at a world point (0..1), shadows included.
    float LightAt(Vector2 point) const { return Now().At(point); }
    Reach Now() const;

    // Every light enabled in an active object.
    static std::vector<Light2D*> Active();
    // Those lights as they stand now, each read once.
    static std::vector<Reach> ActiveNow();
};

}  // namespace engine
