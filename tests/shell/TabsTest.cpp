// Tab bars: the order in which choosing a tab shows its look and contents and hides the others',
// the look switcher's flags, and the two-state marker button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/actors/AUDGanerate.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SilentAudio.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/ButtonTab.h"
#include "shell/ChangeStateButtons.h"
#include "shell/ContentTab.h"
#include "shell/TabHandler.h"
#include "shell/TowStatusBtn.h"
#include "support/LogCapture.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;
using namespace game;

namespace {

// Checks tab switching through a journal that the contents write themselves. Choosing a tab, by a
// click or by ChangeTab, makes the bar start that tab and then stop the others in list order. Each
// journal line also holds the colour state of the content's tab at that moment, so one comparison
// covers the order of the contents and the order of look against content. Heard empties the
// journal, so a check sees only the calls since the previous one. The look switcher and the marker
// button are tested without the journal.
constexpr Color kOn{1, 0.8f, 0, 1};
constexpr Color kOff{0.3f, 0.3f, 0.3f, 1};

// A content that notes each call with whether its tab's look was on at that moment.
class NotedContent : public ContentTab {
public:
    // The note is written before the base call, so it records the look as the bar left it, ahead
    // of anything the base does. The base calls here and in DeActive have to stay, because Shown
    // reads the active state they set.
    void Init() override {
        Note("Init");
        ContentTab::Init();
    }
    void Refresh() override { Note("Refresh"); }
    void DeActive() override {
        Note("DeActive");
        ContentTab::DeActive();
    }

    // Not owned, and used without a check: it must be set before the bar makes its first call,
    // which SetUp does.
    std::vector<std::string>* journal = nullptr;
    Ref<Image> tabImage;

private:
    void Note(const char* what) {
        // The look assigns kOn unchanged, so exact comparison works. Any other colour, or no image
        // at all, reads as "off".
        std::string look = tabImage && tabImage->color() == kOn ? "on" : "off";
        journal->push_back(gameObject()->name() + " " + what + " " + look);
    }
};

class TabBarTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        scene.CreateObject("Audio")->AddComponent<AUDGanerate>();
        RectTransform* barRect = UiFactory::CreatePanel("Bar", root)->rectTransform();
        bar = barRect->gameObject()->AddComponent<TabHandler>();
        for (int i = 1; i <= 3; ++i) {
            Button* b = UiFactory::CreateButton("Tab" + std::to_string(i), barRect, "tab");
            // Gives x = -100, 200 and 500, so the buttons lie 300 apart and a click by name has a
            // place of its own to land on.
            b->rectTransform()->SetAnchoredPosition({-400.0f + 300 * i, 0});
            auto* look = b->gameObject()->AddComponent<ChangeStateButtons>();
            look->TypeChangeButton = TypeChangeButton::Color;
            look->refrenceImg = b->gameObject()->GetComponent<Image>();
            look->colorActive = kOn;
            look->colorDeActive = kOff;
            auto* tab = b->gameObject()->AddComponent<ButtonTab>();
            tab->TabHandler = bar;
            Image* panel = UiFactory::CreatePanel("Content" + std::to_string(i), root);
            panel->SetRaycastTarget(false);  // the contents lie over the bar
            auto* content = panel->gameObject()->AddComponent<NotedContent>();
            content->journal = &journal;
            content->tabImage = look->refrenceImg;
            tab->Content = {content};
            // The three lists are filled in the same order, so one index means the same tab in
            // each. Indexes start at 0 and names at 1: ChangeTab(1) chooses Tab2 and Content2.
            tabs.push_back(tab);
            contents.push_back(content);
            bar->ButtonTabCollection.push_back(tab);
        }
    }
    // Hands over the journal and leaves it empty in one step.
    std::vector<std::string> Heard() { return std::exchange(journal, {}); }
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (ContentTab* c : contents) out.push_back(c->gameObject()->activeSelf());
        return out;
    }

    // Set up while the fixture is constructed, before SetUp adds the audio component, so the
    // clicks are counted by the silent player.
    std::shared_ptr<SilentAudio> audio = Audio::UseSilent();
    TabHandler* bar = nullptr;
    std::vector<ButtonTab*> tabs;
    std::vector<NotedContent*> contents;
    std::vector<std::string> journal;
};

TEST_F(TabBarTest, TheChosenTabStartsBeforeTheOthersStopInTheBarsOrder) {
    bar->Refresh();  // nothing chosen yet
    EXPECT_TRUE(Heard().empty());

    bar->ChangeTab(1);
    // "Init on" means the look had already changed when the content started. The others follow in
    // bar order, 1 then 3, with the chosen tab left out.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Content2 Init on", "Content1 DeActive off", "Content3 DeActive off"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(bar->lastSelect.get(), tabs[1]);
    bar->Refresh();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Content2 Refresh on"}));
}

TEST_F(TabBarTest, PressingTheChosenTabAgainRunsItAgainWithAClick) {
    ASSERT_TRUE(ui.Click("Tab2"));
    // Throws away the first press's calls, so the next check sees the second press alone. The
    // click count is not reset, hence 2 below.
    Heard();
    ASSERT_TRUE(ui.Click("Tab2"));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Content2 Init on", "Content1 DeActive off", "Content3 DeActive off"}));
    EXPECT_EQ(audio->PlayCount("buttonClick"), 2);
}

TEST_F(TabBarTest, AContentOfTwoTabsEndsHiddenAsTheOtherTabStopsAfterTheChosenOneStarts) {
    // Content1 now belongs to tabs 1 and 3, and the bar does not notice the sharing: each tab
    // starts or stops all of its own contents.
    tabs[2]->Content.push_back(contents[0]);
    bar->ChangeTab(0);
    EXPECT_FALSE(contents[0]->gameObject()->activeSelf());  // tab 3 comes later and stops it
    Heard();
    bar->ChangeTab(2);
    EXPECT_FALSE(contents[0]->gameObject()->activeSelf());  // tab 1 stops it after tab 3 started it
    // Content1's lines report the look of tab 1, its own tab. That look is still on from
    // ChangeTab(0) when tab 3 starts the content, and is switched off just before tab 1 stops it.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Content3 Init on", "Content1 Init on", "Content1 DeActive off",
                                                 "Content2 DeActive off"}));
}

TEST_F(TabBarTest, AnIndexOutsideTheBarIsLoggedAndChangesNothing) {
    bar->ChangeTab(0);
    Heard();
    // The nearest indexes outside the valid 0 to 2. Each gets its own capture, so every bad index
    // must log exactly one error.
    for (int index : {-1, 3}) {
        test::LogCapture log;
        bar->ChangeTab(index);
        EXPECT_EQ(log.Count(Log::Level::Error), 1u) << index;
    }
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(bar->lastSelect.get(), tabs[0]);
}

// ---- The look switcher ---------------------------------------------------------------------------

TEST(ChangeStateButtonsTest, EachFlagChangesOnlyItsPartOfTheLook) {
    // Three separate sprites compared by pointer; finding "own" means the switcher left the sprite
    // alone.
    auto on = std::make_shared<Sprite>(), off = std::make_shared<Sprite>(), own = std::make_shared<Sprite>();
    struct Case {
        TypeChangeButton flags;
        bool sprite, color, width;
    };
    const Case cases[] = {
        {TypeChangeButton::None, false, false, false},
        {TypeChangeButton::Sprite | TypeChangeButton::Size, true, false, true},
        {TypeChangeButton::Color, false, true, false},
        {TypeChangeButton::Sprite | TypeChangeButton::Color | TypeChangeButton::Size, true, true, true},
    };
    for (const Case& c : cases) {
        Scene scene;
        Button* b = UiFactory::CreateButton("Tab", UiFactory::CreateCanvas()->rectTransform(), "tab");
        Image* img = b->gameObject()->GetComponent<Image>();
        img->SetSprite(own);
        img->SetColor(Color::white());
        b->rectTransform()->SetSizeDelta({200, 90});
        auto* look = b->gameObject()->AddComponent<ChangeStateButtons>();
        look->TypeChangeButton = c.flags;
        look->refrenceImg = img;
        look->spriteActive = on;
        look->spriteDeActive = off;
        look->colorActive = kOn;
        look->colorDeActive = kOff;
        // The height of 10 differs from the button's 90 on purpose: with the Size flag the width
        // goes 200, 320, 240 while the height stays 90.
        look->sizeActive = {320, 10};
        look->sizeDeActive = {240, 10};
        std::string what = "flags " + std::to_string(static_cast<int>(c.flags));

        look->Init(true);
        EXPECT_EQ(img->sprite(), c.sprite ? on : own) << what;
        EXPECT_EQ(img->color(), c.color ? kOn : Color::white()) << what;
        EXPECT_EQ(b->rectTransform()->sizeDelta(), (Vector2{c.width ? 320.0f : 200.0f, 90})) << what;  // height kept
        look->Init(false);
        EXPECT_EQ(img->sprite(), c.sprite ? off : own) << what;
        EXPECT_EQ(img->color(), c.color ? kOff : Color::white()) << what;
        EXPECT_EQ(b->rectTransform()->sizeDelta().x, c.width ? 240.0f : 200.0f) << what;
    }
}

// ---- The two-state marker ------------------------------------------------------------------------

TEST_F(TabBarTest, TheMarkerButtonSwitchesItsMarkerAndIconsAndTellsItsListener) {
    Button* b = UiFactory::CreateButton("Marker", root, "");
    // Down and Up are not handed to the component; it reaches them through the button they are
    // children of.
    GameObject* down = UiFactory::CreatePanel("Down", b->rectTransform())->gameObject();
    GameObject* up = UiFactory::CreatePanel("Up", b->rectTransform())->gameObject();
    GameObject* marker = UiFactory::CreatePanel("Mark", root)->gameObject();
    // Fields set before it wakes, as a scene's are.
    GameObject* holder = scene.CreateObject("Holder");
    holder->SetActive(false);
    auto* marked = holder->AddComponent<TowStatusBtn>();
    marked->btn = b;
    marked->Marker = marker;
    marked->WithIco = true;
    std::vector<std::string> told;
    marked->ClickListener = [&](const std::string& s) { told.push_back(s); };
    holder->SetActive(true);

    marked->On();
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_TRUE(down->activeSelf());
    EXPECT_FALSE(up->activeSelf());
    marked->Off();
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(down->activeSelf());
    EXPECT_TRUE(up->activeSelf());

    ASSERT_TRUE(ui.Click("Marker"));
    // A single entry: On and Off called directly above told the listener nothing, only the press
    // did.
    EXPECT_EQ(told, (std::vector<std::string>{"333"}));
    marked->WithIco = false;
    // Off left Down hidden, and On would have shown it while WithIco was set, so hidden here means
    // the icons were skipped.
    marked->On();
    EXPECT_FALSE(down->activeSelf());  // icons untouched without WithIco
}

}  // namespace
