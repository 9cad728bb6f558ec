#pragma once
// One state of an animator: a clip of a set length that may loop, played at a speed (optionally
// multiplied by a float parameter), with events at set times that call a named operation on the
// animated object's components, curves that drive transform and colour properties, and sprite
// frames. Authored as data per object template (see AnimatorController).
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"

namespace engine {

struct AnimatorState {
    struct Event {
        float time = 0;        // seconds into the state
        std::string function;  // the named operation (Behaviour::RegisterMethod) it calls
    };
    enum class Property { PositionX, PositionY, ScaleX, ScaleY, Scale, Rotation, ColorR, ColorG, ColorB, Alpha };
    // A curve over the state's time, applied to the object at `path` below the animator ("" for
    // the animator's own object). Colour properties act on its SpriteRenderer or WorldText.
    struct Track {
        std::string path;
        Property property = Property::PositionX;
        AnimationCurve curve;
    };
    struct SpriteKey {
        float time = 0;
        std::string address;  // a picture address (SpriteLibrary)
    };

    std::string name;
    float length = 1;  // seconds, above 0
    bool loop = false;
    float speed = 1;
    std::string speedParameter;  // a float parameter multiplying the speed, or empty
    std::vector<Event> events;   // in time order
    std::vector<Track> tracks;
    std::string spritePath;      // object whose SpriteRenderer shows the frames
    std::vector<SpriteKey> sprites;  // in time order; each shows from its time to the next key
};

}  // namespace engine
