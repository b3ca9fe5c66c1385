#pragma once
#include <string>
#include <vector>

#include "GameTool/SingletonComponent.h"

namespace Modes {

// Picks the runner level for the saved counter and loads its template under itself.
class RunModeLevelManager : public GameTool::SingletonComponent<RunModeLevelManager> {
public:
    std::string linkResoureLevel = "LevelRunMode/LevelRunMode_";
    std::string linkLevel;
    std::vector<std::string> bossTemplates;  // the chaser templates; one is drawn per level

    // The template number for a saved counter: counter + 1, the last template past the end; a
    // counter below 0 counts as 0.
    static int LevelNumberFor(int savedCounter);
    // Loads the level; false (logged) when its template or every chaser is missing.
    bool LoadLevel();

protected:
    void Start() override;
};

}  // namespace Modes
