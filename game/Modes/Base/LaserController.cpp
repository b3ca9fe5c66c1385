/*
 * While canUpdateLaser is set, each Update picks either a raycast or a fixed end point, and both
 * paths meet in DrawBeam, which places the line's two points, moves the end effects and advances
 * the texture values. StartLaser and StopLaser switch that loop together with the line and the
 * looping hum. The strike handler is one static shared by all beams, while each beam fetches its
 * own two effects from the pool when it first needs them and then keeps them. RegisterTemplates
 * describes how those two pooled objects are built.
 */
#include "Modes/Base/LaserController.h"

#include <cmath>
#include <numbers>

#include "GameTool/Palette.h"
#include "GameTool/Pooling/BasePooling.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Presentation/Effects/EffectParticles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/time/Time.h"
#include "engine/physics/Physics2D.h"

namespace Modes {

using engine::Vector2;
using engine::Vector3;

// The function-local static is built on first use, so a handler can be installed from any point of
// start-up without depending on initialisation order.
LaserController::StrikeHandler& LaserController::Handler() {
    static StrikeHandler handler;
    return handler;
}

void LaserController::SetStrikeHandler(StrikeHandler handler) { Handler() = std::move(handler); }

void LaserController::Update() {
    if (!canUpdateLaser) return;
    Vector3 start = GetTransform()->Position();
    if (isLaserToPos) {
        ShootBeamToPos(start, {endPos.x, endPos.y, 0});
        return;
    }
    // Rotation is in degrees and the trigonometry needs radians: 90 becomes pi/2, which gives the
    // direction (0, 1), straight up.
    float angle = GetTransform()->Rotation() * std::numbers::pi_v<float> / 180;
    ShootBeamInDir(start, {std::cos(angle), std::sin(angle)});
}

void LaserController::StartLaser() {
    if (line != nullptr) line->SetPositionCount(2);
    if (audioControl != nullptr) {
        audioControl->SetLoop(true);
        audioControl->ShotAudioClip(GameTool::eSoundName::LaserBeam);
    }
    canUpdateLaser = true;
}

// Clearing the flag only halts later redraws, so what is already on screen has to be taken down
// here as well. Both effect references are kept, and the next beam reuses them instead of asking
// the pool again.
void LaserController::StopLaser() {
    canUpdateLaser = false;
    if (beamStartParticle != nullptr) {
        beamStartParticle->PlayParticle(false);
        beamStartParticle->StopAudio();
    }
    if (beamEndParticle != nullptr)
        for (auto& system : beamEndParticle->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
            system->Stop();
    // Zero points hide the line and also make IsShining false.
    if (line != nullptr) line->SetPositionCount(0);
    if (audioControl != nullptr) audioControl->StopAudioClip();
}

void LaserController::ActiveStartBeamLaser() {
    if (beamStartParticle != nullptr) {
        beamStartParticle->PlayParticle(true);
        beamStartParticle->PlayAudio();
    } else {
        // With no glow held yet, FollowStart fetches one at the beam's position, provided
        // canSpawnStartLaserParticle allows it.
        FollowStart(GetTransform()->Position());
    }
    if (audioControl != nullptr) audioControl->StopAudioClip();
}

void LaserController::ShootBeamInDir(Vector3 start, Vector2 dir) {
    // The full-range end holds when nothing is hit: from (0, 0) along (0, 1) it is (0, 100). dir
    // must have length 1, or this point and the ray's reach would disagree.
    Vector3 end{start.x + dir.x * kRange, start.y + dir.y * kRange, 0};
    auto hit = engine::Physics2D::Raycast({start.x, start.y}, dir, kRange, detectLayerMask);
    if (hit) {
        end = {hit.point.x, hit.point.y, 0};
        auto struck = hit.collider;
        // This runs on each frame the beam rests on the player, so the handler has to cope with
        // repeated calls. The emptiness test matters because calling an empty std::function
        // throws.
        if (struck->GetGameObject()->Tag() == "Player" && Handler()) Handler()(*struck);
    }
    DrawBeam(start, end);
}

void LaserController::ShootBeamToPos(Vector3 start, Vector3 end) { DrawBeam(start, {end.x, end.y, 0}); }

void LaserController::DrawBeam(Vector3 start, Vector3 end) {
    if (line != nullptr) {
        // SetCanUpdateLaser can resume the beam without StartLaser, so the two points that
        // StopLaser removed are restored here before they are written.
        if (line->PositionCount() != 2) line->SetPositionCount(2);
        line->SetPosition(0, start);
        line->SetPosition(1, end);
    }
    FollowStart(start);
    FollowEnd(end);
    float length = std::hypot(end.x - start.x, end.y - start.y);
    // A beam 12 long with a textureLengthScale of 3 repeats its texture 4 times. A scale of zero
    // or less falls back to one repeat, which avoids the division by zero.
    textureScale_ = {textureLengthScale > 0 ? length / textureLengthScale : 1, 1};
    textureOffset_.x -= engine::Time::DeltaTime() * textureScrollSpeed;
}

void LaserController::FollowStart(Vector3 start) {
    if (!canSpawnStartLaserParticle) return;
    if (beamStartParticle != nullptr) {
        beamStartParticle->GetTransform()->SetPosition(start);
        // The start glow is restarted only while the end effect is silent too. DrawBeam calls this
        // before FollowEnd, so after a stop the end effect has not yet been replayed and both come
        // back in the same frame.
        bool endPlaying = beamEndParticle != nullptr && beamEndParticle->IsPlaying();
        if (!endPlaying && !beamStartParticle->IsPlaying()) beamStartParticle->PlayParticle(true);
        return;
    }
    // Without a pool the reference stays null, so the next drawn frame simply tries again.
    if (!GameTool::PoolingManager::IsInstanceValid()) return;
    auto glow = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::BeamRedStartLaser, nullptr, start);
    if (glow != nullptr) beamStartParticle = glow->GetGameObject()->GetComponent<VFXController>();
}

void LaserController::FollowEnd(Vector3 end) {
    if (!canSpawnEndLaserParticle) return;
    // The end effect is a bare particle system with no VFXController, so its child systems are
    // started here by hand, as StopLaser stops them by hand.
    if (beamEndParticle != nullptr) {
        beamEndParticle->GetTransform()->SetPosition(end);
        if (!beamEndParticle->IsPlaying())
            for (auto& system : beamEndParticle->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
                system->Play();
        return;
    }
    if (!GameTool::PoolingManager::IsInstanceValid()) return;
    auto sparks = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::BeamRedEndLaser, nullptr, end);
    if (sparks != nullptr) beamEndParticle = sparks->GetGameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
}

namespace {
engine::ParticleSystemDef Glow(engine::Color color, float rate, float size, float speed) {
    engine::ParticleSystemDef def;
    def.looping = true;
    def.playOnAwake = false;
    def.duration = 1;
    def.emissionRate = rate;
    // The cap equals one second of emission. With a 0.35 second lifetime, a rate of 40 keeps about
    // 14 particles alive, well under it.
    def.maxParticles = int(rate);
    def.startColor = color;
    def.startSpeed = speed;
    def.startSize = size;
    def.startLifetime = 0.35f;
    def.endAlpha = 0;
    def.spread = 360;
    return def;
}

void RegisterGlow(const char* key, const engine::ParticleSystemDef& def, bool withVfx) {
    std::string name = std::string("Pool/") + key;
    if (engine::Templates::Has(name)) return;
    // def is copied into the factory, but key is captured as a bare pointer, so it must outlive
    // the template; string literals do.
    engine::Templates::Register(name, [key, def, withVfx](engine::Transform* parent) {
        auto go = engine::GameObject::Create(key, parent);
        go->AddComponent<GameTool::BasePooling>();
        auto system = GameTool::EffectParticles::World(go->GetTransform(), "Glow", def, {}, "Effect", 12);
        if (withVfx) {
            // The component sits on the root object because FollowStart looks for it there with
            // GetComponent.
            auto vfx = go->AddComponent<VFXController>();
            vfx->particleSys = system;
        }
        return go;
    });
}
}  // namespace

void LaserController::RegisterTemplates() {
    RegisterGlow("BeamRedStartLaser", Glow(GameTool::Palette::Red, 40, 0.32f, 0.6f), true);
    RegisterGlow("BeamRedEndLaser", Glow(engine::Color::FromBytes(0xFF, 0xB0, 0xA0), 50, 0.2f, 2.5f), false);
}

}  // namespace Modes
