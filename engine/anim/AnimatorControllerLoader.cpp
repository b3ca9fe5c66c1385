/*
 * Turns controller JSON into a shared, read-only AnimatorController, or into null if a fault is
 * found. Load answers from a process-wide cache or reads the file and hands its text to Parse,
 * which walks the node tree through the helpers below. A fault found by a helper or by the
 * ContentReader is thrown as a FieldError and caught in Parse, which logs it, so no half-built
 * controller gets out. Names are turned into list positions as soon as they are read, so clips and
 * parameters must be parsed before the states and transitions that refer to them.
 */
#include "engine/anim/AnimatorControllerLoader.h"

#include <cmath>
#include <map>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/json/ContentNode.h"
#include "engine/json/ContentReader.h"

namespace engine {
namespace {
// Maps a controller name to its parse result. A null value is a real entry: it marks a name that
// was already rejected. The map has no lock, so loading must stay on one thread.
std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}

// A rejected field: where it is in the file and what is wrong with it. The first one ends the
// parse: later fields often depend on earlier ones (states name clips, conditions parameters).
struct FieldError {
    std::string field;
    std::string message;
};

// Being noreturn, it lets callers use a value straight after checking it, and lets a switch case
// end in it without a break.
[[noreturn]] void Fail(const std::string& field, const std::string& message) { throw FieldError{field, message}; }

// Hands back its own argument, so the result for a temporary must be copied in the same statement,
// as ParseClips does.
const ContentNode& RequireObject(const ContentNode& n) {
    if (!n.IsObject()) Fail(n.Path(), "must be an object");
    return n;
}

// A missing member has no node of its own, so the error path is built from the parent and the key.
ContentNode Require(const ContentNode& object, const std::string& key) {
    if (!object.Has(key)) Fail(object.FieldPath(key), "is missing");
    return object.Member(key);
}

std::string ReadString(const ContentNode& object, const std::string& key) {
    ContentNode n = Require(object, key);
    auto text = n.AsText();
    if (!text || text->empty()) Fail(n.Path(), "must be a non-empty string");
    return *text;
}

float ToNumber(const ContentNode& n) { return n.AsFloat().value_or(0); }

// The fallback goes through the same check, so it must not be negative either.
float ReadNonNegative(const ContentNode& object, const std::string& key, float fallback) {
    float v = object.FloatOr(key, fallback);
    if (v < 0) Fail(object.FieldPath(key), "must not be negative");
    return v;
}

std::vector<ContentNode> ReadArray(const ContentNode& object, const std::string& key, bool required) {
    return required ? object.Items(key) : object.ItemsOr(key);
}

template <class E>
E ReadEnum(const ContentNode& object, const std::string& key) {
    return object.Enum<E>(key, E{});
}

// The size is checked before items[0] and items[1] are touched. For [0.5, 1.2] the key gets time
// 0.5 and value 1.2. Order among keys is left to ParseCurve, which sees the neighbours.
AnimationCurve::Key ParseKey(const ContentNode& n) {
    if (!n.IsArray() || n.Size() != 2) Fail(n.Path(), "must be [time, value]");
    auto items = n.Elements();
    AnimationCurve::Key key{ToNumber(items[0]), ToNumber(items[1])};
    if (key.time < 0) Fail(items[0].Path(), "must not be negative");
    return key;
}

AnimationClip::Curve ParseCurve(const ContentNode& j) {
    RequireObject(j);
    AnimationClip::Curve curve;
    curve.path = j.TextOr("path", "");
    curve.property = ReadString(j, "property");
    // Only the first dot counts, so the property part may hold more of them:
    // "Transform.localScale.x" splits at index 9. Rejected are ".x" (dot at 0), "Transform" (no
    // dot) and "Transform." (9 + 1 equals the size of 10).
    auto dot = curve.property.find('.');
    if (dot == 0 || dot == std::string::npos || dot + 1 == curve.property.size())
        Fail(j.FieldPath("property"), "must be Component.property");
    auto interpolation = j.EnumOr<CurveInterpolation>("interpolation", CurveInterpolation::Linear);
    std::vector<ContentNode> keysJson = ReadArray(j, "keys", true);
    if (keysJson.empty()) Fail(j.FieldPath("keys"), "must hold at least one key");
    std::vector<AnimationCurve::Key> keys;
    for (size_t i = 0; i < keysJson.size(); ++i) {
        keys.push_back(ParseKey(keysJson[i]));
        // Comparing each key with the one before it proves the order of the whole list. Equal
        // times pass: 0, 0.5, 0.5 is accepted, while 0, 0.5, 0.4 fails at the third key.
        if (i > 0 && keys[i].time < keys[i - 1].time) Fail(keysJson[i].Path(), "keys must be in time order");
    }
    curve.curve = AnimationCurve(std::move(keys), interpolation);
    return curve;
}

// Needs the clip's duration to check the time. Both ends are allowed, so a clip of length 0 can
// still have events at time 0.
AnimationEvent ParseEvent(const ContentNode& j, float duration) {
    RequireObject(j);
    AnimationEvent event;
    event.time = ToNumber(Require(j, "time"));
    if (event.time < 0 || event.time > duration) Fail(j.FieldPath("time"), "must lie within the clip's duration");
    event.method = ReadString(j, "method");
    // Counts the arguments instead of stopping at the first, so that an event with two of them is
    // rejected rather than keeping the last one read. With none, the argument keeps its default.
    int arguments = 0;
    if (j.Has("int")) {
        event.argument = j.Int("int");
        ++arguments;
    }
    if (j.Has("float")) {
        event.argument = j.Float("float");
        ++arguments;
    }
    if (j.Has("string")) {
        event.argument = j.Text("string");
        ++arguments;
    }
    if (arguments > 1) Fail(j.Path(), "takes at most one of int, float and string");
    return event;
}

// The duration is read before the events because each event time is checked against it. Zero is a
// valid length.
AnimationClip ParseClip(const std::string& name, const ContentNode& j) {
    RequireObject(j);
    float duration = ToNumber(Require(j, "duration"));
    if (duration < 0) Fail(j.FieldPath("duration"), "must not be negative");
    bool loop = j.BoolOr("loop", false);
    std::vector<AnimationClip::Curve> curves;
    for (const ContentNode& curve : ReadArray(j, "curves", false)) curves.push_back(ParseCurve(curve));
    std::vector<AnimationEvent> events;
    for (const ContentNode& event : ReadArray(j, "events", false)) events.push_back(ParseEvent(event, duration));
    return AnimationClip(name, duration, loop, std::move(curves), std::move(events));
}

// The position at which a clip is appended here is the index that AnimatorState::clip later holds.
void ParseClips(const ContentNode& root, AnimatorController& c) {
    if (!root.Has("clips")) return;
    ContentNode clips = RequireObject(root.Member("clips"));
    for (auto& [name, clip] : clips.Members()) c.clips.push_back(ParseClip(name, clip));
}

// The type must be known before the default, since it decides which value field the default is
// read into. Without a default the struct's own false or 0 stays.
AnimatorParameter ParseParameter(const ContentNode& j) {
    RequireObject(j);
    AnimatorParameter p;
    p.name = ReadString(j, "name");
    p.type = ReadEnum<AnimatorParameterType>(j, "type");
    if (!j.Has("default")) return p;
    switch (p.type) {
        case AnimatorParameterType::Trigger: Fail(j.FieldPath("default"), "a trigger has no default");
        case AnimatorParameterType::Bool: p.boolValue = j.Bool("default"); break;
        case AnimatorParameterType::Int: p.intValue = j.Int("default"); break;
        case AnimatorParameterType::Float: p.floatValue = j.Float("default"); break;
    }
    return p;
}

void ParseParameters(const ContentNode& root, AnimatorController& c) {
    for (const ContentNode& item : ReadArray(root, "parameters", false)) {
        AnimatorParameter p = ParseParameter(item);
        // Looks only among the parameters accepted so far, so the second of two equal names is the
        // one reported. FindParameter returns the first match, so a duplicate could never be
        // reached by name.
        if (c.FindParameter(p.name) >= 0) Fail(item.FieldPath("name"), "'" + p.name + "' is declared twice");
        c.parameters.push_back(std::move(p));
    }
}

void ParseStates(const ContentNode& root, AnimatorController& c) {
    std::vector<ContentNode> list = ReadArray(root, "states", true);
    if (list.empty()) Fail("states", "must hold at least one state");
    for (const ContentNode& item : list) {
        RequireObject(item);
        AnimatorState s;
        s.name = ReadString(item, "name");
        // ReadStateRef takes "*" as the any-state source, so a state of that name could not be
        // named in "from".
        if (s.name == "*") Fail(item.FieldPath("name"), "'*' stands for any state");
        if (c.FindState(s.name) >= 0) Fail(item.FieldPath("name"), "'" + s.name + "' is declared twice");
        if (item.Has("clip")) {
            std::string clip = ReadString(item, "clip");
            // Works only because ParseClips has already filled c.clips.
            s.clip = c.FindClip(clip);
            if (s.clip < 0) Fail(item.FieldPath("clip"), "no clip named '" + clip + "'");
        }
        s.speed = ReadNonNegative(item, "speed", 1);
        c.states.push_back(std::move(s));
    }
    // Resolved after the loop, so the default may be any state of the list, not just the first.
    std::string defaultState = ReadString(root, "defaultState");
    c.defaultState = c.FindState(defaultState);
    if (c.defaultState < 0) Fail("defaultState", "no state named '" + defaultState + "'");
}

// Tells whether a condition mode makes sense for a parameter type. The last branch serves Int and
// Float by exclusion, so a newly added mode would count as numeric until it is ruled out here.
bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode) {
    switch (type) {
        case AnimatorParameterType::Trigger: return mode == AnimatorConditionMode::Set;
        case AnimatorParameterType::Bool: return mode == AnimatorConditionMode::IsTrue || mode == AnimatorConditionMode::IsFalse;
        default:
            return mode != AnimatorConditionMode::Set && mode != AnimatorConditionMode::IsTrue &&
                   mode != AnimatorConditionMode::IsFalse;
    }
}

AnimatorCondition ParseCondition(const ContentNode& j, const AnimatorController& c) {
    RequireObject(j);
    AnimatorCondition condition;
    std::string name = ReadString(j, "parameter");
    condition.parameter = c.FindParameter(name);
    if (condition.parameter < 0) Fail(j.FieldPath("parameter"), "no parameter named '" + name + "'");
    auto type = c.parameters[size_t(condition.parameter)].type;
    // A trigger or bool condition may leave out its mode: {"parameter": "Run"} on a trigger
    // becomes Set, on a bool IsTrue. A number has no natural default comparison, so there the mode
    // must be written.
    if (j.Has("mode"))
        condition.mode = ReadEnum<AnimatorConditionMode>(j, "mode");
    else if (type == AnimatorParameterType::Trigger)
        condition.mode = AnimatorConditionMode::Set;
    else if (type == AnimatorParameterType::Bool)
        condition.mode = AnimatorConditionMode::IsTrue;
    else
        Fail(j.FieldPath("mode"), "is missing");
    if (!ModeFits(type, condition.mode)) {
        std::string mode = EnumName(condition.mode), kind = EnumName(type);
        Fail(j.FieldPath("mode"), "'" + mode + "' does not fit a " + kind + " parameter");
    }
    condition.threshold = j.FloatOr("threshold", 0);
    return condition;
}

// kAnyState and FindState's "not found" are both -1. The "*" must therefore be handled before the
// search, and an unknown name must fail here, or a misspelt source would silently become an
// any-state transition.
int ReadStateRef(const ContentNode& j, const std::string& key, const AnimatorController& c, bool allowAny) {
    std::string name = ReadString(j, key);
    if (allowAny && name == "*") return AnimatorTransition::kAnyState;
    int index = c.FindState(name);
    if (index < 0) Fail(j.FieldPath(key), "no state named '" + name + "'");
    return index;
}

// Keeps the authored order, which decides which transition is tried first.
void ParseTransitions(const ContentNode& root, AnimatorController& c) {
    for (const ContentNode& j : ReadArray(root, "transitions", false)) {
        RequireObject(j);
        AnimatorTransition t;
        t.from = ReadStateRef(j, "from", c, true);
        t.to = ReadStateRef(j, "to", c, false);
        for (const ContentNode& condition : ReadArray(j, "conditions", false))
            t.conditions.push_back(ParseCondition(condition, c));
        // Left unset when absent, because an exit time of 0 is a real one and satisfies the check
        // below.
        if (j.Has("exitTime")) t.exitTime = ReadNonNegative(j, "exitTime", 0);
        t.duration = ReadNonNegative(j, "duration", 0);
        t.canTransitionToSelf = j.BoolOr("canTransitionToSelf", false);
        // With neither, nothing would hold the transition back and its source state would be left
        // at once.
        if (t.conditions.empty() && !t.exitTime) Fail(j.Path(), "needs conditions or an exit time");
        c.transitions.push_back(std::move(t));
    }
}

AnimatorController ParseController(const ContentNode& root, const std::string& name) {
    AnimatorController c;
    c.name = name;
    ParseClips(root, c);
    ParseParameters(root, c);
    ParseStates(root, c);
    ParseTransitions(root, c);
    if (root.Has("updateMode")) c.updateMode = ReadEnum<AnimatorUpdateMode>(root, "updateMode");
    return c;
}
}  // namespace

std::string AnimatorControllerLoader::PathOf(const std::string& name) { return "animators/" + name + ".json"; }

// Touches neither the cache nor the disk, so the same text can be parsed repeatedly under
// different names.
std::shared_ptr<const AnimatorController> AnimatorControllerLoader::Parse(const std::string& text,
                                                                          const std::string& file,
                                                                          const std::string& name) {
    // The first fault of any field ends the parse and rejects the whole controller.
    ContentReader reader(file, [](const std::string&, const std::string& field, const std::string& message) {
        throw FieldError{field, message};
    });
    try {
        if (!reader.Parse(text)) return nullptr;
        return std::make_shared<const AnimatorController>(ParseController(reader.Root(), name));
    } catch (const FieldError& e) {
        // Catches FieldError only; any other exception passes on to the caller.
        Log::Error(ContentReader::Line(file, e.field, e.message) + "; the animator controller is rejected");
    }
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorControllerLoader::Load(const std::string& name) {
    // Comes first so that the reset hook, which empties this cache, is in place before anything is
    // stored in it.
    AnimatorSystem::Install();
    auto& cache = Cache();
    // A cached null is returned too, so a broken file is read and logged once, not for each
    // animator that asks for it.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string file = PathOf(name);
    std::shared_ptr<const AnimatorController> controller;
    if (auto text = Resources::LoadText(file))
        controller = Parse(*text, file, name);
    else
        Log::Error(ContentReader::Line(file, "", "cannot be read; the animator controller is rejected"));
    cache[name] = controller;
    return controller;
}

// Animators that hold a controller keep it alive through their shared pointer; the next Load of
// that name reads the file again.
void AnimatorControllerLoader::ClearCache() { Cache().clear(); }

}  // namespace engine
