#pragma once
// A recycling vertical list: a data source says how many rows there are, how high each is and
// which cell shows a row; only the rows inside the view have cells, and cells that scroll out
// wait, inactive, to be handed out again by their reuse identifier. A drag scrolls the list;
// it glides on after a flick and stops at both ends. The view clips its rows (a RectMask2D is
// added when it wakes).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/pointer_events.h"

namespace engine {

class TableView;

// A cell of the list; games derive their cells from it.
class TableViewCell : public ComponentOf<TableViewCell> {
  public:
    std::string reuseIdentifier = "cell";
    int row = -1;  // the row it shows, -1 while it waits for reuse
};

class TableViewDataSource {
  public:
    virtual ~TableViewDataSource() = default;
    virtual int GetNumberOfRowsForTableView(TableView& tableView) = 0;
    virtual float GetHeightForRowInTableView(TableView& tableView, int row) = 0;
    // A cell for the row: a reusable one (GetReusableCell) or a new copy of a template.
    virtual TableViewCell* GetCellForRowInTableView(TableView& tableView, int row) = 0;
    virtual void TableViewCellVisibilityChanged(int row, bool isVisible) {
        (void)row;
        (void)isVisible;
    }
};

class TableView : public ComponentOf<TableView>,
                  public DragStartReceiver,
                  public DragMoveReceiver,
                  public DragEndReceiver {
  public:
    // The component that serves the rows (it implements TableViewDataSource).
    Handle<Component> dataSource;
    float scrollY = 0;                // canvas units from the top of the first row
    float decelerationRate = 0.135f;  // of the glide's speed left after one second

    void Wake() override;
    void AfterUpdate() override;

    // Forgets every row's cell (they wait for reuse) and asks the data source again.
    void ReloadData();
    // A waiting cell with this identifier, taken out of the waiting ones; nullptr when none.
    TableViewCell* GetReusableCell(const std::string& reuseIdentifier);
    void ScrollToRow(int row);
    float ContentHeight() const;
    // Rows that have a cell now, first to last.
    std::vector<int> VisibleRows() const;

    void OnDragStart(const PointerEvent& data) override;
    void OnDragMove(const PointerEvent& data) override;
    void OnDragEnd(const PointerEvent& data) override;

  private:
    TableViewDataSource* Source() const;
    float ViewHeight() const;
    float PixelScale() const;
    void Layout();
    void Recycle(int row);

    std::vector<float> tops_;  // the top of each row, canvas units from the first row's top
    std::map<int, Handle<SceneObject>> cells_;  // row -> its cell's object
    std::vector<Handle<SceneObject>> waiting_;
    bool needsReload_ = true;
    bool dragging_ = false;
    float velocity_ = 0;  // canvas units a second, after a flick
};

}  // namespace engine
