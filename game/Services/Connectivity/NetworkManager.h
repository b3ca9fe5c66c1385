#pragma once
#include <functional>

#include "GameTool/SingletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Tollvar {

// The splash scene's no-internet panel: the splash shows it when the device is offline, and its
// retry button hands back to the splash, which tests the connection again.
class NetworkManager : public GameTool::SingletonComponent<NetworkManager> {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Button> retryButton;
    // What the retry button hands back to: the splash's connection test, installed by the game's
    // wiring.
    static inline std::function<void()> retryHandler;

    void ShowPanel();
    void RetryButtonClick();

protected:
    void Start() override;
};

}  // namespace Tollvar
