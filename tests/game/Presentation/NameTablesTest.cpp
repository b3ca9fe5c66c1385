/*
 * Pins the strings that code uses to look up skin parts and animations in the skeleton data. Such
 * lookups go by exact text, so a changed prefix, letter case or number would miss its target. One
 * test builds part names from prefix and id, the other gathers the animation names of characters
 * and pets.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Presentation/Rig/CharSkinPath.h"
#include "Presentation/Rig/CharacterAnimState.h"
#include "Presentation/Rig/CharacterSkinPath.h"
#include "Presentation/Rig/PetAnimState.h"

using namespace GameTool;

// The id is written without padding, so 0 gives "Char/B0" and 7 gives "skin/B7".
TEST(NameTables, PartNamesAreThePrefixAndTheDecimalId) {
    EXPECT_EQ(CharSkinPath::PartName(CharacterSkinPath::SkinCharacterPath, 0), "Char/B0");
    EXPECT_EQ(CharSkinPath::PartName(CharacterSkinPath::SkinCharacterBotPath, 27), "Char/A27");
    EXPECT_EQ(CharSkinPath::PartName(CharSkinPath::CharacterControlPath, 12), "Char/B12");
    EXPECT_EQ(CharSkinPath::PartName(CharSkinPath::BirdPath, 3), "Bird/I3");
    EXPECT_EQ(CharSkinPath::PartName(CharacterSkinPath::SkinCharacterDiePath, 7), "skin/B7");
}

TEST(NameTables, AnimationNamesAreLowerCase) {
    using C = CharacterAnimState;
    std::vector<std::string> names = {C::Idle, C::Die, C::Hit, C::Attack, C::Walk, C::JumpUp, C::JumpDown,
                                      C::JumpUpParkure, C::JumpDownParkure, C::SlideIn, C::SlideLoop, C::SlideOut,
                                      C::Caught, C::Fall, C::DieWobbo, C::DieTessla, C::Lose, C::DieBird,
                                      C::DieKrondo, PetAnimState::Idle, PetAnimState::IdleSad,
                                      PetAnimState::IdleSmile, PetAnimState::Run, PetAnimState::RunSmile,
                                      PetAnimState::Scare};
    names.insert(names.end(), C::Run.begin(), C::Run.end());
    names.insert(names.end(), C::RunClawkit.begin(), C::RunClawkit.end());
    names.insert(names.end(), C::RunItem.begin(), C::RunItem.end());
    names.insert(names.end(), C::Dance.begin(), C::Dance.end());
    names.insert(names.end(), C::Pose.begin(), C::Pose.end());
    // 25 single names plus 20 from the five lists; adding or removing a name means updating this
    // total.
    EXPECT_EQ(names.size(), 45u);
    // The cast matters because isupper is undefined for negative char values.
    for (const std::string& name : names)
        for (char ch : name) EXPECT_FALSE(std::isupper(static_cast<unsigned char>(ch))) << name;
    // The array counts from 0 and the names from 1, so index 5 holds "dance_6".
    EXPECT_STREQ(C::Dance[5], "dance_6");
    EXPECT_STREQ(C::Fall, "fall1");
}
