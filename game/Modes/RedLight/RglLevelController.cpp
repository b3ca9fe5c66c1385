/*
 * Runs the race from loading its tables to the victory or defeat event. Start loads the level and
 * its songs and checks them; PlayGame then starts the doll and a countdown routine that loses one
 * second at a time and hands over to the doll when time is up. Walkers are tracked in separate
 * lists, for those alive, those still racing and those caught moving, and the player's leaving the
 * racing list decides the outcome. Revive puts the player back into the lists and restarts what
 * had stopped. The clock also picks the doll's song, so changes to the time change the songs too.
 */
#include "Modes/RedLight/RglLevelController.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "Data/Profile/GameData.h"
#include "GameTool/AbbrevationUtility.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Audio/VibrationManager.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "GameTool/Scenes/SceneLoadManager.h"
#include "GameTool/Utils.h"
#include "Modes/Base/GameManager.h"
#include "Modes/RedLight/BossSlowMurkaController.h"
#include "Modes/RedLight/CharacterRglController.h"
#include "Modes/RedLight/RglMenu.h"
#include "Services/FirebaseRemote.h"
#include "engine/audio/AudioBank.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace Modes {

using GameTool::GameData;
using GameTool::LevelTypeRedGreenLight;

namespace {
// Gives an empty ref when there is no HUD, so callers test the result and the race runs on without
// one.
engine::Ref<RglMenu> Hud() { return RglMenu::IsInstanceValid() ? RglMenu::Instance() : engine::Ref<RglMenu>(); }

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
// Skips null and items already listed, so adding a walker twice, as a revive may do, does not
// count it twice.
template <class Item>
void AddOnce(std::vector<Item>& list, const Item& item) {
    if (item != nullptr && !Contains(list, item)) list.push_back(item);
}
// Tells whether the item was there, which lets callers act on the first removal and ignore a
// repeated one.
template <class Item>
bool RemoveFrom(std::vector<Item>& list, const Item& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
}  // namespace

engine::AudioClipPtr RglLevelController::SongClip(const std::string& name) const {
    // An unreadable song table leaves songs_ empty, and then no name finds a clip.
    engine::AudioClipPtr clip = songs_ ? songs_->Clip(name) : nullptr;
    if (clip == nullptr) engine::Log::Error("RglLevelController: no song " + name + " in " + RedLightRules::kSongTable);
    return clip;
}

void RglLevelController::Start() {
    // Copied before anyone can leave the race, since listAllCharacterAlive shrinks with each
    // death.
    walkers_ = listAllCharacterAlive;
    levelRglData = GameTool::LevelRedGreenLightData::Load();
    songs_ = engine::AudioBank::Load(RedLightRules::kSongTable);
    if (GameData::IsInstanceValid()) {
        auto data = GameData::Instance();
        int index = data->mapModeResourceData.IndexOfMapWithNight(data->CurrentNight());
        // A night that is not in the map gives an index below 0, which is read as the first entry.
        levelPlayInfoData = data->GetLevelPlayInfoData(std::max(index, 0));
    }
    // Checked after the tables, the songs and the profile are loaded, because ContentFault reads
    // all three. On a fault the level info, clock and names stay unset, and broken_ keeps PlayGame
    // from starting.
    if (std::string fault = ContentFault(); !fault.empty()) {
        GoHome(fault);
        return;
    }
    // A race without a saved profile counts as 0 wins.
    levelInfo = levelRglData.LevelForVictoryCount(levelPlayInfoData != nullptr ? levelPlayInfoData->victoryCount : 0);
    isTimeUp_ = false;
    maxTimeCountdown = currentTimeCountdown = levelInfo.timeMaxPlay;
    NameWalkers();
    if (auto hud = Hud()) hud->SetTimeCountdownText(GameTool::AbbrevationUtility::AbbrevationTimeAuto(currentTimeCountdown));
}

// The first fault found is returned. The empty table and the negative win count are ruled out
// before LevelForVictoryCount is asked for a row.
std::string RglLevelController::ContentFault() const {
    if (levelRglData.allLevelInfo.empty()) return "the level table has no level";
    if (levelPlayInfoData != nullptr && levelPlayInfoData->victoryCount < 0)
        return "the saved win count is " + std::to_string(levelPlayInfoData->victoryCount);
    if (bossSlowMurkaController == nullptr) return "the level has no doll";
    if (bossSlowMurkaController->BeamCount() < 2)
        return "the doll has " + std::to_string(bossSlowMurkaController->BeamCount()) + " beams, it needs 2";
    const auto& level = levelRglData.LevelForVictoryCount(levelPlayInfoData != nullptr ? levelPlayInfoData->victoryCount : 0);
    // Gathers the songs this level can ask for, from the shared random list or its own rows, so
    // that a missing one shows up before the race and not in the middle of a turn.
    std::vector<std::string> songs;
    if (level.levelType == LevelTypeRedGreenLight::Random) {
        songs = levelRglData.listSoundOfTurnRandom;
        if (songs.empty()) return "the random level " + level.levelName + " has no songs to draw from";
    } else {
        for (const auto& row : level.listConfigTimeAttackNormal) songs.push_back(row.soundOfTurn);
        if (songs.empty()) return "the level " + level.levelName + " has no song rows";
    }
    for (const std::string& song : songs)
        if (SongClip(song) == nullptr) return "the level " + level.levelName + " names the missing song " + song;
    return {};
}

void RglLevelController::GoHome(const std::string& why) {
    broken_ = true;
    engine::Log::Error("RglLevelController: the red-light race cannot be played (" + why + "); back home");
    if (GameTool::SceneLoadManager::IsInstanceValid()) GameTool::SceneLoadManager::Instance()->LoadSceneHome();
}

std::string RglLevelController::GeneratedName(const std::vector<std::string>& used) {
    // Up to 100 draws look for a free four-digit number, such as "Player #0042". If all are taken,
    // the number is 10000 plus the count of used names: 8 used give "Player #10008", which has
    // five digits and so cannot equal a four-digit draw.
    for (int attempt = 0; attempt < 100; ++attempt) {
        char text[16];
        std::snprintf(text, sizeof text, "Player #%04d", engine::Random::Range(0, 10000));
        if (!Contains(used, std::string(text))) return text;
    }
    return "Player #" + std::to_string(10000 + used.size());
}

// Collects the listed names not yet taken, leaving out empty ones and repeats so that a name
// listed twice has no better odds. With none left, the name is generated.
std::string RglLevelController::DrawName() {
    std::vector<std::string> fresh;
    for (const std::string& name : GameData::ListNamePlayerRandom())
        if (!name.empty() && !Contains(listNamePlayer, name) && !Contains(fresh, name)) fresh.push_back(name);
    return fresh.empty() ? GeneratedName(listNamePlayer) : GameTool::Utils::GetRandom(fresh);
}

void RglLevelController::NameWalkers() {
    // A race started without the splash reads the remote list itself.
    if (GameData::ListNamePlayerRandom().empty() && GameData::IsInstanceValid()) GameData::Instance()->LoadAsset();
    // Every walker has a name of its own; the player's slot uses one up but keeps the profile's.
    for (const Walker& walker : listAllCharacterAlive) {
        std::string name = DrawName();
        // Recorded before the next draw, because DrawName reads this list to see which names are
        // taken.
        listNamePlayer.push_back(name);
        if (walker != nullptr && walker != characterControl) walker->SetNameCharacter(name);
    }
}

void RglLevelController::PlayGame() {
    if (broken_) return;
    if (bossSlowMurkaController != nullptr) bossSlowMurkaController->BossStart();
    if (auto hud = Hud()) {
        ShowCountdown();
        hud->EffectShowTimeCountdown();
        RefreshAliveLabel();
        hud->EffectShowCharacterAlive();
    }
    // Revive starts the countdown under the same name. Two of them running at once would take 2
    // from the clock each second.
    RestartRoutine("CountdownTimePlay", CountdownTimePlay());
}

void RglLevelController::ShowCountdown() {
    if (auto hud = Hud()) hud->SetTimeCountdownText(GameTool::AbbrevationUtility::AbbrevationTimeAuto(currentTimeCountdown));
}

void RglLevelController::RefreshAliveLabel() {
    if (auto hud = Hud()) hud->SetCharacterAliveText("ALIVE: " + std::to_string(listAllCharacterAlive.size()));
}

void RglLevelController::TimeWarning() {
    if (auto hud = Hud()) hud->EffectTimeUp();
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::WarningTime, 1);
    if (GameTool::VibrationManager::IsInstanceValid())
        GameTool::VibrationManager::Instance()->Vibrate(GameTool::HapticType::MediumImpact);
}

// The wait comes first, so the starting value stays up for a full second. The clock is a member
// read anew after each wait, so time added by SetMoreTime or Revive counts from the next tick. The
// routine ends at zero, and a revive after that has to start a new one.
engine::Routine RglLevelController::CountdownTimePlay() {
    while (true) {
        co_await GameData::DelayFor1s;
        currentTimeCountdown -= 1;
        if (currentTimeCountdown <= 0) {
            currentTimeCountdown = 0;
            TimeWarning();
            if (auto hud = Hud()) hud->SetTimeCountdownText("TIME UP");
            // Set before the doll is called, so that code run from PatrolIfTimeup already sees the
            // time as up.
            isTimeUp_ = true;
            if (bossSlowMurkaController != nullptr) bossSlowMurkaController->PatrolIfTimeup();
            co_return;
        }
        ShowCountdown();
        // The flash follows the new text. With warningFrom at 5 it comes at 5, 4, 3, 2 and 1, and
        // the branch above gives the last one at 0.
        if (currentTimeCountdown <= rules_->warningFrom) TimeWarning();
    }
}

void RglLevelController::MoveCharacter() {
    // Loops over a copy, so a walker that leaves the list during its StartRun cannot upset the
    // loop. The player is passed over here and in StopCharacter: the doll's cycle drives the bots
    // alone.
    for (const Walker& walker : std::vector<Walker>(listCharacterNotVictoryAlive))
        if (walker != nullptr && walker != characterControl) walker->StartRun();
}

void RglLevelController::StopCharacter() {
    for (const Walker& walker : std::vector<Walker>(listCharacterNotVictoryAlive))
        if (walker != nullptr && walker != characterControl) walker->StopRun();
}

// The flag changes at once while the overlay takes half a second to fade, so the rule is already
// in force before the colour has settled. Without an overlay the flag still works.
void RglLevelController::SetPatrol(bool value) {
    isPatroling_ = value;
    if (scanSpriteRender == nullptr) return;
    // Ends a fade still running, which would otherwise pull the colour the other way at the same
    // time.
    engine::Tweens::KillByTarget(scanSpriteRender);
    engine::Tweens::DOColor(scanSpriteRender, value ? colorPatrol : colorSafe, 0.5f).SetEase(engine::Ease::Linear);
}

// Also stores the clip in currentAudio, which DurationOfAudioPartrol reads. On a Random level a
// second call draws again and may replace the song being played, so call it once per turn.
engine::AudioClipPtr RglLevelController::GetCurrentAudioClipToPatrol() {
    std::string song;
    if (levelInfo.levelType == LevelTypeRedGreenLight::Random) {
        if (!levelRglData.listSoundOfTurnRandom.empty()) song = GameTool::Utils::GetRandom(levelRglData.listSoundOfTurnRandom);
    } else if (!levelInfo.listConfigTimeAttackNormal.empty()) {
        int elapsed = maxTimeCountdown - currentTimeCountdown;
        const auto& rows = levelInfo.listConfigTimeAttackNormal;
        // Takes the first row whose end time is not yet passed, so rows must be sorted by rising
        // end time. With ends at 10, 20 and 30, an elapsed 10 gives the first row, 11 the second,
        // and 35 falls back to the last.
        auto row = std::find_if(rows.begin(), rows.end(),
                                [elapsed](const auto& r) { return r.endTimeOfTurnChangeSpeedAttack >= elapsed; });
        song = (row != rows.end() ? *row : rows.back()).soundOfTurn;
    }
    currentAudio = song.empty() ? nullptr : SongClip(song);
    return currentAudio;
}

void RglLevelController::PlayAudioPatrol() {
    auto clip = GetCurrentAudioClipToPatrol();
    if (clip != nullptr && GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(clip, 1);
}

// Measures the clip chosen last, so it belongs after PlayAudioPatrol; it is 0 when no song was
// chosen or found.
float RglLevelController::DurationOfAudioPartrol() const {
    return currentAudio != nullptr ? static_cast<float>(currentAudio->Length()) : 0.f;
}

void RglLevelController::AddCharacterMoving(const Walker& walker) { AddOnce(listCharacterRglMovingIfPatrol, walker); }

void RglLevelController::RemoveCharacterMoving(const Walker& walker) { RemoveFrom(listCharacterRglMovingIfPatrol, walker); }

void RglLevelController::AddCharacterAllAlive(const Walker& walker) {
    AddOnce(listAllCharacterAlive, walker);
    RefreshAliveLabel();
}

void RglLevelController::RemoveCharacterAllAlive(const Walker& walker) {
    // Finishing does not lead here: RemoveCharacterIfVictory leaves this list alone, so a walker
    // at the finish still counts in the ALIVE label.
    RemoveFrom(listAllCharacterAlive, walker);
    RefreshAliveLabel();
}

void RglLevelController::AddCharacterNotVictory(const Walker& walker) { AddOnce(listCharacterNotVictoryAlive, walker); }

void RglLevelController::RemoveCharacterNotVictory(const Walker& walker) {
    // A walker that already finished or died is no longer listed, so a late or repeated death has
    // no effect. A bot's death ends here too, after its removal.
    if (!RemoveFrom(listCharacterNotVictoryAlive, walker) || walker != characterControl) return;
    // With the limit at 10, a death at 11 seconds offers the revive and one at exactly 10 loses.
    if (currentTimeCountdown > rules_->reviveOfferAbove) {
        if (GameManager::IsInstanceValid()) GameManager::Instance()->CheckRevive();
    } else {
        GameTool::PostEvent(this, GameTool::EventID::Lose);
    }
}

void RglLevelController::RemoveCharacterIfVictory(const Walker& walker) {
    // Shares its list with RemoveCharacterNotVictory, so whichever takes the player out first
    // decides, and a finish after a death posts no victory.
    if (!RemoveFrom(listCharacterNotVictoryAlive, walker)) return;
    if (walker == characterControl) GameTool::PostEvent(this, GameTool::EventID::Victory);
}

void RglLevelController::Revive() {
    // Kept aside because isTimeUp_ is cleared below, while the doll's restart at the end still
    // depends on it.
    bool afterTimeUp = isTimeUp_;
    if (afterTimeUp) {
        currentTimeCountdown = rules_->reviveAfterTimeUp;
        isTimeUp_ = false;
        RestartRoutine("CountdownTimePlay", CountdownTimePlay());
    } else if (currentTimeCountdown < rules_->reviveLowTime) {
        // With the default limit of 6, a clock at 4 goes to 14 and one at 6 stays.
        // maxTimeCountdown is not raised, so the elapsed time falls as well, from 26 to 16 in a
        // 30-second level, and the songs go back to an earlier row.
        currentTimeCountdown += rules_->reviveBonus;
    }
    ShowCountdown();
    if (characterControl != nullptr) {
        characterControl->Revive();
        // The player is back in both lists before BossStart below, so the doll restarts with
        // someone to watch.
        AddCharacterAllAlive(characterControl);
        AddCharacterNotVictory(characterControl);
    }
    // The doll resumes: after time-up it starts over with the player back in the race; otherwise
    // it starts again only when it had stopped for want of anyone left to watch.
    auto doll = bossSlowMurkaController;
    if (doll == nullptr) return;
    if (afterTimeUp || doll->IsResting()) doll->BossStart();
}

// Must come after Start, which sets both clocks from the level and would drop the added seconds.
// Without the remote service or its config nothing is added.
void RglLevelController::SetMoreTime() {
    int seconds = 0;
    if (Tollvar::FirebaseService::FirebaseRemote::IsInstanceValid())
        if (auto config = Tollvar::FirebaseService::FirebaseRemote::Instance()->GetBoosterNormalConfig())
            seconds = config->MoreTimeBooster;
    if (seconds < 0) {
        engine::Log::Warning("RglLevelController: MoreTimeBooster is " + std::to_string(seconds) + "; counted as 0");
        seconds = 0;
    }
    // Both clocks grow together, so the elapsed time that picks the song stays the same: 30 and 20
    // with 10 more become 40 and 30, still 10 seconds in.
    maxTimeCountdown += seconds;
    currentTimeCountdown += seconds;
    ShowCountdown();
}

}  // namespace Modes
