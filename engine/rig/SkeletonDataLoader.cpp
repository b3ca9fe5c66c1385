/*
 * Turns skeleton JSON into checked SkeletonData in two passes: the content reader fills plain
 * records by field name, then the Build functions validate them and swap names for indexes. Bones,
 * slots, skins and animations are built in that order, because each lookup searches what data
 * already holds. Fail throws a FieldError from any depth, and Parse turns it into one log line and
 * a null result. Load puts a cache, keyed by skeleton name, in front of Parse.
 */
#include "engine/rig/SkeletonDataLoader.h"

#include <cmath>
#include <map>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/json/ContentFields.h"
#include "engine/json/ContentNode.h"
#include "engine/json/ContentReader.h"

namespace engine {
namespace {
// The file as read; turned into SkeletonData once every name is checked. Each record's field table
// names its members as the file does; absent members keep these defaults.
struct BoneRecord {
    // An absent parent stays empty. That suits the first bone, while BuildBones refuses it on
    // later ones, since no bone can have an empty name.
    std::string name, parent;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    static constexpr auto JsonFields() {
        return std::make_tuple(Field("name", &BoneRecord::name), Field("parent", &BoneRecord::parent),
                               Field("x", &BoneRecord::x), Field("y", &BoneRecord::y),
                               Field("rotation", &BoneRecord::rotation), Field("scaleX", &BoneRecord::scaleX),
                               Field("scaleY", &BoneRecord::scaleY));
    }
};
// A bone timeline animates the bone's setup-pose numbers, named by the same words.
static_assert(ContentFields::MembersNameEnum<BoneRecord, float, BoneProperty>(),
              "the bone's number fields and the bone properties must be the same names");

struct SlotRecord {
    std::string name, bone, color = "#FFFFFF";
    static constexpr auto JsonFields() {
        return std::make_tuple(Field("name", &SlotRecord::name), Field("bone", &SlotRecord::bone),
                               Field("color", &SlotRecord::color));
    }
};

struct AttachmentRecord {
    std::string slot, sprite;
    // Width and height have no usable default: left at 0, they fail the size check in BuildSkins.
    float x = 0, y = 0, rotation = 0, width = 0, height = 0;
    std::string color = "#FFFFFF";
    static constexpr auto JsonFields() {
        return std::make_tuple(Field("slot", &AttachmentRecord::slot), Field("sprite", &AttachmentRecord::sprite),
                               Field("x", &AttachmentRecord::x), Field("y", &AttachmentRecord::y),
                               Field("rotation", &AttachmentRecord::rotation), Field("width", &AttachmentRecord::width),
                               Field("height", &AttachmentRecord::height), Field("color", &AttachmentRecord::color));
    }
};

struct SkinRecord {
    std::string name;
    std::vector<AttachmentRecord> attachments;
    static constexpr auto JsonFields() {
        return std::make_tuple(Field("name", &SkinRecord::name), Field("attachments", &SkinRecord::attachments));
    }
};

// A timeline's keys as written, [time, value] each, with their paths for the checks after reading.
struct KeyList {
    // The two lists run in parallel: paths[k] locates keys[k] in the file, so BuildCurve can name
    // the exact key at fault.
    std::vector<std::vector<float>> keys;
    std::vector<std::string> paths;

    // Accepts arrays of any length and leaves the two-number check to BuildCurve. An element that
    // yields no float is stored as 0.
    void ReadFrom(const ContentNode& node, std::string_view field) {
        for (const ContentNode& key : node.ItemsOr(field)) {
            std::vector<float> numbers;
            if (!key.IsArray()) key.Problem("must be [time, value]");
            for (const ContentNode& number : key.Elements()) numbers.push_back(number.AsFloat().value_or(0));
            keys.push_back(std::move(numbers));
            paths.push_back(key.Path());
        }
    }
};

struct TimelineRecord {
    std::string bone, slot, property;
    KeyList keys;
    static constexpr auto JsonFields() {
        return std::make_tuple(Field("bone", &TimelineRecord::bone), Field("slot", &TimelineRecord::slot),
                               Field("property", &TimelineRecord::property), Field("keys", &TimelineRecord::keys));
    }
};

struct EventRecord {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    static constexpr auto JsonFields() {
        return std::make_tuple(Field("name", &EventRecord::name), Field("time", &EventRecord::time),
                               Field("int", &EventRecord::intValue), Field("float", &EventRecord::floatValue),
                               Field("string", &EventRecord::stringValue));
    }
};

struct AnimationRecord {
    std::string name;
    // An absent duration stays at -1 and is refused by BuildAnimations, so each animation has to
    // state one.
    float duration = -1;
    bool loop = false;
    std::vector<TimelineRecord> timelines;
    std::vector<EventRecord> events;
    static constexpr auto JsonFields() {
        return std::make_tuple(Field("name", &AnimationRecord::name), Field("duration", &AnimationRecord::duration),
                               Field("loop", &AnimationRecord::loop), Field("timelines", &AnimationRecord::timelines),
                               Field("events", &AnimationRecord::events));
    }
};

struct SkeletonRecord {
    std::vector<BoneRecord> bones;
    std::vector<SlotRecord> slots;
    std::vector<SkinRecord> skins;
    std::vector<AnimationRecord> animations;
    static constexpr auto JsonFields() {
        return std::make_tuple(Field("bones", &SkeletonRecord::bones), Field("slots", &SkeletonRecord::slots),
                               Field("skins", &SkeletonRecord::skins), Field("animations", &SkeletonRecord::animations));
    }
};

struct FieldError {
    std::string field, message;
};

[[noreturn]] void Fail(const std::string& field, const std::string& message) { throw FieldError{field, message}; }

std::string Item(const std::string& list, size_t i) { return list + "[" + std::to_string(i) + "]"; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads two hex digits per channel: "#E8574F" gives 232, 87, 79, and alpha keeps its starting 255
// because there is no fourth pair. The length check leaves an even number of digits after the #,
// so text[i + 1] stays inside the string.
Color ParseColor(const std::string& text, const std::string& field) {
    if (text.size() != 7 && text.size() != 9) Fail(field, "must be #RRGGBB or #RRGGBBAA");
    if (text[0] != '#') Fail(field, "must be #RRGGBB or #RRGGBBAA");
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 1, b = 0; i < text.size(); i += 2, ++b) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) Fail(field, "must be #RRGGBB or #RRGGBBAA");
        bytes[b] = hi * 16 + lo;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void RequireName(const std::string& name, const std::string& field) {
    if (name.empty()) Fail(field, "must be a non-empty string");
}

// Callers run this before their range checks, because NaN makes an ordered comparison false and
// would pass a test such as time < 0.
void RequireFinite(std::initializer_list<float> values, const std::string& field) {
    for (float v : values)
        if (!std::isfinite(v)) Fail(field, "numbers must be finite");
}

// Copies the keys into a curve while checking the order that KeyCurve::Evaluate relies on for its
// binary search. The duration passed in must already be the animation's final one.
KeyCurve BuildCurve(const KeyList& list, float duration, const std::string& field) {
    KeyCurve curve;
    if (list.keys.empty()) Fail(field + ".keys", "needs at least one key");
    for (size_t k = 0; k < list.keys.size(); ++k) {
        const auto& key = list.keys[k];
        const std::string& at = list.paths[k];
        if (key.size() != 2) Fail(at, "must be [time, value]");
        RequireFinite({key[0], key[1]}, at);
        if (key[0] < 0 || key[0] > duration + 1e-4f) Fail(at, "time must lie within [0, duration]");
        // Equal times are allowed and make a step: with keys (0, 1), (0.5, 1), (0.5, 0), (1, 0),
        // Evaluate gives 1 just before 0.5 and 0 from 0.5 on.
        if (!curve.keys.empty() && key[0] < curve.keys.back().first) Fail(at, "keys must be in time order");
        curve.keys.emplace_back(key[0], key[1]);
    }
    return curve;
}

// "a, b or c": the names a property field may take.
template <class E>
std::string OneOf() {
    std::string names;
    const auto& entries = EnumEntries<E>();
    for (size_t i = 0; i < std::size(entries); ++i) {
        // The last name is joined with " or ", the earlier ones with commas: for four names, i = 3
        // gives "a, b, c or d".
        if (i > 0) names += i + 1 == std::size(entries) ? " or " : ", ";
        names += entries[i].second;
    }
    return names;
}

// Adds one timeline to the animation, in bones or slots, with the target's name replaced by its
// index. The animation's duration must be set beforehand, since BuildCurve checks key times
// against it.
void AddTimeline(RigAnimation& animation, const SkeletonData& data, const TimelineRecord& record,
                 const std::string& field) {
    // The two tests are equal when both names are missing and also when both are given, so one
    // comparison refuses both cases.
    if (record.bone.empty() == record.slot.empty()) Fail(field, "names exactly one of bone and slot");
    if (!record.bone.empty()) {
        int bone = data.FindBone(record.bone);
        if (bone < 0) Fail(field + ".bone", "no bone named " + record.bone);
        auto property = EnumParse<BoneProperty>(record.property);
        if (!property) Fail(field + ".property", "must be " + OneOf<BoneProperty>());
        animation.bones.push_back({bone, *property, BuildCurve(record.keys, animation.duration, field)});
        return;
    }
    int slot = data.FindSlot(record.slot);
    if (slot < 0) Fail(field + ".slot", "no slot named " + record.slot);
    auto property = EnumParse<SlotProperty>(record.property);
    if (!property) Fail(field + ".property", "must be " + OneOf<SlotProperty>());
    animation.slots.push_back({slot, *property, BuildCurve(record.keys, animation.duration, field)});
}

// Appends the bones in file order, looking each parent up among those already added. Every parent
// index is therefore lower than its child's, which rules out cycles and lets one forward pass
// handle parents first.
void BuildBones(SkeletonData& data, const SkeletonRecord& file) {
    if (file.bones.empty()) Fail("bones", "needs at least the root bone");
    for (size_t i = 0; i < file.bones.size(); ++i) {
        const BoneRecord& r = file.bones[i];
        std::string field = Item("bones", i);
        RequireName(r.name, field + ".name");
        RequireFinite({r.x, r.y, r.rotation, r.scaleX, r.scaleY}, field);
        // The bone itself is not in data yet, so a match here means a repeated name, and a bone
        // naming itself as parent finds nothing below.
        if (data.FindBone(r.name) >= 0) Fail(field + ".name", "repeated: " + r.name);
        int parent = -1;
        if (i == 0 && !r.parent.empty()) Fail(field + ".parent", "the root bone has no parent");
        if (i > 0) {
            parent = data.FindBone(r.parent);
            if (parent < 0) Fail(field + ".parent", "no earlier bone named " + r.parent);
        }
        data.bones.push_back({r.name, parent, r.x, r.y, r.rotation, r.scaleX, r.scaleY});
    }
}

// A slot's place in the file becomes its index, which skins and slot timelines then refer to, and
// also its draw order.
void BuildSlots(SkeletonData& data, const SkeletonRecord& file) {
    for (size_t i = 0; i < file.slots.size(); ++i) {
        const SlotRecord& r = file.slots[i];
        std::string field = Item("slots", i);
        RequireName(r.name, field + ".name");
        if (data.FindSlot(r.name) >= 0) Fail(field + ".name", "repeated: " + r.name);
        int bone = data.FindBone(r.bone);
        if (bone < 0) Fail(field + ".bone", "no bone named " + r.bone);
        data.slots.push_back({r.name, bone, ParseColor(r.color, field + ".color")});
    }
}

void BuildSkins(SkeletonData& data, const SkeletonRecord& file) {
    for (size_t i = 0; i < file.skins.size(); ++i) {
        const SkinRecord& r = file.skins[i];
        std::string field = Item("skins", i);
        RequireName(r.name, field + ".name");
        if (data.FindSkin(r.name)) Fail(field + ".name", "repeated: " + r.name);
        auto skin = std::make_shared<Skin>(r.name);
        for (size_t a = 0; a < r.attachments.size(); ++a) {
            const AttachmentRecord& ar = r.attachments[a];
            std::string at = Item(field + ".attachments", a);
            int slot = data.FindSlot(ar.slot);
            if (slot < 0) Fail(at + ".slot", "no slot named " + ar.slot);
            RequireName(ar.sprite, at + ".sprite");
            RequireFinite({ar.x, ar.y, ar.rotation, ar.width, ar.height}, at);
            if (ar.width <= 0 || ar.height <= 0) Fail(at, "width and height must be above 0");
            skin->SetAttachment(slot, {ar.sprite, ar.x, ar.y, ar.rotation, ar.width, ar.height,
                                       ParseColor(ar.color, at + ".color")});
        }
        data.skins.push_back(std::move(skin));
    }
}

// Runs last, because timelines refer to both bones and slots. Each animation is finished in a
// local and then moved into data, so the repeated-name check sees only earlier ones.
void BuildAnimations(SkeletonData& data, const SkeletonRecord& file) {
    for (size_t i = 0; i < file.animations.size(); ++i) {
        const AnimationRecord& r = file.animations[i];
        std::string field = Item("animations", i);
        RequireName(r.name, field + ".name");
        if (data.FindAnimation(r.name)) Fail(field + ".name", "repeated: " + r.name);
        // The finite test is needed as well: infinity is above 0, and NaN <= 0 is false.
        if (!std::isfinite(r.duration) || r.duration <= 0) Fail(field + ".duration", "must be above 0");
        RigAnimation animation;
        animation.name = r.name;
        animation.duration = r.duration;
        animation.loop = r.loop;
        for (size_t t = 0; t < r.timelines.size(); ++t)
            AddTimeline(animation, data, r.timelines[t], Item(field + ".timelines", t));
        for (size_t e = 0; e < r.events.size(); ++e) {
            const EventRecord& er = r.events[e];
            std::string at = Item(field + ".events", e);
            RequireName(er.name, at + ".name");
            RequireFinite({er.time, er.floatValue}, at);
            if (er.time < 0 || er.time > r.duration + 1e-4f) Fail(at + ".time", "must lie within [0, duration]");
            // The 1e-4 margin above admits a time just past the end, which is pulled back here:
            // with duration 0.8, an event at 0.80005 is stored at 0.8.
            animation.events.push_back({er.name, std::min(er.time, r.duration), er.intValue, er.floatValue,
                                        er.stringValue});
        }
        // Events may be written in any order, unlike keys. The stable sort keeps the file's order
        // for events at the same time.
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const RigEvent& a, const RigEvent& b) { return a.time < b.time; });
        data.animations.push_back(std::move(animation));
    }
}

// Built on first use and shared by Load and ClearCache. A null entry records a name that failed to
// load, which differs from a name not yet asked for.
std::map<std::string, SkeletonDataPtr>& Cache() {
    static std::map<std::string, SkeletonDataPtr> cache;
    return cache;
}
}  // namespace

std::string SkeletonDataLoader::PathOf(const std::string& name) { return "skeletons/" + name + ".json"; }

SkeletonDataPtr SkeletonDataLoader::Parse(const std::string& text, const std::string& file, const std::string& name) {
    // The first fault of any field ends the read and rejects the whole skeleton: later fields
    // name earlier ones (slots name bones, timelines name both).
    ContentReader reader(file, [](const std::string&, const std::string& field, const std::string& message) {
        Fail(field, message);
    });
    // The callback above throws from inside the reader, so parsing and reading have to sit within
    // this try along with the build steps. On a failure the half-built data is released during
    // unwinding and the caller gets null.
    try {
        if (!reader.Parse(text)) return nullptr;
        SkeletonRecord record;
        ContentFields::Read(reader.Root(), record);
        auto data = std::make_shared<SkeletonData>();
        data->name = name;
        BuildBones(*data, record);
        BuildSlots(*data, record);
        BuildSkins(*data, record);
        BuildAnimations(*data, record);
        return data;
    } catch (const FieldError& e) {
        Log::Error("Skeleton " + file + " rejected: " + (e.field.empty() ? e.message : e.field + ": " + e.message));
    }
    return nullptr;
}

SkeletonDataPtr SkeletonDataLoader::Load(const std::string& name) {
    // A static initialiser runs once, so the cache reset is hooked on the first Load and not added
    // again by later ones.
    static const bool hooked = [] {
        Application::AddResetHook(ClearCache);
        return true;
    }();
    (void)hooked;
    auto found = Cache().find(name);
    if (found != Cache().end()) return found->second;
    std::string file = PathOf(name);
    SkeletonDataPtr data;
    if (name.empty()) {
        Log::Error("Skeleton with an empty name requested");
    } else if (!Resources::Exists(file)) {
        Log::Error("Skeleton " + file + " not found");
    } else if (auto text = Resources::LoadText(file)) {
        data = Parse(*text, file, name);
    }
    // Failures are stored too, including missing files and the empty name, so each is logged once
    // and not tried again until the cache is cleared.
    Cache()[name] = data;
    return data;
}

// Drops only the cache's own references: a skeleton that still holds its data keeps it, and the
// next Load of that name reads the file afresh.
void SkeletonDataLoader::ClearCache() { Cache().clear(); }

}  // namespace engine
