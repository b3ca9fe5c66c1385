/*
 * Builds a wall of eight screens and closes once all of them are switched on. No separate flags
 * are kept: a screen counts as on when its button image carries the sprite stored for it at the
 * same index. Each tap swaps that sprite, reveals the picture inside the screen and then recounts
 * the whole wall. The two lists filled while building must therefore stay in step.
 */
#include "Tasks/Memory/CameraTiviManager.h"

#include "Tasks/Frame/TaskArt.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;
using GameTool::eSoundName;

void CameraTiviManager::RegisterTemplate() {
    BasePopup::RegisterTemplate<CameraTiviManager>("Screens/CameraTivi", Frame({940, 1300}));
}

void CameraTiviManager::BuildTask(UiNode content) {
    mission = GameTool::MissionIngameName::CameraTivi;
    MakeTitle(content, "TURN ON THE CAMERAS");
    // A wall of eight screens, two by four; each shows its room once switched on.
    Ref<CameraTiviManager> self(this);
    for (int i = 0; i < kScreens; ++i) {
        float x = i % 2 == 0 ? -205.f : 205.f;
        // Integer division gives the row: screens 0 and 1 sit at y 300, and screens 6 and 7 at 300
        // - 240 * 3 = -420.
        float y = 300 - 240.f * (i / 2);
        auto button = ui::MakeButton(content, "Screen" + std::to_string(i), "", "Task/ScreenOff", [self, i] {
            if (self != nullptr) self->OnClickButton(i);
        }, Ref<Object>(self)).Size({380, 210}).At({x, y});
        auto feed = ui::Group(button, "Feed");
        feed.RaycastTarget(false);
        Shape(feed, "Floor", {300, 50}, {0, -55}, "RoundedRect", Art::Floor.WithAlpha(200 / 255.f));
        Shape(feed, "Door", {60, 100}, {-90 + 60.f * (i % 4), -10}, "RoundedRect", Art::Door);
        Shape(feed, "Rec", {26, 26}, {150, 70}, "Circle", Art::Red);
        feed.Active(false);
        listTiviButton.push_back(button.Get<Button>());
        // Four pictures serve eight screens, so screen 5 uses number 1, the same as screen 1. The
        // off sprite must differ from all of these, or IsOn would count a screen nobody has
        // tapped.
        listScreenTiviSprite.push_back("Task/ScreenOn" + std::to_string(i % 4));
    }
    ui::Label(content, "Hint", "TAP EVERY SCREEN", 40, Art::Pale).Anchor(UiAnchors::Center()).Size({800, 80})
        .At({0, -560});
    MakeHand(content, {-130, 230});
}

bool CameraTiviManager::IsOn(size_t i) const {
    if (i >= listTiviButton.size() || i >= listScreenTiviSprite.size() || listTiviButton[i] == nullptr) return false;
    auto image = listTiviButton[i]->GetGameObject()->GetComponent<Image>();
    return image != nullptr && image->SpriteName() == listScreenTiviSprite[i];
}

void CameraTiviManager::OnClickButton(int id) {
    PostDoneTut(this);
    if (id < 0 || size_t(id) >= listTiviButton.size() || size_t(id) >= listScreenTiviSprite.size()) return;
    auto button = listTiviButton[id];
    if (auto image = button->GetGameObject()->GetComponent<Image>()) image->SetSprite(listScreenTiviSprite[id]);
    if (auto feed = UiNode(Ref<GameObject>(button->GetGameObject())).Find("Feed")) feed.Active(true);
    // Counting afresh instead of adding one keeps a second tap on a lit screen from raising the
    // total: with three screens on, tapping one of them again still gives 3.
    progressButtonOpen = 0;
    for (size_t i = 0; i < listTiviButton.size(); ++i) {
        if (!IsOn(i)) continue;
        ++progressButtonOpen;
        Shot(eSoundName::TurnOnCamera);
    }
    if (progressButtonOpen == kScreens) Close();
}

}  // namespace Tasks
