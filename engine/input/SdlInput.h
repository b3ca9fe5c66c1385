#pragma once
#include "engine/input/KeyCode.h"

union SDL_Event;

namespace engine {

// Translates the desktop window's SDL events into InputFeed calls: the left mouse button and
// touch fingers as the pointer (SDL's mouse-from-touch and touch-from-mouse copies are skipped,
// so nothing arrives twice), key presses without auto-repeat, typed text, focus changes, and the window size
// (the canvas is letterboxed into it with InputFeed::FitScreen).
class SdlInput {
public:
    static void Feed(const SDL_Event& event);
    // The key for an SDL key code; None for keys the game does not read.
    static KeyCode TranslateKey(int sdlKey);
};

}  // namespace engine
