#pragma once
#include "engine/core/Behaviour.h"

namespace Tollvar {

// A component without behaviour that screens may carry.
class OpenUrls : public engine::Behaviour {};

}  // namespace Tollvar
