#include "backend/M_LocalConfog.h"

namespace game {

void M_LocalConfog::SetJsonData(engine::Json& /*configuration*/) {
    // Parsed so a broken document shows in the log; nothing is copied.
    (void)GetJsonData();
}

}  // namespace game
