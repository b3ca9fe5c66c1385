#pragma once
#include <array>
#include <memory>
#include <string>

#include "Data/Tables/InfoMap.h"
#include "Data/Profile/LevelPlayInfoData.h"
#include "Services/SelectModeConfig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiNode.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace GameTool {

// A mode card of the home screen: the night's picture, numbered name, most-played badge and the
// player's wins and losses, with the lock display of the active rule (bought once with diamonds,
// perhaps after the previous mode is won; or paid with diamonds at every start), the purchase or
// payment, and the start of the mode. A coming-soon card never starts anything, and a card starts
// its mode at most once.
class ItemSelectModeController : public engine::Behaviour {
public:
    engine::Ref<engine::Button> itemButton;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> emblemImage;  // the picture's emblem: ModeIMG + "_Emblem"
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> mostPlayerObj;
    engine::Ref<engine::GameObject> dimObj;
    engine::Ref<engine::GameObject> lockGroupObject;
    engine::Ref<engine::GameObject> lockSpendDiamondGroupObject;
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::Text> infoLockText;
    engine::Ref<engine::Text> comingsoonDetails;
    engine::Ref<engine::Text> diamondSpendPlayModeText;
    engine::Ref<engine::GameObject> iconDiamondSpendObj;
    engine::Ref<engine::GameObject> unlockedObject;
    engine::Ref<engine::Text> winCountText;
    engine::Ref<engine::Text> loseCountText;
    engine::Ref<engine::GameObject> progressObj;
    engine::Ref<engine::Image> fillProgressImage;
    engine::Ref<engine::Text> progressValueText;
    std::array<std::string, 7> indexModeText{"1.", "2.", "3.", "4.", "5.", "6.", "7."};
    InfoMap infoMap;
    InfoMap infoMapPrevious;
    int oderMode = 0;
    int indexOfMode = 0;
    int diamondUnlockMode = 0;

    static constexpr float kFullProgressWidth = 130;

    // With the remote SelectModeConfig (or the config given, for tests and tools).
    void SetupStart(int idMode);
    void SetupStart(int idMode, std::shared_ptr<const Tollvar::FirebaseService::SelectModeConfig> config);
    void SetupData();
    void GetDiamondUnlockMode();
    void CheckUnlockMode();
    void UpdateUnlockWithDiamondUnlock(LevelPlayInfoData& data);
    void UpdateProgress();
    void SelectModeButtonClick(ModeGameType modeGameType);
    void CheckPlayMode(LevelPlayInfoData& data, ModeGameType modeGameType);
    void CheckPlayModeUseDiamond(ModeGameType modeGameType, LevelPlayInfoData& data);
    void CheckLoadSceneLevel(ModeGameType modeGameType, LevelPlayInfoData& data);

    bool UseDiamondPlayMode() const { return config_ != nullptr && config_->UseDiamondPlayMode; }
    // The card started its mode (or is paying for the start).
    bool IsStarting() const { return starting_; }

    // A card of that size under `parent`, its references set.
    static engine::UiNode Build(engine::Transform* parent, const std::string& name, engine::Vector2 size);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdateData();
    void ShowComingSoon();
    std::shared_ptr<LevelPlayInfoData> Record(int night) const;
    // The previous row's record and row (an empty row and a fresh record before the first row).
    LevelPlayInfoData PreviousRecord(int previousIndex);
    bool CheckVictoryUnlock() const;
    // Claims the one start of the home screen; false when this card or another already started.
    bool BeginStart();

    std::shared_ptr<const Tollvar::FirebaseService::SelectModeConfig> config_;
    bool starting_ = false;
    bool listening_ = false;
};

}  // namespace GameTool
