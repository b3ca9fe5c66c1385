#pragma once
#include <string>
#include <vector>

#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Screens/CanvasPrefManager.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineTest.h"

// A scene test with a screen manager: the engine headless on the fixed clock with a seeded
// generator, a root canvas (1080 x 1920 reference) holding the template table and the manager.
//
//   MakeScreens({{"SettingPopup", {GameTool::eUIType::Popup, "Test/Setting"}}});
//   auto popup = Show<MyPopup>(GameTool::eUIName::SettingPopup);
class ScreenTest : public EngineTest {
protected:
    using Rows = std::vector<GameTool::CanvasPrefTable::UISerializer>;

    // Builds the canvas with these template rows (none: content/screens.json). The errors the
    // table logs while the managers start are counted in tableErrors.
    void MakeScreens(Rows rows = {}) {
        canvasNode = engine::ui::MakeCanvas("Canvas");
        canvasNode.GetGameObject()->SetActive(false);  // both managers start together, table first
        auto prefs = canvasNode.Add<GameTool::CanvasPrefManager>();
        prefs->Serializers.Serializers = std::move(rows);
        screens = canvasNode.Add<GameTool::CanvasManager>();
        engine::LogCapture log;
        canvasNode.GetGameObject()->SetActive(true);
        tableErrors = log.Count(engine::LogLevel::Error);
    }

    // Pushes a screen and returns it as T (null when it is none, or has no template).
    template <class T = GameTool::BaseUI>
    engine::Ref<T> Show(GameTool::eUIName name, const GameTool::BaseUI::Args& args = {}) {
        return screens->Push(name, args).template As<T>();
    }

    engine::UiNode canvasNode;
    engine::Ref<GameTool::CanvasManager> screens;
    int tableErrors = 0;
};
