#include "Services/FirebaseRemote.h"

#include <atomic>
#include <mutex>

#include "Services/APIExtention.h"
#include "Services/ApiDebug.h"
#include "Services/FirebaseInstance.h"
#include "engine/core/Application.h"
#include "engine/core/StateDump.h"
#include "engine/services/RemoteConfigService.h"

namespace Tollvar::FirebaseService {
namespace {
constexpr const char* kDumpSection = "remote";

// The static handler lists; guarded because the completion handlers run on the worker.
struct Handlers {
    std::mutex mutex;
    int nextId = 1;
    std::map<int, std::function<void(FirebaseRemote::DefaultsMap&)>> onSetDefault;
    std::map<int, std::function<void()>> onSetDataCompleted;
};

Handlers& H() {
    static Handlers handlers;
    static int resetHook = engine::Application::AddResetHook([] {
        std::lock_guard lock(handlers.mutex);
        handlers.onSetDefault.clear();
        handlers.onSetDataCompleted.clear();
    });
    (void)resetHook;
    return handlers;
}
}  // namespace

// What the worker-thread steps share with the component; it outlives the component when a step
// is still running.
struct FirebaseRemote::Shared : std::enable_shared_from_this<FirebaseRemote::Shared> {
    std::unique_ptr<RemoteRecords> records;
    engine::RemoteConfigService* service = nullptr;  // outlives every worker step
    std::atomic<bool> fetchCompleted{false};
    std::atomic<bool> getDataCompleted{false};
    std::atomic<bool> activationSettled{false};
    std::atomic<bool> defaultsRegistered{false};
    std::atomic<bool> parseStarted{false};

    void FetchComplete(const engine::RemoteConfigService::FetchOutcome& outcome);
    void ActivationSettled();
    void DefaultsRegistered();
    void ReadDataWhenReady();
    void ReadData();
};

void FirebaseRemote::Shared::FetchComplete(const engine::RemoteConfigService::FetchOutcome& outcome) {
    if (outcome.canceled)
        ApiDebug::Log("Fetch canceled.");
    else if (outcome.faulted)
        ApiDebug::Log("Fetch encountered an error.");
    else
        ApiDebug::Log("Fetch completed successfully!");

    using Status = engine::RemoteConfigService::FetchStatus;
    auto info = service->GetInfo();
    switch (info.lastFetchStatus) {
        case Status::Success:
            // Parsing waits for the activation, so it reads the fetched values, not the old ones.
            service->ActivateAsync([self = shared_from_this()](bool) { self->ActivationSettled(); });
            ApiDebug::Log("Remote data loaded and ready (last fetch time " + info.fetchTime + ").");
            break;
        case Status::Failure:
            if (info.lastFetchFailureReason == engine::RemoteConfigService::FailureReason::Throttled)
                ApiDebug::Log("Fetch throttled until " + info.throttledEndTime);
            else
                ApiDebug::Log("Fetch failed for unknown reason");
            ActivationSettled();
            break;
        case Status::Pending:
            ApiDebug::Log("Latest Fetch call still pending.");
            ActivationSettled();
            break;
    }
    fetchCompleted.store(true, std::memory_order_release);
}

void FirebaseRemote::Shared::ActivationSettled() {
    activationSettled.store(true);
    ReadDataWhenReady();
}

void FirebaseRemote::Shared::DefaultsRegistered() {
    defaultsRegistered.store(true);
    ReadDataWhenReady();
}

void FirebaseRemote::Shared::ReadDataWhenReady() {
    if (!activationSettled.load() || !defaultsRegistered.load()) return;
    if (parseStarted.exchange(true)) return;
    ReadData();
}

void FirebaseRemote::Shared::ReadData() {
    records->ForEach([&](auto& slot) {
        std::string text = APIExtention::CorrectString(service->GetString(slot.Key())).value_or("");
        ApiDebug::Log(std::string(" FirebaseRemote - key ") + slot.Key() + ":" + text);
        std::string problem;
        if (!slot.Apply(text, problem))
            ApiDebug::LogWarning(std::string("FirebaseRemote - key ") + slot.Key() +
                                 " could not be parsed and keeps its record: " + problem);
    });
    std::vector<std::function<void()>> handlers;
    {
        std::lock_guard lock(H().mutex);
        for (auto& [id, handler] : H().onSetDataCompleted) handlers.push_back(handler);
    }
    for (auto& handler : handlers)
        if (handler) handler();
    getDataCompleted.store(true, std::memory_order_release);
}

// The authored defaults are live from the start, even for a lookup before the creation hook.
FirebaseRemote::FirebaseRemote() : shared_(std::make_shared<Shared>()) {
    shared_->records = RemoteRecords::FromContent(kDefaultsFile);
}
FirebaseRemote::~FirebaseRemote() = default;

void FirebaseRemote::Awake() {
    SingletonComponent<FirebaseRemote>::Awake();
    if (IsDuplicate()) return;
    service_ = std::make_unique<engine::RemoteConfigService>(engine::Application::Setting("remote-config"));
    shared_->service = service_.get();

    engine::Ref<FirebaseRemote> self(this);
    FirebaseInstance::CheckAndTryInit([self] {
        if (self) self->FetchDataAsync();
    });
    StartRoutine("SetUpDefaultsWhenFetched", SetUpDefaultsWhenFetched());
    engine::StateDump::AddSection(kDumpSection, [self] {
        return self ? self->LiveRecordsJson() : engine::JsonCodec::Json(nullptr);
    });
}

void FirebaseRemote::OnDestroy() {
    if (IsDuplicate()) return;
    engine::StateDump::RemoveSection(kDumpSection);
    service_.reset();
}

void FirebaseRemote::FetchDataAsync() {
    auto shared = shared_;
    service_->FetchAsync(0, [shared](const auto& outcome) { shared->FetchComplete(outcome); });
}

engine::Routine FirebaseRemote::SetUpDefaultsWhenFetched() {
    auto shared = shared_;
    // A named awaiter: temporaries inside a co_await expression are not safe with every compiler.
    Shared* state = shared.get();
    auto fetched = engine::WaitUntil([state] { return state->fetchCompleted.load(std::memory_order_acquire); });
    co_await fetched;
    if (!service_) co_return;
    DefaultsMap defaults = shared->records->DefaultTexts();
    std::vector<std::function<void(DefaultsMap&)>> handlers;
    {
        std::lock_guard lock(H().mutex);
        for (auto& [id, handler] : H().onSetDefault) handlers.push_back(handler);
    }
    for (auto& handler : handlers)
        if (handler) handler(defaults);
    service_->SetDefaultsAsync(std::move(defaults), [shared] { shared->DefaultsRegistered(); });
}

#define NC_REMOTE_GETTER(T) \
    std::shared_ptr<const T> FirebaseRemote::Get##T() const { return shared_->records->Get<T>(); }
NC_REMOTE_GETTER(GameRemote)
NC_REMOTE_GETTER(SpinConfig)
NC_REMOTE_GETTER(LotteryConfig)
NC_REMOTE_GETTER(DailyRewardConfig)
NC_REMOTE_GETTER(PersonalConfig)
NC_REMOTE_GETTER(SkinConfig)
NC_REMOTE_GETTER(SelectModeConfig)
NC_REMOTE_GETTER(DataConfig)
NC_REMOTE_GETTER(GamePlayConfig)
NC_REMOTE_GETTER(BoosterBattleConfig)
NC_REMOTE_GETTER(BoosterNormalConfig)
NC_REMOTE_GETTER(ModeRunTopDown)
NC_REMOTE_GETTER(PetConfig)
NC_REMOTE_GETTER(DiamondAdsEvent)
NC_REMOTE_GETTER(ChallengeRemote)
#undef NC_REMOTE_GETTER

bool FirebaseRemote::IsFirebaseFetchCompleted() const {
    return shared_->fetchCompleted.load(std::memory_order_acquire);
}
bool FirebaseRemote::IsFirebaseGetDataCompleted() const {
    return shared_->getDataCompleted.load(std::memory_order_acquire);
}

int FirebaseRemote::AddOnSetDefault(std::function<void(DefaultsMap&)> handler) {
    std::lock_guard lock(H().mutex);
    int id = H().nextId++;
    H().onSetDefault[id] = std::move(handler);
    return id;
}
void FirebaseRemote::RemoveOnSetDefault(int id) {
    std::lock_guard lock(H().mutex);
    H().onSetDefault.erase(id);
}
int FirebaseRemote::AddOnSetDataCompleted(std::function<void()> handler) {
    std::lock_guard lock(H().mutex);
    int id = H().nextId++;
    H().onSetDataCompleted[id] = std::move(handler);
    return id;
}
void FirebaseRemote::RemoveOnSetDataCompleted(int id) {
    std::lock_guard lock(H().mutex);
    H().onSetDataCompleted.erase(id);
}

engine::JsonCodec::Json FirebaseRemote::LiveRecordsJson() const { return shared_->records->LiveJson(); }

void FirebaseRemote::WaitForWorker() {
    if (service_) service_->WaitIdle();
}

}  // namespace Tollvar::FirebaseService
