#pragma once
#include <gtest/gtest.h>

#include "Services/Api/API.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/Application.h"

// Frames until the services record of the remote configuration has been read: it comes from a
// worker thread, so on a loaded machine it may land frames after the home screen shows. Until
// then consent is unknown and analytics events are held, not recorded.
inline void UntilRemoteRead() {
    for (int i = 0; i < 60 && Tollvar::API::Consent() == Tollvar::API::ConsentState::Unknown; ++i) {
        if (Tollvar::FirebaseService::FirebaseRemote::IsInstanceValid())
            Tollvar::FirebaseService::FirebaseRemote::Instance()->WaitForWorker();
        engine::Application::Step(1);
    }
    ASSERT_NE(Tollvar::API::Consent(), Tollvar::API::ConsentState::Unknown);
}
