#pragma once
#include <deque>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/RendererComponent.h"

namespace engine {

// A trail of fading copies behind a moving object: while on, it records its transform's placement
// every `interval` seconds (keeping the last `maxGhosts`) and draws a copy of the sprite at each,
// older ones fainter. Turning it off clears the trail. Skeletons hand it their current picture by
// sprite name; anything else can use it as it is.
class GhostTrail : public RendererComponent {
public:
    GhostTrail();

    std::string sprite = "Circle";
    Vector2 size{1, 1};  // world units at scale 1
    Color color = Color::FromBytes(160, 200, 255, 150);
    float interval = 0.05f;
    int maxGhosts = 6;

    bool IsOn() const { return on_; }
    void SetOn(bool on);

    struct Ghost {
        Vector3 position;
        float rotation;
        Vector3 scale;
    };
    const std::deque<Ghost>& Ghosts() const { return ghosts_; }
    // Records when due (the frame calls it in the late stage).
    void Tick(float dt);

    Rect Bounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) const override;

protected:
    void Awake() override;
    void OnDisable() override { ghosts_.clear(); }

private:
    std::deque<Ghost> ghosts_;
    bool on_ = false;
    float sinceLast_ = 0;
};

}  // namespace engine
