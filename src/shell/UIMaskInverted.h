#pragma once
// An image drawn only outside what an enclosing mask marks (a spotlight's dark surround, a frame
// around a hole), on the toolkit's inverted mask.
#include "engine/ui/Image.h"

namespace game {

class UIMaskInverted : public engine::ui::Image {
public:
    UIMaskInverted() { SetMaskInverted(true); }
};

}  // namespace game
