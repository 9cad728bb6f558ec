// The self-sizing label: as wide as its text plus the extra space, its anchored place kept on
// request, and a neighbour placed to its left or right.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/TextCTRL.h"
#include "support/UiFixture.h"

using namespace game;
using namespace engine::ui;

namespace {

// Checks how a label resizes itself when given text and how it places a neighbouring rectangle.
// SetUp fixes the starting point that the expected values are worked out from: 100 by 60 units at
// (10, 20), with 24 units of extra width. Each test sets the component's options first and then
// calls Init, which applies them along with the text. Text widths are read back from the label, so
// no test depends on exact font measures.
class TextCTRLTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        label = UiFactory::CreateLabel("Price", canvas->rectTransform(), "", 40);
        rect = label->gameObject()->GetComponent<RectTransform>();
        rect->SetSizeDelta({100, 60});
        rect->SetAnchoredPosition({10, 20});
        text = label->gameObject()->AddComponent<TextCTRL>();
        text->incTxtSpace = 24;
    }

    Label* label = nullptr;
    RectTransform* rect = nullptr;
    TextCTRL* text = nullptr;
};

TEST_F(TextCTRLTest, SizesItsOwnRectangleToTheTextPlusTheExtraSpace) {
    text->Init("۱۲۰ سکه");
    EXPECT_EQ(label->text(), "۱۲۰ سکه");
    EXPECT_TRUE(label->isRightToLeftText());
    EXPECT_GT(label->preferredWidth(), 0);
    EXPECT_NEAR(rect->sizeDelta().x, label->preferredWidth() + 24, 0.01f);
    EXPECT_NEAR(rect->sizeDelta().y, 60, 0.01f);
    EXPECT_NEAR(rect->anchoredPosition().x, 10, 0.01f);  // not locked: the place is left alone
}

TEST_F(TextCTRLTest, LockedAnchorMovesByHalfTheChangeOfWidth) {
    text->isLockAncher = true;
    text->Init("یک متن بلندتر از صد واحد");
    // Were the width to grow from 100 to 180, the place would move by 40, from x = 10 to 50. With
    // a centred pivot that keeps the left edge at -40.
    const float grew = rect->sizeDelta().x - 100;
    ASSERT_GT(grew, 0);
    EXPECT_NEAR(rect->anchoredPosition().x, 10 + grew / 2, 0.01f);
    EXPECT_NEAR(rect->anchoredPosition().y, 20, 0.01f);

    // The shift follows the change from the current width, not from the first one, so a repeated
    // text adds nothing.
    text->Init("یک متن بلندتر از صد واحد");  // the same size again: nothing moves
    EXPECT_NEAR(rect->anchoredPosition().x, 10 + grew / 2, 0.01f);
}

TEST_F(TextCTRLTest, SpacingPlacesTheMainRectangleToTheRightOrLeft) {
    struct Case {
        bool isMoveToLeft;
        float x;
    };
    RectTransform* icon = RectTransform::Create("Icon", canvas->rectTransform());
    icon->SetSizeDelta({80, 80});
    rect->transform().SetLocalPosition({0, 35, 0});
    text->mainRect = icon;
    text->incSpace = {30, 999};  // only x is read
    // The distance is the extra space plus half the icon's width of 80: 30 + 40 = 70 to the right,
    // or -70 to the left. The y of 35 comes from the label's local position.
    for (const Case c : {Case{false, 30 + 40}, Case{true, -30 - 40}}) {
        text->isSpacing = true;
        text->isMoveToLeft = c.isMoveToLeft;
        text->Init("سکه");
        EXPECT_NEAR(icon->anchoredPosition().x, c.x, 0.01f) << c.isMoveToLeft;
        EXPECT_NEAR(icon->anchoredPosition().y, 35, 0.01f) << c.isMoveToLeft;
    }
    text->isSpacing = false;
    icon->SetAnchoredPosition({0, 0});
    // With isSpacing off even a direct call leaves the icon where it was put.
    text->SetSpacing();
    EXPECT_NEAR(icon->anchoredPosition().x, 0, 0.01f);
}

}  // namespace
