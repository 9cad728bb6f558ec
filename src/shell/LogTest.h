#pragma once
// The growing label of a test scene: at creation it registers itself and its label and clears
// the text; LogTest::Log appends a line.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class LogTest : public engine::Behaviour {
public:
    static inline LogTest* instance = nullptr;
    static inline engine::Ref<engine::ui::Label> TextLog;

    void Awake() override;
    void OnDestroy() override;

    // Appends a line break and the value to the label (nothing without a label).
    static void Log(const std::string& value);
};

}  // namespace game
