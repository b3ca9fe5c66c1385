/*
 * Keeps one replaceable object per view type and answers queries through it, or through a
 * default-built view while none is installed. Prey, Level and Night look the object up anew at
 * each call, so installing or clearing a part takes effect from the next query.
 */
#include "Monsters/Base/MonsterNight.h"

#include "Data/Profile/GameData.h"
#include "Data/Rules/NightRules.h"

namespace Monsters {

namespace {
template <class View>
std::shared_ptr<const View>& Installed() {
    // One static pointer per View type, empty at first and handed out by reference so that the
    // Install functions can assign to it.
    static std::shared_ptr<const View> view;
    return view;
}

// The result should not be kept across an Install call, which can release the object it refers to.
template <class View>
const View& Current() {
    static const View defaults;
    const auto& view = Installed<View>();
    return view != nullptr ? *view : defaults;
}
}  // namespace

GameTool::NightKind MonsterNight::NightView::Kind() const { return GameTool::NightRules::FromProfile().kind; }

std::optional<GameTool::NightKind> MonsterNight::NightView::NamedKind() const {
    // Without a GameData instance, night 0 is looked up instead.
    int saved = GameTool::GameData::IsInstanceValid() ? GameTool::GameData::Instance()->CurrentNight() : 0;
    return GameTool::NightRules::NamedKind(saved);
}

float MonsterNight::NightView::BoostSpeed() const {
    return GameTool::GameData::CurrentStatsCharacter().skillplayer.plusSpeedMove;
}

const MonsterNight::PreyView& MonsterNight::Prey() { return Current<PreyView>(); }
const MonsterNight::LevelView& MonsterNight::Level() { return Current<LevelView>(); }
const MonsterNight::NightView& MonsterNight::Night() { return Current<NightView>(); }

void MonsterNight::InstallPrey(std::shared_ptr<const PreyView> prey) { Installed<PreyView>() = std::move(prey); }
void MonsterNight::InstallLevel(std::shared_ptr<const LevelView> level) { Installed<LevelView>() = std::move(level); }
void MonsterNight::InstallNight(std::shared_ptr<const NightView> night) { Installed<NightView>() = std::move(night); }
bool MonsterNight::PreyInstalled() { return Installed<PreyView>() != nullptr; }
bool MonsterNight::LevelInstalled() { return Installed<LevelView>() != nullptr; }
bool MonsterNight::NightInstalled() { return Installed<NightView>() != nullptr; }

}  // namespace Monsters
