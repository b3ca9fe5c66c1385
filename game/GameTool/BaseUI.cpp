#include "GameTool/BaseUI.h"

#include "engine/core/GameObject.h"

namespace GameTool {

// Until the screen manager exists, popping a screen just hides it.
void BaseUI::Pop() { GetGameObject()->SetActive(false); }

}  // namespace GameTool
