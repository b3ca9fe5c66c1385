/*
 * Builds the level's delivery point and takes in what crew figures bring to it. Start picks the
 * key look or the blood look from the night's objective, and on those nights waits for an event
 * before choosing which picture board to show. A figure entering the trigger goes through Deliver,
 * which updates the point's visuals, the HUD and the win check, or through DeliverInTutorial when
 * the tutorial runs without a game controller. The delivered count drives the inner disc and
 * currentBloodCount drives the blood gauge. The off-screen arrow appears when a loaded player
 * loses sight of the point.
 */
#include "Night/Objects/Pickups/TargetKeyLevel.h"

#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Events/EventDispatcher.h"
#include "Night/Crew/CharacterManager.h"
#include "Night/GameController.h"
#include "Night/Hud/GamePlayMenu.h"
#include "Night/Objects/Pickups/KeyLevel.h"
#include "Night/Objects/ObjectLook.h"
#include "Night/Objects/ObjectiveArrow.h"
#include "Night/TutorialLink.h"
#include "Presentation/Effects/EffectParticles.h"
#include "Services/Api/API.h"
#include "Services/FirebaseRemote.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/Tweens.h"

namespace Night {
namespace {
// Spacing of the picture tiles; each tile is drawn 0.05 smaller, which leaves a thin gap between
// neighbours.
constexpr float kPieceSize = 0.5f;

engine::Color SetTint(int set) {
    static const engine::Color tints[] = {engine::Color::FromBytes(0xE8, 0x9A, 0x5C), engine::Color::FromBytes(0x8F, 0xB8, 0xE8),
                                          engine::Color::FromBytes(0xE8, 0x6A, 0x6A), engine::Color::FromBytes(0xB8, 0x9A, 0xE8)};
    // Tints repeat after four sets, so set 5 gets the tint of set 1. The index must not be
    // negative.
    return tints[set % 4];
}

void PlaySound(GameTool::eSoundName sound) {
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(sound);
}
}  // namespace

engine::Ref<TargetKeyLevel> TargetKeyLevel::Create(engine::Transform* parent, engine::Vector2 at, int pieces, int sets) {
    using namespace engine;
    auto go = GameObject::Create("StartPoint", parent);
    go->GetTransform()->SetPosition({at.x, at.y, 0});
    auto point = go->AddComponent<TargetKeyLevel>();
    Transform* t = go->GetTransform();
    ObjectLook::Shape(t, "Ring", "Ring", {0, 0}, {2.2f, 2.2f}, ObjectLook::Delivery(), "Floor", 5);
    // The starting size 0.5 matches what ShowProgress gives for a share of zero.
    point->progressFill = ObjectLook::Shape(t, "Fill", "Circle", {0, 0}, {0.5f, 0.5f}, ObjectLook::Delivery().WithAlpha(0.35f), "Floor", 4);
    auto keyLook = GameObject::Create("Target", t);
    point->target = keyLook;
    // The picture of each item set: a 3 x 2 board over the ring, one tile per key piece.
    for (int s = 0; s < sets; ++s) {
        // Group order and child order carry meaning: later code finds a set by its index in
        // listPartPar and a piece by its child index, so nothing else may be added to a group
        // ahead of the tiles.
        auto group = GameObject::Create("Part" + std::to_string(s), keyLook->GetTransform());
        for (int k = 0; k < pieces; ++k) {
            // Fills three columns from left to right, top row first. Piece 0 lands at (-0.5, 2.05)
            // and piece 4 at (0, 1.55). A seventh piece would start a third row at y 1.05, below
            // the board drawn behind the tiles.
            Vector2 local{(float(k % 3) - 1) * kPieceSize, 1.55f + float(1 - k / 3) * kPieceSize};
            auto tile = ObjectLook::Shape(group->GetTransform(), "Piece" + std::to_string(k), "Square", local,
                                          {kPieceSize - 0.05f, kPieceSize - 0.05f}, SetTint(s), "Object", 6);
            (void)tile;
        }
        point->listPartPar.push_back(group);
    }
    // Centred between the two rows at y 1.8 and sized 1.6 by 1.1, one sorting step behind the
    // tiles.
    ObjectLook::Shape(keyLook->GetTransform(), "Board", "Square", {0, 1.55f + kPieceSize / 2},
                      {3 * kPieceSize + 0.1f, 2 * kPieceSize + 0.1f}, ObjectLook::Outline().WithAlpha(0.8f), "Object", 5);
    auto bloodLook = GameObject::Create("TargetGatheringPoint", t);
    point->targetGatheringPointZelmo = bloodLook;
    ObjectLook::Shape(bloodLook->GetTransform(), "GaugeBack", "Square", {0, 1.1f}, {1.3f, 1.3f}, ObjectLook::Outline(), "Object", 5);
    point->fillZelmoSpriteRender = ObjectLook::Shape(bloodLook->GetTransform(), "Gauge", "Square", {0, 0.5f},
                                                     {1.1f, 0.5f}, ObjectLook::Blood(), "Object", 6);
    // The delivery sparkle, over the ring and under the picture board.
    point->collect = GameTool::EffectParticles::World(
        t, "Collect", GameTool::EffectParticles::Burst(ObjectLook::Key(), 24, 3.2f, 0.2f, 0.7f), {0, 0}, "Object", 4);
    auto win = GameObject::Create("WinVFX", t);
    point->vfx_winstartpoint = win;
    ObjectLook::Shape(win->GetTransform(), "Burst", "Ring", {0, 0}, {3.2f, 3.2f}, ObjectLook::Busy(), "Object", 7);
    point->spr_iconwin = ObjectLook::Shape(win->GetTransform(), "Icon", "Circle", {0, 1.8f}, {1.2f, 1.2f}, ObjectLook::Busy(), "Object", 8);
    // Stays off until WinVFXStartPoint switches it on.
    win->SetActive(false);
    auto self = go->AddComponent<SpriteRenderer>();  // reports the point entering and leaving the screen
    self->SetSprite("Circle");
    // Fully transparent, since only its visibility events are wanted.
    self->SetColor(Color(0, 0, 0, 0));
    self->SetSortingLayerName("Floor");
    auto trigger = go->AddComponent<CircleCollider2D>();
    trigger->SetRadius(1.1f);
    trigger->SetIsTrigger(true);
    point->waystartpoint = ObjectLook::Waypoint(t, ObjectLook::Delivery());
    return point;
}

void TargetKeyLevel::Start() {
    using Objective = GameTool::NightRules::Objective;
    Objective objective = GameController::Rules().objective;
    bool keys = objective == Objective::Keys, blood = objective == Objective::Blood;
    if (target != nullptr) target->SetActive(keys);
    if (targetGatheringPointZelmo != nullptr) targetGatheringPointZelmo->SetActive(blood);
    // On other nights neither look is shown and no listener is registered, so the picture board is
    // never set up from the event.
    if (!keys && !blood) {
        ShowProgress();
        return;
    }
    if (blood) {
        FillZelmoSpriteRender();
        // The arrow was made in the delivery colour; a blood night recolours it to match the
        // gauge.
        if (waystartpoint != nullptr)
            if (auto arrow = waystartpoint->GetComponent<engine::OffScreenTargetArrow>()) arrow->color = ObjectLook::Blood();
    }
    GameTool::EventDispatcher::RegisterListener(GameTool::EventID::SetupItemIngame,
                                                GameTool::EventCallback::Bind(this, &TargetKeyLevel::OnSetupItemIngame));
    // Remembered so that OnDestroy removes the listener only if this branch was reached.
    listening_ = true;
    ShowProgress();
}

void TargetKeyLevel::OnDestroy() {
    if (listening_)
        GameTool::EventDispatcher::RemoveListener(GameTool::EventID::SetupItemIngame,
                                                  GameTool::EventCallback::Bind(this, &TargetKeyLevel::OnSetupItemIngame));
}

void TargetKeyLevel::OnSetupItemIngame() { SetupStart(); }

// Shows the board of the item set chosen for the night, or set 0 without the HUD, with its pieces
// hidden until keys arrive.
void TargetKeyLevel::SetupStart() {
    int chosen = GamePlayMenu::IsInstanceValid() ? GamePlayMenu::Instance()->currentCollect : 0;
    for (size_t i = 0; i < listPartPar.size(); ++i) {
        auto& group = listPartPar[i];
        if (group == nullptr) continue;
        engine::Transform* t = group->GetTransform();
        for (int c = 0; c < t->ChildCount(); ++c) t->GetChild(c)->GetGameObject()->SetActive(false);
        group->SetActive(int(i) == chosen);
        // currCollect changes only when the chosen group exists; Deliver uses it later to find the
        // pieces to reveal.
        if (int(i) == chosen) currCollect = int(i);
    }
}

void TargetKeyLevel::ActivePartTutorial() {
    for (size_t i = 0; i < listPartPar.size(); ++i) {
        auto& group = listPartPar[i];
        if (group == nullptr) continue;
        engine::Transform* t = group->GetTransform();
        for (int c = 0; c < t->ChildCount(); ++c) t->GetChild(c)->GetGameObject()->SetActive(false);
        group->SetActive(i == 0);
    }
    currCollect = 0;
}

void TargetKeyLevel::ActivePiecePartTutorial(int id) {
    if (listPartPar.empty() || listPartPar[0] == nullptr) return;
    engine::Transform* pieces = listPartPar[0]->GetTransform();
    // An id outside the group is ignored.
    if (id >= 0 && id < pieces->ChildCount()) pieces->GetChild(id)->GetGameObject()->SetActive(true);
}

void TargetKeyLevel::ActiveWayPoint(bool show) { ObjectiveArrow::Show(waystartpoint, show); }

void TargetKeyLevel::FillZelmoSpriteRender() {
    // A target of zero is raised to 1 so that the division below stays valid.
    int total = std::max(1, GameController::NightTarget());
    // The count starts at -1, so adding one gives the blood delivered so far: 0 before the first
    // delivery, 1 after it. With a target of 3 the first delivery fills a third.
    int n = std::clamp(currentBloodCount + 1, 0, total);
    SetFillZelmoSpriteRender(float(n) / float(total));
}

void TargetKeyLevel::SetFillZelmoSpriteRender(float value) {
    if (fillZelmoSpriteRender == nullptr) return;
    // Height runs from 0.5 at empty to 1.1 at full with the default maximum. A value of one third
    // gives 0.7, and the centre moves to 0.5 + 0.35 = 0.85, so the bottom edge remains at 0.5.
    float height = 0.5f + maxHeightFillZelmoRender * value;
    fillZelmoSpriteRender->SetSize({1.1f, height});
    // The gauge grows from its bottom edge.
    fillZelmoSpriteRender->GetTransform()->SetLocalPosition({0, 0.5f + height / 2, 0});
}

void TargetKeyLevel::ShowProgress() {
    if (progressFill == nullptr) return;
    int total = std::max(1, GameController::NightTarget());
    // One delivery out of four gives a share of 0.25 and a disc of 0.875. The clamp stops the disc
    // at 2.0, just inside the 2.2 ring, even if more arrives than was asked for.
    float share = std::clamp(float(delivered) / float(total), 0.f, 1.f);
    float size = 0.5f + 1.5f * share;
    progressFill->SetSize({size, size});
}

void TargetKeyLevel::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetGameObject()->Tag() != "Player") return;
    if (auto figure = other.GetGameObject()->GetComponent<CharacterManager>()) Deliver(*figure);
}

// Returns true only if something was taken; a figure that is dead, empty-handed or carrying the
// wrong thing for the night changes nothing.
bool TargetKeyLevel::Deliver(CharacterManager& figure) {
    using Objective = GameTool::NightRules::Objective;
    const GameTool::NightRules& night = GameController::Rules();
    int total = night.targetCount;
    bool running = GameController::IsInstanceValid();
    // The tutorial path applies only while no game controller exists; with one present, the
    // night's rules decide.
    if (!running && TutorialLink::Running()) return DeliverInTutorial(figure);
    if (figure.isDead || !running) return false;
    // Read before any of the calls below can change the figure's load, so that CheckWin gets the
    // amount carried on arrival.
    int count = figure.currentBox;
    if (night.objective == Objective::Keys && figure.keyDrop != nullptr) {
        // A separate reference keeps the key reachable whatever happens to figure.keyDrop during
        // the delivery.
        engine::Ref<KeyLevel> key = figure.keyDrop;
        int id = key->GetID();
        PlayCollect();
        bool shown = false;
        if (GamePlayMenu::IsInstanceValid())
            for (auto& slot : GamePlayMenu::Instance()->slotItemList) {
                // Only HUD slots for this piece react: the matching tile on the board appears and
                // the slot updates. The load is passed negated, to undo what the pickup reported.
                if (slot == nullptr || slot->idSlot != id) continue;
                if (size_t(currCollect) < listPartPar.size() && listPartPar[size_t(currCollect)] != nullptr) {
                    engine::Transform* pieces = listPartPar[size_t(currCollect)]->GetTransform();
                    if (id >= 0 && id < pieces->ChildCount()) pieces->GetChild(id)->GetGameObject()->SetActive(true);
                }
                slot->UpdateStateItemCollect();
                GamePlayMenu::Instance()->CheckStateAlive(false, figure.id_Player, -figure.currentBox);
                shown = true;
            }
        // The sound depends on a matching slot, but the key is counted below even if there was
        // none.
        if (shown) PlaySound(GameTool::eSoundName::CollectedItem);
        key->Delivered();
        ++delivered;
        ShowProgress();
        // The second argument is at least 1, even if the figure's load reads zero.
        GameController::Instance()->CheckWin(1, std::max(count, 1));
        figure.KeyCollect();
    } else if (night.objective == Objective::Blood && figure.isGetBlood) {
        // Raised before FillZelmoSpriteRender runs at the end of this branch, so the gauge already
        // includes this delivery.
        ++currentBloodCount;
        PlayCollect();
        ++delivered;
        if (GamePlayMenu::IsInstanceValid()) {
            GamePlayMenu::Instance()->SetItemDisplayIngame(1, total);
            GamePlayMenu::Instance()->CheckStateAlive(false, figure.id_Player, -figure.currentBox);
        }
        PlaySound(GameTool::eSoundName::CollectedItem);
        ShowProgress();
        GameController::Instance()->CheckWin(1, std::max(count, 1));
        figure.KeyCollect();
        // Cleared so that stepping into the trigger again does not deliver the same blood twice.
        figure.isGetBlood = false;
        FillZelmoSpriteRender();
    } else {
        return false;
    }
    AfterPlayerDelivery(figure);
    return true;
}

// The tutorial takes the key or the blood its lesson asks for and counts it on its own HUD.
bool TargetKeyLevel::DeliverInTutorial(CharacterManager& figure) {
    if (figure.isDead) return false;
    // Here the objective is not consulted: key and blood are each taken if present, and the
    // tutorial's own callbacks do the counting.
    const TutorialLink::View& tutorial = TutorialLink::Get();
    bool took = false;
    if (figure.keyDrop != nullptr) {
        engine::Ref<KeyLevel> key = figure.keyDrop;
        PlayCollect();
        tutorial.DeliverKey();
        key->Delivered();
        figure.KeyCollect();
        took = true;
    }
    if (figure.isGetBlood) {
        PlayCollect();
        tutorial.CollectBlood();
        figure.KeyCollect();
        took = true;
    }
    // Bringing both at once adds a single delivery.
    if (took) ++delivered;
    return took;
}

void TargetKeyLevel::PlayCollect() {
    if (collect == nullptr) return;
    // Stopping first restarts the burst, so a delivery made while the last one still plays gets
    // its own sparkle.
    collect->Stop(true);
    collect->Play();
}

// May show a full-screen ad after a delivery by the player, never after one by a bot.
void TargetKeyLevel::AfterPlayerDelivery(const CharacterManager& figure) {
    if (!figure.IsPlayer() || !GameController::IsInstanceValid()) return;
    // Once the target is reached no ad is requested, so the winning delivery is not interrupted.
    // With a target of 3, a collected count of 1 or 2 passes this test.
    if (GameController::Instance()->currentCollectObject >= GameController::NightTarget()) return;
    // Stays false when the remote settings are unavailable, so the ad needs an explicit yes from
    // them.
    bool inter = false;
    if (Tollvar::FirebaseService::FirebaseRemote::IsInstanceValid())
        if (auto remote = Tollvar::FirebaseService::FirebaseRemote::Instance()->GetGameRemote()) inter = remote->ShowInterOnTarget;
    // The callback is empty because nothing in the night waits for the ad's result.
    if (inter && Tollvar::API::IsInstanceValid())
        Tollvar::API::Instance()->ShowFullAdmod([](bool) {}, Tollvar::Analytics::AnalyticID::LocationTracking::bring_target);
}

void TargetKeyLevel::WinVFXStartPoint() {
    bool keys = GameController::Rules().objective == GameTool::NightRules::Objective::Keys;
    // The colour is set before the effect becomes visible, so the icon does not flash in the wrong
    // one.
    if (spr_iconwin != nullptr) spr_iconwin->SetColor(keys ? ObjectLook::Busy() : ObjectLook::Blood());
    PlaySound(GameTool::eSoundName::TargetObjectFinished);
    if (vfx_winstartpoint != nullptr) vfx_winstartpoint->SetActive(true);
    if (spr_iconwin != nullptr) {
        engine::Ref<engine::Transform> icon(spr_iconwin->GetTransform());
        // The icon holds its size for 1.7 seconds, then shrinks to 0.2 in 0.6 seconds, finishing
        // 2.3 seconds after the call.
        engine::Tweens::DOScale(icon, 0.2f, 0.6f).SetDelay(1.7f).SetEase(engine::Ease::InOutQuad);
    }
}

void TargetKeyLevel::OnBecameInvisible() {
    if (!ObjectiveArrow::NightRunning()) return;
    auto game = GameController::Instance();
    // Only a player in the Crewling role gets the arrow, and _charControl must exist before its
    // load is read below.
    if (game->typeCharacter != GameTool::TypeCharacter::Crewling || game->_charControl == nullptr) return;
    // An empty-handed player has nothing to bring, so the arrow stays off; the Shown test avoids
    // showing it twice.
    if (game->_charControl->currentBox != 0 && !ObjectiveArrow::Shown(waystartpoint)) ObjectiveArrow::Show(waystartpoint, true);
}

void TargetKeyLevel::OnBecameVisible() {
    if (GameController::IsInstanceValid() && ObjectiveArrow::Shown(waystartpoint)) ObjectiveArrow::Show(waystartpoint, false);
}

}  // namespace Night
