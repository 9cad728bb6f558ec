#pragma once
// A right-to-left label that sizes its rectangle to its text, optionally keeping its anchored
// place, and can place a neighbouring rectangle beside it.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
class RectTransform;
}  // namespace engine::ui

namespace game {

class TextCTRL : public engine::Behaviour {
public:
    // Sets the text (shaped right to left) and makes the rectangle as wide as the text plus
    // incTxtSpace; the height stays. Then SetSpacing().
    void Init(const std::string& text);
    // With isSpacing: puts mainRect incSpace.x plus half its width to the right of the origin
    // (to the left with isMoveToLeft).
    void SetSpacing();

    engine::Ref<engine::ui::Label> txtDescription;         // its own label when empty
    engine::Ref<engine::ui::RectTransform> rectTransform;  // its own rectangle when empty
    engine::Ref<engine::ui::RectTransform> mainRect;       // its own rectangle when empty
    float incTxtSpace = 0;
    bool isSpacing = false;
    engine::Vector2 incSpace{};  // x is used
    bool isMoveToLeft = false;
    bool isLockAncher = false;

private:
    void TakeOwn();
};

}  // namespace game
