/*
 * Builds one table entry from the two text members of a JSON object.
 */
#include "ai/ShortcutData.h"

namespace game {

ShortcutData::ShortcutData(const JsonNode& js) : shortcut(js["shortcut"].Text()), key(js["key"].Text()) {}

}  // namespace game
