/*
 * Builds the runner's HUD as a template and passes its presses on to the game flow and to the
 * character. The template wires the widgets into the component's fields, and the methods check
 * those fields for null before use, so a HUD with parts left out still works. Start hides the play
 * controls and may run the tutorial; the tap to play then swaps the start buttons for the controls
 * and starts the run. The remaining methods are small display calls for the distance bar, the
 * countdown and the death warning.
 */
#include "Modes/Runner/RunModeMenu.h"

#include <algorithm>

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Palette.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Modes/Runner/RunModeGameControlCharacter.h"
#include "Modes/Runner/RunModeGameManager.h"
#include "Modes/Runner/RunnerRules.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace Modes {

namespace ui = engine::ui;
using engine::Color;
using engine::Ref;
using engine::UiAnchors;
using engine::UiNode;

namespace {
constexpr float kMargin = 40;
constexpr float kControlsY = kMargin + 20;  // the round buttons' lower edges (300 units across)

// Callbacks look the HUD up at the moment they fire instead of holding a reference, so a press
// with no HUD alive does nothing.
engine::Ref<RunModeMenu> Self() { return RunModeMenu::IsInstanceValid() ? RunModeMenu::Instance() : engine::Ref<RunModeMenu>(); }

// A button that acts on press: the event trigger takes the pointer-down, the button beside it
// lets automation find it by name.
Ref<engine::EventTrigger> PressButton(UiNode node, void (RunModeMenu::*press)(), const Ref<engine::Object>& owner) {
    auto trigger = node.Add<engine::EventTrigger>();
    // The listener captures only the member pointer, which lets one helper serve the tap, jump and
    // slide buttons.
    trigger->AddListener(engine::EventTriggerType::PointerDown, [press](engine::PointerEventData&) {
        if (auto hud = Self()) ((*hud).*press)();
    }, owner);
    return trigger;
}

// The button gets an empty caption of its own; the text is added as a separate label so that its
// size and bold style can be set here.
UiNode RoundButton(UiNode parent, const char* name, const char* label, Color color, UiAnchors anchors, engine::Vector2 at) {
    auto node = ui::MakeButton(parent, name, "", "ButtonRound").Anchor(anchors).Size({300, 300}).At(at);
    if (auto image = node.Get<engine::Image>()) image->SetColor(color);
    auto text = ui::Label(node, "Text", label, 52).Get<engine::Text>();
    text->SetFontStyle(engine::FontStyle::Bold);
    return node;
}

// Bubbles start hidden and let pointer events through. ShowTalkBabyBird decides which one is
// visible.
UiNode Bubble(UiNode parent, const char* name, const char* text, engine::Vector2 at) {
    auto bubble = ui::Panel(parent, name, UiAnchors::Center(), {820, 300}, "Panel", GameTool::Palette::Panel).At(at);
    bubble.RaycastTarget(false);
    ui::Label(bubble, "Text", text, 44).Anchor(UiAnchors::Center()).Size({760, 260});
    bubble.Active(false);
    return bubble;
}
}  // namespace

// The lambda runs for each instance of the screen. The order of creation is also the drawing
// order: the warning comes first and lies under everything, the tutorial's dim layer comes last
// and covers the rest. Moving a block changes what it covers.
void RunModeMenu::RegisterTemplate() {
    engine::Templates::Register("Screens/RunModeMenu", [](engine::Transform* parent) {
        auto root = ui::Group(parent, "RunModeMenu");
        auto hud = root.Add<RunModeMenu>();
        Ref<engine::Object> owner(hud);

        // The red flash of a death, under everything else.
        auto warning = ui::Panel(root, "Warning", UiAnchors::Stretch(), {0, 0}, "", GameTool::Palette::Red.WithAlpha(0));
        warning.RaycastTarget(false);
        hud->warningDoAnim = warning.Add<engine::TweenAnimation>();
        hud->warningDoAnim->SetAutoPlay(false);
        hud->warningDoAnim->SetRecipe([](engine::GameObject& go) {
            auto image = go.GetComponent<engine::Image>();
            image->SetColor(GameTool::Palette::Red.WithAlpha(0));
            // Four yoyo passes of 0.25 s take the alpha 0, 0.45, 0, 0.45, 0: two flashes in one
            // second. The count must stay even, or the screen would be left tinted red.
            return engine::Tweens::DOFade(image, 0.45f, 0.25f).SetLoops(4, engine::LoopType::Yoyo);
        });

        // The distance to the finish, at the top.
        auto bar = ui::Panel(root, "DestinationProgress", UiAnchors::Top(), {880, 70}, "RoundedRect", GameTool::Palette::Outline)
                       .At({0, -kMargin - 30});
        bar.RaycastTarget(false);
        // The fill starts with no width, 20 units inside the bar. Its pivot on the left edge makes
        // it grow to the right only. The full width of 840 in sizeFillDestinationRect is the bar's
        // 880 less 20 at each end, so the two sizes must change together.
        auto fill = ui::Panel(bar, "Fill", UiAnchors::Left(), {0, 30}, "", GameTool::Palette::Green).At({20, 0});
        fill.RaycastTarget(false);
        fill.GetRectTransform()->SetPivot({0, 0.5f});
        hud->destinationProgressFillRect = Ref<engine::RectTransform>(fill.GetRectTransform());
        hud->destinationProgressObj = bar.Handle();
        // Hidden until ActiveDestinationProgress(true) is called.
        bar.Active(false);

        auto setting = ui::MakeButton(root, "SettingButton", "", "ButtonGrey", [] {
            if (auto self = Self()) self->SettingButtonClick();
        }, owner).Anchor(UiAnchors::TopRight()).Size({120, 120}).At({-kMargin, -kMargin - 120});
        ui::Panel(setting, "Gear", UiAnchors::Center(), {80, 80}, "Gear").RaycastTarget(false);
        hud->settingButton = setting.Get<engine::Button>();

        // The in-play controls, on the floor below the running line (a quarter of the screen up)
        // so that no wall, bar or pickup of the run hides behind them.
        auto content = ui::Group(root, "GameplayContent");
        hud->gameplayContent = content.Handle();
        // The 150 is half the button's width, so the slide button spans 40 to 340 units from the
        // left edge and the jump button mirrors it on the right.
        hud->slideButton = PressButton(RoundButton(content, "SlideButton", "SLIDE", GameTool::Palette::TaskIdle,
                                                   UiAnchors::BottomLeft(), {kMargin + 150, kControlsY}),
                                       &RunModeMenu::SlideButtonClick, owner);
        hud->jumpButton = PressButton(RoundButton(content, "JumpButton", "JUMP", GameTool::Palette::Green,
                                                  UiAnchors::BottomRight(), {-kMargin - 150, kControlsY}),
                                      &RunModeMenu::JumpButtonClick, owner);

        // The revive countdown, big in the middle.
        auto count = ui::Label(root, "CountdownText", "", 220, Color::White());
        count.Anchor(UiAnchors::Center()).Size({900, 300}).At({0, 200});
        hud->countdownText = count.Get<engine::Text>();
        hud->countdownText->SetFontStyle(engine::FontStyle::Bold);
        hud->countdownTextEffectTween = count.Add<engine::TweenAnimation>();
        // ShowCountdownTextEffect compares against this same id; changing it in one place only
        // would silently stop the effect.
        hud->countdownTextEffectTween->SetId("0");
        hud->countdownTextEffectTween->SetAutoPlay(false);
        hud->countdownTextEffectTween->SetRecipe([](engine::GameObject& go) {
            Ref<engine::Transform> t(go.GetTransform());
            // The text is enlarged before the tween is created, so each number drops from 1.6 to
            // its normal size; OutBack carries it slightly past 1 before it settles.
            t->SetLocalScale({1.6f, 1.6f, 1});
            return engine::Tweens::DOScale(t, 1.f, 0.3f).SetEase(engine::Ease::OutBack);
        });

        // The start screen: tap anywhere, or take a booster first.
        auto tap = ui::MakeButton(root, "TapToPlay", "", "");
        tap.Anchor(UiAnchors::Stretch()).Size({0, 0});
        // The image is made transparent, not removed, so the whole screen takes the tap without
        // showing a button.
        if (auto image = tap.Get<engine::Image>()) image->SetColor(Color::Clear());
        auto tapLabel = ui::Label(tap, "Text", "TAP TO PLAY", 88, GameTool::Palette::Gold);
        tapLabel.Anchor(UiAnchors::Center()).Size({1000, 160}).At({0, -260});
        tapLabel.Get<engine::Text>()->SetFontStyle(engine::FontStyle::Bold);
        hud->tapToPlayButton = PressButton(tap, &RunModeMenu::PlayButtonClick, owner);
        // Created after the full-screen tap button and so lies on top of it; otherwise a press
        // here would start the run.
        auto shop = ui::MakeButton(root, "OpenSkillShopButton", "BOOSTERS", "ButtonGreen", [] {
            if (GameTool::CanvasManager::IsInstanceValid())
                GameTool::CanvasManager::Instance()->Push(GameTool::eUIName::ShopBoosterRunModePopup);
        }, owner).Anchor(UiAnchors::Bottom()).Size({480, 140}).At({0, kMargin + 200});
        hud->openSkillShopButton = shop.Get<engine::Button>();

        // The first-play tutorial: the dim layer, the talking monster and its two bubbles.
        auto dim = ui::Blocker(root, "DimTutorial", Color(0, 0, 0, 0.55f));
        hud->dimTutorial = dim.Handle();
        auto figure = ui::Group(dim, "Dorvo").Anchor(UiAnchors::Center()).Size({10, 10}).At({0, -380});
        hud->dorvoSkeleton = figure.Add<engine::SkeletonGraphic>("Monsters/Dorvo");
        hud->dorvoSkeleton->SetUnitScale(260);
        figure.Active(false);
        hud->talkBaby1Obj = Bubble(dim, "TalkBaby1", "A monster is right behind you! Run to the gate at the end.", {0, 380}).Handle();
        hud->talkBaby2Obj = Bubble(dim, "TalkBaby2", "JUMP over walls and SLIDE under bars. Stop, and it catches you!", {0, 380}).Handle();
        dim.Active(false);
        return root.Handle();
    });
}

// The controls stay hidden until PlayButtonClick shows them, with or without a tutorial.
void RunModeMenu::Start() {
    SetActiveControl(false);
    CheckTutorial();
}

// Without a game manager, or when a run is already being played, it returns before touching the
// screen, so the start buttons are not hidden for a run that cannot begin. The screen is switched
// over first and the flow started last.
void RunModeMenu::PlayButtonClick() {
    if (!RunModeGameManager::IsInstanceValid()) return;
    auto flow = RunModeGameManager::Instance();
    if (flow->typeGamePlayStatus == TypeGamePlayStatus::Playing) return;
    if (openSkillShopButton != nullptr) openSkillShopButton->GetGameObject()->SetActive(false);
    if (tapToPlayButton != nullptr) tapToPlayButton->GetGameObject()->SetActive(false);
    SetActiveControl(true);
    flow->PlayGame();
}

void RunModeMenu::JumpButtonClick() {
    if (RunModeGameControlCharacter::IsInstanceValid()) RunModeGameControlCharacter::Instance()->Jump();
}

void RunModeMenu::SlideButtonClick() {
    if (RunModeGameControlCharacter::IsInstanceValid()) RunModeGameControlCharacter::Instance()->Slide();
}

void RunModeMenu::SettingButtonClick() {
    if (GameTool::CanvasManager::IsInstanceValid())
        GameTool::CanvasManager::Instance()->Push(GameTool::eUIName::SettingPopup, {false});
}

// Switches the parent of the jump and slide buttons. They are visible only when this parent and
// their own objects are both active, which is why ShowStartButtons(true) does not reveal them
// before play.
void RunModeMenu::SetActiveControl(bool active) {
    if (gameplayContent != nullptr) gameplayContent->SetActive(active);
}

void RunModeMenu::ActiveDestinationProgress(bool active) {
    if (destinationProgressObj != nullptr) destinationProgressObj->SetActive(active);
}

void RunModeMenu::ShowWarningDoAnim() {
    if (warningDoAnim != nullptr) warningDoAnim->Restart();
}

void RunModeMenu::SetCountdownText(const std::string& text) {
    if (countdownText != nullptr) countdownText->SetText(text);
}

void RunModeMenu::ShowCountdownTextEffect() {
    if (countdownTextEffectTween != nullptr && countdownTextEffectTween->Id() == engine::TweenId("0"))
        countdownTextEffectTween->Restart();
}

void RunModeMenu::EffectCountdownTextEnd() {
    if (countdownText == nullptr) return;
    Ref<engine::Text> text = countdownText;
    // A fade still running on this text is stopped first, so that two tweens never drive its alpha
    // at once.
    engine::Tweens::KillByTarget(text);
    engine::Tweens::DOFade(text, 0.f, 0.5f).SetEase(engine::Ease::Linear).OnComplete([text] {
        // The text may have been destroyed during the half second. Restoring the opaque colour
        // matters because SetCountdownText changes only the string, and the next countdown would
        // otherwise be invisible.
        if (text == nullptr) return;
        text->SetText("");
        text->SetColor(Color::White());
    });
}

void RunModeMenu::FillAmountDestinationProgress(float value) {
    // A value of 0.5 gives a width of 420; 1.3 is held at 840, so overshooting the finish does not
    // push the fill out of the bar.
    if (destinationProgressFillRect != nullptr)
        destinationProgressFillRect->SetSizeDelta({std::clamp(value, 0.f, 1.f) * sizeFillDestinationRect, 30});
}

void RunModeMenu::CheckTutorial() {
    if (!GameTool::GameData::IsInstanceValid()) return;
    auto record = GameTool::GameData::Instance()->GetLevelPlayInfoData(RunnerRules::Get().ModeIndex());
    // A missing record counts as a first play, and so does a count of 1.
    if (record == nullptr || record->playCount <= 1) RestartRoutine("DelayShowTutorial", DelayShowTutorial());
}

// Covers the tap, jump and slide buttons only; the booster and settings buttons keep their state.
void RunModeMenu::ShowStartButtons(bool shown) {
    for (const auto& trigger : {tapToPlayButton, jumpButton, slideButton})
        if (trigger != nullptr) trigger->GetGameObject()->SetActive(shown);
}

// Runs for 11 seconds in all: the dim layer at once, the first bubble with the monster at 1 s, the
// second bubble at 6 s, and everything hidden again at 11 s. The tap button is inactive
// throughout, so the run cannot be started from it before the end.
engine::Routine RunModeMenu::DelayShowTutorial() {
    if (dimTutorial != nullptr) dimTutorial->SetActive(true);
    ShowStartButtons(false);
    co_await engine::Wait(1.0);
    ShowTalkBabyBird(0);
    SetActiveDorvo(true);
    DorvoTalk();
    co_await engine::Wait(5.0);
    ShowTalkBabyBird(1);
    DorvoTalk();
    co_await engine::Wait(5.0);
    ShowTalkBabyBird(-1);
    SetActiveDorvo(false);
    if (dimTutorial != nullptr) dimTutorial->SetActive(false);
    ShowStartButtons(true);
}

void RunModeMenu::SetActiveDorvo(bool active) {
    if (dorvoSkeleton != nullptr) dorvoSkeleton->GetGameObject()->SetActive(active);
}

void RunModeMenu::DorvoTalk() {
    if (dorvoSkeleton != nullptr && GameTool::MixSkinManager::IsInstanceValid()) {
        Ref<engine::SkeletonGraphic> figure = dorvoSkeleton;
        // "talk" plays once and its completion switches to a looping "idle". The callback holds
        // its own reference and checks it again, because the screen may close before the animation
        // ends.
        GameTool::MixSkinManager::Instance()->SetAnimation(figure, "talk", false, 1, [figure] {
            if (figure != nullptr && GameTool::MixSkinManager::IsInstanceValid())
                GameTool::MixSkinManager::Instance()->SetAnimation(figure, "idle", true, 1);
        });
    }
    // Stands outside the check above, so the voice plays even without a skeleton.
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::DorvoTalk, 1);
}

void RunModeMenu::ShowTalkBabyBird(int id) {
    if (talkBaby1Obj != nullptr) talkBaby1Obj->SetActive(id == 0);
    if (talkBaby2Obj != nullptr) talkBaby2Obj->SetActive(id == 1);
}

}  // namespace Modes
