/*
 * Fills a horizontal row with one slot for each usable application whose icon MoregameManager
 * already holds. Build creates the view and sets contentRect, which Init needs; Start then reads
 * the remote switch and either calls Init or hides the object. Init works from the manager's list
 * as it is at that moment, so an icon that arrives later gets no slot from that pass.
 */
#include "Services/MoreGame/MoregameScrollController.h"

#include "Services/FirebaseRemote.h"
#include "Services/MoreGame/MoregameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/UiBuilder.h"

namespace Tollvar {

void MoregameScrollController::Start() {
    // A missing remote instance counts as the switch being off.
    bool show = FirebaseService::FirebaseRemote::IsInstanceValid() &&
                FirebaseService::FirebaseRemote::Instance()->GetGameRemote()->ShowMoregameVictory;
    if (show) Init();
    else GetGameObject()->SetActive(false);
}

void MoregameScrollController::Init() {
    listMoregameScrollSlotControl.clear();
    auto manager = MoregameManager::Instance;
    if (manager == nullptr || contentRect == nullptr) {
        GetGameObject()->SetActive(false);
        return;
    }
    moregameInfos = manager->_moregameCanUse;
    for (auto& info : moregameInfos) {
        if (manager->GetTextureWithMoreGameInfor(info) == nullptr) continue;
        auto object = engine::Templates::Instantiate(MoregameScrollSlotController::kTemplate, contentRect.Get());
        auto slot = object != nullptr ? object->GetComponent<MoregameScrollSlotController>()
                                      : engine::Ref<MoregameScrollSlotController>();
        if (slot == nullptr) continue;
        // Left to right from the row's start, the content growing with the row.
        if (auto rect = object->GetComponent<engine::RectTransform>()) {
            float width = rect->SizeDelta().x;
            // With both anchors on the content's left edge at mid-height, x is a distance from
            // that edge and stays right as the content widens.
            rect->SetAnchors({0, 0.5f}, {0, 0.5f});
            // The count of slots made is used, not the list index, so skipped applications leave
            // no hole. With width 200 and kGap 20, the first centre is 20 + 0 + 100 = 120 and the
            // second 20 + 220 + 100 = 340; the content is then 20 + 2 * 220 = 460 wide. The slot
            // must be pushed only after this.
            rect->SetAnchoredPosition({kGap + float(listMoregameScrollSlotControl.size()) * (width + kGap) + width / 2, 0});
            contentRect->SetSizeDelta({kGap + float(listMoregameScrollSlotControl.size() + 1) * (width + kGap),
                                       contentRect->SizeDelta().y});
        }
        slot->Init(info);
        listMoregameScrollSlotControl.push_back(slot);
    }
    // An empty row would leave a bare panel under the screen.
    GetGameObject()->SetActive(!listMoregameScrollSlotControl.empty());
    if (!listMoregameScrollSlotControl.empty())
        SnapTo(engine::Ref<engine::RectTransform>(listMoregameScrollSlotControl.front()->GetGameObject()->GetComponent<engine::RectTransform>()));
}

engine::Ref<MoregameScrollController> MoregameScrollController::Build(engine::Transform* parent, engine::Vector2 at,
                                                                     engine::Vector2 size) {
    auto view = engine::ui::MakeScrollView(parent, "MoregameList", true, false)
                    .Anchor(engine::UiAnchors::Center())
                    .Size(size)
                    .At(at);
    auto controller = view.Add<MoregameScrollController>();
    controller->scrollRect = view.Get<engine::ScrollRect>();
    // If the path is not found, contentRect stays null and Init hides the row.
    if (auto* content = view.GetGameObject()->GetTransform()->Find("Viewport/Content"))
        controller->contentRect = content->GetGameObject()->GetComponent<engine::RectTransform>();
    return controller;
}

// Both points are converted to the view's local space, so their difference is the target's offset
// within the content. With the content at x 0 and the target at 120, the content moves to -120.
void MoregameScrollController::SnapTo(const engine::Ref<engine::RectTransform>& target) {
    if (target == nullptr || contentRect == nullptr || scrollRect == nullptr) return;
    auto* view = scrollRect->GetTransform();
    engine::Vector3 content = view->InverseTransformPoint(contentRect->Position());
    engine::Vector3 at = view->InverseTransformPoint(target->Position());
    contentRect->SetAnchoredPosition({content.x - at.x, content.y - at.y});
}

}  // namespace Tollvar
