#pragma once
// The game's sounds by name: the file audio/<name>.wav under the assets folder when it exists,
// else the tone of that name in audio/tones.json (generated at first use), else a short, plain
// placeholder beep (reported once), so a missing sound never stops the game. Cached; main thread.
#include <string_view>

#include "engine/AudioClip.h"

namespace engine {

class AudioClipLibrary {
public:
    static constexpr int kSampleRate = 22050;

    // Never null.
    static AudioClipPtr Get(std::string_view name);
    // True when the name has a sound of its own (a file or a tone), not the placeholder.
    static bool Has(std::string_view name);
    static void ClearCache();
};

}  // namespace engine
