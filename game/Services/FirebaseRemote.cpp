/*
 * Fetches the remote configuration and turns its texts into the typed records behind the getters.
 * Awake creates the service and asks for the dependency check, whose end starts the fetch;
 * FetchComplete then activates the values, while a main-thread routine waits for fetchCompleted
 * and registers the defaults. Activation and defaults can finish in either order, and the later
 * one starts the single parse in ReadData. The worker steps reach the records and flags through
 * Shared, never through the component itself.
 */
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

// A static list of handlers, guarded because the completion handlers run on the worker.
template <class Signature>
class HandlerList {
public:
    // Ids start at 1 and are not reused, not even after Clear: add, add, remove 1, add gives 1, 2
    // and 3. As the map is ordered by id, handlers run in the order they were added.
    int Add(std::function<Signature> handler) {
        std::lock_guard lock(mutex_);
        handlers_[nextId_] = std::move(handler);
        return nextId_++;
    }
    void Remove(int id) {
        std::lock_guard lock(mutex_);
        handlers_.erase(id);
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    // Calls every handler outside the lock, so a handler may add or remove handlers.
    template <class... Args>
    void Call(Args&... args) {
        // The copy also means that a handler removed while this call is under way can still run
        // once more.
        std::vector<std::function<Signature>> copy;
        {
            std::lock_guard lock(mutex_);
            for (auto& [id, handler] : handlers_) copy.push_back(handler);
        }
        for (auto& handler : copy)
            if (handler) handler(args...);
    }

private:
    std::mutex mutex_;
    int nextId_ = 1;
    std::map<int, std::function<Signature>> handlers_;
};

struct Handlers {
    HandlerList<void(FirebaseRemote::DefaultsMap&)> onSetDefault;
    HandlerList<void()> onSetDataCompleted;
};

}  // namespace

// White space at the start is dropped and each later run shrinks to one space, so a brace, a line
// break, two spaces and a name become the brace, one space and the name. The limit applies to the
// shortened line, but the count shown is that of the original text: 130 characters that shrink to
// 100 print the first 72 and then "... (130 characters)".
std::string FirebaseRemote::LogPreview(const std::string& text) {
    constexpr size_t kMaxChars = 72;
    std::string line;
    for (char c : text) {
        bool space = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (space && (line.empty() || line.back() == ' ')) continue;
        line += space ? ' ' : c;
    }
    if (line.size() <= kMaxChars) return line;
    return line.substr(0, kMaxChars) + "... (" + std::to_string(text.size()) + " characters)";
}

namespace {
Handlers& H() {
    // Function-local statics are built on first use, so handlers can be added before any component
    // exists. The reset hook is registered once, along with them.
    static Handlers handlers;
    static int resetHook = engine::Application::AddResetHook([] {
        handlers.onSetDefault.Clear();
        handlers.onSetDataCompleted.Clear();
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
    // Set by the first caller that finds both conditions met, so the records are parsed once per
    // component.
    std::atomic<bool> parseStarted{false};

    void FetchComplete(const engine::RemoteConfigService::FetchOutcome& outcome);
    void ActivationSettled();
    void DefaultsRegistered();
    void ReadDataWhenReady();
    void ReadData();
};

// The outcome argument only selects the log line; what happens next depends on the service's own
// last fetch status. Each status leads to ActivationSettled, directly or through the activation
// callback, because the parse would otherwise never start.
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
            // With nothing new to activate the step counts as settled at once, and the parse reads
            // whatever values the service already has.
            ActivationSettled();
            break;
        case Status::Pending:
            ApiDebug::Log("Latest Fetch call still pending.");
            ActivationSettled();
            break;
    }
    // Set for failed fetches too, since the routine that registers the defaults waits for this
    // flag alone.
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
    // Each caller sets its own flag before it reads both, so whichever comes second sees both as
    // true. If both arrive together and pass this test, the exchange below lets only one continue.
    if (!activationSettled.load() || !defaultsRegistered.load()) return;
    if (parseStarted.exchange(true)) return;
    ReadData();
}

// Goes through every record slot on the worker. A key whose text cannot be applied logs a warning
// and keeps the record it had, and the loop continues with the next key, so one bad text does not
// hold back the others.
void FirebaseRemote::Shared::ReadData() {
    records->ForEach([&](auto& slot) {
        std::string text = APIExtention::CorrectString(service->GetString(slot.Key())).value_or("");
        ApiDebug::Log(std::string(" FirebaseRemote - key ") + slot.Key() + ":" + LogPreview(text));
        std::string problem;
        if (!slot.Apply(text, problem))
            ApiDebug::LogWarning(std::string("FirebaseRemote - key ") + slot.Key() +
                                 " could not be parsed and keeps its record: " + problem);
    });
    H().onSetDataCompleted.Call();
    // Set after the handlers have run, so main-thread code that sees this flag also sees the new
    // records and whatever the handlers wrote.
    getDataCompleted.store(true, std::memory_order_release);
}

// The authored defaults are live from the start, even for a lookup before the creation hook.
FirebaseRemote::FirebaseRemote() : shared_(std::make_shared<Shared>()) {
    shared_->records = RemoteRecords::FromContent(kDefaultsFile);
}
// Defined here because the header only forward-declares RemoteConfigService, and destroying the
// unique_ptr needs the complete type.
FirebaseRemote::~FirebaseRemote() = default;

void FirebaseRemote::Awake() {
    SingletonComponent<FirebaseRemote>::Awake();
    if (IsDuplicate()) return;
    // The service must exist before CheckAndTryInit, which runs its action at once when the
    // platform is already available; FetchDataAsync uses service_ without a test.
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
    // A duplicate left Awake before adding the dump section, so it must not remove the one that
    // belongs to the real instance.
    if (IsDuplicate()) return;
    engine::StateDump::RemoveSection(kDumpSection);
    service_.reset();
}

void FirebaseRemote::FetchDataAsync() {
    auto shared = shared_;
    service_->FetchAsync(0, [shared](const auto& outcome) { shared->FetchComplete(outcome); });
}

// Waits on the main thread for the end of the fetch. The local shared pointer lives in the
// coroutine frame and keeps the state valid for the raw pointer used by the waiting condition.
engine::Routine FirebaseRemote::SetUpDefaultsWhenFetched() {
    auto shared = shared_;
    // A named awaiter: temporaries inside a co_await expression are not safe with every compiler.
    Shared* state = shared.get();
    auto fetched = engine::WaitUntil([state] { return state->fetchCompleted.load(std::memory_order_acquire); });
    co_await fetched;
    // Conditions are tested again after the wait: OnDestroy may have dropped the service, or
    // OnApplicationQuit may have registered the defaults first.
    if (!service_ || defaultsRequested_) co_return;
    RegisterDefaults();
}

// Collects the default texts, lets the handlers change them, and hands the map to the service; its
// completion opens the second gate of the parse. Handlers receive the same map by reference, so a
// later one sees the entries of an earlier one.
void FirebaseRemote::RegisterDefaults() {
    defaultsRequested_ = true;
    DefaultsMap defaults = shared_->records->DefaultTexts();
    H().onSetDefault.Call(defaults);
    auto shared = shared_;
    service_->SetDefaultsAsync(std::move(defaults), [shared] { shared->DefaultsRegistered(); });
}

void FirebaseRemote::OnApplicationQuit() {
    if (!service_) return;
    service_->WaitIdle();
    // The first wait lets a running fetch finish, but the routine may get no further frame to
    // notice it. Registering here takes its place, and the second wait covers the registration and
    // the parse that follows.
    if (shared_->fetchCompleted.load() && !defaultsRequested_) RegisterDefaults();
    service_->WaitIdle();
}

// The type name also forms the getter name, so GameRemote yields GetGameRemote. A new record needs
// a line in this list and a matching declaration in the header.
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
// Returns an empty text while there is no service: before Awake, in a duplicate, and after
// OnDestroy.
std::string FirebaseRemote::GetString(const std::string& key) const {
    return service_ ? service_->GetString(key) : std::string();
}

bool FirebaseRemote::IsFirebaseGetDataCompleted() const {
    // This acquire load pairs with the release store at the end of ReadData.
    return shared_->getDataCompleted.load(std::memory_order_acquire);
}

int FirebaseRemote::AddOnSetDefault(std::function<void(DefaultsMap&)> handler) {
    return H().onSetDefault.Add(std::move(handler));
}
void FirebaseRemote::RemoveOnSetDefault(int id) { H().onSetDefault.Remove(id); }
int FirebaseRemote::AddOnSetDataCompleted(std::function<void()> handler) {
    return H().onSetDataCompleted.Add(std::move(handler));
}
void FirebaseRemote::RemoveOnSetDataCompleted(int id) { H().onSetDataCompleted.Remove(id); }

engine::JsonCodec::Json FirebaseRemote::LiveRecordsJson() const { return shared_->records->LiveJson(); }

void FirebaseRemote::WaitForWorker() {
    if (service_) service_->WaitIdle();
}

}  // namespace Tollvar::FirebaseService
