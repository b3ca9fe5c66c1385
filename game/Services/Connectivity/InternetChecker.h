#pragma once
#include "GameTool/SingletonComponent.h"
#include "engine/core/GameObject.h"

namespace Tollvar {

// Opens the no-internet popup when its scene starts and whenever the application regains focus
// while the device is offline.
class InternetChecker : public GameTool::SingletonComponent<InternetChecker> {
public:
    engine::Ref<engine::GameObject> noInternetPopup;

    void Check();

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace Tollvar
