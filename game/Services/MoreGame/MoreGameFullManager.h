#pragma once
#include <functional>

#include "Services/MoreGame/MoregameInfor.h"
#include "engine/core/Behaviour.h"
#include "engine/net/ImageDecoder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tollvar {

// The full-screen promotion of the featured application: its picture, a download button that
// opens the store, and a close button that appears after 3 s.
class MoreGameFullManager : public engine::Behaviour {
public:
    MoregameInfor Infor;
    engine::Ref<engine::Image> ImgLandscape;
    engine::Ref<engine::Image> ImgPortrait;
    engine::Ref<engine::GameObject> closeBtn;
    std::function<void(bool)> moreGameCallBack;
    engine::Ref<engine::GameObject> landscapeContent;
    engine::Ref<engine::GameObject> portraitContent;
    engine::Ref<engine::Text> nameText;  // the application's name, shown while no picture is drawn
    // The size of the picture drawn (MoregameManager::kFullSprite, fitted to its layout).
    int pictureWidth = 0, pictureHeight = 0;

    void ShowMoregame(const engine::DecodedImage& sprite, std::function<void(bool)> action, bool forceFirstTime,
                      bool isPortrait);
    void ButtonCloseClick();
    void ButtonDownloadClick();
    void ActiveCloseBtn();

    // Registers the template "MoregameFull".
    static void RegisterTemplate();

protected:
    void OnEnable() override;
};

}  // namespace Tollvar
