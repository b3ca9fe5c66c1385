#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "GameTool/SingletonComponent.h"
#include "Services/RemoteRecords.h"
#include "engine/time/Routine.h"

namespace engine {
class RemoteConfigService;
}

namespace Tollvar::FirebaseService {

// The remote configuration: typed records that the game reads through the getters. The
// authored defaults are live from creation; once the fetch has completed (successfully or not)
// and the fetched values are activated, the defaults are registered and every key is parsed on
// the service's worker thread into a new live record. Main-thread code polls the two flags.
// The fetch reads the file given by --remote-config (the "remote-config" setting).
class FirebaseRemote : public GameTool::SingletonComponent<FirebaseRemote> {
public:
    using DefaultsMap = std::map<std::string, std::string>;

    FirebaseRemote();
    ~FirebaseRemote() override;

    std::shared_ptr<const GameRemote> GetGameRemote() const;
    std::shared_ptr<const SpinConfig> GetSpinConfig() const;
    std::shared_ptr<const LotteryConfig> GetLotteryConfig() const;
    std::shared_ptr<const DailyRewardConfig> GetDailyRewardConfig() const;
    std::shared_ptr<const PersonalConfig> GetPersonalConfig() const;
    std::shared_ptr<const SkinConfig> GetSkinConfig() const;
    std::shared_ptr<const SelectModeConfig> GetSelectModeConfig() const;
    std::shared_ptr<const DataConfig> GetDataConfig() const;
    std::shared_ptr<const GamePlayConfig> GetGamePlayConfig() const;
    std::shared_ptr<const BoosterBattleConfig> GetBoosterBattleConfig() const;
    std::shared_ptr<const BoosterNormalConfig> GetBoosterNormalConfig() const;
    std::shared_ptr<const ModeRunTopDown> GetModeRunTopDown() const;
    std::shared_ptr<const PetConfig> GetPetConfig() const;
    std::shared_ptr<const DiamondAdsEvent> GetDiamondAdsEvent() const;
    std::shared_ptr<const ChallengeRemote> GetChallengeRemote() const;

    // A record's text as one short console line: runs of white space become one space, and a long
    // text is cut (the state dump's "remote" section holds the whole records).
    static std::string LogPreview(const std::string& text);
    // The remote text of a key (its default until fetched). Safe on the worker thread.
    std::string GetString(const std::string& key) const;

    bool IsFirebaseFetchCompleted() const;
    bool IsFirebaseGetDataCompleted() const;

    // Handlers of the default map (main thread; they may add key -> JSON text pairs before it is
    // registered) and of the end of parsing (worker thread). Dropped on an engine reset.
    static int AddOnSetDefault(std::function<void(DefaultsMap&)> handler);
    static void RemoveOnSetDefault(int id);
    static int AddOnSetDataCompleted(std::function<void()> handler);
    static void RemoveOnSetDataCompleted(int id);

    // Every live record as JSON, by key (the "remote" section of --dump-state).
    engine::JsonCodec::Json LiveRecordsJson() const;
    // Blocks until the service's worker has nothing left to do (tests).
    void WaitForWorker();

    static constexpr const char* kDefaultsFile = "remote_defaults.json";

protected:
    void Awake() override;
    void OnDestroy() override;
    // Finishes the start-up fetch and parse that are under way, so that the state written at exit
    // (--dump-state) shows their outcome however quickly the headless frames ran.
    void OnApplicationQuit() override;

private:
    struct Shared;

    void FetchDataAsync();
    engine::Routine SetUpDefaultsWhenFetched();
    void RegisterDefaults();

    bool defaultsRequested_ = false;

    // Declared before the service, so the service (and its worker) goes first.
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<engine::RemoteConfigService> service_;
};

}  // namespace Tollvar::FirebaseService
