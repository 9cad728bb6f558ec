#pragma once
// Implemented by a component on a page's root to hear when the page stack shows it (pushed, or
// uncovered by the page above leaving) and hides it (popped, closed, or covered by a screen).
namespace engine::ui {

class IStackPage {
public:
    virtual ~IStackPage() = default;
    // After the page's object is active again.
    virtual void OnPageShown() {}
    // While the page's object is still active, just before it goes.
    virtual void OnPageHidden() {}
};

}  // namespace engine::ui
