/*
 * Creates the objects of the race field from the rules and stores in the level the ones it drives
 * later. Build lays the scenery first, then the scan overlay, one walker for each lane and last
 * the doll with its beams. Floor, finish trigger and overlay take their edges from the same lane
 * arithmetic, so they cover the same height; a change to one formula belongs in all three. Build
 * has to run before the level's Start, which copies the walker list and treats a missing doll as a
 * fault.
 */
#include "Modes/RedLight/RglField.h"

#include "Modes/Base/ModeFigureParts.h"
#include "GameTool/Audio/AudioObjectController.h"
#include "GameTool/Palette.h"
#include "Modes/Base/CharacterCanvasController.h"
#include "Modes/Base/CharacterMovementBase.h"
#include "Modes/RedLight/BossSlowMurkaController.h"
#include "Modes/RedLight/CharacterRglController.h"
#include "Modes/RedLight/RglLevelController.h"
#include "Modes/RedLight/RglTongueBeams.h"
#include "Night/Objects/ObjectLook.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rig/SkeletonAnimation.h"

namespace Modes {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using Night::ObjectLook;
namespace Palette = GameTool::Palette;

namespace {
constexpr float kFieldMargin = 3;  // floor before the start and beyond the finish
const Color kTongue = Color::FromBytes(0xFF, 0x5A, 0x8C);

// Lane 0 is the highest and the others go down from it: with a gap of 0.7, lane 7 lies at -0.6 -
// 4.9 = -5.5.
float LaneY(int lane, const RedLightRules& rules) { return RglField::kFirstLaneY - lane * rules.laneGap; }

// The bots plus the player, so 7 bots give lanes 0 to 7.
int Lanes(const RedLightRules& rules) { return rules.bots + 1; }

// The player and the bots get the same parts; apart from the lane they differ in the object's
// name, the SetBot flag and the label's colour.
Ref<CharacterRglController> BuildWalker(Transform* parent, int lane, bool bot, const RedLightRules& rules) {
    auto go = ModeFigureParts::Child(bot ? "Bot" : "Player", parent, {rules.startX, LaneY(lane, rules)});
    // Bots carry this tag too, so it marks a walker of either kind and cannot single out the
    // player.
    go->SetTag("Player");
    engine::Rigidbody2DDef def;
    def.bodyType = engine::RigidbodyType2D::Kinematic;
    def.constraints = engine::kFreezeRotation;
    auto body = go->AddComponent<engine::Rigidbody2D>();
    body->Apply(def);
    auto box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.25f, 0.5f});
    // The offset is half the height, so the box stands on the walker's origin and reaches from y 0
    // to 0.5.
    box->SetOffset({0, 0.25f});
    box->SetIsTrigger(true);
    auto walker = go->AddComponent<CharacterRglController>();
    auto move = go->AddComponent<CharacterMovementBase>();
    walker->SetBot(bot);
    walker->SetRules(rules);
    walker->characterStats = CharacterStats(1, rules.walkerSpeed, 5, 0.5f);
    walker->myBody = body;
    walker->myCollider = box;
    walker->characterMovement = move;
    move->SetupComponent(body);
    go->AddComponent<engine::AudioSource>();
    walker->audioController = go->AddComponent<GameTool::AudioObjectController>();
    // Ten orders per lane let a lower lane draw over the one above it: lane 0 gets 5 and lane 7
    // gets 75, with the shadow one below its walker. The label orders start at 200, beyond all of
    // these.
    int order = lane * 10 + 5;
    ObjectLook::Shape(go->GetTransform(), "Shadow", "Shadow", {0, 0}, {0.42f, 0.12f}, Color(1, 1, 1, 1), "Character", order - 1);
    auto skeleton = ModeFigureParts::Skeleton(go->GetTransform(), "Crew/Character", RglField::kWalkerScale, order);
    walker->rigAnimationController = ModeFigureParts::Rig(skeleton);
    walker->ghostTrail = skeleton;
    auto label = ModeFigureParts::Child("Canvas", go->GetTransform(), {0, 0.8f});
    walker->canvasControl = label->AddComponent<CharacterCanvasController>();
    walker->canvasControl->characterNameText =
        ObjectLook::Label(label->GetTransform(), "", {0, 0}, 0.2f, bot ? Color::White() : Palette::Gold, 200 + lane);
    return walker;
}

// The margin counts once before the start and twice beyond the finish. With the default rules the
// floor runs from x -3 to 12.4 and from y 0.4 down to -5.9.
void BuildFloor(Transform* parent, const RedLightRules& rules) {
    float from = rules.startX - kFieldMargin, to = rules.finishX + kFieldMargin * 2;
    float top = LaneY(0, rules) + 1.f, bottom = LaneY(Lanes(rules) - 1, rules) - 0.4f;
    Vector2 middle{(from + to) / 2, (top + bottom) / 2};
    Vector2 size{to - from, top - bottom};
    ObjectLook::Shape(parent, "Floor", "Square", middle, size, Palette::Floor, "Ground", 0);
    // Three units high and centred 1.5 above the floor's top edge, so the wall's lower edge meets
    // the floor.
    ObjectLook::Shape(parent, "WallTop", "Square", {middle.x, top + 1.5f}, {size.x, 3}, Palette::WallTop, "Ground", 0);
    // Stripes across the field every two units, so the run reads.
    for (float x = from; x < to; x += 1)
        ObjectLook::Shape(parent, "Stripe", "Square", {x, middle.y}, {0.05f, size.y}, Palette::FloorTint, "Ground", 1);
    ObjectLook::Shape(parent, "StartLine", "Square", {rules.startX - 0.3f, middle.y}, {0.12f, size.y}, Color::White(), "Ground", 2);
    // Tiles 0.25 high go down from the top edge while a whole one still fits, with 0.01 allowed
    // for float rounding: a height of 6.3 takes 25 tiles. Odd ones sit right of the line in white,
    // even ones left of it in red.
    for (int i = 0; (i + 1) * 0.25f <= size.y + 0.01f; ++i)
        ObjectLook::Shape(parent, "FinishCheck", "Square", {rules.finishX + ((i % 2) ? 0.06f : -0.06f), top - 0.125f - i * 0.25f},
                          {0.12f, 0.25f}, i % 2 ? Color::White() : Palette::Red, "Ground", 2);
}

void BuildFinish(Transform* parent, const RedLightRules& rules) {
    float top = LaneY(0, rules) + 1.f, bottom = LaneY(Lanes(rules) - 1, rules) - 0.4f;
    // The trigger spans x 6.45 to 6.55 by default. A walker's box reaches 0.125 ahead of its
    // origin, so the two meet when the walker is at about 6.325.
    auto finish = ModeFigureParts::Child("Finish", parent, {rules.finishX + 0.1f, (top + bottom) / 2});
    finish->SetTag("WinCollider");
    auto box = finish->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.1f, top - bottom});
    box->SetIsTrigger(true);
}

// The returned renderer is what the level's SetPatrol recolours; it starts in the safe colour
// because no patrol is on yet.
Ref<engine::SpriteRenderer> BuildScan(Transform* parent, const RedLightRules& rules, Color safe) {
    float from = rules.startX - kFieldMargin, to = rules.finishX + kFieldMargin * 2;
    float top = LaneY(0, rules) + 1.f, bottom = LaneY(Lanes(rules) - 1, rules) - 0.4f;
    return ObjectLook::Shape(parent, "Scan", "Square", {(from + to) / 2, (top + bottom) / 2}, {to - from, top - bottom}, safe,
                             "Effect", 0);
}

// The doll stands 1.25 beyond the finish line. Its orders, 398 and 400, are far above the walkers'
// highest, 75, so it draws in front of them.
Ref<BossSlowMurkaController> BuildDoll(Transform* parent, const RedLightRules& rules) {
    auto go = ModeFigureParts::Child("BossSlowMurka", parent, {rules.finishX + 1.25f, RglField::MiddleY(rules) - 0.6f});
    auto doll = go->AddComponent<BossSlowMurkaController>();
    ObjectLook::Shape(go->GetTransform(), "Shadow", "Shadow", {0, 0}, {1.1f, 0.28f}, Color(1, 1, 1, 1), "Character", 398);
    auto skeleton = ModeFigureParts::Skeleton(go->GetTransform(), "Monsters/SlowMurka", RglField::kDollScale, 400);
    // It faces back up the field, toward the walkers.
    skeleton->GetTransform()->SetLocalScale({-RglField::kDollScale, RglField::kDollScale, 1});
    doll->animationControl = ModeFigureParts::Rig(skeleton);
    auto beams = go->AddComponent<RglTongueBeams>();
    // The level's ContentFault refuses a doll with fewer than two beams, so this count must not
    // drop below 2.
    for (int i = 0; i < 2; ++i) {
        auto tongue = ModeFigureParts::Child("Tongue", go->GetTransform(), RglField::kMouth);
        auto laser = tongue->AddComponent<LaserController>();
        laser->line = tongue->AddComponent<engine::LineRenderer>();
        laser->line->SetWidth(0.1f);
        laser->line->SetColor(kTongue);
        laser->line->SetSortingLayerName("Effect");
        laser->line->SetSortingOrder(5);
        laser->textureLengthScale = 1.5f;
        beams->listLaserControl.push_back(laser);
    }
    doll->beams = beams;
    return doll;
}
}  // namespace

// Halfway between the first and the last lane, by default (-0.6 - 5.5) / 2 = -3.05.
float RglField::MiddleY(const RedLightRules& rules) { return (LaneY(0, rules) + LaneY(Lanes(rules) - 1, rules)) / 2; }

void RglField::Build(const Ref<RglLevelController>& level, const RedLightRules& rules) {
    auto* root = level->GetTransform();
    BuildFloor(root, rules);
    BuildFinish(root, rules);
    level->scanSpriteRender = BuildScan(root, rules, level->colorSafe);
    auto walkers = ModeFigureParts::Child("Walkers", root, {0, 0});
    for (int lane = 0; lane < Lanes(rules); ++lane) {
        // The player is the walker of lane 4, so the rules need at least 4 bots; with fewer, no
        // lane matches and characterControl stays unset.
        bool bot = lane != kPlayerLane;
        auto walker = BuildWalker(walkers->GetTransform(), lane, bot, rules);
        if (!bot) level->characterControl = walker;
        // Both lists start with the same walkers in lane order, and the level later takes walkers
        // out of each one separately.
        level->listAllCharacterAlive.push_back(walker);
        level->listCharacterNotVictoryAlive.push_back(walker);
    }
    level->bossSlowMurkaController = BuildDoll(root, rules);
}

}  // namespace Modes
