/*
 * Builds the race's HUD in code and turns pad presses and held keys into run and stop calls on the
 * player's walker. The registered builder creates the nodes and stores them in the menu's fields,
 * which the later methods test for null before use. Pad and keyboard meet in
 * HoldToMoveEventTriggerDown and HoldToMoveEventTriggerUp, with padHeld_ and keyHeld_ remembering
 * which of them began the press. The countdown, alive count and danger gauge are moved by tweens
 * on request. On start the menu may run a timed introduction that hides the pad, and with it the
 * keyboard control, until it ends.
 */
#include "Modes/RedLight/RglMenu.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Palette.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Modes/Base/GameManager.h"
#include "Modes/RedLight/CharacterRglController.h"
#include "Modes/RedLight/RedLightRules.h"
#include "Modes/RedLight/RglLevelController.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuilder.h"

namespace Modes {

namespace ui = engine::ui;
using engine::Color;
using engine::KeyCode;
using engine::Ref;
using engine::UiAnchors;
using engine::UiNode;

namespace {
constexpr float kMargin = 40;
// The hidden positions are where the builder places the two panels; the matching shown positions
// in the header are where the Effect methods slide them.
constexpr float kCountdownHiddenY = 220;
constexpr float kAliveHiddenX = 260;

// The input callbacks look the menu up when they fire instead of capturing it, so a press that
// arrives with no live menu gets a null Ref and does nothing.
Ref<RglMenu> Self() { return RglMenu::IsInstanceValid() ? RglMenu::Instance() : Ref<RglMenu>(); }

// Null without a level controller, and possibly null with one, so callers test the result before
// they use it.
Ref<CharacterRglController> Player() {
    return RglLevelController::IsInstanceValid() ? RglLevelController::Instance()->characterControl : Ref<CharacterRglController>();
}

// The bubble is built switched off and lets touches through; ShowTalkBabyBird later switches on
// one of the three.
UiNode Bubble(UiNode parent, const char* name, const char* text) {
    auto bubble = ui::Panel(parent, name, UiAnchors::Center(), {860, 300}, "Panel", GameTool::Palette::Panel).At({0, 360});
    bubble.RaycastTarget(false);
    ui::Label(bubble, "Text", text, 46).Anchor(UiAnchors::Center()).Size({800, 260});
    bubble.Active(false);
    return bubble;
}

// Stretched anchors with a zero size make the label fill its parent, so the text follows the
// panel's size.
Ref<engine::Text> BoldLabel(UiNode parent, const char* name, const char* text, int size, Color color) {
    auto label = ui::Label(parent, name, text, size, color).Anchor(UiAnchors::Stretch()).Size({0, 0});
    auto t = label.Get<engine::Text>();
    t->SetFontStyle(engine::FontStyle::Bold);
    return t;
}
}  // namespace

void RglMenu::RegisterTemplate() {
    engine::Templates::Register("Screens/RglMenu", [](engine::Transform* parent) {
        auto root = ui::Group(parent, "RglMenu");
        auto hud = root.Add<RglMenu>();
        Ref<engine::Object> owner(hud);

        // The countdown drops in at the top; the alive count slides in at the right.
        auto time = ui::Panel(root, "TimeCountdown", UiAnchors::Top(), {300, 120}, "RoundedRect", GameTool::Palette::Outline)
                        .At({-120, kCountdownHiddenY});
        time.RaycastTarget(false);
        hud->timeCountdownRect = Ref<engine::RectTransform>(time.GetRectTransform());
        hud->timeCoundownText = BoldLabel(time, "Text", "00:00", 68, Color::White());
        auto alive = ui::Panel(root, "CharacterAlive", UiAnchors::TopRight(), {300, 100}, "RoundedRect", GameTool::Palette::Outline)
                         .At({kAliveHiddenX, -80});
        alive.RaycastTarget(false);
        hud->characterAliveRect = Ref<engine::RectTransform>(alive.GetRectTransform());
        hud->characterAliveText = BoldLabel(alive, "Text", "ALIVE: 0", 44, GameTool::Palette::Gold);

        // The danger gauge: empty when the song starts, full when the doll turns.
        auto gauge = ui::Panel(root, "Dangerous", UiAnchors::Top(), {700, 56}, "RoundedRect", GameTool::Palette::Outline)
                         .At({60, -250});
        gauge.RaycastTarget(false);
        auto fill = ui::Panel(gauge, "Fill", UiAnchors::Center(), {672, 34}, "", GameTool::Palette::Red);
        fill.RaycastTarget(false);
        hud->dangerousFillImage = fill.Get<engine::Image>();
        // A filled image is cropped by its fill amount from 0 to 1 and keeps its size: at 0.5,
        // half of the 672 wide bar shows. The type must be Filled for SetFillDangerous and
        // DoFillDangerous to have a visible effect.
        hud->dangerousFillImage->SetType(engine::Image::Type::Filled);
        hud->dangerousFillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
        hud->dangerousFillImage->SetFillAmount(0);

        // With kMargin at 40 the button lands at (100, -160) from the top left anchor.
        auto setting = ui::MakeButton(root, "SettingButton", "", "ButtonGrey", [] {
            if (auto self = Self()) self->SettingButtonClick();
        }, owner).Anchor(UiAnchors::TopLeft()).Size({120, 120}).At({kMargin + 60, -kMargin - 120});
        ui::Panel(setting, "Gear", UiAnchors::Center(), {80, 80}, "Gear").RaycastTarget(false);
        hud->settingButton = setting.Get<engine::Button>();

        // The hold pad: run while it is held.
        auto pad = ui::MakeButton(root, "HoldToMove", "", "ButtonRound").Anchor(UiAnchors::Bottom()).Size({360, 360}).At({0, kMargin + 220});
        if (auto image = pad.Get<engine::Image>()) image->SetColor(GameTool::Palette::Green);
        hud->holdToMoveText = BoldLabel(pad, "Text", "HOLD\nTO RUN", 58, GameTool::Palette::Night);
        // Running needs the press and the release as separate events, which a button's click does
        // not give, hence the event trigger on top of the button.
        auto trigger = pad.Add<engine::EventTrigger>();
        trigger->AddListener(engine::EventTriggerType::PointerDown, [](engine::PointerEventData&) {
            if (auto self = Self()) self->HoldToMoveEventTriggerDown();
        }, owner);
        trigger->AddListener(engine::EventTriggerType::PointerUp, [](engine::PointerEventData&) {
            if (auto self = Self()) self->HoldToMoveEventTriggerUp();
        }, owner);
        hud->holdToMoveEventTrigger = trigger;

        // The first-play introduction: the dim layer, the talking monster and its three bubbles.
        auto dim = ui::Blocker(root, "DimTutorial", Color(0, 0, 0, 0.55f));
        // The dim layer is the parent of the figure and the bubbles, so switching it off hides the
        // whole introduction. The children are also switched off one by one, so showing the layer
        // alone brings up none of them.
        hud->dimTutorial = dim.Handle();
        auto figure = ui::Group(dim, "Dorvo").Anchor(UiAnchors::Center()).Size({10, 10}).At({0, -380});
        hud->dorvoSkeleton = figure.Add<engine::SkeletonGraphic>("Monsters/Dorvo");
        hud->dorvoSkeleton->SetUnitScale(260);
        figure.Active(false);
        hud->talkBaby1Obj = Bubble(dim, "TalkBaby1", "Run to the finish line while the song plays!").Handle();
        hud->talkBaby2Obj = Bubble(dim, "TalkBaby2", "When the song stops the doll turns round. Anyone still moving is out!").Handle();
        hud->talkBaby3Obj = Bubble(dim, "TalkBaby3", "HOLD the pad to run, let go to freeze. Beat the clock!").Handle();
        dim.Active(false);
        return root.Handle();
    });
}

void RglMenu::Start() { CheckTutorial(); }

void RglMenu::Update() {
    // A release anywhere ends a press that began on the pad.
    if (padHeld_ && engine::Input::GetPointerUp()) HoldToMoveEventTriggerUp();
    // Testing the whole hierarchy means the keys work just when the pad can be seen. While the
    // introduction hides the pad, Space cannot start the race.
    bool padShown = holdToMoveEventTrigger != nullptr && holdToMoveEventTrigger->GetGameObject()->ActiveInHierarchy();
    bool keyDown = engine::Input::GetKeyDown(KeyCode::Space) || engine::Input::GetKeyDown(KeyCode::UpArrow);
    bool keyHeld = engine::Input::GetKey(KeyCode::Space) || engine::Input::GetKey(KeyCode::UpArrow);
    // keyHeld_ must be set before the call, because HoldToMoveEventTriggerDown reads it to tell a
    // key press from a pad press. It also keeps a second key, such as the up arrow pressed while
    // Space is down, from counting as a new press.
    if (keyDown && !keyHeld_ && padShown) {
        keyHeld_ = true;
        HoldToMoveEventTriggerDown();
    } else if (keyHeld_ && !keyHeld) {
        // keyHeld covers both keys, so letting go of one while the other is down does not get
        // here. If the pad is still held the walker runs on, and the pad's own release stops it.
        keyHeld_ = false;
        if (!padHeld_) HoldToMoveEventTriggerUp();
    }
}

// Shared by the pad and the keys. The first press starts the play as well as the walker; later
// presses find the status changed and just run.
void RglMenu::HoldToMoveEventTriggerDown() {
    if (!keyHeld_) padHeld_ = true;
    if (GameManager::IsInstanceValid()) {
        auto manager = GameManager::Instance();
        // The play is started before StartRun below, so the level is already under way when the
        // walker is told to run.
        if (manager->gameplayStatus == GameManager::GamePlayState::none) {
            if (holdToMoveText != nullptr) holdToMoveText->SetText("");
            manager->PlayGame();
        }
    }
    if (auto player = Player()) player->StartRun();
}

// Clears both flags whichever input ended, so a key still down after a pad release needs a fresh
// press to run again. Clearing padHeld_ here also keeps Update from handling the same release
// again.
void RglMenu::HoldToMoveEventTriggerUp() {
    padHeld_ = false;
    keyHeld_ = false;
    if (auto player = Player()) player->StopRun();
}

void RglMenu::SettingButtonClick() {
    if (GameTool::CanvasManager::IsInstanceValid())
        GameTool::CanvasManager::Instance()->Push(GameTool::eUIName::SettingPopup, {false});
}

void RglMenu::SetTimeCountdownText(const std::string& text) {
    if (timeCoundownText != nullptr) timeCoundownText->SetText(text);
}

void RglMenu::SetCharacterAliveText(const std::string& text) {
    if (characterAliveText != nullptr) characterAliveText->SetText(text);
}

// Slides the panel from 220 down to -80 in half a second; the InOutBack ease overshoots a little
// at both ends.
void RglMenu::EffectShowTimeCountdown() {
    if (timeCountdownRect != nullptr)
        engine::Tweens::DOAnchorPosY(timeCountdownRect, kCountdownShownY, 0.5f).SetEase(engine::Ease::InOutBack);
}

// The same move sideways, from 260 to -180 against the right edge.
void RglMenu::EffectShowCharacterAlive() {
    if (characterAliveRect != nullptr)
        engine::Tweens::DOAnchorPosX(characterAliveRect, kAliveShownX, 0.5f).SetEase(engine::Ease::InOutBack);
}

void RglMenu::EffectTimeUp() {
    if (timeCoundownText == nullptr) return;
    Ref<engine::Transform> label(timeCoundownText->GetTransform());
    // The scale tween belongs to the transform and the colour tween to the text, so both targets
    // are cleared. Without this and the resets to scale 1 and white, a call in the middle of a
    // pulse would take the half-way values as its start and return to them.
    engine::Tweens::KillByTarget(label);
    engine::Tweens::KillByTarget(timeCoundownText);
    label->SetLocalScale({1, 1, 1});
    engine::Tweens::DOScale(label, 1.1f, 0.25f).SetLoops(2, engine::LoopType::Yoyo);
    timeCoundownText->SetColor(Color::White());
    engine::Tweens::DOColor(timeCoundownText, GameTool::Palette::Red, 0.25f).SetLoops(2, engine::LoopType::Yoyo);
}

void RglMenu::SetFillDangerous(float value) {
    if (dangerousFillImage == nullptr) return;
    // A fill tween still running would overwrite the value on its next step, so it is stopped
    // first.
    engine::Tweens::KillByTarget(dangerousFillImage);
    dangerousFillImage->SetFillAmount(value);
}

// Moves the gauge from its present fill to the given value at an even pace: from 0 to 1 over 4
// seconds, it stands at 0.25 after one second. A new call replaces the running tween.
void RglMenu::DoFillDangerous(float value, float time) {
    if (dangerousFillImage == nullptr) return;
    engine::Tweens::KillByTarget(dangerousFillImage);
    engine::Tweens::DOFillAmount(dangerousFillImage, value, time).SetEase(engine::Ease::Linear);
}

void RglMenu::SetActiveDorvo(bool active) {
    if (dorvoSkeleton != nullptr) dorvoSkeleton->GetGameObject()->SetActive(active);
}

void RglMenu::DorvoTalk() {
    if (dorvoSkeleton != nullptr && GameTool::MixSkinManager::IsInstanceValid()) {
        Ref<engine::SkeletonGraphic> figure = dorvoSkeleton;
        // The talk animation plays once and its end callback returns the figure to looping idle.
        // The callback holds its own Ref and tests it, since the figure may be gone by then.
        GameTool::MixSkinManager::Instance()->SetAnimation(figure, "talk", false, 1, [figure] {
            if (figure != nullptr && GameTool::MixSkinManager::IsInstanceValid())
                GameTool::MixSkinManager::Instance()->SetAnimation(figure, "idle", true, 1);
        });
    }
    // The voice does not depend on the figure; it plays even when there is no skeleton to animate.
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::DorvoTalk, 1);
}

void RglMenu::ShowTalkBabyBird(int id) {
    if (talkBaby1Obj != nullptr) talkBaby1Obj->SetActive(id == 0);
    if (talkBaby2Obj != nullptr) talkBaby2Obj->SetActive(id == 1);
    if (talkBaby3Obj != nullptr) talkBaby3Obj->SetActive(id == 2);
}

// Hiding the pad also disables the keys, because Update checks whether the pad is active.
void RglMenu::SetPadShown(bool shown) {
    if (holdToMoveEventTrigger != nullptr) holdToMoveEventTrigger->GetGameObject()->SetActive(shown);
}

void RglMenu::CheckTutorial() {
    if (!GameTool::GameData::IsInstanceValid()) return;
    auto record = GameTool::GameData::Instance()->GetLevelPlayInfoData(GameTool::GameData::Instance()->CurrentNight());
    // A missing record or a play count of 0 or 1 shows the introduction; from 2 on it is skipped.
    if (record == nullptr || record->playCount <= 1) RestartRoutine("DelayShowTutorial", DelayShowTutorial());
}

// The waits add up to 16 seconds: one before the monster appears, then five for each of the three
// bubbles. The pad stays hidden throughout, so the race cannot be started from this menu until the
// end.
engine::Routine RglMenu::DelayShowTutorial() {
    if (dimTutorial != nullptr) dimTutorial->SetActive(true);
    SetPadShown(false);
    co_await engine::Wait(1.0);
    SetActiveDorvo(true);
    for (int bubble = 0; bubble < 3; ++bubble) {
        ShowTalkBabyBird(bubble);
        DorvoTalk();
        co_await engine::Wait(5.0);
    }
    // An id of -1 matches no bubble, so all three are left hidden for the next time the layer is
    // shown.
    ShowTalkBabyBird(-1);
    SetActiveDorvo(false);
    SetPadShown(true);
    if (dimTutorial != nullptr) dimTutorial->SetActive(false);
}

}  // namespace Modes
