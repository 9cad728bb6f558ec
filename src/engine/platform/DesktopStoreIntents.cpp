// Records opened links.
#include "engine/platform/DesktopStoreIntents.h"

#include "engine/Log.h"

namespace engine {

// Both calls append to one list in call order, write a debug line and return true without touching
// error; only OpenStorePage() fills in the package.
bool DesktopStoreIntents::OpenUrl(const std::string& url, std::string*) {
    opened_.push_back({url, {}});
    Log::Debug("StoreIntents: open " + url);
    return true;
}

bool DesktopStoreIntents::OpenStorePage(const std::string& link, const std::string& storePackage, std::string*) {
    opened_.push_back({link, storePackage});
    Log::Debug("StoreIntents: open " + link + " in " + storePackage);
    return true;
}

}  // namespace engine
