#include "backend/metaDataHndlr.h"

namespace game {

metaDataHndlr* metaDataHndlr::ins = nullptr;

void metaDataHndlr::Awake() { ins = this; }

void metaDataHndlr::OnDestroy() {
    if (ins == this) ins = nullptr;
}

}  // namespace game
