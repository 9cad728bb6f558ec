#pragma once
// Opens links and store pages through the platform (view intents on Android, the desktop's
// handler elsewhere).
#include <string>

namespace engine {

// Interface of link and store-page opening.
class IStoreIntents {
public:
    virtual ~IStoreIntents() = default;
    // Opens a link with the platform's handler for its scheme (web page, "mailto:", store link).
    // Returns false, with `error`, when the platform could not open it.
    virtual bool OpenUrl(const std::string& url, std::string* error = nullptr) = 0;
    // Opens a link inside one application only, such as a store page in the store app named by
    // `storePackage` ("myket://comment?id=..." in the store's package).
    virtual bool OpenStorePage(const std::string& link, const std::string& storePackage,
                               std::string* error = nullptr) = 0;
};

}  // namespace engine
