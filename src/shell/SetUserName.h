#pragma once
// The name form: a new player chooses a display name, checked for length on the device and
// registered with the server ("SetNam"); an accepted name leads on to the invitation code page.
#include <string>
#include <string_view>

#include "engine/Http.h"
#include "engine/Object.h"
#include "shell/Page.h"

namespace engine::ui {
class InputField;
class Label;
}  // namespace engine::ui

namespace game {

class SetUserName : public Page {
public:
    // Clears the input and the error label, opens the page and stores `isTutorial`.
    void Init(bool isTutorial);
    // The form's button: the length check (in characters, not bytes), then "SetNam".
    void SubmitNameUser();
    // The error label reads "خطا: " followed by the text.
    void ErrorHandler(const std::string& text);
    // The device's refusal of a name of that length; empty when the length is allowed.
    std::string LengthError(std::string_view name) const;

    engine::Ref<engine::ui::InputField> txtNameUser;
    engine::Ref<engine::ui::Label> errorSintaxName;
    int min = 3;
    int max = 16;
    bool isTutorial = false;

    static constexpr const char* kTooShort = "اسم شما نمیتواند کمتر از {0} حرف داشته باشد. ";
    static constexpr const char* kTooLong = "اسم شما نمیتواند بیشتر از {0} حرف داشته باشد. ";
    static constexpr const char* kRefused = "اسم وارد شده مورد قبول نمیباشد";

private:
    void Send(const std::string& name);
    void OnAnswer(const std::string& name, const engine::HttpResponse& answer);
};

}  // namespace game
