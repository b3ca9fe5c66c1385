/*
 * Copies the content tree to a temporary folder before each test, makes that copy the engine's
 * content root, and undoes both afterwards. The helpers take paths relative to the copy, so tests
 * can break files without repairing them.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "support/SettingsGuard.h"
#include "support/TempFolder.h"

// A private copy of the shipped content that a test may break; the content folder points at it
// while the test runs.
class ContentFolder : public ::testing::Test {
protected:
    void SetUp() override {
        settings.LogEcho(false);
        settings.LogEnabled(true);
        // Read before the root is redirected below, while it still names the source of the copy.
        shipped_ = engine::Resources::Root();
        temp_ = std::make_unique<TempFolder>();
        folder_ = temp_->Path();
        std::filesystem::copy(shipped_, folder_, std::filesystem::copy_options::recursive);
        settings.ContentRoot(folder_.string());
    }
    void TearDown() override {
        // The settings go back first, so the content root doesn't point at a deleted folder.
        settings.Restore();
        temp_.reset();
    }

    nlohmann::json Read(const std::string& file) const {
        std::ifstream in(folder_ / file);
        return nlohmann::json::parse(in);
    }
    void Write(const std::string& file, const nlohmann::json& doc) const { WriteText(file, doc.dump(2)); }
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // check reads it.
    void WriteText(const std::string& file, const std::string& text) const { std::ofstream(folder_ / file) << text; }
    void Remove(const std::string& file) const { std::filesystem::remove(folder_ / file); }

    SettingsGuard settings;
    std::string shipped_;
    std::unique_ptr<TempFolder> temp_;
    std::filesystem::path folder_;
};
