#pragma once
#include <vector>

#include "Data/Types/SkillNameType.h"
#include "Modes/Base/GameManager.h"
#include "Modes/RedLight/RedLightRules.h"

namespace Modes {

// The red-light race's manager: it opens the HUD (and the booster trial from the second play
// on), starts the level on the first press, plays the victory into the victory popup (the
// challenge's progress popup during a chain) and the defeat into the defeat popup, and applies
// the boosters taken before the race.
class RglModeManager : public GameManager {
public:
    std::vector<GameTool::SkillNameType> listSkillAdded;

    const RedLightRules& Rules() const { return *rules_; }
    void SetUpStart() override;
    void PlayGame() override;
    void Victory() override;
    void ShowVictoryPopup() override;
    void Lose() override;
    void Revive() override;
    void CheckSkillAdded(GameTool::SkillNameType skill);
    void MoreTime();
    void SetBoostSpeed();

    // The "redlight" section of the state dump.
    static void RegisterDumpSection();

protected:
    void Awake() override;

private:
    const RedLightRules* rules_ = &RedLightRules::Get();
};

}  // namespace Modes
