#pragma once
// Shows one gameplay tip at a time in a label and moves on to the next at a fixed interval of
// game time. Tips come from the remote configuration list "TipData", or else from the tip text
// shipped with the client (tips separated by ",").
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class Label;
}

namespace game {

class TipController : public engine::Behaviour {
public:
    // The shipped tip text, for the screens that carry the widget.
    static constexpr const char* kTipAsset = "text/TipText.txt";

    void OnEnable() override { Init(); }
    void OnDisable() override;

    // Fills the tips, shows one drawn by chance and starts the cycle. With no tip at all the
    // label stays as it is and no cycle starts.
    void Init();
    // Fills TipData once: the remote list when it has an entry, else the shipped text split at
    // every "," (empty pieces kept).
    void SetData();
    // The next tip, from the last back to the first.
    void GoNext();
    // Moves by value (+1 or -1, from the step buttons); before the first or past the last goes to
    // the first.
    void Controll(int value);

    std::vector<std::string> TipData;
    int indexShow = 0;
    std::optional<std::string> _textAsset;  // none when the client ships no tip text
    float duration = 6;                     // seconds of game time per tip
    engine::Ref<engine::ui::Label> lblDescription;

private:
    void Show();
    engine::Routine Cycle();

    engine::Coroutine cycle_;
};

}  // namespace game
