/*
 * Builds three slots and three numbered boxes, scatters the slots sideways, and closes the popup
 * once the boxes are home. A box's index ties it to its slot in listProgress, and CheckSuccess
 * judges a drop position against the point SnapPoint derives from that slot. A hit counts at once,
 * while the closing waits for the slide to end.
 */
#include "Tasks/Drag/PutBoxManager.h"

#include "Tasks/Frame/TaskArt.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;

namespace {
constexpr Color kBoxColors[PutBoxManager::kBoxes] = {Art::Gold, Art::Water, Art::Violet};
}  // namespace

void PutBoxManager::RegisterTemplate() {
    BasePopup::RegisterTemplate<PutBoxManager>("Screens/PutBox", Frame({940, 1500}));
}

void PutBoxManager::BuildTask(UiNode content) {
    mission = GameTool::MissionIngameName::PutBox;
    MakeTitle(content, "STACK THE BOXES");
    // The stands: one per box, with the box's outline where it goes.
    auto shelves = Point(content, "Shelves", {150, -10});
    for (int i = 0; i < kBoxes; ++i) {
        auto slot = ui::Panel(shelves, "Slot" + std::to_string(i), UiAnchors::Center(), {220, 110}, "Task/Box", Art::Wood)
                        .At({0, kSlotY[i]})
                        .RaycastTarget(false);
        // Drawn at the same raise SnapPoint adds, so the outline marks the landing place; change
        // both together.
        auto ghost = Shape(slot, "Ghost", {190, 190}, {0, kSnapRaise}, "Frame", kBoxColors[i].WithAlpha(0.6f));
        ui::Label(ghost, "Number", std::to_string(i + 1), 72, kBoxColors[i]);  // the ghost is faint, its number reads
        listProgress.emplace_back(slot.GetRectTransform());
    }
    // The boxes, on the floor.
    for (int i = 0; i < kBoxes; ++i) {
        auto box = ui::Panel(content, "Box" + std::to_string(i), UiAnchors::Center(), {190, 190}, "Task/Box", kBoxColors[i])
                       .At({-300 + 300.f * i, -570});
        Shape(box, "Tape", {190, 30}, {0, 0}, "Task/Box", Color::FromBytes(214, 178, 120));
        ui::Label(box, "Number", std::to_string(i + 1), 72, Art::Ink).RaycastTarget(false);
        auto item = box.Add<BoxItemTaskController>();
        item->boxIndex = i;
        listBox.push_back(item);
    }
    MakeHand(content, {-250, -600});
    handAnimator = handTut->AddComponent<Animator>("TaskHand");
}

void PutBoxManager::OnCreate() {
    for (size_t i = 0; i < listProgress.size(); ++i) {
        float y = i < std::size(kSlotY) ? kSlotY[i] : listProgress[i]->AnchoredPosition().y;
        // Shelves sits at x 150, so -510 puts a slot's centre at -360 and 210 would put it at 360.
        listProgress[i]->SetAnchoredPosition({float(Random::Range(-510, 210)), y});
    }
}

void PutBoxManager::OnOpened() {
    if (handAnimator != nullptr) handAnimator->Play("PutBoxTut");
    PlayHand(HandGraphic(), "hand_loop", true);
}

Vector3 PutBoxManager::SnapPoint(int boxIndex) const {
    if (boxIndex < 0 || size_t(boxIndex) >= listProgress.size() || listProgress[boxIndex] == nullptr) return {};
    Vector3 slot = listProgress[boxIndex]->Position();
    return {slot.x, slot.y + kSnapRaise, 0};
}

void PutBoxManager::CheckSuccess(BoxItemTaskController& box, float x, float y) {
    // SnapPoint answers a bad index with the origin, which a drop could be near, so the index is
    // tested first.
    if (box.boxIndex < 0 || size_t(box.boxIndex) >= listProgress.size()) return;
    Vector3 target = SnapPoint(box.boxIndex);
    // kSnapRadius is 2 x 1920 / 13, about 295 units; a drop at exactly that distance misses.
    if (Vector2::Distance({x, y}, {target.x, target.y}) >= kSnapRadius) return;
    box.canCheck = false;
    if (auto image = listProgress[box.boxIndex]->GetGameObject()->GetComponent<Image>()) image->SetColor(Art::Green);
    // Counted before the slide, so IsSolved is already true for the last box during its 0.25
    // seconds.
    ++donePutBox;
    // The tween may outlive the popup, hence the Ref tested in the callback.
    Ref<PutBoxManager> self(this);
    Tweens::DOMove(Ref<Transform>(box.GetTransform()), {target.x, target.y, 0}, 0.25f)
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (self != nullptr && self->donePutBox == kBoxes) self->Close();
        });
}

}  // namespace Tasks
