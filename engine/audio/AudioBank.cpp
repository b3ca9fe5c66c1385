/*
 * Builds an audio bank from a JSON table and answers lookups in it. Parse sets the sample rate,
 * then the named recipes, then the sections of rows, in that order because recipes need the rate
 * and rows refer to recipes by name. A fault in a single clip or row is reported and that part
 * left out, while unreadable text, a bad sample rate or a malformed "clips" member gives no bank
 * at all. WAV files are loaded when a row first names them and are then shared through the same
 * clip map as the recipes.
 */
#include "engine/audio/AudioBank.h"

#include <filesystem>
#include <set>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ToneRecipe.h"
#include "engine/audio/ToneSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/json/ContentNode.h"
#include "engine/json/ContentReader.h"

namespace engine {

// The parsing state of one table file.
struct AudioBank::Reader {
    // Both references point to locals of Parse, so a Reader must not outlive that call.
    AudioBank& bank;
    ContentReader& file;
    std::string folder;
    // Names whose recipe failed, kept so that rows using them do not report the same fault again.
    std::set<std::string> badRecipes;

    void Fail(const std::string& field, const std::string& text) const { file.Problem(field, text); }

    // The render function captures recipe, rate and name by value, so it does not depend on the
    // JSON or this Reader still existing. The seed comes from the clip's name, so renaming a clip
    // can change its sound.
    AudioClipPtr Generate(const std::string& name, const ContentNode& description) {
        auto recipe = ToneRecipe::Parse(description);
        if (!recipe) return nullptr;
        int rate = bank.sampleRate_;
        return AudioClip::Generated(name, recipe->length, rate, [r = *recipe, rate, name] {
            return ToneSynth::Render(r, rate, ToneSynth::SeedFor(name));
        });
    }

    void ReadRecipes(const ContentNode& clips) {
        for (auto& [name, description] : clips.Members()) {
            if (auto clip = Generate(name, description)) bank.clips_[name] = clip;
            else badRecipes.insert(name);
        }
    }

    AudioClipPtr FromFile(const std::string& name, const std::string& field) {
        if (auto it = bank.clips_.find(name); it != bank.clips_.end()) return it->second;
        std::filesystem::path path(name);
        // Keeps names inside the table's folder: "steps/wood.wav" passes, "../wood.wav" does not.
        // Two dots in a row are refused anywhere in the name, so "a..b.wav" fails as well.
        bool safe = !name.empty() && path.is_relative() && name.find("..") == std::string::npos;
        if (!safe || path.extension() != ".wav") {
            Fail(field, "'" + name + "' is neither a clip under \"clips\" nor a .wav file of the table's folder");
            return nullptr;
        }
        std::string full = folder + "/" + name;
        if (!std::filesystem::is_regular_file(full)) {
            Fail(field, "no clip or file named '" + name + "'");
            return nullptr;
        }
        AudioClipPtr clip = AudioClip::FromWavFile(name, full);
        // Only a loaded clip is stored, so a later row naming a file that failed tries it again.
        if (clip) bank.clips_[name] = clip;
        return clip;
    }

    AudioClipPtr Entry(const ContentNode& entry, const std::string& key, size_t index) {
        // An inline description is named after its row and position: the second entry of "door"
        // becomes "door.1". It is not added to clips_, so Clip cannot find it.
        if (entry.IsObject()) return Generate(key + "." + std::to_string(index), entry);
        if (!entry.IsString() || ContentReader::IsOverflowMarker(*entry.Value())) {
            entry.Problem("needs a clip name or a clip description");
            return nullptr;
        }
        std::string name = *entry.AsText();
        if (badRecipes.count(name)) return nullptr;  // already reported
        if (auto it = bank.clips_.find(name); it != bank.clips_.end()) return it->second;
        return FromFile(name, entry.Path());
    }

    void ReadSection(const std::string& section, const ContentNode& rows) {
        std::vector<AudioBankRow> out;
        std::set<std::string> keys;
        for (const ContentNode& row : rows.Elements()) {
            ContentNode keyNode = row.Member("key");
            if (!keyNode.IsString() || ContentReader::IsOverflowMarker(*keyNode.Value())) {
                Fail(keyNode.Path(), "needs a key name");
                continue;
            }
            std::string key = *keyNode.AsText();
            ContentNode list = row.Member("track").Member("listAudio");
            if (!list.IsArray()) {
                Fail(list.Path(), "needs a list of clips");
                continue;
            }
            // Done after the list check, so a row without a usable list does not claim its key and
            // a later row may still use it. Among valid rows the first one wins.
            if (!keys.insert(key).second) {
                Fail(keyNode.Path(), "'" + key + "' is already in the table; this row is left out");
                continue;
            }
            AudioBankRow r{key, {}};
            std::vector<ContentNode> entries = list.Elements();
            // Failed entries are skipped, so the row may end up with fewer clips or none. It is
            // still added, and Find then returns it with an empty list.
            for (size_t c = 0; c < entries.size(); ++c)
                if (auto clip = Entry(entries[c], key, c)) r.clips.push_back(clip);
            out.push_back(std::move(r));
        }
        bank.sections_.emplace_back(section, std::move(out));
    }
};

std::optional<AudioBank> AudioBank::Load(const std::string& relativePath) {
    auto text = Resources::LoadText(relativePath);
    if (!text) return std::nullopt;
    // Taken from the resolved path, so WAV names are relative to the table's own directory.
    std::string folder = std::filesystem::path(Resources::Path(relativePath)).parent_path().string();
    return Parse(*text, relativePath, folder);
}

std::optional<AudioBank> AudioBank::Parse(const std::string& text, const std::string& fileName,
                                          const std::string& folder) {
    ContentReader file(fileName);
    if (!file.Parse(text)) {
        file.Problem("", "the audio table is not loaded");
        return std::nullopt;
    }
    ContentNode root = file.Root();
    AudioBank bank;
    Reader reader{bank, file, folder, {}};
    if (root.Has("sampleRate")) {
        const auto* rate = root.Member("sampleRate").Value();
        // The type is tested before the value is read, so 44100.0 is refused. The range is checked
        // as long long, before narrowing to int could distort a huge number.
        if (!rate->is_number_integer() || rate->get<long long>() < 8000 || rate->get<long long>() > 96000) {
            reader.Fail("sampleRate", "needs a whole number from 8000 to 96000; the audio table is not loaded");
            return std::nullopt;
        }
        bank.sampleRate_ = rate->get<int>();
    }
    if (root.Has("clips")) {
        if (!root.Member("clips").IsObject()) {
            reader.Fail("clips", "needs an object of named clips; the audio table is not loaded");
            return std::nullopt;
        }
        reader.ReadRecipes(root.Member("clips"));
    }
    // Each remaining root member is taken as a section, whatever its name.
    for (auto& [name, value] : root.Members()) {
        if (name == "sampleRate" || name == "clips") continue;
        if (value.IsArray()) reader.ReadSection(name, value);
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
    // Gives an unknown section a lasting empty list to refer to, so callers can loop without a
    // check.
    static const std::vector<AudioBankRow> none;
    for (auto& [name, rows] : sections_)
        if (name == section) return rows;
    return none;
}

// The pointer leads into the bank's own rows and must not be used after the bank is gone.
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
    // With three clips the index must be 0, 1 or 2, so this relies on Range leaving out its upper
    // bound.
    if (!clips.empty()) clip = clips[size_t(Random::Range(0, int(clips.size())))];
    // An empty list, a null clip and a clip without length end the same way: a warning under the
    // key, and null.
    if (!clip || clip->Length() <= 0) {
        AudioSystem::WarnMissingClip(key);
        return nullptr;
    }
    return clip;
}

}  // namespace engine
