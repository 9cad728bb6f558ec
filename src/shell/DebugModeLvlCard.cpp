/*
 * Takes a card level typed as text into the match controller, and reports by its result whether
 * the text was accepted.
 */
#include "shell/DebugModeLvlCard.h"

#include <string>

#include "battle/GameCTRL.h"
#include "data/ExtensionMethods.h"
#include "engine/Log.h"
#include "engine/ui/InputField.h"

namespace game {

bool DebugModeLvlCard::ChangeLvl() {
    engine::ui::InputField* field = input.get();
    if (!field) return false;
    const std::optional<int32_t> level = ExtensionMethods::ParseInt(field->text());
    if (!level) {
        engine::Log::Warning("DebugModeLvlCard: the tournament card level is not an integer");
        return false;
    }
    // The result speaks only for the text: with no match controller a valid number still returns
    // true.
    if (GameCTRL* match = GameCTRL::ins) match->LvlTournament = *level;
    return true;
}

}  // namespace game
