#pragma once
// The main menu's quest button: its badge counts the complete quests whose prize is not claimed.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace game {

class ButtonQuest : public engine::Behaviour {
public:
    // With complete unclaimed quests the badge shows their number; with none it is hidden once
    // the new-quests marker ("TakedNewQuest") reads True, and left as it is while it reads False.
    void Init();
    // Hides the badge when isFirstShow is true.
    void SetNofite(bool isFirstShow);
    // The badge red when new, green otherwise.
    void ChangeColor(bool isNew);

    engine::Ref<engine::ui::Label> txtCountEndQuest;
    engine::Ref<engine::GameObject> parentNotife;
    engine::Ref<engine::ui::Image> imgOnNotif;
};

}  // namespace game
