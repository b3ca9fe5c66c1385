#include "Night/Hud/AvatarSlotController.h"

#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Palette.h"
#include "Night/GameController.h"
#include "engine/ui/UiBuilder.h"

namespace Night {
namespace {
// The avatar tint by skin: the crew's body colours stand in for the skin icons.
engine::Color SkinTint(int skin) {
    static const engine::Color tints[] = {
        GameTool::Palette::Red, GameTool::Palette::Diamond,
        GameTool::Palette::Green, GameTool::Palette::Gold,
        engine::Color::FromBytes(0xB0, 0x7C, 0xF0), engine::Color::FromBytes(0xF0, 0x8A, 0xC0),
        engine::Color::FromBytes(0xF2, 0x9A, 0x3A), engine::Color::FromBytes(0xE6, 0xE6, 0xE6)};
    return tints[size_t(std::abs(skin)) % std::size(tints)];
}
}  // namespace

void AvatarSlotController::InitData(int id, int idSkin, bool) {
    idChar = id;
    if (avatar != nullptr) avatar->SetColor(SkinTint(idSkin));
    if (border != nullptr) border->SetColor(GameTool::Palette::Green);
    bool carries = GameController::Rules().carriesItem;
    if (txtItemCollectValue != nullptr) txtItemCollectValue->GetGameObject()->SetActive(carries);
}

void AvatarSlotController::UpdateState(bool death, int value) {
    dead = death;
    if (death) {
        if (xIconObj != nullptr) xIconObj->SetActive(true);
        totalValue = 0;
        if (txtItemCollectValue != nullptr) {
            txtItemCollectValue->SetText("x0");
            txtItemCollectValue->GetGameObject()->SetActive(false);
        }
        if (border != nullptr) border->SetColor(GameTool::Palette::Grey);
        if (avatar != nullptr) avatar->SetColor({0.5f, 0.5f, 0.5f, 1});
        if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::Remove);
        return;
    }
    if (xIconObj != nullptr) xIconObj->SetActive(false);
    totalValue += value;
    if (txtItemCollectValue != nullptr) {
        txtItemCollectValue->GetGameObject()->SetActive(true);
        txtItemCollectValue->SetText("x" + std::to_string(totalValue));
    }
    if (border != nullptr) border->SetColor(GameTool::Palette::Green);
}

engine::Ref<AvatarSlotController> AvatarSlotController::Create(engine::Transform* parent, int index) {
    using namespace engine;
    auto frame = ui::Panel(parent, "AvatarSlot" + std::to_string(index), UiAnchors::TopRight(), {96, 96}, "Circle")
                     .At({-8 - float(index % 3) * 104, -8 - float(index / 3) * 104});
    auto slot = frame.Add<AvatarSlotController>();
    slot->border = frame.Get<Image>();
    slot->avatar = ui::Panel(frame, "Avatar", UiAnchors::Center(), {80, 80}, "Circle").RaycastTarget(false).Get<Image>();
    auto cross = ui::Label(frame, "X", "X", 64, GameTool::Palette::Red);
    slot->xIconObj = cross.Handle();
    cross.Active(false);
    slot->txtItemCollectValue =
        ui::Label(frame, "Count", "x0", 30, Color::White()).Anchor(UiAnchors::Bottom()).Size({96, 36}).At({0, -4}).Get<Text>();
    return slot;
}

}  // namespace Night
