#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

namespace Tollvar {

// The blocking no-internet popup of the later scenes: while it shows the game stands still (time
// scale 0); its retry button closes it once the connection is back.
class InternetPopUp : public engine::Behaviour {
public:
    engine::Ref<engine::Button> retryButton;

    void RetryClick();

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace Tollvar
