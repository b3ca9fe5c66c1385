/*
 * Holds one frame's draw calls by value, so that they outlive the code that issued them. The
 * recording methods append to a single list, and playback walks that list between the start and
 * end of the target's frame, with the background given to Clear.
 */
#pragma once
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

// Forward declarations are enough, as these types appear only behind references and shared
// pointers.
class Renderer;
class Sprite;

// The draw calls of one frame, kept in order to be played back on another renderer later.
class RecordedFrame {
public:
    void Clear(Color background);
    Color Background() const { return background_; }
    // Counts every recorded entry, clip pushes and pops included.
    size_t Size() const { return calls_.size(); }

    void AddSprite(std::shared_ptr<const Sprite> sprite, const SpriteDraw& draw);
    void AddText(const std::string& text, const TextDraw& draw);
    void AddPolyline(const std::vector<Vector2>& points, const LineStyle& style);
    void AddFill(const Rect& rect, Color color);
    void AddGeometry(std::shared_ptr<const Sprite> sprite, const std::vector<Vertex>& vertices, const std::vector<int>& indices);
    void AddMask(const MaskDraw& mask);
    void AddPushClip(const Rect& rect);
    void AddPopClip();

    // Draws the frame on the target, from BeginFrame to EndFrame.
    void Replay(Renderer& target) const;

private:
    struct SpriteCall {
        // Keeps the sprite alive until the recording is cleared or destroyed.
        std::shared_ptr<const Sprite> sprite;
        SpriteDraw draw;
    };
    struct TextCall {
        std::string text;
        TextDraw draw;
    };
    struct LineCall {
        std::vector<Vector2> points;
        LineStyle style;
    };
    struct FillCall {
        Rect rect;
        Color color;
    };
    struct GeometryCall {
        std::shared_ptr<const Sprite> sprite;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    struct MaskCall {
        MaskDraw mask;
    };
    struct PushClipCall {
        Rect rect;
    };
    // Carries no data; it only keeps the pop's place among the draws.
    struct PopClipCall {};
    using Call = std::variant<SpriteCall, TextCall, LineCall, FillCall, GeometryCall, MaskCall, PushClipCall, PopClipCall>;

    std::vector<Call> calls_;
    // Used when Clear was never called.
    Color background_ = Color::Black();
};

}  // namespace engine
