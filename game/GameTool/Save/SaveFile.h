#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "GameTool/eData.h"
#include "engine/json/JsonCodec.h"

namespace GameTool {

// The file of one saved key: its scrambled name, its scrambled JSON content, and what happens
// when it is missing or damaged. The scramble is a repeating XOR with the device identifier, so
// files only open on the device that wrote them.
class SaveFile {
public:
    using Bytes = std::vector<uint8_t>;
    using Json = engine::JsonCodec::Json;

    // The device identifier used as the scramble key; read once, dropped on an engine reset.
    static const std::string& DeviceKey();
    // XOR with the key repeated over the data; its own inverse.
    static Bytes& Scramble(Bytes& data);
    // Each byte as its decimal number, concatenated: {9, 0, 12} gives "9012".
    static std::string DecimalText(const Bytes& bytes);

    // The decimal text of the scrambled key name, plus ".dat".
    static std::string FileName(eData key);
    static std::string Path(eData key);

    // Writes the record's compact JSON, scrambled, as the key's whole file. The temporary file
    // and the rename happen inside the call, so a crash leaves the old or the new file, never a
    // torn one; there is no fsync per key: GameData makes every touched file and the folder
    // durable with one sync at pause, focus loss and quit (engine::FileIO::SyncTouched).
    // False, logged with the key's name, when it cannot be written; the player is told once per
    // run with the toast kSaveFailedToast.
    static bool Write(eData key, const Json& record);
    static constexpr const char* kSaveFailedToast = "Your progress could not be saved. Free some space on the device.";
    // The toast of a failed save, once per run (no toast before the persistent root exists).
    static void ToastSaveFailure();

    enum class ReadStatus { Missing, Ok, Bad };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        Json json;
        std::string problem;  // why a file is Bad
    };
    // Reads, descrambles, checks the UTF-8 and parses the key's file. Logs nothing. An entry that
    // is not a regular file (a folder, FIFO or symbolic link) or is larger than kMaxFileBytes is
    // Bad without being read.
    static ReadResult Read(eData key);
    // Descrambles, checks the UTF-8 and parses the raw bytes of a key file.
    static ReadResult Decode(std::string_view fileBytes);
    // Moves a damaged key entry aside and logs the key's name and the problem. The first copy is
    // "<file>.bad", later ones "<file>.2.bad", "<file>.3.bad", ...: none is ever replaced. False
    // (logged) when it could not be moved; the damaged entry then stays where it is.
    static bool Quarantine(eData key, const std::string& problem);

    static constexpr const char* kExtension = ".dat";
    static constexpr const char* kBadSuffix = ".bad";
    // A key holds a few records; anything near this size is damage, not data, and is set aside
    // unparsed instead of costing seconds and memory at start.
    static constexpr size_t kMaxFileBytes = 4u << 20;
};

}  // namespace GameTool
