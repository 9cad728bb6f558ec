/*
 * Fills a board row's labels from a record or from loose values, then asks for its pictures, which
 * arrive later through callbacks. SetDefult comes first, as the numeric Init reads the prefix and
 * the league flag it sets. The Init that takes a record also keeps it, for InitCritDmg to show and
 * for ShowProfile, which ignores taps without one. Picture callbacks look at the row's state again
 * on arrival, since the row may be gone, hidden or reused by then.
 */
#include "social/NodeLeaderBord.h"

#include <charconv>

#include "data/DSOUi.h"
#include "data/DataController.h"
#include "data/NumberFormat.h"
#include "engine/GameObject.h"
#include "engine/PictureLoader.h"
#include "engine/Transform.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/UiCtrl.h"
#include "social/LeaderBordController.h"
#include "social/ProfileController.h"

namespace game {
namespace {

void Write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void NodeLeaderBord::Awake() {
    if (!Background) Background = gameObject()->GetComponent<engine::ui::Image>();
    if (!BackgroundRank && transform().childCount() > 0)
        BackgroundRank = transform().GetChild(0)->gameObject()->GetComponent<engine::ui::Image>();
}

void NodeLeaderBord::SetDefult(LeaderBoardNodePrefix prefix) {
    isLeague = prefix == LeaderBoardNodePrefix::League;
    switch (prefix) {
        case LeaderBoardNodePrefix::League: PrefixScore = KEY_LEAGUEPREFIXSCORE; break;
        case LeaderBoardNodePrefix::Arena: PrefixScore = KEY_ARENAPREFIXSCORE; break;
        case LeaderBoardNodePrefix::Kill: PrefixScore = KEY_KILLPREFIXSCORE; break;
    }
}

std::string NodeLeaderBord::ScoreText(const std::string& prefix, int32_t value) {
    // A negative score takes this branch as well. Above it, 1500 becomes 1.50 and 1234567 becomes
    // 1,234.57, each before the small k.
    if (value < 1000) return prefix + " " + std::to_string(value);
    const float thousands = static_cast<float>(value) / 1000.0f;
    return prefix + " " + NumberFormat::N(static_cast<double>(thousands), 2) + "<size=60%>k";
}

std::string NodeLeaderBord::SafeName(const std::string& name) { return engine::text::RichText::Escape(name); }

// Ranks up to 3 show no number, since LoadBackgrounds gives 1, 2 and 3 a medal picture of their
// own; 0 and negative ranks stay blank too.
void NodeLeaderBord::SetRankText(int32_t value) { Write(txtRank, value > 3 ? std::to_string(value) : ""); }

void NodeLeaderBord::Init(const Rank& row) {
    orvexLeaderBoardRank = row;
    Init(row.rank, row.score, row.nam, true);
}

void NodeLeaderBord::Init(int32_t _rank, int32_t _score, const std::string& userName, bool isActive) {
    Write(txtName, SafeName(userName));
    SetRankText(_rank);
    score = _score;
    Write(txtScore, ScoreText(PrefixScore, score));
    IsShow(isActive);
    // A hidden row stops here with new labels and score but its old rank, crown and pictures.
    // IsShow has to come before LoadBackgrounds, whose callback drops the pictures of an inactive
    // row.
    if (!isActive) return;
    rank = _rank;
    if (isLeague)
        SetTaj(rank);
    else if (Taj)
        Taj->gameObject()->SetActive(false);
    LoadBackgrounds();
}

void NodeLeaderBord::Init(const std::string& _rank, const std::string& _score, const std::string& userName,
                          bool isActive) {
    // The score text is not parsed, so GetScore gives 0 after this form.
    score = 0;
    IsShow(isActive);
    if (_rank == "-") {
        rank = 0;
        Write(txtRank, "-");
    } else {
        int32_t value = 0;
        // The whole text must parse: "12" gives 12, while "12th" stops early, an empty text fails
        // and a too large number is out of range; these three end as 0.
        auto [end, error] = std::from_chars(_rank.data(), _rank.data() + _rank.size(), value);
        if (error != std::errc() || end != _rank.data() + _rank.size()) value = 0;  // not a number: no rank
        rank = value;
        Write(txtRank, value > 3 ? _rank : "-");
    }
    Write(txtScore, _score.empty() ? "-" : _score);
    Write(txtName, SafeName(userName));
}

void NodeLeaderBord::InitCritDmg(bool isShow) {
    const Rank row = orvexLeaderBoardRank.value_or(Rank());
    Write(txtName, SafeName(row.nam));
    rank = row.rank;
    SetRankText(rank);
    score = row.score;
    Write(txtScore, "<size=80%><sprite=4></size> " + std::to_string(score) + "%");
    IsShow(isShow);
    LoadBackgrounds();
}

Achievement NodeLeaderBord::GetAchievement(int32_t value) {
    // The -1 of a player without a league rank must be caught before the next test, which would
    // give it the first-place crown.
    if (value == -1 || value > 50) return Achievement::None;
    if (value <= 1) return Achievement::TopLeague1St;
    if (value == 2) return Achievement::TopLeague2St;
    if (value == 3) return Achievement::TopLeague3St;
    if (value <= 20) return Achievement::TopLeague4To20St;
    return Achievement::TopLeague21To50St;
}

// Stores the crown kind before it can return, because the load callback compares against it: a row
// reused from rank 1 to rank 30 drops the late first-place picture. Without a kind, a data hub or
// a picture name the crown is hidden.
void NodeLeaderBord::SetTaj(int32_t value) {
    tmpAchievement = value > 50 ? Achievement::None : GetAchievement(value <= 1 ? 1 : value);
    if (!dataUI && DataController::instance) dataUI = DataController::instance->CoreDataUi;
    std::string picture;
    if (tmpAchievement != Achievement::None && dataUI) picture = dataUI->GetSpriteAchievement(tmpAchievement);
    if (!Taj) return;
    if (picture.empty()) {
        Taj->gameObject()->SetActive(false);
        return;
    }
    Taj->gameObject()->SetActive(true);
    if (engine::PictureLoader* loader = engine::PictureLoader::Current()) {
        const Achievement asked = tmpAchievement;
        loader->LoadSprite(picture, [self = engine::Ref<NodeLeaderBord>(this), asked](engine::SpritePtr sprite) {
            NodeLeaderBord* row = self.get();
            if (!row || row->tmpAchievement != asked || !row->Taj) return;  // a later crown replaced it
            row->Taj->SetSprite(std::move(sprite));
        });
    }
}

void NodeLeaderBord::LoadBackgrounds() {
    engine::PictureLoader* loader = engine::PictureLoader::Current();
    if (!loader) return;
    // A refilled row gives up the request still running. The callback zeroes the id, so a finished
    // request is not cancelled later.
    if (atlasRequest_) loader->Cancel(atlasRequest_);
    atlasRequest_ = loader->LoadAtlas(kAtlas, [self = engine::Ref<NodeLeaderBord>(this)](
                                                  std::shared_ptr<engine::SpriteAtlas> atlas) {
        NodeLeaderBord* row = self.get();
        if (!row) return;
        row->atlasRequest_ = 0;
        if (!atlas || !row->gameObject()->activeInHierarchy()) return;
        if (row->Background) row->Background->SetSprite(atlas->GetSpriteOrPlaceholder("Background"));
        if (row->rank < 0 || !row->BackgroundRank) return;
        // The rank is read on arrival, so the medal fits what the row shows now. Rank 0 and ranks
        // from 4 on share one picture.
        const char* medal = row->rank == 1 ? "gold" : row->rank == 2 ? "silver" : row->rank == 3 ? "copper" : "Evryone";
        row->BackgroundRank->SetSprite(atlas->GetSpriteOrPlaceholder(medal));
    });
}

void NodeLeaderBord::ShowProfile() {
    if (!orvexLeaderBoardRank || !canLookProfile) return;
    if (!uiCtrl) uiCtrl = UiCtrl::ins;
    ProfileController* page = uiCtrl ? uiCtrl->Profile.get() : nullptr;
    if (!page) return;
    const Rank row = *orvexLeaderBoardRank;
    // The record is copied into the callback, so the row may be refilled or destroyed before the
    // page answers. The league rank is looked up only then, and a rank of -1 leaves the page's
    // badge alone.
    page->action = [row, profileRef = engine::Ref<ProfileController>(page)](bool shown) {
        if (!shown || !LeaderBordController::Instance) return;
        const int32_t leagueRank = LeaderBordController::Instance->GetRankLeague(row);
        if (leagueRank == -1) return;
        if (ProfileController* p = profileRef.get()) p->SetTemporary(GetAchievement(leagueRank));
    };
    page->Init(row.userid);
}

void NodeLeaderBord::IsShow(bool show) {
    if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
}

}  // namespace game
