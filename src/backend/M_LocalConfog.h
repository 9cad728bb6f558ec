#pragma once
// A local configuration override that reads its document and keeps nothing of it.
#include "backend/BaseTmpLocalConfig.h"

namespace game {

class M_LocalConfog : public BaseTmpLocalConfig {
public:
    void SetJsonData(engine::Json& configuration) override;
};

}  // namespace game
