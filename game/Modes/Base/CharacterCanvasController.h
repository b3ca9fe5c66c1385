#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"

namespace Modes {

// The small label a mode character carries: its name and a skill countdown.
class CharacterCanvasController : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> characterNameText;
    engine::Ref<engine::Image> skillImage;
    engine::Ref<engine::Image> skillProgress;

    void SetCharacterNameText(const std::string& text);
    void SetColorCharacterNameText(engine::Color color);
    void ActiveCharacterName(bool active);
    void ActiveSkill(bool active);
    void SetSkillImage(const std::string& sprite);
    void SetSkillProgress(float value);
    // The progress empties over `time` seconds, then the skill image pulses twice.
    void CountdownSkillEffect(float time);
};

}  // namespace Modes
