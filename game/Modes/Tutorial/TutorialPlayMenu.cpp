/*
 * Builds the lesson screen in code as a registered template and gives the lessons and the night's
 * objects calls to show, hide and animate its parts. Everything except the title and the settings
 * button starts inactive and is switched on by a later call. The collect panel first widens, and
 * its slots join listSlotItemIngame only when that tween ends, so calls that collect or tick a
 * slot have an effect only after that. Collecting a slot also tells the scene manager to update
 * the delivery board. Tween callbacks test the Ref handles they captured, because the objects may
 * be gone by the time they run.
 */
#include "Modes/Tutorial/TutorialPlayMenu.h"

#include <algorithm>

#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Audio/VibrationManager.h"
#include "GameTool/Palette.h"
#include "GameTool/Screens/ButtonScaler.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Modes/Tutorial/TutorialSceneManager.h"
#include "Night/Hud/ControlButtonPlayer.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuilder.h"

namespace Modes {

namespace ui = engine::ui;
using engine::Color;
using engine::Ref;
using engine::UiAnchors;
using engine::UiNode;

namespace {
// Layout distances in canvas units. kSlotStep is the distance between slot centres, so the widths
// passed to GrowCollectPanel must change with it.
constexpr float kMargin = 40;
constexpr float kPanelHeight = 80;
constexpr float kSlotStep = 125;

// Gives an empty Ref outside the tutorial scene, so callers can look up and test in a single if.
Ref<TutorialSceneManager> Manager() {
    return TutorialSceneManager::IsInstanceValid() ? TutorialSceneManager::Instance() : Ref<TutorialSceneManager>();
}

void PlaySound(GameTool::eSoundName sound) {
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(sound, 1);
}

void SetShown(const Ref<engine::GameObject>& go, bool shown) {
    if (go != nullptr) go->SetActive(shown);
}

Ref<engine::Transform> TransformOf(const Ref<engine::Text>& text) {
    return text != nullptr ? Ref<engine::Transform>(text->GetTransform()) : Ref<engine::Transform>();
}

// An action button of the HUD: round, acting on the finger going down (ControlButtonPlayer).
Ref<engine::Button> ActionButton(UiNode parent, const char* name, const char* label, engine::Vector2 at,
                                 Night::TYPE_BUTTONCONTROL kind, Color color) {
    // The button gets no caption of its own; the separate label below carries the text so that it
    // can have its own size, colour and bold style.
    auto node = ui::MakeButton(parent, name, "", "ButtonRound").Anchor(UiAnchors::BottomRight()).Size({190, 190}).At(at);
    node.SetColor(color);
    ui::Label(node, "Text", label, 36, GameTool::Palette::Ink).Get<engine::Text>()->SetFontStyle(engine::FontStyle::Bold);
    auto scaler = node.Add<GameTool::ButtonScaler>();
    scaler->endScale = {0.9f, 0.9f, 1};
    node.Add<Night::ControlButtonPlayer>()->type_buttoncontrol = kind;
    node.Active(false);
    return node.Get<engine::Button>();
}

// A speech bubble beside the guide figure, hidden until its lesson step.
Ref<engine::GameObject> Bubble(UiNode parent, const char* name, const char* text) {
    auto bubble = ui::Panel(parent, name, UiAnchors::Center(), {700, 280}, "Panel", GameTool::Palette::Panel).At({150, 350});
    // The panel lets touches through, so a speech bubble does not block controls that lie beneath
    // it.
    bubble.RaycastTarget(false);
    // The tail points left at the guide.
    ui::Panel(bubble, "Tail", UiAnchors::Left(), {60, 60}, "Square", GameTool::Palette::Panel)
        .At({-8, -30}).Rotation(45).RaycastTarget(false);
    ui::Label(bubble, "Text", text, 42).Anchor(UiAnchors::Center()).Size({640, 250});
    bubble.Active(false);
    return bubble.Handle();
}

// At most one of the three is shown. An id outside 0 to 2 hides them all, so passing -1, for
// example, closes the whole group.
void ShowOneOf(int id, const Ref<engine::GameObject>& first, const Ref<engine::GameObject>& second,
               const Ref<engine::GameObject>& third) {
    SetShown(first, id == 0);
    SetShown(second, id == 1);
    SetShown(third, id == 2);
}
}  // namespace

// The order of creation is also the drawing order: later children lie over earlier ones. The
// overlay must therefore come after the buttons and bubbles it covers, and the hands and the
// banner after the overlay. SetCanvasForMissionButton lifts the use button out of this order for a
// while, and EndSpotlight puts it back.
void TutorialPlayMenu::RegisterTemplate() {
    engine::Templates::Register("Screens/TutorialPlayMenu", [](engine::Transform* parent) {
        auto root = ui::Group(parent, "TutorialPlayMenu");
        auto hud = root.Add<TutorialPlayMenu>();

        auto title = ui::Label(root, "TitleText", "TUTORIAL", 72, GameTool::Palette::Gold);
        title.Anchor(UiAnchors::Top()).Size({900, 110}).At({0, -kMargin - 40});
        hud->titleText = title.Get<engine::Text>();
        hud->titleText->SetFontStyle(engine::FontStyle::Bold);

        // The collect panel, under the title; it grows to hold its slots.
        auto items = ui::Panel(root, "ItemCollectRect", UiAnchors::Top(), {0, kPanelHeight}, "Panel", GameTool::Palette::Panel)
                         .At({0, -kMargin - 190});
        items.RaycastTarget(false);
        // The panel starts with width 0; GrowCollectPanel switches it on and widens it.
        hud->itemCollectRect = Ref<engine::RectTransform>(items.GetRectTransform());
        items.Active(false);

        // The blood hunt's counter.
        auto counter = ui::Panel(root, "ItemDisplayMission", UiAnchors::Top(), {460, 190}, "Panel", GameTool::Palette::Panel)
                           .At({0, -kMargin - 190});
        // The counter has the same place as the collect panel, 230 units below the top edge, so a
        // lesson should show only one of the two.
        counter.RaycastTarget(false);
        auto value = ui::Label(counter, "Value", "", 56, GameTool::Palette::Gold);
        value.Anchor(UiAnchors::Center()).Size({420, 170});
        hud->valueMachineDisplayText = value.Get<engine::Text>();
        hud->valueMachineDisplayText->SetFontStyle(engine::FontStyle::Bold);
        hud->itemDisplayMissionObj = counter.Handle();
        counter.Active(false);

        // Settings, top right: the way home from the lesson.
        auto setting = ui::MakeButton(root, "SettingButton", "", "ButtonGrey", [] {
            // A popup that cannot be opened leaves only a warning, and the lesson goes on.
            if (GameTool::CanvasManager::IsInstanceValid() &&
                GameTool::CanvasManager::Instance()->Push(GameTool::eUIName::SettingPopup, {false}) == nullptr)
                engine::Log::Warning("TutorialPlayMenu: the settings popup comes with the home screens");
        }, Ref<engine::Object>(hud)).Anchor(UiAnchors::TopRight()).Size({120, 120}).At({-kMargin, -kMargin});
        ui::Panel(setting, "Gear", UiAnchors::Center(), {80, 80}, "Gear").RaycastTarget(false);
        hud->settingButton = setting.Get<engine::Button>();

        // The stick, bottom left, and the action buttons, bottom right.
        auto base = ui::Panel(root, "Joystick", UiAnchors::BottomLeft(), {360, 360}, "Ring", Color(1, 1, 1, 0.55f))
                        .At({kMargin + 40, kMargin + 160});
        ui::Panel(base, "Knob", UiAnchors::Center(), {170, 170}, "Circle", Color(1, 1, 1, 0.85f)).RaycastTarget(false);
        // The stick component sits on the ring, so hiding the ring through ActiveJoyStick hides
        // the knob with it.
        hud->singleJoyStick = base.Add<GameTool::SingleJoystick>();
        hud->singleJoyStick->canDrag = true;
        hud->singleJoyStick->joystickStaysInFixedPosition = true;
        base.Active(false);
        hud->attackHandButton = ActionButton(root, "AttackHandButton", "HIT", {-kMargin - 40, kMargin + 380},
                                             Night::TYPE_BUTTONCONTROL::HANDSHOOT, GameTool::Palette::Red);
        hud->missionButton = ActionButton(root, "MissionButton", "USE", {-kMargin - 60, kMargin + 140},
                                          Night::TYPE_BUTTONCONTROL::MISSION, GameTool::Palette::Green);

        // The talking guide and the lessons' bubbles.
        auto figure = ui::Group(root, "Dorvo").Anchor(UiAnchors::Center()).Size({10, 10}).At({-330, 110});
        hud->dorvoSkeleton = figure.Add<engine::SkeletonGraphic>("Monsters/Dorvo");
        hud->dorvoSkeleton->SetUnitScale(220);
        hud->dorvoSkeleton->SetRaycastTarget(false);
        figure.Active(false);
        hud->talkBaby1Obj = Bubble(root, "TalkBaby1", "Six keys open the way out. Five are home already: one is still missing!");
        hud->talkBaby2Obj = Bubble(root, "TalkBaby2", "Walk over the key to pick it up, then bring it back to the glowing ring.");
        hud->talkBaby3Obj = Bubble(root, "TalkBaby3", "Ouch! Monsters catch those who stand still. You dropped the key: pick it up and run!");
        hud->talkMission1Obj = Bubble(root, "TalkMission1", "Tonight the crew must finish the tasks at the stations.");
        hud->talkMission2Obj = Bubble(root, "TalkMission2", "Walk into the station, then press USE to start its task.");
        hud->talkMission3Obj = Bubble(root, "TalkMission3", "Ouch! A monster hunts while you work. Keep moving and finish the tasks fast!");
        hud->talkBloodHunt1Obj = Bubble(root, "TalkBloodHunt1", "The captains carry blood. Five are in: one more fills the gauge!");
        hud->talkBloodHunt2Obj = Bubble(root, "TalkBloodHunt2", "Touch the captain to take its blood, then carry it to the ring.");
        hud->talkBloodHunt3Obj = Bubble(root, "TalkBloodHunt3", "Ouch! The captain got its blood back. Take it again and run to the ring!");

        // The dark overlay that blocks touches (the spotlight and the banner).
        auto block = ui::Blocker(root, "BlockClickImage", Color(0, 0, 0, 0));
        // Starts fully clear and switched off. The spotlight and the completion banner share this
        // one image, and each fades it in to its own darkness.
        hud->blockClickImage = block.Get<engine::Image>();
        block.Active(false);

        // The hand pointing at the use button, above the overlay.
        auto hand = ui::Group(root, "HandTouchMission").Anchor(UiAnchors::BottomRight()).Size({200, 200})
                        .At({-kMargin - 230, kMargin + 300}).Rotation(30);
        // The hand lies above the overlay near the use button, so it must not take the touch meant
        // for that button.
        hand.RaycastTarget(false);
        auto handFigure = ui::Group(hand, "Hand").Add<engine::SkeletonGraphic>("UI/TutorialHand");
        handFigure->SetUnitScale(320);
        handFigure->SetRaycastTarget(false);
        hud->handTouchMission = hand.Handle();
        hand.Active(false);
        auto handAttack = ui::Group(root, "HandTouchAttack").Anchor(UiAnchors::BottomRight()).Size({200, 200})
                              .At({-kMargin - 210, kMargin + 540});
        hud->handTouchAttack = handAttack.Handle();
        handAttack.Active(false);

        // The completion banner, over everything.
        auto banner = ui::Label(root, "TutorialCompleteText", "TUTORIAL COMPLETE!", 110, GameTool::Palette::Gold);
        banner.Anchor(UiAnchors::Center()).Size({1040, 300}).At({0, 120});
        hud->tutorialCompleteText = banner.Get<engine::Text>();
        hud->tutorialCompleteText->SetFontStyle(engine::FontStyle::Bold);
        banner.Active(false);
        return root.Handle();
    });
}

void TutorialPlayMenu::Init(const Args& args) { BaseUI::Init(args); }

void TutorialPlayMenu::Start() {
    BaseUI::Start();
    EffectTitleText();
    // Hands the stick over even though it is still hidden. Without a manager the step is skipped,
    // and the HUD does not try again later.
    if (auto manager = Manager()) manager->SetJoyStick(singleJoyStick);
}

// The title starts clear and at double size, fades in over 0.3 s, stays large until 1 s has
// passed, then shrinks to normal size by 1.5 s.
void TutorialPlayMenu::EffectTitleText() {
    if (titleText == nullptr) return;
    auto t = TransformOf(titleText);
    // The fade runs on the text and the scaling on its transform. They are separate tween targets,
    // so both have to be stopped before a restart.
    engine::Tweens::KillByTarget(titleText);
    engine::Tweens::KillByTarget(t);
    t->SetLocalScale({2, 2, 2});
    titleText->SetColor(Color(1, 1, 1, 0));
    engine::Tweens::DOFade(titleText, 1, 0.3f).SetEase(engine::Ease::Linear);
    engine::Tweens::DOScale(t, 1.f, 0.5f).SetEase(engine::Ease::InOutQuad).SetDelay(1);
}

// ---- Collect panel ----

void TutorialPlayMenu::GrowCollectPanel(float width, std::function<void()> grown) {
    // Without the panel `grown` is not called either, so no slots are made.
    if (itemCollectRect == nullptr) return;
    // A repeated call starts again from width 0 instead of running against a tween that is still
    // widening the panel.
    engine::Tweens::KillByTarget(itemCollectRect);
    itemCollectRect->SetSizeDelta({0, kPanelHeight});
    itemCollectRect->GetGameObject()->SetActive(true);
    // The slots are made by `grown`, after the full second of widening, so that they do not stick
    // out of a panel still narrower than their row.
    engine::Tweens::DOSizeDelta(itemCollectRect, {width, kPanelHeight}, 1).SetEase(engine::Ease::Linear).OnComplete(std::move(grown));
}

namespace {
// A new slot in the panel, popping in after `delay`.
Ref<Night::SlotItemsIngame> AddSlot(engine::Transform* panel, int index, float delay) {
    auto slot = Night::SlotItemsIngame::Create(panel, index);
    auto* rect = slot->GetGameObject()->GetRectTransform();
    // Anchored to the middle of the panel's left edge with a centred pivot, so the x below is the
    // slot's centre: 74.5 for index 0 and 699.5 for index 5. Half a step and the margin of 12 on
    // the right bring six slots to 774, which is why the picture row asks for a width of 775.
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({kSlotStep / 2 + 12 + float(index) * kSlotStep, 0});
    Ref<engine::Transform> t(slot->GetTransform());
    // Scale 0 hides the slot during its delay; without it the slot would stand there at full size
    // and then jump.
    t->SetLocalScale({0, 0, 0});
    engine::Tweens::DOScale(t, 1.f, 0.25f).SetEase(engine::Ease::InOutBack).SetDelay(delay);
    return slot;
}
}  // namespace

void TutorialPlayMenu::ShowEffectItemCollectIngameTutorial1() {
    Ref<TutorialPlayMenu> self(this);
    // The count is fixed at the call, not when the panel has finished growing.
    int n = TutorialSceneManager::PictureCount();
    GrowCollectPanel(775, [self, n] {
        if (self == nullptr || self->itemCollectRect == nullptr) return;
        for (int i = 0; i < n; ++i) {
            // The slots appear one after another: slot 0 starts after 0.2 s, slot 5 after 0.7 s.
            auto slot = AddSlot(self->itemCollectRect.Get(), i, 0.2f + 0.1f * float(i));
            slot->InitData(0, i);
            // Appending in this order makes the list index equal to the picture id, which
            // CollectSlot relies on. This holds only if the list was empty before, so call it once
            // per HUD.
            self->listSlotItemIngame.push_back(slot);
        }
    });
}

void TutorialPlayMenu::ShowEffectItemCollectIngameTutorial1_1() {
    // Collects every slot but the last, half a second apart: with six slots, 0 to 4 start at 0,
    // 0.5, 1, 1.5 and 2 s. Slot 5 stays open for the key the player delivers. An empty list, or
    // one with a single slot, collects nothing.
    for (int i = 0; i + 1 < int(listSlotItemIngame.size()); ++i) CollectSlot(i, 0.5f * float(i));
}

void TutorialPlayMenu::EffectCollectItem(int id) { CollectSlot(id, 0); }

void TutorialPlayMenu::CollectSlot(int id, float delay) {
    // Here `id` is a position in the list. An id out of range is ignored, which also covers a call
    // made before the panel has grown and the slots exist.
    if (id < 0 || id >= int(listSlotItemIngame.size()) || listSlotItemIngame[size_t(id)] == nullptr) return;
    Ref<Night::SlotItemsIngame> slot = listSlotItemIngame[size_t(id)];
    Ref<engine::Transform> t(slot->GetTransform());
    // Stops the pop-in from AddSlot if it is still running, since both tweens would set the same
    // scale. The new one starts from the current scale and still ends at 1.
    engine::Tweens::KillByTarget(t);
    // The slot is marked, the delivery board updated and the sound played at the top of the pop,
    // 0.15 s after the delay, so they fall together. For slot 4 of the opening run that is 2.15 s
    // after the call; a lesson that goes on from the filled board has to wait for it.
    engine::Tweens::DOScale(t, 1.2f, 0.15f).SetEase(engine::Ease::InQuad).SetDelay(delay).OnComplete([slot, t, id] {
        if (slot == nullptr) return;
        slot->InitDataCollect(0, id);
        if (auto manager = Manager()) manager->UpdateTargetKeyLevel(id);
        if (t != nullptr) engine::Tweens::DOScale(t, 1.f, 0.15f).SetEase(engine::Ease::OutQuad);
        PlaySound(GameTool::eSoundName::Pop);
    });
}

void TutorialPlayMenu::ShowEffectItemCollectIngameTutorial2() {
    Ref<TutorialPlayMenu> self(this);
    GrowCollectPanel(200, [self] {
        if (self == nullptr || self->itemCollectRect == nullptr) return;
        auto slot = AddSlot(self->itemCollectRect.Get(), 0, 0.2f);
        // The task is read once the panel has grown, not at the call, so the manager's
        // missionIngameName must be set by then. The fixed task is used only when there is no
        // manager, so that the slot still has something to show.
        auto manager = Manager();
        auto task = manager != nullptr ? manager->missionIngameName : GameTool::MissionIngameName::ReplaceWaterJug;
        slot->InitData(1, int(task));
        self->listSlotItemIngame.push_back(slot);
    });
}

void TutorialPlayMenu::UpdateStateMission(int id) {
    // Unlike CollectSlot, this searches by the slot's idSlot and not by its position, because the
    // caller passes the number of a task. An unknown id changes nothing and plays no sound.
    auto found = std::find_if(listSlotItemIngame.begin(), listSlotItemIngame.end(),
                              [id](const Ref<Night::SlotItemsIngame>& s) { return s != nullptr && s->idSlot == id; });
    if (found == listSlotItemIngame.end()) return;
    (*found)->UpdateStateMission();
    // With a single slot in the list, its task was the only one, so the controls are taken away
    // and the manager is asked to check for completion.
    if (listSlotItemIngame.size() == 1) {
        // Released before it is hidden: a finger may still be on the stick, and a hidden control
        // might not hear it lift, which could leave the last direction standing.
        if (singleJoyStick != nullptr) singleJoyStick->SetPointerUp();
        ActiveJoyStick(false);
        ActiveMissionButton(false);
        if (auto manager = Manager()) manager->DelayCheckCompleteMission();
    }
    PlaySound(GameTool::eSoundName::Pop);
}

// ---- Blood counter ----

void TutorialPlayMenu::SetItemDisplayText(const std::string& currentValue, const std::string& totalValue) {
    // Replaces the whole text, so a strike-through set by EffectMachineDone disappears with the
    // next count.
    if (valueMachineDisplayText != nullptr) valueMachineDisplayText->SetText("COLLECTED:\n" + currentValue + "/" + totalValue);
}

void TutorialPlayMenu::ShowEffectMissionTutorial3() {
    if (itemDisplayMissionObj == nullptr) return;
    itemDisplayMissionObj->SetActive(true);
    Ref<engine::Transform> panel(itemDisplayMissionObj->GetTransform());
    auto text = TransformOf(valueMachineDisplayText);
    engine::Tweens::KillByTarget(panel);
    panel->SetLocalScale({0, 0, 0});
    // The text is a child of the panel, so its scale multiplies with the panel's. At 0 it stays
    // unseen while the panel pops up, then gets its own half second.
    if (text != nullptr) text->SetLocalScale({0, 0, 0});
    engine::Tweens::DOScale(panel, 1.f, 0.5f).SetEase(engine::Ease::InOutBack).OnComplete([text] {
        if (text != nullptr) engine::Tweens::DOScale(text, 1.f, 0.5f).SetEase(engine::Ease::InOutBack);
    });
}

void TutorialPlayMenu::EffectMachineDone() {
    auto text = TransformOf(valueMachineDisplayText);
    if (text == nullptr) return;
    Ref<engine::Text> label = valueMachineDisplayText;
    // Two yoyo loops make one swell from 1 to 1.5 and back, a second in all; the completion step
    // runs after the way back.
    engine::Tweens::DOScale(text, 1.5f, 0.5f).SetEase(engine::Ease::InOutBack).SetLoops(2, engine::LoopType::Yoyo).OnComplete([label] {
        // The text is read when the animation ends, so a count set in the meantime is the one
        // struck through. The tags become part of the text and also appear in DumpEntry's counter.
        if (label != nullptr) label->SetText("<s>" + label->GetText() + "</s>");
    });
}

// ---- Spotlight and banner ----

void TutorialPlayMenu::SetCanvasForMissionButton() {
    // The overlay takes touches as soon as it is active, even while clear; the fade to half black
    // only shows this to the player.
    if (blockClickImage != nullptr) {
        blockClickImage->GetGameObject()->SetActive(true);
        engine::Tweens::KillByTarget(blockClickImage);
        blockClickImage->SetColor(Color(0, 0, 0, 0));
        engine::Tweens::DOFade(blockClickImage, 0.5f, 0.25f).SetEase(engine::Ease::Linear);
    }
    SetShown(handTouchMission, true);
    // This only lifts the button. Whether it is visible is decided separately through
    // ActiveMissionButton.
    if (missionButton == nullptr) return;
    // The button is lifted above the overlay (drawn and hit first), the pointing hand above it.
    auto* t = missionButton->GetTransform();
    // Saved only when no spotlight is on. A second call would otherwise store the lifted place,
    // and EndSpotlight could not return the button to its own.
    if (spotlitIndex_ < 0) spotlitIndex_ = t->GetSiblingIndex();
    t->SetAsLastSibling();
    if (handTouchMission != nullptr) handTouchMission->GetTransform()->SetAsLastSibling();
}

void TutorialPlayMenu::EndSpotlight() {
    // The index doubles as the flag for a running spotlight. Leaving here keeps a later press of
    // the use button from clearing the banner's overlay or bringing back a stick that was hidden
    // on purpose.
    if (spotlitIndex_ < 0) return;
    if (blockClickImage != nullptr) {
        // The fade may still be running and would go on darkening the overlay after the reset.
        engine::Tweens::KillByTarget(blockClickImage);
        blockClickImage->SetColor(Color(0, 0, 0, 0));
        blockClickImage->GetGameObject()->SetActive(false);
    }
    // Puts the button back beneath the overlay. The index fits only while no earlier sibling has
    // been added or removed; the hand's move to the end does not matter, as the hand was created
    // after the button.
    if (missionButton != nullptr && spotlitIndex_ >= 0) missionButton->GetTransform()->SetSiblingIndex(spotlitIndex_);
    spotlitIndex_ = -1;
    // Shows the stick whether or not it was visible before the spotlight.
    ActiveJoyStick(true);
    SetShown(handTouchMission, false);
}

void TutorialPlayMenu::EffectTutorialComplete(std::function<void()> callback) {
    if (tutorialCompleteText == nullptr) {
        // Without a banner there is nothing to wait for, so the callback runs at once and the
        // lesson can still finish.
        if (callback) callback();
        return;
    }
    tutorialCompleteText->SetColor(Color(1, 1, 1, 0));
    tutorialCompleteText->GetGameObject()->SetActive(true);
    if (blockClickImage != nullptr) {
        blockClickImage->GetGameObject()->SetActive(true);
        engine::Tweens::DOFade(blockClickImage, 0.6f, 0.4f).SetEase(engine::Ease::Linear);
    }
    auto t = TransformOf(tutorialCompleteText);
    t->SetLocalScale({2, 2, 2});
    engine::Tweens::DOFade(tutorialCompleteText, 1, 0.5f).SetEase(engine::Ease::Linear);
    engine::Tweens::DOScale(t, 1.f, 0.5f).SetEase(engine::Ease::InOutQuad).OnComplete([callback] {
        // Runs when the banner has shrunk to normal size, half a second after the call. The steps
        // after the callback use only singletons, so they do not depend on this HUD if the
        // callback leaves the scene.
        if (callback) callback();
        if (GameTool::VibrationManager::IsInstanceValid())
            GameTool::VibrationManager::Instance()->Vibrate(GameTool::HapticType::MediumImpact);
        PlaySound(GameTool::eSoundName::Achievement);
    });
}

// ---- Controls, guide and bubbles ----

void TutorialPlayMenu::ActiveMissionButton(bool value) {
    if (missionButton != nullptr) missionButton->GetGameObject()->SetActive(value);
}

void TutorialPlayMenu::ActiveJoyStick(bool value) {
    if (singleJoyStick != nullptr) singleJoyStick->GetGameObject()->SetActive(value);
}

void TutorialPlayMenu::ActiveAttackHandButton(bool value) {
    if (attackHandButton != nullptr) attackHandButton->GetGameObject()->SetActive(value);
}

// Asks the hierarchy, so the answer is also false when a parent of the button is hidden.
bool TutorialPlayMenu::IsMissionButtonActive() const {
    return missionButton != nullptr && missionButton->GetGameObject()->ActiveInHierarchy();
}

bool TutorialPlayMenu::JoystickShown() const {
    return singleJoyStick != nullptr && singleJoyStick->GetGameObject()->ActiveInHierarchy();
}

void TutorialPlayMenu::SetActiveDorvo(bool value) {
    if (dorvoSkeleton != nullptr) dorvoSkeleton->GetGameObject()->SetActive(value);
}

void TutorialPlayMenu::DorvoTalk() {
    if (dorvoSkeleton != nullptr && GameTool::MixSkinManager::IsInstanceValid()) {
        Ref<engine::SkeletonGraphic> figure = dorvoSkeleton;
        // "talk" plays once and its end starts the looping "idle"; otherwise the figure would not
        // return to rest. The manager is looked up again in the callback because it may have gone
        // by then.
        GameTool::MixSkinManager::Instance()->SetAnimation(figure, "talk", false, 1, [figure] {
            if (figure != nullptr && GameTool::MixSkinManager::IsInstanceValid())
                GameTool::MixSkinManager::Instance()->SetAnimation(figure, "idle", true, 1);
        });
    }
    // The voice plays even when there is no figure to animate.
    PlaySound(GameTool::eSoundName::DorvoTalk);
}

// Each of these three calls governs its own group, so a bubble from another lesson stays open
// until its own call closes it.
void TutorialPlayMenu::ShowTalkBabyBird(int id) { ShowOneOf(id, talkBaby1Obj, talkBaby2Obj, talkBaby3Obj); }

void TutorialPlayMenu::ShowTalkMission(int id) { ShowOneOf(id, talkMission1Obj, talkMission2Obj, talkMission3Obj); }

void TutorialPlayMenu::ShowTalkBloodHunt(int id) { ShowOneOf(id, talkBloodHunt1Obj, talkBloodHunt2Obj, talkBloodHunt3Obj); }

void TutorialPlayMenu::SetTileText(const std::string& text) {
    if (titleText != nullptr) titleText->SetText(text);
}

std::string TutorialPlayMenu::BubbleShown() const {
    // The first match in this order wins. ActiveSelf looks at the bubble alone, so it is named
    // even while the whole HUD is hidden.
    for (const auto* bubble : {&talkBaby1Obj, &talkBaby2Obj, &talkBaby3Obj, &talkMission1Obj, &talkMission2Obj,
                               &talkMission3Obj, &talkBloodHunt1Obj, &talkBloodHunt2Obj, &talkBloodHunt3Obj})
        if (*bubble != nullptr && (*bubble)->ActiveSelf()) return (*bubble)->Name();
    return {};
}

nlohmann::ordered_json TutorialPlayMenu::DumpEntry() const {
    nlohmann::ordered_json slots = nlohmann::ordered_json::array();
    // Empty slots are left out, so a position in the dump matches the slot's id only when none is
    // missing.
    for (const auto& slot : listSlotItemIngame)
        if (slot != nullptr) slots.push_back(slot->DumpEntry());
    // "useButton" takes hidden parents into account, while "guide", "spotlight" and "banner" look
    // only at the object itself. "spotlight" is also true under the completion banner, as both use
    // the same overlay, and "counter" gives its text even while its panel is hidden.
    return {{"bubble", BubbleShown()},
            {"guide", dorvoSkeleton != nullptr && dorvoSkeleton->GetGameObject()->ActiveSelf()},
            {"useButton", IsMissionButtonActive()},
            {"spotlight", blockClickImage != nullptr && blockClickImage->GetGameObject()->ActiveSelf()},
            {"banner", tutorialCompleteText != nullptr && tutorialCompleteText->GetGameObject()->ActiveSelf()},
            {"counter", valueMachineDisplayText != nullptr ? valueMachineDisplayText->GetText() : ""},
            {"slots", slots}};
}

}  // namespace Modes
