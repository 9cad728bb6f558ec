#pragma once
// A local configuration override that copies its "maximumMatchSeasonPoint" into the installed
// configuration.
#include "backend/BaseTmpLocalConfig.h"

namespace game {

class R_LocalConfig : public BaseTmpLocalConfig {
public:
    void SetJsonData(engine::Json& configuration) override;
};

}  // namespace game
