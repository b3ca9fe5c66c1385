/*
 * Stacks overlapping name labels without any shared manager. Each label gathers the home boxes of
 * the labels shown, runs the same Layout over them and applies only its own entry. Because the
 * boxes are taken without their present lift, the result does not depend on which labels have
 * already moved this frame. Layout itself is static and works on plain boxes.
 */
#include "Presentation/World/WorldNameLabel.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace GameTool {
namespace {
constexpr double kLookupSeconds = 0.5;  // names come and go with their figures, rarely

bool Apart(const engine::Rect& a, const engine::Rect& b) { return !a.Overlaps(b); }
}  // namespace

std::vector<float> WorldNameLabel::Layout(const std::vector<Place>& places, float gap) {
    std::vector<size_t> order(places.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Place &p = places[a], &q = places[b];
        if (p.keepsPlace != q.keepsPlace) return p.keepsPlace;
        if (p.box.y != q.box.y) return p.box.y < q.box.y;
        // The id settles equal heights, so every label sorts the same names the same way.
        return p.id < q.id;
    });
    std::vector<float> lifts(places.size(), 0);
    std::vector<engine::Rect> placed;
    for (size_t i : order) {
        engine::Rect box = places[i].box;
        float lift = 0;
        int rows = 1;
        // Step above whichever placed name this one meets, until it meets none.
        for (bool moved = true; moved && rows <= kRows;) {
            moved = false;
            for (const auto& other : placed) {
                engine::Rect at{box.x, box.y + lift, box.width, box.height};
                if (Apart(at, other)) continue;
                // The lift is measured from the home box, not added to the last one. With a gap of
                // 0.04, a name at y 0.1 over one at y 0 of height 0.5 gets 0.5 + 0.04 - 0.1 =
                // 0.44. The scan then starts again, as the new height may meet another name.
                lift = other.y + other.height + gap - box.y;
                moved = true;
                ++rows;
                break;
            }
        }
        if (rows > kRows) {
            // A third step up would pass kRows. The name is not added to `placed`, so a faded name
            // takes no room from later ones.
            lifts[i] = -1;
            continue;
        }
        lifts[i] = lift;
        placed.push_back({box.x, box.y + lift, box.width, box.height});
    }
    return lifts;
}

void WorldNameLabel::Start() {
    text_ = GetGameObject()->GetComponent<engine::TextMesh>();
    home_ = GetTransform()->LocalPosition();
    if (outline != nullptr) outlineHome_ = outline->GetTransform()->LocalPosition();
}

bool WorldNameLabel::Shown() const {
    // `text_` is set in Start, so a label that has not started yet is left out of the others'
    // layouts.
    return text_ != nullptr && GetGameObject()->ActiveInHierarchy() && text_->Enabled() && !text_->Text().empty();
}

engine::Rect WorldNameLabel::HomeBox() const {
    engine::Rect box = text_->Bounds();
    // Without this a lifted name would look clear of its neighbour, drop back, and rise again on
    // the next frame.
    box.y -= lift_;
    return box;
}

void WorldNameLabel::Apply(float lift) {
    bool fade = lift < 0;
    // The colours are taken at the fade and given back after it, so a tint set meanwhile by the
    // figure's owner is not undone.
    if (fade && !faded_) {
        color_ = text_->GetColor();
        text_->SetColor(color_.WithAlpha(0));
        if (outline != nullptr) {
            outlineColor_ = outline->GetColor();
            outline->SetColor(outlineColor_.WithAlpha(0));
        }
    } else if (!fade && faded_) {
        text_->SetColor(color_);
        if (outline != nullptr) outline->SetColor(outlineColor_);
    }
    faded_ = fade;
    // A faded name waits at its home place. It still counts as shown, so the layout goes on
    // considering it and can bring it back.
    float worldLift = faded_ ? 0 : lift;
    // The lift is in world units; the label's parent may be scaled.
    engine::Transform* parent = GetTransform()->Parent();
    float scale = parent != nullptr ? parent->LossyScale().y : 1.f;
    // A lift of 0.44 under a parent scaled by 0.5 becomes 0.88 in local units; a zero scale is not
    // divided by.
    float local = scale != 0 ? worldLift / scale : worldLift;
    GetTransform()->SetLocalPosition({home_.x, home_.y + local, home_.z});
    if (outline != nullptr) outline->GetTransform()->SetLocalPosition({outlineHome_.x, outlineHome_.y + local, outlineHome_.z});
    lift_ = worldLift;
}

void WorldNameLabel::LateUpdate() {
    if (!Shown()) return;
    double now = engine::Time::UnscaledNow();
    if (othersFoundAt_ < 0 || now - othersFoundAt_ >= kLookupSeconds) {
        others_ = engine::Object::FindObjectsOfType<WorldNameLabel>(false);
        othersFoundAt_ = now;
    }
    std::vector<Place> places;
    size_t mine = 0;
    bool found = false;
    for (auto& other : others_) {
        if (other == nullptr || !other->Shown()) continue;
        if (other.Get() == this) mine = places.size(), found = true;
        places.push_back({other->HomeBox(), other->keepsPlace, other->InstanceId()});
    }
    if (!found) {  // a name that came after the last look-up
        mine = places.size();
        places.push_back({HomeBox(), keepsPlace, InstanceId()});
    }
    Apply(Layout(places, gap)[mine]);
}

}  // namespace GameTool
