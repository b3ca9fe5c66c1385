#pragma once
#include <string>

namespace GameTool {

// A pet row: its id (its position in the table), shop icon, skeleton (with a "default" skin and
// the pet animations) and shop name.
struct PetResourceInfo {
    int id = 0;
    std::string icon;                   // sprite name
    std::string mainSkeletonDataAsset;  // skeleton name
    std::string name;
};

}  // namespace GameTool
