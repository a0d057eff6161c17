// The paged grid: how many pages and cells a fill makes, which page the focus shows, and that a
// second fill leaves no pages of the first behind.
#include <gtest/gtest.h>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectLayout.h"
#include "support/UiScene.h"
#include "ui/store/DynamicPagesCounter.h"
#include "ui/store/IUIWidgetGridItem.h"
#include "ui/store/StoreScrollSnap.h"
#include "ui/store/UIWidgetGridToFill.h"

namespace Woolvane {
namespace {

// Builds a small canvas with a content rect, a scroll snap and a page counter, wires them to the
// grid with factories for bare pages and cells, and checks what each Fill leaves in all of them.
// Setup has to come before the first Fill. TestCell adds nothing of its own; it only gives a cell
// the item interface. Destroyed objects go at the end of a frame, so the tests run one where they
// must be gone.
class TestCell : public Engine::Component, public IUIWidgetGridItem {};

class UIWidgetGridToFillTest : public TestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* canvas = MakeCanvas();
        // Content and grid cell are both 600 wide, so a page is 600 wide and every expected width
        // or offset is a multiple of that.
        content = MakeRect(canvas->GetGameObject(), "Content", {0, 0}, {600, 600});
        content->GetGameObject()->AddComponent<Engine::GridLayout>()->SetCellSize({600, 600});
        snap = MakeRect(canvas->GetGameObject(), "Snap", {0, 0}, {10, 10})->GetGameObject()->AddComponent<StoreScrollSnap>();
        snap->SetContent(content);
        counter = MakeRect(canvas->GetGameObject(), "Counter", {0, -350}, {300, 20})
                      ->GetGameObject()->AddComponent<DynamicPagesCounter>();
        grid = canvas->GetGameObject()->AddComponent<UIWidgetGridToFill>();
        grid->Setup([](Engine::GameObject* parent) { return Engine::GameObject::Create("Page", parent); },
                    [](Engine::GameObject* parent) {
                        auto* cell = Engine::GameObject::Create("Cell", parent);
                        cell->AddComponent<TestCell>();
                        return cell;
                    },
                    content, snap, counter);
    }
    int PagesUnderContent() const { return content->GetGameObject()->ChildCount(); }

    Engine::RectLayout* content = nullptr;
    StoreScrollSnap* snap = nullptr;
    DynamicPagesCounter* counter = nullptr;
    UIWidgetGridToFill* grid = nullptr;
};

TEST_F(UIWidgetGridToFillTest, MakesPagesOfNineAndShowsThePageOfTheFocus) {
    struct Case {
        int items, focus, pages, lastPageCells, page;
    };
    // Ten cells make a full page of nine and a page of one. Focus 8 is the last cell of page 0,
    // and focus 9 the first of page 1. The cases share one grid, so each Fill also replaces the
    // one before.
    for (const Case& c : {Case{0, 0, 0, 0, 0}, Case{9, 0, 1, 9, 0}, Case{10, 9, 2, 1, 1}, Case{10, 8, 2, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.items << " cells, focus " << c.focus);
        grid->Fill(c.items, c.focus);
        EXPECT_EQ(grid->PagesCount(), c.pages);
        // Counted before any frame runs, so the pages of the previous case must already be out
        // from under the content.
        EXPECT_EQ(PagesUnderContent(), c.pages);
        EXPECT_EQ(static_cast<int>(grid->Items().size()), c.items);
        // With no pages the index would be -1.
        if (c.pages > 0) {
            EXPECT_EQ(content->GetGameObject()->Child(c.pages - 1)->ChildCount(), c.lastPageCells);
        }
        EXPECT_FLOAT_EQ(content->SizeDelta().x, 600.f * static_cast<float>(c.pages));
        EXPECT_EQ(snap->CurrentIndex(), c.page);
        // The content moves left by one page width per page: page 1 stands at -600.
        EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -600.f * static_cast<float>(c.page));
        EXPECT_EQ(counter->Count(), c.pages);
        Engine::FrameLoop::RunFrame();  // destroyed pages go at the end of the frame
    }
}

TEST_F(UIWidgetGridToFillTest, ARefillWithoutClearLeavesNoPagesOfTheFirstFill) {
    // Twenty cells take three pages (9 + 9 + 2) and four take one. No frame runs between the two
    // fills, so leftovers would show in the count.
    grid->Fill(20, 0);
    grid->Fill(4, 0);
    Engine::FrameLoop::RunFrame();
    EXPECT_EQ(PagesUnderContent(), 1);
    EXPECT_EQ(grid->Items().size(), 4u);

    grid->Clear();
    Engine::FrameLoop::RunFrame();
    EXPECT_EQ(PagesUnderContent(), 0);
    EXPECT_TRUE(grid->Items().empty());
    // Clearing must empty the page counter as well as the grid.
    EXPECT_EQ(counter->GetGameObject()->ChildCount(), 0);
}

}  // namespace
}  // namespace Woolvane
