#pragma once
#include <functional>
#include <mutex>
#include <set>
#include <string>

#include "GameTool/SingletonComponent.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace GameTool {

// Flashes a one-line message over everything. Show may be called from any thread: the visible
// work runs on the main thread. The toast idles in "Notification" and plays "NotificationShow"
// per message; the show animation calls EndShow at its end.
class ToastMgr : public SingletonComponent<ToastMgr> {
public:
    engine::Ref<engine::Text> toastText;      // a plain label (may be absent)
    engine::Ref<engine::Text> toastTextmesh;  // a rich-text label (may be absent)
    engine::Ref<engine::Animator> animator;
    std::string toastPlayIdle = "Notification";
    std::string toastPlayNameAnim = "NotificationShow";

    ToastMgr();

    // The callback is accepted and never called, as the game's callers expect.
    void Show(const std::string& mess, std::function<void()> callBack = nullptr);
    void EndShow();
    // Shows the message the first time the topic comes up in this run (a fault that repeats, like
    // every save failing on a full disk, is toasted once); the log keeps every occurrence.
    void ShowOnce(const std::string& topic, const std::string& mess);

    // Registers the template "Toast": an overlay canvas drawn above the screens with the toast.
    static void RegisterTemplate();

private:
    std::mutex onceMutex_;
    std::set<std::string> shownTopics_;
};

}  // namespace GameTool
