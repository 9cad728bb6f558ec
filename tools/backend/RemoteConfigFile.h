#pragma once
// The remote configuration the stand-in serves: one JSON object file, read at start. The text is
// served whole by "getRemoteConfig"; the parsed object gives the stand-in its prices, costs and
// contents.
#include <string>

#include "JsonRead.h"

namespace standin {

class RemoteConfigFile {
public:
    // Reads and parses the file; false (with `error`) when it is missing or not a JSON object.
    bool Load(const std::string& path, std::string* error);
    // Uses `text` as the configuration (tests and tools); false when it is not a JSON object.
    bool SetText(std::string text, std::string* error);

    const std::string& Text() const { return text_; }
    const Json& Root() const { return root_; }

private:
    std::string text_;
    Json root_ = Json::object();
};

}  // namespace standin
