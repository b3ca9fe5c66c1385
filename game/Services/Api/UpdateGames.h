#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace Tollvar {

// Opens the store page of an application ("market://details?id=" + package).
class UpdateGames : public engine::Behaviour {
public:
    std::string androidPackage;
    std::string iosAppID;  // not used on this platform

    void OnPressMoreGameButton();
    // The package id is a setting, but it still goes into an address: only the characters a
    // package name may hold are let through.
    static bool IsValidPackage(const std::string& package);
};

}  // namespace Tollvar
