/*
 * Builds the stickers tab for a player with a given collection and, on some pages, acts on one of
 * its cards. Build sets up the account, the tab and the toast at once, but initialises the tab at
 * the end of the frame and runs the page's action one callback later, when the cards exist. The
 * actions find their card by sticker name in the tab's lists of found and not found stickers. Each
 * page ignores its scene parameter, as Build works on Scene::Current().
 */
#include "StickerSamplePages.h"

#include <functional>
#include <vector>

#include "backend/profile.h"
#include "cards/NodeStickerData.h"
#include "cards/StickerCardController.h"
#include "cards/StickerContentController.h"
#include "cards/StickerScreens.h"
#include "cards/StickerSelectorController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/UiFactory.h"
#include "shell/Authorization.h"
#include "shell/MessageTemplates.h"
#include "shell/MsgInfoController.h"
#include "shell/OrvexMultiLanguage.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {

using namespace engine;
using Open = std::function<void(StickerContentController&)>;

// Searches the found stickers in order and returns the first match, or null if the player does not
// own it. The tab keeps the card; the pointer is only borrowed.
StickerCardController* Owned(StickerContentController& tab, StickerName name) {
    for (const auto& card : tab.stickerFindController)
        if (card && card->Sticker() == name) return card.get();
    return nullptr;
}

// The tab for a player owning `owned` (the default deck), opened at the end of the first frame,
// then `open` run on it one frame later (once the tab has laid itself out).
void Build(std::vector<StickerName> owned, Open open = {}) {
    Scene* scene = Scene::Current();
    ui::Localization::SelectLocale("fa");
    scene->CreateObject("OrvexMultiLanguage")->AddComponent<OrvexMultiLanguage>();
    auto* auth = scene->CreateObject("Authorization")->AddComponent<Authorization>();
    auth->user.StickerCollection = std::move(owned);
    // The deck is the default one whatever `owned` holds, so the page without stickers has a deck
    // as well.
    auth->user.DeckSticker = profile::GetDefultDeckSticker();

    ui::Canvas* canvas = ui::UiFactory::CreateCanvas("CanvasStickers");
    canvas->gameObject()->AddComponent<ui::Image>()->SetColor({0.1f, 0.12f, 0.18f, 1});
    auto* hub = scene->CreateObject("UiCtrl")->AddComponent<UiCtrl>();
    GameObject* built = ui::ScreenRegistry::Build(StickerScreens::kStickerContent, canvas->rectTransform()).root.get();
    // Instantiated after the tab on the same canvas, so the toast is drawn over it.
    hub->MsgInfoController =
        MessageTemplates::Toast().Instantiate(&canvas->transform())->GetComponent<MsgInfoController>();
    auto* tab = built ? built->GetComponent<StickerContentController>() : nullptr;
    // Without the tab nothing is posted, so the page's action does not run.
    if (!tab) {
        Log::Error("sticker sample: the stickers tab could not be built");
        return;
    }
    // The tab gets its sticker data before Init runs in the callback below.
    tab->NodeStickerData = NodeStickerData::Shipped();
    // Both callbacks hold this reference rather than the raw pointer and test it when they run,
    // because the tab may be destroyed while they wait.
    Ref<StickerContentController> ref(tab);
    scene->PostEndOfFrame([ref, open, scene] {
        StickerContentController* t = ref.get();
        if (!t) return;
        // Init comes first and the action is posted from here, so `open` cannot run on a tab that
        // has not been initialised.
        t->Init();
        if (open)
            scene->PostEndOfFrame([ref, open] {
                if (StickerContentController* later = ref.get()) open(*later);
            });
    });
}

// The pages below depend on this choice. JokerHappy, WitcherCry and SkeletonFire must be in it, or
// Owned returns null and no selector opens; ArcherAttack must stay out, or the lock toast page
// finds no locked card to click.
const std::vector<StickerName> kSome = {StickerName::WitcherAngry, StickerName::WitcherCry, StickerName::WitcherGang,
                                        StickerName::WitcherWink, StickerName::JokerHappy, StickerName::SkeletonFire,
                                        StickerName::TeamaCup};

}  // namespace

void StickerSamplePages::BuildNone(Scene&) { Build({}); }

// Build takes the collection by value, so kSome is copied and stays whole for the other pages.
void StickerSamplePages::BuildSome(Scene&) { Build(kSome); }

void StickerSamplePages::BuildSelectorOrange(Scene&) {
    Build(kSome, [](StickerContentController& tab) {
        if (StickerCardController* card = Owned(tab, StickerName::JokerHappy)) tab.SelectSticker(card);
    });
}

void StickerSamplePages::BuildSelectorGrey(Scene&) {
    Build(kSome, [](StickerContentController& tab) {
        // The same steps as for the orange selector, with WitcherCry as the chosen card in place
        // of JokerHappy.
        if (StickerCardController* card = Owned(tab, StickerName::WitcherCry)) tab.SelectSticker(card);
    });
}

void StickerSamplePages::BuildChange(Scene&) {
    Build(kSome, [](StickerContentController& tab) {
        if (StickerCardController* card = Owned(tab, StickerName::SkeletonFire)) {
            // Selecting the card comes first, so that the change button is pressed for
            // SkeletonFire.
            tab.SelectSticker(card);
            if (StickerSelectorController* selector = tab.StickerSelectorController.get()) selector->OnClick_Change();
        }
    });
}

void StickerSamplePages::BuildLockToast(Scene&) {
    Build(kSome, [](StickerContentController& tab) {
        // A sticker the player lacks is in the not-found list, so Owned cannot be used here.
        // Clicking such a card brings up the toast.
        for (const auto& card : tab.stickerNotFindController)
            if (card && card->Sticker() == StickerName::ArcherAttack) card->OnClick();
    });
}

}  // namespace game
