#pragma once
#include <functional>

#include "engine/core/Behaviour.h"

namespace GameTool {

// Sets up the home scene: its menu and music, then at most one popup (the first-run profile or
// the daily reward) and the banner.
class HomeSceneManager : public engine::Behaviour {
public:
    bool isShowFirstProfile = false;
    bool isShowDaily = false;
    bool isShowMoreDiamond = false;
    // Clears the night controller's static challenge flag and chosen boosters at the home scene's
    // first frame; set by the night code, which owns those statics.
    static inline std::function<void()> resetNightStatics;

    void CheckShowPopup();
    void CheckShowOnlyPopup();
    void ShowFirstProfile();
    void ShowDaily();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace GameTool
