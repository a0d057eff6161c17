#pragma once
// The page scroller of a horizontal strip of equal pages (the store's pages, the paged grids):
// the strip is the content of the scroll view on the same object (or the content given), its
// page size the cell size of the strip's grid layout, its pages the active layout elements
// directly under it. A swipe ends on a page: a fast one (more than _triggerAcceleration pixels
// per millisecond) or one that moved the strip more than _triggerPercent of a page moves on by
// whole pages (one, or as many as it moved, one more once it passed a page by the trigger),
// otherwise the strip goes back. The strip then slides there in _lerpTimeMilliSeconds of local
// wall-clock time while the scroller's canvas group takes no touches. The arrows step one page
// and are switched off at the ends. Every change raises OnChangeIndex and
// StoreEvents::OnChangePageIndex.
//
// SwipeTarget is the swipe decision on its own, for the table tests.
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class CanvasGroup;
class RectLayout;
class ScrollView;
}  // namespace Engine

namespace Woolvane {

class StoreScrollSnap : public Engine::Component,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
    // Where a drag that ended with the strip at stripX leads: the new cell index, or none to go
    // back to the current one. pressMinusReleaseX > 0 is a swipe to the left (the next page).
    static std::optional<int> SwipeTarget(float stripX, float cellWidth, int cellIndex, float pressMinusReleaseX,
                                          bool isFast, float triggerPercent);

    // Configuration (the templates').
    void SetStartingIndex(int index) { _startingIndex = index; }
    void SetWrapAround(bool wrap) { _wrapAround = wrap; }
    void SetLerpTimeMilliSeconds(float ms) { _lerpTimeMilliSeconds = ms; }
    void SetTriggerPercent(float percent) { _triggerPercent = percent; }
    void SetTriggerAcceleration(float pixelsPerMs) { _triggerAcceleration = pixelsPerMs; }
    void SetNavigationButtons(Engine::GameObject* left, Engine::GameObject* right);
    // The strip, where no scroll view stands on this object.
    void SetContent(Engine::RectLayout* content);

    void Init(int startingIndex);
    void MoveToIndex(int newCellIndex);
    void SnapToIndex(int newCellIndex);
    void SnapToNext();
    void SnapToPrev();

    int CurrentIndex() const { return _actualIndex; }
    int PagesCount() const { return _pagesCount; }
    bool IsLerping() const { return _isLerping; }

    Engine::Event<int>& OnChangeIndex() { return _onChangeIndex; }
    Engine::Event<>& OnStartDrag() { return _onStartDrag; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

protected:
    // The scroller's strip: its own content reference (StoreTabSwitch) or the scroll view's.
    virtual Engine::RectLayout* Strip() const;
    virtual bool HasNavigationButtons() const { return true; }
    void Setup(int startingIndex);
    int _startingIndex = 0;

private:
    int MaxIndex() const;
    void ChangeIndexInvoke(int index);
    void UpdateNavigationButtons();
    void StartLerp();
    void PlaceStripAt(float x);

    bool _wrapAround = false;
    float _lerpTimeMilliSeconds = 200.f;
    float _triggerPercent = 5.f;
    float _triggerAcceleration = 1.f;
    Engine::Handle<Engine::GameObject> _leftNavigationButton;
    Engine::Handle<Engine::GameObject> _rightNavigationButton;

    int _actualIndex = 0;
    int _cellIndex = 0;
    int _pagesCount = 0;
    Engine::Vector2 targetPosition;
    Engine::Vector2 _releasedPosition;
    Engine::WallClock::TimePoint _lerpStartedAt;
    bool _isLerping = false;
    bool _indexChangeTriggered = false;
    Engine::Vector2 _cellSize;
    Engine::Handle<Engine::ScrollView> _scrollView;
    Engine::Handle<Engine::RectLayout> _content;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;

    Engine::Event<int> _onChangeIndex;
    Engine::Event<> _onStartDrag;
};

}  // namespace Woolvane
