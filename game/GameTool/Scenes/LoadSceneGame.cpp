/*
 * Connects a button's click to an immediate load of the scene "GamePlayMenu".
 */
#include "GameTool/Scenes/LoadSceneGame.h"

#include "GameTool/Scenes/SceneLoadManager.h"
#include "engine/core/GameObject.h"

namespace GameTool {

void LoadSceneGame::Awake() {
    // A button assigned beforehand wins; otherwise one on the same object is used, and with
    // neither nothing is connected.
    if (loadScene == nullptr) loadScene = GetGameObject()->GetComponent<engine::Button>();
    if (loadScene == nullptr) return;
    loadScene->onClick.AddListener([] { SceneLoadManager::LoadSceneImmediate("GamePlayMenu"); },
                                   engine::Ref<engine::Object>(this));
}

}  // namespace GameTool
