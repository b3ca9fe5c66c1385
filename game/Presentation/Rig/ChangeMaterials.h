#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace GameTool {

// Gives every sprite of an object's tree one material (set-up of a template).
class ChangeMaterials : public engine::Behaviour {
public:
    std::string targetMaterial;

    // Every sprite renderer of the object and its children, inactive ones included, gets targetMaterial.
    void ChangeMaterial();
};

}  // namespace GameTool
