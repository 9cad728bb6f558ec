#include "cards/HeroUnitCard.h"

#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/AnimationPupup.h"
#include "shell/Language.h"

namespace game {

void HeroUnitCard::Init(const HeroData& record, bool isUnlocked) {
    hero = record._hero;
    const std::string name = EnumText::Name(hero);
    if (imgHero) imgHero->SetSprite(engine::SpriteLibrary::Resolve("UIHero[" + name + "]"));
    if (txtName) txtName->SetText(Language::GetValue("Hero" + name + "TitleCard"));
    if (engine::GameObject* lock = objLock.get())
        if (lock->activeSelf() == isUnlocked) lock->SetActive(!isUnlocked);
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void HeroUnitCard::AnimPopUp() {
    if (AnimationPupup* pop = popUp.get()) pop->ScaleAnimation();
}

}  // namespace game
