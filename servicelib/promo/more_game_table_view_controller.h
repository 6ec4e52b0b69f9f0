#pragma once
// The more-games list panel: serves the recycling list view its rows from
// MoreGameDataSource, makes cells from the cell template, and handles the enter buttons.
// Rows that arrive while the list is shown are taken in on the next frame.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/table_view.h"

namespace engine {
class SceneObject;
}

namespace VantorLib {

class MoreGameTableViewController : public engine::ComponentOf<MoreGameTableViewController>,
                                    public engine::TableViewDataSource {
  public:
    engine::Handle<engine::SceneObject> m_cellPrefab;  // a template carrying a MoreGameCell
    engine::Handle<engine::TableView> m_tableView;
    engine::Handle<engine::SceneObject> moreGameUI;
    int m_numInstancesCreated = 0;

    void OnEnable() override;
    void Update() override;

    int GetNumberOfRowsForTableView(engine::TableView& tableView) override;
    float GetHeightForRowInTableView(engine::TableView& tableView, int row) override;
    engine::TableViewCell* GetCellForRowInTableView(engine::TableView& tableView, int row) override;
    void TableViewCellVisibilityChanged(int row, bool isVisible) override;

    void EnterButtonOnClick(engine::SceneObject* sender);
    void ShowMoreGame();
    void CloseMoreGame();

  private:
    std::size_t rowsShown_ = 0;
};

}  // namespace VantorLib
