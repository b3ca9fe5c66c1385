#pragma once
#include "engine/core/Behaviour.h"

namespace GameTool {

// Put on an object of a demo scene: while it is enabled the ledger keeps the saved purse as it is
// (Wallet::SetDemo), so screens opened to be looked at pay and charge only on screen.
class DemoPurse : public engine::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace GameTool
