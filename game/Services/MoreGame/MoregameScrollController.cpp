#include "Services/MoreGame/MoregameScrollController.h"

#include "Services/FirebaseRemote.h"
#include "Services/MoreGame/MoregameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

namespace Tollvar {

void MoregameScrollController::Start() {
    bool show = FirebaseService::FirebaseRemote::IsInstanceValid() &&
                FirebaseService::FirebaseRemote::Instance()->GetGameRemote()->ShowMoregameVictory;
    if (show) Init();
}

void MoregameScrollController::Init() {
    listMoregameScrollSlotControl.clear();
    auto manager = MoregameManager::Instance;
    if (manager == nullptr || contentRect == nullptr) return;
    moregameInfos = manager->_moregameCanUse;
    for (auto& info : moregameInfos) {
        if (manager->GetTextureWithMoreGameInfor(info) == nullptr) continue;
        auto object = engine::Templates::Instantiate(MoregameScrollSlotController::kTemplate, contentRect.Get());
        auto slot = object != nullptr ? object->GetComponent<MoregameScrollSlotController>()
                                      : engine::Ref<MoregameScrollSlotController>();
        if (slot == nullptr) continue;
        slot->Init(info);
        listMoregameScrollSlotControl.push_back(slot);
    }
    if (!listMoregameScrollSlotControl.empty())
        SnapTo(engine::Ref<engine::RectTransform>(listMoregameScrollSlotControl.front()->GetGameObject()->GetComponent<engine::RectTransform>()));
}

void MoregameScrollController::SnapTo(const engine::Ref<engine::RectTransform>& target) {
    if (target == nullptr || contentRect == nullptr || scrollRect == nullptr) return;
    auto* view = scrollRect->GetTransform();
    engine::Vector3 content = view->InverseTransformPoint(contentRect->Position());
    engine::Vector3 at = view->InverseTransformPoint(target->Position());
    contentRect->SetAnchoredPosition({content.x - at.x, content.y - at.y});
}

}  // namespace Tollvar
