#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Sprite;

// The drawing backend: a picture of Width() x Height() pixels drawn in screen space (origin at the
// bottom-left, y up, angles counter-clockwise). A frame is BeginFrame, any draws, EndFrame.
// The world (sprites, text, lines through the main camera) draws first; an overlay such as the UI
// draws in screen space on top, using the same primitives and the clip stack for masks.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Starts a frame cleared to the colour; the clip stack starts empty.
    virtual void BeginFrame(Color background) = 0;
    // Ends the frame (the window backend shows it).
    virtual void EndFrame() = 0;

    virtual void DrawSprite(const Sprite& sprite, const SpriteDraw& draw) = 0;
    virtual void DrawText(const std::string& text, const TextDraw& draw) = 0;
    virtual void DrawPolyline(const std::vector<Vector2>& points, const LineStyle& style) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    // Triangles (three indices each) over free vertices, textured by the sprite or plain when null.
    virtual void DrawGeometry(const Sprite* sprite, const std::vector<Vertex>& vertices, const std::vector<int>& indices) = 0;
    // A coverage mask blended once over the picture. By default it is drawn as free geometry, a
    // vertex per point.
    virtual void DrawMask(const MaskDraw& mask);
    // False for a backend whose frames nobody sees: a drawer may then skip what it would only
    // prepare for the picture.
    virtual bool DrawsPixels() const { return true; }

    // Clipping: draws land only inside the intersection of the pushed rectangles.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;

    // Writes the last frame as a PNG; false (logged) when this backend has no picture or the file
    // cannot be written.
    virtual bool SavePng(const std::string& path) = 0;

    void DrawLine(Vector2 from, Vector2 to, float width, Color color) {
        DrawPolyline({from, to}, LineStyle{width, width, color, color, false});
    }
    // The size of a block of text as DrawText lays it out.
    Vector2 MeasureText(const std::string& text, float pixelSize, FontStyle style = FontStyle::Normal,
                        float lineSpacing = 1) const {
        return Fonts::Measure(text, pixelSize, style, lineSpacing);
    }

protected:
    // True when the mask's points fill its grid; otherwise false, logged.
    static bool CheckMask(const MaskDraw& mask);
};

}  // namespace engine
