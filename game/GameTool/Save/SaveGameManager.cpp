/*
 * Clears the saved profile by walking the data folder and deleting files by extension. Values
 * already loaded in memory are not touched.
 */
#include "GameTool/Save/SaveGameManager.h"

#include "GameTool/Save/SaveFile.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"

namespace GameTool {

void SaveGameManager::DeleteAllSave() {
    std::string folder = engine::DataFolder::Path();
    if (!engine::FileIO::FolderExists(folder)) return;
    for (const std::string& name : engine::FileIO::ListFiles(folder)) {
        // Damaged copies set aside end in ".dat.bad", so they do not match and are kept.
        if (!name.ends_with(SaveFile::kExtension)) continue;
        std::string error;
        // A failed delete is logged and the loop goes on to the remaining files.
        if (!engine::FileIO::Delete(folder + "/" + name, &error))
            engine::Log::Error("Save file " + name + " cannot be deleted: " + error);
    }
}

}  // namespace GameTool
