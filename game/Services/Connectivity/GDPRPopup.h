#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace Tollvar {

// The consent screen of the splash scene: either answer is saved and the home scene follows at
// once (without the curtain). The answer settles the consent question, so the ad networks and
// the analytics sinks, held until now, start in the same frame (see API).
class GDPRPopup : public engine::Behaviour {
public:
    void ButtonGDPR(bool isAccept);
    // Opens a policy address in the browser (http and https only).
    void OpenLink(const std::string& link);
};

}  // namespace Tollvar
