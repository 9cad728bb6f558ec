/*
 * Copies the string entries of JSON objects into one map, where a later load replaces equal keys
 * and keeps the rest.
 */
#include "engine/ui/StringTable.h"

namespace engine::ui {

int StringTable::Load(const Json& object) {
    // Anything but an object counts as one skipped entry and changes nothing.
    if (!object.IsObject()) return 1;
    int skipped = 0;
    const auto& keys = object.keys();
    const auto& values = object.values();
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        if (!values[i].IsString()) {
            ++skipped;
            continue;
        }
        entries_[keys[i]] = values[i].Text();
    }
    return skipped;
}

const std::string* StringTable::Find(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine::ui
