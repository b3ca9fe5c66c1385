/*
 * Builds one crew member's square on the night HUD and switches it between a living and a lost
 * look. Create makes the child objects and keeps references to them; InitData then ties the slot
 * to a character id and skin; UpdateState later changes the look and keeps the running count in
 * totalValue. The count text and its dark plate are switched together through ShowCount, so one is
 * not left on screen without the other. DumpEntry reads the widgets back for the state dump.
 */
#include "Night/Hud/AvatarSlotController.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Palette.h"
#include "Night/GameController.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuilder.h"

namespace Night {
namespace {
constexpr float kTint = 0.5f;
const engine::Color kLost{0.5f, 0.5f, 0.5f, 1};

// Player and bot skins are looked up separately, so the same id can give different icons. Without
// game data the result is empty and InitData keeps the sprite the avatar already has.
std::string SkinIcon(int idSkin, bool playerSet) {
    if (!GameTool::GameData::IsInstanceValid()) return {};
    const auto& skins = GameTool::GameData::Instance()->skinResourceData;
    return (playerSet ? skins.SkinAt(idSkin) : skins.BotSkinAt(idSkin)).icon;
}
}  // namespace

void AvatarSlotController::InitData(int id, int idSkin, bool bothasskin) {
    idChar = id;
    if (border != nullptr) border->SetSprite(alive);
    if (avatar != nullptr) {
        std::string icon = SkinIcon(idSkin, idChar == 0 || bothasskin);
        if (!icon.empty()) avatar->SetSprite(icon);
    }
    // Nights without carried items start with the count hidden; a living UpdateState shows it
    // whatever this rule says.
    bool carries = GameController::Rules().carriesItem;
    ShowCount(carries);
}

void AvatarSlotController::ShowCount(bool shown) {
    if (txtItemCollectValue != nullptr) txtItemCollectValue->GetGameObject()->SetActive(shown);
    if (countPlate != nullptr) countPlate->SetActive(shown);
}

// On death value is ignored and the total returns to 0; otherwise value is added to the total, so
// updates of 2 and then 1 read x2 and x3. A living update also undoes the lost look, and after a
// death it counts from 0 again.
void AvatarSlotController::UpdateState(bool death, int value) {
    dead = death;
    if (death) {
        if (xIconObj != nullptr) xIconObj->SetActive(true);
        totalValue = 0;
        if (txtItemCollectValue != nullptr) {
            txtItemCollectValue->SetText("x0");
            ShowCount(false);
        }
        if (border != nullptr) border->SetSprite(unalive);
        if (tweenAnim != nullptr) tweenAnim->Restart();
        if (avatar != nullptr) engine::Tweens::DOColor(avatar, kLost, kTint);
        if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::Remove);
        return;
    }
    if (xIconObj != nullptr) xIconObj->SetActive(false);
    totalValue += value;
    if (txtItemCollectValue != nullptr) {
        ShowCount(true);
        txtItemCollectValue->SetText("x" + std::to_string(totalValue));
    }
    if (border != nullptr) border->SetSprite(alive);
    if (avatar != nullptr) engine::Tweens::DOColor(avatar, engine::Color::White(), kTint);
}

nlohmann::ordered_json AvatarSlotController::DumpEntry() const {
    // A hidden count is dumped as null, which tells it apart from a visible x0.
    bool counted = txtItemCollectValue != nullptr && txtItemCollectValue->GetGameObject()->ActiveSelf();
    return {{"id", idChar},
            {"avatar", avatar != nullptr ? avatar->SpriteName() : ""},
            {"border", border != nullptr ? border->SpriteName() : ""},
            {"state", dead ? "dead" : "alive"},
            {"count", counted ? nlohmann::ordered_json(txtItemCollectValue->GetText()) : nlohmann::ordered_json()}};
}

engine::Ref<AvatarSlotController> AvatarSlotController::Create(engine::Transform* parent, int index) {
    using namespace engine;
    // Slots fill rows of three from the top right corner leftwards, 96 units plus a gap of 8
    // apart: index 4 is column 1 of row 1, at -112, -112.
    auto frame = ui::Group(parent, "AvatarSlot" + std::to_string(index)).Anchor(UiAnchors::TopRight()).Size({96, 96})
                     .At({-8 - float(index % 3) * 104, -8 - float(index / 3) * 104});
    auto slot = frame.Add<AvatarSlotController>();
    slot->avatar = ui::Panel(frame, "Avatar", UiAnchors::Center(), {76, 76}, "Circle").RaycastTarget(false).Get<Image>();
    slot->border = ui::Panel(frame, "Border", UiAnchors::Center(), {96, 96}, slot->alive).RaycastTarget(false).Get<Image>();
    auto cross = ui::Label(frame, "X", "X", 64, GameTool::Palette::Red);
    cross.Get<Text>()->SetFontStyle(FontStyle::Bold);
    slot->xIconObj = cross.Handle();
    cross.Active(false);
    // The count on a dark plate, so that it reads over every crew colour and the ring.
    slot->countPlate = ui::Panel(frame, "CountPlate", UiAnchors::Bottom(), {64, 36}, "RoundedRect",
                                 GameTool::Palette::Night.WithAlpha(0.9f))
                           .At({0, -4})
                           .RaycastTarget(false)
                           .Handle();
    slot->txtItemCollectValue =
        ui::Label(frame, "Count", "x0", 30, Color::White()).Anchor(UiAnchors::Bottom()).Size({96, 36}).At({0, -4}).Get<Text>();
    // The loss shakes the slot once.
    slot->tweenAnim = frame.Add<TweenAnimation>();
    // The shake belongs to a death, where UpdateState restarts it, and not to the slot's creation.
    slot->tweenAnim->SetAutoPlay(false);
    slot->tweenAnim->SetRecipe([](GameObject& go) {
        return Tweens::DOPunchScale(Ref<Transform>(go.GetTransform()), {0.25f, 0.25f, 0}, 0.4f);
    });
    return slot;
}

}  // namespace Night
