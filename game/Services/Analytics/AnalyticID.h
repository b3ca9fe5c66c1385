/*
 * Defines the analytics enumerations and the tables that turn their values into text. Each NC_AID
 * list macro takes another macro X and applies it to every name and number pair. The lists are
 * expanded twice: with NC_AID_VALUE they give the enumerators, and with NC_AID_ENTRY the rows of
 * the matching engine::EnumTable. X(shop, 4) thus becomes both shop = 4 and the pair of
 * ScreenID::shop with "shop". A new value needs one edit in its list, while renaming one also
 * changes the text that is sent.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

// The analytics vocabulary. Each enumeration and its name table come from one list; the names
// are what the analytics services receive. Numbers missing from a list are not assigned.

#define NC_AID_SCREEN_I_D(X) \
    X(none, 0) X(home, 1) X(gameplay, 2) X(setting, 3) X(shop, 4) X(skin_shop, 5) X(spin, 6) \
    X(daily_reward, 7) X(victory, 8) X(lose, 9) X(revive, 10) X(pause, 11) X(newSkinPopup, 12) \
    X(selectMode, 13) X(boosterBattle, 14) X(newskin, 15) X(skill, 16) X(special, 17) X(selectmode, 18) \
    X(more_diamond, 19) X(more_coin, 20) X(more_time, 21) X(win_mode_run, 22) X(editProfile, 23) \
    X(booster, 24) X(boosterRunMode, 25) X(gameplayRunMode, 26) X(gameplayRglMode, 27) X(pet_shop, 28) \
    X(challenge_popup, 29) X(victory_challenge_popup, 30)

// The numbers 10 to 13, 22 and 40 are unused. The mode buttons are not one run either: selectMode1
// to selectMode4 are 45 to 48, but selectMode5 is 50. Computing 45 + 4 for the fifth mode would
// give moregame.
#define NC_AID_BUTTON_I_D(X) \
    X(none, 0) X(play, 1) X(home, 2) X(close, 3) X(setting, 4) X(sound, 5) X(music, 6) X(vibration, 7) \
    X(more_coin, 8) X(more_diamond, 9) X(no_thanks, 14) X(get, 15) X(trying, 16) X(select, 17) X(pause, 18) \
    X(replay, 19) X(resume, 20) X(buy_free, 21) X(buy_by_diamond, 23) X(buy_by_coin, 24) X(open_free, 25) \
    X(open_by_ads, 26) X(open_by_coin, 27) X(open_by_diamond, 28) X(x2_reward_free, 29) X(x2_reward_ads, 30) \
    X(get_it, 31) X(continues, 32) X(revive_free, 33) X(revive_ads, 34) X(rewards_free, 35) X(rewards_ads, 36) \
    X(open_spin, 37) X(spin_free, 38) X(spin_ads, 39) X(shop_skin, 41) X(special, 42) X(morecoin, 43) \
    X(morediamond, 44) X(selectMode1, 45) X(selectMode2, 46) X(selectMode3, 47) X(selectMode4, 48) \
    X(moregame, 49) X(selectMode5, 50) X(selectMode6, 51) X(selectMode7, 52) X(randomByCoin, 53) \
    X(randomByDiamond, 54) X(diamond_ads_event, 55) X(pet_shop, 56)

// One set of states serves all ad types; the ad type is passed beside it, as when IronScrManager
// reports a banner click.
#define NC_AID_MONETIZATION_STATE(X) \
    X(none, 0) X(click, 1) X(loaded, 2) X(completed, 3) X(pending, 4) X(load_failed, 5) X(show_failed, 6) \
    X(deny, 7) X(show_success, 8) X(close, 9) X(failed, 10) X(request, 11)

#define NC_AID_ADS_TYPE(X) \
    X(none, 0) X(banner, 1) X(interstitial, 2) X(rewarded, 3)

#define NC_AID_GAME_PLAY_EVENT(X) \
    X(none, 0) X(game_start, 1) X(game_playing, 2) X(game_end, 3)

// These name the parameters of an event rather than their values; the values for state have
// enumerations of their own.
#define NC_AID_GAME_PLAY_PARAM(X) \
    X(none, 0) X(level, 1) X(mode, 2) X(map, 3) X(location, 4) X(state, 5) X(challenge_mode, 6)

// Shares the name revive with the next list but not its number: 4 here, 2 there. Converting
// between the two by number would turn revive into check_point, which is 3, or lose, which is 2.
#define NC_AID_GAME_PLAY_STATE(X) \
    X(none, 0) X(win, 1) X(lose, 2) X(die, 3) X(revive, 4) X(quit, 5) X(skip, 6) X(pause, 7) X(playing, 8)

#define NC_AID_GAME_PLAYING_STATE(X) \
    X(none, 0) X(dead, 1) X(revive, 2) X(check_point, 3) X(lose_times_up, 4)

// The only list here without a none entry: a zero-initialised ScreenState means open, not unset.
#define NC_AID_SCREEN_STATE(X) \
    X(open, 0) X(close, 1)

#define NC_AID_GAME_ECONOMY_STATE(X) \
    X(none, 0) X(spend, 1) X(earn, 2)

#define NC_AID_GAME_SKIN_STATE(X) \
    X(none, 0) X(unlock, 1) X(trying, 2) X(select, 3) X(preview, 4)

#define NC_AID_USE_BEHAVIOUR_STATE(X) \
    X(none, 0) X(app_quit, 1) X(uninstall, 2)

// Runs from 0 to 58 without gaps, so 59 is the next free number. Some names also occur in other
// lists with other numbers: pet_shop is 47 here, 28 in ScreenID and 56 in ButtonID. The text is
// the same for all three, so it does not tell by itself which enumeration it came from.
#define NC_AID_LOCATION_TRACKING(X) \
    X(none, 0) X(main_menu, 1) X(gameplay, 2) X(spin_popup, 3) X(daily_reward_popup, 4) X(skin_popup, 5) \
    X(shop_popup, 6) X(coin_pack_shop, 7) X(diamond_pack_shop, 8) X(coin_ads_shop, 9) X(diamond_ads_shop, 10) \
    X(lose_popup, 11) X(victory_popup, 12) X(x2_reward_victory, 13) X(revive_popup, 14) X(x2_reward_spin, 15) \
    X(unlock_by_diamond_skin_popup, 16) X(unlock_by_coin_skin_popup, 17) X(random_skin_coin, 18) \
    X(random_skin_diamond, 19) X(more_coin_skin_popup, 20) X(unlock_by_ads_skin_popup, 21) \
    X(new_skin_popup, 22) X(more_time_popup, 23) X(booster_popup, 24) X(bonus_diamond_ads_shop, 25) \
    X(x2_daily_reward, 26) X(bonus_x2_daily_reward, 27) X(bonus_more_time, 28) X(bonus_revive_popup, 29) \
    X(setting_back_home, 30) X(bonus_try_skill, 31) X(skill_popup, 32) X(coin_ads_shop_skin, 33) \
    X(bonus_skin_popup, 34) X(bonus_coin_ads_skin_popup, 35) X(bonus_skin_ads_skin_popup, 36) \
    X(unlock_skin_ads_skin_popup, 37) X(bonus_x2_reward_victory, 38) X(close_victory_popup, 39) \
    X(bonus_get_new_skin, 40) X(get_new_skin, 41) X(get_diamond_new_skin, 42) X(spin_ads, 43) \
    X(bonus_spin_ads, 44) X(bonus_x2_reward_spin, 45) X(reward_spin, 46) X(pet_shop, 47) \
    X(bonus_pet_ads_pet_shop, 48) X(unlock_by_ads_pet_shop, 49) X(unlock_pet_ads_pet_shop, 50) \
    X(coin_ads_pet_shop, 51) X(bonus_coin_ads_pet_shop, 52) X(diamond_ads_event_home, 53) \
    X(challenge_popup, 54) X(bring_target, 55) X(next_mode_victory_challenge, 56) \
    X(back_home_victory_challenge, 57) X(victory_challenge_popup, 58)

namespace Tollvar::Analytics::AnalyticID {

// Turns one list item into one enumerator. The comma after the last one is allowed in an enum, so
// the lists need no special final item.
#define NC_AID_VALUE(name, number) name = number,
// Names differ by case alone in places: selectMode is 13 and selectmode is 18, two separate values
// with separate texts.
enum class ScreenID { NC_AID_SCREEN_I_D(NC_AID_VALUE) };
// The enumerations are scoped, which lets none, home, revive and others appear in several of them
// without clashing.
enum class ButtonID { NC_AID_BUTTON_I_D(NC_AID_VALUE) };
enum class MonetizationState { NC_AID_MONETIZATION_STATE(NC_AID_VALUE) };
enum class AdsType { NC_AID_ADS_TYPE(NC_AID_VALUE) };
enum class GamePlayEvent { NC_AID_GAME_PLAY_EVENT(NC_AID_VALUE) };
enum class GamePlayParam { NC_AID_GAME_PLAY_PARAM(NC_AID_VALUE) };
enum class GamePlayState { NC_AID_GAME_PLAY_STATE(NC_AID_VALUE) };
enum class GamePlayingState { NC_AID_GAME_PLAYING_STATE(NC_AID_VALUE) };
enum class ScreenState { NC_AID_SCREEN_STATE(NC_AID_VALUE) };
enum class GameEconomyState { NC_AID_GAME_ECONOMY_STATE(NC_AID_VALUE) };
enum class GameSkinState { NC_AID_GAME_SKIN_STATE(NC_AID_VALUE) };
enum class UseBehaviourState { NC_AID_USE_BEHAVIOUR_STATE(NC_AID_VALUE) };
// The place passed with each ad request has this type, and the ad managers keep it to label later
// events such as clicks.
enum class LocationTracking { NC_AID_LOCATION_TRACKING(NC_AID_VALUE) };
#undef NC_AID_VALUE

// Written by hand instead of from a list, so a new value also has to be added to its table at the
// end of the header.
enum class TrackingType { Screen = 0, Button = 1 };

// Event tokens of a measurement partner whose tracker does nothing here; only first_open is passed.
struct AdjustEventToken {
    // The tokens are compile-time views of string literals, so they can be passed around without
    // copying or lifetime concerns.
    static constexpr std::string_view first_open = "fo0p3n";
    static constexpr std::string_view inter_click = "ic1ck0";
    static constexpr std::string_view inter_impression = "ii0mp1";
    static constexpr std::string_view reward_click = "rc1ck0";
    static constexpr std::string_view reward_completed = "rc0mp1";
    static constexpr std::string_view reward_impression = "ri0mp1";
};

}  // namespace Tollvar::Analytics::AnalyticID

// Turns a list item into a table row, with #name supplying the enumerator's spelling as text. The
// enumeration is written into the macro, so it is undefined and defined again for each table. The
// full path is needed because the tables stand outside the Tollvar namespace.
#define NC_AID_ENTRY(name, number) {Tollvar::Analytics::AnalyticID::ScreenID::name, #name},
// A specialisation must be declared before anything uses the table for that type, so code that
// needs the names has to include this header first.
template <>
struct engine::EnumTable<Tollvar::Analytics::AnalyticID::ScreenID> {
    // The array takes its length from the list, so no count has to be kept in step when a name is
    // added.
    static constexpr std::pair<Tollvar::Analytics::AnalyticID::ScreenID, std::string_view> entries[] = {NC_AID_SCREEN_I_D(NC_AID_ENTRY)};
};
#undef NC_AID_ENTRY
#define NC_AID_ENTRY(name, number) {Tollvar::Analytics::AnalyticID::ButtonID::name, #name},
template <>
struct engine::EnumTable<Tollvar::Analytics::AnalyticID::ButtonID> {
    // Rows follow the order of the list, and position is not the number: no_thanks is 14 but
    // stands at index 10, after the ten rows for 0 to 9. Find a row by comparing its first member,
    // not by indexing.
    static constexpr std::pair<Tollvar::Analytics::AnalyticID::ButtonID, std::string_view> entries[] = {NC_AID_BUTTON_I_D(NC_AID_ENTRY)};
};
#undef NC_AID_ENTRY
#define NC_AID_ENTRY(name, number) {Tollvar::Analytics::AnalyticID::MonetizationState::name, #name},
template <>
struct engine::EnumTable<Tollvar::Analytics::AnalyticID::MonetizationState> {
    static constexpr std::pair<Tollvar::Analytics::AnalyticID::MonetizationState, std::string_view> entries[] = {NC_AID_MONETIZATION_STATE(NC_AID_ENTRY)};
};
#undef NC_AID_ENTRY
#define NC_AID_ENTRY(name, number) {Tollvar::Analytics::AnalyticID::AdsType::name, #name},
template <>
struct engine::EnumTable<Tollvar::Analytics::AnalyticID::AdsType> {
    static constexpr std::pair<Tollvar::Analytics::AnalyticID::AdsType, std::string_view> entries[] = {NC_AID_ADS_TYPE(NC_AID_ENTRY)};
};
#undef NC_AID_ENTRY
#define NC_AID_ENTRY(name, number) {Tollvar::Analytics::AnalyticID::GamePlayEvent::name, #name},
template <>
struct engine::EnumTable<Tollvar::Analytics::AnalyticID::GamePlayEvent> {
    static constexpr std::pair<Tollvar::Analytics::AnalyticID::GamePlayEvent, std::string_view> entries[] = {NC_AID_GAME_PLAY_EVENT(NC_AID_ENTRY)};
};
#undef NC_AID_ENTRY
#define NC_AID_ENTRY(name, number) {Tollvar::Analytics::AnalyticID::GamePlayParam::name, #name},
template <>
struct engine::EnumTable<Tollvar::Analytics::AnalyticID::GamePlayParam> {
    static constexpr std::pair<Tollvar::Analytics::AnalyticID::GamePlayParam, std::string_view> entries[] = {NC_AID_GAME_PLAY_PARAM(NC_AID_ENTRY)};
};
#undef NC_AID_ENTRY
#define NC_AID_ENTRY(name, number) {Tollvar::Analytics::AnalyticID::GamePlayState::name, #name},
template <>
struct engine::EnumTable<Tollvar::Analytics::AnalyticID::GamePlayState> {
    // The first member of each row keeps its enumeration type, so revive from GamePlayingState
    // cannot be looked up here by mistake.
    static constexpr std::pair<Tollvar::Analytics::AnalyticID::GamePlayState, std::string_view> entries[] = {NC_AID_GAME_PLAY_STATE(NC_AID_ENTRY)};
};
#undef NC_AID_ENTRY
#define NC_AID_ENTRY(name, number) {Tollvar::Analytics::AnalyticID::GamePlayingState::name, #name},
template <>
struct engine::EnumTable<Tollvar::Analytics::AnalyticID::GamePlayingState> {
    static constexpr std::pair<Tollvar::Analytics::AnalyticID::GamePlayingState, std::string_view> entries[] = {NC_AID_GAME_PLAYING_STATE(NC_AID_ENTRY)};
};
#undef NC_AID_ENTRY
#define NC_AID_ENTRY(name, number) {Tollvar::Analytics::AnalyticID::ScreenState::name, #name},
template <>
struct engine::EnumTable<Tollvar::Analytics::AnalyticID::ScreenState> {
    // Holds two rows; a number cast to ScreenState from outside the list, such as 2, has no row.
    static constexpr std::pair<Tollvar::Analytics::AnalyticID::ScreenState, std::string_view> entries[] = {NC_AID_SCREEN_STATE(NC_AID_ENTRY)};
};
#undef NC_AID_ENTRY
#define NC_AID_ENTRY(name, number) {Tollvar::Analytics::AnalyticID::GameEconomyState::name, #name},
template <>
struct engine::EnumTable<Tollvar::Analytics::AnalyticID::GameEconomyState> {
    static constexpr std::pair<Tollvar::Analytics::AnalyticID::GameEconomyState, std::string_view> entries[] = {NC_AID_GAME_ECONOMY_STATE(NC_AID_ENTRY)};
};
#undef NC_AID_ENTRY
#define NC_AID_ENTRY(name, number) {Tollvar::Analytics::AnalyticID::GameSkinState::name, #name},
template <>
struct engine::EnumTable<Tollvar::Analytics::AnalyticID::GameSkinState> {
    static constexpr std::pair<Tollvar::Analytics::AnalyticID::GameSkinState, std::string_view> entries[] = {NC_AID_GAME_SKIN_STATE(NC_AID_ENTRY)};
};
#undef NC_AID_ENTRY
#define NC_AID_ENTRY(name, number) {Tollvar::Analytics::AnalyticID::UseBehaviourState::name, #name},
template <>
struct engine::EnumTable<Tollvar::Analytics::AnalyticID::UseBehaviourState> {
    static constexpr std::pair<Tollvar::Analytics::AnalyticID::UseBehaviourState, std::string_view> entries[] = {NC_AID_USE_BEHAVIOUR_STATE(NC_AID_ENTRY)};
};
#undef NC_AID_ENTRY
#define NC_AID_ENTRY(name, number) {Tollvar::Analytics::AnalyticID::LocationTracking::name, #name},
template <>
struct engine::EnumTable<Tollvar::Analytics::AnalyticID::LocationTracking> {
    // Has 59 rows, one for each number from 0 to 58, so here index and number agree as long as new
    // names are added at the end with the next number.
    static constexpr std::pair<Tollvar::Analytics::AnalyticID::LocationTracking, std::string_view> entries[] = {NC_AID_LOCATION_TRACKING(NC_AID_ENTRY)};
};
#undef NC_AID_ENTRY
template <>
struct engine::EnumTable<Tollvar::Analytics::AnalyticID::TrackingType> {
    // Must be kept in step with TrackingType by hand. A value added there without a row here still
    // compiles but has no name in the table.
    static constexpr std::pair<Tollvar::Analytics::AnalyticID::TrackingType, std::string_view> entries[] = {
        {Tollvar::Analytics::AnalyticID::TrackingType::Screen, "Screen"},
        {Tollvar::Analytics::AnalyticID::TrackingType::Button, "Button"}};
};
