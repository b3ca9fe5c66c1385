/*
 * Finds states, parameters and clips by linear search and gives the position of the first match,
 * or -1. The loader stores these positions in place of names, so the order of the lists must not
 * change afterwards.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {
namespace {
template <class T>
int IndexByName(const std::vector<T>& items, const std::string& name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return int(i);
    return -1;
}
}  // namespace

int AnimatorController::FindState(const std::string& stateName) const { return IndexByName(states, stateName); }

int AnimatorController::FindParameter(const std::string& parameterName) const {
    return IndexByName(parameters, parameterName);
}

int AnimatorController::FindClip(const std::string& clipName) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].Name() == clipName) return int(i);
    return -1;
}

// Null also for a state of -1. The pointer leads into clips and lasts only as long as the
// controller.
const AnimationClip* AnimatorController::ClipOf(int state) const {
    if (state < 0 || state >= int(states.size())) return nullptr;
    int clip = states[size_t(state)].clip;
    return clip >= 0 && clip < int(clips.size()) ? &clips[size_t(clip)] : nullptr;
}

}  // namespace engine
