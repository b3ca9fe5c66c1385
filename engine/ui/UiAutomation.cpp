/*
 * Clicks buttons by path for automated play, through the same input feed as a touch where
 * possible. A path is split into names and matched against active, interactable buttons; the
 * button's centre is then tested to see whether a touch there would reach it. PointerClick()
 * reports an error if it would not, while Click() falls back to pressing the button directly.
 */
#include "engine/ui/UiAutomation.h"

#include <sstream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
// An empty path gives no names, which FindClickable() treats as no match.
std::vector<std::string> Names(const std::string& path) {
    std::vector<std::string> names;
    std::stringstream in(path);
    std::string name;
    while (std::getline(in, name, '/')) names.push_back(name);
    return names;
}

// The object's own name and its ancestors' end with the names of the path.
bool Matches(const GameObject& go, const std::vector<std::string>& names) {
    const Transform* t = go.GetTransform();
    // Names are compared from the last one upward, so "Menu/Play" matches a Play directly under a
    // Menu, however deep that Menu lies.
    for (auto it = names.rbegin(); it != names.rend(); ++it, t = t->Parent())
        if (!t || t->GetGameObject()->Name() != *it) return false;
    return true;
}

// Where a touch at the button's centre lands, in reference canvas units.
bool CentreOf(const Button& button, Vector2& reference) {
    const RectTransform* rt = button.GetGameObject()->GetRectTransform();
    Canvas* canvas = Canvas::Of(button.GetGameObject());
    if (!rt || !canvas) return false;
    Vector2 c = rt->GetRect().Center();
    Vector3 world = rt->TransformPoint({c.x, c.y, 0});
    reference = RectTransformUtility::ScreenToReference(RectTransformUtility::WorldToScreenPoint(*rt, world));
    return true;
}

// The event system would deliver both the press and the click of a touch there to the button.
bool TakesTouchAt(const Button& button, Vector2 reference) {
    GameObject* hit = EventSystem::RaycastAt(reference);
    GameObject* self = button.GetGameObject();
    GameObject* down = EventSystem::FindHandler<IPointerDownHandler>(hit);
    // An object that takes the press but is not the button would split the touch, so this counts
    // as a failure; no press handler at all is fine.
    return EventSystem::FindHandler<IPointerClickHandler>(hit) == self && (!down || down == self);
}
}  // namespace

Button* UiAutomation::FindClickable(const std::string& path) {
    auto names = Names(path);
    if (names.empty()) return nullptr;
    for (auto& ref : Object::FindObjectsOfType<Button>(false)) {
        Button* b = ref.Get();
        // When several buttons match, the first one found is used.
        if (b && b->IsActiveAndEnabled() && b->IsInteractable() && Matches(*b->GetGameObject(), names)) return b;
    }
    return nullptr;
}

std::string UiAutomation::PointerClick(const std::string& path) {
    Button* button = FindClickable(path);
    if (!button) return "nothing clickable named " + path;
    Vector2 at;
    if (!CentreOf(*button, at)) return path + " is not on a canvas";
    if (!TakesTouchAt(*button, at)) {
        GameObject* hit = EventSystem::RaycastAt(at);
        // The object under the point is named to help find what lies in the way; it can be null
        // when nothing is hit.
        return path + (hit ? " is covered by " + hit->Name() : std::string(" takes no touch at its centre"));
    }
    InputFeed::PointerDown(at);
    InputFeed::PointerUp(at);
    // An empty string means the press and release were fed in, not that the button has already
    // reacted.
    return {};
}

std::string UiAutomation::Click(const std::string& path, Route* route) {
    // Set first, so a failed lookup reports None rather than the caller's old value.
    if (route) *route = Route::None;
    Button* button = FindClickable(path);
    if (!button) return "nothing clickable named " + path;
    Vector2 at;
    if (CentreOf(*button, at) && TakesTouchAt(*button, at)) {
        InputFeed::PointerDown(at);
        InputFeed::PointerUp(at);
        if (route) *route = Route::Pointer;
        return {};
    }
    // Reached when the button has no canvas or its centre takes no touch; the route tells the
    // caller that pointer input was bypassed.
    button->Press();
    if (route) *route = Route::Direct;
    return {};
}

}  // namespace engine
