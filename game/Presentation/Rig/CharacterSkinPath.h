#pragma once

namespace GameTool {

// Part-name prefixes of the screens, the modes and the death body; a part is the prefix followed
// by the id (CharSkinPath::PartName).
class CharacterSkinPath {
public:
    static constexpr const char* SkinCharacterPath = "Char/B";        // player body skin
    static constexpr const char* SkinCharacterBotPath = "Char/A";     // bot body skin
    static constexpr const char* WeaponPath = "weapon";
    static constexpr const char* SkinCharacterDiePath = "skin/B";     // death body of a player skin
    static constexpr const char* SkinCharacterBotDiePath = "skin/A";  // death body of a bot skin
};

}  // namespace GameTool
