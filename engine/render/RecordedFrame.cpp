/*
 * Stores each draw call as a variant entry and plays the entries back through std::visit in the
 * order they came. Text, points, vertices and masks are copied into the entries, so the caller may
 * change its own data afterwards, while sprites are shared. Playback leaves the recording
 * unchanged, so it can be repeated until Clear starts a new one.
 */
#include "engine/render/RecordedFrame.h"

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {
// Merges the lambdas into one callable whose overload is picked by the entry's type; a call kind
// without a matching lambda does not compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Lets the lambda types be deduced, since they cannot be named.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;
}  // namespace

void RecordedFrame::Clear(Color background) {
    calls_.clear();
    background_ = background;
}

// The sprite must not be null, because Replay dereferences it.
void RecordedFrame::AddSprite(std::shared_ptr<const Sprite> sprite, const SpriteDraw& draw) {
    calls_.emplace_back(SpriteCall{std::move(sprite), draw});
}
void RecordedFrame::AddText(const std::string& text, const TextDraw& draw) { calls_.emplace_back(TextCall{text, draw}); }
void RecordedFrame::AddPolyline(const std::vector<Vector2>& points, const LineStyle& style) {
    calls_.emplace_back(LineCall{points, style});
}
void RecordedFrame::AddFill(const Rect& rect, Color color) { calls_.emplace_back(FillCall{rect, color}); }
void RecordedFrame::AddGeometry(std::shared_ptr<const Sprite> sprite, const std::vector<Vertex>& vertices,
                                const std::vector<int>& indices) {
    calls_.emplace_back(GeometryCall{std::move(sprite), vertices, indices});
}
void RecordedFrame::AddMask(const MaskDraw& mask) { calls_.emplace_back(MaskCall{mask}); }
void RecordedFrame::AddPushClip(const Rect& rect) { calls_.emplace_back(PushClipCall{rect}); }
void RecordedFrame::AddPopClip() { calls_.emplace_back(PopClipCall{}); }

void RecordedFrame::Replay(Renderer& target) const {
    target.BeginFrame(background_);
    for (const Call& call : calls_)
        std::visit(Overloaded{
                       [&](const SpriteCall& c) { target.DrawSprite(*c.sprite, c.draw); },
                       [&](const TextCall& c) { target.DrawText(c.text, c.draw); },
                       [&](const LineCall& c) { target.DrawPolyline(c.points, c.style); },
                       [&](const FillCall& c) { target.FillRect(c.rect, c.color); },
                       [&](const GeometryCall& c) { target.DrawGeometry(c.sprite.get(), c.vertices, c.indices); },
                       [&](const MaskCall& c) { target.DrawMask(c.mask); },
                       [&](const PushClipCall& c) { target.PushClip(c.rect); },
                       [&](const PopClipCall&) { target.PopClip(); },
                   },
                   call);
    target.EndFrame();
}

}  // namespace engine
