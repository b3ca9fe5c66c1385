#pragma once

namespace engine {

// ALSA prints a dozen lines of its own to stderr when SDL looks for an audio device on a machine
// without a sound card. The audio system already logs the outcome in one line, so on such machines
// ALSA's printer is replaced by a silent one (through the same shared library SDL loads).
class SoundCardMessages {
public:
    // Silences ALSA when the machine has no sound card; returns whether it did.
    static bool SilenceWithoutSoundCard();
    // Whether /proc/asound lists no card (or does not exist).
    static bool NoSoundCard();
};

}  // namespace engine
