#pragma once
// The menu scene with its shop page (the registered page with its product tiles), the chest
// opening, the chest roll, the hero table and the A/B-test service, over the offer tests' unit
// table; each test sets the shop's remote entries, the wallet and the scripted server answers.
#include <string>
#include <vector>

#include "OfferFixture.h"
#include "backend/ABTestHndlr.h"
#include "backend/profile.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/HeroDataCTRL.h"
#include "engine/Random.h"
#include "data/UnitDataCTRL.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "shell/Language.h"
#include "shell/MsgCTRL.h"
#include "shell/TopMenu.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"
#include "shop/ItemShop.h"
#include "shop/PrizeTemplates.h"
#include "shop/ShopCtrl.h"
#include "shop/ShopItem.h"

namespace shop_test {

class ShopFixture : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(offer_test::kUnits);
        scene->CreateObject("AUDGanerate")->AddComponent<game::AUDGanerate>();
        scene->CreateObject("ChestCTRL")->AddComponent<game::ChestCTRL>();
        scene->CreateObject("HeroDataCTRL")->AddComponent<game::HeroDataCTRL>(game::HeroDataCTRL::ShippedTable());
        scene->CreateObject("ABTestHndlr")->AddComponent<game::ABTestHndlr>();
        engine::ui::Canvas* canvas = engine::ui::UiFactory::CreateCanvas("CanvasPrizes");
        game::PrizeTemplates::Install(*ui, &canvas->rectTransform()->transform());
        shop = ui->shopCtrl.get();
        ASSERT_NE(shop, nullptr);
        engine::Random::InitState(7);
        Pump(1);
    }
    void Config(const std::string& json) { remote->SetConfig(profile_test::Parse(json)); }
    void Wallet(int32_t coin, int32_t gem, int32_t crystal) {
        user().coin = coin;
        user().gem = gem;
        user().Crystal = crystal;
    }
    // The owned units, as [{"unit", "lvl"}].
    void Units(const std::string& units) { ASSERT_TRUE(Read(R"({"level": 1, "meta": {"play": 3}, "myUnits": )" + units + "}")); }
    // A product with that entry (JSON text), as a tile's product reads it.
    game::ShopItem Product(game::ShopSKU sku, const std::string& entry) {
        game::ShopItem item(sku);
        item.myData.InitWithJson(game::JsonNode(profile_test::Parse(entry)));
        return item;
    }
    std::vector<test::FakeHttp::Sent> Sent(const std::string& function) const { return http->Requests(function); }
    // The purchase events sent to the backend's analytics.
    std::vector<engine::Json> BuyEvents() const {
        std::vector<engine::Json> out;
        for (const auto& sent : http->Requests("SendAnalyticEvent"))
            if (sent.body.IsObject() && sent.body["txt"].Text() == "Buy") out.push_back(sent.body["data"]);
        return out;
    }
    // The message box's title and text keys, as shown (a key without text shows itself); empty
    // while the box is hidden.
    std::string Box() const {
        if (!msgPanel->activeSelf()) return {};
        return msg->title->text() + " / " + msg->msg->text();
    }
    static std::string Shown(const std::string& title, const std::string& text) {
        return game::Language::GetValue(title) + " / " + game::Language::GetValue(text);
    }
    void CloseBox() { msgPanel->SetActive(false); }
    game::AnimOpenChestController* Opening() const { return ui->AnimOpenChestController.get(); }

    game::ShopCtrl* shop = nullptr;
};

}  // namespace shop_test
