#pragma once
// The invitation code entry page: a new player types the code of the friend who invited them; an
// accepted code flies 1000 coins into the top bar. Codes the server refused are remembered, so
// the same code is not sent again, and after five refusals the page sends nothing more.
#include <memory>
#include <string>

#include "backend/RequestHandeler.h"
#include "engine/Http.h"
#include "engine/Object.h"
#include "shell/Page.h"

namespace engine::ui {
class InputField;
}

namespace game {

class InvaiteController : public Page {
public:
    // Shows the page.
    void Init() override { Page::Init(); }
    // The confirm button: sends the typed code.
    void SetCode();
    // Sends "Invitation" {"shareIdV2": the code in upper case}, unless the refusal memory answers.
    void RequestSetCodeInvite(const std::string& code);
    // The three refusal messages.
    void BadRequest_Same();
    void BadRequest_NotFound();
    void BadRequest_Exsits();
    // Closes the page.
    void Close() override { Page::Close(); }

    // The code as the server keeps it: ASCII letters in upper case.
    static std::string Upper(std::string code);

    engine::Ref<engine::ui::InputField> txtCodeInvite;
    std::unique_ptr<game::RequestHandeler> RequestHandeler;  // made on first use

    static constexpr const char* KEY_ISENTERCODEFRIEND = "EnterCodeFriend";
    static constexpr int32_t kCoins = 1000;

private:
    void Answer(const std::string& code, const engine::Json& body, const engine::HttpResponse& response);
};

}  // namespace game
