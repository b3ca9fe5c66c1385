#include "engine/render/SpriteLibrary.h"

#include <charconv>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
using nlohmann::json;

struct LibraryState {
    bool loaded = false;
    uint64_t generation = 1;
    std::map<std::string, std::shared_ptr<const Sprite>> sprites;
    std::set<std::string> missingLogged;
    bool resetHooked = false;
};

LibraryState& S() {
    static LibraryState s;
    if (!s.resetHooked) {
        s.resetHooked = true;
        Application::AddResetHook([] { SpriteLibrary::ForgetMissing(); });
    }
    return s;
}

void EnsureLoaded() {
    if (!S().loaded) SpriteLibrary::Reload();
}

std::optional<Color> ParseColor(const json& j) {
    if (!j.is_string()) return std::nullopt;
    const std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    unsigned bytes[4] = {0, 0, 0, 255};
    for (size_t i = 1; i < s.size(); i += 2) {
        auto [end, ec] = std::from_chars(s.data() + i, s.data() + i + 2, bytes[i / 2], 16);
        if (ec != std::errc() || end != s.data() + i + 2) return std::nullopt;
    }
    return Color::FromBytes(int(bytes[0]), int(bytes[1]), int(bytes[2]), int(bytes[3]));
}

// A list of `count` numbers, each at least `min`.
std::optional<std::vector<float>> ParseNumbers(const json& j, size_t count, float min) {
    if (!j.is_array() || j.size() != count) return std::nullopt;
    std::vector<float> out;
    for (auto& v : j) {
        if (!v.is_number() || v.get<float>() < min) return std::nullopt;
        out.push_back(v.get<float>());
    }
    return out;
}

class EntryParser {
public:
    EntryParser(const std::string& file, const std::string& name, const json& entry, float defaultPpu)
        : file_(file), name_(name), entry_(entry), defaultPpu_(defaultPpu) {}

    std::shared_ptr<const Sprite> Parse() {
        if (!entry_.is_object()) return Fail("", "an object");
        SpriteSource src;
        bool hasShape = entry_.contains("shape"), hasImage = entry_.contains("image");
        if (hasShape == hasImage) return Fail("shape", "exactly one of \"shape\" and \"image\"");
        if (hasShape) {
            auto& shape = entry_["shape"];
            auto parsed = shape.is_string() ? EnumParse<SpriteShape>(shape.get<std::string>()) : std::nullopt;
            if (!parsed) return Fail("shape", "one of Rectangle, RoundedRectangle, Circle, Triangle, Ring, Arrow");
            src.shape = parsed;
            auto size = entry_.contains("size") ? ParseNumbers(entry_["size"], 2, 1) : std::nullopt;
            if (!size) return Fail("size", "two pixel sizes of 1 or more");
            src.width = int((*size)[0]);
            src.height = int((*size)[1]);
        } else {
            if (!entry_["image"].is_string() || entry_["image"].get<std::string>().empty())
                return Fail("image", "a file path under the content folder");
            src.imagePath = entry_["image"].get<std::string>();
        }
        if (!Field("color", src.color) || !Number("radius", src.radius) || !Number("thickness", src.thickness))
            return nullptr;
        if (entry_.contains("outline")) {
            auto& o = entry_["outline"];
            auto width = o.is_object() && o.contains("width") && o["width"].is_number() ? o["width"].get<float>() : -1.f;
            auto color = o.is_object() && o.contains("color") ? ParseColor(o["color"]) : std::nullopt;
            if (width < 0 || !color) return Fail("outline", "{\"width\": pixels, \"color\": \"#RRGGBB\"}");
            src.outlineWidth = width;
            src.outlineColor = *color;
        }
        Vector2 pivot{0.5f, 0.5f};
        if (entry_.contains("pivot")) {
            auto p = ParseNumbers(entry_["pivot"], 2, -1e9f);
            if (!p) return Fail("pivot", "two numbers");
            pivot = {(*p)[0], (*p)[1]};
        }
        float ppu = defaultPpu_;
        if (entry_.contains("pixelsPerUnit")) {
            auto& v = entry_["pixelsPerUnit"];
            if (!v.is_number() || v.get<float>() <= 0) return Fail("pixelsPerUnit", "a number above 0");
            ppu = v.get<float>();
        }
        SpriteBorder border;
        if (entry_.contains("border")) {
            auto b = ParseNumbers(entry_["border"], 4, 0);
            if (!b) return Fail("border", "four pixel widths [left, bottom, right, top], 0 or more");
            border = {(*b)[0], (*b)[1], (*b)[2], (*b)[3]};
        }
        return std::make_shared<Sprite>(name_, std::move(src), pivot, ppu, border);
    }

private:
    std::shared_ptr<const Sprite> Fail(const std::string& field, const std::string& need) {
        std::string where = field.empty() ? "" : " field \"" + field + "\"";
        Log::Error(file_ + ": sprite \"" + name_ + "\"" + where + " needs " + need + "; the sprite is left out");
        return nullptr;
    }
    bool Field(const char* key, Color& out) {
        if (!entry_.contains(key)) return true;
        auto c = ParseColor(entry_[key]);
        if (!c) return Fail(key, "a colour \"#RRGGBB\" or \"#RRGGBBAA\""), false;
        out = *c;
        return true;
    }
    bool Number(const char* key, float& out) {
        if (!entry_.contains(key)) return true;
        if (!entry_[key].is_number() || entry_[key].get<float>() < 0) return Fail(key, "a number, 0 or more"), false;
        out = entry_[key].get<float>();
        return true;
    }

    const std::string& file_;
    const std::string& name_;
    const json& entry_;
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
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error(file + " is not a JSON object; no sprites are loaded");
        return false;
    }
    float ppu = 100;
    if (root.contains("pixelsPerUnit")) {
        if (root["pixelsPerUnit"].is_number() && root["pixelsPerUnit"].get<float>() > 0)
            ppu = root["pixelsPerUnit"].get<float>();
        else
            Log::Error(file + ": field \"pixelsPerUnit\" needs a number above 0; using 100");
    }
    if (!root.contains("sprites") || !root["sprites"].is_object()) {
        Log::Error(file + ": field \"sprites\" needs an object of sprites by name; no sprites are loaded");
        return false;
    }
    for (auto& [name, entry] : root["sprites"].items())
        if (auto sprite = EntryParser(file, name, entry, ppu).Parse()) s.sprites[name] = std::move(sprite);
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

void SpriteLibrary::ForgetMissing() { S().missingLogged.clear(); }

}  // namespace engine
