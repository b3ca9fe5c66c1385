#pragma once
#include <string>
#include <vector>

namespace engine {

// Volume groups in decibels, each under a parent group. Sources play through one group; the
// gain of a group is its own times its parents'. Each group's volume is exposed as a parameter
// of the same name. The main mixer has "Master" with "Music" and "SoundFX" under it.
class AudioMixer {
public:
    static constexpr float kMinDecibels = -80.f;
    static constexpr float kMaxDecibels = 20.f;

    AudioMixer();  // just "Master"
    // The game's mixer; back to 0 dB everywhere on Application::Reset.
    static AudioMixer& Main();

    // Adds a group under `parent` (which must exist); false (logged) for a duplicate name.
    bool AddGroup(const std::string& name, const std::string& parent = "Master");
    bool HasGroup(const std::string& name) const;
    std::vector<std::string> GroupNames() const;

    // Sets an exposed volume in decibels, clamped to [-80, 20]; false (logged) for an unknown
    // parameter or a value that is not a number.
    bool SetFloat(const std::string& parameter, float decibels);
    // The volume in decibels; false when there is no such parameter.
    bool GetFloat(const std::string& parameter, float& decibels) const;

    // The linear gain of a group with its parents: 10^(dB/20) multiplied up to "Master".
    // An unknown group plays through "Master".
    float GroupGain(const std::string& group) const;
    // Every group back to 0 dB.
    void ResetVolumes();

    static float DecibelsToGain(float decibels);

private:
    struct Group {
        std::string name;
        int parent;  // -1 for "Master"
        float decibels = 0;
    };
    int Find(const std::string& name) const;
    std::vector<Group> groups_;
};

}  // namespace engine
