#include "engine/anim/AnimatorControllerLoader.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;

std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}

// A rejected field: where it is in the file and what is wrong with it.
struct FieldError {
    std::string field;
    std::string message;
};

[[noreturn]] void Fail(const std::string& field, const std::string& message) { throw FieldError{field, message}; }

std::string Member(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
std::string Item(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

const Json* Find(const Json& object, const std::string& key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const Json& RequireObject(const Json& j, const std::string& path) {
    if (!j.is_object()) Fail(path, "must be an object");
    return j;
}

const Json& Require(const Json& object, const std::string& key, const std::string& path) {
    const Json* j = Find(object, key);
    if (!j) Fail(Member(path, key), "is missing");
    return *j;
}

std::string ReadString(const Json& object, const std::string& key, const std::string& path) {
    const Json& j = Require(object, key, path);
    if (!j.is_string() || j.get_ref<const std::string&>().empty()) Fail(Member(path, key), "must be a non-empty string");
    return j.get<std::string>();
}

float ToNumber(const Json& j, const std::string& field) {
    if (!j.is_number()) Fail(field, "must be a number");
    double v = j.get<double>();
    if (!std::isfinite(v)) Fail(field, "must be finite");
    return float(v);
}

float ReadNumber(const Json& object, const std::string& key, const std::string& path, float fallback) {
    const Json* j = Find(object, key);
    return j ? ToNumber(*j, Member(path, key)) : fallback;
}

float ReadNonNegative(const Json& object, const std::string& key, const std::string& path, float fallback) {
    float v = ReadNumber(object, key, path, fallback);
    if (v < 0) Fail(Member(path, key), "must not be negative");
    return v;
}

bool ReadBool(const Json& object, const std::string& key, const std::string& path, bool fallback) {
    const Json* j = Find(object, key);
    if (!j) return fallback;
    if (!j->is_boolean()) Fail(Member(path, key), "must be true or false");
    return j->get<bool>();
}

const Json& ReadArray(const Json& object, const std::string& key, const std::string& path, bool required) {
    static const Json empty = Json::array();
    const Json* j = Find(object, key);
    if (!j) {
        if (required) Fail(Member(path, key), "is missing");
        return empty;
    }
    if (!j->is_array()) Fail(Member(path, key), "must be an array");
    return *j;
}

template <class E>
E ReadEnum(const Json& object, const std::string& key, const std::string& path) {
    std::string text = ReadString(object, key, path);
    auto value = EnumParse<E>(text);
    if (!value) Fail(Member(path, key), "'" + text + "' is not a known value");
    return *value;
}

AnimationCurve::Key ParseKey(const Json& j, const std::string& field) {
    if (!j.is_array() || j.size() != 2) Fail(field, "must be [time, value]");
    AnimationCurve::Key key{ToNumber(j[0], field + "[0]"), ToNumber(j[1], field + "[1]")};
    if (key.time < 0) Fail(field + "[0]", "must not be negative");
    return key;
}

AnimationClip::Curve ParseCurve(const Json& j, const std::string& path) {
    RequireObject(j, path);
    AnimationClip::Curve curve;
    if (const Json* p = Find(j, "path")) {
        if (!p->is_string()) Fail(Member(path, "path"), "must be a string");
        curve.path = p->get<std::string>();
    }
    curve.property = ReadString(j, "property", path);
    auto dot = curve.property.find('.');
    if (dot == 0 || dot == std::string::npos || dot + 1 == curve.property.size())
        Fail(Member(path, "property"), "must be Component.property");
    auto interpolation = Find(j, "interpolation") ? ReadEnum<CurveInterpolation>(j, "interpolation", path)
                                                  : CurveInterpolation::Linear;
    const Json& keysJson = ReadArray(j, "keys", path, true);
    if (keysJson.empty()) Fail(Member(path, "keys"), "must hold at least one key");
    std::vector<AnimationCurve::Key> keys;
    for (size_t i = 0; i < keysJson.size(); ++i) {
        std::string field = Item(Member(path, "keys"), i);
        keys.push_back(ParseKey(keysJson[i], field));
        if (i > 0 && keys[i].time < keys[i - 1].time) Fail(field, "keys must be in time order");
    }
    curve.curve = AnimationCurve(std::move(keys), interpolation);
    return curve;
}

AnimationEvent ParseEvent(const Json& j, const std::string& path, float duration) {
    RequireObject(j, path);
    AnimationEvent event;
    event.time = ToNumber(Require(j, "time", path), Member(path, "time"));
    if (event.time < 0 || event.time > duration) Fail(Member(path, "time"), "must lie within the clip's duration");
    event.method = ReadString(j, "method", path);
    int arguments = 0;
    if (const Json* a = Find(j, "int")) {
        if (!a->is_number_integer()) Fail(Member(path, "int"), "must be an integer");
        event.argument = a->get<int>();
        ++arguments;
    }
    if (const Json* a = Find(j, "float")) {
        event.argument = ToNumber(*a, Member(path, "float"));
        ++arguments;
    }
    if (const Json* a = Find(j, "string")) {
        if (!a->is_string()) Fail(Member(path, "string"), "must be a string");
        event.argument = a->get<std::string>();
        ++arguments;
    }
    if (arguments > 1) Fail(path, "takes at most one of int, float and string");
    return event;
}

AnimationClip ParseClip(const std::string& name, const Json& j, const std::string& path) {
    RequireObject(j, path);
    float duration = ToNumber(Require(j, "duration", path), Member(path, "duration"));
    if (duration < 0) Fail(Member(path, "duration"), "must not be negative");
    bool loop = ReadBool(j, "loop", path, false);
    std::vector<AnimationClip::Curve> curves;
    const Json& curvesJson = ReadArray(j, "curves", path, false);
    for (size_t i = 0; i < curvesJson.size(); ++i) curves.push_back(ParseCurve(curvesJson[i], Item(Member(path, "curves"), i)));
    std::vector<AnimationEvent> events;
    const Json& eventsJson = ReadArray(j, "events", path, false);
    for (size_t i = 0; i < eventsJson.size(); ++i)
        events.push_back(ParseEvent(eventsJson[i], Item(Member(path, "events"), i), duration));
    return AnimationClip(name, duration, loop, std::move(curves), std::move(events));
}

void ParseClips(const Json& root, AnimatorController& c) {
    const Json* clips = Find(root, "clips");
    if (!clips) return;
    RequireObject(*clips, "clips");
    for (auto& [name, clip] : clips->items()) c.clips.push_back(ParseClip(name, clip, Member("clips", name)));
}

AnimatorParameter ParseParameter(const Json& j, const std::string& path) {
    RequireObject(j, path);
    AnimatorParameter p;
    p.name = ReadString(j, "name", path);
    p.type = ReadEnum<AnimatorParameterType>(j, "type", path);
    const Json* value = Find(j, "default");
    if (!value) return p;
    std::string field = Member(path, "default");
    switch (p.type) {
        case AnimatorParameterType::Trigger: Fail(field, "a trigger has no default");
        case AnimatorParameterType::Bool: p.boolValue = ReadBool(j, "default", path, false); break;
        case AnimatorParameterType::Int:
            if (!value->is_number_integer()) Fail(field, "must be an integer");
            p.intValue = value->get<int>();
            break;
        case AnimatorParameterType::Float: p.floatValue = ToNumber(*value, field); break;
    }
    return p;
}

void ParseParameters(const Json& root, AnimatorController& c) {
    const Json& list = ReadArray(root, "parameters", "", false);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string path = Item("parameters", i);
        AnimatorParameter p = ParseParameter(list[i], path);
        if (c.FindParameter(p.name) >= 0) Fail(Member(path, "name"), "'" + p.name + "' is declared twice");
        c.parameters.push_back(std::move(p));
    }
}

void ParseStates(const Json& root, AnimatorController& c) {
    const Json& list = ReadArray(root, "states", "", true);
    if (list.empty()) Fail("states", "must hold at least one state");
    for (size_t i = 0; i < list.size(); ++i) {
        std::string path = Item("states", i);
        RequireObject(list[i], path);
        AnimatorState s;
        s.name = ReadString(list[i], "name", path);
        if (s.name == "*") Fail(Member(path, "name"), "'*' stands for any state");
        if (c.FindState(s.name) >= 0) Fail(Member(path, "name"), "'" + s.name + "' is declared twice");
        if (Find(list[i], "clip")) {
            std::string clip = ReadString(list[i], "clip", path);
            s.clip = c.FindClip(clip);
            if (s.clip < 0) Fail(Member(path, "clip"), "no clip named '" + clip + "'");
        }
        s.speed = ReadNonNegative(list[i], "speed", path, 1);
        c.states.push_back(std::move(s));
    }
    std::string defaultState = ReadString(root, "defaultState", "");
    c.defaultState = c.FindState(defaultState);
    if (c.defaultState < 0) Fail("defaultState", "no state named '" + defaultState + "'");
}

bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode) {
    switch (type) {
        case AnimatorParameterType::Trigger: return mode == AnimatorConditionMode::Set;
        case AnimatorParameterType::Bool: return mode == AnimatorConditionMode::IsTrue || mode == AnimatorConditionMode::IsFalse;
        default:
            return mode != AnimatorConditionMode::Set && mode != AnimatorConditionMode::IsTrue &&
                   mode != AnimatorConditionMode::IsFalse;
    }
}

AnimatorCondition ParseCondition(const Json& j, const std::string& path, const AnimatorController& c) {
    RequireObject(j, path);
    AnimatorCondition condition;
    std::string name = ReadString(j, "parameter", path);
    condition.parameter = c.FindParameter(name);
    if (condition.parameter < 0) Fail(Member(path, "parameter"), "no parameter named '" + name + "'");
    auto type = c.parameters[size_t(condition.parameter)].type;
    if (Find(j, "mode"))
        condition.mode = ReadEnum<AnimatorConditionMode>(j, "mode", path);
    else if (type == AnimatorParameterType::Trigger)
        condition.mode = AnimatorConditionMode::Set;
    else if (type == AnimatorParameterType::Bool)
        condition.mode = AnimatorConditionMode::IsTrue;
    else
        Fail(Member(path, "mode"), "is missing");
    if (!ModeFits(type, condition.mode)) {
        std::string mode = EnumName(condition.mode), kind = EnumName(type);
        Fail(Member(path, "mode"), "'" + mode + "' does not fit a " + kind + " parameter");
    }
    condition.threshold = ReadNumber(j, "threshold", path, 0);
    return condition;
}

int ReadStateRef(const Json& j, const std::string& key, const std::string& path, const AnimatorController& c,
                 bool allowAny) {
    std::string name = ReadString(j, key, path);
    if (allowAny && name == "*") return AnimatorTransition::kAnyState;
    int index = c.FindState(name);
    if (index < 0) Fail(Member(path, key), "no state named '" + name + "'");
    return index;
}

void ParseTransitions(const Json& root, AnimatorController& c) {
    const Json& list = ReadArray(root, "transitions", "", false);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string path = Item("transitions", i);
        const Json& j = RequireObject(list[i], path);
        AnimatorTransition t;
        t.from = ReadStateRef(j, "from", path, c, true);
        t.to = ReadStateRef(j, "to", path, c, false);
        const Json& conditions = ReadArray(j, "conditions", path, false);
        for (size_t k = 0; k < conditions.size(); ++k)
            t.conditions.push_back(ParseCondition(conditions[k], Item(Member(path, "conditions"), k), c));
        if (Find(j, "exitTime")) t.exitTime = ReadNonNegative(j, "exitTime", path, 0);
        t.duration = ReadNonNegative(j, "duration", path, 0);
        t.canTransitionToSelf = ReadBool(j, "canTransitionToSelf", path, false);
        if (t.conditions.empty() && !t.exitTime) Fail(path, "needs conditions or an exit time");
        c.transitions.push_back(std::move(t));
    }
}

AnimatorController ParseController(const Json& root, const std::string& name) {
    RequireObject(root, "(root)");
    AnimatorController c;
    c.name = name;
    ParseClips(root, c);
    ParseParameters(root, c);
    ParseStates(root, c);
    ParseTransitions(root, c);
    if (Find(root, "updateMode")) c.updateMode = ReadEnum<AnimatorUpdateMode>(root, "updateMode", "");
    return c;
}
}  // namespace

std::string AnimatorControllerLoader::PathOf(const std::string& name) { return "animators/" + name + ".json"; }

std::shared_ptr<const AnimatorController> AnimatorControllerLoader::Parse(const std::string& text,
                                                                          const std::string& file,
                                                                          const std::string& name) {
    try {
        Json root = Json::parse(text);
        return std::make_shared<const AnimatorController>(ParseController(root, name));
    } catch (const Json::parse_error& e) {
        Log::Error("Animator controller " + file + " rejected: (json): not valid JSON at byte " +
                   std::to_string(e.byte));
    } catch (const FieldError& e) {
        Log::Error("Animator controller " + file + " rejected: " + e.field + ": " + e.message);
    } catch (const std::exception& e) {
        Log::Error("Animator controller " + file + " rejected: " + e.what());
    }
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorControllerLoader::Load(const std::string& name) {
    AnimatorSystem::Install();
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string file = PathOf(name);
    std::shared_ptr<const AnimatorController> controller;
    if (auto text = Resources::LoadText(file))
        controller = Parse(*text, file, name);
    else
        Log::Error("Animator controller " + file + " rejected: (file): cannot be read");
    cache[name] = controller;
    return controller;
}

void AnimatorControllerLoader::ClearCache() { Cache().clear(); }

}  // namespace engine
