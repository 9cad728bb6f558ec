#pragma once
// A scene for the offer tests: the profile's services with a unit table of four commons and three
// units of every other rarity, the shop page (for price snapping) and the remote card offers; the
// remote configuration and the owned units are set by each test.
#include <string>
#include <vector>

#include "backend/ProfileTestSupport.h"
#include "backend/RemoteConfig.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/OfferController.h"
#include "shop/ShopCtrl.h"

namespace offer_test {

inline const char* kUnits = R"([
 {"unit": "archer", "unitType": "Damage", "target": "first", "grouping": "Past", "rarity": "common", "lvlData": [{"cardLvl": 1}, {"cardLvl": 2}, {"cardLvl": 3}]},
 {"unit": "coldMage", "unitType": "Damage", "target": "first", "grouping": "Past", "rarity": "common", "lvlData": [{"cardLvl": 1}, {"cardLvl": 2}, {"cardLvl": 3}]},
 {"unit": "fireMage", "unitType": "Damage", "target": "first", "grouping": "Past", "rarity": "common", "lvlData": [{"cardLvl": 1}, {"cardLvl": 2}, {"cardLvl": 3}]},
 {"unit": "poisoner", "unitType": "Damage", "target": "first", "grouping": "Past", "rarity": "common", "lvlData": [{"cardLvl": 1}, {"cardLvl": 2}, {"cardLvl": 3}]},
 {"unit": "engineer", "unitType": "Damage", "target": "first", "grouping": "Past", "rarity": "rare", "lvlData": [{"cardLvl": 3}, {"cardLvl": 4}]},
 {"unit": "reaper", "unitType": "Damage", "target": "first", "grouping": "Past", "rarity": "rare", "lvlData": [{"cardLvl": 3}, {"cardLvl": 4}]},
 {"unit": "hunter", "unitType": "Damage", "target": "first", "grouping": "Past", "rarity": "rare", "lvlData": [{"cardLvl": 3}, {"cardLvl": 4}]},
 {"unit": "Hex", "unitType": "Damage", "target": "first", "grouping": "Past", "rarity": "epic", "lvlData": [{"cardLvl": 6}, {"cardLvl": 7}]},
 {"unit": "Executioner", "unitType": "Damage", "target": "first", "grouping": "Past", "rarity": "epic", "lvlData": [{"cardLvl": 6}, {"cardLvl": 7}]},
 {"unit": "Joker", "unitType": "Damage", "target": "first", "grouping": "Past", "rarity": "epic", "lvlData": [{"cardLvl": 6}, {"cardLvl": 7}]},
 {"unit": "Piestess", "unitType": "Damage", "target": "first", "grouping": "Past", "rarity": "Legendary", "lvlData": [{"cardLvl": 9}, {"cardLvl": 10}]},
 {"unit": "Daryad", "unitType": "Damage", "target": "first", "grouping": "Past", "rarity": "Legendary", "lvlData": [{"cardLvl": 9}, {"cardLvl": 10}]},
 {"unit": "Monk", "unitType": "Damage", "target": "first", "grouping": "Past", "rarity": "Legendary", "lvlData": [{"cardLvl": 9}, {"cardLvl": 10}]}
])";

class OfferFixture : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        Build();
        engine::Random::InitState(11);
    }
    // A fresh scene over the same preferences, as after a restart of the app.
    void Build() {
        BuildScene(kUnits);
        engine::GameObject* shopObject = scene->CreateObject("ShopCtrl");
        shop = shopObject->AddComponent<game::ShopCtrl>();
        ui->shopCtrl = shop;
        offers = scene->CreateObject("OfferController")->AddComponent<game::OfferController>();
    }
    void Config(const std::string& json) { remote->SetConfig(profile_test::Parse(json)); }
    // The profile with those owned units ([{"unit", "lvl"}]) and purchase names.
    void Profile(const std::string& units, const std::vector<std::string>& bought = {}) {
        std::string history;
        for (const auto& name : bought) history += std::string(history.empty() ? "" : ",") + R"({"Sku": "Legend1", "nameOffer": ")" + name + R"("})";
        ASSERT_TRUE(Read(R"({"level": 1, "meta": {"play": 3}, "myUnits": )" + units + R"(, "buy_item": [)" + history + "]}"));
    }
    int32_t Now() const { return clock->Now_unix; }

    game::ShopCtrl* shop = nullptr;
    game::OfferController* offers = nullptr;
};

}  // namespace offer_test
