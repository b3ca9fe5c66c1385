/*
 * Registers a check that runs the tutorial scene's own level loader and passes each error it
 * raises into the report, so no rules are repeated here.
 */
#include "Modes/Tutorial/TutorialContentChecks.h"

#include "Modes/Tutorial/TutorialScene.h"

namespace Modes {

void TutorialContentChecks::AddChecks(GameTool::ContentCheck& check) {
    check.Add(TutorialScene::kLevelFile, [](GameTool::ContentReport& report) {
        TutorialScene::LoadLevel([&report](const std::string& file, const std::string& field, const std::string& message) {
            report.Add(file, field, message);
        });
    });
}

}  // namespace Modes
