#pragma once
// A label of the reward views that shows the key text of a key (the key itself when the table has
// no text for it).
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class InfoRewardController : public engine::Behaviour {
public:
    void Init(const std::string& key);

    engine::Ref<engine::ui::Label> txtInfo;
};

}  // namespace game
