/*
 * Turns queued requests into a stack of page names and makes the visible objects match it. Push,
 * Pop and Close only add to the queue; OnEndOfFrame hands each entry to Apply, which edits the
 * stack and calls Refresh to work out what must be hidden or shown. Instances are kept by name
 * apart from the stack, so a page that leaves can return without being rebuilt. Page code runs
 * during showing and hiding and may destroy objects, so roots are held by checked references and
 * tested again after such calls.
 */
#include "engine/ui/PageStack.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IStackPage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/UiFactory.h"

namespace engine::ui {

namespace {

// Tells the root's IStackPage components; stops when one of them takes the page away.
void Notify(GameObject* root, bool shown) {
    Ref<GameObject> keep(root);
    for (Behaviour* b : root->components()) {
        if (!keep) return;
        // Inactive components are not told, so the root must be active when this runs: Show
        // activates before notifying, and Hide notifies before deactivating.
        if (!b->isActiveAndEnabled()) continue;
        if (auto* page = dynamic_cast<IStackPage*>(b))
            Scene::SafeCall(shown ? "page shown" : "page hidden", b,
                            [page, shown] { shown ? page->OnPageShown() : page->OnPageHidden(); });
    }
}

// The template when it can be a page; logs why not otherwise.
const ScreenTemplate* PageTemplate(std::string_view name) {
    const ScreenTemplate* t = ScreenRegistry::Find(name);
    if (!t) Log::Error("PageStack: no screen template \"" + std::string(name) + "\"");
    else if (t->kind() == ScreenTemplate::Kind::Row)
        Log::Error("PageStack: \"" + std::string(name) + "\" is a row, not a page");
    else return t;
    return nullptr;
}

}  // namespace

PageStack& PageStack::Of(Scene& scene) {
    PageStack& s = scene.GetSystem<PageStack>();
    // Set on every call because the system is created without its scene, and Ensure refuses to
    // build while this is null.
    s.scene_ = &scene;
    return s;
}

PageStack* PageStack::Current() {
    Scene* s = Scene::Current();
    return s ? &Of(*s) : nullptr;
}

void PageStack::Push(std::string name) {
    if (!PageTemplate(name)) return;
    pending_.push_back({OpKind::Push, std::move(name), nullptr});
}

void PageStack::Pop() { pending_.push_back({OpKind::PopTop, {}, nullptr}); }

void PageStack::Pop(std::string name) { pending_.push_back({OpKind::Pop, std::move(name), nullptr}); }

void PageStack::Close(GameObject* root) {
    // The queue holds a checked reference, so a root destroyed before the end of the frame makes
    // the request do nothing.
    if (root) pending_.push_back({OpKind::Close, {}, root});
}

GameObject* PageStack::Prepare(std::string_view name) {
    if (!PageTemplate(name)) return nullptr;
    Page* page = Ensure(std::string(name));
    if (!page) return nullptr;
    GameObject* root = page->root.get();
    // A page already on the stack keeps its state; any other active instance is turned off without
    // a notification.
    if (!Contains(name) && root->activeSelf()) root->SetActive(false);
    return root;
}

GameObject* PageStack::Instance(std::string_view name) const {
    const Page* p = Find(name);
    return p ? p->root.get() : nullptr;
}

std::string PageStack::NameOf(const GameObject* root) const {
    if (!root) return {};
    for (const auto& [name, page] : instances_)
        if (page.root.get() == root) return name;
    return {};
}

bool PageStack::Contains(std::string_view name) const {
    return std::find(stack_.begin(), stack_.end(), name) != stack_.end();
}

bool PageStack::IsShown(std::string_view name) const {
    const Page* p = Find(name);
    return p && p->shown && p->root;
}

void PageStack::SetLayer(std::string name, RectTransform* parent) { layers_[std::move(name)] = parent; }

void PageStack::SendBack() {
    if (PageStack* s = Current()) s->PressBack();
}

void PageStack::OnUpdate() {
    if (!backPressed_) return;
    // Cleared before the handler runs, so a press sent from inside it waits for the next update.
    // Several presses before one update count as one.
    backPressed_ = false;
    if (!back_) {
        Log::Debug("PageStack: the back key has no handler");
        return;
    }
    auto handler = back_;  // the handler may replace itself
    Scene::SafeCall("back key", nullptr, handler);
}

void PageStack::OnEndOfFrame() {
    if (pending_.empty()) return;
    // Changes asked for while these apply (a page that opens another when shown) wait a frame.
    std::vector<Op> ops = std::move(pending_);
    // A moved-from vector has no promised contents, so it is emptied explicitly before page code
    // can queue more.
    pending_.clear();
    for (const Op& op : ops) Apply(op);
}

// Every name, instance and layer is forgotten along with the back handler, which must be installed
// again for the next use.
void PageStack::OnSceneCleared() {
    pending_.clear();
    stack_.clear();
    instances_.clear();
    layers_.clear();
    ownLayer_ = nullptr;
    back_ = nullptr;
    backPressed_ = false;
}

void PageStack::Apply(const Op& op) {
    switch (op.kind) {
        case OpKind::Push: {
            // Comes before the stack is touched, so a page that cannot be built leaves the stack
            // as it was.
            Page* page = Ensure(op.name);
            if (!page) return;
            // Keeps each name on the stack at most once: pushing A onto A, B, C gives B, C, A.
            Remove(op.name);
            stack_.push_back(op.name);
            page->root->transform().SetAsLastSibling();
            Refresh();
            return;
        }
        case OpKind::PopTop:
            if (stack_.empty()) {
                Log::Debug("PageStack: nothing to pop");
                return;
            }
            stack_.pop_back();
            Refresh();
            return;
        case OpKind::Pop: {
            if (Contains(op.name)) {
                Remove(op.name);
                Refresh();
                return;
            }
            Page* page = Find(op.name);
            // An instance off the stack may still be active because its own code turned it on; it
            // is hidden with the usual notification.
            if (page && page->root && page->root->activeSelf()) Hide(*page);
            else if (!page) Log::Warning("PageStack: no page \"" + op.name + "\" to pop");
            return;
        }
        case OpKind::Close: {
            GameObject* root = op.root.get();
            if (!root) return;
            for (auto& [name, page] : instances_)
                if (page.root.get() == root) {
                    // The name is copied into the new request, and the loop is left right after,
                    // because page code run by the call may change the map being walked.
                    Apply({OpKind::Pop, name, nullptr});
                    return;
                }
            // Not one of the stack's pages: a screen shown by its own code closes all the same.
            if (root->activeSelf()) {
                Notify(root, false);
                // Tested again because a component that was just told may have destroyed the root.
                if (op.root) root->SetActive(false);
            }
            return;
        }
    }
}

PageStack::Page* PageStack::Ensure(const std::string& name) {
    // An entry whose root was destroyed does not count, so the page is built anew and takes over
    // the same entry.
    if (Page* p = Find(name); p && p->root) return p;
    const ScreenTemplate* t = PageTemplate(name);
    if (!t || !scene_) return nullptr;
    RectTransform* parent = ParentFor(t->layer(), t->tree().kind == WidgetKind::Canvas);
    ScreenInstance built = ScreenRegistry::Build(name, parent);
    if (!built.root) return nullptr;
    Page& page = instances_[name];
    page.root = built.root;
    page.covers = t->covers();
    // Makes the next Refresh treat the page as newly shown, so it is notified even if the template
    // built it active.
    page.shown = false;
    return &page;
}

// A usable named layer wins. Without a layer name, a template that is itself a canvas gets no
// parent; everything else goes under the stack's own canvas, which is created when first needed
// and again if it was destroyed.
RectTransform* PageStack::ParentFor(const std::string& layer, bool canvasRoot) {
    if (!layer.empty()) {
        auto it = layers_.find(layer);
        if (it != layers_.end() && it->second) return it->second.get();
        Log::Warning("PageStack: no layer \"" + layer + "\"; the page goes on the stack's own layer");
    } else if (canvasRoot) {
        return nullptr;
    }
    if (!ownLayer_) ownLayer_ = UiFactory::CreateCanvas("PageStack")->rectTransform();
    return ownLayer_.get();
}

void PageStack::Refresh() {
    // Drops names whose instance is gone, which lets the loop below use each page and root without
    // checks.
    std::erase_if(stack_, [this](const std::string& n) {
        const Page* p = Find(n);
        return !p || !p->root;
    });
    // From the top down, pages are shown until the first one that covers the rest. A page that
    // its own code hid while the stack showed it (a popup layer hiding its windows) counts as
    // hidden, so pushing it again shows it.
    std::vector<Page*> hide, show;
    bool covered = false;
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        Page* p = Find(*it);
        bool want = !covered;
        if (p->covers) covered = true;
        bool shown = p->shown && p->root->activeSelf();
        if (want != shown) (want ? show : hide).push_back(p);
        else p->shown = shown;
    }
    // Pages taken off the stack are not met by the walk above, so those still marked as shown are
    // found here.
    for (auto& [name, page] : instances_)
        if (page.shown && page.root && !Contains(name)) hide.push_back(&page);
    for (Page* p : hide) Hide(*p);
    // The list was filled from the top down; reversing it shows lower pages before those above
    // them, so A comes before B.
    for (auto it = show.rbegin(); it != show.rend(); ++it) Show(**it);
}

void PageStack::Show(Page& page) {
    GameObject* root = page.root.get();
    if (!root) return;
    // Set before activation and notification, so page code that asks IsShown from either gets
    // true.
    page.shown = true;
    if (!root->activeSelf()) root->SetActive(true);
    if (page.root) Notify(root, true);
}

void PageStack::Hide(Page& page) {
    GameObject* root = page.root.get();
    // Cleared even when the root is gone, so a dead page does not stay marked as shown.
    page.shown = false;
    if (!root) return;
    Notify(root, false);
    if (page.root && root->activeSelf()) root->SetActive(false);
}

void PageStack::Remove(const std::string& name) { std::erase(stack_, name); }

PageStack::Page* PageStack::Find(std::string_view name) {
    auto it = instances_.find(name);
    return it == instances_.end() ? nullptr : &it->second;
}

const PageStack::Page* PageStack::Find(std::string_view name) const {
    auto it = instances_.find(name);
    return it == instances_.end() ? nullptr : &it->second;
}

}  // namespace engine::ui
