// The recyclable list: only as many cells as the view can show, filled by the data source at
// the rows they stand on, put at a start row with an offset, and reused as the list scrolls
// (the cell that leaves the view takes the row that enters it).
#include "engine/ui/RecyclableScrollRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "support/UiScene.h"

namespace {

using Engine::GameObject;
using Engine::RecyclableScrollRect;

// Rows 0..count-1; every fill is recorded with the cell it went to.
class Rows : public Engine::Component, public Engine::IRecyclableScrollRectDataSource {
public:
    int count = 0;
    struct Fill {
        GameObject* cell;
        int index;
    };
    std::vector<Fill> fills;
    int GetItemCount() const override { return count; }
    void SetCell(GameObject& cell, int index) override { fills.push_back({&cell, index}); }
};

class RecyclableScrollRectTest : public TestSupport::UiTest {
protected:
    // A view 300 high over rows 100 high: four rows can be seen at once (three whole ones and
    // two parts while it stands between rows).
    void Build(int rows) {
        Engine::Canvas* canvas = MakeCanvas();
        Engine::RectLayout* view = MakeRect(canvas->GetGameObject(), "List", {0, 0}, {400, 300});
        Engine::RectLayout* content = MakeRect(view->GetGameObject(), "Content", {0, 0}, {0, 0});
        auto* scroll = view->GetGameObject()->AddComponent<Engine::ScrollView>();
        scroll->SetContent(content);
        list = view->GetGameObject()->AddComponent<RecyclableScrollRect>();
        list->SetCellHeight(100);
        list->SetCellFactory([](GameObject* parent) { return GameObject::Create("Cell", parent); });
        source = GameObject::Create("Source")->AddComponent<Rows>();
        source->count = rows;
    }
    std::vector<int> ShownRows() const {
        std::vector<int> rows = list->CellRows();
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    RecyclableScrollRect* list = nullptr;
    Rows* source = nullptr;
};

TEST_F(RecyclableScrollRectTest, MakesOnlyTheVisibleCellsAndFillsThemAtTheStartRow) {
    Build(50);
    EXPECT_EQ(list->MaxVisibleCells(), 4);
    list->Initialize(source, 10, 0.f);
    EXPECT_EQ(list->Cells().size(), 4u);
    EXPECT_EQ(ShownRows(), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 1000.f);
    ASSERT_EQ(source->fills.size(), 4u);

    // A list shorter than the view has one cell per row and stays at its top.
    Build(2);
    list->Initialize(source, 0, 50.f);
    EXPECT_EQ(list->Cells().size(), 2u);
    EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.f);
}

TEST_F(RecyclableScrollRectTest, ScrollingReusesTheCellThatLeftTheView) {
    Build(50);
    list->Initialize(source, 10, 0.f);
    GameObject* firstCell = nullptr;
    for (const auto& fill : source->fills)
        if (fill.index == 10) firstCell = fill.cell;
    source->fills.clear();

    list->SetScrollPosition(1100.f);  // one row down
    ASSERT_EQ(source->fills.size(), 1u);
    EXPECT_EQ(source->fills[0].index, 14);
    EXPECT_EQ(source->fills[0].cell, firstCell);
    EXPECT_EQ(ShownRows(), (std::vector<int>{11, 12, 13, 14}));

    source->fills.clear();
    list->SetScrollPosition(1130.f);  // within the same rows: nothing to fill
    EXPECT_TRUE(source->fills.empty());
    EXPECT_EQ(list->Cells().size(), 4u);
}

TEST_F(RecyclableScrollRectTest, ReloadPutsTheListAtAPositionWithinItsLength) {
    Build(8);
    list->Initialize(source, 0, 0.f);
    struct Case {
        int start;
        float offset;
        float position;  // the view's top
    };
    // The view holds 3 of 8 rows, so its top goes from 0 to 500. A start before the first row
    // (as a short board near its end asks) begins at the first.
    for (const Case& c : {Case{2, 50.f, 250.f}, Case{-4, 100.f, 100.f}, Case{6, 0.f, 500.f}, Case{-4, 896.f, 500.f}}) {
        source->fills.clear();
        list->ReloadData(c.start, c.offset);
        EXPECT_FLOAT_EQ(list->ScrollPosition(), c.position) << c.start << " + " << c.offset;
        EXPECT_EQ(source->fills.size(), 4u) << "every cell is filled again";
        for (const auto& fill : source->fills) {
            EXPECT_GE(fill.index, 0);
            EXPECT_LT(fill.index, 8);
        }
    }
}

TEST_F(RecyclableScrollRectTest, ClearDestroysTheCellsAndAReloadBuildsThemAgain) {
    Build(50);
    list->Initialize(source, 3, 0.f);
    std::vector<Engine::Handle<GameObject>> cells = list->Cells();
    list->Clear();
    EXPECT_TRUE(list->Cells().empty());
    for (const auto& cell : cells) EXPECT_EQ(cell.Get(), nullptr);

    source->count = 20;  // the data changed meanwhile
    list->ReloadData(19, 0.f);
    EXPECT_EQ(list->Cells().size(), 4u);
    EXPECT_EQ(ShownRows(), (std::vector<int>{16, 17, 18, 19}));
}

}  // namespace
