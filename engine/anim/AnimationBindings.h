#pragma once
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"

namespace engine {

// The properties clips can animate, by "Component.property" name. Built in: Transform
// localPosition.x/y/z, localRotation.z, localScale.x/y; RectTransform anchoredPosition.x/y and
// sizeDelta.x/y; GameObject.active (on at 0.5 and above). Other modules add their own, for example
//   AnimationBindings::RegisterColor<Image>("color", &Image::GetColor, &Image::SetColor);
// which makes "Image.color.r", ".g", ".b" and ".a" animatable.
class AnimationBindings {
public:
    // Finds the component a property lives on, on the target object (null when it has none).
    using Resolver = std::function<Component*(GameObject&)>;
    using Setter = std::function<void(Component&, float)>;
    struct Property {
        Resolver resolve;
        Setter set;
    };

    // Adds or replaces a property under "typeName.property".
    static void Register(const std::string& typeName, const std::string& property, Resolver resolve, Setter set);

    template <class T>
    static void RegisterFloat(const std::string& property, std::function<void(T&, float)> set,
                              const std::string& typeName = TypeName<T>()) {
        Register(typeName, property, ResolverOf<T>(), [set](Component& c, float v) { set(static_cast<T&>(c), v); });
    }

    // The four channels "property.r", ".g", ".b", ".a"; each keeps the other three.
    template <class T>
    static void RegisterColor(const std::string& property, std::function<Color(const T&)> get,
                              std::function<void(T&, Color)> set, const std::string& typeName = TypeName<T>()) {
        for (int channel = 0; channel < 4; ++channel)
            Register(typeName, property + "." + "rgba"[channel], ResolverOf<T>(),
                     [get, set, channel](Component& c, float v) {
                         T& target = static_cast<T&>(c);
                         set(target, WithChannel(get(target), channel, v));
                     });
    }

    // The property of a full name, or null when nothing registered it.
    static const Property* Find(const std::string& fullName);

private:
    template <class T>
    static Resolver ResolverOf() {
        return [](GameObject& go) -> Component* { return go.GetComponent<T>().Get(); };
    }
    static Color WithChannel(Color color, int channel, float value);
};

}  // namespace engine
