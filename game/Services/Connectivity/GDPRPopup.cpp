/*
 * Stores the player's consent answer and moves on to the home scene, and opens policy links after
 * checking their scheme. The answer is saved before the scene loads, so the next scene can read
 * it.
 */
#include "Services/Connectivity/GDPRPopup.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Scenes/SceneLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/UrlOpener.h"

namespace Tollvar {

void GDPRPopup::ButtonGDPR(bool isAccept) {
    engine::Log::Info(std::string("GDPRPopup: consent ") + (isAccept ? "given" : "declined"));
    if (GameTool::GameData::IsInstanceValid()) {
        auto data = GameTool::GameData::Instance();
        data->SetGDPRShowed(true);
        data->SetGDPR(isAccept);
    }
    GetGameObject()->SetActive(false);
    GameTool::SceneLoadManager::LoadSceneImmediate("HomeScene");
}

void GDPRPopup::OpenLink(const std::string& link) {
    // rfind with position 0 is a prefix test, so an address with the scheme further inside is
    // refused.
    if (link.rfind("http://", 0) != 0 && link.rfind("https://", 0) != 0) {
        engine::Log::Warning("GDPRPopup: a policy link must be an http or https address");
        return;
    }
    engine::UrlOpener::Open(link);
}

}  // namespace Tollvar
