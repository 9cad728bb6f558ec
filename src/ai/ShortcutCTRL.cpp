/*
 * Loads the table's text, parses it and answers lookups from the result. Awake chooses the text
 * and passes it to SetText, which rebuilds myData, the table GetValue reads.
 */
#include "ai/ShortcutCTRL.h"

#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace game {

void ShortcutCTRL::Awake() {
    Ins = this;
    if (txtData.empty()) {
        std::string error;
        std::optional<std::string> text = engine::Assets::LoadText(kAsset, &error);
        if (!text) {
            engine::Log::Error("ShortcutCTRL: " + error);
            return;
        }
        txtData = std::move(*text);
    }
    // The parameter is taken by value, so SetText receives a copy and can move it back into
    // txtData.
    SetText(txtData);
}

// The check keeps a component that is destroyed late from clearing an Ins that already points to
// another one.
void ShortcutCTRL::OnDestroy() {
    if (Ins == this) Ins = nullptr;
}

void ShortcutCTRL::SetText(std::string text) {
    txtData = std::move(text);
    // Emptied before parsing, so a bad text can't leave the former entries in use.
    myData = game::Shortcut();
    std::string error;
    std::optional<engine::Json> tree = engine::Json::Parse(txtData, &error);
    if (!tree || !tree->IsArray()) {
        engine::Log::Error("ShortcutCTRL: the shortcut table is no JSON array" + (error.empty() ? "" : ": " + error));
        return;
    }
    myData = game::Shortcut(JsonNode(*tree));
}

std::optional<std::string> ShortcutCTRL::GetValue(std::string_view shortcut) const {
    std::optional<std::string> value = myData.GetValue(shortcut);
    if (!value || value->empty()) return std::nullopt;
    return value;
}

}  // namespace game
