/*
 * Builds the list of names that the content check compares with the skeleton files. Fixed clip
 * names come from the animation state tables or are written out here, while skin names are
 * generated from a path prefix and a running id. ForGame puts these lists together into one entry
 * per skeleton file, reading the skin tables' sizes at the time of the call. A clip, event or skin
 * that game code starts to use has to be added here, or be in a table read here, for the check to
 * cover it.
 */
#include "Presentation/Rig/RigNameRequirements.h"

#include "Data/Profile/GameData.h"
#include "Presentation/Rig/CharSkinPath.h"
#include "Presentation/Rig/CharacterAnimState.h"
#include "Presentation/Rig/CharacterSkinPath.h"
#include "Presentation/Rig/PetAnimState.h"

namespace GameTool {
namespace {
using Names = std::vector<std::string>;

// A template, so that it takes the state tables' arrays and the std::array lists written in place,
// whatever their length.
template <class Array>
void Append(Names& names, const Array& values) {
    for (const char* v : values) names.emplace_back(v);
}

// Ids run from 0 to count - 1, so a count of 0 gives no names.
Names PartNames(const char* prefix, int count) {
    Names names;
    for (int id = 0; id < count; ++id) names.push_back(CharSkinPath::PartName(prefix, id));
    return names;
}

// The first list is taken by value, so a caller's named list stays unchanged; ForGame uses bodies
// again after joining it.
Names Join(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every animation of the crew figure's name table, and the night states' own clips.
Names CrewAnimations() {
    using A = CharacterAnimState;
    Names names = {A::Idle, A::Die, A::Hit, A::Attack, A::Walk, A::JumpUp, A::JumpDown, A::JumpUpParkure,
                   A::JumpDownParkure, A::SlideIn, A::SlideLoop, A::SlideOut, A::Caught, A::Fall, A::DieWobbo,
                   A::DieTessla, A::Lose, A::DieBird, A::DieKrondo};
    Append(names, A::Run);
    Append(names, A::RunClawkit);
    Append(names, A::RunItem);
    Append(names, A::Dance);
    Append(names, A::Pose);
    // The night figure's states (idle and run while carrying, lying dead, caught, stunned).
    Append(names, std::array{"idle_bird", "run_bird", "run_bird2", "fx", "caught_idle", "caught_run", "stun"});
    return names;
}

// The monster clips every night monster plays, plus the chaser's and the defeat popup's.
const Names kMonsterAnimations = {"idle", "run", "walk", "attack_miss", "attack", "scan", "idle_carry", "run_carry",
                                  "lose", "angry", "angry_loop", "attack_moderun"};
const Names kMonsterEvents = {"l", "r", "attack"};
const Names kMonsterKinds = {"Wobbo", "Tessla", "Cratey", "QuilloBird", "KrondoBront",
                             "Sivvy", "SlowMurka", "Dorvo", "Tiggo"};
}  // namespace

std::vector<RigNameRequirement> RigNameRequirements::ForGame() {
    // At least 28 player skins are required even when the table is shorter: 20 entries still give
    // 28 names, and 35 give 35. Bot skins have no such minimum.
    const int skins = int(GameData::ListIdSkin.size()) > 28 ? int(GameData::ListIdSkin.size()) : 28;
    const int botSkins = int(GameData::ListIdBotSkin.size());
    Names bodies = Join(PartNames(CharSkinPath::CharacterControlPath, skins), PartNames(CharSkinPath::CharacterAIPath, botSkins));
    Names carried = PartNames(CharSkinPath::BirdPath, 6);
    carried.push_back(std::string(CharSkinPath::TubePath) + "tube");
    carried.push_back(std::string(CharSkinPath::TubePath) + "tube_check");

    std::vector<RigNameRequirement> all;
    all.push_back({"Crew/Character", CrewAnimations(), {"hit", "footstep"}, Join(bodies, carried)});
    // The same bodies are asked of this skeleton as of Crew/Character, but without the carried
    // parts.
    all.push_back({"Crew/Straw", {"straw", "straw_caught"}, {}, bodies});
    all.push_back({"Crew/CharacterDie", {"die_green"}, {},
                   Join(PartNames(CharacterSkinPath::SkinCharacterDiePath, skins),
                        PartNames(CharacterSkinPath::SkinCharacterBotDiePath, botSkins))});
    for (const std::string& kind : kMonsterKinds) {
        // A fresh copy for each kind, so the extra clips added below don't carry over to the next
        // monster. KrondoBront ends with 12 + 3 = 15 names, and the kind after it starts again
        // from 12.
        Names animations = kMonsterAnimations;
        if (kind == "KrondoBront") Append(animations, std::array{"jump", "idle_top", "attack_top"});
        if (kind == "SlowMurka") Append(animations, std::array{"turn", "turn_back"});
        if (kind == "Dorvo") animations.push_back("talk");
        all.push_back({"Monsters/" + kind, animations, kMonsterEvents, {"default"}});
        // Each kind needs two files, such as Monsters/Wobbo and Monsters/Wobbo_Fear, so the nine
        // kinds give 18 entries.
        all.push_back({"Monsters/" + kind + "_Fear", {"fear"}, {}, {"default"}});
    }
    // An empty list asks for nothing: here neither events nor skins are compared, but the file
    // itself must still load.
    all.push_back({"Monsters/CaptainZelmo", {"idle1", "idle2", "idle3", "idle4", "hit"}, {}, {}});
    // Only the first of the run clips is required of this figure, where the crew needs the whole
    // array.
    all.push_back({"Monsters/Dummy", {CharacterAnimState::Idle, CharacterAnimState::Run[0], CharacterAnimState::Attack}, {}, {}});
    // Covers Pet_0 to Pet_8; another pet file needs a higher bound here to be checked.
    for (int id = 0; id < 9; ++id)
        all.push_back({"Pets/Pet_" + std::to_string(id),
                       {PetAnimState::Idle, PetAnimState::IdleSad, PetAnimState::IdleSmile, PetAnimState::Run,
                        PetAnimState::RunSmile, PetAnimState::Scare},
                       {},
                       {"default"}});
    all.push_back({"UI/SpeechBubble",
                   {"fun1", "fun2", "fun3", "here", "hurry", "run", "sad1", "sad2", "sad3", "idle"}, {}, {}});
    all.push_back({"UI/TutorialHand", {"hand_on", "hand_loop", "hand_off"}, {}, {}});
    all.push_back({"UI/GiftBox", {"open"}, {}, {}});
    // The same six names, ids 0 to 5, that the crew figure must have among its carried parts.
    all.push_back({"Objects/Key", {"idle"}, {}, PartNames(CharSkinPath::BirdPath, 6)});
    all.push_back({"Modes/Shield", {"spawn", "idle"}, {}, {}});
    all.push_back({"Modes/Flame", {"attack", "idle"}, {}, {}});
    return all;
}

}  // namespace GameTool
