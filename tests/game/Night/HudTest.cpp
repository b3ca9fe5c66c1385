#include <gtest/gtest.h>

#include "Data/Profile/GameData.h"
#include "GameTool/Palette.h"
#include "GameTool/Screens/ButtonScaler.h"
#include "Night/Hud/ControlButtonPlayer.h"
#include "Night/Level/LevelController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/UiBuilder.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransformUtility.h"
#include "GameTool/Events/EventDispatcher.h"
#include "Monsters/Base/BossManager.h"
#include "engine/rig/Skeleton.h"
#include "engine/rig/Skin.h"
#include "game/Night/NightSceneFixture.h"

using namespace Night;

namespace {
// The night HUD with the sounds it plays recorded.
class HudTest : public NightSceneTest {
protected:
    void SetUp() override {
        NightSceneTest::SetUp();
        engine::AudioSystem::NullBackend();
    }
    static nlohmann::ordered_json HudDump() { return Night()["hud"]; }
    static std::vector<std::string> Sounds() { return engine::AudioSystem::NullBackend()->Started(); }
    static void ClearSounds() { engine::AudioSystem::NullBackend()->ClearHistory(); }
    static bool Played(const std::string& clip) {
        auto s = Sounds();
        return std::find(s.begin(), s.end(), clip) != s.end();
    }
    // Where a finger touches the button's centre, in canvas units.
    static engine::Vector2 Centre(const engine::Ref<engine::Button>& button) {
        const engine::RectTransform* rt = button->GetGameObject()->GetRectTransform();
        engine::Vector2 c = rt->GetRect().Center();
        engine::Vector3 world = rt->TransformPoint({c.x, c.y, 0});
        return engine::RectTransformUtility::ScreenToReference(engine::RectTransformUtility::WorldToScreenPoint(*rt, world));
    }
    static const GameTool::GameData& Data() { return *GameTool::GameData::Instance(); }
};

bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}
}  // namespace

// The key night's item slots show the pieces of the drawn set, waiting dim and lighting up
// with a pulse when delivered; the alive panel shows each figure's skin icon.
TEST_F(HudTest, KeyNightSlotsShowTheDrawnSetAndTheCrewSkins) {
    Start(0);
    Seconds(1);
    auto hud = Hud();
    const auto& set = Data().itemsIngameData.SetAt(hud->currentCollect);
    auto items = HudDump()["items"];
    ASSERT_EQ(items.size(), 6u);
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]["icon"], set.items[i]);
        EXPECT_TRUE(engine::SpriteLibrary::Has(set.items[i]));
        EXPECT_EQ(items[i]["state"], "waiting");
        EXPECT_FLOAT_EQ(hud->slotItemList[i]->IconAlpha(), 0.35f);
    }
    auto slot = hud->slotItemList[2];
    EXPECT_EQ(slot->icon->GetGameObject()->GetRectTransform()->SizeDelta(), slot->sizeOriginal);
    slot->UpdateStateItemCollect();
    EXPECT_FLOAT_EQ(slot->Alpha(), 1);  // where it goes
    Seconds(0.1f);
    EXPECT_GT(slot->IconAlpha(), 0.4f);
    EXPECT_LT(slot->IconAlpha(), 0.95f);  // on its way, in 0.2 s
    Seconds(0.05f);
    EXPECT_GT(slot->icon->GetTransform()->LocalScale().x, 1.2f);
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(slot->icon->GetTransform()->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(slot->IconAlpha(), 1);
    EXPECT_EQ(HudDump()["items"][2]["state"], "collected");

    // Player and crew-mates wear player skins here: their icons come from the player-skin table.
    auto alive = HudDump()["alive"];
    ASSERT_EQ(alive.size(), 6u);
    EXPECT_EQ(alive[0]["avatar"], Data().skinResourceData.SkinAt(Data().SkinSelectedID()).icon);
    for (auto& entry : alive) {
        EXPECT_EQ(entry["border"], "Hud/AvatarAlive");
        EXPECT_EQ(entry["state"], "alive");
    }
    for (size_t i = 1; i < alive.size(); ++i)
        EXPECT_TRUE(alive[i]["avatar"].get<std::string>().starts_with("Icons/Skin_B")) << alive[i];
    // A crew-mate in a bot skin shows the bot-skin icon.
    hud->LoadAlivePanel(9, 3, false);
    EXPECT_EQ(HudDump()["alive"].back()["avatar"], Data().skinResourceData.BotSkinAt(3).icon);
}

// A death greys the avatar behind a cross and the lost border; a revive brings it back white.
TEST_F(HudTest, ADeadFigureGreysAndARevivedOneReturnsToWhite) {
    Start(0);
    Seconds(1);
    auto hud = Hud();
    auto slot = hud->avatarSloList[1];
    ClearSounds();
    hud->CheckStateAlive(false, slot->idChar, 2);
    EXPECT_EQ(HudDump()["alive"][1]["count"], "x2");
    hud->CheckStateAlive(true, slot->idChar, 0);
    EXPECT_TRUE(slot->tweenAnim->IsPlaying());
    Seconds(0.6f);
    auto dead = HudDump()["alive"][1];
    EXPECT_EQ(dead["state"], "dead");
    EXPECT_EQ(dead["border"], "Hud/AvatarUnalive");
    EXPECT_TRUE(dead["count"].is_null());
    EXPECT_TRUE(slot->xIconObj->ActiveSelf());
    EXPECT_TRUE(Near(slot->avatar->GetColor(), {0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(Played("remove_whoosh"));
    hud->CheckStateAlive(false, slot->idChar, 0);
    Seconds(0.6f);
    auto back = HudDump()["alive"][1];
    EXPECT_EQ(back["state"], "alive");
    EXPECT_EQ(back["border"], "Hud/AvatarAlive");
    EXPECT_EQ(back["count"], "x0");
    EXPECT_FALSE(slot->xIconObj->ActiveSelf());
    EXPECT_TRUE(Near(slot->avatar->GetColor(), engine::Color::White()));
}

// The task night's slots show each station's task icon at 0.8 and dim to 0.5 with the check
// mark when done; a finished task row turns yellow, moves to the top and pulses for 2 s.
TEST_F(HudTest, TaskNightSlotsAndTheFinishedTaskRow) {
    Start(1);
    Seconds(1);
    auto hud = Hud();
    const auto& stations = LevelController::Instance()->listMissionIngame;
    auto items = HudDump()["items"];
    ASSERT_EQ(items.size(), 5u);
    for (size_t i = 0; i < items.size(); ++i) {
        auto task = static_cast<GameTool::MissionIngameName>(stations[i].mission);
        EXPECT_EQ(items[i]["icon"], Data().missionIngameData.MissionAt(task).normalSprite);
        EXPECT_TRUE(engine::SpriteLibrary::Has(items[i]["icon"].get<std::string>())) << items[i];
        EXPECT_FLOAT_EQ(hud->slotItemList[i]->IconAlpha(), 0.8f);
    }
    hud->slotItemList[3]->UpdateStateMission();
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(hud->slotItemList[3]->IconAlpha(), 0.5f);
    EXPECT_EQ(HudDump()["items"][3]["state"], "done");
    EXPECT_TRUE(HudDump()["items"][3]["check"]);

    hud->LoadTaskMiniGames(2);
    hud->LoadTaskMachine(2);
    auto row = hud->taskSlotlist.back();
    row->UpdateTaskMachine();
    EXPECT_EQ(HudDump()["tasks"][2]["state"], "open");
    row->UpdateTaskMachine();
    EXPECT_EQ(row->GetTransform()->GetSiblingIndex(), 0);
    EXPECT_EQ(row->txtTaskDes->GetColor(), engine::Color(1, 0.922f, 0.016f, 1));
    auto done = HudDump()["tasks"][2];
    EXPECT_EQ(done["text"], "Touch to machine (2/2)");
    EXPECT_EQ(done["state"], "done");
    EXPECT_TRUE(done["pulsing"]);
    Seconds(2.1f);
    EXPECT_FALSE(HudDump()["tasks"][2]["pulsing"]);
    row->UpdateTaskMachine();  // past the total: nothing changes
    EXPECT_EQ(HudDump()["tasks"][2]["text"], "Touch to machine (2/2)");
}

// The tutorial's collect slot shows an item of the given set at 0.8, at the original size.
TEST_F(HudTest, CollectSlotShowsTheItemOfTheSet) {
    Start(0);
    Seconds(1);
    auto slot = Hud()->slotItemList[0];
    slot->icon->GetGameObject()->GetRectTransform()->SetSizeDelta({10, 10});
    slot->InitDataCollect(1, 2);
    Seconds(0.3f);
    EXPECT_EQ(slot->IconName(), Data().itemsIngameData.SetAt(1).items[2]);
    EXPECT_FLOAT_EQ(slot->IconAlpha(), 0.8f);
    EXPECT_EQ(slot->icon->GetGameObject()->GetRectTransform()->SizeDelta(), slot->sizeOriginal);
}

// In the tutorial the slot follows the tutorial's collections whatever the night.
TEST_F(HudTest, TutorialSlotsFollowTheTutorialCollections) {
    GameTool::RegisterGameScenes();
    ASSERT_TRUE(engine::SceneManager::LoadScene("TutorialScene"));
    Frames(1);
    auto canvas = engine::ui::MakeCanvas("Canvas");
    auto slot = SlotItemsIngame::Create(canvas, 0);
    slot->InitData(1, int(GameTool::MissionIngameName::Wiring));
    Seconds(0.3f);
    EXPECT_EQ(slot->IconName(), Data().missionIngameData.MissionAt(GameTool::MissionIngameName::Wiring).normalSprite);
    EXPECT_FLOAT_EQ(slot->IconAlpha(), 0.8f);
    slot->InitData(0, 2);
    Seconds(0.3f);
    EXPECT_EQ(slot->IconName(), Data().itemsIngameData.SetAt(0).items[2]);
    EXPECT_FLOAT_EQ(slot->IconAlpha(), 0.35f);
    slot->InitData(2, 4);  // no such collection: the look stays
    Seconds(0.3f);
    EXPECT_EQ(slot->IconName(), Data().itemsIngameData.SetAt(0).items[2]);
}

// Ranking lines: the player's own frame, the others' frame, a medal in the top three.
TEST_F(HudTest, RaceRankingLinesShowTheirFrameAndTheTopThreeMedal) {
    Start(3);
    Seconds(1);
    auto ranking = Night()["ranking"];
    ASSERT_EQ(ranking.size(), 15u);
    for (auto& line : ranking) {
        SCOPED_TRACE(line.dump());
        EXPECT_EQ(line["slot"], line["id"] == 0 ? "Hud/RankPlayer" : "Hud/RankAI");
        EXPECT_EQ(line["medal"], line["rank"].get<int>() < 4);
    }
    EXPECT_EQ(HudDump()["rankPlayer"]["rank"], 15);
    EXPECT_FALSE(HudDump()["rankPlayer"]["medal"]);
    Hud()->UpgradeRanking(0, 1);
    EXPECT_TRUE(Night()["ranking"][0]["medal"]);
    EXPECT_FALSE(Night()["ranking"][3]["medal"]);
    EXPECT_TRUE(HudDump()["rankPlayer"].is_null());  // hidden in the top three
}

// The action button acts as the finger goes down, shrinking with the click sound, and grows
// back on release; the press effect rests during the straw-doll cooldown.
TEST_F(HudTest, ActionButtonActsOnPressWithItsPressEffect) {
    Start(0);
    Seconds(1);
    auto hud = Hud();
    hud->SetActiveMissionButton(true);
    hud->ActiveSkillDropButton(true);
    Frames(1);
    auto button = hud->missionButton;
    auto control = button->GetGameObject()->GetComponent<ControlButtonPlayer>();
    auto scaler = button->GetGameObject()->GetComponent<GameTool::ButtonScaler>();
    ASSERT_TRUE(control != nullptr && scaler != nullptr);
    EXPECT_EQ(control->buttonScale, scaler);
    EXPECT_EQ(control->gameControl, Game());
    ClearSounds();
    engine::InputFeed::PointerDown(Centre(button));
    Frames(1);
    EXPECT_EQ(control->presses, 1);  // before any release
    EXPECT_TRUE(Played("click"));
    Frames(6);
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 0.9f);
    EXPECT_EQ(Night()["resultPopup"], "");  // no task here: nothing opens
    engine::InputFeed::PointerUp(Centre(button));
    Frames(9);
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 1);
    EXPECT_EQ(control->presses, 1);  // the release does nothing more

    // The doll's press starts its cooldown: the press effect rests until it ends, and the
    // shrunk button grows back meanwhile.
    auto doll = hud->skillDrop;
    auto dollControl = doll->GetGameObject()->GetComponent<ControlButtonPlayer>();
    auto dollScaler = doll->GetGameObject()->GetComponent<GameTool::ButtonScaler>();
    engine::InputFeed::PointerDown(Centre(doll));
    Frames(1);
    GameTool::EventDispatcher::PostEvent(GameTool::EventID::SkillDummy, nullptr);
    ASSERT_TRUE(dollControl->CoolingDown());
    EXPECT_FALSE(dollScaler->Enabled());
    engine::InputFeed::PointerUp(Centre(doll));
    Frames(9);
    EXPECT_FLOAT_EQ(doll->GetTransform()->LocalScale().x, 1);
    Seconds(10.1f);
    EXPECT_FALSE(dollControl->CoolingDown());
    EXPECT_TRUE(dollScaler->Enabled());
}

// On a crew night the HUD shows no hit button; the settings button is a gear; the preview
// figure wears the player's skin.
TEST_F(HudTest, CrewNightButtonsAndThePreviewFigure) {
    Start(0);
    Seconds(1);
    auto hud = HudDump();
    auto buttons = hud["buttons"];
    EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "hit"), 0) << buttons;
    EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "settings"), 1) << buttons;
    EXPECT_EQ(hud["settingsIcon"], "gear");
    EXPECT_EQ(hud["preview"], "Char/B" + std::to_string(Data().SkinSelectedID()));
    auto* skeleton = Hud()->characterCrewling->GetSkeleton();
    ASSERT_TRUE(skeleton != nullptr);
    ASSERT_TRUE(skeleton->GetSkin() != nullptr);
}

// Under 10 s each tick flashes the digits white and burns them back to red in 0.5 s.
TEST_F(HudTest, TheLastTenSecondsFlashTheCountdown) {
    Start(0);
    Seconds(1);
    for (auto& monster : LevelController::Instance()->listMonster)
        if (monster != nullptr) monster->GetGameObject()->SetActive(false);
    auto hud = Hud();
    while (hud->currentTimeCountdown > 10) Frames(1);
    EXPECT_GT(hud->txtTimeGame->GetColor().g, 0.8f);  // the flash
    EXPECT_GT(hud->txtTimeGame->GetTransform()->LocalScale().x, 1);
    Seconds(0.55f);
    EXPECT_TRUE(Near(hud->txtTimeGame->GetColor(), GameTool::Palette::Red));
}

// The counter badge pops at each count; the booster button grows in where it lives.
TEST_F(HudTest, TheBadgePopsAndTheBoosterButtonEntersInPlace) {
    Start(2);
    Seconds(1);
    auto hud = Hud();
    hud->SetItemDisplayIngame(1, 6);
    EXPECT_TRUE(HudDump()["badge"]["popping"]);
    EXPECT_EQ(HudDump()["badge"]["text"], "1/6");
    Seconds(0.1f);
    EXPECT_GT(hud->itemDisplayIngame->GetTransform()->LocalScale().x, 1);
    Seconds(0.3f);
    EXPECT_FALSE(HudDump()["badge"]["popping"]);
    EXPECT_FLOAT_EQ(hud->itemDisplayIngame->GetTransform()->LocalScale().x, 1);

    auto rect = hud->boosterShopButton->GetGameObject()->GetRectTransform();
    engine::Vector2 home = rect->AnchoredPosition();
    ClearSounds();
    hud->EffectBoosterIcon();
    EXPECT_FALSE(hud->boosterShopButton->Interactable());
    for (int i = 0; i < 6; ++i) {
        Seconds(0.15f);
        EXPECT_EQ(rect->AnchoredPosition(), home);
    }
    Seconds(0.2f);
    EXPECT_TRUE(hud->boosterShopButton->Interactable());
    EXPECT_TRUE(Played("success_two_notes"));
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(hud->boosterShopButton->GetTransform()->LocalScale().x, 1);
}
