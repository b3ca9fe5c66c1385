#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace Tollvar {

// The consent screen of the splash scene: either answer is saved and the home scene follows at
// once (without the curtain).
class GDPRPopup : public engine::Behaviour {
public:
    void ButtonGDPR(bool isAccept);
    // Opens a policy address in the browser (http and https only).
    void OpenLink(const std::string& link);
};

}  // namespace Tollvar
