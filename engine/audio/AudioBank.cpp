#include "engine/audio/AudioBank.h"

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ToneRecipe.h"
#include "engine/audio/ToneSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"

namespace engine {
using nlohmann::ordered_json;

// The parsing state of one table file.
struct AudioBank::Reader {
    AudioBank& bank;
    std::string fileName, folder;
    std::set<std::string> badRecipes;

    void Fail(const std::string& field, const std::string& text) const {
        Log::Error(fileName + ": " + field + ": " + text);
    }

    AudioClipPtr Generate(const std::string& name, const ordered_json& description, const std::string& field) {
        ToneRecipe::Error error;
        auto recipe = ToneRecipe::Parse(description, error);
        if (!recipe) {
            Fail(error.field.empty() ? field : field + "." + error.field, error.text);
            return nullptr;
        }
        int rate = bank.sampleRate_;
        return AudioClip::Generated(name, recipe->length, rate, [r = *recipe, rate, name] {
            return ToneSynth::Render(r, rate, ToneSynth::SeedFor(name));
        });
    }

    void ReadRecipes(const ordered_json& clips) {
        for (auto& [name, description] : clips.items()) {
            if (auto clip = Generate(name, description, "clips." + name)) bank.clips_[name] = clip;
            else badRecipes.insert(name);
        }
    }

    AudioClipPtr FromFile(const std::string& name, const std::string& field) {
        if (auto it = bank.clips_.find(name); it != bank.clips_.end()) return it->second;
        std::filesystem::path file(name);
        bool safe = !name.empty() && file.is_relative() && name.find("..") == std::string::npos;
        if (!safe || file.extension() != ".wav") {
            Fail(field, "'" + name + "' is neither a clip under \"clips\" nor a .wav file of the table's folder");
            return nullptr;
        }
        std::string path = folder + "/" + name;
        if (!std::filesystem::is_regular_file(path)) {
            Fail(field, "no clip or file named '" + name + "'");
            return nullptr;
        }
        AudioClipPtr clip = AudioClip::FromWavFile(name, path);
        if (clip) bank.clips_[name] = clip;
        return clip;
    }

    AudioClipPtr Entry(const ordered_json& entry, const std::string& key, size_t index, const std::string& field) {
        if (entry.is_object()) return Generate(key + "." + std::to_string(index), entry, field);
        if (!entry.is_string()) {
            Fail(field, "needs a clip name or a clip description");
            return nullptr;
        }
        std::string name = entry.get<std::string>();
        if (badRecipes.count(name)) return nullptr;  // already reported
        if (auto it = bank.clips_.find(name); it != bank.clips_.end()) return it->second;
        return FromFile(name, field);
    }

    void ReadSection(const std::string& section, const ordered_json& rows) {
        std::vector<AudioBankRow> out;
        std::set<std::string> keys;
        for (size_t i = 0; i < rows.size(); ++i) {
            std::string field = section + "[" + std::to_string(i) + "]";
            const ordered_json& row = rows[i];
            if (!row.is_object() || !row.contains("key") || !row["key"].is_string()) {
                Fail(field + ".key", "needs a key name");
                continue;
            }
            std::string key = row["key"].get<std::string>();
            const ordered_json* list = row.contains("track") && row["track"].is_object() && row["track"].contains("listAudio")
                                           ? &row["track"]["listAudio"]
                                           : nullptr;
            if (!list || !list->is_array()) {
                Fail(field + ".track.listAudio", "needs a list of clips");
                continue;
            }
            if (!keys.insert(key).second) {
                Fail(field + ".key", "'" + key + "' is already in the table; this row is left out");
                continue;
            }
            AudioBankRow r{key, {}};
            for (size_t c = 0; c < list->size(); ++c)
                if (auto clip = Entry((*list)[c], key, c, field + ".track.listAudio[" + std::to_string(c) + "]"))
                    r.clips.push_back(clip);
            out.push_back(std::move(r));
        }
        bank.sections_.emplace_back(section, std::move(out));
    }
};

std::optional<AudioBank> AudioBank::Load(const std::string& relativePath) {
    auto text = Resources::LoadText(relativePath);
    if (!text) return std::nullopt;
    std::string folder = std::filesystem::path(Resources::Path(relativePath)).parent_path().string();
    return Parse(*text, relativePath, folder);
}

std::optional<AudioBank> AudioBank::Parse(const std::string& text, const std::string& fileName,
                                          const std::string& folder) {
    ordered_json root = ordered_json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error(fileName + ": not a JSON object; the audio table is not loaded");
        return std::nullopt;
    }
    AudioBank bank;
    Reader reader{bank, fileName, folder, {}};
    if (root.contains("sampleRate")) {
        const ordered_json& rate = root["sampleRate"];
        if (!rate.is_number_integer() || rate.get<int>() < 8000 || rate.get<int>() > 96000) {
            reader.Fail("sampleRate", "needs a whole number from 8000 to 96000; the audio table is not loaded");
            return std::nullopt;
        }
        bank.sampleRate_ = rate.get<int>();
    }
    if (root.contains("clips")) {
        if (!root["clips"].is_object()) {
            reader.Fail("clips", "needs an object of named clips; the audio table is not loaded");
            return std::nullopt;
        }
        reader.ReadRecipes(root["clips"]);
    }
    for (auto& [name, value] : root.items()) {
        if (name == "sampleRate" || name == "clips") continue;
        if (value.is_array()) reader.ReadSection(name, value);
        else reader.Fail(name, "needs a list of rows; left out");
    }
    return bank;
}

std::vector<std::string> AudioBank::SectionNames() const {
    std::vector<std::string> names;
    for (auto& [name, rows] : sections_) names.push_back(name);
    return names;
}

const std::vector<AudioBankRow>& AudioBank::Rows(const std::string& section) const {
    static const std::vector<AudioBankRow> none;
    for (auto& [name, rows] : sections_)
        if (name == section) return rows;
    return none;
}

const AudioBankRow* AudioBank::Find(const std::string& section, std::string_view key) const {
    for (auto& row : Rows(section))
        if (row.key == key) return &row;
    return nullptr;
}

AudioClipPtr AudioBank::Clip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

AudioClipPtr AudioBank::Pick(const std::vector<AudioClipPtr>& clips, std::string_view key) {
    AudioClipPtr clip;
    if (!clips.empty()) clip = clips[size_t(Random::Range(0, int(clips.size())))];
    if (!clip || clip->Length() <= 0) {
        AudioSystem::WarnMissingClip(key);
        return nullptr;
    }
    return clip;
}

}  // namespace engine
