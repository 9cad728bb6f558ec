#pragma once
// The scene's shortcut table of the bot's rule codes, read from its text asset when the component
// is created (before the bot's tuning is read). Rule codes in the remote configuration may be
// abbreviations of this table; an abbreviation it does not list is used unchanged.
#include <optional>
#include <string>
#include <string_view>

#include "ai/IGeyValue.h"
#include "ai/Shortcut.h"
#include "data/ICheck.h"
#include "engine/Behaviour.h"

namespace game {

class ShortcutCTRL : public engine::Behaviour, public IGeyValue<std::string_view>, public ICheck<std::string_view> {
public:
    // The shipped table, read when the scene gives no text of its own.
    static constexpr const char* kAsset = "data/ShortcutAI.json";
    static inline ShortcutCTRL* Ins = nullptr;

    // Sets Ins and reads the table (the text of txtData, else the shipped asset).
    void Awake() override;
    void OnDestroy() override;

    // Replaces the table by the one in the text (a JSON array of {"shortcut", "key"}); a text that
    // is no JSON array leaves the table empty, logged.
    void SetText(std::string text);

    // The table's expansion of the text; nothing when that expansion is the empty text.
    std::optional<std::string> GetValue(std::string_view shortcut) const override;
    // Whether the table lists the abbreviation.
    bool Check(std::string_view shortcut) const override { return myData.Check(shortcut); }

    std::string txtData;
    game::Shortcut myData;
};

}  // namespace game
