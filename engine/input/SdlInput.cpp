/*
 * Translates SDL events into InputFeed calls. Feed picks a handler by event type, and the handler
 * filters out duplicates, converts coordinates or key codes and queues the result. Mouse handlers
 * first bring the view up to date with the window, because flipping y depends on the screen
 * height. Unlisted event types are ignored.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"

namespace engine {
namespace {
// Relies on the letters and the digits each being contiguous in KeyCode.
KeyCode Offset(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

// Follows the window's size; a size that has not changed keeps any view set by the renderer.
void SyncScreen(int width, int height) {
    Vector2 size{float(width), float(height)};
    // Refitting only on a real change matters because this runs for each mouse event fed and would
    // otherwise overwrite a view set elsewhere.
    if (size != Input::View().ScreenSize()) InputFeed::FitScreen(size);
}

void SyncWindow(Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    // SDL returns null for an id with no window, for example one already destroyed; the current
    // view then stays.
    if (!window) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    SyncScreen(w, h);
}

// SDL rows count down from the top; screen positions count up from the bottom.
Vector2 FromWindow(int x, int y) { return {float(x), Input::View().ScreenSize().y - float(y)}; }
// SDL gives touches as fractions of the window from the top left. On an 800 x 600 screen, (0.25,
// 0.25) becomes (200, 450).
Vector2 FromTouch(float x, float y) {
    Vector2 size = Input::View().ScreenSize();
    return {x * size.x, (1 - y) * size.y};
}

void FeedWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: InputFeed::Focus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: InputFeed::Focus(false); break;
        // This event carries the new width and height in data1 and data2; the shown event does
        // not, so there the window is asked.
        case SDL_WINDOWEVENT_SIZE_CHANGED: SyncScreen(e.data1, e.data2); break;
        case SDL_WINDOWEVENT_SHOWN: SyncWindow(e.windowID); break;
        default: break;
    }
}

void FeedMouseButton(const SDL_MouseButtonEvent& e) {
    // SDL can synthesize mouse events from touches. Those are skipped because the finger event
    // arrives too and would otherwise be fed twice, once under the mouse's id.
    if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
    SyncWindow(e.windowID);
    Vector2 at = FromWindow(e.x, e.y);
    if (e.type == SDL_MOUSEBUTTONDOWN)
        InputFeed::ScreenPointerDown(at, kMousePointer);
    else
        InputFeed::ScreenPointerUp(at, kMousePointer);
}

void FeedMouseMotion(const SDL_MouseMotionEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID) return;
    SyncWindow(e.windowID);
    InputFeed::ScreenPointerMove(FromWindow(e.x, e.y), kMousePointer);
}

void FeedFinger(const SDL_TouchFingerEvent& e) {
    // The reverse case: touches that SDL synthesizes from the mouse are left to the mouse
    // handlers.
    if (e.touchId == SDL_MOUSE_TOUCHID) return;
    Vector2 at = FromTouch(e.x, e.y);
    // Each finger is passed on under its own id; choosing the single active pointer is left to
    // InputState.
    if (e.type == SDL_FINGERDOWN) InputFeed::ScreenPointerDown(at, e.fingerId);
    if (e.type == SDL_FINGERMOTION) InputFeed::ScreenPointerMove(at, e.fingerId);
    if (e.type == SDL_FINGERUP) InputFeed::ScreenPointerUp(at, e.fingerId);
}

void FeedKey(const SDL_KeyboardEvent& e) {
    // Auto-repeat sends further key-down events while a key is held; only the first is fed.
    if (e.repeat) return;
    KeyCode key = SdlInput::TranslateKey(e.keysym.sym);
    // Unmapped keys stop here and do not enter the queue.
    if (key == KeyCode::None) return;
    if (e.type == SDL_KEYDOWN)
        InputFeed::KeyDown(key);
    else
        InputFeed::KeyUp(key);
}
}  // namespace

KeyCode SdlInput::TranslateKey(int sdlKey) {
    // SDL's letter and digit codes are their ASCII values, so the distance from the first carries
    // over: SDLK_d is 3 past SDLK_a and gives KeyCode::D.
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return Offset(KeyCode::A, sdlKey - SDLK_a);
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return Offset(KeyCode::Alpha0, sdlKey - SDLK_0);
    switch (sdlKey) {
        case SDLK_ESCAPE:
        // The phone's back button shares Escape, which is what Input::GetBackKeyDown reads.
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_F3: return KeyCode::F3;
        default: return KeyCode::None;
    }
}

void SdlInput::Feed(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: FeedWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: FeedMouseButton(event.button); break;
        case SDL_MOUSEMOTION: FeedMouseMotion(event.motion); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: FeedKey(event.key); break;
        // The text is copied into the queued event, so it does not depend on the SDL event's
        // buffer afterwards. A typed letter normally also arrives as a key event, and the two are
        // fed independently.
        case SDL_TEXTINPUT: InputFeed::TypeText(event.text.text); break;
        default: break;
    }
}

}  // namespace engine
