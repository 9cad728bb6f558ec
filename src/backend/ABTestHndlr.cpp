/*
 * Joins the player to at most one running A/B test and keeps the assignment on the device.
 * fullTest reads the configured tests, restores the saved groups and lets Handle send a group
 * request. The answer arrives later in GroupAnswered, which either saves the group and opens the
 * menu or calls Handle again for the next candidate. AllRunTest is shared by all these steps, and
 * load_ ties each answer to the list it was asked for. The lookups and analytics events read the
 * groups stored in that same list.
 */
#include "backend/ABTestHndlr.h"

#include <algorithm>
#include <optional>

#include "backend/OrvexBackEnd.h"
#include "backend/metaDataHndlr.h"
#include "backend/profile.h"
#include "data/ExtensionMethods.h"
#include "engine/Device.h"
#include "engine/Instance.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Settings.h"
#include "engine/platform/Platform.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"

namespace game {
namespace {

void ReportError(const char* message) {
    engine::Platform::GameAnalytics()->ErrorEvent(engine::AnalyticsSeverity::Critical, message);
}

}  // namespace

ABTestHndlr* ABTestHndlr::ins = nullptr;

void ABTestHndlr::Awake() {
    engine::RegisterInstance(ins, this);
    DebugMode = engine::Settings::GetBool("abTestDebug", false);
    isDebugModeOnboarding = engine::Settings::GetBool("abTestDebugOnboarding", false);
}

void ABTestHndlr::OnDestroy() {
    engine::ClearInstance(ins, this);
}

// The pointer leads into the Authorization instance, so it is null without one and must not be
// kept beyond its life.
profile* ABTestHndlr::User() const { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

// ---- Tests and groups -----------------------------------------------------------------------

bool ABTestHndlr::fullTest(const JsonNode& list) {
    // Raised before the list is replaced, because a pending answer carries an index into the old
    // list.
    ++load_;
    AllRunTest.clear();
    listComplete_ = list.IsArray();
    if (listComplete_) {
        for (size_t i = 0; i < list.Count(); ++i) {
            if (!list[i].IsObject()) {
                // Tests read before the bad element stay in AllRunTest and can still be joined.
                listComplete_ = false;
                break;
            }
            AllRunTest.emplace_back(list[i]);
        }
    }
    if (!listComplete_) ReportError("ABtest:FailToFullList");
    // The saved groups must be in place before Handle runs: it sends nothing once a test has a
    // group, and without them the player could be entered again.
    LoadTestNode();
    return Handle();
}

void ABTestHndlr::LoadTestNode() {
    AllTestSavedNode.clear();
    bool changed = false;
    // The text "null" stands for a missing key, so a first run is not reported as an unreadable
    // save.
    const std::string saved = engine::PlayerPrefs::GetString(kSavedKey, "null");
    if (saved != "null") {
        auto doc = engine::Json::Parse(saved);
        if (!doc || !doc->IsArray()) {
            engine::Log::Warning("ABTest_Saved is not a list of assignments; starting without saved groups");
            changed = true;
        } else {
            for (const engine::Json& element : doc->values()) {
                if (!element.IsObject()) {
                    engine::Log::Warning("ABTest_Saved: an entry is not an assignment; dropped");
                    changed = true;
                    continue;
                }
                AllTestSavedNode.emplace_back(JsonNode(element));
            }
        }
    }

    // The inner loop doesn't stop at the first match, so tests sharing a name all get the group.
    // The iterator moves on only when nothing is erased, since erase already returns the next
    // entry.
    for (auto it = AllTestSavedNode.begin(); it != AllTestSavedNode.end();) {
        bool running = false;
        for (Test& test : AllRunTest) {
            if (test.testName != it->testName) continue;
            test.myTestGroup = it->myTestGroup;
            running = true;
        }
        // A list read only in part says nothing of the tests it is missing: keep their groups.
        if (!running && listComplete_) {
            it = AllTestSavedNode.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    // Dropped entries are written back at once, so they don't return at the next load; an
    // unchanged list costs no write.
    if (changed) SaveTestNode();
}

void ABTestHndlr::SaveTestNode() {
    engine::Json list = engine::Json::MakeArray();
    for (const ABTestSavedNode& node : AllTestSavedNode) list.push_back(node.ToJson());
    engine::PlayerPrefs::SetString(kSavedKey, list.Dump());
    engine::PlayerPrefs::Save();
}

// A new-user test depends on the first session alone, and its targetSeg is not looked at. In a
// first session the other tests are held back while a new-user test is still untried; after that,
// an empty targetSeg admits everyone.
ABTestHndlr::Eligibility ABTestHndlr::Check(const Test& test, bool firstSession, bool newUserPending) const {
    if (test.IsForNewUser()) return firstSession ? Eligibility::Yes : Eligibility::No;
    if (firstSession && newUserPending) return Eligibility::No;
    if (test.targetSeg.empty()) return Eligibility::Yes;
    if (!metaDataHndlr::ins) return Eligibility::Error;  // no segments to check against
    return metaDataHndlr::ins->Metadata.in_segment(test.targetSeg) ? Eligibility::Yes : Eligibility::No;
}

bool ABTestHndlr::Handle() {
    if (AllRunTest.empty()) return false;
    if (std::any_of(AllRunTest.begin(), AllRunTest.end(), [](const Test& t) { return t.HasGroup(); })) return false;
    // Worked out over the whole list before the loop, so a new-user test standing last still holds
    // back the tests ahead of it.
    const bool newUserPending = std::any_of(AllRunTest.begin(), AllRunTest.end(),
                                            [](const Test& t) { return t.IsForNewUser() && !t.TryToSubmit; });
    const bool firstSession = OrvexBackEnd::Ins && OrvexBackEnd::Ins->IsFirstSession;
    const std::optional<float> version = ExtensionMethods::ParseFloat(engine::Device::AppVersion());

    for (size_t i = 0; i < AllRunTest.size(); ++i) {
        const Test& test = AllRunTest[i];
        if (test.HasGroup() || test.TryToSubmit) continue;
        // Without a readable version no minimum can be compared, so each remaining candidate
        // reports the error and is skipped, and no request goes out.
        if (!version) {
            ReportError("ABtest:VersionValidationErr");
            continue;
        }
        // A test with minVersion 1.5 is passed over by app version 1.4 and open to 1.5 itself.
        if (test.minVersion > *version) continue;
        const Eligibility eligible = Check(test, firstSession, newUserPending);
        if (eligible == Eligibility::Error) ReportError("ABtest:CheckSegmentErr");
        if (eligible != Eligibility::Yes) continue;

        if (DebugMode) engine::Log::Debug("ABTest: asking for a group in " + test.testName);
        // The answer may come after this component is gone or the list has been rebuilt. The
        // callback therefore holds a checked reference, the load number and an index instead of a
        // reference to the test.
        engine::Ref<ABTestHndlr> self(this);
        const uint64_t load = load_;
        test.SetTestGroup([self, load, i](const engine::HttpResponse& response) {
            if (self) self->GroupAnswered(load, i, response);
        });
        // Only one request is under way per chain; GroupAnswered continues from here.
        return true;
    }
    return false;
}

// A stale answer neither changes a test nor opens the menu. The load number is what tells it
// apart, since an old index may well be in range of the new list.
void ABTestHndlr::GroupAnswered(uint64_t load, size_t index, const engine::HttpResponse& response) {
    if (load != load_ || index >= AllRunTest.size()) {
        engine::Log::Warning("Set_ABTestGroup: an answer for a test list that was loaded again; ignored");
        return;
    }
    Test& test = AllRunTest[index];
    if (test.ApplyGroupAnswer(response) == Test::GroupAnswer::Assigned) {
        // Saved before the menu opens, so the group is already on the device when play goes on. No
        // further test is tried.
        AllTestSavedNode.emplace_back(test.testName, test.myTestGroup);
        SaveTestNode();
        OpenMenu();
        return;
    }
    // When Handle sends another request, that answer comes back here, so the menu waits until the
    // chain has no candidate left.
    if (!Handle()) OpenMenu();
}

void ABTestHndlr::OpenMenu() {
    if (UiCtrl::ins)
        UiCtrl::ins->Init();
    else
        engine::Log::Warning("ABTest: no screen hub to open the menu");
}

engine::Json ABTestHndlr::GetListOfAllGourp() const {
    engine::Json list = engine::Json::MakeArray();
    for (const Test& test : AllRunTest)
        if (test.HasGroup()) list.push_back(test.Get_Use_Name());
    return list;
}

std::string ABTestHndlr::GetActiveTestGroup() const {
    // Searched from the back, so with groups in the first and third tests the third one is named.
    for (auto it = AllRunTest.rbegin(); it != AllRunTest.rend(); ++it)
        if (it->HasGroup()) return it->Get_Use_Name();
    return "NULL";
}

// ---- Analytics ------------------------------------------------------------------------------

void ABTestHndlr::SendAllTest_DesignEvent(const std::string& name) {
    auto analytics = engine::Platform::GameAnalytics();
    for (const Test& test : AllRunTest)
        if (test.HasGroup()) analytics->DesignEvent(test.Get_Use_Name() + ":" + name);
    if (DebugMode) engine::Log::Debug(name);
    analytics->DesignEvent(name);
}

void ABTestHndlr::SendAllTest_OnboardingEvent(const std::string& name) {
    SendAllTest_DesignEvent("Onbording:" + name);
    if (isDebugModeOnboarding) engine::Log::Debug("ABTest => " + name);
}

void ABTestHndlr::SetLevelDimension() {
    const profile* user = User();
    std::string error;
    // Without a profile the call is skipped and error stays empty, so the log line then carries no
    // detail.
    if (user && engine::Platform::GameAnalytics()->SetCustomDimension(2, std::to_string(user->userLevel), &error)) return;
    engine::Log::Error("Error Custom Dimension-02" + (error.empty() ? "" : ": " + error));
}

void ABTestHndlr::ChangeLevelDimension() {
    if (const profile* user = User())
        engine::Platform::GameAnalytics()->SetCustomDimension(2, std::to_string(user->userLevel));
}

}  // namespace game
