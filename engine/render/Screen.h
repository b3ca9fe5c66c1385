#pragma once

namespace engine {

// The size in pixels of the picture the game draws (the 9:16 content area of the window, or the
// off-screen image). Screen points have their origin at the bottom-left corner, y up.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int Width();
    static int Height();
    static void SetSize(int width, int height);  // the render backend keeps this current
};

}  // namespace engine
