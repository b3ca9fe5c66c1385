#pragma once

namespace engine {

// The ear of the game: one global volume over every source and group (0 while an ad shows).
class AudioListener {
public:
    static float Volume();
    // Clamped to [0, 1] (a value that is not a number is ignored); back to 1 on Application::Reset.
    static void SetVolume(float volume);
};

}  // namespace engine
