// The bot's debug panel: each setter writes its prefix and its value, in the default number text
// or with two decimals and grouped thousands; a panel without labels takes every call.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "shell/LogAI.h"

using namespace game;

namespace {

TEST(LogAITest, SettersWriteTheirPrefixesAndNumbers) {
    engine::Scene scene;
    auto* panel = scene.CreateObject("LogAI")->AddComponent<LogAI>();
    panel->SetCulcTU(12.5f);  // no labels yet: nothing to write, nothing fails
    auto label = [&](const char* name) { return scene.CreateObject(name)->AddComponent<engine::ui::Label>(); };
    panel->txtCulcTU = label("TU");
    panel->txtTotalDPS = label("DPS");
    panel->txtDiffrent = label("DIF");
    panel->txtSpawnFuz = label("Spawn");
    panel->txtPowerupFuz = label("Powerup");
    panel->txtManaSpawn = label("ManaSpawn");
    panel->SetCulcTU(10);
    panel->SetTotalDPS(1234.5f);
    panel->SetDiffrent(-0.25f);
    panel->SetSpawn("CU: 3\nCE: 0\nMN: 500", "DIS: 0.33");
    panel->SetPowerupFuz("archer\nCOU: 2\nMN: 120", "DIS: 0.17");
    panel->SetManaSpawn(50);
    EXPECT_EQ(panel->txtCulcTU->text(), "TH: 10");
    EXPECT_EQ(panel->txtTotalDPS->text(), "DPS: 1,234.50");
    EXPECT_EQ(panel->txtDiffrent->text(), "DIF: -0.25");
    EXPECT_EQ(panel->txtSpawnFuz->text(), "Spawn:  CU: 3\nCE: 0\nMN: 500\n DIS: 0.33");
    EXPECT_EQ(panel->txtPowerupFuz->text(), "Pow_UP-archer\nCOU: 2\nMN: 120\n DIS: 0.17");
    EXPECT_EQ(panel->txtManaSpawn->text(), "MN Sp: 50");
    EXPECT_EQ(LogAI::Number(12.5f), "12.5");
    EXPECT_EQ(LogAI::N2(0.001f), "0.00");
    EXPECT_EQ(LogAI::N2(-0.001f), "0.00");
    EXPECT_EQ(LogAI::N2(1234567.0f), "1,234,567.00");
}

}  // namespace
