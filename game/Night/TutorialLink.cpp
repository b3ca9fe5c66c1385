/*
 * The installed view lives in a function-local static that is never null: installing null puts
 * back the base View, which does nothing.
 */
#include "Night/TutorialLink.h"

namespace Night {
namespace {
std::unique_ptr<TutorialLink::View>& Slot() {
    static std::unique_ptr<TutorialLink::View> view = std::make_unique<TutorialLink::View>();
    return view;
}
}  // namespace

void TutorialLink::Install(std::unique_ptr<View> view) {
    Slot() = view != nullptr ? std::move(view) : std::make_unique<View>();
}

const TutorialLink::View& TutorialLink::Get() { return *Slot(); }

}  // namespace Night
