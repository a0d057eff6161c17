#include "engine/FrameLoop.h"

int main(int, char**) {
    for (int i = 0; i < 10; ++i) Engine::FrameLoop::RunFrame();
    return 0;
}
