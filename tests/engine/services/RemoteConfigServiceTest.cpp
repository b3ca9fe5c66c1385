/*
 * Checks a config service that works on its own thread: a fetch reads a source, an activation
 * makes the fetched values visible, and defaults answer for the rest. Requests return before their
 * work is done, so a test calls WaitIdle before it looks at results. The dependency check differs,
 * as its callback arrives with the next engine frame.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "engine/services/RemoteConfigService.h"

using engine::RemoteConfigService;

namespace {
class RemoteConfigServiceTest : public EngineTest {
protected:
    TempFolder folder;

    // Fetches, then optionally activates, waiting for the worker each time.
    static RemoteConfigService::FetchOutcome Fetch(RemoteConfigService& service, bool activate) {
        RemoteConfigService::FetchOutcome outcome;
        // The callback writes to a local from the worker thread, so WaitIdle must come before
        // outcome is read or goes out of scope.
        service.FetchAsync(0, [&](const auto& o) { outcome = o; });
        service.WaitIdle();
        if (activate) {
            service.ActivateAsync(nullptr);
            service.WaitIdle();
        }
        return outcome;
    }
};
}  // namespace

TEST_F(RemoteConfigServiceTest, FetchedValuesShowOnlyAfterActivationOverTheDefaults) {
    folder.Write("remote.json", R"({"A":"{\"x\":1}","B":{"y":[1,2]}})");
    RemoteConfigService service(folder.File("remote.json"));
    // No wait follows the defaults; the WaitIdle inside Fetch covers them too.
    service.SetDefaultsAsync({{"A", "defA"}, {"C", "defC"}}, nullptr);
    Fetch(service, false);
    EXPECT_EQ(service.GetString("A"), "defA");
    EXPECT_EQ(service.GetInfo().lastFetchStatus, RemoteConfigService::FetchStatus::Success);
    service.ActivateAsync(nullptr);
    service.WaitIdle();
    // A is a JSON string that holds escaped JSON and comes back unescaped; B is a real object and
    // comes back as compact text.
    EXPECT_EQ(service.GetString("A"), R"({"x":1})");
    EXPECT_EQ(service.GetString("B"), R"({"y":[1,2]})");
    EXPECT_EQ(service.GetString("C"), "defC");
    EXPECT_EQ(service.GetString("D"), "");
}

TEST_F(RemoteConfigServiceTest, UnreadableOrMalformedSourcesFailTheFetch) {
    // This is valid JSON, but its top level is a list instead of an object.
    folder.Write("bad.json", "[1, 2]");
    for (std::string source : {folder.File("missing.json"), folder.File("bad.json"), std::string("https://x/y")}) {
        RemoteConfigService service(source);
        // Activating after the failed fetch must not hide the failure from GetInfo.
        auto outcome = Fetch(service, true);
        EXPECT_TRUE(outcome.faulted) << source;
        auto info = service.GetInfo();
        EXPECT_EQ(info.lastFetchStatus, RemoteConfigService::FetchStatus::Failure) << source;
        EXPECT_EQ(info.lastFetchFailureReason, RemoteConfigService::FailureReason::Error) << source;
    }
}

TEST_F(RemoteConfigServiceTest, NoSourceFetchesNothingSuccessfully) {
    RemoteConfigService service("");
    service.SetDefaultsAsync({{"A", "defA"}}, nullptr);
    EXPECT_FALSE(Fetch(service, true).faulted);
    EXPECT_EQ(service.GetString("A"), "defA");
}

TEST_F(RemoteConfigServiceTest, DependencyCheckCompletesOnTheMainThreadNextFrame) {
    std::string status;
    RemoteConfigService::CheckAndFixDependencies([&](const std::string& s) { status = s; });
    EXPECT_EQ(status, "");
    Frames(1);
    EXPECT_EQ(status, "Available");
}

// The service may go while a fetch callback is still posting its follow-up (a scene change during
// start-up): the follow-up is dropped and nothing touches the gone worker.
TEST_F(RemoteConfigServiceTest, GoingAwayWhileAFetchCallbackPostsItsFollowUpIsSafe) {
    std::atomic<bool> inCallback{false}, followUpRan{false};
    auto service = std::make_unique<RemoteConfigService>("");
    // reset clears the unique_ptr before it runs the destructor, so the callback needs its own
    // pointer to the object that is going away.
    RemoteConfigService* raw = service.get();
    service->FetchAsync(0, [&](const auto&) {
        inCallback = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        raw->ActivateAsync([&](bool) { followUpRan = true; });
    });
    while (!inCallback) std::this_thread::yield();
    // The 50 ms sleep keeps the callback running when this starts. The destructor has to wait for
    // it, since it still calls into the object, yet must drop what it posts.
    service.reset();
    EXPECT_FALSE(followUpRan);
}
