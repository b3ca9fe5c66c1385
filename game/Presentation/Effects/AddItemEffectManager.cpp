/*
 * Flies pooled item icons between points on its own canvas and moves the shown coin and diamond
 * amounts as they go. The UI calls fill a Flight and hand it to Begin, which splits the value over
 * the icons and may pop up a badge first; IconLoop then has Launch send one icon at a time. A gain
 * changes the amount when an icon lands, in Arrive, a spend when it leaves, in Depart. Finish
 * closes a flight on a timer, not on the last landing, while EndAllEffects cuts flights short.
 * World sprites take the separate SpriteLoop and use no Flight.
 */
#include "Presentation/Effects/AddItemEffectManager.h"

#include <algorithm>
#include <cmath>

#include "Data/Profile/GameData.h"
#include "GameTool/AbbrevationUtility.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Palette.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "GameTool/Audio/VibrationManager.h"
#include "Presentation/Effects/ItemShowSpriteController.h"
#include "Presentation/Effects/ItemShowUIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {
namespace {
using engine::Vector3;
constexpr float kUnit = AddItemEffectManager::kCanvasUnitsPerWorldUnit;

// A random offset in [lo, hi] pushed out of the band (-band, band): into -band below 0, band from 0.
float OutOfBand(float lo, float hi, float band) {
    // With lo -1, hi 1 and band 0.5, a draw of -0.3 gives -0.5, 0.2 gives 0.5 and 0.8 stays, so an
    // icon clearly leaves its start.
    float v = engine::Random::Range(lo, hi);
    if (v > -band && v < 0) return -band;
    if (v >= 0 && v < band) return band;
    return v;
}

float RangeEither(float a, float b) { return engine::Random::Range(std::min(a, b), std::max(a, b)); }
}  // namespace

// State of one running effect. The list, the routine and the tween callbacks share it by
// shared_ptr, so a callback that comes late can still read its flags.
struct AddItemEffectManager::Flight {
    ItemResourceType type = ItemResourceType::Coin;
    int value = 0;
    ItemEffectDef def;
    // The value equals n * share + remainder, and the last icon carries the remainder; arrivals
    // counts the icons that have landed.
    int n = 0, share = 0, remainder = 0, arrivals = 0;
    bool withBadge = false, spend = false;
    bool finished = false;   // the end step has run (icons may still be flying)
    bool cancelled = false;  // ended early by EndAllEffects: nothing more happens
    // Counts icons the pool really handed out, which can be fewer than n; the flight leaves the
    // list once arrivals reaches it and the end step has run.
    int launched = 0;
    engine::Ref<BasePooling> badge;
    std::function<Vector3()> origin;  // read at each launch
    std::function<Vector3()> endPoint;  // read once, at the first launch
    Vector3 end{};
    engine::Ref<engine::Transform> localParent;  // set: icons fly in this transform's space
    bool badgeAtOrigin = false;
    // World units, scaled by kUnit in Launch. rx spreads the middle point of a Type1 curve; the
    // others bound the sideways (aRange) and vertical (bLow to bHigh) burst of the remaining
    // types, with band as the smallest offset.
    float rx = 2, aRange = 1, bLow = -0.5f, bHigh = 0.5f, band = 0.2f;
    // The wider scatter of flights that start from a screen position rather than a counter.
    void WideBurst() {
        rx = 3;
        aRange = 2;
        bLow = -1;
        bHigh = 1;
        band = 0.5f;
    }
    Callback startOne, one, done;
    engine::Ref<engine::Object> owner;
    // Tells a flight started without an owner, whose callbacks need no check, from one whose owner
    // has since been destroyed, whose callbacks are dropped; owner reads null in both cases.
    bool owned = false;
    std::vector<engine::Ref<ItemShowUIController>> icons;

    bool OwnerAlive() const { return !owned || owner != nullptr; }
};

void AddItemEffectManager::RegisterTemplates() {
    ItemShowUIController::RegisterTemplate();
    ItemShowSpriteController::RegisterTemplate();
    if (!engine::Templates::Has("Pool/ItemRewardUIShow"))
        engine::Templates::Register("Pool/ItemRewardUIShow", [](engine::Transform* parent) {
            auto badge = engine::ui::Panel(parent, "ItemRewardUIShow", engine::UiAnchors::Center(), {150, 150}, "Icons/Coin")
                             .RaycastTarget(false);
            // The label has to stay the badge's first child: Begin writes the amount into
            // GetChild(0).
            auto label = engine::ui::Label(badge, "Amount", "0", 88, Palette::Gold,
                                           engine::TextAnchor::MiddleLeft);
            label.Anchor(engine::UiAnchors::Right()).Pivot({0, 0.5f}).Size({320, 130}).At({24, 0});
            label.Get<engine::Text>()->SetFontStyle(engine::FontStyle::Bold);
            badge.Add<BasePooling>();
            return badge.Handle();
        });
    if (!engine::Templates::Has("Pool/FlashMagic"))
        engine::Templates::Register("Pool/FlashMagic", [](engine::Transform* parent) {
            auto flash = engine::ui::Panel(parent, "FlashMagic", engine::UiAnchors::Center(), {180, 180}, "FlashMagic")
                             .RaycastTarget(false);
            flash.Add<BasePooling>();
            return flash.Handle();
        });
}

void AddItemEffectManager::Awake() {
    SingletonComponent::Awake();
    if (IsDuplicate()) return;
    RegisterTemplates();
    if (canvas == nullptr) BuildAnchors();
}

void AddItemEffectManager::Start() { SetupFollowScene(); }

// Each anchor is tied to a corner or the centre, so it follows the screen's edges: the diamond
// anchor stays 360 units in from the right at any width.
void AddItemEffectManager::BuildAnchors() {
    auto root = engine::ui::MakeCanvas("AddItemEffectCanvas", 1, GetTransform());
    canvas = root.Get<engine::Canvas>();
    auto layer = engine::ui::Group(root, "CanvasUI");
    canvasUI = engine::Ref<engine::RectTransform>(layer.GetRectTransform());
    auto anchor = [&](const char* name, engine::UiAnchors at, engine::Vector2 position) {
        auto node = engine::ui::Group(layer, name);
        node.Anchor(at).Size({10, 10}).At(position);
        return engine::Ref<engine::RectTransform>(node.GetRectTransform());
    };
    // Where the currency bar's counters sit on every menu screen (the bar is 40 units in from the top).
    posRewardUI = anchor("PosRewardUI", engine::UiAnchors::Center(), {-80, 0});
    posCoinUI = anchor("PosCoinUI", engine::UiAnchors::TopLeft(), {120, -130});
    posDiamondUI = anchor("PosDiamondUI", engine::UiAnchors::TopRight(), {-360, -130});
}

// This object's own table wins when it has rows; otherwise the one in GameData is used. Before
// GameData exists the empty table itself is returned.
const ItemResourceData& AddItemEffectManager::Table() const {
    if (!itemResourceData.listItemResource.empty() || !GameData::IsInstanceValid()) return itemResourceData;
    return GameData::Instance()->itemResourceData;
}

std::string AddItemEffectManager::SpriteItem(ItemResourceType type) const {
    for (const auto& row : Table().listItemResource)
        if (row.type == type) return row.icon;
    return "";
}

// Types other than Diamond go to the coin counter, including those that ChangeShown ignores.
Vector3 AddItemEffectManager::GetEndPosTrans(ItemResourceType type) const {
    const auto& target = type == ItemResourceType::Diamond ? posDiamondUI : posCoinUI;
    return target != nullptr ? target->Position() : Vector3{};
}

// Touches just the displayed amounts, CoinFake and DiamondFake; a negative amount lowers them.
void AddItemEffectManager::ChangeShown(ItemResourceType type, int amount) {
    if (!GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    if (type == ItemResourceType::Coin) data->CoinFake += amount;
    if (type == ItemResourceType::Diamond) data->DiamondFake += amount;
}

// Badge flight to the type's counter. A value of zero or less returns before a Flight exists, so
// neither callback runs; a caller must not wait for _callBack in that case.
void AddItemEffectManager::ShowItemsUI(ItemResourceType itemType, int valueReward, const ItemEffectDef& def,
                                       Callback _callBackOne, Callback _callBack,
                                       const engine::Ref<engine::Object>& owner) {
    if (valueReward <= 0) return;
    auto f = NewFlight(itemType, valueReward, def, std::move(_callBackOne), std::move(_callBack), owner);
    f->withBadge = true;
    Begin(f);
}

void AddItemEffectManager::ShowItemsUIWithStartPos(ItemResourceType itemType,
                                                   const engine::Ref<engine::Transform>& startPos, int valueReward,
                                                   const ItemEffectDef& def, Callback _callBackOne, Callback _callBack,
                                                   const engine::Ref<engine::Object>& owner) {
    if (valueReward <= 0) return;
    auto f = NewFlight(itemType, valueReward, def, std::move(_callBackOne), std::move(_callBack), owner);
    // Read again at each launch, so icons follow a start object that moves; if it is destroyed
    // midway, the rest start from the zero point.
    f->origin = [startPos]() {
        Vector3 p = startPos != nullptr ? startPos->Position() : Vector3{};
        return Vector3{p.x, p.y, 0};
    };
    f->aRange = 0.2f;
    f->bLow = -0.2f;
    f->bHigh = 0.2f;
    f->band = 0.1f;
    Begin(f);
}

std::shared_ptr<AddItemEffectManager::Flight> AddItemEffectManager::NewFlight(
    ItemResourceType itemType, int valueReward, const ItemEffectDef& def, Callback one, Callback done,
    const engine::Ref<engine::Object>& owner) {
    auto f = std::make_shared<Flight>();
    f->type = itemType;
    f->value = valueReward;
    f->def = def;
    f->one = std::move(one);
    f->done = std::move(done);
    f->owner = owner;
    f->owned = owner != nullptr;
    return f;
}

void AddItemEffectManager::ShowItemsUIWithEndPos(ItemResourceType itemType,
                                                 const engine::Ref<engine::Transform>& endPosMove, int valueReward,
                                                 const ItemEffectDef& def, Callback _callBackOne, Callback _callBack,
                                                 const engine::Ref<engine::Object>& owner) {
    if (valueReward <= 0) return;
    auto f = NewFlight(itemType, valueReward, def, std::move(_callBackOne), std::move(_callBack), owner);
    f->withBadge = true;
    f->badgeAtOrigin = true;
    f->endPoint = [endPosMove]() {
        Vector3 p = endPosMove != nullptr ? endPosMove->Position() : Vector3{};
        return Vector3{p.x, p.y, 0};
    };
    f->WideBurst();
    Begin(f);
}

void AddItemEffectManager::ShowItemsUIWithPos(ItemResourceType itemType, const engine::Ref<engine::Transform>& startPos,
                                              const engine::Ref<engine::Transform>& endPosMove, int valueReward,
                                              const ItemEffectDef& def, Callback _callBackOne, Callback _callBack,
                                              const engine::Ref<engine::Object>& owner) {
    if (valueReward <= 0) return;
    auto f = NewFlight(itemType, valueReward, def, std::move(_callBackOne), std::move(_callBack), owner);
    // Icons become siblings of the target, so its LocalPosition can serve as the end directly.
    // Without a target there is no parent, and they fly in world space towards zero.
    f->localParent = endPosMove != nullptr ? endPosMove->ParentRef() : engine::Ref<engine::Transform>();
    f->origin = [startPos]() {
        Vector3 p = startPos != nullptr ? startPos->Position() : Vector3{};
        return Vector3{p.x, p.y, 0};
    };
    f->endPoint = [endPosMove]() {
        Vector3 p = endPosMove != nullptr ? endPosMove->LocalPosition() : Vector3{};
        return Vector3{p.x, p.y, 0};
    };
    f->WideBurst();
    Begin(f);
}

// Sends one sprite per unit of amount, with no cap from amountItem. These are not listed in
// flights_, so countShowUI and RunningEffects leave them out.
void AddItemEffectManager::ShowItemsSpriteToPos(ItemResourceType itemType, Vector3 startPos, Vector3 endPos, int amount,
                                                const ItemEffectDef& def, Callback _callBackOne, Callback _callBack) {
    if (amount < 1) return;
    StartRoutine(SpriteLoop(itemType, startPos, endPos, amount, def, std::move(_callBackOne), std::move(_callBack)));
}

// Takes its arguments by value: the routine resumes after the caller has returned, when references
// to the caller's temporaries would dangle.
engine::Routine AddItemEffectManager::SpriteLoop(ItemResourceType itemType, Vector3 startPos, Vector3 endPos, int amount,
                                                 ItemEffectDef def, Callback callBackOne, Callback callBack) {
    startPos.z = endPos.z = 0;
    for (int i = 0; i < amount; ++i) {
        if (PoolingManager::IsInstanceValid()) {
            auto pooled = PoolingManager::Instance()->GetObject(ePrefabPool::ItemShowSpritePrefab, nullptr, startPos,
                                                                {def.startScale, def.startScale, def.startScale},
                                                                {0, 0, def.startAngle});
            if (auto sprite = pooled.As<ItemShowSpriteController>()) {
                sprite->SetItemType(itemType);
                engine::Ref<engine::Transform> t(sprite->GetTransform());
                float rx = engine::Random::Range(2.f, 3.f), ry = engine::Random::Range(-0.5f, 0.5f);
                // Speed based, so the last number is a rate and not a duration: scale changes by 1
                // per second, the angle by 100 degrees per second, and timeMove acts as a speed on
                // the path below.
                engine::Tweens::DOScale(t, def.endScale, 1).SetSpeedBased().SetEase(engine::Ease::Linear);
                if (def.endAngle != def.startAngle)
                    engine::Tweens::DORotate(t, def.endAngle, 100, engine::RotateMode::FastBeyond360)
                        .SetSpeedBased()
                        .SetEase(engine::Ease::Linear);
                float endScale = def.endScale;
                engine::Tweens::DOPath(t, {{startPos.x + rx, startPos.y + ry, 0}, endPos}, def.timeMove,
                                       engine::PathType::CatmullRom, 10)
                    .SetSpeedBased()
                    .SetEase(def.easeMove)
                    .OnComplete([sprite, callBackOne, endScale, itemType] {
                        if (callBackOne) callBackOne();
                        if (sprite != nullptr) sprite->SetEffectMoveDone(endScale);
                        if (AudioManager::IsInstanceValid())
                            AudioManager::Instance()->Shot(itemType == ItemResourceType::Diamond ? eSoundName::CollectDiamond
                                                                                                 : eSoundName::CollectCoin);
                        if (VibrationManager::IsInstanceValid())
                            VibrationManager::Instance()->Vibrate(HapticType::MediumImpact);
                    });
            }
        }
        // Scaled time, unlike the UI flights: with the time scale at 0 the sprites wait. The pause
        // also comes when the pool is missing, so the timing of callBack stays the same.
        co_await engine::Wait(def.timeBetween);
    }
    // Runs one timeBetween after the last launch; the last sprites may still be flying.
    if (callBack) callBack();
}

// Spending, from the counter to endUiObject. A negative valueReward lowers the shown amount, since
// Depart adds it as it is; zero launches nothing, yet _callBack still runs after a second.
void AddItemEffectManager::ShowItemFromDefaultUIToEndUI(ItemResourceType itemType,
                                                        const engine::Ref<engine::Transform>& endUiObject,
                                                        int valueReward, const ItemEffectDef& def,
                                                        Callback _callbackStartOne, Callback _callBackOne,
                                                        Callback _callBack, const engine::Ref<engine::Object>& owner) {
    auto f = std::make_shared<Flight>();
    f->type = itemType;
    f->value = valueReward;
    f->def = def;
    f->spend = true;
    engine::Ref<AddItemEffectManager> self(this);
    f->origin = [self, itemType]() {
        Vector3 p = self != nullptr ? self->GetEndPosTrans(itemType) : Vector3{};
        return Vector3{p.x, p.y, 0};
    };
    f->endPoint = [endUiObject]() { return endUiObject != nullptr ? endUiObject->Position() : Vector3{}; };
    f->bHigh = 0;
    f->startOne = std::move(_callbackStartOne);
    f->one = std::move(_callBackOne);
    f->done = std::move(_callBack);
    f->owner = owner;
    f->owned = owner != nullptr;
    Begin(f);
}

void AddItemEffectManager::Begin(const std::shared_ptr<Flight>& f) {
    countShowUI += 1;
    // A gain sends no more icons than it has units: 3 coins with amountItem 10 make 3 icons. A
    // negative spend would turn min into a negative count, so it takes amountItem itself.
    f->n = f->spend && f->value < 0 ? f->def.amountItem : std::min(f->def.amountItem, f->value);
    if (f->n >= 1) {
        // 100 over 8 icons gives share 12 and remainder 4, so seven icons bring 12 and the last
        // 16. Division truncates towards zero, so -100 gives -12 and -4, which add up as well.
        f->share = f->value / f->n;
        f->remainder = f->value % f->n;
    }
    if (!f->endPoint) {
        engine::Ref<AddItemEffectManager> self(this);
        ItemResourceType type = f->type;
        f->endPoint = [self, type]() { return self != nullptr ? self->GetEndPosTrans(type) : Vector3{}; };
    }
    flights_.push_back(f);
    if (!f->withBadge) {
        StartRoutine(IconLoop(f));
        return;
    }
    engine::Ref<BasePooling> badge;
    if (PoolingManager::IsInstanceValid() && posRewardUI != nullptr)
        badge = PoolingManager::Instance()->GetObject(ePrefabPool::ItemRewardUIShow, posRewardUI.Get(), posRewardUI->Position());
    // With no badge to be had, the icons start at once; Launch uses the zero point when no origin
    // was set.
    if (badge == nullptr) {
        StartRoutine(IconLoop(f));
        return;
    }
    f->badge = badge;
    engine::Transform* t = badge->GetTransform();
    if (f->badgeAtOrigin) t->SetPosition({});
    else t->SetLocalPosition({});
    t->SetLocalScale({0, 0, 0});
    t->SetAsLastSibling();
    if (auto image = badge->GetGameObject()->GetComponent<engine::Image>()) image->SetSprite(SpriteItem(f->type));
    if (t->ChildCount() > 0)
        if (auto label = t->GetChild(0)->GetGameObject()->GetComponent<engine::Text>())
            label->SetText(AbbrevationUtility::AbbreviateNumber(f->value));
    f->origin = [badge]() { return badge != nullptr ? badge->GetTransform()->Position() : Vector3{}; };
    engine::Ref<AddItemEffectManager> self(this);
    engine::Tweens::DOScale(engine::Ref<engine::Transform>(t), 1.f, 0.2f)
        .SetEase(engine::Ease::OutQuad)
        .SetIgnoreTimeScale()
        .OnComplete([self, f] {
            // EndAllEffects may have closed the flight during the 0.2 s pop; starting the loop
            // then would send icons after its done callback.
            if (self != nullptr && !f->cancelled) self->StartRoutine(self->IconLoop(f));
        });
}

// Holds its own shared_ptr, so the flight lives as long as the routine. A flight without icons
// waits a second and still reaches Finish, so done runs and countShowUI comes down.
engine::Routine AddItemEffectManager::IconLoop(std::shared_ptr<Flight> f) {
    if (f->n < 1) {
        co_await engine::WaitRealtime(1);
    } else {
        for (int i = 0; i < f->n; ++i) {
            if (f->cancelled) co_return;
            // Read once, so the icons head for the same point even if the target moves meanwhile.
            if (i == 0) f->end = f->endPoint();
            Launch(f, i);
            co_await engine::WaitRealtime(f->def.timeBetween);
        }
        // The end comes a fixed second after the last interval, whatever has landed: 8 icons at
        // 0.1 s give 0.8 + 1 = 1.8 s, plus 0.2 s for a badge to shrink.
        co_await engine::WaitRealtime(1);
    }
    if (f->cancelled) co_return;
    if (f->badge == nullptr) {
        Finish(f);
        co_return;
    }
    engine::Ref<AddItemEffectManager> self(this);
    engine::Tweens::DOScale(engine::Ref<engine::Transform>(f->badge->GetTransform()), 0.f, 0.2f)
        .SetEase(engine::Ease::InOutBack)
        .SetIgnoreTimeScale()
        .OnComplete([self, f] {
            if (self != nullptr) self->Finish(f);
        });
}

void AddItemEffectManager::Launch(const std::shared_ptr<Flight>& f, int index) {
    if (!PoolingManager::IsInstanceValid() || canvasUI == nullptr) return;
    Vector3 b = f->origin ? f->origin() : Vector3{};
    b.z = 0;
    const ItemEffectDef& def = f->def;
    engine::Transform* parent = f->localParent != nullptr ? f->localParent.Get() : canvasUI.Get();
    auto pooled = PoolingManager::Instance()->GetObject(ePrefabPool::ItemShowUIPrefab, parent, b,
                                                        {def.startScale, def.startScale, def.startScale},
                                                        {0, 0, def.startAngle});
    auto icon = pooled.As<ItemShowUIController>();
    if (icon == nullptr) return;
    f->icons.push_back(icon);
    f->launched += 1;
    icon->SetItemType(f->type);
    engine::Ref<engine::Transform> t(icon->GetTransform());
    t->SetAsFirstSibling();
    bool local = f->localParent != nullptr;
    // The icon was placed by a world position; reading it back in the parent's space puts start,
    // burst and end in the same coordinates.
    if (local) b = t->LocalPosition();
    Vector3 p = local ? t->LocalPosition() : t->Position();
    if (f->spend) {
        if (auto flash = PoolingManager::Instance()->GetObject(ePrefabPool::FlashMagic, canvasUI.Get(), b)) flash->Disable(3);
        Depart(f, index);
    }
    // Turns at 100 degrees per second, so 0 to 360 takes 3.6 s; equal angles would give a tween of
    // zero length and are skipped.
    if (def.endAngle != def.startAngle)
        engine::Tweens::DORotate(t, def.endAngle, std::fabs(def.endAngle - def.startAngle) / 100.f,
                                 engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetIgnoreTimeScale();
    engine::Tweens::DOScale(t, def.endScale, 1.f).SetEase(engine::Ease::Linear).SetIgnoreTimeScale();
    engine::Ref<AddItemEffectManager> self(this);
    auto arrive = [self, f, icon] {
        if (self != nullptr) self->Arrive(f, icon);
    };
    Vector3 e = f->end;
    if (def.typeEffect == ItemEffectDef::TypeEffect::Type1) {
        float rx = engine::Random::Range(-f->rx, f->rx) * kUnit;
        float dy = e.y - b.y;
        // The curve's middle lies up to 30 % of the height difference from the start. With dy 500
        // a gain rises 0 to 150 units towards the target, while a spend first dips by as much away
        // from it.
        float ry = RangeEither(0, 0.3f * dy);
        Vector3 mid{b.x + rx, (f->spend ? b.y - ry : b.y + ry), p.z};
        (local ? engine::Tweens::DOLocalPath(t, {mid, e}, def.timeMove, engine::PathType::CatmullRom, 10)
               : engine::Tweens::DOPath(t, {mid, e}, def.timeMove, engine::PathType::CatmullRom, 10))
            .SetEase(def.easeMove)
            .SetIgnoreTimeScale()
            .OnComplete(arrive);
        return;
    }
    // Other types move in two steps: a 0.5 s burst to a random point, then timeMove seconds to the
    // end, so an icon lands 0.5 s + timeMove after launch.
    float a = OutOfBand(-f->aRange, f->aRange, f->band) * kUnit;
    float bOff = OutOfBand(f->bLow, f->bHigh, f->band) * kUnit;
    float timeMove = def.timeMove;
    auto move = [local](const engine::Ref<engine::Transform>& target, Vector3 to, float duration) {
        return local ? engine::Tweens::DOLocalMove(target, to, duration) : engine::Tweens::DOMove(target, to, duration);
    };
    move(t, {b.x + a, b.y + bOff, p.z}, 0.5f)
        .SetEase(engine::Ease::OutBack)
        .SetIgnoreTimeScale()
        .OnComplete([t, e, timeMove, arrive, move] {
            if (t == nullptr) return;
            move(t, e, timeMove).SetEase(engine::Ease::InBack).SetIgnoreTimeScale().OnComplete(arrive);
        });
}

// The index is known at launch, so the icon with index n - 1 takes the remainder. The amount
// changes before UpdateData is posted, so listeners read the new figure.
void AddItemEffectManager::Depart(const std::shared_ptr<Flight>& f, int index) {
    if (f->type == ItemResourceType::Coin || f->type == ItemResourceType::Diamond)
        ChangeShown(f->type, f->share + (index == f->n - 1 ? f->remainder : 0));
    PostEvent(this, EventID::UpdateData);
    if (f->startOne && f->OwnerAlive()) f->startOne();
    if (VibrationManager::IsInstanceValid()) VibrationManager::Instance()->Vibrate(HapticType::MediumImpact);
    if (AudioManager::IsInstanceValid()) AudioManager::Instance()->Shot(eSoundName::SpendItem);
}

void AddItemEffectManager::Arrive(const std::shared_ptr<Flight>& f, const engine::Ref<ItemShowUIController>& icon) {
    if (f->cancelled) return;
    if (!f->spend) {
        // arrivals is raised further down, so with 8 icons the last to land still sees 7 and takes
        // the remainder, whichever icon it is.
        if (f->type == ItemResourceType::Coin || f->type == ItemResourceType::Diamond)
            ChangeShown(f->type, f->share + (f->arrivals == f->n - 1 ? f->remainder : 0));
        PostEvent(this, EventID::UpdateData);
    }
    if (f->one && f->OwnerAlive()) f->one();
    if (icon != nullptr) icon->SetEffectMoveDone(f->def.endScale, 0.2f, f->def.effectItemDone);
    if (!f->spend) {
        if (AudioManager::IsInstanceValid())
            AudioManager::Instance()->Shot(f->type == ItemResourceType::Diamond ? eSoundName::CollectDiamond
                                                                                : eSoundName::CollectCoin);
        if (VibrationManager::IsInstanceValid()) VibrationManager::Instance()->Vibrate(HapticType::MediumImpact);
    }
    f->arrivals += 1;
    // Whichever comes later, the last landing here or the end step in Finish, takes the flight off
    // the list.
    if (f->finished && f->arrivals >= f->launched) std::erase(flights_, f);
}

// The end step: with the common values it comes before the last icons have landed; the flight
// stays listed until they have.
void AddItemEffectManager::Finish(const std::shared_ptr<Flight>& f) {
    if (f->finished || f->cancelled) return;
    f->finished = true;
    if (f->badge != nullptr) f->badge->GetGameObject()->SetActive(false);
    countShowUI -= 1;
    if (f->arrivals >= f->launched) std::erase(flights_, f);
    // Comes last, so a callback that starts a new effect or asks RunningEffects finds this one
    // closed.
    if (f->done && f->OwnerAlive()) f->done();
}

void AddItemEffectManager::EndAllEffects() {
    // Works on a copy, with the list cleared and the routines stopped first: a done callback below
    // may start a new flight, which must neither disturb this loop nor be stopped by it.
    auto running = flights_;
    flights_.clear();
    StopAllRoutines();
    for (auto& f : running) {
        f->cancelled = true;
        for (auto& icon : f->icons)
            if (icon != nullptr) {
                // Killing the tweens keeps Arrive from running, so the shares of icons in the air
                // are not added to the shown amounts here.
                engine::Tweens::KillByGameObject(icon->GetGameObject());
                icon->MoveDone();
            }
        if (f->badge != nullptr) {
            engine::Tweens::KillByGameObject(f->badge->GetGameObject());
            f->badge->GetGameObject()->SetActive(false);
        }
        // The end step ran already and the flight was just waiting for landings; going on would
        // lower countShowUI and call done twice.
        if (f->finished) continue;
        f->finished = true;
        countShowUI -= 1;
        if (f->done && f->OwnerAlive()) f->done();
    }
}

// Finished flights stay listed until their icons land, so the list's size would count too many.
int AddItemEffectManager::RunningEffects() const {
    return int(std::count_if(flights_.begin(), flights_.end(), [](const auto& f) { return !f->finished; }));
}

// Takes over the render mode and camera of the scene's canvas, so that icons and counters share
// one view. Overlay without a camera is set first and remains when no CanvasManager is found; the
// sorting is then left alone too.
void AddItemEffectManager::SetupFollowScene() {
    if (canvas == nullptr) return;
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->SetWorldCamera(nullptr);
    auto manager = engine::Object::FindObjectOfType<CanvasManager>();
    if (manager == nullptr) return;
    if (auto sceneCanvas = manager->GetGameObject()->GetComponent<engine::Canvas>()) {
        canvas->SetRenderMode(sceneCanvas->GetRenderMode());
        canvas->SetWorldCamera(sceneCanvas->WorldCamera());
    }
    canvas->SetSortingLayerName("UI");
    canvas->SetSortingOrder(1);
}

}  // namespace GameTool
