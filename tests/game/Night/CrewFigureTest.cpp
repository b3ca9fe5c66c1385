#include <gtest/gtest.h>

#include "Monsters/Base/MonsterNight.h"
#include "Monsters/Level/BossCaptainZelmo.h"
#include "Night/Crew/CharacterDieController.h"
#include "Night/Crew/CharacterStraw.h"
#include "Night/Crew/PetController.h"
#include "Night/Hud/ControlButtonPlayer.h"
#include "Night/Objects/CabinetItem.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "Data/Profile/GameData.h"
#include "engine/core/Log.h"
#include "engine/input/InputFeed.h"
#include "engine/time/Time.h"
#include "engine/physics/LayerMask.h"
#include "game/Night/CrewFixture.h"

using namespace Night;
using GameTool::BossType;
using S = STATE_ANIM_CHARACTER;

namespace {
int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }
}  // namespace

// What each monster kind leaves of its victim: carried off after its grab delay, killed in place
// by a bird or a punch, a body on the floor, or (SlowMurka, unknown kinds) nothing more.
TEST_F(CrewTest, DeathSequenceFollowsTheMonsterKind) {
    Start(0);
    enum class End { Carried, Bird, Punch, Body, Nothing };
    struct Case {
        BossType kind;
        float grab;  // seconds before a carried victim hangs on the carry point
        End end;
    };
    const Case cases[] = {
        {BossType::Wobbo, 0.28f, End::Carried},  {BossType::Tessla, 0.45f, End::Carried},
        {BossType::Cratey, 0.28f, End::Carried}, {BossType::QuilloBird, 0, End::Bird},
        {BossType::KrondoBront, 0, End::Punch},  {BossType::Sivvy, 0, End::Body},
        {BossType::KrondoBrontHand, 0, End::Body}, {BossType::SlowMurka, 0, End::Nothing},
        {static_cast<BossType>(42), 0, End::Nothing},
    };
    engine::Vector3 spot = QuietCell();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        auto item = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::Character_AI,
                                                                     Level()->character_point.Get(), spot);
        auto bot = item->GetGameObject()->GetComponent<CharacterAI>();
        bot->SetDataInit(9, 4, "Victim", false);
        Frames(2);
        Hold(bot, spot);
        auto key = Key(spot, 3);  // carried when it dies: dropped where it falls
        Frames(2);
        ASSERT_TRUE(bot->isCarry);
        ASSERT_EQ(bot->DumpEntry()["carried"], "key3");
        engine::Transform* carry = Carry({4, 4, 0});
        engine::Transform* parent = bot->GetTransform()->Parent();
        bot->skeleton->GetSkeleton()->SetScaleX(-1);
        bot->DeadState(c.kind, carry);
        EXPECT_TRUE(bot->isDead);
        EXPECT_FALSE(bot->myBox->Enabled());
        EXPECT_FALSE(bot->rb2D->Simulated());
        EXPECT_EQ(bot->GetGameObject()->Layer(), Layer("Default"));  // out of the monsters' sight
        EXPECT_FALSE(bot->shadow->ActiveSelf());
        EXPECT_EQ(bot->skeleton->GetSkeleton()->ScaleX(), 1);
        if (c.grab > 0) {
            Seconds(c.grab - 0.05f);
            EXPECT_EQ(bot->GetTransform()->Parent(), parent);
            Seconds(0.1f);
            EXPECT_EQ(bot->GetTransform()->Parent(), carry);
            EXPECT_EQ(bot->stateAnim, S::CAUGHTIDLE);
        } else {
            Frames(2);
            EXPECT_EQ(bot->GetTransform()->Parent(), parent);
        }
        if (c.end == End::Bird) {
            EXPECT_EQ(bot->stateAnim, S::DEADBIRD);
        } else if (c.end == End::Punch) {
            EXPECT_EQ(bot->stateAnim, S::DEADPUNCH);
        }
        EXPECT_EQ(bot->characterDie != nullptr, c.end == End::Body);
        EXPECT_EQ(bot->skeleton->RendererEnabled(), c.end != End::Body);
        if (c.end == End::Body) {
            // Every body wears the player-set death skin and faces right.
            EXPECT_TRUE(bot->characterDie->GetGameObject()->ActiveSelf());
            auto* body = bot->characterDie->animationController->rigSkeleton->GetSkeleton();
            EXPECT_EQ(body->ScaleX(), 1);
            EXPECT_NE(body->Data().FindSkin("skin/B4"), nullptr);
        }
        // The key goes back to the floor unless the kind leaves the victim as it is.
        bool dropped = c.end != End::Nothing;
        EXPECT_EQ(key->GetGameObject()->ActiveSelf(), dropped);
        EXPECT_EQ(key->GetGameObject()->CompareTag("ItemPullDrag"), dropped);
        // Dead is final: nothing moves it to another state.
        bot->WinState();
        bot->LoseState();
        bot->StunnedState();
        EXPECT_FALSE(bot->isWin || bot->isLose || bot->isStunned);
        engine::Object::Destroy(key->GetGameObject());
        Frames(1);
    }
}

// A pause of the time scale holds a grabbed victim unattached.
TEST_F(CrewTest, GrabDelayRunsInScaledTime) {
    Start(0);
    auto bot = Bot(1);
    engine::Transform* carry = Carry({2, 2, 0});
    bot->DeadState(BossType::Wobbo, carry);
    engine::Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_NE(bot->GetTransform()->Parent(), carry);
    engine::Time::SetTimeScale(1);
    Seconds(0.3f);
    EXPECT_EQ(bot->GetTransform()->Parent(), carry);
}

// A figure seized for a punch that the punch never reaches is let go, and so is one whose night
// ends during the leap.
TEST_F(CrewTest, SeizedFigureStillAliveIsReleased) {
    Start(0);
    for (bool nightEnds : {false, true}) {
        SCOPED_TRACE(nightEnds);
        auto bot = Bot(nightEnds ? 2 : 1);
        bot->StopCharacterCatch(true);
        EXPECT_FALSE(bot->myBox->Enabled());
        EXPECT_FALSE(bot->rb2D->Simulated());
        EXPECT_EQ(bot->GetGameObject()->Layer(), Layer("Default"));
        EXPECT_EQ(bot->GetTransform()->LocalScale().x, -CharacterManager::kFigureScale);
        if (nightEnds) bot->LoseState();
        else Seconds(CharacterManager::kSeizeHold + 0.1f);
        EXPECT_FALSE(bot->IsSeized());
        EXPECT_TRUE(bot->myBox->Enabled());
        EXPECT_TRUE(bot->rb2D->Simulated());
        EXPECT_EQ(bot->rb2D->BodyType(), engine::RigidbodyType2D::Kinematic);  // its own type
        EXPECT_EQ(bot->GetGameObject()->Layer(), Layer("Player"));
        EXPECT_FALSE(bot->isDead);
    }
    // A seized figure the strike does reach stays dead and held.
    auto bot = Bot(3);
    bot->StopCharacterCatch(false);
    bot->DeadState(BossType::KrondoBront, nullptr);
    Seconds(CharacterManager::kSeizeHold + 0.1f);
    EXPECT_TRUE(bot->isDead);
    EXPECT_FALSE(bot->myBox->Enabled());
    EXPECT_EQ(bot->GetGameObject()->Layer(), Layer("Default"));
}

// Revived 3 below the start, blinking and off the monsters' layer for 5 s, then back.
TEST_F(CrewTest, RevivePlacesThePlayerBelowTheStartAndKeepsItUntouchableFiveSeconds) {
    Start(0);
    auto player = Player();
    player->GetTransform()->SetPosition({6, 6, 0});
    player->DeadState(BossType::Sivvy, nullptr);
    EXPECT_EQ(player->deadByBossType, BossType::Sivvy);
    EXPECT_EQ(player->DumpEntry()["killedBy"], int(BossType::Sivvy));
    EXPECT_TRUE(Game()->isLose);
    player->Revive();
    Frames(1);
    engine::Vector3 start = Level()->startPoint;
    engine::Vector3 at = player->GetTransform()->Position();
    EXPECT_FLOAT_EQ(at.x, start.x);
    EXPECT_FLOAT_EQ(at.y, start.y - 3);
    EXPECT_FALSE(player->isDead);
    EXPECT_TRUE(player->myBox->Enabled());
    EXPECT_TRUE(player->rb2D->Simulated());
    EXPECT_EQ(player->rb2D->BodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_TRUE(player->shadow->ActiveSelf());
    EXPECT_TRUE(player->skeleton->RendererEnabled());
    bool blinked = false;
    for (int i = 0; i < 4 * 60 + 50; ++i) {
        Frames(1);
        ASSERT_EQ(player->GetGameObject()->Layer(), Layer("Default")) << i;
        blinked |= player->skeleton->GetSkeleton()->GetColor().a < 0.7f;
    }
    EXPECT_TRUE(blinked);
    // Untouchable: no hiding.
    player->isCabinetHide = true;
    player->CabinetHide();
    EXPECT_TRUE(player->shadow->ActiveSelf());
    player->isCabinetHide = false;
    Seconds(0.6f);
    EXPECT_EQ(player->GetGameObject()->Layer(), Layer("Player"));
    EXPECT_EQ(player->deadByBossType, BossType::None);
    EXPECT_FLOAT_EQ(player->skeleton->GetSkeleton()->GetColor().a, 1);
}

// Boosters bought before the night or during it: the speed boost, the lit map, the straw doll.
TEST_F(CrewTest, BoostersApplyToThePlayer) {
    Start(0);
    auto player = Player();
    auto walk = [&] {
        player->GetTransform()->SetPosition(Level()->startPoint + engine::Vector3{0, -3, 0});
        Frames(2);
        float x0 = player->GetTransform()->Position().x;
        engine::InputFeed::KeyDown(engine::KeyCode::RightArrow);
        Seconds(0.25f);
        engine::InputFeed::KeyUp(engine::KeyCode::RightArrow);
        return player->GetTransform()->Position().x - x0;
    };
    float plain = walk();
    Game()->CheckSkillAdded(GameTool::SkillNameType::BoostSpeed);
    EXPECT_EQ(player->plusSpeed, GameTool::GameData::CurrentStatsCharacter().skillplayer.plusSpeedMove);
    EXPECT_EQ(player->percentAnimSpeed, 0.5f);
    float boosted = walk();
    EXPECT_GT(boosted, plain * 1.2f);
    EXPECT_TRUE(player->skeleton->GhostTrail());

    Game()->CheckSkillAdded(GameTool::SkillNameType::ShowMap);
    EXPECT_EQ(player->lightBodyNormal->pointLightOuterRadius, 100);

    int skillPosts = 0;
    auto listener = GameTool::EventCallback::Of(nullptr, [&](engine::Component*, const std::any&) { ++skillPosts; });
    GameTool::EventDispatcher::RegisterListener(GameTool::EventID::SkillDummy, listener);
    player->DropStraw_Skill();
    EXPECT_EQ(skillPosts, 1);
    auto straw = player->strawObj.As<CharacterStraw>();
    ASSERT_TRUE(straw != nullptr);
    EXPECT_EQ(straw->path, "Char/B" + std::to_string(player->idSkin));
    EXPECT_EQ(straw->GetGameObject()->Tag(), "Player");
    EXPECT_TRUE(straw->myBox->Enabled());
    straw->Caughted();
    straw->Caughted();  // once only
    EXPECT_FALSE(straw->myBox->Enabled());
    Seconds(0.25f);
    EXPECT_TRUE(straw->GetGameObject()->ActiveSelf());
    Seconds(1.5f);
    EXPECT_FALSE(straw->GetGameObject()->ActiveSelf());  // back in its pool
    EXPECT_FALSE(player->isDead);
    // A hidden or stunned player drops nothing.
    player->StunnedState();
    player->DropStraw_Skill();
    EXPECT_EQ(skillPosts, 1);
    GameTool::EventDispatcher::RemoveListener(GameTool::EventID::SkillDummy, listener);
}

// The player walks with the keys only while the stick is idle, and walls stop it.
TEST_F(CrewTest, PlayerWalksWithTheKeysAndTheStickAndWallsStopIt) {
    Start(0);
    auto player = Player();
    engine::Vector3 a = player->GetTransform()->Position();
    engine::InputFeed::KeyDown(engine::KeyCode::DownArrow);
    Seconds(3);  // long enough to reach the level's edge
    engine::InputFeed::KeyUp(engine::KeyCode::DownArrow);
    Frames(2);
    engine::Vector3 b = player->GetTransform()->Position();
    EXPECT_LT(b.y, a.y - 0.5f);
    EXPECT_GT(b.y, a.y - 3 * 8);  // stopped before the full 24 units: a wall
    EXPECT_GE(b.y, -float(Level()->level.height) / 2);
    EXPECT_EQ(player->stateAnim, S::IDLE);
    // Facing follows the last horizontal input.
    engine::InputFeed::KeyDown(engine::KeyCode::LeftArrow);
    Seconds(0.2f);
    EXPECT_EQ(player->stateAnim, S::RUN);
    EXPECT_EQ(player->skeleton->GetSkeleton()->ScaleX(), -1);
    engine::InputFeed::KeyUp(engine::KeyCode::LeftArrow);
}

TEST_F(CrewTest, PetsFollowTheirOwnersAndCowerWhenTheyDie) {
    Start(0);
    auto owner = Bot(1);
    ASSERT_TRUE(owner->petControl != nullptr);  // the first two crew-mates have pets
    ASSERT_TRUE(Bot(2)->petControl != nullptr);
    EXPECT_TRUE(Bot(4)->petControl == nullptr);
    auto pet = owner->petControl;
    Seconds(3);
    engine::Vector3 o = owner->GetTransform()->Position(), p = pet->GetTransform()->Position();
    EXPECT_LT(std::hypot(o.x - p.x, o.y - p.y), 2.5f);
    owner->DeadState(BossType::Sivvy, nullptr);
    EXPECT_TRUE(pet->isScare);
    EXPECT_EQ(pet->animationControl->currentAnimationState(), "scare");
    // Within 1 of the owner the pet stands; at 1 or more it follows.
    owner->GetTransform()->SetPosition({0, 0, 0});
    pet->isScare = false;
    pet->GetTransform()->SetPosition({0.5f, 0, 0});
    Frames(3);
    EXPECT_EQ(pet->currentState, PetController::PetState::Idle);
    pet->GetTransform()->SetPosition({3, 0, 0});
    Frames(2);
    EXPECT_EQ(pet->currentState, PetController::PetState::Follow);
    EXPECT_LT(pet->GetTransform()->Position().x, 3);
    // An unknown pet id spawns no pet.
    engine::LogCapture log;
    auto bot = Bot(4);
    bot->SpawnPet(99);
    EXPECT_TRUE(bot->petControl == nullptr);
    EXPECT_TRUE(log.Contains("no pet with id 99"));
}

// The speed boost adds the profile's crew stats boost: to the player, to a crew-mate, and (through
// the monsters' view of the night) to a steered monster.
TEST_F(CrewTest, TheSpeedBoostAddsTheProfilesStatsBoostToCrewAndMonstersAlike) {
    Start(0);
    GameTool::GameData::Instance()->statsCharacter.skillplayer.plusSpeedMove = 4.5f;
    Player()->Accelation_Skill();
    Bot(2)->Accelation_Skill();
    EXPECT_FLOAT_EQ(Player()->plusSpeed, 4.5f);
    EXPECT_FLOAT_EQ(Bot(2)->plusSpeed, 4.5f);
    EXPECT_FLOAT_EQ(Monsters::MonsterNight::Night().BoostSpeed(), 4.5f);
}

// A skin id beyond the skeleton's parts wears skin 0 instead of keeping the template's look.
TEST_F(CrewTest, UnknownSkinFallsBackToSkinZero) {
    Start(1);
    engine::LogCapture log;
    auto bot = Bot(3);
    bot->idSkin = 300;
    bot->SetSkinCharacter();
    EXPECT_EQ(bot->path, "Char/B0");
    EXPECT_TRUE(log.Contains("Char/B300"));
}

// At a free cabinet the hide button shows; the action button hides the player (off the
// monsters' layer, unseen, still) and shows it again.
TEST_F(CrewTest, TheActionButtonHidesThePlayerInAFreeCabinet) {
    Start(0);
    engine::Vector3 spot = QuietCell();
    auto cabinet = Thing("Cabinet", "Cabinet", spot + engine::Vector3{0.4f, 0, 0}, 0.6f)->AddComponent<CabinetItem>();
    auto player = Player();
    player->GetTransform()->SetPosition(spot);
    Frames(3);
    ASSERT_TRUE(player->isCabinetHide);
    ASSERT_TRUE(Hud()->cabinetHideBtn->GetGameObject()->ActiveSelf());
    auto button = Hud()->cabinetHideBtn->GetGameObject()->GetComponent<ControlButtonPlayer>();
    ASSERT_TRUE(button != nullptr);
    button->OnPointerDown();
    EXPECT_TRUE(cabinet->occupied);
    EXPECT_FALSE(player->shadow->ActiveSelf());
    EXPECT_EQ(player->GetGameObject()->Layer(), Layer("Default"));
    EXPECT_EQ(player->DumpEntry()["hidden"], true);
    EXPECT_EQ(player->DumpEntry()["state"], "hidden");
    player->StunnedState();  // refused while at a cabinet
    EXPECT_FALSE(player->isStunned);
    engine::Vector3 held = player->GetTransform()->Position();
    engine::InputFeed::KeyDown(engine::KeyCode::RightArrow);
    Seconds(0.3f);
    engine::InputFeed::KeyUp(engine::KeyCode::RightArrow);
    EXPECT_FLOAT_EQ(player->GetTransform()->Position().x, held.x);  // hidden: no walking
    button->OnPointerDown();
    EXPECT_FALSE(cabinet->occupied);
    EXPECT_TRUE(player->shadow->ActiveSelf());
    EXPECT_EQ(player->GetGameObject()->Layer(), Layer("Player"));
}

// Blood night: a figure without blood takes a captain's, a second captain is refused, and a
// carrier that dies gives the blood back to the first captain that is not out.
TEST_F(CrewTest, BloodIsTakenOnceAndGivenBackOnDeath) {
    Start(2);
    engine::Vector3 spot = QuietCell();
    auto captain = [&](engine::Vector3 at) {
        auto c = Thing("Captain", "CaptainZelmo", at, 0.5f)->AddComponent<Monsters::BossCaptainZelmo>();
        Level()->listBossCapatin.push_back(c);
        return c;
    };
    auto first = captain(spot);
    auto bot = Bot(1);
    Hold(bot, spot);
    Frames(2);
    EXPECT_TRUE(bot->isGetBlood);
    EXPECT_EQ(bot->currentBox, 1);
    EXPECT_TRUE(first->taken);
    EXPECT_EQ(bot->DumpEntry()["carried"], "blood");
    auto second = captain(spot + engine::Vector3{0, 3, 0});
    bot->GetTransform()->SetPosition(spot + engine::Vector3{0, 3, 0});
    Frames(2);
    EXPECT_FALSE(second->taken);
    EXPECT_EQ(bot->currentBox, 1);
    Frames(70);  // the taken captain fades and is gone after 1 s
    bot->DeadState(BossType::Sivvy, nullptr);
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());  // the first one not out comes back
    EXPECT_EQ(first->GetGameObject()->Tag(), "CaptainZelmo");
    EXPECT_FALSE(first->taken);
}

// Race checkpoints count only upwards; a crew-mate reaching the finish dances, ranked 4, but only
// the player's finish counts toward the night.
TEST_F(CrewTest, RaceCheckpointsCountUpwardsAndOnlyThePlayersFinishCounts) {
    Start(3);
    auto bot = Bot(1);
    engine::Vector3 spot = QuietCell();
    Hold(bot, spot);
    for (const char* name : {"2", "1", "finish"}) {
        auto gate = Thing(name, "TargetPointRank", spot, 0.5f);
        Frames(2);
        if (std::string(name) != "finish") {
            EXPECT_EQ(bot->currentRoomTarget, 2);
        }
        engine::Object::Destroy(gate);
        Frames(2);
    }
    EXPECT_TRUE(bot->isWin);
    EXPECT_EQ(bot->currentRoomTarget, 4);
    EXPECT_EQ(Game()->currentCollectObject, 0);
    bot->MoreTime();  // a finished racer keeps dancing
    EXPECT_TRUE(bot->isWin);
    // The race revives where the figure fell.
    auto player = Player();
    player->GetTransform()->SetPosition(spot);
    player->DeadState(BossType::QuilloBird, nullptr);
    player->MoreTime();  // more time on a dead player revives it
    Frames(2);
    EXPECT_FALSE(player->isDead);
    engine::Vector3 at = player->GetTransform()->Position();
    EXPECT_LT(std::hypot(at.x - spot.x, at.y - spot.y), 1);  // nudged at most by the crew-mate there
    engine::Vector3 start = Level()->startPoint;
    EXPECT_GT(std::hypot(at.x - start.x, at.y - start.y + 3), 4);
}

// A stunned player stands still for 2 s, then walks again; a stun while stunned is a no-op for
// the flag, and the first timer ends it.
TEST_F(CrewTest, AStunnedPlayerStandsTwoSeconds) {
    Start(0);
    auto player = Player();
    player->StunnedState();
    EXPECT_TRUE(player->isStunned);
    Frames(1);
    EXPECT_EQ(player->stateAnim, S::STUNNED);
    EXPECT_EQ(player->DumpEntry()["state"], "stunned");
    Seconds(1);
    player->StunnedState();
    engine::Vector3 held = player->GetTransform()->Position();
    engine::InputFeed::KeyDown(engine::KeyCode::RightArrow);
    Seconds(0.9f);
    EXPECT_NEAR(player->GetTransform()->Position().x, held.x, 0.05f);
    Seconds(0.3f);
    EXPECT_FALSE(player->isStunned);
    Seconds(0.3f);
    engine::InputFeed::KeyUp(engine::KeyCode::RightArrow);
    EXPECT_GT(player->GetTransform()->Position().x, held.x + 0.5f);
}
