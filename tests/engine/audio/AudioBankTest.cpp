/*
 * Tests the bank that turns a JSON table into rows of key and clips, grouped by section. The
 * shipped table is checked as a whole for its keys, clip lengths, loudness and duplicates. Small
 * tables written in the tests then cover faulty entries, inline recipes and WAV files, where a bad
 * entry costs only itself and a bad document gives no bank. Pick() is tested apart from any table,
 * both for its even draw and for its warnings, which are remembered until Application::Reset().
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <set>

#include "AudioTest.h"
#include "engine/audio/AudioBank.h"
#include "support/RunApp.h"

using namespace engine;

namespace {
// Compared as a whole vector, so a key that is added, dropped or moved in the shipped table must
// change here at the same position too. The same holds for the sound keys below.
const std::vector<std::string> kMusicKeys = {"None",           "BgMenu",          "BgGameplay",
                                             "BgGameplayMode1", "BgGameplayMode2", "BgGameplayMode3",
                                             "BgGameplayMode4", "BgGameplayMode5", "BgGameplayMode6"};
const std::vector<std::string> kSoundKeys = {
    "None", "ButtonClick", "CollectCoin", "CollectDiamond", "CollectItem", "CharacterTalk", "CharacterFootStep",
    "WarningTime", "SuccessReward", "Lose", "Victory", "BodyHitExpressions", "Helpme", "DoorOpen", "DoorClose", "Wee",
    "UnlockAchievement", "Error", "OpenCabinet", "CloseCabinet", "MonsterFootStep_L", "MonsterFootStep_R",
    "CollectedItem", "CrateyAttack", "CompleteTask", "ClickMiniTaskBtn", "TurnOnCamera", "WifiProgress",
    "SwitchLevelButton", "OpenMinitaskCabinet", "FillWater", "SliderCardComplete", "SliderCardFail",
    "CloseCartonBox", "FindBearComplete", "TheCanFall", "ClickRemember", "ShowRemember", "MusicPlayer",
    "TapeStickers", "Success", "Pop", "Achievement", "FearBoss", "piano0", "piano1", "piano2", "piano3", "piano4",
    "Upload", "SuccessMarbles", "NeatCollect", "Jump", "Slide", "JumpParkure", "RunScream", "OpenTheDoor",
    "ClapItem", "ShieldActive", "SwordFast", "Flame", "HitObstacle", "AngryBoss", "DummyAppear", "DummyBye",
    "DummyChase", "Remove", "PlayerLaugh", "BossSlowMurkaTurn", "BossSlowMurkaTurnBack", "BossSlowMurkaAttack",
    "BossSivvyAttackRunMode", "BossKrondoBrontAttackRunMode", "BossTiggoAttackRunMode",
    "BossQuilloBirdAttackRunMode", "CollectBird", "KrondoBrontHandAttack", "BossPunch", "BossQuilloBirdAppear",
    "BossSivvyAppear", "BossKrondoBrontAppear", "Explosion", "Blood", "ObstacleExplosion", "LaserBeam", "SivvyKill",
    "SivvyLose", "Cry", "SoulExplosion", "Clock", "SpendItem", "CollectDiamondInGame", "TargetObjectFinished",
    "Checked", "DorvoTalk"};

// Keeps the order of the rows and any repeated key, so comparing the result also checks order and
// uniqueness.
std::vector<std::string> Keys(const AudioBank& bank, const std::string& section) {
    std::vector<std::string> keys;
    for (auto& row : bank.Rows(section)) keys.push_back(row.key);
    return keys;
}

// Hashes the length and each sample rounded to a thousandth, so clips that differ by less than the
// rounding count as the same sound. The order of the samples matters, because the running hash is
// multiplied before each one is added.
size_t Fingerprint(const std::vector<float>& samples) {
    size_t h = samples.size();
    for (float s : samples) h = h * 31 + std::hash<int>()(int(std::lround(s * 1000)));
    return h;
}
}  // namespace

class AudioBankTest : public AudioTest {};

TEST_F(AudioBankTest, ShippedTableGivesEveryKeyAnAudibleDistinctClip) {
    LogCapture log;
    auto bank = AudioBank::Load("audio/audio_table.json");
    ASSERT_TRUE(bank);
    // Loading reports problems to the log and still returns a bank, so a non-null result alone
    // would not show that the table is free of errors.
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
    ASSERT_EQ(Keys(*bank, "musicTracksSerializers"), kMusicKeys);
    ASSERT_EQ(Keys(*bank, "soundTracksSerializers"), kSoundKeys);

    // Shared by both sections, so a music track that repeats a sound effect is caught as well. The
    // value names the first clip with that fingerprint, for the failure message.
    std::map<size_t, std::string> seen;
    for (const char* section : {"musicTracksSerializers", "soundTracksSerializers"}) {
        bool music = std::string(section) == "musicTracksSerializers";
        for (auto& row : bank->Rows(section)) {
            if (row.key == "None") {
                EXPECT_TRUE(row.clips.empty()) << section << " None plays nothing";
                continue;
            }
            ASSERT_FALSE(row.clips.empty()) << row.key;
            for (auto& clip : row.clips) {
                ASSERT_TRUE(clip) << row.key;
                // Music must last more than 2 s, sounds more than 0.02 s and at most 2 s.
                EXPECT_GT(clip->Length(), music ? 2.0 : 0.02) << row.key;
                if (!music) {
                    EXPECT_LE(clip->Length(), 2.0) << row.key << " sounds are short";
                }
                const auto& samples = clip->Samples();
                // Adding 0.5 before the cast rounds to the nearest count; a product that lands
                // just under a whole number would otherwise lose a sample.
                EXPECT_EQ(samples.size(), size_t(clip->Length() * clip->SampleRate() + 0.5)) << row.key;
                float peak = 0;
                for (float s : samples) peak = std::max(peak, std::abs(s));
                EXPECT_GT(peak, 0.05f) << row.key << " is audible";
                EXPECT_LE(peak, 1.f) << row.key;
                // emplace() leaves an existing entry alone and returns it, so on a clash the
                // iterator points at the earlier clip.
                auto [it, fresh] = seen.emplace(Fingerprint(samples), row.key + "/" + clip->Name());
                EXPECT_TRUE(fresh) << row.key << " sounds the same as " << it->second;
            }
        }
    }
}

TEST_F(AudioBankTest, MissingClipWarnsOncePerKey) {
    LogCapture log;
    // A list whose only clip has no samples is treated like an empty list: Pick() returns null and
    // warns for both.
    std::vector<AudioClipPtr> none, silent = {Clip("empty", 0)};
    EXPECT_EQ(AudioBank::Pick(none, "Jump"), nullptr);
    EXPECT_EQ(AudioBank::Pick(none, "Jump"), nullptr);
    EXPECT_EQ(AudioBank::Pick(silent, "Slide"), nullptr);
    // Three picks give two warnings, since the second one for 'Jump' repeats a key already
    // reported.
    EXPECT_EQ(log.CountContaining("has no clip"), 2);
    EXPECT_TRUE(log.Contains("Audio key 'Jump' has no clip; nothing plays"));

    auto s = Source();
    // The null result of Pick() can go straight to PlayOneShot(), which starts no voice and adds
    // no warning of its own.
    s->PlayOneShot(AudioBank::Pick(none, "Jump"));
    EXPECT_EQ(s->VoiceCount(), 0);
    EXPECT_EQ(log.CountContaining("has no clip"), 2);

    Application::Reset();
    AudioBank::Pick(none, "Jump");
    EXPECT_EQ(log.CountContaining("has no clip"), 3) << "a reset forgets the warnings";
}

TEST_F(AudioBankTest, PickDrawsEachClipUniformly) {
    std::vector<AudioClipPtr> clips = {Clip("a", 1), Clip("b", 1), Clip("c", 1)};
    std::map<std::string, int> counts;
    for (int i = 0; i < 600; ++i) counts[AudioBank::Pick(clips, "Step")->Name()]++;
    // With three clips, 600 draws should give each about 200. The standard deviation is about
    // 11.5, so a margin of 50 lets chance pass and still catches a skewed draw.
    for (auto& [name, n] : counts) EXPECT_NEAR(n, 200, 50) << name;
    EXPECT_EQ(counts.size(), 3u);
}

TEST_F(AudioBankTest, BadEntriesAreLoggedWithFileAndFieldAndTheRestLoads) {
    // Each row holds a different kind of fault, next to entries that must survive: one good name
    // in the first row and an inline recipe under B. "clips" comes after the rows that use it, so
    // names must resolve whatever the order in the file.
    const char* text = R"({
      "sounds": [
        {"key": "A", "track": {"listAudio": ["good", "bad", "missing.wav", "nofile", "../x.wav", 7]}},
        {"key": 5},
        {"key": "A", "track": {"listAudio": ["good"]}},
        {"key": "B", "track": {"listAudio": [{"layers": [{"wave": "sine", "notes": "A4:2"}]}]}},
        {"key": "C", "track": {}}
      ],
      "extra": 3,
      "clips": {
        "good": {"layers": [{"wave": "square", "notes": "C5"}]},
        "bad": {"layers": [{"wave": "sqare", "notes": "C5"}]}
      }})";
    LogCapture log;
    // The folder does not exist, so 'missing.wav' is looked for and not found, while 'nofile' and
    // '../x.wav' are turned down for their form.
    auto bank = AudioBank::Parse(text, "t.json", "/nonexistent");
    ASSERT_TRUE(bank);
    for (const char* line : {"t.json: clips.bad.layers[0].wave: needs one of",
                             "t.json: sounds[0].track.listAudio[2]: no clip or file named 'missing.wav'",
                             "t.json: sounds[0].track.listAudio[3]: 'nofile' is neither",
                             "t.json: sounds[0].track.listAudio[4]: '../x.wav' is neither",
                             "t.json: sounds[0].track.listAudio[5]: needs a clip name",
                             "t.json: sounds[1].key: needs a key name",
                             "t.json: sounds[2].key: 'A' is already in the table",
                             "t.json: sounds[4].track.listAudio: needs a list",
                             "t.json: extra: needs a list of rows"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // Entry 1 of the list names the broken recipe. It is dropped without a message of its own,
    // because the fault is already reported under clips.bad.
    EXPECT_EQ(log.CountContaining("'bad'"), 0) << "a bad recipe is reported once";
    // The second A is refused and the first one stays; the row with key 5 and row C, which has no
    // list, are left out.
    EXPECT_EQ(Keys(*bank, "sounds"), (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(bank->Find("sounds", "A")->clips.size(), 1u);
    // Compares pointers: a row shares the named clip with the bank and does not hold a copy.
    EXPECT_EQ(bank->Find("sounds", "A")->clips[0], bank->Clip("good"));
    ASSERT_EQ(bank->Find("sounds", "B")->clips.size(), 1u);
    // An inline recipe has no name, so its clip is called after the row's key and its place in the
    // list.
    EXPECT_EQ(bank->Find("sounds", "B")->clips[0]->Name(), "B.0");
    // Two beats give 0.2 s, so a recipe without "beat" runs at 0.1 s a beat.
    EXPECT_DOUBLE_EQ(bank->Find("sounds", "B")->clips[0]->Length(), 0.2);
    EXPECT_EQ(bank->Find("sounds", "Z"), nullptr);
    EXPECT_TRUE(bank->Rows("music").empty());

    // These faults concern the whole document, so Parse() returns no bank at all, unlike the bad
    // rows above.
    for (const char* rejected : {"not json", "[1, 2]", R"({"sampleRate": 5})", R"({"clips": []})"}) {
        log.Clear();
        EXPECT_FALSE(AudioBank::Parse(rejected, "t.json", "/nonexistent")) << rejected;
        EXPECT_TRUE(log.Contains("t.json: ")) << rejected;
    }
}

TEST_F(AudioBankTest, WavFilesOfTheTableFolderLoadAsMonoClips) {
    TempFolder dir;
    // 0.25 s of 16-bit stereo at 8000 Hz: left +0.5, right -0.25.
    const int rate = 8000, frames = 2000;
    std::vector<int16_t> pcm;
    // Samples are interleaved, left then right, so 2000 frames make 4000 values and 8000 bytes.
    for (int i = 0; i < frames; ++i) pcm.insert(pcm.end(), {16384, -8192});
    {
        std::ofstream out(dir / "beep.wav", std::ios::binary);
        // Writes the number in the machine's own byte order, which matches the little-endian WAV
        // format on little-endian hosts.
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        uint32_t bytes = uint32_t(pcm.size() * 2);
        out.write("RIFF", 4);
        // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus 8000
        // bytes of samples gives 8036.
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(2);
        u32(rate);
        // Bytes per second: a frame is two channels of 2 bytes, so 8000 * 4 = 32000.
        u32(rate * 4);
        u16(4);
        u16(16);
        out.write("data", 4);
        u32(bytes);
        out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next line reads it. The WAV file is closed in the same way by the block above.
    std::ofstream(dir / "table.json") << R"({"s": [{"key": "Beep", "track": {"listAudio": ["beep.wav", "beep.wav"]}}]})";
    std::ifstream in(dir / "table.json");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    auto bank = AudioBank::Parse(text, "table.json", dir.Path());
    ASSERT_TRUE(bank);
    auto& clips = bank->Find("s", "Beep")->clips;
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0], clips[1]) << "one clip per file";
    EXPECT_NEAR(clips[0]->Length(), 0.25, 1e-6);
    EXPECT_EQ(clips[0]->SampleRate(), rate);
    // 16384 / 32768 is 0.5 and -8192 / 32768 is -0.25; their mean is 0.125. Taking one channel
    // alone or adding the two would miss it.
    EXPECT_NEAR(clips[0]->Samples()[100], 0.125f, 1e-3) << "stereo is mixed down";

    std::ofstream(dir / "broken.wav") << "RIFF nonsense";
    LogCapture log;
    auto broken = AudioBank::Parse(R"({"s": [{"key": "X", "track": {"listAudio": ["broken.wav"]}}]})", "table.json",
                                   dir.Path());
    ASSERT_TRUE(broken);
    // An unreadable file costs only its clip: the row stays in the bank with an empty list, which
    // Pick() handles.
    EXPECT_TRUE(broken->Find("s", "X")->clips.empty());
    EXPECT_TRUE(log.Contains("broken.wav cannot be read"));
}
