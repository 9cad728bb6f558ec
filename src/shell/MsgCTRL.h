#pragma once
// The one modal message box of the scene: a title, a message, the OK button (information form) or
// Yes and No (question form), an optional close button, and one callback that gets yes or no.
#include <functional>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "shell/MsgType.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

class MsgCTRL : public engine::Behaviour {
public:
    using Callback = std::function<void(bool)>;

    static inline MsgCTRL* ins = nullptr;

    void Awake() override { engine::RegisterInstance(ins, this); }
    void OnDestroy() override { engine::ClearInstance(ins, this); }

    // The short forms end in the full one: information form, no callback, no close button and the
    // default captions unless given.
    void Init(const std::string& keyTitle, const std::string& keyMsg) { Init(keyTitle, keyMsg, MsgType::info, nullptr); }
    void Init(const std::string& keyTitle, const std::string& keyMsg, MsgType type) { Init(keyTitle, keyMsg, type, nullptr); }
    void Init(const std::string& keyTitle, const std::string& keyMsg, Callback callback) {
        Init(keyTitle, keyMsg, MsgType::info, std::move(callback));
    }
    void Init(const std::string& keyTitle, const std::string& keyMsg, MsgType type, Callback callback) {
        Init(keyTitle, keyMsg, type, std::move(callback), false);
    }
    void Init(const std::string& keyTitle, const std::string& keyMsg, MsgType type, Callback callback,
              bool isActiveCLose) {
        Init(keyTitle, keyMsg, type, std::move(callback), isActiveCLose, std::nullopt, std::nullopt, std::nullopt);
    }
    // Shows the box. Title and message show the argument itself when no text table knows it;
    // a caption that is none takes the default word.
    void Init(const std::string& keyTitle, const std::string& keyMsg, MsgType type, Callback callback,
              bool isActiveCLose, std::optional<std::string> textOk, std::optional<std::string> textYes,
              std::optional<std::string> textNo);

    // Yes and No hide the box before answering; OK answers before hiding; Close never answers.
    void Yes();
    void No();
    void Ok();
    void Close();

    engine::Ref<engine::ui::Label> title, msg;
    engine::Ref<engine::GameObject> yesBtn, noBtn, okBtn, btnClose;
    Callback callBack;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::ui::Label> txtBtnOk, txtBtnYes, txtBtnNo;

private:
    void Answer(bool yes);
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    static void SetCaption(const engine::Ref<engine::ui::Label>& label, const std::optional<std::string>& text,
                           const char* defaultWord);
};

}  // namespace game
