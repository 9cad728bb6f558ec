// Copying a live deck button (a game component tree made from a template and then set up for a
// match): the copy's card, picture and number label are its own parts, while its links out of its
// tree (the match controller, the spawner) stay shared.
#include <gtest/gtest.h>

#include "battle/BoardFixture.h"
#include "battle/UnitMana.h"
#include "cards/UnitCard.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace game;

namespace {

class DeckButtonCopyTest : public test::BoardFixture {};

bool Inside(const engine::GameObject* o, const engine::GameObject* root) {
    return o && (o == root || o->transform().IsChildOf(&root->transform()));
}

TEST_F(DeckButtonCopyTest, ACopiedButtonLinksToItsOwnPartsAndKeepsItsOutsideLinks) {
    StartPlayer(kDeck);
    UnitMana* original = deckBar->Buttons()[0];
    ASSERT_NE(original, nullptr);
    ASSERT_TRUE(original->UnitCard && original->txtNumber && original->backTxtNumber);

    engine::GameObject* copyObject = engine::Instantiate(*original->gameObject());
    UnitMana* copy = copyObject->GetComponent<UnitMana>();
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->UnitCard && copy->txtNumber && copy->backTxtNumber);
    EXPECT_EQ(copy->UnitCard->gameObject(), copyObject);
    EXPECT_TRUE(Inside(copy->UnitCard->imgUnit->gameObject(), copyObject));
    EXPECT_TRUE(Inside(copy->UnitCard->imgBack->gameObject(), copyObject));
    EXPECT_TRUE(Inside(copy->txtNumber->gameObject(), copyObject));
    EXPECT_TRUE(Inside(copy->backTxtNumber.get(), copyObject));
    EXPECT_EQ(copy->GameCTRL.get(), original->GameCTRL.get());
    EXPECT_EQ(copy->UnitCreator.get(), original->UnitCreator.get());

    // Writing through the copy's links leaves the original's parts alone.
    std::string before = original->txtNumber->text();
    copy->txtNumber->SetText("42");
    EXPECT_EQ(original->txtNumber->text(), before);
}

}  // namespace
