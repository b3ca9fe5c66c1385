#pragma once
#include <any>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "GameTool/Events/ArgReader.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameTool {

// A listener of the event bus: what to call, and the component it belongs to.
//
// C++ lambdas cannot be compared, so a callback's identity is how it was made:
// - Bind(owner, &Owner::Method): the owner object and the member function. Two callbacks bound
//   to the same method of the same object are equal, so a listener removes itself by binding
//   again: RemoveListener(id, EventCallback::Bind(this, &Owner::OnVictory)).
// - Of(owner, lambda): a fresh identity per call; keep the returned callback to remove it.
// - Static(function): the function; it has no owner and never counts as gone.
// A callback whose owner has been destroyed is "gone": the bus treats it as a throwing listener.
class EventCallback {
public:
    using Fn = std::function<void(engine::Component* sender, const std::any& param)>;

    template <class T, class C>
        requires std::derived_from<T, C> && std::derived_from<T, engine::Component>
    static EventCallback Bind(T* owner, void (C::*method)(engine::Component*, const std::any&)) {
        engine::Ref<T> ref(owner);
        return Make(owner, method, [ref, method](engine::Component* s, const std::any& p) { ((*ref).*method)(s, p); });
    }
    template <class T, class C>
        requires std::derived_from<T, C> && std::derived_from<T, engine::Component>
    static EventCallback Bind(T* owner, void (C::*method)(const std::any&)) {
        engine::Ref<T> ref(owner);
        return Make(owner, method, [ref, method](engine::Component*, const std::any& p) { ((*ref).*method)(p); });
    }
    // A method taking the payload as a value (an int id, a bool, an enum): read with ArgReader,
    // so a payload of another type is logged and the method gets A's default instead of throwing.
    template <class T, class C, class A>
        requires std::derived_from<T, C> && std::derived_from<T, engine::Component> &&
                 (!std::is_same_v<std::decay_t<A>, std::any>)
    static EventCallback Bind(T* owner, void (C::*method)(A)) {
        engine::Ref<T> ref(owner);
        return Make(owner, method, [ref, method](engine::Component*, const std::any& p) {
            using Value = std::decay_t<A>;
            static const std::string what = "Event payload of " + engine::TypeName<T>();
            ((*ref).*method)(ArgReader::Read<Value>(p, Value{}, what));
        });
    }
    template <class T, class C>
        requires std::derived_from<T, C> && std::derived_from<T, engine::Component>
    static EventCallback Bind(T* owner, void (C::*method)()) {
        engine::Ref<T> ref(owner);
        return Make(owner, method, [ref, method](engine::Component*, const std::any&) { ((*ref).*method)(); });
    }

    // A function object owned by `owner` (may be null: then it is never gone).
    static EventCallback Of(engine::Component* owner, Fn fn);
    static EventCallback Static(void (*fn)(engine::Component* sender, const std::any& param));

    void Invoke(engine::Component* sender, const std::any& param) const { fn_(sender, param); }
    // It had an owner and that owner has been destroyed.
    bool OwnerGone() const { return hasOwner_ && owner_ == nullptr; }
    bool IsEmpty() const { return !fn_; }

    // Same function on the same target.
    bool operator==(const EventCallback& other) const;

private:
    struct Identity {
        uint64_t owner = 0;
        const std::type_info* kind = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> function{};
    };

    template <class M>
    static EventCallback Make(engine::Component* owner, M method, Fn fn) {
        static_assert(sizeof(M) <= sizeof(Identity::function), "member function pointer too large");
        EventCallback cb;
        cb.SetOwner(owner);
        cb.id_.kind = &typeid(M);
        std::memcpy(cb.id_.function.data(), &method, sizeof(M));
        cb.fn_ = std::move(fn);
        return cb;
    }
    void SetOwner(engine::Component* owner);

    Identity id_;
    bool hasOwner_ = false;
    engine::Ref<engine::Component> owner_;
    Fn fn_;
};

}  // namespace GameTool
