// Every invitation template builds with its parts wired, and the installed screens reach the hub.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "shell/AlarmController.h"
#include "shell/UiCtrl.h"
#include "shop/ItemPrizeController.h"
#include "social/IconInvitedController.h"
#include "social/InvaiteController.h"
#include "social/InviteFrends.h"
#include "social/InvitedContentForFriend.h"
#include "social/InvitedController.h"
#include "social/InvitedTemplates.h"
#include "social/TopInvitedController.h"
#include "support/UiFixture.h"

namespace {

using game::InvitedTemplates;

// Adds nothing of its own: the scene and the root that the templates are built under come from
// UiFixture.
class InvitedTemplatesTest : public test::UiFixture {};

// Each template is found by name, instantiated under the root and handed to its own check, which
// looks for the component and the references it must hold.
TEST_F(InvitedTemplatesTest, EveryScreenBuildsWithItsPartsWired) {
    // Registration has to come first, since Prefab::Find is used both for the templates in the
    // table and for the prize template a friend row refers to.
    InvitedTemplates::Register();
    const struct {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers and the table
        // needs no std::function.
        bool (*wired)(engine::GameObject&);
    } screens[] = {
        {"InvitedWindow", [](engine::GameObject& o) {
             auto* w = o.GetComponent<game::InvitedController>();
             // The component is tested first, and && stops there if it is missing, so a bad
             // template fails the check instead of crashing the run.
             return w && w->TopInvitedController && w->pivot_InvitedContent && w->EndInvitedContentForFriend &&
                    w->objBtnEnterCodeFriend && w->ForceUpdateContentSize;
         }},
        {"InvitedContentForFriend", [](engine::GameObject& o) {
             auto* r = o.GetComponent<game::InvitedContentForFriend>();
             // itemPrize is a key and not an object, so a filled key is not enough: it must also
             // lead to a registered prefab.
             return r && r->rtlNam && r->rtlLvl && r->pivot_Prize && r->imgNavar && r->btnTakedPrize &&
                    engine::Prefab::Find(r->itemPrize) != nullptr;
         }},
        {"ItemPrizeInvited", [](engine::GameObject& o) {
             auto* t = o.GetComponent<game::ItemPrizeController>();
             return t && t->imgIcon && t->txtCount && t->txtDescription && t->unitCard && t->tikeIsTaked;
         }},
        {"TopInvited", [](engine::GameObject& o) {
             auto* t = o.GetComponent<game::TopInvitedController>();
             return t && t->itemPrize && t->takedPrize && t->iconCase && t->navar && t->txtCountsProgres &&
                    t->txtNameCard && t->txtRarityCard;
         }},
        {"InvaitePage", [](engine::GameObject& o) {
             auto* p = o.GetComponent<game::InvaiteController>();
             return p && p->txtCodeInvite;
         }},
        {"InviteShare", [](engine::GameObject& o) { return o.GetComponent<game::InviteFrends>() != nullptr; }},
        {"IconInvited", [](engine::GameObject& o) {
             auto* i = o.GetComponent<game::IconInvitedController>();
             return i && i->alarmController;
         }},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        const engine::Prefab* prefab = engine::Prefab::Find(s.name);
        // A missing prefab ends the test because it is dereferenced next, while a failed wiring
        // check below lets the remaining screens still be tried.
        ASSERT_NE(prefab, nullptr);
        engine::GameObject* made = prefab->Instantiate(&root->transform());
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(s.wired(*made));
    }
}

TEST_F(InvitedTemplatesTest, InstallHandsTheCodePageToTheHubAndLinksTheIconToTheWindow) {
    auto* hub = scene.CreateObject("UiCtrl")->AddComponent<game::UiCtrl>();
    InvitedTemplates::Install(*hub, &root->transform());
    ASSERT_TRUE(hub->InvaiteController);
    // The page is linked while hidden, and the hub's own call is what brings it up.
    EXPECT_FALSE(hub->InvaiteController->gameObject()->activeSelf());
    hub->ShowEnterInvate();
    EXPECT_TRUE(hub->InvaiteController->gameObject()->activeSelf());
    ASSERT_NE(game::InvitedController::Instance, nullptr);
    // Instance is already set although the window is inactive, so other code can reach the window
    // before it is first opened.
    EXPECT_FALSE(game::InvitedController::Instance->gameObject()->activeSelf());
    // Follows the link both ways, from window to icon and back, and expects to land on the same
    // window.
    EXPECT_EQ(game::InvitedController::Instance->IconInvitedController->invitedController.get(),
              game::InvitedController::Instance);
}

}  // namespace
