#pragma once
// The game's pages in the store app: the comment (rating) page and the developer's page, opened
// through the platform's store intents; the game's store address for invitations. At start it
// sets the backend's market to the store the build is published on. The scene's one instance is
// IntentCtrl::ins.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace game {

class IntentCtrl : public engine::Behaviour {
public:
    static inline IntentCtrl* ins = nullptr;

    void Awake() override { engine::RegisterInstance(ins, this); }
    void OnDestroy() override { engine::ClearInstance(ins, this); }
    // The market set to Myket on the backend client; PackageName read from its setting.
    void Start() override;

    // The comment page, then "Take_Rate_fromUser" = 1. False (with `error`) when the platform
    // could not open it.
    bool Like(std::string* error = nullptr);
    // The comment page.
    void OpenAPP();
    // The developer's page (the settings page's other games).
    void OpenDeveloperWeb();

    // "myket://comment?id=" + PackageName, opened in the store app only.
    std::string CommentLink() const { return "myket://comment?id=" + PackageName; }
    // "myket://developer/" + PackageName, opened by any app that takes it.
    std::string DeveloperLink() const { return "myket://developer/" + PackageName; }
    // The store app's package: the setting "storePackage".
    static std::string StorePackage();
    // The game's page link on the store, from the setting "storePageLink" (empty when unset).
    static std::string GetLinkInvite();

    // The application identifier: the setting "packageName".
    std::string PackageName;

    static constexpr const char* kTakeRate = "Take_Rate_fromUser";
};

}  // namespace game
