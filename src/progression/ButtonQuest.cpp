/*
 * Drives the quest button's badge: Init derives its number and visibility from the user's quest
 * count and a stored preference, while the other two methods adjust it directly. Objects are
 * toggled only when their state differs.
 */
#include "progression/ButtonQuest.h"

#include <string>

#include "backend/profile.h"
#include "data/ExtensionMethods.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/Authorization.h"

namespace game {

void ButtonQuest::Init() {
    const int32_t count = Authorization::Instance ? Authorization::Instance->user._myQuest.GetCountFullQuestIsNotTake() : 0;
    engine::ui::Label* label = txtCountEndQuest.get();
    engine::GameObject* badge = parentNotife.get();
    if (count > 0) {
        if (label) {
            label->SetText(std::to_string(count));
            if (!label->gameObject()->activeSelf()) label->gameObject()->SetActive(true);
        }
        if (badge && !badge->activeSelf()) badge->SetActive(true);
        return;
    }
    // A missing key reads as "true", so with no complete quests and nothing stored yet the badge
    // is hidden.
    const bool seen = ExtensionMethods::ParseBool(engine::PlayerPrefs::GetString("TakedNewQuest", "true"));
    if (seen && badge && badge->activeSelf()) badge->SetActive(false);
}

// Passing false changes nothing; it does not bring the badge back.
void ButtonQuest::SetNofite(bool isFirstShow) {
    if (engine::GameObject* badge = parentNotife.get(); badge && isFirstShow && badge->activeSelf()) badge->SetActive(false);
}

void ButtonQuest::ChangeColor(bool isNew) {
    if (engine::ui::Image* image = imgOnNotif.get())
        image->SetColor(isNew ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1));
}

}  // namespace game
