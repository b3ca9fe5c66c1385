#pragma once
#include <functional>

#include "GameTool/SingletonComponent.h"
#include "engine/core/GameObject.h"

namespace Tollvar {

// The pre-prompt shown before the operating system's tracking prompt, when there is one.
class ATTPopup : public GameTool::SingletonComponent<ATTPopup> {
public:
    static constexpr const char* kShowedATTKey = "ShowedATT";

    engine::Ref<engine::GameObject> attPreObject;
    std::function<void()> nextAction;

    // True when the pre-prompt shows and will run `callBack` after its button; false otherwise
    // (the caller continues itself).
    bool CheckATTReadly(std::function<void()> callBack);
    void NextClick();

    bool ShowedATT() const;
    void SetShowedATT(bool value);
};

}  // namespace Tollvar
