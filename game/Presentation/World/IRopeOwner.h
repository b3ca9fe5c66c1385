#pragma once

namespace RopeWrapper {

// The component that shoots the rope and waits for its tip to come home. When the tip is back at
// the hand the wrap controller calls RopeReturnedHome(): the owner clears its shot flag, puts away
// a key the shooter was carrying (and lets the shooter finish its hand drag) and ends the
// shooter's attack.
class IRopeOwner {
public:
    virtual ~IRopeOwner() = default;
    virtual void RopeReturnedHome() = 0;
};

}  // namespace RopeWrapper
