// The stickers tab against the stand-in over real HTTP: a sticker put into the deck from the tab
// is in the profile the client reads after both have started again.
#include <optional>

#include "ClientFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/profile.h"
#include "cards/StickerCardController.h"
#include "cards/StickerContentController.h"
#include "cards/StickerDeckController.h"
#include "cards/StickerScreens.h"
#include "cards/StickerSelectorController.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/ui/ScreenRegistry.h"

namespace standin_test {
namespace {

using game::StickerName;

// Each test begins with a guest already logged in; a failed login ends the set-up, so the test
// body does not run.
class StickerDeckClientTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoginAsGuest());
    }
};

TEST_F(StickerDeckClientTest, ADeckStickerChangedFromTheTabIsInTheProfileReadAfterARestart) {
    // The sticker is given to the player on the server before the profile is loaded, because the
    // client learns from the profile what the player owns.
    EditPlayer(IdOf(Token()), [](Json& me) { me["profile"]["myStickers"] = {"JokerHappy"}; });
    engine::Settings::Set("server", server->ServiceUrl());
    LoadConfigAndProfile();
    Settle();
    ASSERT_EQ(user().DeckSticker, game::profile::GetDefultDeckSticker());

    game::StickerScreens::Register();
    auto* tab = engine::ui::ScreenRegistry::Build(game::StickerScreens::kStickerContent)
                    .Get<game::StickerContentController>();
    ASSERT_NE(tab, nullptr);
    tab->Init();
    // Stays null when the tab has no card for the sticker, which the assertion below turns into a
    // clear failure.
    game::StickerCardController* joker = nullptr;
    for (const auto& card : tab->stickerFindController)
        if (card->Sticker() == StickerName::JokerHappy) joker = card.get();
    ASSERT_NE(joker, nullptr);
    // The order matters: pick the card, press change, then tap the deck slot that is to take it.
    // Slot 1 is the second of four.
    joker->OnClick();
    tab->StickerSelectorController->OnClick_Change();
    game::StickerDeckController& deck = *tab->StickerDeckController;
    deck.stickerCardController[1]->OnClick();
    // Lets the save reach the server before the restart below.
    Settle();
    EXPECT_EQ(user().DeckSticker[1], StickerName::JokerHappy);
    EXPECT_EQ(deck.stickerCardController[1]->Sticker(), StickerName::JokerHappy);
    EXPECT_FALSE(deck.stickerCardController[1]->IsChangeDeck);

    RestartServer();
    engine::Settings::Set("server", server->ServiceUrl());
    StartClient();
    ASSERT_TRUE(backend->CurrentUser->islogin);
    LoadConfigAndProfile();
    // Only slot 1 differs from the default deck; the other three keep their stickers and places.
    EXPECT_EQ(user().DeckSticker,
              (std::array<StickerName, 4>{StickerName::WitcherAngry, StickerName::JokerHappy, StickerName::WitcherGang,
                                          StickerName::WitcherWink}));
}

}  // namespace
}  // namespace standin_test
