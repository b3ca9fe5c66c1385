#pragma once
#include <nlohmann/json.hpp>

#include "Data/Profile/GameData.h"
#include "engine/core/GameObject.h"
#include "game/GameTool/SaveFixture.h"

// A freshly created profile over an empty data folder (every key file written with its default).
class ProfileFixture : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        profile = engine::GameObject::Create("GameData")->AddComponent<GameTool::GameData>();
    }

    // A key's saved value as read back from its file; null when the file is missing.
    nlohmann::json Saved(GameTool::eData key) const {
        if (!Has(NameOf(key))) return nullptr;
        return nlohmann::json::parse(Plain(key))["value"];
    }
    // Deletes the key's file, so that a later write of the key shows as the file coming back.
    void Forget(GameTool::eData key) const { std::filesystem::remove(folder.File(NameOf(key))); }

    engine::Ref<GameTool::GameData> profile;
};
