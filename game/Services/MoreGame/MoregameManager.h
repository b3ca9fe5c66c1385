#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Services/MoreGame/MoregameInfor.h"
#include "engine/core/Behaviour.h"
#include "engine/net/ImageDecoder.h"
#include "engine/net/WebRequest.h"

namespace Tollvar {

class MoreGameFullManager;

// Limits of the cross-promotion downloads (documented defaults).
struct MoregameDownloadDef {
    engine::WebRequestDef icon{.url = "", .timeoutSeconds = 15, .connectTimeoutSeconds = 8, .maxBodyBytes = 1u << 20};
    engine::WebRequestDef full{.url = "", .timeoutSeconds = 20, .connectTimeoutSeconds = 8, .maxBodyBytes = 6u << 20};
    engine::ImageDecodeDef iconImage{.maxWidth = 1024, .maxHeight = 1024};
    engine::ImageDecodeDef fullImage{.maxWidth = 4096, .maxHeight = 4096};
};

// Promotes the publisher's other applications: the remote "moregameInfor" list (its defaults in
// content/moregame_defaults.json) without the installed ones, their icons and the featured
// application's full-screen picture, the once-per-run full screen at the end of the splash. The
// downloaded pictures are drawn: each icon is added to the sprite table as it arrives
// (IconSpriteName), and the full screen draws its picture (kFullSprite).
// One per process, under the persistent root.
class MoregameManager : public engine::Behaviour {
public:
    static constexpr const char* kKey = "moregameInfor";
    static constexpr const char* kFirstOpenKey = "FirstOpenMoreGame";
    static constexpr const char* kDefaultsFile = "moregame_defaults.json";
    static constexpr const char* StoreLinkPrefix = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* kFullTemplate = "MoregameFull";
    static constexpr const char* kFullSprite = "Moregame/Full";

    // The name a downloaded icon is drawn under (a picture of the sprite table).
    static std::string IconSpriteName(const std::string& package) { return "Moregame/Icon/" + package; }
    // Makes a downloaded picture drawable under that name.
    static void SetPicture(const std::string& name, const engine::DecodedImage& image);

    static inline engine::Ref<MoregameManager> Instance;
    static inline std::function<void()> OnMoregameLoaded;
    static inline bool IsMoregameLoaded = false;

    bool IsAddFeatureGameToRandomList = false;
    std::vector<MoregameInfor> _moregameCanUse;
    std::map<std::string, engine::DecodedImage> MoregameLoaded;
    std::optional<engine::DecodedImage> featureImage;
    std::optional<MoregameInfor> featureItem;
    MoregameInfors moregameInfors;
    MoregameInfors AndroidMoregameInfors;
    MoregameInfors IosMoregameInfors;
    bool FullMoregameShowed = false;
    bool openFirstTime = false;
    MoregameDownloadDef downloads;

    void ShowMoregameFull(std::function<void(bool)> callBack, bool forceFirstTime);
    const engine::DecodedImage* GetTextureWithMoreGameInfor(const MoregameInfor& info) const;
    // The package id of a store link; empty (logged) when it is not made of [A-Za-z0-9._].
    static std::string GetPackage(const std::string& link);
    static bool IsValidPackage(const std::string& id);
    // The store link of an application rebuilt from its package id; empty when the id is bad.
    static std::string StoreLink(const std::string& gameLink);
    void OnClick(MoreGameFullManager& item);
    static std::string GetKey() { return kKey; }
    void InitDefaultMoregame(std::map<std::string, std::string>& defaults) const;
    // Reads the list from the remote configuration and starts the downloads.
    void LoadMoregame();
    // Parses a list text; empty (logged) when it is not a list of applications.
    static std::optional<MoregameInfors> ParseList(const std::string& text);
    // Sends a cross-promotion event with the application's name ("GameName").
    static void TrackGame(const char* event, const std::string& gameName);
    // Downloads that have not ended yet.
    int PendingDownloads() const { return pending_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LoadMoregameFull();
    engine::Routine WaitRemoteData();
    engine::Routine DownloadIcon(MoregameInfor info);
    engine::Routine DownloadFull(std::string url);

    int defaultsHandler_ = -1;
    int pending_ = 0;
};

}  // namespace Tollvar
