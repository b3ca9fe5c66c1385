#pragma once
#include "Data/Rules/NightRules.h"
#include "Data/Types/TypeCharacter.h"
#include "GameTool/SingletonComponent.h"
#include "engine/core/Transform.h"

namespace Night {

// The children scene's controller: looks the saved night's rules up once, loads the roaming
// level and pans the camera with the keyboard axes while the pointer is held.
class GameChildrenController : public GameTool::SingletonComponent<GameChildrenController> {
public:
    GameTool::TypeCharacter typeCharacter = GameTool::TypeCharacter::None;
    engine::Ref<engine::Transform> transCam;
    engine::Vector3 posBegin;
    bool isMouseDown = false;

    void InitRandomLevel();

    // The rules of the night the scene was opened for, as looked up when it started; the key
    // night's before that or without the scene's controller.
    static const GameTool::NightRules& Rules();

    // Registers the scene "MapChildrenScene" and its level template.
    static void RegisterScene();

protected:
    void Start() override;
    void Update() override;

private:
    GameTool::NightKind nightKind_ = GameTool::NightKind::Keys;
};

}  // namespace Night
