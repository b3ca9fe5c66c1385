/*
 * Maps full names such as "Transform.localScale.x" to a pair of functions: one finds the component
 * on an object, the other writes a float to it. The table starts with the built-in transform and
 * rectangle properties, and Register adds to it or replaces entries. Callers look a name up once
 * with Find, resolve the component and then call the setter with each new value. The table is
 * shared by the whole process and has no lock.
 */
#include "engine/anim/AnimationBindings.h"

#include <map>

namespace engine {
namespace {
using Property = AnimationBindings::Property;

Component* TransformOf(GameObject& go) { return go.GetTransform(); }
Component* RectOf(GameObject& go) { return go.GetRectTransform(); }

// The cast is unchecked: it holds because the entry pairs the setter with TransformOf. A setter
// must only get a component found by the resolver of its own entry.
template <class F>
Property OnTransform(F apply) {
    return {TransformOf, [apply](Component& c, float v) { apply(static_cast<Transform&>(c), v); }};
}

// The same pairing for RectTransform, with RectOf as the resolver.
template <class F>
Property OnRect(F apply) {
    return {RectOf, [apply](Component& c, float v) { apply(static_cast<RectTransform&>(c), v); }};
}

std::map<std::string, Property> BuiltIns() {
    std::map<std::string, Property> p;
    // The transform takes whole vectors, so each axis setter reads the current one and replaces a
    // single part; curves on x and y can then run together.
    p["Transform.localPosition.x"] = OnTransform([](Transform& t, float v) { auto q = t.LocalPosition(); q.x = v; t.SetLocalPosition(q); });
    p["Transform.localPosition.y"] = OnTransform([](Transform& t, float v) { auto q = t.LocalPosition(); q.y = v; t.SetLocalPosition(q); });
    p["Transform.localPosition.z"] = OnTransform([](Transform& t, float v) { auto q = t.LocalPosition(); q.z = v; t.SetLocalPosition(q); });
    p["Transform.localRotation.z"] = OnTransform([](Transform& t, float v) { t.SetLocalRotation(v); });
    p["Transform.localScale.x"] = OnTransform([](Transform& t, float v) { auto s = t.LocalScale(); s.x = v; t.SetLocalScale(s); });
    p["Transform.localScale.y"] = OnTransform([](Transform& t, float v) { auto s = t.LocalScale(); s.y = v; t.SetLocalScale(s); });
    // Goes through the Transform because a setter needs a component to act on. A straight curve
    // from 0 to 1 switches the object on halfway.
    p["GameObject.active"] = OnTransform([](Transform& t, float v) { t.GetGameObject()->SetActive(v >= 0.5f); });
    p["RectTransform.anchoredPosition.x"] = OnRect([](RectTransform& r, float v) { auto a = r.AnchoredPosition(); a.x = v; r.SetAnchoredPosition(a); });
    p["RectTransform.anchoredPosition.y"] = OnRect([](RectTransform& r, float v) { auto a = r.AnchoredPosition(); a.y = v; r.SetAnchoredPosition(a); });
    p["RectTransform.sizeDelta.x"] = OnRect([](RectTransform& r, float v) { auto s = r.SizeDelta(); s.x = v; r.SetSizeDelta(s); });
    p["RectTransform.sizeDelta.y"] = OnRect([](RectTransform& r, float v) { auto s = r.SizeDelta(); s.y = v; r.SetSizeDelta(s); });
    return p;
}

// Registrations outlive engine resets, like frame systems: modules register once per process.
std::map<std::string, Property>& Registry() {
    // Built on the first call, so registering from another file's static initialiser works in any
    // order.
    static std::map<std::string, Property> registry = BuiltIns();
    return registry;
}
}  // namespace

void AnimationBindings::Register(const std::string& typeName, const std::string& property, Resolver resolve,
                                 Setter set) {
    Registry()[typeName + "." + property] = {std::move(resolve), std::move(set)};
}

// The pointer stays valid for the life of the process: map entries don't move and none is erased.
// Registering the name again changes the entry behind it.
const AnimationBindings::Property* AnimationBindings::Find(const std::string& fullName) {
    auto& registry = Registry();
    auto it = registry.find(fullName);
    return it == registry.end() ? nullptr : &it->second;
}

// The channel must be 0 to 3 and isn't checked. The colour is a copy, so the caller's own is
// untouched.
Color AnimationBindings::WithChannel(Color color, int channel, float value) {
    float* channels[] = {&color.r, &color.g, &color.b, &color.a};
    *channels[channel] = value;
    return color;
}

}  // namespace engine
