/*
 * Takes the configuration from a file or from given text and holds it both as text and as a parsed
 * object. The two are replaced together, so they describe the same configuration.
 */
#include "RemoteConfigFile.h"

#include <utility>

#include "StateFile.h"

namespace standin {

bool RemoteConfigFile::Load(const std::string& path, std::string* error) {
    std::string text;
    if (!StateFile::Read(path, text, error)) return false;
    // A missing file reads as empty text without a read error, so it is reported here.
    if (text.empty()) {
        if (error) *error = "no configuration file at " + path;
        return false;
    }
    if (!SetText(std::move(text), error)) {
        if (error) *error = path + ": " + *error;
        return false;
    }
    return true;
}

bool RemoteConfigFile::SetText(std::string text, std::string* error) {
    Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        if (error) *error = "the configuration is not a JSON object";
        return false;
    }
    // Both members change only after the check, so refused text leaves the previous configuration
    // in use.
    text_ = std::move(text);
    root_ = std::move(parsed);
    return true;
}

}  // namespace standin
