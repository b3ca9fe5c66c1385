/*
 * Loads the list of promoted applications, leaves out the installed ones and downloads their icons
 * and one featured full-screen picture. Awake claims the single instance and registers the default
 * list; the routine begun in Start waits for the remote data, then LoadMoregame parses it and
 * starts the downloads. These fill MoregameLoaded and featureImage over later frames, so a reader
 * must expect either to be still empty. The full screen and the icon row take their pictures and
 * links from here.
 */
#include "Services/MoreGame/MoregameManager.h"

#include <cctype>

#include "Services/APIExtention.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/API.h"
#include "Services/FirebaseRemote.h"
#include "Services/MoreGame/MoreGameFullManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/net/UrlOpener.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/storage/Preferences.h"

namespace Tollvar {
namespace {
using FirebaseService::APIExtention;
using FirebaseService::FirebaseRemote;

std::string Corrected(const std::string& text) { return APIExtention::CorrectString(text).value_or(""); }
}  // namespace

// Without a tracking manager the event is dropped, so callers need no check of their own.
void MoregameManager::TrackGame(const char* event, const std::string& gameName) {
    if (!Analytics::TrackingManager::IsInstanceValid()) return;
    Analytics::AnalyticMap map{{"GameName", gameName}};
    Analytics::TrackingManager::Instance()->TrackEvent(event, &map);
}

void MoregameManager::Awake() {
    // A missing key reads as 0, which marks the first launch. The key is written at once, but
    // openFirstTime stays true on this object, so ShowMoregameFull shows nothing in that run
    // unless forced.
    openFirstTime = engine::Preferences::GetInt(kFirstOpenKey, 0) == 0;
    if (openFirstTime) engine::Preferences::SetInt(kFirstOpenKey, 1);
    // A second manager destroys its own object and leaves Instance alone. Its defaultsHandler_
    // stays -1, so its OnDestroy has no handler to remove.
    if (Instance != nullptr && Instance.Get() != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    Instance = engine::Ref<MoregameManager>(this);
    if (auto text = engine::Resources::LoadText(kDefaultsFile)) {
        // One file feeds both platform lists; when ParseList rejects the text, both stay as they
        // were.
        if (auto list = ParseList(*text)) AndroidMoregameInfors = IosMoregameInfors = *list;
    } else {
        engine::Log::Warning(std::string("MoregameManager: no ") + kDefaultsFile + "; the default list is empty");
    }
    engine::Ref<MoregameManager> self(this);
    defaultsHandler_ = FirebaseRemote::AddOnSetDefault([self](FirebaseRemote::DefaultsMap& defaults) {
        if (self != nullptr) self->InitDefaultMoregame(defaults);
    });
}

void MoregameManager::Start() {
    // A duplicate that is about to be destroyed must not start a second load.
    if (Instance.Get() == this) StartRoutine("WaitRemoteData", WaitRemoteData());
}

void MoregameManager::OnDestroy() {
    if (defaultsHandler_ >= 0) FirebaseRemote::RemoveOnSetDefault(defaultsHandler_);
    // The check keeps a dying duplicate from clearing the surviving manager's Instance.
    if (Instance.Get() == this) Instance = {};
}

// The list is stored as JSON text under the key that LoadMoregame reads, so it must keep the
// format that ParseList accepts.
void MoregameManager::InitDefaultMoregame(std::map<std::string, std::string>& defaults) const {
    // On Android and iOS the list of that platform; the desktop build counts as Android.
    if (API::IsAndroid())
        defaults[kKey] = engine::JsonCodec::Dump(engine::JsonCodec::Write(AndroidMoregameInfors));
    else if (API::IsIOS())
        defaults[kKey] = engine::JsonCodec::Dump(engine::JsonCodec::Write(IosMoregameInfors));
}

engine::Routine MoregameManager::WaitRemoteData() {
    // The instance test comes first because the condition can be polled before FirebaseRemote
    // exists.
    auto parsed = engine::WaitUntil([] {
        return FirebaseRemote::IsInstanceValid() && FirebaseRemote::Instance()->IsFirebaseGetDataCompleted();
    });
    co_await parsed;
    LoadMoregame();
}

// Codec exceptions end here and become nullopt, so neither Awake nor LoadMoregame has to catch
// anything.
std::optional<MoregameInfors> MoregameManager::ParseList(const std::string& text) {
    try {
        return engine::JsonCodec::Parse<MoregameInfors>(text);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("MoregameManager: the list is unusable: ") + e.what());
        return std::nullopt;
    }
}

void MoregameManager::LoadMoregame() {
    std::string value =
        FirebaseRemote::IsInstanceValid() ? Corrected(FirebaseRemote::Instance()->GetString(kKey)) : std::string();
    API::ApiDebug("FirebaseRemote - key " + std::string(kKey) + "\n" + FirebaseRemote::LogPreview(value));
    auto parsed = ParseList(value);
    // Returning before any member is touched keeps the earlier lists and IsMoregameLoaded as they
    // were.
    if (!parsed) return;
    moregameInfors = *parsed;

    _moregameCanUse.clear();
    auto api = API::IsInstanceValid() ? API::Instance() : engine::Ref<API>();
    for (auto& info : moregameInfors.Moregames) {
        std::string package = GetPackage(info.GameLink);
        // An application is left out only when an API instance exists and the link yields a
        // package id; in doubt it stays in the list.
        if (api != nullptr && !package.empty() && api->IsAppInstalled(package)) continue;
        _moregameCanUse.push_back(info);
        StartRoutine(DownloadIcon(info));
    }
    // When all are installed the whole list is used instead, so the next check returns only if the
    // list itself is empty.
    if (_moregameCanUse.empty()) _moregameCanUse = moregameInfors.Moregames;
    if (_moregameCanUse.empty()) return;

    // The search covers the whole list, installed applications included. A Feature flag wins over
    // position: if only the third entry has it, the third is taken even when the first has a
    // FullLink. Without a flag, the first entry with a non-empty FullLink is taken.
    featureItem.reset();
    for (auto& info : moregameInfors.Moregames)
        if (info.Feature) {
            featureItem = info;
            break;
        }
    if (!featureItem)
        for (auto& info : moregameInfors.Moregames)
            if (!Corrected(info.FullLink).empty()) {
                featureItem = info;
                break;
            }
    // Only the usable list is shuffled; moregameInfors keeps its order, on which the search above
    // depends.
    APIExtention::Shuffle(_moregameCanUse);
    IsMoregameLoaded = true;
    LoadMoregameFull();
}

void MoregameManager::LoadMoregameFull() {
    // Each load of the list allows the full screen to be shown once more.
    FullMoregameShowed = false;
    if (!featureItem) return;
    std::string link = Corrected(featureItem->Portrait ? featureItem->FullPortraitLink : featureItem->FullLink);
    if (!link.empty()) StartRoutine(DownloadFull(link));
}

// The record is taken by value because the routine goes on over later frames, when the list
// element it came from may be gone.
engine::Routine MoregameManager::DownloadIcon(MoregameInfor info) {
    ++pending_;
    auto def = downloads.icon;
    def.url = info.IconLink;
    auto request = engine::WebRequest::Get(def);
    while (!request->Poll()) co_await engine::NextFrame();
    // Lowered before the exits below, so a failed download is no longer counted as pending either.
    --pending_;
    if (!request->Succeeded()) co_return;
    auto image = engine::ImageDecoder::Decode(request->Body(), downloads.iconImage);
    std::string package = GetPackage(info.GameLink);
    // The first picture of a package is kept. Entries are not replaced here, so pointers given out
    // by GetTextureWithMoreGameInfor stay valid while other icons arrive.
    if (!image || package.empty() || MoregameLoaded.count(package)) co_return;
    // The sprite must be made before the next line moves the pixels out of image.
    SetPicture(IconSpriteName(package), *image);
    MoregameLoaded.emplace(package, std::move(*image));
}

void MoregameManager::SetPicture(const std::string& name, const engine::DecodedImage& image) {
    engine::SpriteLibrary::SetPicture(name, engine::Sprite::FromPixels(name, image.width, image.height, image.pixels));
}

engine::Routine MoregameManager::DownloadFull(std::string url) {
    ++pending_;
    auto def = downloads.full;
    def.url = url;
    auto request = engine::WebRequest::Get(def);
    while (!request->Poll()) co_await engine::NextFrame();
    --pending_;
    if (!request->Succeeded()) co_return;
    // A body that cannot be decoded empties featureImage, while a failed request returns above and
    // leaves it unchanged.
    featureImage = engine::ImageDecoder::Decode(request->Body(), downloads.fullImage);
    if (featureImage) engine::Log::Info("Moregame full loaded");
}

// The pointer leads into MoregameLoaded and lives as long as that entry. A link without a package
// id looks up the empty key, which DownloadIcon does not store, and so gives null.
const engine::DecodedImage* MoregameManager::GetTextureWithMoreGameInfor(const MoregameInfor& info) const {
    auto it = MoregameLoaded.find(GetPackage(info.GameLink));
    return it == MoregameLoaded.end() ? nullptr : &it->second;
}

bool MoregameManager::IsValidPackage(const std::string& id) {
    if (id.empty() || id.size() > 255) return false;
    // The unsigned type matters: passing a negative char to isalnum is undefined.
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '.' && c != '_') return false;
    return true;
}

// Except on iOS the store prefix is cut off first, so the prefix followed by "com.example.game"
// gives "com.example.game". With "&hl=en" behind it the '&' fails IsValidPackage and the result is
// empty. A bare id passes unchanged, and an empty link gives an empty result without a warning.
std::string MoregameManager::GetPackage(const std::string& link) {
    std::string id = link;
    if (!API::IsIOS() && link.rfind(StoreLinkPrefix, 0) == 0) id = link.substr(std::string(StoreLinkPrefix).size());
    if (IsValidPackage(id)) return id;
    if (!link.empty()) engine::Log::Warning("MoregameManager: not a store link with a package id: " + link);
    return {};
}

std::string MoregameManager::StoreLink(const std::string& gameLink) {
    if (API::IsIOS()) return engine::UrlOpener::IsAllowed(gameLink) ? gameLink : std::string();
    std::string package = GetPackage(gameLink);
    return package.empty() ? std::string() : StoreLinkPrefix + package;
}

// Returns without calling callBack when the screen was already shown or this is the first run,
// unless forced; a missing picture, item or template calls it with false.
void MoregameManager::ShowMoregameFull(std::function<void(bool)> callBack, bool forceFirstTime) {
    if ((FullMoregameShowed || openFirstTime) && !forceFirstTime) return;
    if (!featureImage || !featureItem) {
        if (callBack) callBack(false);
        return;
    }
    auto object = engine::Templates::Instantiate(kFullTemplate, GetTransform());
    auto full = object != nullptr ? object->GetComponentInChildren<MoreGameFullManager>() : engine::Ref<MoreGameFullManager>();
    if (full == nullptr) {
        engine::Log::Error(std::string("MoregameManager: no template ") + kFullTemplate);
        if (callBack) callBack(false);
        return;
    }
    // The screen gets its own copy, from which OnClick reads the link and name, so a later reload
    // of featureItem does not change what a tap opens.
    full->Infor = *featureItem;
    full->ShowMoregame(*featureImage, std::move(callBack), forceFirstTime, featureItem->Portrait);
    // Set only once the screen is up, so an attempt that failed above can be repeated.
    FullMoregameShowed = true;
    TrackGame("Moregame_Impression", featureItem->GameName);
}

void MoregameManager::OnClick(MoreGameFullManager& item) {
    std::string link = StoreLink(item.Infor.GameLink);
    if (!link.empty()) engine::UrlOpener::Open(link);
    TrackGame("Moregame_Click", item.Infor.GameName);
}

}  // namespace Tollvar
