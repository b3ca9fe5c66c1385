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
    uint64_t generation = 1;
    std::map<std::string, std::shared_ptr<const Sprite>> sprites;
    std::map<std::string, std::shared_ptr<const Sprite>> pictures;  // made at run time
    std::set<std::string> missingLogged;
    bool resetHooked = false;
};

LibraryState& S() {
    static LibraryState s;
    if (!s.resetHooked) {
        s.resetHooked = true;
        Application::AddResetHook([] {
            SpriteLibrary::ForgetMissing();
            if (!S().pictures.empty()) {
                S().pictures.clear();
                S().generation += 1;
            }
        });
    }
    return s;
}

void EnsureLoaded() {
    if (!S().loaded) SpriteLibrary::Reload();
}

std::optional<Color> ParseColor(const std::string& s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    unsigned bytes[4] = {0, 0, 0, 255};
    for (size_t i = 1; i < s.size(); i += 2) {
        auto [end, ec] = std::from_chars(s.data() + i, s.data() + i + 2, bytes[i / 2], 16);
        if (ec != std::errc() || end != s.data() + i + 2) return std::nullopt;
    }
    return Color::FromBytes(int(bytes[0]), int(bytes[1]), int(bytes[2]), int(bytes[3]));
}

// One entry of the "sprites" object. Each fault is reported as "file: sprites.Name.field: needs
// ..." and leaves the sprite out.
class EntryParser {
public:
    EntryParser(const std::string& name, const ContentNode& entry, float defaultPpu)
        : name_(name), entry_(entry), defaultPpu_(defaultPpu) {}

    std::shared_ptr<const Sprite> Parse() {
        if (!entry_.IsObject()) return Fail("", "an object");
        SpriteSource src;
        bool hasShape = entry_.Has("shape"), hasImage = entry_.Has("image");
        if (hasShape == hasImage) return Fail("shape", "exactly one of \"shape\" and \"image\"");
        if (hasShape) {
            ContentNode shape = entry_.Member("shape");
            auto parsed = shape.IsString() ? EnumParse<SpriteShape>(*shape.AsText()) : std::nullopt;
            if (!parsed) return Fail("shape", "one of Rectangle, RoundedRectangle, Circle, Triangle, Ring, Arrow");
            src.shape = parsed;
            auto size = Numbers("size", 2, 1);
            if (!size) return Fail("size", "two pixel sizes of 1 or more");
            src.width = int((*size)[0]);
            src.height = int((*size)[1]);
        } else {
            ContentNode image = entry_.Member("image");
            if (!image.IsString() || image.AsText()->empty()) return Fail("image", "a file path under the content folder");
            src.imagePath = *image.AsText();
        }
        if (!ReadColor(entry_, "color", src.color) || !Number("radius", src.radius) ||
            !Number("thickness", src.thickness))
            return nullptr;
        if (entry_.Has("outline")) {
            ContentNode o = entry_.Member("outline");
            float width = o.IsObject() && o.Member("width").Value() && o.Member("width").Value()->is_number()
                              ? o.Member("width").AsFloat().value_or(-1.f)
                              : -1.f;
            if (width < 0 || !o.Has("color") || !ReadColor(o, "color", src.outlineColor, false))
                return Fail("outline", "{\"width\": pixels, \"color\": \"#RRGGBB\"}");
            src.outlineWidth = width;
        }
        Vector2 pivot{0.5f, 0.5f};
        if (entry_.Has("pivot")) {
            auto p = Numbers("pivot", 2, -1e9f);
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
            auto b = Numbers("border", 4, 0);
            if (!b) return Fail("border", "four pixel widths [left, bottom, right, top], 0 or more");
            border = {(*b)[0], (*b)[1], (*b)[2], (*b)[3]};
        }
        return std::make_shared<Sprite>(name_, std::move(src), pivot, ppu, border);
    }

private:
    std::shared_ptr<const Sprite> Fail(const std::string& field, const std::string& need) const {
        entry_.Problem(field, "needs " + need + "; the sprite is left out");
        return nullptr;
    }
    // A finite float, without a report of its own: the caller names what the field needs.
    static std::optional<float> Quiet(const ContentNode& n) {
        const auto* v = n.Value();
        if (!v || !v->is_number()) return std::nullopt;
        double d = v->get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        return float(d);
    }
    // A list of `count` numbers, each at least `min`.
    std::optional<std::vector<float>> Numbers(const char* key, size_t count, float min) const {
        ContentNode list = entry_.Member(key);
        if (!list.IsArray() || list.Size() != count) return std::nullopt;
        std::vector<float> out;
        for (const ContentNode& item : list.Elements()) {
            auto v = Quiet(item);
            if (!v || *v < min) return std::nullopt;
            out.push_back(*v);
        }
        return out;
    }
    bool ReadColor(const ContentNode& owner, const char* key, Color& out, bool report = true) const {
        if (!owner.Has(key)) return true;
        ContentNode value = owner.Member(key);
        auto c = value.IsString() ? ParseColor(*value.AsText()) : std::nullopt;
        if (!c) {
            if (report) Fail(key, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return false;
        }
        out = *c;
        return true;
    }
    bool Number(const char* key, float& out) const {
        if (!entry_.Has(key)) return true;
        auto v = Quiet(entry_.Member(key));
        if (!v || *v < 0) return Fail(key, "a number, 0 or more"), false;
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
    if (S().missingLogged.insert(name).second)
        Log::Warning("Sprite " + name + " is not in " + kFile + "; drawing the placeholder");
    return Sprite::Placeholder();
}

std::shared_ptr<const Sprite> SpriteLibrary::Find(const std::string& name) {
    if (auto picture = S().pictures.find(name); picture != S().pictures.end()) return picture->second;
    EnsureLoaded();
    auto it = S().sprites.find(name);
    return it == S().sprites.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteLibrary::Names() {
    EnsureLoaded();
    std::vector<std::string> names;
    for (auto& [name, sprite] : S().sprites) names.push_back(name);
    return names;
}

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
    S().missingLogged.erase(name);
    S().generation += 1;
}

void SpriteLibrary::ForgetMissing() { S().missingLogged.clear(); }

}  // namespace engine
