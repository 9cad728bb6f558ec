#pragma once
// The localisation, picture, layout, scrolling and vibration helpers of the data helpers (see
// ExtensionMethods.h).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ease.h"
#include "engine/ui/LocalizedString.h"
#include "shell/TypeScroller.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Image;
class LocalizeStringEvent;
class RectTransform;
}  // namespace engine::ui

namespace game::ExtensionMethods {

// ---- Localisation, pictures, layout and the device ---------------------------------------
// A localised-text reference to `entry` with format arguments, in the table "UI" or the given one.
engine::ui::LocalizedString GetLocalizedStringArguments(std::string entry, std::vector<std::string> arguments);
engine::ui::LocalizedString GetLocalizedStringArguments(std::string entry, std::string table,
                                                               std::vector<std::string> arguments);
// A reference without arguments; GetValueOnLocalized is the same.
engine::ui::LocalizedString GetValueLocalizedString(std::string key, std::string table);
engine::ui::LocalizedString GetValueOnLocalized(std::string key, std::string table);
// The text itself in the current language (the key when the table lacks it).
std::string GetValueOnLocalizedString(std::string_view key, std::string_view table);
bool HasInTable(std::string_view table, std::string_view key);
// Points a label's binding at the reference; it then shows the text and follows language changes.
void SetLocalizedStringArguments(engine::ui::LocalizeStringEvent* binding, std::string entry,
                                        std::vector<std::string> arguments);
void SetLocalizedStringTableArguments(engine::ui::LocalizeStringEvent* binding, std::string entry,
                                             std::string table, std::vector<std::string> arguments);
// The selected language's position among the available ones; -1 when it is not among them.
int GetCurrentLanguage();
// Loads the picture at path + "[" + key + "]" and shows it on the image when it arrives (not
// when the image is gone by then). Nothing happens without a scene.
void SetSprite(engine::ui::Image* icon, const std::string& key, const std::string& path);
// Collects the layout groups on root and below (inactive ones too) now; at the end of the frame
// rebuilds each that still exists, then runs the actions in order. Nothing happens without a scene.
void FixedLayout(engine::GameObject* root, std::vector<std::function<void()>> actions);
// ---- Scroll-to-item tweens ----------------------------------------------------------------
// Tweens the content to show the target item on the y axis (its local y and the y of its size
// delta), over `duration` seconds (0.5 s when not given), with the out-back ease.
void ScrollerVertical(engine::ui::RectTransform* content, engine::ui::RectTransform* target);
void ScrollerVertical(engine::ui::RectTransform* content, engine::ui::RectTransform* target, float duration);
// The same on the x axis.
void ScrollerHorizintal(engine::ui::RectTransform* content, engine::ui::RectTransform* target);
void ScrollerHorizintal(engine::ui::RectTransform* content, engine::ui::RectTransform* target,
                               float duration);
// Tweens the content's local position on the axis to -(|position + size / 2|), kept no lower
// than (size of the rectangle two levels above the content - size of the content). Nothing
// happens when the content is already within 10 units of that, when the content or the
// rectangle two levels above it is missing, or for an axis that is neither member.
void Scroller(TypeScroller axis, engine::ui::RectTransform* content, float position, float size,
                     float duration);
void Scroller(TypeScroller axis, engine::ui::RectTransform* content, float position, float size,
                     engine::Ease ease, float duration);

// A short vibration: `_milliseconds` at `_amplitude` (clamped to 1..255), or `_millisecendsLowAPI`
// at the default strength where the device has no amplitude control. Nothing without a vibrator;
// failures are logged as "Vibration Error: " and the message, never raised.
void Vibrate(int64_t _milliseconds, int32_t _amplitude, int64_t _millisecendsLowAPI);

}  // namespace game::ExtensionMethods
