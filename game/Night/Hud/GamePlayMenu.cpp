/*
 * Builds the night HUD and runs the night's clock. RegisterTemplate lays out the widgets and
 * stores them in the menu; Start fills them from the night's rules and either opens the booster
 * popup or waits briefly. StartCountdown then marks the game as started and launches the loop
 * CooldownTimeGame, which reads the win and lose flags of GameController and reports time-up to
 * it. The other methods fill and update the item slots, alive slots, race ranking and task rows,
 * keeping them in lists for later updates and for DumpEntry.
 */
#include "Night/Hud/GamePlayMenu.h"

#include <cmath>

#include "Data/Profile/GameData.h"
#include "GameTool/AbbrevationUtility.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Palette.h"
#include "GameTool/Screens/ButtonScaler.h"
#include "Presentation/Rig/CharacterAnimState.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Presentation/World/BubbleKeepOut.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Events/EventDispatcher.h"
#include "GameTool/Audio/VibrationManager.h"
#include "Night/GameController.h"
#include "Night/Hud/ControlButtonPlayer.h"
#include "Night/Level/LevelController.h"
#include "Night/NightNames.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuilder.h"

namespace Night {
namespace {
using engine::Color;
constexpr float kMargin = 40;
constexpr int kRankRowsShown = 5;

// Without a remote config the bonus is 0, so SetMoreTimeCountdown leaves the clock as it was.
int BoosterSeconds() {
    if (!Tollvar::FirebaseService::FirebaseRemote::IsInstanceValid()) return 0;
    auto config = Tollvar::FirebaseService::FirebaseRemote::Instance()->GetBoosterNormalConfig();
    return config ? config->MoreTimeBooster : 0;
}

engine::Ref<engine::Button> ActionButton(engine::Transform* parent, const char* name, const char* label, engine::Vector2 at,
                                         TYPE_BUTTONCONTROL kind, Color color, float cooldown) {
    using namespace engine;
    auto node = ui::MakeButton(parent, name, "", "ButtonRound").Anchor(UiAnchors::BottomRight()).Size({190, 190}).At(at);
    node.SetColor(color);
    ui::Label(node, "Text", label, 36, GameTool::Palette::Ink).Get<Text>()->SetFontStyle(FontStyle::Bold);
    auto scaler = node.Add<GameTool::ButtonScaler>();
    scaler->endScale = {0.9f, 0.9f, 1};
    auto control = node.Add<ControlButtonPlayer>();
    control->type_buttoncontrol = kind;
    control->coundownOriginal = cooldown;
    // A cooldown above 0 gives the button an overlay. The others keep a null countdownPanel, which
    // makes StartCooldown return early although the SkillDummy event reaches them too.
    if (cooldown > 0) {
        auto overlay = ui::Panel(node, "Cooldown", UiAnchors::Center(), {190, 190}, "Circle", Color(0, 0, 0, 0.6f));
        overlay.RaycastTarget(false);
        control->countdownPanel = overlay.Get<Image>();
        control->countdownPanel->SetType(Image::Type::Filled);
        control->countdownPanel->SetFillMethod(Image::FillMethod::Radial360);
        control->txtTimeCountdown = ui::Label(overlay, "Seconds", "", 60, Color::White()).Get<Text>();
        overlay.Active(false);
    }
    // The button acts as the finger goes down (ControlButtonPlayer), not on the release.
    return node.Get<Button>();
}

// A gear: the ring, eight teeth round it and the hub.
void GearIcon(engine::Transform* parent) {
    using namespace engine;
    auto gear = ui::Group(parent, "Gear").Anchor(UiAnchors::Center()).Size({96, 96});
    for (int i = 0; i < 8; ++i) {
        // Tooth i sits at i times 45 degrees, 38 units from the centre: tooth 2 is at 0, 38 and
        // turned by 90 degrees.
        float a = float(i) * 3.14159265f / 4;
        auto tooth = ui::Panel(gear, "Tooth" + std::to_string(i), UiAnchors::Center(), {22, 22}, "Hud/GearTooth")
                         .At({std::cos(a) * 38, std::sin(a) * 38}).RaycastTarget(false);
        tooth.GetGameObject()->GetTransform()->SetLocalRotation(float(i) * 45);
    }
    ui::Panel(gear, "Ring", UiAnchors::Center(), {72, 72}, "Gear").RaycastTarget(false);
    ui::Panel(gear, "Hub", UiAnchors::Center(), {24, 24}, "Circle", GameTool::Palette::Night).RaycastTarget(false);
}
}  // namespace

void GamePlayMenu::RegisterTemplate() {
    engine::Templates::Register("Screens/GamePlayMenu", [](engine::Transform* parent) {
        using namespace engine;
        auto root = ui::Group(parent, "GamePlayMenu");
        auto hud = root.Add<GamePlayMenu>();
        Ref<Object> owner(hud);

        // Countdown, large at the top centre.
        auto clock = ui::Panel(root, "Countdown", UiAnchors::Top(), {300, 130}, "Panel", GameTool::Palette::Panel)
                         .At({0, -kMargin});
        // The text is a placeholder that Start overwrites through ShowTime.
        hud->txtTimeGame = ui::Label(clock, "Time", "50", 96, Color::White()).Get<Text>();
        hud->txtTimeGame->SetFontStyle(FontStyle::Bold);

        // Objective panel, top left: the item icons and the counter badge.
        auto items = ui::Panel(root, "ItemCollectPanel", UiAnchors::TopLeft(), {340, 190}, "Panel", GameTool::Palette::Panel)
                         .At({kMargin, -kMargin});
        hud->ItemCollectPanel = items.Handle();
        hud->itemPanelContent = Ref<Transform>(static_cast<Transform*>(items));
        items.Active(false);
        auto badge = ui::Panel(root, "ItemDisplay", UiAnchors::TopLeft(), {200, 90}, "Panel", GameTool::Palette::Panel)
                         .At({kMargin, -kMargin - 220});
        hud->itemDisplayIngame = badge.Handle();
        hud->txtItemDisplay = ui::Label(badge, "Value", "0/6", 56, GameTool::Palette::Gold).Get<Text>();
        // One pop is two yoyo loops of 0.15 seconds, up to 1.25 and back; SetItemDisplayIngame
        // restarts it.
        hud->itemDisplayTween = badge.Add<TweenAnimation>();
        hud->itemDisplayTween->SetAutoPlay(false);
        hud->itemDisplayTween->SetRecipe([](GameObject& go) {
            return Tweens::DOScale(Ref<Transform>(go.GetTransform()), 1.25f, 0.15f).SetLoops(2, LoopType::Yoyo);
        });
        badge.Active(false);

        // The task panel, under the objective panel (rows only when a caller asks for them).
        auto taskHolder = ui::Group(root, "TaskHolder").Anchor(UiAnchors::TopLeft()).Size({340, 300}).At({kMargin, -kMargin - 460});
        auto tasks = ui::Group(taskHolder, "TaskPanel");
        hud->scrollTask = Ref<Transform>(static_cast<Transform*>(tasks));
        hud->taskPanel = Ref<RectTransform>(tasks.Handle()->GetRectTransform());
        hud->btnTaskClick = ui::MakeButton(root, "TaskClick", "TASKS", "Button", [] {
            if (GamePlayMenu::IsInstanceValid()) GamePlayMenu::Instance()->SetTaskClick();
        }, owner).Anchor(UiAnchors::TopLeft()).Size({180, 80}).At({kMargin, -kMargin - 370}).Get<Button>();
        hud->btnTaskClick->GetGameObject()->SetActive(false);

        // Settings, top right; the alive panel below it.
        // The night runs on behind the settings popup: the button shows settings, not a pause.
        auto setting = ui::MakeButton(root, "SettingButton", "", "ButtonGrey", [] {
            if (GamePlayMenu::IsInstanceValid()) GamePlayMenu::Instance()->OpenSettingPopup();
        }, owner).Anchor(UiAnchors::TopRight()).Size({120, 120}).At({-kMargin, -kMargin});
        GearIcon(setting);
        hud->settingButton = setting.Get<Button>();

        // The player's own figure in its skin, beside the settings.
        auto preview = ui::Panel(root, "PlayerPreview", UiAnchors::TopRight(), {120, 120}, "Hud/ItemSlot")
                           .At({-kMargin - 140, -kMargin}).RaycastTarget(false);
        auto figure = ui::Group(preview, "CharacterCrewling").Anchor(UiAnchors::Bottom()).Size({10, 10}).At({0, 14});
        hud->characterCrewling = figure.Add<SkeletonGraphic>("Crew/Character");
        hud->characterCrewling->SetUnitScale(80);
        auto alive = ui::Group(root, "AlivePanel").Anchor(UiAnchors::TopRight()).Size({330, 220}).At({-kMargin, -kMargin - 150});
        hud->alivePanel = alive.Handle();
        hud->alivePanelContent = Ref<Transform>(static_cast<Transform*>(alive));

        // Race ranking, in place of the alive panel.
        auto rank = ui::Group(root, "RankPanel").Anchor(UiAnchors::TopRight()).Size({370, 420}).At({-kMargin, -kMargin - 150});
        hud->rankPanel = rank.Handle();
        auto content = ui::Group(rank, "Content");
        hud->contentRanking = Ref<Transform>(static_cast<Transform*>(content));
        hud->rankPlayer = RankSlot::Create(rank, "RankPlayer");
        // The player's own line sits under the five visible rows of 58 units: 5 * 58 + 20 puts it
        // 310 units down.
        hud->rankPlayer->GetGameObject()->GetRectTransform()->SetAnchoredPosition({0, -float(kRankRowsShown) * 58 - 20});
        hud->rankPlayer->GetGameObject()->SetActive(false);
        // LoadDataRanking swaps this panel in for the alive panel, which is anchored at the same
        // spot.
        rank.Active(false);

        // Joystick, bottom left.
        auto base = ui::Panel(root, "Joystick", UiAnchors::BottomLeft(), {360, 360}, "Ring", Color(1, 1, 1, 0.55f)).At({kMargin + 40, kMargin + 160});
        ui::Panel(base, "Knob", UiAnchors::Center(), {170, 170}, "Circle", Color(1, 1, 1, 0.85f)).RaycastTarget(false);
        hud->joystick = base.Add<GameTool::SingleJoystick>();
        hud->joystick->canDrag = true;
        hud->joystick->joystickStaysInFixedPosition = true;

        // Action buttons, bottom right.
        Color green = GameTool::Palette::Green, yellow = GameTool::Palette::Gold;
        hud->attackHandBtn = ActionButton(root, "AttackHandBtn", "HIT", {-kMargin - 40, kMargin + 200},
                                          TYPE_BUTTONCONTROL::HANDSHOOT, GameTool::Palette::Red, 0);
        hud->attackHandBtn->GetGameObject()->SetActive(false);  // the monster role's; a crew night never shows it
        hud->cabinetHideBtn = ActionButton(root, "CabinetHideBtn", "HIDE", {-kMargin - 260, kMargin + 100},
                                           TYPE_BUTTONCONTROL::CABINET, GameTool::Palette::Grey, 0);
        hud->cabinetHideBtn->GetGameObject()->SetActive(false);
        // This button takes the same place as the hide button, so showing both at once would stack
        // them.
        hud->missionButton = ActionButton(root, "MissionButton", "USE", {-kMargin - 260, kMargin + 100},
                                          TYPE_BUTTONCONTROL::MISSION, green, 0);
        // Of the four action buttons this one alone has a cooldown, 10 seconds long.
        hud->skillDrop = ActionButton(root, "SkillDrop", "DOLL", {-kMargin - 40, kMargin + 420},
                                      TYPE_BUTTONCONTROL::USESKILL, yellow, 10);
        hud->skillDrop->GetGameObject()->SetActive(false);
        hud->boosterShopButton = ui::MakeButton(root, "BoosterShopButton", "+", "ButtonGreen", [] {
            if (GamePlayMenu::IsInstanceValid()) GamePlayMenu::Instance()->BoosterShopButtonClick();
        }, owner).Anchor(UiAnchors::TopLeft()).Size({120, 120}).At({kMargin, -kMargin - 330}).Get<Button>();
        // Speech bubbles over the world keep clear of the panels and buttons.
        for (const char* panel : {"Countdown", "ItemCollectPanel", "ItemDisplay", "TaskClick", "SettingButton",
                                  "PlayerPreview", "AlivePanel", "RankPanel", "Joystick", "AttackHandBtn", "CabinetHideBtn",
                                  "MissionButton", "SkillDrop", "BoosterShopButton"})
            if (auto* t = root.GetGameObject()->GetTransform()->Find(panel)) t->GetGameObject()->AddComponent<GameTool::BubbleKeepOut>();
        return root.Handle();
    });
}

// The order matters: the names are loaded before they are drawn, and the clock is set before
// ShowTime prints it. startGame stays false until StartCountdown runs.
void GamePlayMenu::Start() {
    if (GameTool::GameData::ListNamePlayerRandom().empty() && GameTool::GameData::IsInstanceValid())
        GameTool::GameData::Instance()->LoadAsset();  // a night started without the splash
    DressPreview();
    listNamePlayer = NightNames::Draw(GameTool::GameData::ListNamePlayerRandom(), GameTool::GameData::CharacterInGame);
    SetActiveMissionButton(false);
    SetActiveShopBoosterButton(false);
    const GameTool::NightRules& night = GameController::Rules();
    if (GameController::IsInstanceValid()) {
        auto game = GameController::Instance();
        game->_joystick = joystick;
        game->startGame = false;
        game->typeCharacter = GameTool::TypeCharacter::Crewling;
    }
    // timeGamePlay holds the night's full length and currentTimeCountdown what is left of it;
    // StartCountdown copies the first into the second.
    timeGamePlay = currentTimeCountdown = float(night.countdownSeconds);
    // One arrival counter for each of the race's four rooms; UpgradeRanking raises them.
    if (night.hudPanel == GameTool::NightRules::HudPanel::Ranking) dataRank = {0, 0, 0, 0};
    ShowTime();
    // A night without play info counts as 0 plays and so takes the short wait instead of the
    // popup.
    int playCount = 0;
    if (GameTool::GameData::IsInstanceValid()) {
        auto data = GameTool::GameData::Instance();
        const auto& maps = data->mapModeResourceData;
        if (auto info = data->GetLevelPlayInfoData(maps.IndexOfMap(maps.GetInfoMap(night.mode))))
            playCount = info->playCount;
    }
    // From a play count of 2 the booster popup is tried first. A null from Push means that it did
    // not open, and the code falls through to the timed start, since no popup would then be there
    // to start the clock.
    if (playCount > 1 && GameTool::CanvasManager::IsInstanceValid() &&
        GameTool::CanvasManager::Instance()->Push(GameTool::eUIName::SkillPopup) != nullptr)
        return;  // the booster trial popup starts the night when it first closes
    if (playCount > 1) engine::Log::Warning("GamePlayMenu: no booster trial popup (SkillPopup) yet; the night starts at once");
    StartRoutine("OpeningWait", OpeningWait());
}

engine::Routine GamePlayMenu::OpeningWait() {
    co_await engine::Wait(0.5);
    StartCountdown();
}

// Booster seconds added to timeGamePlay before this point are part of the start value.
// LoadAllDataMap runs before startGame turns true and before the event goes out, so code that
// reacts to either comes after the map loading call.
void GamePlayMenu::StartCountdown() {
    currentTimeCountdown = timeGamePlay;
    ShowTime();
    if (LevelController::IsInstanceValid()) LevelController::Instance()->LoadAllDataMap();
    if (GameController::IsInstanceValid()) GameController::Instance()->startGame = true;
    // Restarting under one name keeps a single loop alive; two loops would take two seconds off
    // per tick.
    RestartRoutine("CooldownTimeGame", CooldownTimeGame());
    GameTool::EventDispatcher::PostEvent(GameTool::EventID::StartTimeCountdown, this);
}

// Resumes ticking from the seconds now left. Unlike StartCountdown it neither resets the clock,
// nor loads the map data, nor posts the start event.
void GamePlayMenu::ContinueCountdown() { RestartRoutine("CooldownTimeGame", CooldownTimeGame()); }

// Each pass waits, takes one second off, shows the result and then looks for an end. Time-up comes
// at -1, not at 0: with 1 second left the next tick shows 0 and the one after it calls CheckLose,
// so 0 stays on screen for a full tick.
engine::Routine GamePlayMenu::CooldownTimeGame() {
    while (true) {
        co_await GameTool::GameData::TimeCooldownGame();
        auto game = GameController::IsInstanceValid() ? GameController::Instance() : engine::Ref<GameController>();
        // Tested before the subtraction, so that a win during the wait leaves the clock at the
        // value the player last saw.
        if (game != nullptr && game->isWin) co_return;
        currentTimeCountdown -= 1;
        ++ticks;
        if (currentTimeCountdown >= 0) {
            ShowTime();
            // Under 20 s the objective arrows follow their rule every second, on screen or not.
            if (currentTimeCountdown < GameTool::GameData::TimeToOpenArrowTarget && LevelController::IsInstanceValid())
                LevelController::Instance()->CheckObjectiveArrows();
            if (currentTimeCountdown <= 10) {
                if (GameTool::AudioManager::IsInstanceValid())
                    GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::WarningTime, 1);
                // ShowTime has just set the digits red; the effect turns them white and fades them
                // back, so it has to come after that call.
                EffectCountdownTimeUp();
                if (GameTool::VibrationManager::IsInstanceValid())
                    GameTool::VibrationManager::Instance()->Vibrate(GameTool::HapticType::MediumImpact);
            }
        }
        // Without a night controller there is nothing to report a loss to, so the loop ends after
        // its first tick.
        if (game == nullptr || game->isWin || game->isLose) co_return;
        if (currentTimeCountdown < 0) {
            game->CheckLose(true);
            if (txtTimeGame != nullptr) {
                txtTimeGame->SetText("TIME'S UP!!!");
                txtTimeGame->SetColor(GameTool::Palette::Red);
            }
            co_return;
        }
    }
}

// The clamp prints 0 for a clock that is below it, and red starts at 10, the same limit as the
// warning in CooldownTimeGame.
void GamePlayMenu::ShowTime() {
    if (txtTimeGame == nullptr) return;
    txtTimeGame->SetText(GameTool::AbbrevationUtility::AbbrevationTimeAuto(std::max(currentTimeCountdown, 0.f)));
    txtTimeGame->SetColor(currentTimeCountdown <= 10 ? GameTool::Palette::Red : Color::White());
}

void GamePlayMenu::EffectCountdownTimeUp() {
    if (txtTimeGame == nullptr) return;
    engine::Ref<engine::Transform> t(txtTimeGame->GetTransform());
    // The scale tween targets the transform and the colour tween the text, so each is killed
    // separately. A pulse cut off midway leaves its scale behind, hence the reset to 1 before the
    // new one starts. Out and back takes 1 second, two loops of 0.5.
    engine::Tweens::KillByTarget(t);
    engine::Tweens::KillByTarget(txtTimeGame);
    t->SetLocalScale({1, 1, 1});
    engine::Tweens::DOScale(t, 1.2f, 0.5f).SetEase(engine::Ease::Linear).SetLoops(2, engine::LoopType::Yoyo);
    // A white flash that burns back to red in half a second: the digits rest red under 10 s.
    txtTimeGame->SetColor(Color::White());
    engine::Ref<engine::Text> text = txtTimeGame;
    engine::Tweens::DOColor(text, GameTool::Palette::Red, 0.5f).SetEase(engine::Ease::Linear).OnComplete([text] {
        if (text != nullptr) text->SetColor(GameTool::Palette::Red);  // exactly the look's red
    });
}

void GamePlayMenu::DressPreview() {
    int skin = GameTool::GameData::IsInstanceValid() ? GameTool::GameData::Instance()->SkinSelectedID() : 0;
    // The name is stored before the early return, so that DumpEntry reports the chosen skin even
    // when there is no figure to dress. With no game data the skin is 0, which gives Char/B0.
    previewSkin = "Char/B" + std::to_string(skin);
    if (characterCrewling == nullptr || !GameTool::MixSkinManager::IsInstanceValid()) return;
    auto skins = GameTool::MixSkinManager::Instance();
    skins->SetSkinSkeleton(characterCrewling, {previewSkin});
    skins->SetAnimation(characterCrewling, GameTool::CharacterAnimState::Idle, true, 1);
}

// Replaces the clock with the granted seconds instead of adding them, and leaves timeGamePlay
// alone. With no remote settings the grant is 0, so the next tick reaches -1 and calls CheckLose
// again.
void GamePlayMenu::MoreTime() {
    int seconds = 0;
    if (Tollvar::FirebaseService::FirebaseRemote::IsInstanceValid())
        if (auto remote = Tollvar::FirebaseService::FirebaseRemote::Instance()->GetGameRemote())
            seconds = remote->MoreTimeLoseNormal;
    currentTimeCountdown = float(seconds);
    // The flag has to be cleared before the loop restarts, which would otherwise stop after its
    // first tick.
    if (GameController::IsInstanceValid()) GameController::Instance()->isLose = false;
    ShowTime();
    ContinueCountdown();
}

void GamePlayMenu::SetMoreTimeCountdown() {
    // The booster lengthens the night and the running countdown alike (it does not refill it).
    float bonus = float(BoosterSeconds());
    timeGamePlay += bonus;
    currentTimeCountdown += bonus;
    ShowTime();
}

void GamePlayMenu::ActiveSkillDropButton(bool active) {
    if (skillDrop != nullptr) skillDrop->GetGameObject()->SetActive(active);
}

void GamePlayMenu::SetActiveShopBoosterButton(bool active) {
    if (boosterShopButton != nullptr) boosterShopButton->GetGameObject()->SetActive(active);
}

// Showing the button leaves activeMission as it is. Hiding it also clears the controller's
// mission, even when the button itself is missing, so a caller that wants a mission set has to set
// it after hiding.
void GamePlayMenu::SetActiveMissionButton(bool active) {
    if (missionButton != nullptr) {
        missionButton->GetGameObject()->SetActive(active);
        missionButton->SetInteractable(active);
    }
    if (!active && GameController::IsInstanceValid())
        GameController::Instance()->activeMission = GameTool::MissionIngameName::None;
}

void GamePlayMenu::SetItemDisplayIngame(int current, int total) {
    // current is a step, not a position: from 2, a call with 1 and a total of 6 shows 3/6. Once
    // the sum passes the total the badge keeps its last text, though the sum itself goes on
    // growing.
    numberDisplaytask += current;
    if (numberDisplaytask > total || itemDisplayIngame == nullptr) return;
    itemDisplayIngame->SetActive(true);
    if (itemDisplayTween != nullptr) itemDisplayTween->Restart();
    if (txtItemDisplay != nullptr) txtItemDisplay->SetText(std::to_string(numberDisplaytask) + "/" + std::to_string(total));
}

void GamePlayMenu::LoadItemsCollectIngame(int count) {
    if (ItemCollectPanel != nullptr) ItemCollectPanel->SetActive(true);
    slotItemList.clear();
    // The number of item sets is at least 1, so the random pick has a range even without game data
    // or with an empty list.
    int sets = 1;
    if (GameTool::GameData::IsInstanceValid())
        sets = std::max(1, int(GameTool::GameData::Instance()->itemsIngameData.listItemIngame.size()));
    // One set is picked for the whole row of slots, and before the event goes out, so a listener
    // that reads currentCollect finds the choice made.
    currentCollect = engine::Random::Range(0, sets);
    GameTool::EventDispatcher::PostEvent(GameTool::EventID::SetupItemIngame, this);
    bool taskSlots = GameController::Rules().hudPanel == GameTool::NightRules::HudPanel::TaskSlots;
    const auto* stations = LevelController::IsInstanceValid() ? &LevelController::Instance()->listMissionIngame : nullptr;
    // On task-slot nights the value is the mission number of station i, otherwise it is the slot's
    // own index. A slot without a station logs an error and takes 0, so the panel still gets count
    // slots.
    for (int i = 0; i < count; ++i) {
        auto slot = SlotItemsIngame::Create(itemPanelContent.Get(), i);
        int value = i;
        if (taskSlots) {
            if (stations == nullptr || size_t(i) >= stations->size()) {
                engine::Log::Error("GamePlayMenu: task slot " + std::to_string(i) + " has no station");
                value = 0;
            } else {
                value = (*stations)[size_t(i)].mission;
            }
        }
        slot->InitData(currentCollect, value);
        slotItemList.push_back(slot);
    }
}

void GamePlayMenu::LoadAlivePanel(int idChar, int idSkin, bool bothasskin) {
    if (GameController::Rules().hudPanel == GameTool::NightRules::HudPanel::Ranking) return;  // the ranking shows the crew
    // The list size before the push is the slot's index and so its grid cell: the fifth member
    // gets index 4.
    auto slot = AvatarSlotController::Create(alivePanelContent.Get(), int(avatarSloList.size()));
    slot->InitData(idChar, idSkin, bothasskin);
    avatarSloList.push_back(slot);
}

void GamePlayMenu::CheckStateAlive(bool death, int id, int value) {
    // On a ranking night LoadAlivePanel adds no slots, so there is nothing to update here.
    for (auto& slot : avatarSloList)
        if (slot != nullptr && slot->idChar == id) slot->UpdateState(death, value);
}

namespace {
// Rows past the fifth are switched off but stay in listRanking, so they can reappear when they
// climb into view.
void PlaceRankRow(const engine::Ref<RankSlot>& row, int position) {
    if (row == nullptr) return;
    row->GetGameObject()->GetRectTransform()->SetAnchoredPosition({0, -float(position) * 58});
    row->GetGameObject()->SetActive(position < kRankRowsShown);
}
}  // namespace

// The crew is read from back to front, so the last character in the list starts at rank 1.
void GamePlayMenu::LoadDataRanking() {
    if (!LevelController::IsInstanceValid()) return;
    const auto& crew = LevelController::Instance()->listCharacter;
    listRanking.clear();
    int rank = 1;
    // rank also advances over an empty entry, while the row position follows the rows made so far.
    // If the second of four entries met is empty, the ranks read 1, 3 and 4 in rows 0, 1 and 2.
    for (auto it = crew.rbegin(); it != crew.rend(); ++it, ++rank) {
        if (*it == nullptr) continue;
        auto row = RankSlot::Create(contentRanking.Get(), "Rank" + std::to_string(rank));
        row->InitData((*it)->id_Player, rank, (*it)->namePlayer);
        PlaceRankRow(row, int(listRanking.size()));
        listRanking.push_back(row);
        // Id 0 is copied to the separate line as well, so its rank can be read even when its row
        // is past the fifth.
        if ((*it)->id_Player == 0 && rankPlayer != nullptr) {
            rankPlayer->InitData(0, rank, (*it)->namePlayer);
            rankPlayer->GetGameObject()->SetActive(true);
        }
    }
    if (rankPanel != nullptr) rankPanel->SetActive(true);
    if (alivePanel != nullptr) alivePanel->SetActive(false);
}

// The nth arrival in a room takes rank n. With the order A B C D E, D arriving first moves to the
// front (D A B C E), and E arriving second goes to index 1 (D E A B C). Each room has its own
// counter, so the first arrival in the next room leads again.
void GamePlayMenu::UpgradeRanking(int id, int room) {
    if (room < 1 || room > int(dataRank.size())) {
        engine::Log::Error("GamePlayMenu: race room " + std::to_string(room) + " is not 1 to 4");
        return;
    }
    auto found = std::find_if(listRanking.begin(), listRanking.end(),
                              [id](const engine::Ref<RankSlot>& r) { return r != nullptr && r->id_player == id; });
    // An unknown id leaves before the counter is raised, so it uses up no place.
    if (found == listRanking.end()) return;
    int count = ++dataRank[size_t(room - 1)];
    engine::Ref<RankSlot> row = *found;
    listRanking.erase(found);
    // The row is already out of the list here, so the list's size is the last valid insert index;
    // the min keeps a larger count within range.
    int position = std::min(count - 1, int(listRanking.size()));
    listRanking.insert(listRanking.begin() + position, row);
    row->UpdateRank(count);
    if (id == 0 && rankPlayer != nullptr) {
        rankPlayer->UpdateRank(count);
        rankPlayer->GetGameObject()->SetActive(count > 3);
    }
    // Rows from index count on now stand behind the arrival and take their index plus 1; the rows
    // ahead of it keep their ranks.
    for (int p = count; p < int(listRanking.size()); ++p) {
        listRanking[size_t(p)]->UpdateRank(p + 1);
        if (listRanking[size_t(p)]->id_player == 0 && rankPlayer != nullptr) {
            rankPlayer->UpdateRank(p + 1);
            // The loop starts at index count, so after a third arrival a player found here is
            // fourth or lower. That is why 3 is enough here, while the player's own arrival above
            // needs more than 3.
            rankPlayer->GetGameObject()->SetActive(count >= 3);
        }
    }
    // Taking the row out and putting it back shifts the rows in between, so positions are set
    // again for the full list, which also shows or hides rows that crossed the limit of five.
    for (int p = 0; p < int(listRanking.size()); ++p) PlaceRankRow(listRanking[size_t(p)], p);
}

void GamePlayMenu::LoadTaskMiniGames(int count) {
    const auto* stations = LevelController::IsInstanceValid() ? &LevelController::Instance()->listMissionIngame : nullptr;
    for (int i = 0; i < count; ++i) {
        if (stations == nullptr || size_t(i) >= stations->size()) {
            engine::Log::Error("GamePlayMenu: task row " + std::to_string(i) + " has no station");
            // Stations are taken in order, so once one is missing the later ones are too, and the
            // loop can stop.
            return;
        }
        auto row = TaskSlot::Create(scrollTask.Get(), int(taskSlotlist.size()));
        row->LoadDataMiniGame(static_cast<GameTool::MissionIngameName>((*stations)[size_t(i)].mission), 1);
        taskSlotlist.push_back(row);
        // The button comes on with a row to show; a call that adds no row leaves it as it was.
        if (btnTaskClick != nullptr) btnTaskClick->GetGameObject()->SetActive(true);
    }
}

// The flag flips at once and the panel follows: x goes to 0 when shown and to -500 when hidden,
// and y is kept. The button is locked for the 0.2 second slide so that a second click cannot start
// an opposing one.
void GamePlayMenu::SetTaskClick() {
    if (btnTaskClick == nullptr || !btnTaskClick->Enabled() || taskPanel == nullptr) return;
    isDisplayTask = !isDisplayTask;
    btnTaskClick->SetInteractable(false);
    engine::Vector2 to{isDisplayTask ? 0.f : -500.f, taskPanel->AnchoredPosition().y};
    engine::Ref<engine::Button> button = btnTaskClick;
    engine::Tweens::DOAnchorPos(taskPanel, to, 0.2f).OnComplete([button] {
        // The button may be gone by the time the slide ends, so the reference is tested first.
        if (button != nullptr) button->SetInteractable(true);
    });
}

void GamePlayMenu::EffectBoosterIcon() {
    auto button = boosterShopButton;
    if (button == nullptr) return;
    engine::Ref<engine::RectTransform> rect(button->GetGameObject()->GetRectTransform());
    // The button grows in where it lives: a flight from the middle of the screen would cross
    // the crowd at the start.
    engine::Ref<engine::Transform> t(rect);
    engine::Tweens::KillByTarget(t);
    // Scale 0 is set before the object is switched on, so the button does not flash at full size,
    // and it takes no clicks until it has grown.
    t->SetLocalScale({0, 0, 1});
    button->SetInteractable(false);
    button->GetGameObject()->SetActive(true);
    engine::Tweens::DOScale(t, 1.f, 1.f).SetEase(engine::Ease::OutBack).OnComplete([button, rect] {
        if (button == nullptr) return;
        button->SetInteractable(true);
        // The button is usable from here on; the pulse of two 0.25 second loops and the sound draw
        // the eye to it.
        engine::Tweens::DOScale(engine::Ref<engine::Transform>(rect), 1.2f, 0.25f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(2, engine::LoopType::Yoyo);
        if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::Success, 1);
    });
}

// The row index is the list size before the push, so machine, monster and mini-game rows share one
// numbering. Unlike LoadTaskMiniGames, this does not switch on the TASKS button.
void GamePlayMenu::LoadTaskMachine(int n) {
    auto row = TaskSlot::Create(scrollTask.Get(), int(taskSlotlist.size()));
    row->LoadDataTaskMachine(n);
    taskSlotlist.push_back(row);
}

void GamePlayMenu::LoadTaskCharMonster(int n) {
    auto row = TaskSlot::Create(scrollTask.Get(), int(taskSlotlist.size()));
    row->LoadDataCharMonster(n);
    taskSlotlist.push_back(row);
}

void GamePlayMenu::OpenSettingPopup() {
    // A null from Push means that the popup did not open. Without a canvas manager the test ends
    // before Push and nothing is logged.
    if (GameTool::CanvasManager::IsInstanceValid() &&
        GameTool::CanvasManager::Instance()->Push(GameTool::eUIName::SettingPopup, {false}) == nullptr)
        engine::Log::Warning("GamePlayMenu: the settings popup comes with the home screens");
}

void GamePlayMenu::BoosterShopButtonClick() {
    // This is the same popup that Start tries to open, here on the player's click.
    if (GameTool::CanvasManager::IsInstanceValid() &&
        GameTool::CanvasManager::Instance()->Push(GameTool::eUIName::SkillPopup) == nullptr)
        engine::Log::Warning("GamePlayMenu: the booster trial popup comes with the result popups");
}

namespace {
// Reads the button object's own switch, the one that the menu's SetActive calls change.
bool Shown(const engine::Ref<engine::Button>& button) {
    return button != nullptr && button->GetGameObject()->ActiveSelf();
}

template <class T>
nlohmann::ordered_json Entries(const std::vector<engine::Ref<T>>& list) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    // Null references are left out, so an entry's place in the dump can differ from its place in
    // the list. An empty list gives an empty array, not null.
    for (const auto& item : list)
        if (item != nullptr) out.push_back(item->DumpEntry());
    return out;
}
}  // namespace

nlohmann::ordered_json GamePlayMenu::DumpEntry() const {
    nlohmann::ordered_json j;
    j["items"] = Entries(slotItemList);
    j["alive"] = Entries(avatarSloList);
    j["tasks"] = Entries(taskSlotlist);
    // A hidden badge is dumped with an empty text, so that an old count does not look current.
    bool badge = itemDisplayIngame != nullptr && itemDisplayIngame->ActiveSelf();
    j["badge"] = {{"shown", badge},
                  {"text", badge && txtItemDisplay != nullptr ? txtItemDisplay->GetText() : ""},
                  {"popping", itemDisplayTween != nullptr && itemDisplayTween->IsPlaying()}};
    j["rankPlayer"] = rankPlayer != nullptr && rankPlayer->GetGameObject()->ActiveSelf() ? rankPlayer->DumpEntry()
                                                                                         : nlohmann::ordered_json();
    j["preview"] = previewSkin;
    nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
    // The table fixes the dumped names and their order, whatever the order on screen; hidden or
    // missing buttons are left out by the loop below.
    const std::pair<const char*, const engine::Ref<engine::Button>*> named[] = {
        {"settings", &settingButton}, {"hide", &cabinetHideBtn}, {"hit", &attackHandBtn},
        {"doll", &skillDrop},         {"booster", &boosterShopButton}, {"use", &missionButton}};
    for (const auto& [name, button] : named)
        if (Shown(*button)) buttons.push_back(name);
    j["buttons"] = buttons;
    j["settingsIcon"] = settingButton != nullptr && settingButton->GetGameObject()->GetTransform()->Find("Gear") ? "gear" : "";
    return j;
}

}  // namespace Night
