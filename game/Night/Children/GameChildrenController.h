#pragma once
#include "Data/Types/TypeCharacter.h"
#include "GameTool/SingletonComponent.h"
#include "engine/core/Transform.h"

namespace Night {

// The children scene's controller: loads the roaming level and pans the camera with the
// keyboard axes while the pointer is held.
class GameChildrenController : public GameTool::SingletonComponent<GameChildrenController> {
public:
    GameTool::TypeCharacter typeCharacter = GameTool::TypeCharacter::None;
    engine::Ref<engine::Transform> transCam;
    engine::Vector3 posBegin;
    bool isMouseDown = false;

    void InitRandomLevel();

    // Registers the scene "MapChildrenScene" and its level template.
    static void RegisterScene();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Night
