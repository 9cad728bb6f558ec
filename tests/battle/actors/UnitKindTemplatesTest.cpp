// The battle template of every unit kind carries the component of its own class and the parts
// that class needs (special bullets and traps, looks, the Tesla's label, the Zealot's gauge and
// curve, the Engineer's pictures).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeinfo>

#include "battle/actors/Alchemist.h"
#include "battle/actors/BoardTemplates.h"
#include "battle/actors/Bruiser.h"
#include "battle/actors/Catapult.h"
#include "battle/actors/Engineer.h"
#include "battle/actors/Executioner.h"
#include "battle/actors/FireMage.h"
#include "battle/actors/Joker.h"
#include "battle/actors/Kurd.h"
#include "battle/actors/LightningMage.h"
#include "battle/actors/Monk.h"
#include "battle/actors/Ninja.h"
#include "battle/actors/Pyrotechnic.h"
#include "battle/actors/Sentry.h"
#include "battle/actors/Stasis.h"
#include "battle/actors/Tesla.h"
#include "battle/actors/Thunderer.h"
#include "battle/actors/Trapper.h"
#include "battle/actors/Zealot.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

// Instantiates the templates of unit kinds 1 to 37 one after another and checks the Unit component
// found on the copy. Is<K> turns a class and an optional predicate into a check on a Unit pointer,
// and the table in the test maps a kind to such a check. The class names gathered on the way prove
// that no two kinds share a component class, and the log captured around the whole run must hold
// no warning or error.
template <class K>
std::function<bool(Unit*)> Is(std::function<bool(K&)> parts = [](K&) { return true; }) {
    // The predicate is captured by value because the returned function lives on in the table after
    // Is has returned. dynamic_cast gives null for a null pointer or another class, so the
    // predicate runs on a real K or not at all.
    return [parts](Unit* u) {
        K* k = dynamic_cast<K*>(u);
        return k && parts(*k);
    };
}

TEST(UnitKindTemplatesTest, EveryKindsTemplateCarriesItsOwnClassAndItsParts) {
    test::LogCapture log;
    engine::Scene scene;
    // Kinds without an entry here still go through the loop: their class must be a new one and
    // their template must build without a logged complaint.
    const std::map<UnitName, std::function<bool(Unit*)>> parts = {
        {UnitName::Bruiser, Is<Bruiser>([](Bruiser& k) { return k.BulletExplosion.valid() && k.UnitVisualHandler; })},
        {UnitName::Catapult, Is<Catapult>([](Catapult& k) { return k.BulletExplosionCatapult.valid(); })},
        {UnitName::Executioner, Is<Executioner>([](Executioner& k) { return k.bulletKillHitPercent.valid(); })},
        {UnitName::fireMage, Is<FireMage>([](FireMage& k) { return k.bulletExplosion.valid(); })},
        {UnitName::Joker, Is<Joker>([](Joker& k) { return static_cast<bool>(k.UnitVisualHandler); })},
        {UnitName::Kurd, Is<Kurd>([](Kurd& k) { return k.BulletExplosion.valid() && k.UnitVisualHandler; })},
        {UnitName::lightningMage, Is<LightningMage>([](LightningMage& k) { return k.BulletLightningMage.valid(); })},
        {UnitName::Ninja, Is<Ninja>([](Ninja& k) { return static_cast<bool>(k.UnitVisualHandler); })},
        {UnitName::Pyrotechnic, Is<Pyrotechnic>([](Pyrotechnic& k) {
             return k.BulletExplosion.valid() && k.onWeapon && k.onHead && k.UnitVisualHandler;
         })},
        {UnitName::Sentry, Is<Sentry>([](Sentry& k) { return static_cast<bool>(k.UnitVisualHandler); })},
        {UnitName::Tesla,
         Is<Tesla>([](Tesla& k) { return k.BulletContinuous.valid() && k.txtCountEnergy && k.UnitVisualHandler; })},
        {UnitName::Thunderer, Is<Thunderer>([](Thunderer& k) { return k.BulletContinuousThunderer.valid(); })},
        {UnitName::Zealot, Is<Zealot>([](Zealot& k) { return k.homanaCtrlSword && k.animationCurve.length() > 0; })},
        {UnitName::alchemist, Is<Alchemist>([](Alchemist& k) { return k.BulletTrapDamag.valid(); })},
        {UnitName::Stasis, Is<Stasis>([](Stasis& k) { return k.BulletTrapKeep.valid(); })},
        {UnitName::Trapper, Is<Trapper>([](Trapper& k) { return k.BulletTrapTrapper.valid(); })},
        {UnitName::engineer, Is<Engineer>([](Engineer& k) {
             // Comparing body1 with body2 catches a template that puts one picture into both
             // slots, which the presence checks would let pass.
             return k.spriteBody && k.spriteWeapon && k.body1 && k.body4 && k.weapon1 && k.weapon4 &&
                    k.body1 != k.body2;
         })},
        {UnitName::Monk, Is<Monk>([](Monk& k) {
             return k.BulletExplosion.valid() && k.bolletHorizontal.valid() && k.bolletVertical.valid() &&
                    k.bolletActive.valid() && k.UnitVisualHandler;
         })},
    };
    std::set<std::string> classes;
    // The kinds are walked by number, so the enum values must run from 1 to 37 without a gap; a
    // new kind needs both this bound and the expected class count raised.
    for (int i = 1; i <= 37; ++i) {
        const UnitName kind = static_cast<UnitName>(i);
        const std::string name = EnumText::Name(kind);
        SCOPED_TRACE(name);
        engine::GameObject* o = BoardTemplates::UnitTemplate(name).Instantiate();
        Unit* u = o->GetComponent<Unit>();
        // A fatal check, because the typeid below dereferences the pointer.
        ASSERT_NE(u, nullptr);
        // typeid on the dereferenced pointer yields the dynamic class, as Unit is polymorphic. Two
        // kinds sharing a class would leave 36 names in the set.
        classes.insert(typeid(*u).name());
        if (auto it = parts.find(kind); it != parts.end()) {
            EXPECT_TRUE(it->second(u));
        }
        engine::Destroy(o);
    }
    EXPECT_EQ(classes.size(), 37u);  // a class of its own for every kind
    EXPECT_EQ(log.Count(engine::Log::Level::Warning) + log.Count(engine::Log::Level::Error), 0u) << log.Text();
}

}  // namespace
