#pragma once
// One localisation table in one locale: texts by key, read from a JSON object of strings
// ({"CountFoundCard": "{0} / {1}", ...}). Entries that are not strings are skipped.
#include <map>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace engine::ui {

class StringTable {
public:
    StringTable() = default;
    // Reads the entries of a JSON object; returns the number skipped as malformed.
    int Load(const Json& object);

    // Null when the key has no entry.
    const std::string* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    void Set(std::string key, std::string text) { entries_[std::move(key)] = std::move(text); }
    size_t size() const { return entries_.size(); }

private:
    std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace engine::ui
