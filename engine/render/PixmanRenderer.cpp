/*
 * Draws sprites, text, lines, meshes and alpha grids into one premultiplied in-memory picture
 * through pixman. Callers' coordinates have y going up from the bottom; the drawing code turns
 * them into rows from the top. Sprites pass through a cache of sized and tinted copies, which is
 * emptied when the sprite library's generation changes or a limit is reached. BeginFrame resets
 * the clip, drops old copies and fills the background, so it comes before a frame's draws. The
 * clip stack is reduced to one region on the target, and clippedAway_ tells draws that nothing can
 * show.
 */
#include "engine/render/PixmanRenderer.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/Fonts.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {
constexpr long kKeepFrames = 120;              // a copy not drawn for this long is dropped
constexpr long kSweepEvery = 30;               // frames between looks for such copies
constexpr size_t kMaxCopies = 4096;            // beyond this many copies (or bytes) the cache starts again
constexpr size_t kMaxCopyBytes = size_t(256) << 20;
constexpr int kMaxSizedSide = 2048;            // larger draws scale the sprite's own copy
// Corners of the polygon drawn over a line's join: eight make an octagon.
constexpr int kJoinSegments = 8;

// Coordinates far outside any picture (or not numbers) are not drawn: pixel and fixed-point
// conversions of them would overflow.
constexpr float kFarAway = 1e6f;
bool Near(float v) { return std::fabs(v) < kFarAway; }  // false for NaN too
bool Near(const Rect& r) { return Near(r.x) && Near(r.y) && Near(r.width) && Near(r.height); }
bool Near(const std::vector<Vector2>& points) {
    return std::all_of(points.begin(), points.end(), [](Vector2 p) { return Near(p.x) && Near(p.y); });
}

// Clamping comes before rounding, so that values outside 0 to 1 cannot wrap around in the byte;
// 0.5 gives 128.
uint8_t Byte(float v) { return uint8_t(std::lround(Mathf::Clamp01(v) * 255)); }
uint32_t Pack(Color c) { return uint32_t(Byte(c.r)) << 24 | uint32_t(Byte(c.g)) << 16 | uint32_t(Byte(c.b)) << 8 | Byte(c.a); }

// Premultiplied 16-bit colour from the colour's bytes (the same rounding as the SDL backend's).
pixman_color_t Premultiplied(Color c) {
    uint32_t a = Byte(c.a);
    // Adding 127 rounds the division, and 257 widens a byte so that 255 becomes exactly 65535. Red
    // 255 at alpha 128: (32640 + 127) / 255 = 128, times 257 = 32896.
    auto ch = [a](float v) { return uint16_t((uint32_t(Byte(v)) * a + 127) / 255 * 257); };
    return {ch(c.r), ch(c.g), ch(c.b), uint16_t(a * 257)};
}
// Not multiplied by alpha, because pixman takes gradient stops as straight colours and
// premultiplies after interpolating.
pixman_color_t Straight(Color c) { return {uint16_t(Byte(c.r) * 257), uint16_t(Byte(c.g) * 257), uint16_t(Byte(c.b) * 257), uint16_t(Byte(c.a) * 257)}; }

// Owns one reference to a pixman image and gives it up at the end of the scope. Copying is off
// because two owners would release the same reference twice.
struct ImageRef {
    pixman_image_t* image = nullptr;
    explicit ImageRef(pixman_image_t* i) : image(i) {}
    ~ImageRef() {
        if (image) pixman_image_unref(image);
    }
    ImageRef(const ImageRef&) = delete;
    ImageRef& operator=(const ImageRef&) = delete;
};

pixman_image_t* Solid(Color c) {
    pixman_color_t p = Premultiplied(c);
    return pixman_image_create_solid_fill(&p);
}

// RGBA bytes (rows from the top) as a new premultiplied picture.
pixman_image_t* FromRgba(const std::vector<uint8_t>& rgba, int width, int height) {
    // Fewer bytes than the size needs would let the row reads below run past the end. MakePicture
    // logs the null.
    if (rgba.size() < size_t(width) * size_t(height) * 4) return nullptr;
    pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, 0);
    if (!image) return nullptr;
    auto* bits = reinterpret_cast<uint8_t*>(pixman_image_get_data(image));
    int stride = pixman_image_get_stride(image);
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = &rgba[size_t(y) * size_t(width) * 4];
        // Rows are stepped by pixman's stride in bytes, which may be wider than the pixels of a
        // row.
        auto* out = reinterpret_cast<uint32_t*>(bits + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x, in += 4) {
            uint32_t a = in[3];
            auto pm = [a](uint32_t v) { return (v * a + 127) / 255; };
            out[x] = a << 24 | pm(in[0]) << 16 | pm(in[1]) << 8 | pm(in[2]);
        }
    }
    return image;
}

// A picture sharing part of another's pixels, so that transforms and edge rules apply to that part.
pixman_image_t* View(pixman_image_t* image, int x, int y, int width, int height) {
    // The view copies no pixels, so the parent must outlive it. Transforms, filters and repeats
    // set on a view leave the cached parent as it was. For 4-byte pixels and a stride of 256, the
    // part at (2, 1) starts 264 bytes in.
    auto* bits = reinterpret_cast<uint8_t*>(pixman_image_get_data(image));
    int stride = pixman_image_get_stride(image);
    int bpp = PIXMAN_FORMAT_BPP(pixman_image_get_format(image)) / 8;
    return pixman_image_create_bits(pixman_image_get_format(image), width, height,
                                    reinterpret_cast<uint32_t*>(bits + size_t(y) * size_t(stride) + size_t(x) * size_t(bpp)),
                                    stride);
}

pixman_fixed_t Fixed(float v) { return pixman_double_to_fixed(double(v)); }

bool Turned(float degrees) {
    // Whole turns such as 360 or -720 leave a remainder of 0 and count as straight; so does a
    // remainder a hair under 360.
    float r = std::fmod(degrees, 360.f);
    return std::fabs(r) > 1e-4f && std::fabs(std::fabs(r) - 360.f) > 1e-4f;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a size of zero, never a negative one.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

uint32_t SliceBits(float slice) {
    uint32_t bits = 0;
    // The float's own bits serve as an integer key. Zero and negative scales all become 0, the key
    // of an unsliced copy.
    if (slice > 0) std::memcpy(&bits, &slice, sizeof bits);
    return bits;
}
uint32_t SliceBits(const SpriteDraw& d) { return SliceBits(d.sliceScale); }

size_t ImageBytes(pixman_image_t* image) { return size_t(pixman_image_get_stride(image)) * size_t(pixman_image_get_height(image)); }
}  // namespace

size_t PixmanRenderer::PictureKeyHash::operator()(const PictureKey& k) const {
    uint64_t h = k.sprite * 0x9E3779B97F4A7C15ull;
    // Width and height fill separate halves of one word, so 32 x 64 and 64 x 32 mix in
    // differently. The cast through uint32_t keeps a negative height from spreading its sign over
    // the width.
    h ^= (uint64_t(uint32_t(k.width)) << 32 | uint32_t(k.height)) + 0x7F4A7C15ull + (h << 6) + (h >> 2);
    h ^= (uint64_t(k.tint) << 32 | k.slice) + 0x9E3779B9ull + (h << 6) + (h >> 2);
    h ^= (uint64_t(k.turn) << 8 | k.flips) + 0x7F4A7C15ull + (h << 6) + (h >> 2);
    return size_t(h);
}

PixmanRenderer::PixmanRenderer(int width, int height) { Resize(width, height); }

PixmanRenderer::~PixmanRenderer() {
    ReleaseAll();
    if (target_) pixman_image_unref(target_);
    if (coverage_) pixman_image_unref(coverage_);
}

void PixmanRenderer::ReleaseAll() {
    // The map holds raw references, so each is released before the entries go. Pointers obtained
    // from Picture are dead afterwards.
    for (auto& [key, picture] : pictures_) pixman_image_unref(picture.image);
    pictures_.clear();
    turnsSeen_.clear();
    pictureBytes_ = 0;
}

void PixmanRenderer::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // An unchanged size keeps the picture, its pixels and the clip stack.
    if (target_ && width == width_ && height == height_) return;
    if (target_) pixman_image_unref(target_);
    // The coverage picture matches the target's size, so it goes too; DrawMask makes a new one
    // when it needs it.
    if (coverage_) pixman_image_unref(coverage_);
    coverage_ = nullptr;
    width_ = width;
    height_ = height;
    target_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, 0);
    if (!target_) Log::Error("The off-screen picture cannot be made (" + std::to_string(width) + " x " + std::to_string(height) + ")");
    // A new target carries no clip region, so the stack is emptied to agree with it.
    clips_.clear();
    clippedAway_ = false;
}

const uint32_t* PixmanRenderer::Pixels() const { return target_ ? pixman_image_get_data(target_) : nullptr; }

int PixmanRenderer::Stride() const { return target_ ? pixman_image_get_stride(target_) : 0; }

void PixmanRenderer::DropStaleCopies() {
    // Copies are found by sprite id, not by content, so a new generation of the library makes all
    // of them suspect.
    if (spriteGeneration_ != SpriteLibrary::Generation()) {
        ReleaseAll();
        spriteGeneration_ = SpriteLibrary::Generation();
    }
    if (frame_ % kSweepEvery) return;
    // An entry not seen in the last frame or this one would fail DrawTurnedCopy's test for a held
    // turn, so nothing is lost by forgetting it.
    std::erase_if(turnsSeen_, [this](auto& entry) { return entry.second < frame_ - 1; });
    std::erase_if(pictures_, [this](auto& entry) {
        // A copy last drawn in frame 100 passes the sweep at 210 (110 frames old) and goes at 240
        // (140 frames old).
        bool stale = frame_ - entry.second.lastFrame > kKeepFrames;
        if (stale) {
            // The size is read from the image, so it has to be subtracted before the image is
            // released.
            pictureBytes_ -= ImageBytes(entry.second.image);
            pixman_image_unref(entry.second.image);
        }
        return stale;
    });
}

void PixmanRenderer::BeginFrame(Color background) {
    ++frame_;
    // A push left open by the last frame is undone before the fill, which pixman would otherwise
    // confine to that clip.
    clips_.clear();
    ApplyClip();
    DropStaleCopies();
    if (!target_) return;
    // Forcing alpha to 1 makes the picture start each frame opaque, whatever alpha the background
    // has.
    pixman_color_t c = Premultiplied(background.WithAlpha(1));
    pixman_box32_t all{0, 0, width_, height_};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, target_, &c, 1, &all);
}

pixman_image_t* PixmanRenderer::Picture(const Sprite& sprite, int width, int height, Color tint, float slice) {
    // The cache keeps ownership of what is returned: callers do not release it and use it only for
    // the current draw. Asking for a copy also renews its age, which puts off the sweep.
    PictureKey key{sprite.Id(), width, height, Pack(tint), SliceBits(slice)};
    if (auto it = pictures_.find(key); it != pictures_.end()) {
        it->second.lastFrame = frame_;
        return it->second.image;
    }
    // Making a sliced copy calls back into Picture for the sprite's own size. That nested call has
    // slice 0, so it uses another key and goes no deeper.
    pixman_image_t* image = MakePicture(sprite, width, height, tint, slice);
    if (image) Keep(key, image);
    return image;
}

void PixmanRenderer::Keep(const PictureKey& key, pixman_image_t* image) {
    // Reaching a limit empties the whole cache, including copies used earlier in the frame. A 2048
    // x 2048 copy takes 16 MiB, so sixteen of them fit in the byte limit and a seventeenth starts
    // it again.
    if (pictures_.size() >= kMaxCopies || pictureBytes_ + ImageBytes(image) > kMaxCopyBytes) ReleaseAll();
    pictureBytes_ += ImageBytes(image);
    // Takes over the caller's reference. Both callers have just found no copy under this key;
    // writing over one would lose its reference.
    pictures_[key] = {image, frame_};
}

pixman_image_t* PixmanRenderer::MakePicture(const Sprite& sprite, int width, int height, Color tint, float slice) {
    pixman_image_t* image = nullptr;
    if (slice > 0) {
        image = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, 0);
        if (image) ComposeSlices(sprite, image, slice);
    } else if (width == sprite.Width() && height == sprite.Height()) {
        // At its own size the sprite's pixels are used directly, with no resampling.
        image = FromRgba(sprite.Pixels(), width, height);
    } else {
        image = FromRgba(sprite.PixelsAt(width, height), width, height);
    }
    if (!image) {
        Log::Error("Sprite " + sprite.Name() + " cannot be made at " + std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    // An opaque white tint would multiply by one, so the pass is skipped.
    if (Pack(tint) != 0xFFFFFFFFu) {
        // The tint multiplies each channel: white through a component-alpha mask of the tint.
        pixman_color_t white{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
        ImageRef source(pixman_image_create_solid_fill(&white));
        ImageRef mask(Solid(tint));
        pixman_image_set_component_alpha(mask.image, 1);
        // IN_REVERSE scales what the picture already holds, and component alpha gives each channel
        // its own factor. The mask is premultiplied like the pixels: a red tint of 1 at half alpha
        // halves both red and alpha.
        pixman_image_composite32(PIXMAN_OP_IN_REVERSE, source.image, mask.image, image, 0, 0, 0, 0, 0, 0, width, height);
    }
    return image;
}

void PixmanRenderer::ComposeSlices(const Sprite& sprite, pixman_image_t* into, float slice) {
    // The patches come from the untinted copy, because MakePicture tints the finished result; a
    // tinted source would be tinted twice.
    pixman_image_t* whole = Picture(sprite, sprite.Width(), sprite.Height(), Color::White(), 0);
    if (!whole) return;
    const int w = sprite.Width(), h = sprite.Height();
    const int outW = pixman_image_get_width(into), outH = pixman_image_get_height(into);
    const SpriteBorder& b = sprite.Border();
    // Source edges: columns left to right, rows top to bottom.
    int l = std::clamp(int(b.left), 0, w), r = std::clamp(int(b.right), 0, w - l);
    // The second border gets only what the first leaves, so the middle is never negative: with a
    // height of 10, top 8 and bottom 5, the bottom becomes 2 and the middle 0.
    int t = std::clamp(int(b.top), 0, h), bo = std::clamp(int(b.bottom), 0, h - t);
    const int sx[4] = {0, l, w - r, w};
    const int sy[4] = {0, t, h - bo, h};
    // Destination borders, shrunk together when the picture is smaller than they are.
    float dl = float(l) * slice, dr = float(r) * slice, dt = float(t) * slice, db = float(bo) * slice;
    if (dl + dr > float(outW)) {
        // Borders of 30 and 10 in a picture 20 wide give k = 0.5, so they become 15 and 5 and fill
        // it exactly.
        float k = float(outW) / (dl + dr);
        dl *= k, dr *= k;
    }
    if (dt + db > float(outH)) {
        float k = float(outH) / (dt + db);
        dt *= k, db *= k;
    }
    // Patch edges on whole pixels shared by neighbours, so that no seam shows between patches.
    const int dx[4] = {0, int(std::lround(dl)), int(std::lround(float(outW) - dr)), outW};
    const int dy[4] = {0, int(std::lround(dt)), int(std::lround(float(outH) - db)), outH};
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) {
            int sw = sx[col + 1] - sx[col], sh = sy[row + 1] - sy[row];
            int ow = dx[col + 1] - dx[col], oh = dy[row + 1] - dy[row];
            // A missing border or a squeezed-out middle gives an empty patch, which also must not
            // reach the divisions below.
            if (sw <= 0 || sh <= 0 || ow <= 0 || oh <= 0) continue;
            ImageRef patch(View(whole, sx[col], sy[row], sw, sh));
            double kx = double(sw) / ow, ky = double(sh) / oh;
            // Pixman transforms run from destination to source. A patch 20 wide stretched over
            // columns 10 to 50 has kx = 0.5: column 10 maps to 0 and column 50 to 20.
            pixman_f_transform_t f = {{{kx, 0, -dx[col] * kx}, {0, ky, -dy[row] * ky}, {0, 0, 1}}};
            pixman_transform_t m;
            pixman_transform_from_pixman_f_transform(&m, &f);
            pixman_image_set_transform(patch.image, &m);
            pixman_image_set_filter(patch.image, sw == ow && sh == oh ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
            // Padding repeats the patch's own edge pixels, so bilinear sampling neither fades at
            // the edge nor picks up the neighbouring patch.
            pixman_image_set_repeat(patch.image, PIXMAN_REPEAT_PAD);
            pixman_image_composite32(PIXMAN_OP_SRC, patch.image, nullptr, into, dx[col], dy[row], 0, 0, dx[col], dy[row], ow, oh);
        }
}

void PixmanRenderer::Composite(pixman_image_t* image, const SourceRect& src, const Placement& place, const Color* maskColor) {
    if (target_) CompositeInto(target_, PIXMAN_OP_OVER, image, src, place, maskColor);
}

void PixmanRenderer::CompositeInto(pixman_image_t* dest, int op, pixman_image_t* image, const SourceRect& src,
                                   const Placement& place, const Color* maskColor) {
    if (src.width <= 0 || src.height <= 0) return;
    std::unique_ptr<ImageRef> solid;
    if (maskColor) solid = std::make_unique<ImageRef>(Solid(*maskColor));
    auto composite = [&](pixman_image_t* picture, int x, int y, int sx, int sy, int w, int h) {
        // With a mask colour the picture only supplies coverage and the solid supplies the colour;
        // this is how a turned line of text is painted.
        if (solid) pixman_image_composite32(pixman_op_t(op), solid->image, picture, dest, 0, 0, sx, sy, x, y, w, h);
        else pixman_image_composite32(pixman_op_t(op), picture, nullptr, dest, sx, sy, 0, 0, x, y, w, h);
    };
    const Rect& r = place.rect;
    const int destW = pixman_image_get_width(dest), destH = pixman_image_get_height(dest);
    const double H = destH;
    pixman_f_transform_t f;  // destination pixel (rows from the top) to source pixel
    int x0, y0, x1, y1;
    bool turned = Turned(place.rotation);
    if (!turned) {
        // Whole pixels as SDL's renderers place a copy: the corner and the size cut to integers.
        x0 = int(r.x), y0 = int(H - r.y - r.height);
        int w = int(r.width), h = int(r.height);
        x1 = x0 + w, y1 = y0 + h;
        // The cut to integers can leave no pixels: a rectangle 0.9 wide draws nothing here.
        if (w <= 0 || h <= 0) return;
        if (w == src.width && h == src.height && !place.flipX && !place.flipY)
            return composite(image, x0, y0, src.x, src.y, w, h);  // the plain translated blend
        double kx = double(src.width) / w, ky = double(src.height) / h;
        // A flip runs the source backwards from its far edge. For a source 4 wide drawn unscaled
        // at x0 = 10, the map is 14 - x, so pixel centre 10.5 reads 3.5 and 13.5 reads 0.5.
        f = {{{place.flipX ? -kx : kx, 0, place.flipX ? src.width + x0 * kx : -x0 * kx},
              {0, place.flipY ? -ky : ky, place.flipY ? src.height + y0 * ky : -y0 * ky},
              {0, 0, 1}}};
    } else {
        double a = double(place.rotation) * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
        double px = place.pivot.x, py = H - place.pivot.y;
        double left = r.x, top = H - r.y - r.height;
        double kx = src.width / double(r.width), ky = src.height / double(r.height);
        // Undo the turn about the pivot, then map the rectangle onto the source.
        double ux[3] = {c * kx, -s * kx, (px - left - c * px + s * py) * kx};
        double vy[3] = {s * ky, c * ky, (py - top - s * px - c * py) * ky};
        // Mirroring is applied after the turn has been undone, so the picture flips along its own
        // axes and not the screen's.
        if (place.flipX) ux[0] = -ux[0], ux[1] = -ux[1], ux[2] = src.width - ux[2];
        if (place.flipY) vy[0] = -vy[0], vy[1] = -vy[1], vy[2] = src.height - vy[2];
        f = {{{ux[0], ux[1], ux[2]}, {vy[0], vy[1], vy[2]}, {0, 0, 1}}};
        // The turned rectangle's bounds.
        double bx0 = 1e30, by0 = 1e30, bx1 = -1e30, by1 = -1e30;
        const double cx[4] = {left, left + r.width, left, left + r.width}, cy[4] = {top, top, top + r.height, top + r.height};
        for (int i = 0; i < 4; ++i) {
            double ex = cx[i] - px, ey = cy[i] - py;
            // Rows grow downward, hence the signs: at 90 degrees a corner 10 to the right of the
            // pivot lands 10 rows above it, a counter-clockwise turn.
            double X = px + c * ex + s * ey, Y = py - s * ex + c * ey;
            bx0 = std::min(bx0, X), by0 = std::min(by0, Y), bx1 = std::max(bx1, X), by1 = std::max(by1, Y);
        }
        x0 = int(std::floor(bx0)), y0 = int(std::floor(by0)), x1 = int(std::ceil(bx1)), y1 = int(std::ceil(by1));
    }
    // Trimming does not shift the picture, because the transform works on absolute destination
    // pixels. For the same reason the final call passes x0 and y0 as source coordinates too.
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, destW), y1 = std::min(y1, destH);
    if (x1 <= x0 || y1 <= y0) return;
    ImageRef view(View(image, src.x, src.y, src.width, src.height));
    pixman_transform_t m;
    pixman_transform_from_pixman_f_transform(&m, &f);
    pixman_image_set_transform(view.image, &m);
    // Flips without scaling also count as exact, so they stay as crisp as a plain copy.
    bool exact = !turned && std::fabs(f.m[0][0]) == 1 && std::fabs(f.m[1][1]) == 1;
    pixman_image_set_filter(view.image, exact ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Turned pictures fade out at their edges; straight ones keep hard edges.
    pixman_image_set_repeat(view.image, turned ? PIXMAN_REPEAT_NONE : PIXMAN_REPEAT_PAD);
    composite(view.image, x0, y0, x0, y0, x1 - x0, y1 - y0);
}

void PixmanRenderer::DrawSprite(const Sprite& sprite, const SpriteDraw& draw) {
    // Written as a negated test so that a NaN width or height is turned away as well.
    if (!target_ || clippedAway_ || !(draw.rect.width > 0 && draw.rect.height > 0) || Byte(draw.color.a) == 0) return;
    if (!Near(draw.rect) || !Near(draw.rotation)) return;
    // The pivot is a fraction of the rectangle and becomes a screen point here: 0.5 of a width of
    // 50 at x = 100 is 125.
    Placement place{draw.rect, draw.rotation,
                    {draw.rect.x + draw.pivot.x * draw.rect.width, draw.rect.y + draw.pivot.y * draw.rect.height},
                    draw.flipX, draw.flipY};
    int dw = int(std::lround(draw.rect.width)), dh = int(std::lround(draw.rect.height));
    bool sliced = draw.sliceScale > 0 && !sprite.Border().IsZero();
    bool whole = draw.uv == Rect{0, 0, 1, 1};
    // A sized copy holds the whole sprite, so a part chosen by uv skips this branch unless the
    // sprite is sliced. Very large draws skip it too and scale the sprite's own copy below.
    if ((sliced || whole) && dw > 0 && dh > 0 && dw <= kMaxSizedSide && dh <= kMaxSizedSide) {
        if (pixman_image_t* sized = Picture(sprite, dw, dh, draw.color, sliced ? draw.sliceScale : 0)) {
            // The rectangle takes the copy's rounded size, so that a straight draw needs no
            // scaling.
            place.rect = {draw.rect.x, draw.rect.y, float(dw), float(dh)};
            if (Turned(draw.rotation) && DrawTurnedCopy(sized, place, {sprite.Id(), dw, dh, Pack(draw.color), SliceBits(draw)}))
                return;
            return Composite(sized, {0, 0, dw, dh}, place);
        }
    }
    pixman_image_t* picture = Picture(sprite, sprite.Width(), sprite.Height(), draw.color, 0);
    if (!picture) return;
    float w = float(sprite.Width()), h = float(sprite.Height());
    const Rect& uv = draw.uv;
    // uv counts from the bottom and rows from the top: with a height of 64, uv.y = 0 and uv.height
    // = 0.25 start at row 48.
    SourceRect src{int(std::lround(uv.x * w)), int(std::lround((1 - uv.y - uv.height) * h)), int(std::lround(uv.width * w)),
                   int(std::lround(uv.height * h))};
    // View does not check its bounds, so the part is kept inside the sprite's pixels here. A part
    // left without any size is dropped by CompositeInto.
    src.x = std::clamp(src.x, 0, sprite.Width()), src.y = std::clamp(src.y, 0, sprite.Height());
    src.width = std::min(src.width, sprite.Width() - src.x), src.height = std::min(src.height, sprite.Height() - src.y);
    Composite(picture, src, place);
}

bool PixmanRenderer::DrawTurnedCopy(pixman_image_t* sized, const Placement& place, PictureKey key) {
    // The angle's exact bits are the key, so angles that differ in the last bit have separate
    // copies.
    std::memcpy(&key.turn, &place.rotation, sizeof key.turn);
    key.flips = uint8_t((place.flipX ? 1 : 0) | (place.flipY ? 2 : 0));
    pixman_image_t* turned = nullptr;
    if (auto it = pictures_.find(key); it != pictures_.end()) {
        it->second.lastFrame = frame_;
        turned = it->second.image;
    } else {
        // Only a turn held since the last frame earns a copy; a spinning sprite is composited turned.
        long& seen = turnsSeen_[key];
        // A turn drawn in frame 7 and again in frame 8 is held, and so is a second draw within one
        // frame. A new entry starts at 0, which would pass the first test in frame 1; the second
        // test stops that.
        bool held = seen >= frame_ - 1 && seen > 0;
        seen = frame_;
        if (!held) return false;
        turned = MakeTurnedCopy(sized, place);
        if (!turned) return false;
        // Keep may empty the cache and free `sized` with it, so only `turned` is used from here
        // on.
        Keep(key, turned);
    }
    // The copy holds the rectangle's centre at its own centre: place that on the turned centre.
    const Rect& r = place.rect;
    double a = double(place.rotation) * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    // The centre is turned about the pivot with y still going up; the change to rows comes when y
    // is computed.
    double ex = r.x + r.width * 0.5 - place.pivot.x, ey = r.y + r.height * 0.5 - place.pivot.y;
    double cx = place.pivot.x + ex * c - ey * s, cy = place.pivot.y + ex * s + ey * c;
    int w = pixman_image_get_width(turned), h = pixman_image_get_height(turned);
    // Rounding to a whole pixel lets the copy be blended one to one, without a second resampling.
    int x = int(std::lround(cx - w * 0.5)), y = int(std::lround(double(height_) - cy - h * 0.5));
    pixman_image_composite32(PIXMAN_OP_OVER, turned, nullptr, target_, 0, 0, 0, 0, x, y, w, h);
    return true;
}

pixman_image_t* PixmanRenderer::MakeTurnedCopy(pixman_image_t* sized, const Placement& place) {
    const Rect& r = place.rect;
    double a = double(place.rotation) * Mathf::Deg2Rad, c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    // The turned rectangle's bounds plus a pixel on each side for the soft edges: 40 x 20 at 45
    // degrees spans 42.4 both ways, so the copy is 45 x 45.
    int w = int(std::ceil(r.width * c + r.height * s)) + 2, h = int(std::ceil(r.width * s + r.height * c)) + 2;
    pixman_image_t* copy = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, 0);
    if (!copy) return nullptr;
    Placement local = place;
    local.rect = {(float(w) - r.width) * 0.5f, (float(h) - r.height) * 0.5f, r.width, r.height};
    // Turning about the copy's own centre leaves the real pivot out of the pixels, so sprites with
    // different pivots can share one copy.
    local.pivot = {float(w) * 0.5f, float(h) * 0.5f};
    // The copy starts transparent, so SRC stores the pixels with nothing to blend over.
    CompositeInto(copy, PIXMAN_OP_SRC, sized, {0, 0, pixman_image_get_width(sized), pixman_image_get_height(sized)}, local);
    return copy;
}

void PixmanRenderer::DrawText(const std::string& text, const TextDraw& draw) {
    if (!target_ || clippedAway_ || text.empty() || Byte(draw.color.a) == 0) return;
    if (!Near(draw.position.x) || !Near(draw.position.y) || !Near(draw.rotation) || !Near(draw.lineSpacing)) return;
    int px = Fonts::RoundSize(draw.pixelSize);
    TextLayout layout = Fonts::Layout(text, float(px), draw.style, draw.lineSpacing);
    int column = int(draw.anchor) % 3, band = int(draw.anchor) / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    // The anchor is split into thirds: value 4 gives column 1 and band 1, which moves the block
    // left by half its width and up by half its height.
    float left = draw.position.x - layout.size.x * 0.5f * float(column);
    float top = draw.position.y + layout.size.y * 0.5f * float(band);
    bool turned = Turned(draw.rotation);
    ImageRef colour(Solid(draw.color));
    // The glyph cache stays frozen while the pointers gathered in run_ are in use. Lines that are
    // skipped use `continue`, so the matching Thaw is reached.
    glyphs_.Freeze();
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const auto& line = layout.lines[i];
        if (line.text.empty() || !glyphs_.Layout(line.text, draw.style, px, run_) || run_.glyphs.empty()) continue;
        float x = std::round(left + (layout.size.x - line.width) * 0.5f * float(int(draw.alignment)));
        float lineTop = std::round(top - layout.lineHeight * float(i));
        std::vector<pixman_glyph_t> placed;
        placed.reserve(run_.glyphs.size());
        for (const auto& g : run_.glyphs) placed.push_back({g.x, g.y, g.glyph});
        if (!turned) {
            pixman_composite_glyphs_no_mask(PIXMAN_OP_OVER, colour.image, target_, 0, 0, int(x), height_ - int(lineTop),
                                            glyphs_.Pixman(), int(placed.size()), placed.data());
            continue;
        }
        // A turned line: its coverage first, then the colour through it, turned about the anchor.
        ImageRef mask(pixman_image_create_bits(PIXMAN_a8, std::max(1, run_.width), std::max(1, run_.height), nullptr, 0));
        if (!mask.image) continue;
        pixman_color_t white{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
        ImageRef ink(pixman_image_create_solid_fill(&white));
        // ADD saturates, so overlapping glyphs merge into one coverage and a translucent colour is
        // laid over them just once.
        pixman_composite_glyphs_no_mask(PIXMAN_OP_ADD, ink.image, mask.image, 0, 0, 0, 0, glyphs_.Pixman(), int(placed.size()),
                                        placed.data());
        // Each line uses the draw position as its pivot, so a block of several lines turns as one
        // piece.
        Placement place{{x, lineTop - float(run_.height), float(run_.width), float(run_.height)}, draw.rotation, draw.position};
        Composite(mask.image, {0, 0, run_.width, run_.height}, place, &draw.color);
    }
    glyphs_.Thaw();
}

void PixmanRenderer::DrawTriangles(pixman_image_t* source, const std::vector<Vector2>& points, const std::vector<int>& indices) {
    std::vector<pixman_triangle_t> tris;
    tris.reserve(indices.size() / 3);
    auto at = [&](int i) { return pixman_point_fixed_t{Fixed(points[size_t(i)].x), Fixed(float(height_) - points[size_t(i)].y)}; };
    // One or two indices left over at the end are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) tris.push_back({at(indices[i]), at(indices[i + 1]), at(indices[i + 2])});
    // The triangles collect in one a8 mask and the source is blended through it once, so overlaps
    // within a call do not darken. The zero offsets keep source coordinates equal to target
    // pixels, which the ramps and mesh maps rely on.
    if (!tris.empty()) pixman_composite_triangles(PIXMAN_OP_OVER, source, target_, PIXMAN_a8, 0, 0, 0, 0, int(tris.size()), tris.data());
}

void PixmanRenderer::DrawPolyline(const std::vector<Vector2>& points, const LineStyle& style) {
    if (!target_ || clippedAway_ || points.size() < 2 || !Near(points)) return;
    if (!Near(style.startWidth) || !Near(style.endWidth)) return;
    const std::vector<Vector2>& p = points;
    bool loop = style.loop && p.size() > 2;
    size_t segments = loop ? p.size() : p.size() - 1;
    // Width and colour follow the distance travelled along the line.
    std::vector<float> along(p.size() + 1, 0.f);
    // A loop's closing segment ends at index p.size(), hence the extra entry: a square with sides
    // of 10 gives 0, 10, 20, 30, 40.
    for (size_t i = 0; i < segments; ++i) along[i + 1] = along[i] + (p[(i + 1) % p.size()] - p[i]).Magnitude();
    // The floor avoids a division by zero when the points coincide.
    float total = std::max(along[segments], 1e-4f);
    // Half the width: the distance from the centre line to each side.
    auto widthAt = [&](size_t i) { return Mathf::LerpUnclamped(style.startWidth, style.endWidth, along[i] / total) * 0.5f; };
    auto colourAt = [&](size_t i) { return Color::Lerp(style.startColor, style.endColor, along[i] / total); };
    bool oneColour = Pack(style.startColor) == Pack(style.endColor);
    std::vector<Vector2> v;
    std::vector<int> idx;
    auto flush = [&](Color c) {
        if (!idx.empty()) {
            ImageRef solid(Solid(c));
            DrawTriangles(solid.image, v, idx);
        }
        v.clear();
        idx.clear();
    };
    for (size_t i = 0; i < segments; ++i) {
        Vector2 a = p[i], b = p[(i + 1) % p.size()];
        float len = (b - a).Magnitude();
        // Points that nearly coincide give no direction, and the normal below divides by the
        // length.
        if (len < 1e-4f) continue;
        // The unit normal to the left of the segment: from (0, 0) to (3, 4) it is (-0.8, 0.6).
        Vector2 n{-(b.y - a.y) / len, (b.x - a.x) / len};
        float ha = widthAt(i), hb = widthAt(i + 1);
        int base = int(v.size());
        v.insert(v.end(), {a + n * ha, a - n * ha, b + n * hb, b - n * hb});
        idx.insert(idx.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
        // One-colour segments stay in v and idx until the last flush, together with the joins, so
        // that a translucent line is blended once and shows no darker spots where pieces overlap.
        if (oneColour) continue;
        // A colour ramp along the segment.
        pixman_point_fixed_t from{Fixed(a.x), Fixed(float(height_) - a.y)}, to{Fixed(b.x), Fixed(float(height_) - b.y)};
        pixman_gradient_stop_t stops[2] = {{0, Straight(colourAt(i))}, {pixman_fixed_1, Straight(colourAt(i + 1))}};
        ImageRef ramp(pixman_image_create_linear_gradient(&from, &to, stops, 2));
        // Padding carries the end colours past the ramp, covering antialiased pixels just outside
        // the segment.
        pixman_image_set_repeat(ramp.image, PIXMAN_REPEAT_PAD);
        DrawTriangles(ramp.image, v, idx);
        v.clear();
        idx.clear();
    }
    // An open line has joins only at its inner points; a loop has one at each point.
    for (size_t i = loop ? 0 : 1; i < (loop ? p.size() : p.size() - 1); ++i) {
        float radius = widthAt(i);
        // The radius is half the width, so joins appear from a line width of 3 pixels up.
        if (radius < 1.5f) continue;
        int centre = int(v.size());
        v.push_back(p[i]);
        for (int k = 0; k < kJoinSegments; ++k) {
            float a = 2 * Mathf::PI * float(k) / kJoinSegments;
            v.push_back(p[i] + Vector2{std::cos(a), std::sin(a)} * radius);
            // The modulo closes the fan: for k = 7 the last corner is the first one again.
            idx.insert(idx.end(), {centre, centre + 1 + k, centre + 1 + (k + 1) % kJoinSegments});
        }
        if (!oneColour) flush(colourAt(i));
    }
    // With a single colour this draws the whole line; with a ramp the lists are already empty and
    // nothing happens.
    flush(style.startColor);
}

void PixmanRenderer::FillRect(const Rect& rect, Color color) {
    if (!target_ || clippedAway_ || !(rect.width > 0 && rect.height > 0) || Byte(color.a) == 0) return;
    if (!Near(rect)) return;
    int x0 = int(rect.x), y0 = int(float(height_) - rect.y - rect.height);
    // A thin rectangle still covers a pixel: a height of 0.4 is cut to 0 and raised to 1.
    int x1 = x0 + std::max(1, int(rect.width)), y1 = y0 + std::max(1, int(rect.height));
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, width_), y1 = std::min(y1, height_);
    if (x1 <= x0 || y1 <= y0) return;
    pixman_color_t c = Premultiplied(color);
    pixman_box32_t box{x0, y0, x1, y1};
    pixman_image_fill_boxes(PIXMAN_OP_OVER, target_, &c, 1, &box);
}

void PixmanRenderer::DrawGeometry(const Sprite* sprite, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    if (!target_ || clippedAway_ || indices.size() < 3) return;
    std::vector<int> idx;
    for (int i : indices)
        if (i >= 0 && size_t(i) < vertices.size()) idx.push_back(i);
    // Cut to whole triangles: seven usable indices leave six.
    idx.resize(idx.size() / 3 * 3);
    if (idx.empty()) return;
    // One colour for the whole mesh: the vertices' own when they agree, their average otherwise.
    Color colour{0, 0, 0, 0};
    for (int i : idx) {
        const Color& c = vertices[size_t(i)].color;
        // The sum runs over indices, so a vertex shared by two triangles weighs twice.
        colour = {colour.r + c.r, colour.g + c.g, colour.b + c.b, colour.a + c.a};
    }
    float n = float(idx.size());
    colour = {colour.r / n, colour.g / n, colour.b / n, colour.a / n};
    std::vector<Vector2> points;
    points.reserve(vertices.size());
    for (const Vertex& q : vertices) points.push_back(q.position);
    if (!Near(points)) return;
    if (!sprite) {
        bool uniform = std::all_of(idx.begin(), idx.end(), [&](int i) { return vertices[size_t(i)].color == vertices[size_t(idx[0])].color; });
        if (uniform) {
            ImageRef solid(Solid(colour));
            return DrawTriangles(solid.image, points, idx);
        }
        // Vertex colours that differ: each triangle takes its corners' average.
        for (size_t t = 0; t + 2 < idx.size(); t += 3) {
            Color c{0, 0, 0, 0};
            for (size_t k = 0; k < 3; ++k) {
                const Color& v = vertices[size_t(idx[t + k])].color;
                c = {c.r + v.r / 3, c.g + v.g / 3, c.b + v.b / 3, c.a + v.a / 3};
            }
            if (c.a <= 0.002f) continue;
            ImageRef solid(Solid(c));
            DrawTriangles(solid.image, points, {idx[t], idx[t + 1], idx[t + 2]});
        }
        return;
    }
    // The averaged colour becomes the cached picture's tint, so a textured mesh has one tint
    // throughout.
    pixman_image_t* picture = Picture(*sprite, sprite->Width(), sprite->Height(), colour, 0);
    if (!picture) return;
    // The texture maps affinely onto the mesh: found from its first triangle with an area.
    const double H = height_, w = sprite->Width(), h = sprite->Height();
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        const Vertex* q[3] = {&vertices[size_t(idx[t])], &vertices[size_t(idx[t + 1])], &vertices[size_t(idx[t + 2])]};
        // The columns of both matrices are the triangle's corners, on screen and in the texture.
        pixman_f_transform_t screen = {{{q[0]->position.x, q[1]->position.x, q[2]->position.x},
                                        {H - q[0]->position.y, H - q[1]->position.y, H - q[2]->position.y},
                                        {1, 1, 1}}};
        pixman_f_transform_t texel = {{{q[0]->uv.x * w, q[1]->uv.x * w, q[2]->uv.x * w},
                                       {(1 - q[0]->uv.y) * h, (1 - q[1]->uv.y) * h, (1 - q[2]->uv.y) * h},
                                       {1, 1, 1}}};
        pixman_f_transform_t inverse, map;
        // A triangle without area has no inverse, so the next one is tried; if none has one,
        // nothing is drawn.
        if (!pixman_f_transform_invert(&inverse, &screen)) continue;
        // The inverse takes a screen corner to a unit vector, which then picks that corner's texel
        // column: corner 0 becomes (1, 0, 0) and selects the first.
        pixman_f_transform_multiply(&map, &texel, &inverse);
        ImageRef view(View(picture, 0, 0, sprite->Width(), sprite->Height()));
        pixman_transform_t m;
        pixman_transform_from_pixman_f_transform(&m, &map);
        pixman_image_set_transform(view.image, &m);
        pixman_image_set_filter(view.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(view.image, PIXMAN_REPEAT_PAD);
        return DrawTriangles(view.image, points, idx);
    }
}

void PixmanRenderer::DrawMask(const MaskDraw& mask) {
    if (!target_ || clippedAway_) return;
    // SpreadMask indexes the alpha grid by rows and columns with no check of its own, so this
    // comes first.
    if (!CheckMask(mask)) return;
    const Rect& r = mask.rect;
    if (!Near(r) || !(r.width > 0 && r.height > 0) || Byte(mask.color.a) == 0) return;
    // Rounded outward, so that pixels the rectangle only partly covers are included.
    int x0 = std::max(0, int(std::floor(r.x))), x1 = std::min(width_, int(std::ceil(r.x + r.width)));
    int y0 = std::max(0, int(std::floor(float(height_) - r.y - r.height))), y1 = std::min(height_, int(std::ceil(float(height_) - r.y)));
    if (x1 <= x0 || y1 <= y0) return;
    // Made on first use and kept until a resize. Old coverage can stay outside the rectangle,
    // because only the part written now is composited.
    if (!coverage_) coverage_ = pixman_image_create_bits(PIXMAN_a8, width_, height_, nullptr, 0);
    if (!coverage_) return;
    SpreadMask(mask, x0, y0, x1, y1);
    ImageRef colour(Solid(mask.color));
    pixman_image_composite32(PIXMAN_OP_OVER, colour.image, coverage_, target_, 0, 0, x0, y0, x0, y0, x1 - x0, y1 - y0);
}

void PixmanRenderer::SpreadMask(const MaskDraw& mask, int x0, int y0, int x1, int y1) {
    // Each pixel's centre between two points of the grid: their indexes and the far one's weight of 256.
    struct Tap {
        int near, far;
        uint32_t weight;
    };
    auto taps = [](int from, int to, float start, float length, int points) {
        std::vector<Tap> out;
        out.reserve(size_t(to - from));
        const float last = float(points - 1);
        for (int p = from; p < to; ++p) {
            // The outer grid points lie on the rectangle's edges. With 5 points over 100 pixels
            // from 0, pixel 12 gives 12.5 / 100 * 4 = 0.5: near 0, far 1, weight 128.
            float t = std::clamp((float(p) + 0.5f - start) / length * last, 0.f, last);
            int near = std::min(int(t), points - 1);
            out.push_back({near, std::min(near + 1, points - 1), uint32_t(std::lround((t - float(near)) * 256))});
        }
        return out;
    };
    const Rect& r = mask.rect;
    const std::vector<Tap> across = taps(x0, x1, r.x, r.width, mask.columns);
    const std::vector<Tap> down = taps(y0, y1, float(height_) - r.y - r.height, r.height, mask.rows);
    // The taps ascend, so the first and last bound the grid columns needed; a mask partly off the
    // picture skips the rest.
    const int first = across.front().near, last = across.back().far;
    std::vector<uint32_t> line(size_t(mask.columns));  // one row of the grid between two, times 256
    auto* bits = reinterpret_cast<uint8_t*>(pixman_image_get_data(coverage_));
    const size_t stride = size_t(pixman_image_get_stride(coverage_));
    for (int y = y0; y < y1; ++y) {
        const Tap& row = down[size_t(y - y0)];
        const uint8_t* a = &mask.alpha[size_t(row.near) * size_t(mask.columns)];
        const uint8_t* b = &mask.alpha[size_t(row.far) * size_t(mask.columns)];
        uint32_t low = UINT32_MAX, high = 0;
        for (int i = first; i <= last; ++i) {
            uint32_t v = uint32_t(a[i]) * (256 - row.weight) + uint32_t(b[i]) * row.weight;
            line[size_t(i)] = v;
            low = std::min(low, v), high = std::max(high, v);
        }
        uint8_t* out = bits + size_t(y) * stride + size_t(x0);
        if (low == high) {  // most rows of a night: the full darkness all along
            // Equals the general formula for a constant row: 200 * 256 = 51200, and (51200 + 128)
            // >> 8 is 200.
            std::memset(out, int((low + 128) >> 8), size_t(x1 - x0));
            continue;
        }
        // Two weights of 256 scale the value by 65536; adding 32768 rounds before the shift. The
        // largest sum, 255 * 65536 + 32768, fits in 32 bits.
        for (const Tap& t : across)
            *out++ = uint8_t((line[size_t(t.near)] * (256 - t.weight) + line[size_t(t.far)] * t.weight + 32768) >> 16);
    }
}

void PixmanRenderer::PushClip(const Rect& rect) {
    // Each entry is already cut by the one beneath, so the top alone is the clip: (0, 0, 100, 100)
    // and then (50, 50, 100, 100) leave (50, 50, 50, 50).
    clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
    ApplyClip();
}

void PixmanRenderer::PopClip() {
    // A pop without a push is ignored.
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void PixmanRenderer::ApplyClip() {
    clippedAway_ = false;
    if (!target_) return;
    if (clips_.empty()) {
        pixman_image_set_clip_region32(target_, nullptr);
        return;
    }
    const Rect& pushed = clips_.back();
    // NaN cannot be converted to a pixel, so such a clip hides everything until it is popped.
    if (std::isnan(pushed.x) || std::isnan(pushed.y) || std::isnan(pushed.width) || std::isnan(pushed.height)) {
        clippedAway_ = true;
        return;
    }
    // Bounds a huge rectangle before its edges are converted to int, where it would overflow.
    const Rect c = Intersect(pushed, {-kFarAway, -kFarAway, 2 * kFarAway, 2 * kFarAway});
    int x0 = int(std::floor(c.x)), x1 = int(std::ceil(c.x + c.width));
    int y0 = int(std::floor(float(height_) - c.y - c.height)), y1 = int(std::ceil(float(height_) - c.y));
    clippedAway_ = c.width <= 0 || c.height <= 0 || x1 <= x0 || y1 <= y0;
    // The target keeps its former region in this case, so a draw has to test clippedAway_ before
    // it touches the target.
    if (clippedAway_) return;
    pixman_region32_t region;
    pixman_region32_init_rect(&region, x0, y0, unsigned(x1 - x0), unsigned(y1 - y0));
    pixman_image_set_clip_region32(target_, &region);
    // Pixman has copied the region into the image, so the local one is released.
    pixman_region32_fini(&region);
}

bool PixmanRenderer::SavePng(const std::string& path) {
    if (!target_) {
        Log::Error("Cannot write the screenshot " + path + ": there is no off-screen picture");
        return false;
    }
    std::string error;
    if (!PngWriter::WritePremultiplied(path, Pixels(), width_, height_, Stride(), error)) {
        Log::Error("Cannot write the screenshot " + path + ": " + error);
        return false;
    }
    Log::Info("Screenshot written to " + path);
    return true;
}

Color PixmanRenderer::PixelAt(int x, int y) const {
    if (!target_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // y counts from the bottom, so y = 0 reads the last row.
    int row = height_ - 1 - y;
    uint32_t p = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(Pixels()) + size_t(row) * size_t(Stride()))[x];
    uint32_t a = p >> 24;
    if (a == 0) return Color::Clear();
    // Undoes the premultiplication with rounding: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    // The cap covers a channel larger than its alpha, and zero alpha has already returned.
    auto ch = [a](uint32_t v) { return uint8_t(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); };
    return Color::FromBytes(ch((p >> 16) & 255), ch((p >> 8) & 255), ch(p & 255), uint8_t(a));
}

}  // namespace engine
