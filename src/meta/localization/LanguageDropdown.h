#pragma once
// The dropdown of the game's languages, bound to the localisation package: its options are the
// enabled languages, its value the index of the current one; setting a value makes that
// language current and raises OnValueChanged with the index (a value out of range is clamped).
#include "engine/Component.h"
#include "engine/Event.h"

namespace Woolvane {

class LanguageDropdown : public Engine::Component {
public:
    int Value() const;
    void SetValue(int index);
    Engine::Event<int>& OnValueChanged() { return _onValueChanged; }

private:
    Engine::Event<int> _onValueChanged;
};

}  // namespace Woolvane
