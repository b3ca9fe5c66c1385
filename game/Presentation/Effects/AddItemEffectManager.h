#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Data/Tables/ItemResourceData.h"
#include "Data/Types/ItemResourceType.h"
#include "GameTool/SingletonComponent.h"
#include "Presentation/Effects/ItemEffectDef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace GameTool {

class ItemShowUIController;

// The reward fly-to-counter effects: a badge with the amount pops up, up to `amountItem` icons
// fly to the coin or diamond counter and the shown counter (GameData::CoinFake / DiamondFake)
// rises by one share per arriving icon, with a sound and a haptic tick each time. A flight only
// animates: the saved amount was credited (or spent) by the ledger (Wallet) before it starts, so
// the shown counter lags the saved balance until the last share lands. UI effects run in real
// time (on while paused).
// Lives under the persistent root and builds its own overlay canvas and anchors unless given.
//
// World units of the flight offsets are canvas units x kCanvasUnitsPerWorldUnit (the night
// camera's 13 units of height over the 1920 of the canvas).
class AddItemEffectManager : public SingletonComponent<AddItemEffectManager> {
public:
    using Callback = std::function<void()>;
    static constexpr float kCanvasUnitsPerWorldUnit = 1920.f / 13.f;

    ItemResourceData itemResourceData;  // the profile's table when empty
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> canvasUI;
    engine::Ref<engine::RectTransform> posRewardUI;
    engine::Ref<engine::RectTransform> posCoinUI;
    engine::Ref<engine::RectTransform> posDiamondUI;
    int countShowUI = 0;

    // A gain: nothing at all (no callback) for a value of 0 or less. `_callBackOne` runs at every
    // arrival, `_callBack` once at the end, each only while `owner` (when given) is alive.
    void ShowItemsUI(ItemResourceType itemType, int valueReward, const ItemEffectDef& def = {},
                     Callback _callBackOne = nullptr, Callback _callBack = nullptr,
                     const engine::Ref<engine::Object>& owner = {});
    // Icons from a scene object to the counter; no badge.
    void ShowItemsUIWithStartPos(ItemResourceType itemType, const engine::Ref<engine::Transform>& startPos,
                                 int valueReward, const ItemEffectDef& def = {}, Callback _callBackOne = nullptr,
                                 Callback _callBack = nullptr, const engine::Ref<engine::Object>& owner = {});
    // With a badge (left where the pool puts it: the world origin); icons fly to `endPosMove`.
    void ShowItemsUIWithEndPos(ItemResourceType itemType, const engine::Ref<engine::Transform>& endPosMove,
                               int valueReward, const ItemEffectDef& def = {}, Callback _callBackOne = nullptr,
                               Callback _callBack = nullptr, const engine::Ref<engine::Object>& owner = {});
    // No badge; icons start at `startPos` under `endPosMove`'s parent and fly in that parent's
    // space (the burst too) to `endPosMove`.
    void ShowItemsUIWithPos(ItemResourceType itemType, const engine::Ref<engine::Transform>& startPos,
                            const engine::Ref<engine::Transform>& endPosMove, int valueReward,
                            const ItemEffectDef& def = {}, Callback _callBackOne = nullptr,
                            Callback _callBack = nullptr, const engine::Ref<engine::Object>& owner = {});
    // World sprites between two world points in scaled time, at `def.timeMove` units per second;
    // no saved or shown amount changes. Nothing at all (no callback) for `amount` < 1.
    void ShowItemsSpriteToPos(ItemResourceType itemType, engine::Vector3 startPos, engine::Vector3 endPos, int amount,
                              const ItemEffectDef& def = {}, Callback _callBackOne = nullptr,
                              Callback _callBack = nullptr);
    // A spend: icons leave the counter for `endUiObject`; the shown counter drops at each
    // departure, with a flash at the counter. `valueReward` is negative.
    void ShowItemFromDefaultUIToEndUI(ItemResourceType itemType, const engine::Ref<engine::Transform>& endUiObject,
                                      int valueReward, const ItemEffectDef& def, Callback _callbackStartOne = nullptr,
                                      Callback _callBackOne = nullptr, Callback _callBack = nullptr,
                                      const engine::Ref<engine::Object>& owner = {});
    // Puts the effect canvas over the current scene's screen canvas.
    void SetupFollowScene();
    // Ends every running effect at once (the scene loader calls it as the shown counters are reset
    // to the saved amounts): no more counter changes, badges and icons back to the pool, each end
    // callback run when its owner is alive.
    void EndAllEffects();
    // Effects whose end step has not run yet.
    int RunningEffects() const;

    // Manager helpers, named as the screens know them.
    std::string SpriteItem(ItemResourceType type) const;
    engine::Vector3 GetEndPosTrans(ItemResourceType type) const;

    static void RegisterTemplates();

protected:
    void Awake() override;
    void Start() override;

private:
    struct Flight;
    void BuildAnchors();
    const ItemResourceData& Table() const;
    void Begin(const std::shared_ptr<Flight>& flight);
    engine::Routine IconLoop(std::shared_ptr<Flight> flight);
    engine::Routine SpriteLoop(ItemResourceType itemType, engine::Vector3 startPos, engine::Vector3 endPos, int amount,
                               ItemEffectDef def, Callback callBackOne, Callback callBack);
    std::shared_ptr<Flight> NewFlight(ItemResourceType itemType, int valueReward, const ItemEffectDef& def,
                                      Callback one, Callback done, const engine::Ref<engine::Object>& owner);
    void Launch(const std::shared_ptr<Flight>& flight, int index);
    void Arrive(const std::shared_ptr<Flight>& flight, const engine::Ref<ItemShowUIController>& icon);
    void Depart(const std::shared_ptr<Flight>& flight, int index);
    void Finish(const std::shared_ptr<Flight>& flight);
    void ChangeShown(ItemResourceType type, int amount);

    std::vector<std::shared_ptr<Flight>> flights_;
};

}  // namespace GameTool
