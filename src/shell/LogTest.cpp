/*
 * Gives static access to one shared label that gathers lines of text.
 */
#include "shell/LogTest.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace game {

void LogTest::Awake() {
    engine::RegisterInstance(instance, this);
    TextLog = gameObject()->GetComponent<engine::ui::Label>();
    if (TextLog) TextLog->SetText("");
}

void LogTest::OnDestroy() {
    // Compared before ClearInstance runs, so that destroying a LogTest other than the registered
    // one leaves the shared label in place.
    if (instance == this) TextLog = {};
    engine::ClearInstance(instance, this);
}

void LogTest::Log(const std::string& value) {
    if (engine::ui::Label* label = TextLog.get()) label->SetText(label->text() + "\n" + value);
}

}  // namespace game
