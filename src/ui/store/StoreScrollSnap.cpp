/*
 * Brings a strip of equally wide pages to rest on whole pages. Setup reads the page width and
 * counts the pages; from then on the strip's resting x is -page width * index. A drag ends in
 * SwipeTarget, which picks an index or none; SnapToIndex limits that index, raises the change
 * events and starts a slide, which LateUpdate carries out frame by frame. MoveToIndex changes page
 * without a slide. Setup has to run before any move, because the page count is zero until then.
 */
#include "ui/store/StoreScrollSnap.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "ui/store/StoreEvents.h"

namespace Woolvane {

std::optional<int> StoreScrollSnap::SwipeTarget(float stripX, float cellWidth, int cellIndex, float pressMinusReleaseX,
                                                bool isFast, float triggerPercent) {
    if (cellWidth <= 0.f) return std::nullopt;
    // stripX + cellWidth * cellIndex is how far the strip stands from its resting place, here
    // counted in pages. With a width of 444, index 1 and stripX -944 it is |-500| / 444 = 1.126:
    // one page and 12.6 percent of another. At a trigger of 5 that makes two pages, so a swipe to
    // the left leads to index 3.
    const float d = std::fabs((stripX + cellWidth * static_cast<float>(cellIndex)) / cellWidth);
    if (!isFast && d * 100.f <= triggerPercent) return std::nullopt;
    const int direction = pressMinusReleaseX > 0.f ? 1 : -1;
    const float n = std::floor(d);
    int amount = static_cast<int>(n);
    // A drag shorter than a page still moves one page, even a fast one that hardly shifted the
    // strip. The result is not limited here; SnapToIndex does that.
    if (amount == 0) amount = 1;
    else if ((d - n) * 100.f > triggerPercent) amount += 1;
    return cellIndex + direction * amount;
}

void StoreScrollSnap::SetNavigationButtons(Engine::GameObject* left, Engine::GameObject* right) {
    _leftNavigationButton = left;
    _rightNavigationButton = right;
}

void StoreScrollSnap::SetContent(Engine::RectLayout* content) { _content = content; }

Engine::RectLayout* StoreScrollSnap::Strip() const {
    if (Engine::ScrollView* view = _scrollView.Get())
        if (Engine::RectLayout* content = view->Content()) return content;
    return _content.Get();
}

void StoreScrollSnap::Init(int startingIndex) { Setup(startingIndex); }

void StoreScrollSnap::Setup(int startingIndex) {
    _startingIndex = _actualIndex = _cellIndex = startingIndex;
    _scrollView = GetGameObject()->GetComponent<Engine::ScrollView>();
    _canvasGroup = GetGameObject()->GetComponent<Engine::CanvasGroup>();
    _isLerping = false;
    _indexChangeTriggered = false;
    Engine::RectLayout* strip = Strip();
    if (!strip) return;
    if (auto* grid = strip->GetGameObject()->GetComponent<Engine::GridLayout>()) _cellSize = grid->CellSize();
    PlaceStripAt(-_cellSize.x * static_cast<float>(_cellIndex));
    _pagesCount = 0;
    // Inactive children are not counted, so the pages must be switched on before Setup. The count
    // has to be ready before MoveToIndex, which checks against MaxIndex.
    for (Engine::GameObject* child : strip->GetGameObject()->Children())
        if (child->ActiveSelf() && child->GetComponent<Engine::RectLayout>()) ++_pagesCount;
    strip->SetSizeDelta({_cellSize.x * static_cast<float>(_pagesCount), strip->SizeDelta().y});
    if (startingIndex < _pagesCount) MoveToIndex(startingIndex);
}

// The highest index that still leaves the view filled: 5 pages of 444 in a view 900 wide show 2 at
// a time, which gives 3. With no pages the result is negative.
int StoreScrollSnap::MaxIndex() const {
    float viewWidth = _cellSize.x;
    if (const Engine::ScrollView* view = _scrollView.Get())
        if (const Engine::RectLayout* viewport = view->Viewport()) viewWidth = viewport->Size().x;
    const int visible = _cellSize.x > 0.f ? std::max(1, static_cast<int>(std::floor(viewWidth / _cellSize.x))) : 1;
    return _pagesCount - visible;
}

void StoreScrollSnap::MoveToIndex(int newCellIndex) {
    if (newCellIndex >= 0 && newCellIndex <= MaxIndex()) {
        _actualIndex += newCellIndex - _cellIndex;
        _cellIndex = newCellIndex;
    }
    ChangeIndexInvoke(_cellIndex);
    targetPosition = {-_cellSize.x * static_cast<float>(_cellIndex), 0.f};
    _isLerping = false;
    PlaceStripAt(targetPosition.x);
}

void StoreScrollSnap::SnapToIndex(int newCellIndex) {
    const int maxIndex = MaxIndex();
    // std::clamp needs a lower bound that is not above the upper one, hence the max with 0 for an
    // empty strip, where MaxIndex is below zero.
    if (maxIndex <= 0 || !_wrapAround) newCellIndex = std::clamp(newCellIndex, 0, std::max(maxIndex, 0));
    _actualIndex += newCellIndex - _cellIndex;
    _cellIndex = newCellIndex;
    ChangeIndexInvoke(_cellIndex);
    StartLerp();
}

void StoreScrollSnap::SnapToNext() {
    _onStartDrag.Invoke();
    SnapToIndex(_cellIndex + 1);
}

void StoreScrollSnap::SnapToPrev() {
    _onStartDrag.Invoke();
    SnapToIndex(_cellIndex - 1);
}

void StoreScrollSnap::ChangeIndexInvoke(int index) {
    if (HasNavigationButtons()) UpdateNavigationButtons();
    _onChangeIndex.Invoke(index);
    StoreEvents::OnChangePageIndex().Invoke();
}

void StoreScrollSnap::UpdateNavigationButtons() {
    auto set = [](const Engine::Handle<Engine::GameObject>& button, bool active) {
        if (Engine::GameObject* o = button.Get(); o && o->ActiveSelf() != active) o->SetActive(active);
    };
    set(_leftNavigationButton, _actualIndex > 0);
    set(_rightNavigationButton, _actualIndex < _pagesCount - 1);
}

// Also runs with an unchanged index, to bring the strip back after a weak swipe. It starts from
// where the strip stands now, so a new slide can take over from one under way. Touches stay off
// until LateUpdate or OnDisable turns them on again.
void StoreScrollSnap::StartLerp() {
    Engine::RectLayout* strip = Strip();
    if (!strip) return;
    _releasedPosition = strip->AnchoredPosition();
    targetPosition = {-_cellSize.x * static_cast<float>(_cellIndex), _releasedPosition.y};
    _lerpStartedAt = Engine::WallClock::Now();
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetBlocksRaycasts(false);
    _isLerping = true;
}

void StoreScrollSnap::LateUpdate() {
    if (!_isLerping) return;
    Engine::RectLayout* strip = Strip();
    if (!strip) {
        _isLerping = false;
        return;
    }
    const double elapsedMs =
        std::chrono::duration<double, std::milli>(Engine::WallClock::Now() - _lerpStartedAt).count();
    const float t = _lerpTimeMilliSeconds > 0.f
                        ? std::clamp(static_cast<float>(elapsedMs / _lerpTimeMilliSeconds), 0.f, 1.f)
                        : 1.f;
    // Linear in elapsed time, whatever the frame rate: 50 ms into a 200 ms slide from -500 to
    // -888, t is 0.25 and x is -597.
    PlaceStripAt(_releasedPosition.x + t * (targetPosition.x - _releasedPosition.x));
    if (std::fabs(strip->AnchoredPosition().x - targetPosition.x) < 0.001f) {
        _isLerping = false;
        if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
    }
}

void StoreScrollSnap::PlaceStripAt(float x) {
    if (Engine::RectLayout* strip = Strip()) strip->SetAnchoredPosition({x, strip->AnchoredPosition().y});
}

void StoreScrollSnap::OnBeginDrag(Engine::PointerEventData&) { _onStartDrag.Invoke(); }

void StoreScrollSnap::OnDrag(Engine::PointerEventData& eventData) {
    const float speed = std::fabs(eventData.delta.x / (Engine::Time::DeltaTime() * 1000.f));
    // One fast sample marks the whole drag: 32 pixels in a 16 ms frame are 2 pixels per ms, above
    // a trigger of 1. A frame time of zero gives infinity or NaN, which isfinite keeps out.
    if (std::isfinite(speed) && speed > _triggerAcceleration) _indexChangeTriggered = true;
}

void StoreScrollSnap::OnEndDrag(Engine::PointerEventData& eventData) {
    const Engine::RectLayout* strip = Strip();
    if (!strip) return;
    // Reading the mark also clears it, so this drag's speed does not count for the next one.
    const bool isFast = std::exchange(_indexChangeTriggered, false);
    const std::optional<int> target =
        SwipeTarget(strip->AnchoredPosition().x, _cellSize.x, _cellIndex,
                    eventData.pressPosition.x - eventData.position.x, isFast, _triggerPercent);
    if (target) {
        SnapToIndex(*target);
    } else {
        StartLerp();
    }
}

void StoreScrollSnap::OnDisable() {
    // A slide cut short by a hide ends where it was going.
    if (!_isLerping) return;
    _isLerping = false;
    PlaceStripAt(targetPosition.x);
    // With _isLerping false LateUpdate returns at once, so touches have to be turned on here.
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
}

void StoreScrollSnap::DumpFields(nlohmann::json& fields) const {
    fields["CurrentIndex"] = _actualIndex;
    fields["CellIndex"] = _cellIndex;
    fields["PagesCount"] = _pagesCount;
    fields["IsLerping"] = _isLerping;
}

}  // namespace Woolvane
