#pragma once
#include <type_traits>

#include "engine/core/Behaviour.h"

namespace engine {

// Which update hooks a behaviour class overrides, found at compile time when the component is
// added, so that the frame loop only visits a behaviour in the lists of the hooks it has.
// A hook that cannot be inspected (a final class, a private override, an overload set) counts
// as overridden: the behaviour is then visited as before and its hook is simply called.
struct BehaviourHooks {
    enum Bits : unsigned {
        FixedUpdate = 1u << 0,
        Update = 1u << 1,
        LateUpdate = 1u << 2,
        All = (1u << 3) - 1,
    };

    template <class T>
    static constexpr unsigned Of();
};

namespace detail {
// Names the hooks through a class derived from T, which may reach protected members. A hook
// that T does not declare is found in Behaviour, and its member-pointer type says so.
template <class T>
struct HookProbe : T {
    static constexpr unsigned Mask() {
        unsigned mask = 0;
#define NC_HOOK(name, signature)                                                                   \
    if constexpr (requires { &HookProbe::name; })                                                  \
        mask |= std::is_same_v<decltype(&HookProbe::name), signature> ? 0u : unsigned(BehaviourHooks::name); \
    else                                                                                           \
        mask |= unsigned(BehaviourHooks::name);
        NC_HOOK(FixedUpdate, void (Behaviour::*)())
        NC_HOOK(Update, void (Behaviour::*)())
        NC_HOOK(LateUpdate, void (Behaviour::*)())
#undef NC_HOOK
        return mask;
    }
};
}  // namespace detail

template <class T>
constexpr unsigned BehaviourHooks::Of() {
    if constexpr (!std::is_base_of_v<Behaviour, T> || std::is_final_v<T>)
        return All;
    else
        return detail::HookProbe<T>::Mask();
}

}  // namespace engine
