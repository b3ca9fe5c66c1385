#pragma once
#include <functional>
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

    // Registers the template "Toast": an overlay canvas drawn above the screens with the toast.
    static void RegisterTemplate();
};

}  // namespace GameTool
