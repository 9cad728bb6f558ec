/*
 * Runs one reward fly-in from the burst of icons to the counter's new value. Init stores the task
 * and starts the Collect coroutine, which spawns the icons, waits, and launches them one by one
 * through Fly. Each flight's completion calls Landed, and an icon that can't fly goes to Drop
 * instead; both shrink the shared list `coins`, and whichever empties it calls Finish. The owner
 * must set collectionController before Init, because Init itself can end the fly-in.
 */
#include "shop/Collecting.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "battle/actors/AUDGanerate.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/ExtensionMethodsText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/Authorization.h"
#include "shell/TopMenu.h"
#include "shop/CollectionController.h"

namespace game {
namespace {

// The number a counter shows: its text without ",", "." and " "; 0 when that is no number.
int64_t ShownNumber(const std::string& text) {
    // The whole remaining text must parse: "12,500" gives 12500, while "350/1000", an empty text
    // or a number beyond 64 bits gives 0.
    std::string digits;
    for (char c : text)
        if (c != ',' && c != '.' && c != ' ') digits += c;
    int64_t value = 0;
    const char* end = digits.data() + digits.size();
    auto [at, error] = std::from_chars(digits.data(), end, value);
    return error == std::errc() && at == end ? value : 0;
}

}  // namespace

int32_t Collecting::GetCountIcon(int32_t amount) {
    if (amount <= 0) return 0;
    if (amount <= 10) return amount;
    if (amount <= 5000) return 12;
    if (amount <= 100000) return 15;
    return 20;
}

engine::Vector3 Collecting::PositionOf(const engine::Transform& t) {
    if (engine::GameObject* object = t.gameObject())
        if (auto* rect = object->GetComponent<engine::ui::RectTransform>()) rect->SyncChain();
    return t.position();
}

void Collecting::Awake() { AUDGanerate = game::AUDGanerate::ins; }

// The task is copied into the members because the coroutine and the landing callbacks use it long
// after this call returns.
void Collecting::Init(const game::NodeInstantiateCollecting& task) {
    NodeInstantiateCollecting = task;
    AddCount = task.AddCount;
    typeParticle = task.Type;
    topMenu = task.topMenu;
    const engine::Prefab* icon = objManager ? objManager->GetObject(typeParticle) : nullptr;
    if (!icon) {
        engine::Log::Error("Can't Find Object " + EnumText::Name(typeParticle) + "\nPlease Add Object To ObjManager");
        Finish();
        return;
    }
    spawnLocation = task.StartPos.value_or(engine::Vector3());
    endPosition = task.endPos;
    StartCoroutine(Collect(*icon));
}

// The template is taken by value, so the coroutine holds its own copy across the waits instead of
// a reference into objManager.
engine::Routine Collecting::Collect(engine::Prefab icon) {
    const int32_t count = GetCountIcon(AddCount);
    engine::Transform* parent = coinParent ? &coinParent->transform() : &transform();
    for (int32_t i = 0; i < count; ++i) {
        const engine::Vector3 at(spawnLocation.x + engine::Random::Range(minX, maxX),
                                 spawnLocation.y + engine::Random::Range(minY, maxY), 0);
        if (engine::GameObject* coin = icon.Instantiate(at, parent)) {
            coins.emplace_back(coin);
            engine::DOPunchPosition(coin->transform(), {0, 30, 0}, engine::Random::Range(0.0f, 1.0f), 10, 1)
                .SetEase(engine::Ease::InOutElastic);
        }
        // The wait spreads the burst over frames: 12 icons need at least 0.12 s to appear.
        co_await engine::WaitForSeconds(0.01f);
    }
    // Nothing to show (an amount of 0 or less): the fly-in ends at once.
    if (coins.empty()) {
        Finish();
        co_return;
    }
    co_await engine::WaitForSeconds(delayCollecting);

    // Icons leave the list as they land, so the flights walk a copy of it.
    const std::vector<engine::Ref<engine::GameObject>> order = coins;
    if (!endPosition) engine::Log::Warning("Collecting: no end to fly " + EnumText::Name(typeParticle) + " to");
    // The index is unsigned, so it is tested before it is decremented; the loop ends after index 0
    // without wrapping. Launches are 0.1 s apart, so the twelfth icon leaves about 1.1 s after the
    // first.
    for (size_t i = order.size(); i-- > 0;) {
        if (!Fly(order[i])) Drop(order[i]);
        co_await engine::WaitForSeconds(0.1f);
    }
}

// The target position is read once at launch, so a target that moves during the flight is not
// followed.
bool Collecting::Fly(const engine::Ref<engine::GameObject>& coin) {
    engine::GameObject* icon = coin.get();
    engine::GameObject* target = endPosition.get();
    if (!icon || !target) return false;
    // The flight takes over from the punch.
    engine::Tweens::Kill(engine::TweenTarget(icon->transform()));
    // The callback holds checked references, not raw pointers: if the fly-in is destroyed in
    // mid-flight, `self` yields null and the landing is skipped.
    engine::Ref<Collecting> self(this);
    engine::DOMove(icon->transform(), PositionOf(target->transform()), duration)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self, coin] {
            if (Collecting* fly = self.get()) fly->Landed(coin);
        });
    return true;
}

// `coin` must not refer to an element of `coins`, since the erase moves those elements; callers
// pass the callback's own copy. Finish comes last because it destroys this fly-in's object.
void Collecting::Landed(const engine::Ref<engine::GameObject>& coin) {
    std::erase(coins, coin);
    if (engine::GameObject* icon = coin.get()) gameObject()->scene()->Destroy(icon);
    if (!IsAnimText) StartCounter();
    if (game::AUDGanerate* audio = AUDGanerate.get()) audio->SoundCollectCoin();
    if (coins.empty()) Finish();
}

// Ends an icon without the sound or the counter, yet still checks for the last one; otherwise a
// fly-in whose target is gone would never finish.
void Collecting::Drop(const engine::Ref<engine::GameObject>& coin) {
    std::erase(coins, coin);
    if (engine::GameObject* icon = coin.get()) gameObject()->scene()->Destroy(icon);
    if (coins.empty()) Finish();
}

void Collecting::StartCounter() {
    // Set before the label is looked up, so a missing label or experience table is not tried again
    // at each landing.
    IsAnimText = true;
    engine::ui::Label* label = NodeInstantiateCollecting ? NodeInstantiateCollecting->TextTarget.get() : nullptr;
    if (!label) return;
    // An animation already running on this label would write the same text, so it is paused before
    // the new one starts.
    engine::Tweens::Pause(engine::TweenTarget(label));
    const float icons = static_cast<float>(GetCountIcon(AddCount));

    if (typeParticle == TypeParticle::Xp) {
        const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
        const std::vector<int32_t> levels =
            RemoteConfig::ins ? RemoteConfig::ins->FindConfig_intList("UserLevelsXp") : std::vector<int32_t>{};
        if (!user || levels.empty()) {
            engine::Log::Warning("Collecting: no experience table \"UserLevelsXp\" for the counter");
            return;
        }
        // The experience was credited before the fly-in began, so the profile already holds the
        // final value and AddCount is not added again. The text has the form "120/500":
        // experience, then the table entry picked for the user's level.
        const std::string text =
            std::to_string(user->xp) + "/" + std::to_string(ExtensionMethods::PickIndex(levels, user->userLevel));
        engine::Tweens::TextMember(label, &engine::ui::Label::text, &engine::ui::Label::SetText, text,
                                   duration + icons * 0.1f)
            .SetEase(engine::Ease::Linear);
        return;
    }

    // The sum is made in 64 bits and clamped before the cast to 32: a shown 2147483000 plus 1000
    // stops at 2147483647 instead of overflowing.
    const int64_t shown = std::clamp<int64_t>(ShownNumber(label->text()), INT32_MIN, INT32_MAX);
    const int64_t total = std::clamp<int64_t>(shown + AddCount, INT32_MIN, INT32_MAX);
    // At the default delay of 0.1 s, 12 icons give a count-up of 1.2 s, close to the 1.1 s between
    // the first and last landing.
    engine::Tween count = engine::Tweens::TextMember(label, &engine::ui::Label::text, &engine::ui::Label::SetText,
                                                     ExtensionMethods::ToCurrency(static_cast<int32_t>(total)),
                                                     delayCollecting * icons, true, engine::ScrambleMode::Numerals);
    count.SetEase(engine::Ease::Linear);
    // The count-up ends on a number computed from the label's text; for gems the top bar then
    // refreshes its label itself. The bar is held by reference because it may be gone by then.
    if (typeParticle == TypeParticle::Gem)
        count.OnComplete([top = topMenu] {
            if (TopMenu* bar = top.get()) bar->fixedValueGem();
        });
}

// The flag makes a second call harmless. With a layer, removal goes through RemoveTask so that the
// running list is updated too; without one, the object is destroyed directly.
void Collecting::Finish() {
    if (finished) return;
    finished = true;
    if (CollectionController* layer = collectionController.get())
        layer->RemoveTask(this);
    else
        gameObject()->scene()->Destroy(gameObject());
}

}  // namespace game
