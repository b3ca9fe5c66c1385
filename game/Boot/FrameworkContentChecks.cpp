/*
 * Turns what the content loaders log into reported problems. The checks run a loader inside ByLog,
 * which captures the log and files its warnings and errors under the content file's name.
 * CheckScreens also inspects the loaded rows itself, and CheckSprites publishes the loaded names
 * for other checks to refer to. AddChecks only hands the functions to the ContentCheck, each under
 * the name of what it covers.
 */
#include "Boot/FrameworkContentChecks.h"

#include <filesystem>
#include <functional>

#include "GameTool/Screens/CanvasPrefTable.h"
#include "Boot/GameScenes.h"
#include "GameTool/Pooling/PoolingTable.h"
#include "Services/RemoteRecords.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/audio/AudioBank.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"

namespace GameTool {
namespace {
// Runs a loader and files every warning or error it logs under `file`. Content readers log
// "file: field: message"; the file is not repeated.
void ByLog(ContentReport& report, const std::string& file, const std::function<void()>& load) {
    // The capture has to be open before load() runs, since only lines logged during its life can
    // be read back below.
    engine::LogCapture capture;
    load();
    for (auto& line : capture.Lines()) {
        if (!engine::Log::IsProblem(line.level)) continue;
        std::string text = line.text;
        // rfind with position 0 matches at the start only, so a file name later in the text stays.
        // For "pool.json", the line "pool.json: rows: empty" becomes "rows: empty"; the 2 covers
        // the colon and the space.
        if (text.rfind(file + ": ", 0) == 0) text.erase(0, file.size() + 2);
        report.Add(file, "", text);
    }
}

// Also provides every sprite name, so a table row naming a sprite the file lacks is reported.
void CheckSprites(ContentReport& report) {
    ByLog(report, "sprites.json", [] {
        if (auto text = engine::Resources::LoadText("sprites.json")) engine::SpriteLibrary::Load(*text, "sprites.json");
    });
    // The kind is declared apart from its names, so it is declared even when the library holds
    // none.
    report.ProvideKind("sprite");
    for (const std::string& name : engine::SpriteLibrary::Names()) report.Provide("sprite", name);
}

void CheckAnimators(ContentReport& report) {
    std::error_code ec;
    // Given ec, the iterator does not throw on a folder it cannot open; it equals the end and the
    // loop runs zero times.
    for (auto& entry : std::filesystem::directory_iterator(engine::Resources::Path("animators"), ec)) {
        if (entry.path().extension() != ".json") continue;
        // The loader takes the bare name and the report the path: "animators/cat.json" gives "cat"
        // and "animators/cat.json".
        std::string name = entry.path().stem().string();
        std::string file = "animators/" + entry.path().filename().string();
        ByLog(report, file, [&] { engine::AnimatorControllerLoader::Load(name); });
    }
}

void CheckScreens(ContentReport& report) {
    const std::string file = "screens.json";
    CanvasPrefTable table;
    ByLog(report, file, [&] { table = CanvasPrefTable::Load(file); });
    // Must come before the loop, or Templates::Has would miss templates that are merely
    // unregistered. It runs outside ByLog, so what it logs is not filed against the screen table.
    RegisterGameScenes();  // registers the screen templates
    std::set<std::string> seen;
    for (size_t i = 0; i < table.Serializers.size(); ++i) {
        const auto& row = table.Serializers[i];
        std::string field = "Serializers[" + std::to_string(i) + "]";
        if (!engine::EnumParse<eUIName>(row.key)) report.Add(file, field + ".key", "names no screen: " + row.key);
        // Keys A, B, A report only Serializers[2]: the first use of a key is accepted, each later
        // one is a repeat.
        if (!seen.insert(row.key).second) report.Add(file, field + ".key", "repeated: " + row.key);
        if (!engine::Templates::Has(row.settingUI.baseUI))
            report.Add(file, field + ".baseUI", "no template named " + row.settingUI.baseUI);
    }
}

// ByKey() is called inside the capture too, so problems logged while indexing the rows are filed
// along with those from loading.
void CheckPool(ContentReport& report) {
    // The pooled objects' templates arrive with the night; only the table itself is checked here.
    ByLog(report, "pool.json", [] { PoolingTable::Load("pool.json").ByKey(); });
}

void CheckAudio(ContentReport& report) {
    const std::string file = "audio/audio_table.json";
    ByLog(report, file, [&] {
        // The error is logged inside the capture, so a rejected table yields a problem even if the
        // loader itself logged nothing.
        if (!engine::AudioBank::Load(file)) engine::Log::Error("the audio table was rejected");
    });
}

void CheckShakes(ContentReport& report) {
    ByLog(report, "camera_shakes.json", [] { engine::CameraShake::LoadPresets(); });
}

void CheckRemoteDefaults(ContentReport& report) {
    ByLog(report, "remote_defaults.json", [] { Tollvar::FirebaseService::RemoteRecords::FromContent("remote_defaults.json"); });
}
}  // namespace

void FrameworkContentChecks::AddChecks(ContentCheck& check) {
    check.Add("sprites.json", CheckSprites);
    check.Add("animators", CheckAnimators);
    check.Add("screens.json", CheckScreens);
    check.Add("pool.json", CheckPool);
    check.Add("audio/audio_table.json", CheckAudio);
    check.Add("camera_shakes.json", CheckShakes);
    check.Add("remote_defaults.json", CheckRemoteDefaults);
}

}  // namespace GameTool
