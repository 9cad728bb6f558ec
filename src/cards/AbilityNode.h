#pragma once
// One row of the card detail popup's ability table: a statistic's title, its value (with the
// size of a change appended), its icon and the background that marks a changed row. A row shows
// once its icon has arrived; the level-up screen's rows derive from it.
#include <cstdint>
#include <optional>
#include <string>

#include "data/Target.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "shell/Color32.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class ColorCtrl;

class AbilityNode : public engine::Behaviour {
public:
    static constexpr const char* KEY_COLOR_FIXED = "OnBackgroundFixed";
    static constexpr const char* KEY_COLOR_UPGRADE = "OnBackgroundUpgrade";
    static constexpr const char* KEY_COLOR_CARD_LEVEL = "OnBackgroundUpgradeCardLvl";

    void OnDestroy() override { CancelIcon(); }

    // A non-empty icon address clears the icon and loads it; the row shows when it arrives. A
    // non-empty title or value replaces the old text (an empty one keeps it).
    virtual void Init(const std::string& title, const std::string& cardData, const std::string& strIcon);
    // The value is the word of the target rule.
    void Init(const std::string& title, Target target, const std::string& strIcon);
    void AddToDescription(const std::string& text);
    // Unmarks the row: mask hidden, the fixed background.
    void ChangeParametrColor(bool isChangeColor);
    // Marks a changed row: the card-level colour (true) or the preview colour (false), mask shown.
    void ChangeColor(bool isChanger);
    // Hides the row; an icon still on its way will not show it.
    void Hide();

    // The word shown for a target rule ("-" for any other).
    static std::string TargetWord(Target target);

    engine::Ref<engine::ui::Label> title, description;
    engine::Ref<engine::ui::Image> icon, myImg;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<ColorCtrl> colorCtrl;
    std::optional<Color32> COLOR_CHANGER_CardLevel;
    std::optional<engine::Color> COLOR_CHANGER;

protected:
    engine::ui::Image* Background();
    Color32 ThemeColor(const char* key);
    void CancelIcon();

    uint64_t iconRequest_ = 0;  // the pending icon load, 0 when none
};

}  // namespace game
