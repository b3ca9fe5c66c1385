#pragma once
#include <cstdint>
#include <functional>

#include "GameTool/Audio/AudioObjectController.h"
#include "Modes/Base/VFXController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Modes {

// A beam from its own position, redrawn every frame while it shines. In direction mode it runs
// along its object's right-hand direction until the first thing on `detectLayerMask` stops it,
// and whatever tagged "Player" it stops at is struck (the runner's gates); in end-point mode it is
// drawn to `endPos` and strikes nothing (the watching doll's tongue). Glows follow both ends.
// Each beam scales and scrolls its own texture: no two beams share that setting.
class LaserController : public engine::Behaviour {
public:
    // What a beam does to the "Player" it stops at: the mode that owns the runner installs it
    // (and tests what it was given before using it). No handler: the beam harms nothing.
    using StrikeHandler = std::function<void(engine::Collider2D& struck)>;
    static void SetStrikeHandler(StrikeHandler handler);

    static constexpr float kRange = 100;

    engine::Ref<engine::LineRenderer> line;
    engine::Ref<GameTool::AudioObjectController> audioControl;
    bool canSpawnStartLaserParticle = true;
    bool canSpawnEndLaserParticle = true;
    uint32_t detectLayerMask = 0;
    float textureScrollSpeed = 8;
    float textureLengthScale = 3;
    bool canUpdateLaser = false;
    engine::Ref<VFXController> beamStartParticle;
    engine::Ref<engine::ParticleSystem> beamEndParticle;
    bool isLaserToPos = false;
    engine::Vector2 endPos;

    void StartLaser();
    void StopLaser();
    // The start glow flares (taken from the pool the first time) and the beam's hum stops.
    void ActiveStartBeamLaser();
    void SetCanUpdateLaser(bool value) { canUpdateLaser = value; }
    void SetLaserToPos(bool value) { isLaserToPos = value; }
    void SetEndPosLaser(float x, float y) { endPos = {x, y}; }

    void ShootBeamInDir(engine::Vector3 start, engine::Vector2 dir);
    void ShootBeamToPos(engine::Vector3 start, engine::Vector3 end);

    // The beam's own texture: repeats along its length and the scroll of its offset.
    engine::Vector2 TextureScale() const { return textureScale_; }
    engine::Vector2 TextureOffset() const { return textureOffset_; }
    bool IsShining() const { return line != nullptr && line->PositionCount() == 2; }

    // "Pool/BeamRedStartLaser" and "Pool/BeamRedEndLaser", the glows at the two ends (once).
    static void RegisterTemplates();

protected:
    void Update() override;

private:
    void DrawBeam(engine::Vector3 start, engine::Vector3 end);
    void FollowStart(engine::Vector3 start);
    void FollowEnd(engine::Vector3 end);
    static StrikeHandler& Handler();

    engine::Vector2 textureScale_{1, 1};
    engine::Vector2 textureOffset_;
};

}  // namespace Modes
