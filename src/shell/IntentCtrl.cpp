/*
 * Builds store links from PackageName and hands them to the platform's store intents. Start fills
 * PackageName, on which both links depend, so it has to run before a page is opened. OpenAPP and
 * OpenDeveloperWeb log a failure, while Like returns it to the caller.
 */
#include "shell/IntentCtrl.h"

#include "backend/Market.h"
#include "backend/OrvexBackEnd.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Settings.h"
#include "engine/platform/IStoreIntents.h"
#include "engine/platform/Platform.h"

namespace game {

void IntentCtrl::Start() {
    if (OrvexBackEnd::Ins) OrvexBackEnd::Ins->SetMarket(Market::Myket);
    PackageName = engine::Settings::GetString("packageName", "com.mergedefence.game");
}

std::string IntentCtrl::StorePackage() { return engine::Settings::GetString("storePackage", "ir.mservices.market"); }

std::string IntentCtrl::GetLinkInvite() { return engine::Settings::GetString("storePageLink"); }

bool IntentCtrl::Like(std::string* error) {
    std::string why;
    const bool opened = engine::Platform::StoreIntents()->OpenStorePage(CommentLink(), StorePackage(), &why);
    if (!opened) {
        if (error) *error = why;
        return false;
    }
    // Written after the page has opened, so a failed attempt leaves the stored value as it was. It
    // records the opening, not that a rating was given.
    engine::PlayerPrefs::SetInt(kTakeRate, 1);
    engine::PlayerPrefs::Save();
    return true;
}

void IntentCtrl::OpenAPP() {
    std::string error;
    if (!engine::Platform::StoreIntents()->OpenStorePage(CommentLink(), StorePackage(), &error))
        engine::Log::Warning("IntentCtrl: the comment page could not be opened: " + error);
}

void IntentCtrl::OpenDeveloperWeb() {
    std::string error;
    if (!engine::Platform::StoreIntents()->OpenUrl(DeveloperLink(), &error))
        engine::Log::Warning("IntentCtrl: the developer page could not be opened: " + error);
}

}  // namespace game
