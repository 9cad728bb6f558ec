// The heroes tab of the cards page: unlocked and locked heroes with their progress, the taps on
// hero cards and choosing the selected hero from the overlay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/ProfileTestSupport.h"
#include "backend/profile.h"
#include "battle/actors/HeroDataCTRL.h"
#include "cards/CardCtrl.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/HeroUnitCard.h"
#include "cards/HeroesContentController.h"
#include "cards/UnitCardContentController.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "shell/ButtonTab.h"
#include "shell/MsgInfoController.h"
#include "shell/TabHandler.h"
#include "shell/UiCtrl.h"

namespace {

using namespace game;
using engine::GameObject;

// The fixture keeps plain pointers to the page and its heroes tab, both living in the scene that
// SetUp builds. A test first supplies the profile through Open, then reads or taps the cards under
// findedRoot (unlocked) and notFindedRoot (locked).
class HeroesContentControllerTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
        // The needs of 10 and 20 cards in the expected texts come from this table, so it is in the
        // scene before a tab opens. A fatal assert further down in SetUp keeps the test body from
        // running, which is why the tests use page and tab unchecked.
        scene->CreateObject("HeroDataCTRL")->AddComponent<HeroDataCTRL>(HeroDataCTRL::ShippedTable());
        page = ui->cardCtrl.get();
        ASSERT_NE(page, nullptr);
        // The tab wakes when it first opens; until then it is reached through the page.
        engine::Transform* heroes = page->transform().Find("Scroll/Viewport/Content/Heroes");
        ASSERT_NE(heroes, nullptr);
        tab = heroes->gameObject()->GetComponent<HeroesContentController>();
        ASSERT_NE(tab, nullptr);
    }
    // The shipped heroes need 0 (Trainer), 10 (Hadi) and 20 (Arash) cards to unlock.
    void Open(const std::string& heroes, const char* current = "Trainer") {
        // The arguments are pasted into one JSON object, so heroes has to be a complete JSON array
        // and current a bare hero name. The read comes before Init and the tab change so that the
        // cards are drawn from this profile. A failed read leaves just this function; the calling
        // test runs on.
        ASSERT_TRUE(Read(std::string(R"({"currentHero":")") + current + R"(","myHero":)" + heroes + "}"));
        http->Clear();
        page->Init();
        page->ButtonDefult->TabHandler->ChangeTab(1);
        Pump();
    }
    // Lists the heroes in child order and includes inactive children, so comparing the result with
    // a vector checks order, duplicates and leftovers at once. Each child has to carry a
    // HeroUnitCard.
    static std::vector<HeroType> Cards(const engine::Ref<GameObject>& root) {
        std::vector<HeroType> heroes;
        for (int i = 0; i < root->transform().childCount(); ++i)
            heroes.push_back(root->transform().GetChild(i)->gameObject()->GetComponent<HeroUnitCard>()->hero);
        return heroes;
    }
    // Gives the first match, or null when the hero is under the other root, so the root passed in
    // is part of what a test asserts.
    HeroUnitCard* Card(const engine::Ref<GameObject>& root, HeroType hero) {
        for (int i = 0; i < root->transform().childCount(); ++i)
            if (auto* card = root->transform().GetChild(i)->gameObject()->GetComponent<HeroUnitCard>(); card->hero == hero)
                return card;
        return nullptr;
    }
    // A missing object counts as off, so EXPECT_FALSE(On(x)) also passes for null.
    static bool On(const GameObject* o) { return o && o->activeSelf(); }

    CardCtrl* page = nullptr;
    HeroesContentController* tab = nullptr;
};

using Heroes = std::vector<HeroType>;

TEST_F(HeroesContentControllerTest, HeroesUnlockByCardsOrByLevelAndLockedOnesShowTheirProgress) {
    const struct {
        const char* heroes;
        Heroes unlocked, locked;
    } cases[] = {
        {R"([{"hero":"Trainer","lvl":1},{"hero":"Hadi","lvl":0,"card":4},{"hero":"Arash","lvl":0,"card":20}])",
         {HeroType::Trainer, HeroType::Arash}, {HeroType::Hadi}},
        {R"([{"hero":"Trainer","lvl":1},{"hero":"Hadi","lvl":1,"card":4}])",
         {HeroType::Trainer, HeroType::Hadi}, {HeroType::Arash}},
    };
    // Both cases open in the same scene, so cards left from the first would show up in the second.
    // First Arash is unlocked at level 0 by 20 of 20 cards; then level 1 unlocks Hadi although he
    // has 4 of 10, and Arash, absent from the profile, is locked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heroes);
        Open(c.heroes);
        EXPECT_EQ(Cards(tab->findedRoot), c.unlocked) << "the cards of the last opening are gone";
        EXPECT_EQ(Cards(tab->notFindedRoot), c.locked);
        EXPECT_EQ(tab->txtNumCard->StringReference().arguments(),
                  (std::vector<std::string>{std::to_string(c.unlocked.size()), std::to_string(c.locked.size())}));
        EXPECT_EQ(tab->txtTitle->StringReference().entry(), "Count_Hero");
        EXPECT_EQ(tab->currentHero->hero, HeroType::Trainer);
    }
    // This is Arash's card from the second case. The profile has no entry for him, so he counts as
    // 0 cards against a need of 20.
    const HeroUnitCard* hadi = Card(tab->notFindedRoot, HeroType::Arash);
    ASSERT_NE(hadi, nullptr);
    EXPECT_TRUE(On(hadi->cardLvl.get()));
    EXPECT_EQ(hadi->txtCardNeed->text(), "0/20");
    EXPECT_FALSE(On(Card(tab->findedRoot, HeroType::Hadi)->cardLvl.get())) << "an unlocked hero shows no progress";
    EXPECT_EQ(Card(tab->findedRoot, HeroType::Hadi)->gameObject()->name(), "Hero_Hadi");

    // A locked hero with cards on the way, and one whose need is zero: an empty bar.
    Open(R"([{"hero":"Hadi","lvl":0,"card":4}])", "Hadi");
    const HeroUnitCard* progress = Card(tab->notFindedRoot, HeroType::Hadi);
    EXPECT_EQ(progress->txtCardNeed->text(), "4/10");
    EXPECT_FLOAT_EQ(progress->navbarCard->fillAmount(), 0.4f);
    // Trainer is missing from this profile and stays locked even though his need is 0. The bar
    // must not come from a plain 0/0 division: that gives NaN, which would fail the comparison
    // with 0.
    const HeroUnitCard* trainer = Card(tab->notFindedRoot, HeroType::Trainer);
    EXPECT_EQ(trainer->txtCardNeed->text(), "0/0");
    EXPECT_FLOAT_EQ(trainer->navbarCard->fillAmount(), 0.0f);
}

TEST_F(HeroesContentControllerTest, ATapOpensTheOverlayForAnUnlockedHeroAndTheDetailForALockedOne) {
    Open(R"([{"hero":"Trainer","lvl":1},{"hero":"Hadi","lvl":0,"card":4}])");
    Card(tab->notFindedRoot, HeroType::Hadi)->SelectClick();
    EXPECT_TRUE(On(details->gameObject()));
    EXPECT_EQ(details->myHeroData._hero, HeroType::Hadi);
    EXPECT_FALSE(On(page->heroCardSelectOverAll->gameObject()));
    // Closed by hand so that the later checks for a hidden detail panel speak about the following
    // taps and not about this one.
    details->gameObject()->SetActive(false);

    Card(tab->findedRoot, HeroType::Trainer)->SelectClick();
    EXPECT_TRUE(On(page->heroCardSelectOverAll->gameObject()));
    EXPECT_EQ(page->heroCardSelectOverAll->hero, HeroType::Trainer);
    EXPECT_FALSE(On(details->gameObject()));

    // With a unit waiting for a deck slot the page's unit tab is drawn again.
    page->isChange = true;
    GameObject* units = page->UnitCardContentController->gameObject();
    // The unit tab has to be off at this point, or finding it on after the tap would prove
    // nothing.
    ASSERT_FALSE(On(units));
    Card(tab->notFindedRoot, HeroType::Hadi)->SelectClick();
    EXPECT_TRUE(On(units));
    EXPECT_FALSE(On(details->gameObject()));
}

TEST_F(HeroesContentControllerTest, ChoosingAHeroSetsItAtOnceAndTheSelectedOneOnlyShowsTheToast) {
    Open(R"([{"hero":"Trainer","lvl":1},{"hero":"Arash","lvl":1}])");
    HeroUnitCard* overlay = page->heroCardSelectOverAll.get();
    // The tap hands the overlay its hero, so it comes before ChangeDeckClick. Trainer is already
    // the current hero, hence the toast and no request.
    Card(tab->findedRoot, HeroType::Trainer)->SelectClick();
    overlay->ChangeDeckClick();
    EXPECT_TRUE(http->Requests("changeHero").empty());
    ASSERT_TRUE(ui->MsgInfoController);
    EXPECT_TRUE(On(ui->MsgInfoController->gameObject()));
    EXPECT_EQ(ui->MsgInfoController->txtDescription->text(), HeroUnitCard::kAlreadySelected);

    http->Answer("changeHero", 500, "notValid");
    Card(tab->findedRoot, HeroType::Arash)->SelectClick();
    overlay->ChangeDeckClick();
    // Checked before Pump, while the prepared 500 is still to be handled, so the new hero can come
    // from the click alone.
    EXPECT_EQ(user().selectHero, HeroType::Arash) << "set before the answer";
    EXPECT_FALSE(On(overlay->gameObject()));
    const auto sent = http->Requests("changeHero");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body["heroId"].Text(), "Arash");
    // Now the refusal is handled: the message panel opens, but Arash stays selected and nothing
    // rolls back to Trainer.
    Pump();
    EXPECT_EQ(user().selectHero, HeroType::Arash) << "a refused change stays on the device";
    EXPECT_TRUE(On(msgPanel));
}

}  // namespace
