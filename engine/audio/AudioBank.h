#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// One key of an audio table and the clips it may play.
struct AudioBankRow {
    std::string key;
    std::vector<AudioClipPtr> clips;
};

// An audio table file: named sections of rows {"key": ..., "track": {"listAudio": [...]}}, and
// the generated clips the rows name.
//
//   {"sampleRate": 22050,
//    "soundTracksSerializers": [{"key": "Coin", "track": {"listAudio": ["coin", "coin.wav"]}}],
//    "clips": {"coin": {<a ToneRecipe>}}}
//
// A clip entry is the name of a recipe under "clips", else the name of a WAV file in the
// table's folder, or a recipe written in place. Generated clips render on first use. A file
// that is not a JSON object is rejected; a bad row, clip name or recipe is logged with the file
// and the field and left out, and the rest of the table loads.
class AudioBank {
public:
    static constexpr int kDefaultSampleRate = 22050;

    // A table under the content folder ("audio/audio_table.json"); empty (logged) when rejected.
    static std::optional<AudioBank> Load(const std::string& relativePath);
    // A table from text; `fileName` names it in log lines, files are looked for in `folder`.
    static std::optional<AudioBank> Parse(const std::string& text, const std::string& fileName,
                                          const std::string& folder);

    std::vector<std::string> SectionNames() const;
    // The rows of a section in file order; empty for an unknown section.
    const std::vector<AudioBankRow>& Rows(const std::string& section) const;
    const AudioBankRow* Find(const std::string& section, std::string_view key) const;
    // A named clip of the table (a recipe under "clips" or a file); null when there is none.
    AudioClipPtr Clip(const std::string& name) const;
    int SampleRate() const { return sampleRate_; }

    // One clip drawn uniformly with engine::Random; null for an empty list (or a list of
    // unusable clips), with AudioSystem::WarnMissingClip(key).
    static AudioClipPtr Pick(const std::vector<AudioClipPtr>& clips, std::string_view key);

private:
    int sampleRate_ = kDefaultSampleRate;
    std::vector<std::pair<std::string, std::vector<AudioBankRow>>> sections_;
    std::map<std::string, AudioClipPtr> clips_;
    struct Reader;
};

}  // namespace engine
