#pragma once
// Layout pieces the sample pages share.

namespace engine::ui {
class RectTransform;
}

namespace game {

struct SampleLayout {
    // A strip across the width of `parent` (20 units in from each side), `y` above its middle and
    // `height` tall, that lays its children side by side at their own sizes, `spacing` apart and
    // centred: how the sample pages line up tiles and cards.
    static engine::ui::RectTransform* TileRow(const char* name, engine::ui::RectTransform* parent, float y, float height,
                                              float spacing);
};

}  // namespace game
