#pragma once
// The league welcome page, shown once per season. Its first-time mark is kept in preferences
// "IsFirstShow".
#include "engine/Behaviour.h"

namespace game {

class WelcomeLeague : public engine::Behaviour {
public:
    // Writes "IsFirstShow" = 1 and saves, unless it already is 1.
    static void SaveIsFirst();
};

}  // namespace game
