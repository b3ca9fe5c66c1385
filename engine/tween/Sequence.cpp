/*
 * Forwards timeline edits from a Sequence handle to its SequenceCore. Create makes the core and
 * registers it with the TweenManager; the other methods look the core up on each call, turn their
 * position into a time, and return the same handle for chaining.
 */
#include "engine/tween/Sequence.h"

#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
// Gives null when the handle has no core or one of another type; the edit is then skipped and
// chaining still works.
std::shared_ptr<SequenceCore> CoreOf(const TweenHandle& handle) {
    return std::dynamic_pointer_cast<SequenceCore>(handle.Core());
}
}  // namespace

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    // The handle takes its share first, because the next line moves core away.
    Sequence handle(core);
    TweenManager::Get().Add(std::move(core));
    return handle;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    // If the timeline ends at 2 s, the tween is inserted at 2 s.
    if (auto s = CoreOf(*this)) s->Insert(s->End(), tween.Core());
    return *this;
}
Sequence& Sequence::Join(const TweenHandle& tween) {
    // Uses the start of the latest addition, not its end, so the two overlap.
    if (auto s = CoreOf(*this)) s->Insert(s->LastStart(), tween.Core());
    return *this;
}
Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
    if (auto s = CoreOf(*this)) s->Insert(at, tween.Core());
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (auto s = CoreOf(*this)) s->AppendInterval(seconds);
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (auto s = CoreOf(*this)) s->PrependInterval(seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto s = CoreOf(*this)) s->InsertCallback(s->End(), std::move(callback));
    return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (auto s = CoreOf(*this)) s->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine
