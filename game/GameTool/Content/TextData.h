#pragma once
#include "GameTool/Content/TextType.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace GameTool {

// An on-screen counter: shows the shown coins, the shown diamonds or the level, refreshing when
// it is enabled and on every UpdateData.
class TextData : public engine::Behaviour {
public:
    TextType textType = TextType::Coin;
    engine::Ref<engine::Text> txtOut;  // taken from the same object when empty

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace GameTool
