#pragma once
#include <functional>

namespace engine {

// Stand-in for the operating system's tracking-authorisation prompt. Desktop builds never show
// one: the answer is the scripted status (NotDetermined unless a test sets another), delivered
// through the main-thread queue.
class TrackingPrompt {
public:
    enum class Status { NotDetermined, Restricted, Denied, Authorized };
    static void Request(std::function<void(Status)> done);
    static Status CurrentStatus();
    static void SetScriptedStatus(Status status);
};

}  // namespace engine
