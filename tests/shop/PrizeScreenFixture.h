/*
 * Builds a fresh menu scene for each test and then lets the test act as the player. SetUp wires
 * the objects together, reads a small profile and seeds the random numbers; after that Tap touches
 * the opening screen and Run lets time pass in fixed frames. The order inside SetUp matters: the
 * tester needs the scene, the templates need the canvas, and screen and summary are taken from ui
 * once the templates are in place. The raw pointers refer to objects made in the scene and own
 * nothing.
 */
#pragma once
// The menu scene of the profile tests with the reward screens built from their templates on a
// canvas: the chest service, the audio manager, the front and back popup layers (one window each,
// open), the menu frame, the tab bar and the cards tab badge, the opening screen, the summary and
// the card showcase. A UiTester drives it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/ProfileTestSupport.h"
#include "battle/actors/AUDGanerate.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SilentAudio.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTester.h"
#include "shell/AlarmController.h"
#include "shell/ButtonClickController.h"
#include "shell/DownBtns.h"
#include "shell/MainCtrl.h"
#include "shell/PopUpCTRL.h"
#include "shell/PopUpOnBackCTRL.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"
#include "shop/OpenChest.h"
#include "shop/PrizeTemplates.h"

namespace prize_test {

// Length in seconds of one scene step, shared by Run and Tap so that both advance at 60 frames a
// second.
constexpr float kFrame = 1.0f / 60.0f;

class PrizeScreenFixture : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        audio = engine::Audio::UseSilent();
        BuildScene(profile_test::kSmallUnitTable);
        // Must follow BuildScene, because the tester is bound to the scene it is given here.
        tester = std::make_unique<engine::ui::UiTester>(*scene);
        scene->CreateObject("AUDGanerate")->AddComponent<game::AUDGanerate>();
        chests = scene->CreateObject("ChestCTRL")->AddComponent<game::ChestCTRL>();
        canvas = engine::ui::UiFactory::CreateCanvas("Canvas");
        engine::ui::RectTransform* root = canvas->rectTransform();
        frame = engine::ui::RectTransform::Create("SafeArea", root)->gameObject();
        ui->safeArea = frame;
        main = engine::ui::RectTransform::Create("MainPage", frame->GetComponent<engine::ui::RectTransform>())->gameObject();
        ui->mainCtrl = main->AddComponent<game::MainCtrl>();
        ui->downBtns = scene->CreateObject("DownBtns")->AddComponent<game::DownBtns>();
        engine::GameObject* badgeObject = scene->CreateObject("Badge");
        badge = badgeObject->AddComponent<game::AlarmController>();
        badge->objAlarm = badgeObject;
        auto* tab = scene->CreateObject("TabCard")->AddComponent<game::ButtonClickController>();
        tab->typeNumber = game::ButtonClickController::TypeNumber::NewCard;
        tab->alarmController = badge;
        // The badge starts hidden, so a test that finds it active knows the code under test
        // switched it on.
        badgeObject->SetActive(false);
        ui->TabCardDetail = tab;

        engine::GameObject* back = engine::ui::RectTransform::Create("canvasWindowOnBack", root)->gameObject();
        backWindow = engine::ui::RectTransform::Create("BackWindow", back->GetComponent<engine::ui::RectTransform>())->gameObject();
        ui->canvasWindowOnBack = back->AddComponent<game::PopUpOnBackCTRL>();
        front = engine::ui::RectTransform::Create("canvasWindow", root)->gameObject();
        frontWindow = engine::ui::RectTransform::Create("FrontWindow", front->GetComponent<engine::ui::RectTransform>())->gameObject();
        ui->canvasWindow = front->AddComponent<game::PopUpCTRL>();

        hub->CoreDataUi = game::DSOUi::LoadShipped();
        // Fills the screen references of ui, which the next two lines read; taken earlier, screen
        // and summary would miss the installed screens.
        game::PrizeTemplates::Install(*ui, &root->transform());
        screen = ui->AnimOpenChestController.get();
        summary = ui->OpeningChest.get();
        // The player owns archer and coldMage but not fireMage, which the new-card tests depend
        // on. A failed read leaves SetUp at once, before the pump and the seed.
        ASSERT_TRUE(Read(R"({"coin":100,"gem":10,"crystal":5,"myHero":[{"hero":"Trainer","lvl":1}],
            "meta":{"creationDate":"1600000000000","login":9},"quest":{"startTime":1714881600},
            "myUnits":[{"unit":"archer"},{"unit":"coldMage"}]})"));
        Pump();
        // Seeded last, so random numbers drawn while the scene is built do not shift the sequence
        // a test gets.
        engine::Random::InitState(5);
    }
    static game::Prize Line(const std::string& json) { return game::Prize(game::JsonNode(profile_test::Parse(json))); }
    // Rounds up to whole frames: Run(0.02f) steps twice, since 0.0167 is still below 0.02. Zero or
    // a negative time steps nothing.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) scene->Step(kFrame);
    }
    // A tap on the opening screen, as the player gives it.
    void Tap() {
        ASSERT_TRUE(tester->Click("AnimOpenChest"));
        // One frame passes so that the effects of the touch can be checked right after Tap
        // returns.
        scene->Step(kFrame);
    }

    std::shared_ptr<engine::SilentAudio> audio;
    std::unique_ptr<engine::ui::UiTester> tester;
    engine::ui::Canvas* canvas = nullptr;
    game::ChestCTRL* chests = nullptr;
    game::AnimOpenChestController* screen = nullptr;
    game::OpenChest* summary = nullptr;
    game::AlarmController* badge = nullptr;
    engine::GameObject* frame = nullptr;
    engine::GameObject* main = nullptr;
    engine::GameObject* front = nullptr;
    engine::GameObject* frontWindow = nullptr;
    engine::GameObject* backWindow = nullptr;
};

}  // namespace prize_test
