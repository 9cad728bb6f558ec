#pragma once
// The toast: a small notice with a ready text that pops in, stays `drutionOff` seconds of game
// time after the last call and shrinks away. Reached through the screen hub.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class Label;
class RectTransform;
}  // namespace engine::ui

namespace game {

class MsgInfoController : public engine::Behaviour {
public:
    // Shows the text as it stands (no key lookup): pops in from scale 0.1 over 0.2 s, fits its
    // height to the text and (re)starts the wait before it hides.
    void Init(const std::string& description);
    // Replaces the text only.
    void SetDescription(const std::string& description);
    // Height = the label's preferred text height + 40; the width is kept.
    void SetSize();

    engine::Ref<engine::ui::Label> txtDescription;
    float drutionOff = 1.5f;
    // The toast's own rectangle, taken by the first Init.
    engine::Ref<engine::ui::RectTransform> rect;

private:
    engine::Routine Hide();
    engine::Coroutine hide_;
};

}  // namespace game
