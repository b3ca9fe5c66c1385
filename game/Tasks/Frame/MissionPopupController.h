#pragma once
#include "engine/core/Behaviour.h"

namespace Tasks {

// Kept on every task popup's root; it has no fields and no behaviour.
class MissionPopupController : public engine::Behaviour {};

}  // namespace Tasks
