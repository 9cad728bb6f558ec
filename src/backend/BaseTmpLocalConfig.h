#pragma once
// A local override of the remote configuration for debug builds: holds a JSON document and may
// copy parts of it into the installed configuration. This base kind copies nothing.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Json.h"

namespace game {

class BaseTmpLocalConfig : public engine::Behaviour {
public:
    // The override's own document, parsed; a null node when the text is not JSON.
    engine::Json GetJsonData() const;
    // Changes the configuration object in place; the base kind leaves it as it is.
    virtual void SetJsonData(engine::Json& configuration);

    // The text of the override's document.
    std::string localConfig;
};

}  // namespace game
