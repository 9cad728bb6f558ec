#pragma once
// The sample screen of the UI toolkit (--ui-sample, or --screen ui-sample), declared as data: a
// Persian right-to-left label beside a Latin one, a button that counts its presses, a language
// drop-down, a name field and a list of 50 rows built from the row template, all placed by layout
// groups. The component is the screen's controller: its fields are the bound parts.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Scene;
}
namespace engine::ui {
class Button;
class Dropdown;
class InputField;
class Label;
class LocalizeStringEvent;
class RectTransform;
}  // namespace engine::ui

namespace game {

class UiSampleScreen : public engine::Behaviour {
public:
    static constexpr const char* kName = "ui-sample";
    static constexpr const char* kRow = "ui-sample-row";
    static constexpr int kRows = 50;

    // Registers the screen and its row.
    static void Register();
    // A scene builder: the screen alone, in Persian.
    static void Build(engine::Scene& scene);

    // Wires the button, the language list and the direction of the labels that follow the
    // locale, and fills the list.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::ui::Button> press;
    engine::Ref<engine::ui::LocalizeStringEvent> count;
    engine::Ref<engine::ui::Label> countLabel;
    engine::Ref<engine::ui::Dropdown> language;
    engine::Ref<engine::ui::InputField> nameField;
    engine::Ref<engine::ui::Label> nameHint;
    engine::Ref<engine::ui::RectTransform> rows;

private:
    void FollowLocale();

    int presses_ = 0;
    uint64_t localeListener_ = 0;
};

}  // namespace game
