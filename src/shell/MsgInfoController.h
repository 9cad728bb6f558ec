#pragma once
// The toast: a small notice with a ready text. Reached through the screen hub.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

class MsgInfoController : public engine::Behaviour {
public:
    // Shows the text as it stands (no key lookup).
    void Init(const std::string& description);
    // Replaces the text only.
    void SetDescription(const std::string& description);

    engine::Ref<engine::ui::Label> txtDescription;
};

}  // namespace game
