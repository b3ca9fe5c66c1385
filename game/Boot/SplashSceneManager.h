#pragma once
#include "GameTool/SingletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"

namespace GameTool {

// The start of the game in "SplashScene": waits, tests the connection (stopping on the
// no-internet panel when offline), asks for consent when required, offers the featured
// cross-promotion and moves on to the home scene. The panel's retry continues from here.
// Whether to ask for consent is the remote services record's to say, and the services wait for
// the answer (see Tollvar::API), so the splash waits for that record before it decides (at most
// consentKnownLimit seconds of real time; then it decides on the record in force).
class SplashSceneManager : public SingletonComponent<SplashSceneManager> {
public:
    // What the splash waits (scaled seconds); documented defaults.
    struct Timing {
        float beforeConnectionTest = 3;
        float beforeConsent = 2;
        float retryCheck = 0.1f;
        float consentKnownLimit = 5;  // real seconds
    };

    engine::Ref<engine::GameObject> logo;
    engine::Ref<engine::GameObject> gdpr;
    float startTime = 0;
    bool isTimingStopped = false;
    Timing timing;
    // Set on the very first launch; the home scene consumes it for the first-run profile popup.
    static inline bool canShowProfile = false;

    void CheckRetry();
    void LoadLevelStart();
    void LoadScence();

    // Consent is asked for and not given yet: shows the consent screen and answers true.
    bool ShowConsentIfNeeded();

protected:
    void Start() override;

private:
    engine::Routine SplashRoutine();
    engine::Routine RetryRoutine();
    void TakeFirstLaunch();
    void SendLoadingTime();
};

}  // namespace GameTool
