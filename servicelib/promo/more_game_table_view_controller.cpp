/*
 * Feeds a recycling list view from the shared row store and reacts to its buttons. OnEnable
 * registers this component as the data source and loads the view; Update reloads it when the
 * number of rows has changed. Cells are copied from the template only when no reusable one is at
 * hand, and then filled for the row asked for.
 */
#include "servicelib/promo/more_game_table_view_controller.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/host/host_activity.h"
#include "platform/ui/layout_rect.h"
#include "servicelib/promo/config_download.h"
#include "servicelib/promo/more_game_cell.h"
#include "servicelib/promo/more_game_data_source.h"
#include "servicelib/promo/more_game_links.h"

namespace VantorLib {

namespace {
const std::vector<std::shared_ptr<MoreGameCellInfo>>& Rows() {
    return MoreGameDataSource::instance().cellList;
}
}  // namespace

void MoreGameTableViewController::OnEnable() {
    if (auto* view = m_tableView.Get()) {
        view->dataSource = HandleOf<engine::Component>();
        // Noted before the reload, so the next Update does not reload again for the same rows.
        rowsShown_ = Rows().size();
        view->ReloadData();
    }
}

void MoreGameTableViewController::Update() {
    // Icons finish one by one; the view learns of each new row.
    if (Rows().size() == rowsShown_) return;
    // Only the count is compared: going from 3 rows to 5 gives one reload, a row changed in place
    // gives none.
    rowsShown_ = Rows().size();
    if (auto* view = m_tableView.Get()) view->ReloadData();
}

int MoreGameTableViewController::GetNumberOfRowsForTableView(engine::TableView&) {
    return static_cast<int>(Rows().size());
}

// Every row has the template's height; without a template or its LayoutRect it is 0.
float MoreGameTableViewController::GetHeightForRowInTableView(engine::TableView&, int) {
    engine::SceneObject* prefab = m_cellPrefab.Get();
    auto* rect = prefab ? prefab->Get<engine::LayoutRect>() : nullptr;
    return rect ? rect->extraSize.y : 0.0f;
}

engine::TableViewCell* MoreGameTableViewController::GetCellForRowInTableView(
    engine::TableView& tableView, int row) {
    engine::SceneObject* prefab = m_cellPrefab.Get();
    auto* templateCell = prefab ? prefab->Get<MoreGameCell>() : nullptr;
    if (!templateCell) {
        engine::log::Error("--the more-games list has no cell template");
        return nullptr;
    }
    MoreGameCell* cell = nullptr;
    // A reused cell of another type fails the cast and leaves cell null, so a new copy is made.
    if (auto* reused = tableView.GetReusableCell(templateCell->reuseIdentifier))
        cell = dynamic_cast<MoreGameCell*>(reused);
    if (!cell) {
        engine::SceneObject* copy = world().CopyObject(*prefab, tableView.sceneObject());
        ++m_numInstancesCreated;
        copy->name = "MoreGameCellInstance_" + std::to_string(m_numInstancesCreated);
        cell = copy->Get<MoreGameCell>();
        // Connected only when the cell is created: a reused cell keeps its handler, and adding one
        // at each reuse would make a tap act several times.
        if (auto* button = cell->enterButton.Get()) {
            engine::Handle<MoreGameTableViewController> self =
                HandleOf<MoreGameTableViewController>();
            engine::Handle<engine::SceneObject> sender = button->sceneObject()->GetHandle();
            // Captures handles, not pointers, because the button may outlive the controller; the
            // tap then does nothing.
            button->onTap.Add([self, sender] {
                if (auto* controller = self.Get()) controller->EnterButtonOnClick(sender.Get());
            });
        }
    }
    // A reused cell showed another row before: it is filled again for this one.
    const auto& rows = Rows();
    // A cell already filled for this row is left as it is.
    if (row >= 0 && row < static_cast<int>(rows.size()) &&
        (!cell->assigned || cell->filledRow != row))
        cell->SetCellInfo(row, *rows[static_cast<std::size_t>(row)], ConfigDownload::IsChinese());
    return cell;
}

void MoreGameTableViewController::TableViewCellVisibilityChanged(int, bool) {}

void MoreGameTableViewController::EnterButtonOnClick(engine::SceneObject* sender) {
    // The button sits at or below its cell, so the search climbs through the parents; a null
    // sender ends it at once.
    for (engine::SceneObject* o = sender; o; o = o->parent()) {
        if (auto* cell = o->Get<MoreGameCell>()) {
            engine::log::Info("--on clicked {}", cell->appid);
            return;
        }
    }
}

void MoreGameTableViewController::ShowMoreGame() {
    engine::HostActivity::Current().Call(more_game_links::kOpenUrlMethod,
                                         {std::string(more_game_links::kWebSite)});
}

void MoreGameTableViewController::CloseMoreGame() {
    if (engine::SceneObject* ui = moreGameUI.Get()) ui->SetActiveFlag(false);
}

}  // namespace VantorLib
