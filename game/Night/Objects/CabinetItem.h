#pragma once
#include "engine/core/Behaviour.h"

namespace Night {

// A cabinet (tag "Cabinet") a crew figure can hide in.
class CabinetItem : public engine::Behaviour {
public:
    bool occupied = false;

    virtual void OpenCabinet() {}
    virtual void CloseCabinet() {}
};

}  // namespace Night
