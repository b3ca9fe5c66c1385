/*
 * Keeps a flat list of named groups that point to their parents by index. "Master" goes in first,
 * at index 0 with parent -1, and a group can only be added under one already listed. A parent's
 * index is therefore smaller than its child's, which is what ends the walk in GroupGain. Groups
 * are not removed or reordered, so stored indexes stay valid.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AudioMixer::AudioMixer() { groups_.push_back({"Master", -1, 0}); }

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer = [] {
        AudioMixer m;
        m.AddGroup("Music");
        m.AddGroup("SoundFX");
        return m;
    }();
    return mixer;
}

int AudioMixer::Find(const std::string& name) const {
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return int(i);
    return -1;
}

bool AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
    int p = Find(parent);
    if (name.empty() || Find(name) >= 0 || p < 0) {
        Log::Error("Audio mixer cannot add group '" + name + "' under '" + parent + "'");
        return false;
    }
    groups_.push_back({name, p, 0});
    return true;
}

bool AudioMixer::HasGroup(const std::string& name) const { return Find(name) >= 0; }

std::vector<std::string> AudioMixer::GroupNames() const {
    std::vector<std::string> names;
    for (auto& g : groups_) names.push_back(g.name);
    return names;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    int i = Find(parameter);
    if (i < 0) {
        Log::Warning("Audio mixer has no exposed parameter '" + parameter + "'");
        return false;
    }
    // Infinities are refused here too, not clamped. A NaN would pass through the clamp and spoil
    // every gain multiplied from it.
    if (!std::isfinite(decibels)) {
        Log::Warning("Audio mixer parameter '" + parameter + "' ignores a value that is not a number");
        return false;
    }
    groups_[i].decibels = std::clamp(decibels, kMinDecibels, kMaxDecibels);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    int i = Find(parameter);
    if (i < 0) return false;
    decibels = groups_[i].decibels;
    return true;
}

float AudioMixer::GroupGain(const std::string& group) const {
    float gain = 1;
    // Find gives -1 for an unknown name and max lifts that to 0, the index of "Master". With
    // "SoundFX" at -20 dB and "Master" at -20 dB the result is 0.1 * 0.1 = 0.01.
    for (int i = std::max(0, Find(group)); i >= 0; i = groups_[i].parent) gain *= DecibelsToGain(groups_[i].decibels);
    return gain;
}

void AudioMixer::ResetVolumes() {
    for (auto& g : groups_) g.decibels = 0;
}

// Every 20 dB is a factor of ten in amplitude, so the lowest setting, -80 dB, is 0.0001 and not
// full silence.
float AudioMixer::DecibelsToGain(float decibels) { return std::pow(10.f, decibels / 20.f); }

}  // namespace engine
