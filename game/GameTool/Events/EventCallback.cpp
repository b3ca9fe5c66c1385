/*
 * Gives callbacks an identity that can be compared, made of the owner's instance id, a type and
 * raw bytes. Of fills the bytes with a serial number, Static with the function's address.
 */
#include "GameTool/Events/EventCallback.h"

#include <atomic>

namespace GameTool {
namespace {
struct LambdaTag {};
}  // namespace

void EventCallback::SetOwner(engine::Component* owner) {
    // Remembered separately because owner_ is null both for a callback without an owner and for
    // one whose owner is destroyed.
    hasOwner_ = owner != nullptr;
    owner_ = engine::Ref<engine::Component>(owner);
    id_.owner = owner ? owner->InstanceId() : 0;
}

EventCallback EventCallback::Of(engine::Component* owner, Fn fn) {
    static std::atomic<uint64_t> next{1};
    EventCallback cb;
    cb.SetOwner(owner);
    // The private tag keeps a serial from equalling a method or function pointer with the same
    // bytes.
    cb.id_.kind = &typeid(LambdaTag);
    uint64_t serial = next++;
    std::memcpy(cb.id_.function.data(), &serial, sizeof(serial));
    cb.fn_ = std::move(fn);
    return cb;
}

EventCallback EventCallback::Static(void (*fn)(engine::Component*, const std::any&)) {
    EventCallback cb;
    cb.id_.kind = &typeid(fn);
    std::memcpy(cb.id_.function.data(), &fn, sizeof(fn));
    cb.fn_ = fn;
    return cb;
}

bool EventCallback::operator==(const EventCallback& other) const {
    if (id_.owner != other.id_.owner || id_.function != other.id_.function) return false;
    if (!id_.kind || !other.id_.kind) return id_.kind == other.id_.kind;
    // Compares the type_info objects, since one type may have several at different addresses.
    return *id_.kind == *other.id_.kind;
}

}  // namespace GameTool
