#pragma once
// The one modal message box of the scene: a title, a message, the OK button (information form) or
// Yes and No (question form), an optional close button, and one callback that gets yes or no.
// Titles, messages and default captions come from the key text table; a text the table lacks
// shows as given, so ready texts stand in for keys. The box switches its objects at once: a Yes or
// No callback that opens a new box keeps it shown. It is also the failed-request limiter's box.
#include <functional>
#include <memory>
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

class Language;

class MsgCTRL : public engine::Behaviour {
public:
    using Callback = std::function<void(bool)>;

    static inline MsgCTRL* ins = nullptr;

    // Registers the instance and shows the failed-request limiter's messages (RequestHandeler).
    void Awake() override;
    void OnDestroy() override;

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
    // Shows the box, replacing what it showed and its callback (also by none). Title and message
    // show the table's text, or the argument itself when that text is empty; a caption that is
    // given is written as it stands, one that is none takes the default caption.
    void Init(const std::string& keyTitle, const std::string& keyMsg, MsgType type, Callback callback,
              bool isActiveCLose, std::optional<std::string> textOk, std::optional<std::string> textYes,
              std::optional<std::string> textNo);

    // Yes and No hide the box before answering; OK answers before hiding; Close never answers.
    void Yes();
    void No();
    void Ok();
    void Close();

    // Caption setters: a given text is written only when it differs from the label's.
    void ChangeTxtButtonOk(const std::string& textOk);
    void ChangeTxtButtonYesAndNo(const std::string& textYes, const std::string& textNo);
    // The text of "msg_Btn_Ok", "msg_Btn_Yes" or "msg_Btn_No"; the built-in word when that text is
    // empty (or no table is in the scene).
    void SetDefultBtnOk();
    void SetDefultBtnYes();
    void SetDefultBtnNo();

    engine::Ref<engine::ui::Label> title, msg;
    engine::Ref<engine::GameObject> yesBtn, noBtn, okBtn, btnClose;
    Callback callBack;
    engine::Ref<engine::GameObject> bg;
    // The key text table, taken from the scene's OrvexMultiLanguage by the first Init.
    std::shared_ptr<Language> LanguageCenter;
    engine::Ref<engine::ui::Label> txtBtnOk, txtBtnYes, txtBtnNo;

private:
    void Answer(bool yes);
    // The table's text of key; key itself without a table.
    std::string Lookup(const std::string& key) const;
    void SetDefault(const engine::Ref<engine::ui::Label>& label, const char* key, const char* builtInWord);
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    static void WriteCaption(const engine::Ref<engine::ui::Label>& label, const std::string& text);
};

}  // namespace game
