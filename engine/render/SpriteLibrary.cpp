/*
 * Turns the JSON sprite table into shared sprites by name and answers lookups from it. The state
 * is one function-local static reached through S(). A lookup that finds no run-time picture makes
 * sure the table is loaded, and Load hands each entry to EntryParser, which yields a sprite or
 * reports a fault and yields null. Run-time pictures sit in a map of their own, so replacing the
 * table leaves them in place. Changes to either map raise a generation counter, which holders
 * compare to learn that a cached sprite may be stale.
 */
#include "engine/render/SpriteLibrary.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/json/ContentNode.h"
#include "engine/json/ContentReader.h"

namespace engine {
namespace {
struct LibraryState {
    bool loaded = false;
    // Starts at 1 and only rises, which leaves 0 free for a holder to mean "not looked up yet".
    uint64_t generation = 1;
    std::map<std::string, std::shared_ptr<const Sprite>> sprites;
    std::map<std::string, std::shared_ptr<const Sprite>> pictures;  // made at run time
    std::set<std::string> missingLogged;
    bool resetHooked = false;
};

LibraryState& S() {
    static LibraryState s;
    if (!s.resetHooked) {
        // Set before the hook is registered: the hook calls S() itself, and the flag keeps
        // registration to a single time.
        s.resetHooked = true;
        Application::AddResetHook([] {
            SpriteLibrary::ForgetMissing();
            // The generation rises only if pictures were dropped; with none, names resolve as
            // before and cached sprites stay valid.
            if (!S().pictures.empty()) {
                S().pictures.clear();
                S().generation += 1;
            }
        });
    }
    return s;
}

void EnsureLoaded() {
    // Both outcomes of Reload set the loaded flag, so a missing or unusable file is not read again
    // at every lookup.
    if (!S().loaded) SpriteLibrary::Reload();
}

// Reads two hex digits per channel: i runs 1, 3, 5 and, with alpha, 7, so i / 2 gives the slots 0
// to 3. "#FF8000" becomes 255, 128, 0 and keeps the preset alpha of 255.
std::optional<Color> ParseColor(const std::string& s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    unsigned bytes[4] = {0, 0, 0, 255};
    for (size_t i = 1; i < s.size(); i += 2) {
        auto [end, ec] = std::from_chars(s.data() + i, s.data() + i + 2, bytes[i / 2], 16);
        // A pair such as "1G" parses without an error but stops after one digit; comparing the end
        // pointer rejects it.
        if (ec != std::errc() || end != s.data() + i + 2) return std::nullopt;
    }
    return Color::FromBytes(int(bytes[0]), int(bytes[1]), int(bytes[2]), int(bytes[3]));
}

// One entry of the "sprites" object. Each fault is reported as "file: sprites.Name.field: needs
// ..." and leaves the sprite out.
class EntryParser {
public:
    // The name and the entry are kept by reference, so both must outlive the parser; Load uses it
    // as a temporary within one loop step.
    EntryParser(const std::string& name, const ContentNode& entry, float defaultPpu)
        : name_(name), entry_(entry), defaultPpu_(defaultPpu) {}

    // Fills a local SpriteSource and builds the sprite only at the end, so an early return
    // discards everything read so far. An absent optional field leaves its default untouched,
    // while a present but malformed one rejects the whole entry.
    std::shared_ptr<const Sprite> Parse() {
        if (!entry_.IsObject()) return Fail("", "an object");
        SpriteSource src;
        // Counts the kinds present, so an entry with none and an entry with two are caught by the
        // same test.
        int kinds = int(entry_.Has("shape")) + int(entry_.Has("image")) + int(entry_.Has("layers"));
        if (kinds != 1) return Fail("shape", "exactly one of \"shape\", \"layers\" and \"image\"");
        if (entry_.Has("image")) {
            ContentNode image = entry_.Member("image");
            if (!image.IsString() || image.AsText()->empty()) return Fail("image", "a file path under the content folder");
            src.imagePath = *image.AsText();
        } else {
            auto size = Numbers(entry_, "size", 2, 1);
            if (!size) return Fail("size", "two pixel sizes of 1 or more");
            // Fractions are cut off: 64.9 gives 64. The minimum of 1 checked above keeps the
            // result from becoming 0.
            src.width = int((*size)[0]);
            src.height = int((*size)[1]);
            if (entry_.Has("shape")) {
                src.shape = ReadShape(entry_);
                if (!src.shape) return nullptr;
            } else if (!ReadLayers(src)) {
                return nullptr;
            }
        }
        // These helpers report their own faults, so a plain null is returned here; calling Fail as
        // well would log the fault twice.
        if (!ReadColor(entry_, entry_, "color", src.color) || !Number(entry_, "radius", src.radius) ||
            !Number(entry_, "thickness", src.thickness) ||
            !ReadOutline(entry_, src.outlineWidth, src.outlineColor))
            return nullptr;
        Vector2 pivot{0.5f, 0.5f};
        if (entry_.Has("pivot")) {
            // The very low minimum lets a pivot lie outside the picture, negative fractions
            // included.
            auto p = Numbers(entry_, "pivot", 2, -1e9f);
            if (!p) return Fail("pivot", "two numbers");
            pivot = {(*p)[0], (*p)[1]};
        }
        float ppu = defaultPpu_;
        if (entry_.Has("pixelsPerUnit")) {
            auto v = Quiet(entry_.Member("pixelsPerUnit"));
            if (!v || *v <= 0) return Fail("pixelsPerUnit", "a number above 0");
            ppu = *v;
        }
        SpriteBorder border;
        if (entry_.Has("border")) {
            auto b = Numbers(entry_, "border", 4, 0);
            if (!b) return Fail("border", "four pixel widths [left, bottom, right, top], 0 or more");
            border = {(*b)[0], (*b)[1], (*b)[2], (*b)[3]};
        }
        return std::make_shared<Sprite>(name_, std::move(src), pivot, ppu, border);
    }

private:
    std::shared_ptr<const Sprite> Fail(const std::string& field, const std::string& need) const {
        return Fail(entry_, field, need);
    }
    std::shared_ptr<const Sprite> Fail(const ContentNode& node, const std::string& field, const std::string& need) const {
        node.Problem(field, "needs " + need + "; the sprite is left out");
        return nullptr;
    }
    // Reports a missing or unknown shape itself, on the entry or layer passed in, so callers just
    // stop on an empty result.
    std::optional<SpriteShape> ReadShape(const ContentNode& node) const {
        ContentNode shape = node.Member("shape");
        auto parsed = shape.IsString() ? EnumParse<SpriteShape>(*shape.AsText()) : std::nullopt;
        if (!parsed) Fail(node, "shape", "one of Rectangle, RoundedRectangle, Circle, Triangle, Ring, Arrow");
        return parsed;
    }
    // "layers": [{"shape", "size", optional "at" (the centre, pixels from the bottom-left; default
    // the sprite's centre), "rotation" (degrees), "color", "radius", "thickness", "outline",
    // "grow" (pixels the shape is widened by)}].
    bool ReadLayers(SpriteSource& src) const {
        // Needs src.width and src.height set beforehand, since they give the default centre. One
        // bad layer fails the whole sprite. In the returns below, the comma runs Fail for its
        // report and then yields false.
        ContentNode list = entry_.Member("layers");
        if (!list.IsArray() || list.Size() == 0) return Fail("layers", "a list of shapes"), false;
        for (const ContentNode& node : list.Elements()) {
            SpriteLayer layer;
            if (!node.IsObject()) return Fail(node, "", "an object"), false;
            auto shape = ReadShape(node);
            if (!shape) return false;
            layer.shape = *shape;
            auto size = Numbers(node, "size", 2, 0.01f);
            if (!size) return Fail(node, "size", "two pixel sizes above 0"), false;
            layer.size = {(*size)[0], (*size)[1]};
            // The middle of the sprite's box, not of the layer: a 128 by 64 sprite gives (64, 32).
            layer.centre = {float(src.width) / 2, float(src.height) / 2};
            if (node.Has("at")) {
                auto at = Numbers(node, "at", 2, -1e6f);
                if (!at) return Fail(node, "at", "two pixel positions"), false;
                layer.centre = {(*at)[0], (*at)[1]};
            }
            if (node.Has("rotation")) {
                auto turn = Quiet(node.Member("rotation"));
                if (!turn) return Fail(node, "rotation", "degrees"), false;
                layer.rotation = *turn;
            }
            if (!ReadColor(node, node, "color", layer.color) || !Number(node, "radius", layer.radius) ||
                !Number(node, "grow", layer.grow) ||
                !Number(node, "thickness", layer.thickness) || !ReadOutline(node, layer.outlineWidth, layer.outlineColor))
                return false;
            src.layers.push_back(layer);
        }
        return true;
    }
    bool ReadOutline(const ContentNode& node, float& width, Color& color) const {
        if (!node.Has("outline")) return true;
        ContentNode o = node.Member("outline");
        // Every way the width can be unusable collapses to -1, so the single test w < 0 below
        // covers a missing, non-numeric or negative width.
        float w = o.IsObject() && o.Member("width").Value() && o.Member("width").Value()->is_number()
                      ? o.Member("width").AsFloat().value_or(-1.f)
                      : -1.f;
        // The colour's presence is tested separately because ReadColor accepts an absent key. Its
        // own report is turned off so that the fault is logged once, against "outline".
        if (w < 0 || !o.Has("color") || !ReadColor(node, o, "color", color, false))
            return Fail(node, "outline", "{\"width\": pixels, \"color\": \"#RRGGBB\"}"), false;
        width = w;
        return true;
    }
    // A finite float, without a report of its own: the caller names what the field needs.
    static std::optional<float> Quiet(const ContentNode& n) {
        const auto* v = n.Value();
        if (!v || !v->is_number()) return std::nullopt;
        double d = v->get<double>();
        // The range is checked as a double before narrowing: 1e39 is finite as a double but does
        // not fit a float.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        return float(d);
    }
    // A list of `count` numbers, each at least `min`.
    static std::optional<std::vector<float>> Numbers(const ContentNode& node, const char* key, size_t count, float min) {
        ContentNode list = node.Member(key);
        // The length must match exactly, so callers can index the result up to count - 1 without
        // checking.
        if (!list.IsArray() || list.Size() != count) return std::nullopt;
        std::vector<float> out;
        for (const ContentNode& item : list.Elements()) {
            auto v = Quiet(item);
            if (!v || *v < min) return std::nullopt;
            out.push_back(*v);
        }
        return out;
    }
    // `owner` holds the colour; faults are reported on `node`, the entry or layer it belongs to.
    bool ReadColor(const ContentNode& node, const ContentNode& owner, const char* key, Color& out, bool report = true) const {
        // Absent counts as success and leaves out as it was, which is how the defaults survive;
        // out is written only after a full parse.
        if (!owner.Has(key)) return true;
        ContentNode value = owner.Member(key);
        auto c = value.IsString() ? ParseColor(*value.AsText()) : std::nullopt;
        if (!c) {
            if (report) Fail(node, key, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return false;
        }
        out = *c;
        return true;
    }
    // Like ReadColor, returns true and keeps the default for an absent key; negative values are
    // reported and refused.
    bool Number(const ContentNode& node, const char* key, float& out) const {
        if (!node.Has(key)) return true;
        auto v = Quiet(node.Member(key));
        if (!v || *v < 0) return Fail(node, key, "a number, 0 or more"), false;
        out = *v;
        return true;
    }

    const std::string& name_;
    const ContentNode& entry_;
    float defaultPpu_;
};
}  // namespace

std::shared_ptr<const Sprite> SpriteLibrary::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto s = Find(name)) return s;
    // insert tells whether the name was new, so only the first miss logs until the set is cleared
    // or the name removed from it.
    if (S().missingLogged.insert(name).second)
        Log::Warning("Sprite " + name + " is not in " + kFile + "; drawing the placeholder");
    return Sprite::Placeholder();
}

std::shared_ptr<const Sprite> SpriteLibrary::Find(const std::string& name) {
    // Pictures are searched before the table is loaded, so they shadow table sprites and a hit
    // here does not trigger a load.
    if (auto picture = S().pictures.find(name); picture != S().pictures.end()) return picture->second;
    EnsureLoaded();
    auto it = S().sprites.find(name);
    return it == S().sprites.end() ? nullptr : it->second;
}

// Lists the table only, not the run-time pictures; the map's ordering makes the names sorted.
std::vector<std::string> SpriteLibrary::Names() {
    EnsureLoaded();
    std::vector<std::string> names;
    for (auto& [name, sprite] : S().sprites) names.push_back(name);
    return names;
}

// The old table is cleared and the generation raised before parsing, so holders let go of old
// sprites even when the text turns out unusable. Returns true although single entries may have
// been left out.
bool SpriteLibrary::Load(const std::string& text, const std::string& file) {
    auto& s = S();
    s.loaded = true;
    ++s.generation;
    s.sprites.clear();
    s.missingLogged.clear();
    ContentReader reader(file);
    if (!reader.Parse(text)) {
        reader.Problem("", "no sprites are loaded");
        return false;
    }
    ContentNode root = reader.Root();
    float ppu = 100;
    if (root.Has("pixelsPerUnit")) {
        // The fallback of 0 fails the test below, so it ends in the same report as a zero or
        // negative value, and 100 stays in force.
        float value = root.FloatOr("pixelsPerUnit", 0);
        if (value > 0) ppu = value;
        else reader.Problem("pixelsPerUnit", "needs a number above 0; using 100");
    }
    ContentNode sprites = root.Member("sprites");
    if (!sprites.IsObject()) {
        reader.Problem("sprites", "needs an object of sprites by name; no sprites are loaded");
        return false;
    }
    for (auto& [name, entry] : sprites.Members())
        if (auto sprite = EntryParser(name, entry, ppu).Parse()) s.sprites[name] = std::move(sprite);
    return true;
}

bool SpriteLibrary::Reload() {
    auto text = Resources::LoadText(kFile);
    if (!text) {
        // With no text the table counts as loaded but empty, and the generation still rises so
        // that cached sprites are looked up again.
        S().loaded = true;
        S().sprites.clear();
        ++S().generation;
        return false;
    }
    return Load(*text, kFile);
}

uint64_t SpriteLibrary::Generation() { return S().generation; }

void SpriteLibrary::SetPicture(const std::string& name, std::shared_ptr<const Sprite> picture) {
    if (name.empty()) return;
    if (picture)
        S().pictures[name] = std::move(picture);
    else if (S().pictures.erase(name) == 0)
        return;
    // Forgetting the name lets a later miss, after the picture is removed, be logged again.
    S().missingLogged.erase(name);
    S().generation += 1;
}

void SpriteLibrary::ForgetMissing() { S().missingLogged.clear(); }

}  // namespace engine
