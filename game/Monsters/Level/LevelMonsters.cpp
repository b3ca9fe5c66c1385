/*
 * Turns the markers of a level into monsters by instantiating a named template at each matching
 * marker and then finishing its set-up. RegisterTemplates has to run first, because PlaceInLevel
 * finds the templates by name. A template that yields no object is skipped, and the remaining
 * markers are still placed.
 */
#include "Monsters/Level/LevelMonsters.h"

#include "Monsters/Level/BossCaptainZelmo.h"
#include "Monsters/Level/BossDorvo.h"
#include "Monsters/Level/BossHandKrondo.h"
#include "Monsters/Level/BossKrondo.h"
#include "Monsters/Level/DummyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace Monsters {
namespace {
engine::Ref<engine::GameObject> PlaceAt(const char* name, engine::Transform* root, engine::Vector2 at) {
    auto go = engine::Templates::Instantiate(name, root);
    if (go != nullptr) go->GetTransform()->SetPosition({at.x, at.y, 0});
    return go;
}

// An empty item means left without a warning; any other unknown text, such as "Left" with a
// capital, is logged and also falls back to left.
Direction HandDirection(const MonsterMarker& marker) {
    if (marker.item == "right") return Direction::Right;
    if (marker.item == "up") return Direction::Up;
    if (marker.item == "down") return Direction::Down;
    if (!marker.item.empty() && marker.item != "left")
        engine::Log::Warning("LevelMonsters: hand trap at [" + std::to_string(marker.col) + ", " +
                             std::to_string(marker.row) + "] points \"" + marker.item + "\"; it points left");
    return Direction::Left;
}
// The pointers refer into `markers`, so the result is valid only while that vector lives
// unchanged. Marker order is kept.
std::vector<const MonsterMarker*> All(const std::vector<MonsterMarker>& markers, const char* kind) {
    std::vector<const MonsterMarker*> out;
    for (const MonsterMarker& m : markers)
        if (m.kind == kind) out.push_back(&m);
    return out;
}
}  // namespace

void LevelMonsters::RegisterTemplates() {
    BossCaptainZelmo::RegisterTemplates();
    DummyController::RegisterTemplates();
    BossDorvo::RegisterTemplate();
    BossKrondo::RegisterTemplate();
    BossHandKrondo::RegisterTemplate();
}

void LevelMonsters::PlaceInLevel(const std::vector<MonsterMarker>& markers, engine::Transform* root) {
    auto points = All(markers, "dorvopoint");
    for (const MonsterMarker* m : All(markers, "dorvo")) {
        auto go = PlaceAt("Monsters/BossDorvo", root, m->at);
        if (go == nullptr) continue;
        auto dorvo = go->GetComponent<BossDorvo>();
        for (size_t i = 0; i < points.size(); ++i) {
            // Each wanderer gets its own set of point objects, in marker order.
            auto point = engine::GameObject::Create("DorvoPoint" + std::to_string(i), go->GetTransform());
            point->GetTransform()->SetPosition({points[i]->at.x, points[i]->at.y, 0});
            dorvo->listPoint.emplace_back(point->GetTransform());
        }
    }
    for (const MonsterMarker* m : All(markers, "krondo")) PlaceAt("Monsters/BossKrondo", root, m->at);
    for (const MonsterMarker* m : All(markers, "handtrap")) {
        auto go = PlaceAt("Monsters/BossHandKrondo", root, m->at);
        if (go == nullptr) continue;
        auto hand = go->GetComponent<BossHandKrondo>();
        hand->direction = HandDirection(*m);
        // Has to follow the assignment, since the direction comes from the marker and not from the
        // template.
        hand->CheckDirection();
    }
}

}  // namespace Monsters
