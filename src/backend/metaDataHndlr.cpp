/*
 * Publishes the segment holder through ins on waking and withdraws it on destruction.
 */
#include "backend/metaDataHndlr.h"
#include "engine/Instance.h"

namespace game {

metaDataHndlr* metaDataHndlr::ins = nullptr;

void metaDataHndlr::Awake() { engine::RegisterInstance(ins, this); }

void metaDataHndlr::OnDestroy() {
    engine::ClearInstance(ins, this);
}

}  // namespace game
