#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

// The task scripts live in tests/app/e2e/tasks: found from the content folder the test run names
// (the source path of this file may be relative to the build folder).
inline std::string TaskScriptPath(const std::string& task) {
    std::filesystem::path here = std::filesystem::absolute(std::filesystem::path(__FILE__).parent_path());
    if (const char* content = std::getenv("NC_CONTENT_DIR"))
        here = std::filesystem::path(content).parent_path() / "tests" / "app" / "e2e";
    return (here / "tasks" / (task + ".script")).string();
}
