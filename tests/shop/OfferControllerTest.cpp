// The start-up pass of the remote card offers: which catalogue offer becomes active for which
// unit, what blocks a new offer of each class, the prunes, and the active offers kept across a
// restart in their stored form.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/CollectionParametr.h"
#include "data/EnumText.h"
#include "data/StoredForm.h"
#include "shop/OfferFixture.h"

using namespace game;

namespace {

// One catalogue element of a card offer whose only new-card entry is of `rarity`.
std::string Offer(int id, const std::string& name, const std::string& rarity, const std::string& more = "") {
    return R"({"sku": "Legend1", "id": )" + std::to_string(id) + R"(, "name": ")" + name +
           R"(", "isActive": true, "currency": "Rial", "price": 99000, "lengthUnix": 7200, "TotalAmount": 249000,
              "type": "Card", "content": {"Coin": [3000], "NewCard": {")" + rarity + R"(": [2]}})" + more + "}";
}

std::string Catalogue(const std::vector<std::string>& offers) {
    std::string list;
    for (const auto& o : offers) list += (list.empty() ? "" : ",") + o;
    return R"({"OfferSystemDataV4": [)" + list + "]}";
}

const std::string kUsual = Catalogue({Offer(1, "CheapLegend", "Legendary"), Offer(2, "SpecialLegend", "Legendary"),
                                      Offer(3, "SpecialLegend", "Legendary"), Offer(10, "Epic", "epic"),
                                      Offer(11, "Epic1", "epic")});

class OfferControllerTest : public offer_test::OfferFixture {
protected:
    // The unit the offer's first new-card entry was filled with.
    static UnitName UnitOf(const OfferData& offer) {
        return EnumText::TryParse<UnitName>(offer.Content->NewCardCollection.at(0).data).value_or(UnitName::None);
    }
    std::vector<std::string> ActiveNames() const {
        std::vector<std::string> names;
        for (const auto& o : offers->chackOfferCollection) names.push_back(o->Name);
        return names;
    }
    // Stores one active offer of that name ending `fromNow` seconds from now.
    void StoreActive(const std::string& name, int32_t fromNow) {
        CollectionParametr<OfferData> stored;
        OfferData offer;
        offer.Name = name;
        offer.Type = TypeOffer::Card;
        offer.EndUnix = Now() + fromNow;
        stored.Add(offer);
        engine::PlayerPrefs::SetString("LocalOffers", ToStoredText(stored));
    }
};

TEST_F(OfferControllerTest, TheNameIsChosenAgainstThePurchaseHistory) {
    struct Case {
        std::vector<std::string> bought;
        std::string name;
        std::set<int> ids;
    } cases[] = {
        {{}, "CheapLegend", {1}},
        {{"CheapLegend"}, "SpecialLegend", {2, 3}},
        {{"CheapLegend", "SpecialLegend"}, "SpecialLegend", {2, 3}},  // all bought: the last candidate's name
        {{"SpecialLegend"}, "CheapLegend", {1}},
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        Build();
        Config(kUsual);
        Profile(R"([{"unit": "archer", "lvl": 1}, {"unit": "Piestess", "lvl": 9}])", c.bought);
        offers->Init();
        const auto legend = offers->GetData(TypeOffer::Card, Rarity::Legendary);
        ASSERT_EQ(legend.size(), 1u);
        EXPECT_EQ(legend[0]->Name, c.name);
        EXPECT_TRUE(c.ids.count(legend[0]->Id)) << legend[0]->Id;
        const UnitName unit = UnitOf(*legend[0]);
        EXPECT_TRUE(unit == UnitName::Daryad || unit == UnitName::Monk) << EnumText::Name(unit);
        EXPECT_EQ(legend[0]->EndUnix, Now() + 7200);
        EXPECT_FALSE(legend[0]->IsEndTime());
        // The entry holds the unit drawn last: the epic offer's, made after the Legendary one.
        const auto epic = offers->GetData(TypeOffer::Card, Rarity::epic);
        ASSERT_EQ(epic.size(), 1u);
        EXPECT_EQ(engine::PlayerPrefs::GetString("ignoreOfferUnitCollection"), EnumText::Name(UnitOf(*epic[0])));
    }
}

TEST_F(OfferControllerTest, AnActiveOfferBlocksANewOfferOfItsOwnClassOnly) {
    struct Case {
        const char* active;
        std::vector<std::string> after;
    } cases[] = {
        {"SpecialLegend1", {"SpecialLegend1", "Epic"}},
        {"Epic2", {"Epic2", "CheapLegend"}},
        {"GemPack", {"GemPack", "Epic"}},  // any name without "Epic" counts against the Legendary step
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        Build();
        Config(kUsual);
        Profile(R"([{"unit": "archer", "lvl": 1}])");
        StoreActive(c.active, 600);
        offers->Init();
        EXPECT_EQ(ActiveNames(), c.after) << c.active;
    }
}

TEST_F(OfferControllerTest, APlayerOwningEveryUnitOfAClassGetsNoOfferOfIt) {
    Config(kUsual);
    Profile(R"([{"unit": "Piestess", "lvl": 9}, {"unit": "Daryad", "lvl": 9}, {"unit": "Monk", "lvl": 10}])");
    offers->Init();
    EXPECT_TRUE(offers->GetData(TypeOffer::Card, Rarity::Legendary).empty());
    ASSERT_EQ(offers->GetData(TypeOffer::Card, Rarity::epic).size(), 1u);
    EXPECT_EQ(offers->GetData(TypeOffer::Card).size(), 1u);
}

TEST_F(OfferControllerTest, ThePassPrunesEndedAndBoughtOffers) {
    Config(Catalogue({}));
    Profile("[]");
    CollectionParametr<OfferData> stored;
    struct Entry {
        const char* name;
        int32_t fromNow;
        bool buyed;
    } entries[] = {{"Epic", 0, false}, {"Epic1", -5, false}, {"Epic2", 1, true}, {"CheapLegend", 1, false}};
    for (const Entry& e : entries) {
        OfferData offer;
        offer.Name = e.name;
        offer.EndUnix = Now() + e.fromNow;
        offer.Buyed = e.buyed;
        stored.Add(offer);
    }
    engine::PlayerPrefs::SetString("LocalOffers", ToStoredText(stored));
    offers->Init();
    // "Epic" ends at this very second: not ended for the views, but gone after the pass.
    EXPECT_EQ(ActiveNames(), std::vector<std::string>{"CheapLegend"});
}

TEST_F(OfferControllerTest, StarterElementsNeverEnterTheCatalogue) {
    Config(Catalogue({Offer(1, "CheapLegend", "Legendary"),
                      R"({"sku": "Starter", "id": 99, "name": "Starter", "content": {"NewCard": {"Legendary": [1]}}})",
                      Offer(10, "Epic", "epic")}));
    offers->SetOfferData();
    ASSERT_EQ(offers->offerCollection.size(), 2u);
    EXPECT_EQ(offers->offerCollection[0]->Id, 1);
    EXPECT_EQ(offers->offerCollection[1]->Id, 10);

    Config("{}");
    offers->SetOfferData();
    EXPECT_TRUE(offers->offerCollection.empty());
}

TEST_F(OfferControllerTest, TheUnitChosenLastIsNeverChosenNext) {
    Config(kUsual);
    Profile(R"([{"unit": "Piestess", "lvl": 9}])");
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        offers->SetOfferData();  // fresh catalogue entries: a draw fills the entry it made active
        engine::PlayerPrefs::SetString("ignoreOfferUnitCollection", "Daryad");
        offers->chackOfferCollection.clear();
        offers->NewOffer(TypeOffer::Card, offers->CheckFilter(offers->GetOfferDataNewCard(Rarity::Legendary)));
        EXPECT_EQ(UnitOf(*offers->chackOfferCollection.back()), UnitName::Monk) << seed;
    }

    // When the unit chosen last is the only one the player lacks, the step fails: the offer it
    // appended never starts, so no view shows it, and the next pass removes it.
    Profile(R"([{"unit": "Piestess", "lvl": 9}, {"unit": "Monk", "lvl": 9}])");
    engine::PlayerPrefs::SetString("ignoreOfferUnitCollection", "Daryad");
    offers->chackOfferCollection.clear();
    offers->Init();
    const auto legend = offers->GetData(TypeOffer::Card, Rarity::Legendary);
    ASSERT_EQ(legend.size(), 1u);
    EXPECT_EQ(legend[0]->EndUnix, 0);
    EXPECT_TRUE(legend[0]->IsEndTime());
    EXPECT_EQ(offers->GetData(TypeOffer::Card, Rarity::epic).size(), 1u) << "the epic step runs all the same";
}

TEST_F(OfferControllerTest, OneFailingStepEndsThatStepAlone) {
    struct Case {
        std::string catalogue;
        size_t legend, epic;
    } cases[] = {
        // No epic candidate: the epic step fails on an empty list.
        {Catalogue({Offer(1, "CheapLegend", "Legendary")}), 1, 0},
        // The only Legendary candidate ignores every unit the player lacks.
        {Catalogue({Offer(1, "CheapLegend", "Legendary", R"(, "ignore": ["Daryad", "Monk"])"), Offer(10, "Epic", "epic")}), 1, 1},
        // An offer without new-card entries fails the scans of both steps.
        {Catalogue({Offer(1, "CheapLegend", "Legendary"), R"({"id": 5, "name": "Epic3", "type": "Card"})"}), 0, 0},
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        Build();
        Config(c.catalogue);
        Profile(R"([{"unit": "Piestess", "lvl": 9}])");
        offers->Init();
        EXPECT_EQ(offers->GetData(TypeOffer::Card, Rarity::Legendary).size(), c.legend) << c.catalogue;
        EXPECT_EQ(offers->GetData(TypeOffer::Card, Rarity::epic).size(), c.epic) << c.catalogue;
        EXPECT_TRUE(engine::PlayerPrefs::HasKey("LocalOffers")) << "the pass saves whatever happened";
    }
}

TEST_F(OfferControllerTest, ActiveOffersAreKeptAcrossARestartInTheirStoredForm) {
    Config(kUsual);
    Profile(R"([{"unit": "archer", "lvl": 1}])");
    offers->Init();
    ASSERT_EQ(offers->chackOfferCollection.size(), 2u);
    const std::string before = ToStoredText(*offers->chackOfferCollection[0]) + ToStoredText(*offers->chackOfferCollection[1]);

    auto doc = engine::Json::Parse(engine::PlayerPrefs::GetString("LocalOffers"));
    ASSERT_TRUE(doc);
    const engine::Json& first = (*doc)["valueCollection"][0];
    for (const char* key : {"Id", "Name", "IsActive", "Currency", "Price", "IgnoreCollection", "LengthUnix", "TotalAmount",
                            "Type", "Buyed", "Content", "Sku", "EndUnix"})
        EXPECT_TRUE(first.contains(key)) << key;
    EXPECT_EQ(first["Type"].Dump(), "1");
    EXPECT_EQ(first["Currency"].Dump(), "0");

    // A restart: a new scene over the same preferences, with the catalogue gone.
    Build();
    Config("{}");
    Profile(R"([{"unit": "archer", "lvl": 1}])");
    offers->Init();
    ASSERT_EQ(offers->chackOfferCollection.size(), 2u);
    EXPECT_EQ(ToStoredText(*offers->chackOfferCollection[0]) + ToStoredText(*offers->chackOfferCollection[1]), before);
    EXPECT_EQ(offers->GetData(TypeOffer::Card, Rarity::Legendary).size(), 1u);
    EXPECT_EQ(offers->GetData(TypeOffer::Card, Rarity::epic).size(), 1u);

    // An unreadable entry loads nothing and the pass goes on.
    engine::PlayerPrefs::SetString("LocalOffers", "{not json");
    Build();
    Config(kUsual);
    Profile(R"([{"unit": "archer", "lvl": 1}])");
    offers->Init();
    EXPECT_EQ(offers->chackOfferCollection.size(), 2u);
    EXPECT_TRUE(log->Contains("stored offers are unreadable"));
}

TEST_F(OfferControllerTest, TheNameTableDecidesTheRarityClassOfAnActiveOffer) {
    struct Case {
        const char* name;
        TypeOffer type;
        bool legend, epic;
    } cases[] = {
        {"CheapLegend", TypeOffer::Card, true, false},    {"SpecialLegend2", TypeOffer::Card, true, false},
        {"Epic3", TypeOffer::Card, false, true},          {"Epic4", TypeOffer::Card, false, false},
        {"SpecialLegend", TypeOffer::Gem, false, false},
    };
    for (const Case& c : cases) {
        offers->chackOfferCollection.clear();
        auto offer = std::make_shared<OfferData>();
        offer->Name = c.name;
        offer->Type = c.type;
        offers->chackOfferCollection.push_back(offer);
        EXPECT_EQ(offers->GetData(TypeOffer::Card, Rarity::Legendary).size(), c.legend ? 1u : 0u) << c.name;
        EXPECT_EQ(offers->GetData(TypeOffer::Card, Rarity::epic).size(), c.epic ? 1u : 0u) << c.name;
        EXPECT_EQ(offers->GetData(c.type).size(), 1u);
    }
}

TEST_F(OfferControllerTest, TheScreenHubRunsThePassForAPlayerWhoHasPlayed) {
    for (int played : {0, 1}) {
        engine::PlayerPrefs::DeleteAll();
        Build();
        Config(kUsual);
        ASSERT_TRUE(Read(R"({"level": 1, "meta": {"play": )" + std::to_string(played) + R"(}, "myUnits": []})"));
        ui->Init();
        EXPECT_EQ(offers->chackOfferCollection.size(), played ? 2u : 0u) << played;
        EXPECT_EQ(engine::PlayerPrefs::HasKey("LocalOffers"), played == 1) << played;
    }
}

}  // namespace
