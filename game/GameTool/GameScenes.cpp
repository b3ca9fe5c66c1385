#include "GameTool/GameScenes.h"

#include "Data/GameData.h"
#include "GameTool/PersistentRoot.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace GameTool {

void RegisterGameScenes() {
    // The start-up scene; its managers arrive with the start-up flow.
    engine::SceneManager::RegisterScene("SplashScene", [](engine::Scene&) {
        // Long-lived managers under the persistent root: the profile loads every key at creation.
        auto root = engine::GameObject::Create("PersistentRoot");
        root->AddComponent<PersistentRoot>();
        engine::GameObject::Create("GameData", root->GetTransform())->AddComponent<GameData>();
        engine::GameObject::Create("FirebaseRemote", root->GetTransform())
            ->AddComponent<Tollvar::FirebaseService::FirebaseRemote>();
    });
}

}  // namespace GameTool
