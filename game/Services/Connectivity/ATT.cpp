/*
 * Returns the static readiness flag and records that it was asked.
 */
#include "Services/Connectivity/ATT.h"

namespace Tollvar {

bool ATT::IsOSReady() {
    isChecked = true;
    return _isOSready;
}

}  // namespace Tollvar
