#pragma once
#include <string>
#include <string_view>

namespace GameTool {

// Part-name prefixes of the night scene's figures.
class CharSkinPath {
public:
    static constexpr const char* CharacterControlPath = "Char/B";  // a skin of the player skin list
    static constexpr const char* CharacterAIPath = "Char/A";       // a bot skin
    static constexpr const char* ItemsPath = "Item/item";
    static constexpr const char* BirdPath = "Bird/I";  // the carried key-night item, by its icon id
    static constexpr const char* TubePath = "Tube/";

    // The prefix followed directly by the decimal id: ("Char/B", 12) names the part "Char/B12".
    static std::string PartName(std::string_view prefix, int id) { return std::string(prefix) + std::to_string(id); }
};

}  // namespace GameTool
