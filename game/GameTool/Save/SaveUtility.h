#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "GameTool/Save/SaveFile.h"
#include "GameTool/eData.h"
#include "engine/json/JsonCodec.h"

namespace GameTool {

// Saves and loads one key of the profile as the one-member record {"value": ...}. A fresh
// instance serves each single save or load. Nothing throws: a write that fails is logged and the
// caller's value stays; a damaged file is logged, moved aside and replaced by the caller's value
// (a damaged file that cannot be moved aside is left as it is and nothing is written over it).
// Each save replaces the file atomically without waiting for the disk (see engine::FileIO).
template <class T>
class SaveUtility {
public:
    using Bytes = SaveFile::Bytes;

    T value{};

    // Sets `value` and writes the key's file. False when the file could not be written.
    bool SaveData(eData key, const T& newValue) {
        value = newValue;
        return SaveFile::Write(key, engine::JsonCodec::Write(*this));
    }

    // Reads the key's file into `target`, first writing `target` as the file when there is none.
    // False when `target` kept its value because the file was missing and unwritable or damaged.
    bool LoadData(eData key, T& target) {
        auto read = SaveFile::Read(key);
        if (read.status == SaveFile::ReadStatus::Missing) {
            if (!SaveData(key, target)) return false;
            read = SaveFile::Read(key);
        }
        if (read.status == SaveFile::ReadStatus::Ok) {
            if (Decode(read.json, read.problem)) {
                target = std::move(value);
                return true;
            }
        } else if (read.status == SaveFile::ReadStatus::Missing) {
            read.problem = "vanished while being read";
        }
        if (SaveFile::Quarantine(key, read.problem)) SaveData(key, target);
        return false;
    }

    // Reads a key file's raw bytes into `target`; false, with `problem`, when they are damaged.
    static bool DecodeFile(std::string_view fileBytes, T& target, std::string& problem) {
        auto read = SaveFile::Decode(fileBytes);
        if (read.status == SaveFile::ReadStatus::Ok) return DecodeJson(read.json, target, problem);
        problem = read.problem;
        return false;
    }
    // The same from a key file's parsed JSON.
    static bool DecodeJson(const SaveFile::Json& json, T& target, std::string& problem) {
        SaveUtility utility;
        if (!utility.Decode(json, problem)) return false;
        target = std::move(utility.value);
        return true;
    }

    static Bytes ToByte(std::string_view text) {
        Bytes bytes(text.begin(), text.end());
        return SaveFile::Scramble(bytes);
    }
    static Bytes& ToByte(Bytes& bytes) { return SaveFile::Scramble(bytes); }
    static std::string ByteToString(Bytes& bytes) {
        SaveFile::Scramble(bytes);
        return std::string(bytes.begin(), bytes.end());
    }
    static std::string ByteString(const Bytes& bytes) { return SaveFile::DecimalText(bytes); }
    static std::string GetUDID() { return SaveFile::DeviceKey(); }

    static constexpr auto JsonFields() { return std::make_tuple(engine::Field("value", &SaveUtility::value)); }

private:
    bool Decode(const SaveFile::Json& json, std::string& problem) {
        if (!json.is_object() || !json.contains("value")) {
            problem = "holds no \"value\" member";
            return false;
        }
        try {
            engine::JsonCodec::Read(json, *this);
            return true;
        } catch (const engine::JsonCodec::Error& e) {
            problem = std::string("holds a value of the wrong form (") + e.what() + ")";
            return false;
        }
    }
};

}  // namespace GameTool
