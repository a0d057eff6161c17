#pragma once
// The question-mark sprites of one hidden layer.

namespace Woolvane {

class IManikinQuestionLayerMarks {
public:
    virtual ~IManikinQuestionLayerMarks() = default;
    virtual void Show(bool status) = 0;
};

}  // namespace Woolvane
