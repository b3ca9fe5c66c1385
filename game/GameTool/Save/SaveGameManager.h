#pragma once

namespace GameTool {

// Removes the saved profile.
class SaveGameManager {
public:
    // Deletes every "*.dat" file directly inside the data folder (other files stay); does nothing
    // when the folder does not exist.
    static void DeleteAllSave();
};

}  // namespace GameTool
