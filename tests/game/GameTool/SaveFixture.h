#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GameTool/eData.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

// A clean engine whose data folder is a fresh temporary folder, on a fixed device identifier.
// The scramble is re-implemented here on purpose, so the tests check the file format itself.
class SaveFixture : public EngineTest {
protected:
    static constexpr const char* kDevice = "device-A";

    void SetUp() override {
        EngineTest::SetUp();
        settings.Setting(TestSettings::kDataDir, folder.Path());
        settings.Setting(TestSettings::kDeviceId, kDevice);
        settings.Keep(TestSettings::kRemoteConfig);  // tests point it at files of the folder
    }

    static std::string Xor(std::string data, const std::string& key) {
        for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
        return data;
    }
    static std::string NameOf(GameTool::eData key, const std::string& device = kDevice) {
        std::string name;
        for (char c : Xor(engine::EnumName(key), device)) name += std::to_string(static_cast<unsigned char>(c));
        return name + ".dat";
    }
    // The key file's content as plain text.
    std::string Plain(GameTool::eData key) const { return Xor(folder.Read(NameOf(key)), kDevice); }
    void WritePlain(GameTool::eData key, const std::string& text) const {
        folder.Write(NameOf(key), Xor(text, kDevice));
    }
    std::vector<std::string> Files() const;
    // Only the key files (".dat"): the folder also holds other services' files.
    std::vector<std::string> KeyFiles() const {
        auto names = Files();
        std::erase_if(names, [](const std::string& n) { return !n.ends_with(".dat"); });
        return names;
    }
    bool Has(const std::string& name) const;

    TempFolder folder;
};

inline std::vector<std::string> SaveFixture::Files() const {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline bool SaveFixture::Has(const std::string& name) const { return std::filesystem::exists(folder.File(name)); }
