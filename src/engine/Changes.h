#pragma once
// The scene's change counter. Everything a frame's drawing depends on bumps it when it changes: transforms,
// layout, active states, components added, enabled or destroyed, graphics properties, materials, texts, cameras
// and the screen (and drawn components that animate on their own, each frame they move). A frame that finds the
// counter where the frame on screen left it has nothing new to draw.
#include <cstdint>

namespace Engine {

class Changes {
public:
    static std::uint64_t Count() { return s_count; }
    // The count after a bump is never seen twice: a version taken from it names one state of one thing.
    static void Bump() { ++s_count; }
    static std::uint64_t NextSerial() { return ++s_serial; }

private:
    static inline std::uint64_t s_count = 1;
    static inline std::uint64_t s_serial = 0;
};

// A number that no other holder has; a copy gets a new one (a cloned component is another component).
class UniqueSerial {
public:
    UniqueSerial() : _value(Changes::NextSerial()) {}
    UniqueSerial(const UniqueSerial&) : UniqueSerial() {}
    UniqueSerial& operator=(const UniqueSerial&) { return *this; }
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value;
};

}  // namespace Engine
