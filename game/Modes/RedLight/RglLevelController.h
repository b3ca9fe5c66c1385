#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Data/Profile/LevelPlayInfoData.h"
#include "Data/Tables/LevelRedGreenLightData.h"
#include "GameTool/SingletonComponent.h"
#include "Modes/RedLight/RedLightRules.h"
#include <optional>

#include "engine/audio/AudioBank.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace Modes {

class BossSlowMurkaController;
class CharacterRglController;

// The red-light race's level: the level played (one per win), the countdown, the walker lists,
// the patrol flag the walkers and the doll share, the doll's songs, revive, and the victory and
// defeat signals. Content it cannot play (no levels, a level without songs, a doll without two
// beams, a broken saved win count) sends the player home with one log line.
class RglLevelController : public GameTool::SingletonComponent<RglLevelController> {
public:
    using Walker = engine::Ref<CharacterRglController>;

    GameTool::LevelRedGreenLightData levelRglData;
    Walker characterControl;
    engine::Ref<BossSlowMurkaController> bossSlowMurkaController;
    std::vector<Walker> listAllCharacterAlive;
    std::vector<Walker> listCharacterNotVictoryAlive;
    std::vector<Walker> listCharacterRglMovingIfPatrol;
    std::shared_ptr<GameTool::LevelPlayInfoData> levelPlayInfoData;
    GameTool::LevelRedGreenLightInfo levelInfo;
    engine::AudioClipPtr currentAudio;
    engine::Ref<engine::SpriteRenderer> scanSpriteRender;
    engine::Color colorPatrol{0.9f, 0.12f, 0.15f, 0.22f};
    engine::Color colorSafe{0.2f, 0.85f, 0.35f, 0.12f};
    int maxTimeCountdown = 30;
    int currentTimeCountdown = 30;
    std::vector<std::string> listNamePlayer;

    bool isTimeUp() const { return isTimeUp_; }
    bool isPatroling() const { return isPatroling_; }
    // Every walker of the scene, the player first, whatever became of it.
    const std::vector<Walker>& Walkers() const { return walkers_; }
    // The level cannot be played; the scene is on its way home.
    bool IsBroken() const { return broken_; }
    void SetRules(const RedLightRules& rules) { rules_ = &rules; }
    const RedLightRules& Rules() const { return *rules_; }

    void PlayGame();
    void MoveCharacter();
    void StopCharacter();
    void SetPatrol(bool value);
    void PlayAudioPatrol();
    float DurationOfAudioPartrol() const;
    // The song of the current turn: a random one on a Random level, else the row of the time
    // played so far.
    engine::AudioClipPtr GetCurrentAudioClipToPatrol();
    void AddCharacterMoving(const Walker& walker);
    void RemoveCharacterMoving(const Walker& walker);
    void AddCharacterAllAlive(const Walker& walker);
    void RemoveCharacterAllAlive(const Walker& walker);
    void AddCharacterNotVictory(const Walker& walker);
    // A dying walker leaves the race; the player's death offers the revive or loses.
    void RemoveCharacterNotVictory(const Walker& walker);
    // A walker at the finish; the player's finish is the victory.
    void RemoveCharacterIfVictory(const Walker& walker);
    void Revive();
    void SetMoreTime();
    // The song clip of that name; null (logged) when there is none.
    engine::AudioClipPtr SongClip(const std::string& name) const;
    // "Player #NNNN", a name not in `used`, for when the name list runs dry.
    static std::string GeneratedName(const std::vector<std::string>& used);

protected:
    void Start() override;

private:
    // Why the level cannot be played, or empty.
    std::string ContentFault() const;
    void GoHome(const std::string& why);
    void NameWalkers();
    std::string DrawName();
    void RefreshAliveLabel();
    void ShowCountdown();
    void TimeWarning();
    engine::Routine CountdownTimePlay();
    const RedLightRules* rules_ = &RedLightRules::Get();
    bool isTimeUp_ = false;
    bool isPatroling_ = false;
    bool broken_ = false;
    std::vector<Walker> walkers_;
    std::optional<engine::AudioBank> songs_;
};

}  // namespace Modes
