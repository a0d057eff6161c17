#pragma once
// The dots under a paged content, one a page, the current one in the accent colour: Init makes
// `count` dots (none for fewer than two pages), DeInit removes them.
#include "engine/Component.h"

namespace Woolvane {

class DynamicPagesCounter : public Engine::Component {
public:
    static constexpr float DotSize = 18.f;
    static constexpr float DotSpacing = 14.f;

    void Init(int count);
    void DeInit();
    void SetCurrent(int index);
    int Count() const { return _count; }

private:
    int _count = 0;
};

}  // namespace Woolvane
