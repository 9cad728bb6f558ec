#pragma once
// Base of every popup page: opening plays a short pop-in of its background (from `fromScale` to
// full size with an out-back ease) and shows the page; closing an open page plays the interface
// click and hides it. A page that is a screen of the page stack opens and closes through the
// stack, which applies both at the end of the frame in the order asked; until then a page being
// closed counts as closed and a page being opened as open, so a second Close in the same frame
// stays silent.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/IStackPage.h"

namespace game {

class Page : public engine::Behaviour, public engine::ui::IStackPage {
public:
    // With IsAnimPopUp: the background (the page's first child when unset) jumps to `fromScale`
    // and tweens to 1 over `duration`, replayed on a page already open; then the page is shown
    // when it is not.
    virtual void Init();
    // An open page: the click sound, then hidden. A closed (or closing) page stays silent.
    virtual void Close();
    // True while the page is shown or being opened, and not being closed.
    bool IsOpen() const;

    void OnPageShown() override { opening_ = false; }
    void OnPageHidden() override { closing_ = false; }
    void OnDisable() override;

    engine::Ref<engine::GameObject> background;
    float fromScale = 0.8f;
    float duration = 0.25f;
    bool IsAnimPopUp = true;

private:
    void PopIn();
    // The page's name on the scene's page stack; empty when the stack does not hold it.
    std::string StackName() const;

    bool opening_ = false;
    bool closing_ = false;
};

}  // namespace game
