// Screen templates and their registry: parts are bound into the root's components before they
// wake, a missing part or a wrong type is reported with the screen's name and the part's path,
// a built instance is checked for empty bindings, and rows are copied as object templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/WidgetDecl.h"
#include "support/LogCapture.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

namespace {

// A controller that records what it found when it woke.
class Notice : public Behaviour {
public:
    // The text is copied here because a look at title after the build could not tell whether it
    // was bound before or after waking. An unbound title is recorded as "(none)" and not
    // dereferenced.
    void Awake() override {
        titleAtAwake = title ? title->text() : "(none)";
        ++awakes;
    }

    // The fields are public so that templates can name them through member pointers such as
    // &Notice::title.
    Ref<Label> title;
    Ref<Button> ok;
    Ref<GameObject> panel;
    Ref<Image> frame;
    std::string titleAtAwake;
    int awakes = 0;
};

// A second component of the root, bound like the controller.
class Badge : public Behaviour {
public:
    Ref<Label> count;
};

// Returns a new tree on each call, so a test may change its copy. Part paths start below the root:
// the label is "Panel/Title", without "Notice".
WidgetDecl NoticeTree() {
    return w::Image("Notice").Size(600, 400).Children({
        w::Rect("Panel").Stretch().Children({
            w::Label("Title").Text("Level up"),
            w::Button("Ok").Text("OK"),
            w::Label("Count").Text("3"),
        }),
    });
}

// Gives one template with two components on the root. Each binding finds its owner by the class of
// the member pointer, so Badge::count goes into Badge although the chain starts with Notice.
ScreenTemplate NoticeTemplate() {
    ScreenTemplate t("notice", ScreenTemplate::Kind::Popup, NoticeTree());
    t.Add<Notice>()
        .Add<Badge>()
        .Bind(&Notice::title, "Panel/Title")
        .Bind(&Notice::ok, "Panel/Ok")
        .Bind(&Notice::panel, "Panel")
        .Bind(&Notice::frame, "")
        .Bind(&Badge::count, "Panel/Count");
    return t;
}

class UiScreenTemplateTest : public test::UiFixture {};

TEST_F(UiScreenTemplateTest, PartsAreBoundBeforeTheControllerWakes) {
    ScreenRegistry::Register(NoticeTemplate());
    test::LogCapture log;
    ScreenInstance notice = ScreenRegistry::Build("notice", root);
    // The captured log is printed on failure, because the build writes its errors there.
    ASSERT_TRUE(notice.ok()) << log.Text();
    auto* c = notice.Get<Notice>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->awakes, 1);
    // This is the check of the order: the value was taken inside Awake, so title must already have
    // been bound.
    EXPECT_EQ(c->titleAtAwake, "Level up");
    EXPECT_EQ(c->ok->gameObject()->name(), "Ok");
    EXPECT_EQ(c->panel->name(), "Panel");
    // This binding resolves to the Image on the screen's own root object, not to one of its
    // children.
    EXPECT_EQ(c->frame->gameObject(), notice.root.get());
    EXPECT_EQ(notice.Get<Badge>()->count->text(), "3");
    EXPECT_EQ(notice.root->transform().parent(), &root->transform());
    // Verify inspects a live instance and returns one message per problem, so an empty list means
    // that every binding is in place.
    EXPECT_TRUE(ScreenRegistry::Find("notice")->Verify(*notice.root).empty());
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
}

TEST_F(UiScreenTemplateTest, MissingPartsAndWrongTypesAreReportedWithTheScreenAndPath) {
    struct Case {
        const char* what;
        // Adds one faulty declaration to a template that otherwise builds, so exactly one error is
        // expected per case.
        std::function<void(ScreenTemplate&)> declare;
        std::string expected;
    };
    std::vector<Case> cases = {
        {"missing part", [](ScreenTemplate& t) { t.Bind(&Notice::title, "Panel/Titel"); },
         "screen \"broken\": part \"Panel/Titel\": missing (Notice wants it)"},
        {"wrong type", [](ScreenTemplate& t) { t.Bind(&Notice::ok, "Panel/Title"); },
         "screen \"broken\": part \"Panel/Title\": has no engine::ui::Button (Notice wants one)"},
        {"no owner", [](ScreenTemplate& t) { t.Bind(&Badge::count, "Panel/Count"); },
         "screen \"broken\": part \"Panel/Count\": no Badge on the root to bind it into"},
        {"no owner down the tree", [](ScreenTemplate& t) { t.BindAt("Panel", &Badge::count, "Panel/Count"); },
         "screen \"broken\": part \"Panel/Count\": no Badge on \"Panel\" to bind it into"},
        {"close control", [](ScreenTemplate& t) { t.Close("Panel/Title"); },
         "screen \"broken\": part \"Panel/Title\": has no engine::ui::Button (the close control)"},
    };
    for (const Case& c : cases) {
        ScreenTemplate t("broken", ScreenTemplate::Kind::Popup, NoticeTree());
        // The good binding shows that a fault elsewhere does not stop the rest. Badge is left out
        // on purpose for the two "no owner" cases: the part "Panel/Count" exists there, and only
        // the component to receive it is absent.
        t.Add<Notice>().Bind(&Notice::panel, "Panel");
        c.declare(t);
        ScreenRegistry::Register(t);
        // Created anew in each round, so the count of one error covers this case alone.
        test::LogCapture log;
        ScreenInstance built = ScreenRegistry::Build("broken", root);
        ASSERT_TRUE(built.root) << c.what;  // the rest is built and bound
        EXPECT_TRUE(built.Get<Notice>()->panel) << c.what;
        // Must stop the test when it fails, because the next line reads errors[0].
        ASSERT_EQ(built.errors.size(), 1u) << c.what;
        // Type names are written the way the compiler spells them; the test's types are local.
        std::string error = built.errors[0];
        // Removes each occurrence of the qualifier until none is left, so "(anonymous
        // namespace)::Notice" becomes "Notice".
        for (std::string local : {"(anonymous namespace)::"})
            for (size_t at; (at = error.find(local)) != std::string::npos;) error.erase(at, local.size());
        EXPECT_EQ(error, c.expected) << c.what;
        // Compares the untouched message, since the log holds the text with the qualifier still in
        // it.
        EXPECT_TRUE(log.Contains(built.errors[0])) << c.what;
        EXPECT_EQ(log.Count(Log::Level::Error), 1u) << c.what;
    }
}

TEST_F(UiScreenTemplateTest, PartsAreBoundIntoAPanelsOwnComponent) {
    WidgetDecl tree = NoticeTree();
    // The first child in the declaration is Panel, so Badge ends up on that object and not on the
    // root.
    tree.children[0].Add<Badge>();
    ScreenTemplate t("panel-badge", ScreenTemplate::Kind::Popup, tree);
    // The first path says which object holds the component and the last says which part goes into
    // it. Both are counted from the screen's root, so the part is "Panel/Count" and not "Count".
    // Bind would look for Badge on the root.
    t.BindAt("Panel", &Badge::count, "Panel/Count");
    ScreenRegistry::Register(t);
    test::LogCapture log;
    ScreenInstance built = ScreenRegistry::Build("panel-badge", root);
    ASSERT_TRUE(built.ok()) << log.Text();
    auto* badge = built.root->transform().Find("Panel")->gameObject()->GetComponent<Badge>();
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->count);
    EXPECT_EQ(badge->count->text(), "3");
    const ScreenTemplate* registered = ScreenRegistry::Find("panel-badge");
    EXPECT_TRUE(registered->Verify(*built.root).empty());
    // Emptied after a good build to show that Verify reads the fields as they are now and does not
    // repeat the result of the build.
    badge->count = nullptr;
    EXPECT_EQ(registered->Verify(*built.root),
              (std::vector<std::string>{"screen \"panel-badge\": part \"Panel/Count\": its field is empty"}));
}

TEST_F(UiScreenTemplateTest, VerifyFindsFieldsEmptiedOrPointingOutOfTheScreen) {
    ScreenRegistry::Register(NoticeTemplate());
    ScreenInstance notice = ScreenRegistry::Build("notice", root);
    ASSERT_TRUE(notice.ok());
    const ScreenTemplate* t = ScreenRegistry::Find("notice");
    auto* c = notice.Get<Notice>();
    c->title = nullptr;
    // This object is alive, so a null check would pass it. It is the parent of the screen and
    // therefore not inside it.
    c->panel = root->gameObject();
    std::vector<std::string> problems = t->Verify(*notice.root);
    // Problems come in the order of the bindings, title before panel, which the two index checks
    // below rely on.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "screen \"notice\": part \"Panel/Title\": its field is empty");
    EXPECT_EQ(problems[1], "screen \"notice\": part \"Panel\": its field points out of the screen");
    // Paths are listed in the order they were declared, whichever component they belong to.
    EXPECT_EQ(t->boundPaths(), (std::vector<std::string>{"Panel/Title", "Panel/Ok", "Panel", "", "Panel/Count"}));
}

TEST_F(UiScreenTemplateTest, HooksRunAfterBindingAndBeforeWaking) {
    std::vector<std::string> seen;
    ScreenTemplate t = NoticeTemplate();
    // The hook writes into a local of the test, so seen has to outlive the Build call below.
    t.OnBuilt([&seen](GameObject& r) {
        Notice* n = r.GetComponent<Notice>();
        // Both facts are read at the moment of the hook: a set title means that binding is done,
        // and a zero awakes count means that Awake has not run.
        seen.push_back(std::string(n->title ? "bound" : "unbound") + (n->awakes ? ", awake" : ", asleep"));
    });
    ScreenRegistry::Register(t);
    ScreenRegistry::Build("notice", root);
    // A single entry also shows that the hook ran once for the one build.
    EXPECT_EQ(seen, (std::vector<std::string>{"bound, asleep"}));
}

TEST_F(UiScreenTemplateTest, RowsAreCopiedAsObjectTemplatesOfTheCurrentRegistration) {
    ScreenRegistry::Register(NoticeTemplate());
    // Taken before the second registration below. The copies still come out of the newer one, so
    // the prefab must look the template up when it is instantiated.
    Prefab row = ScreenRegistry::AsPrefab("notice");
    ASSERT_TRUE(row.valid());
    // The prefab is named after the root widget, "Notice", and not after the registered name
    // "notice".
    EXPECT_EQ(row.name(), "Notice");

    // A later registration under the name is what the copies are made of.
    ScreenTemplate changed("notice", ScreenTemplate::Kind::Row,
                           w::Image("Notice").Children({w::Rect("Panel").Children({w::Label("Title").Text("New")})}));
    // The new tree has no Ok or Count, so only the title is bound.
    changed.Add<Notice>().Bind(&Notice::title, "Panel/Title");
    ScreenRegistry::Register(changed);
    GameObject* a = row.Instantiate(&root->transform());
    GameObject* b = row.Instantiate(&root->transform());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetComponent<Notice>()->titleAtAwake, "New");
    // Two steps up from the title, past Panel, is the row itself. Each copy must be bound to its
    // own parts and not to those of the first copy.
    EXPECT_EQ(b->GetComponent<Notice>()->title->gameObject()->transform().parent()->parent(), &b->transform());

    test::LogCapture log;
    // An unknown name yields an invalid prefab and a log line, so callers have to check valid()
    // before they use it.
    EXPECT_FALSE(ScreenRegistry::AsPrefab("no-such-row").valid());
    EXPECT_TRUE(log.Contains("no screen template \"no-such-row\""));
}

TEST_F(UiScreenTemplateTest, TheRegistryListsNamesInOrderReplacesAndRefusesUnknownNames) {
    ScreenRegistry::Register(ScreenTemplate("b", ScreenTemplate::Kind::Screen, w::Rect("B")));
    ScreenRegistry::Register(ScreenTemplate("a", ScreenTemplate::Kind::Row, w::Rect("A")));
    ScreenRegistry::Register(ScreenTemplate("b", ScreenTemplate::Kind::Popup, w::Rect("B2")));
    // Three registrations leave two names, sorted and not in the order of registration: the second
    // "b" replaced the first.
    EXPECT_EQ(ScreenRegistry::Names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ScreenRegistry::Find("b")->tree().name, "B2");
    EXPECT_FALSE(ScreenRegistry::Find("b")->covers());  // a popup
    // Covering follows from the kind alone and can be asked of a template that was never
    // registered.
    EXPECT_TRUE(ScreenTemplate("s", ScreenTemplate::Kind::Screen, w::Rect("S")).covers());

    test::LogCapture log;
    ScreenInstance none = ScreenRegistry::Build("c", root);
    // A failed lookup returns an instance without a root, which must be tested before the root is
    // used.
    EXPECT_FALSE(none.root);
    EXPECT_TRUE(log.Contains("no screen template \"c\""));
}

}  // namespace
