// The cards page against the stand-in over real HTTP: a unit placed into a deck slot and a deck
// switch made on the page are in the profile the client reads after a restart.
#include <optional>

#include "ClientFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/profile.h"
#include "battle/actors/HeroDataCTRL.h"
#include "cards/CardCtrl.h"
#include "cards/CardPageTemplates.h"
#include "cards/HeroUnitCard.h"
#include "cards/MenuDeckCTRL.h"
#include "cards/UnitCard.h"
#include "data/UnitDataCTRL.h"
#include "shell/UiCtrl.h"

namespace standin_test {
namespace {

using game::UnitName;

// Each test makes its change through the page's or card's own handlers, lets `Settle` deliver the
// requests, then calls `StartClient` and `LoadConfigAndProfile`, so what it reads afterwards comes
// from the new client and not from objects the test changed. `SetUp` has already signed a guest
// in, and the tests rely on that profile being loaded. `user()` is called afresh after the restart
// rather than kept in a variable from before it.
class CardPageClientTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // A fatal assertion inside a helper returns only from that helper, so the wrapper is
        // needed to stop `SetUp` here as well.
        ASSERT_NO_FATAL_FAILURE(SignInAsGuest());
        Settle();
    }
    game::CardCtrl* Page() const { return game::UiCtrl::ins ? game::UiCtrl::ins->cardCtrl.get() : nullptr; }
};

TEST_F(CardPageClientTest, ASlotChangeAndADeckSwitchAreKeptAcrossARestart) {
    // A unit outside the starting deck, owned through the server.
    ASSERT_FALSE(user().CheckMyUnits(UnitName::engineer));
    // Left empty until the callback runs, so an answer that never came and a refusal both fail the
    // `value_or(false)` check.
    std::optional<bool> added;
    user().DataAddCardToUnit(UnitName::engineer, 1, [&](bool ok) { added = ok; });
    Settle();
    ASSERT_TRUE(added.value_or(false));

    game::CardCtrl* page = Page();
    ASSERT_NE(page, nullptr);
    page->Init();
    const UnitName replaced = user().GetActiveDeck()->allDeck.at(0)._unit;
    page->SelectCard(UnitName::engineer);
    page->ChangeUnitDeck(*units->NodeUnitData->GetData(UnitName::engineer));
    ASSERT_TRUE(page->isChange);
    page->_menuDeckCTRL->_unitCard.at(0)->SelectClick();  // the tap on the deck's first card
    Settle();
    EXPECT_FALSE(page->IsChangeDeck);

    const int32_t first = user().activeDeckIndex;
    // Picks a deck other than the active one whatever the start: from 1 it goes to 2, from any
    // other to 1.
    page->_menuDeckCTRL->ChangeNumDeck(first == 1 ? 2 : 1);
    Settle();
    const int32_t switched = user().activeDeckIndex;
    ASSERT_NE(switched, first);

    StartClient();
    ASSERT_TRUE(backend->CurrentUser->islogin);
    LoadConfigAndProfile();
    EXPECT_EQ(user().activeDeckIndex, switched);
    bool found = false;
    // The changed deck is no longer the active one after the switch, so it is looked up by its
    // index. `found` keeps the test from passing when no deck matches.
    for (const auto& deck : user().myDeck)
        if (deck->index == first) {
            found = true;
            EXPECT_EQ(deck->allDeck.at(0)._unit, UnitName::engineer) << "in place of " << static_cast<int>(replaced);
        }
    EXPECT_TRUE(found);
}

TEST_F(CardPageClientTest, AHeroChosenOnItsCardIsKeptAcrossARestart) {
    scene->CreateObject("HeroDataCTRL")->AddComponent<game::HeroDataCTRL>(game::HeroDataCTRL::ShippedTable());
    user().RequestAddHero(game::HeroType::Hadi);
    Settle();
    ASSERT_TRUE(user().HasHero(game::HeroType::Hadi));
    // Owning the hero must not already mean choosing it, or the checks after the click would prove
    // nothing.
    ASSERT_NE(user().selectHero, game::HeroType::Hadi);

    auto* card = game::CardPageTemplates::HeroCard().Instantiate()->GetComponent<game::HeroUnitCard>();
    card->Init(*game::HeroDataCTRL::ins->GetData(game::HeroType::Hadi), true);
    card->ChangeDeckClick();
    EXPECT_EQ(user().selectHero, game::HeroType::Hadi) << "chosen at once";
    Settle();
    EXPECT_EQ(ProfileOf(Token())["currentHero"], "Hadi");

    StartClient();
    LoadConfigAndProfile();
    EXPECT_EQ(user().selectHero, game::HeroType::Hadi);
}

}  // namespace
}  // namespace standin_test
