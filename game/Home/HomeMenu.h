#pragma once
#include "GameTool/SingletonUI.h"

namespace GameTool {

// The home screen as far as the home subsystem is built: the currency counts, the night card's
// Play button (the saved night, or night 1), the lucky wheel and the mini-task demo. The mode
// cards, shops and the other buttons of the full home screen come with the home issue.
class HomeMenu : public SingletonUI<HomeMenu> {
public:
    void Init(const Args& args) override;
    void PlayNight();

    static void RegisterTemplate();
};

}  // namespace GameTool
