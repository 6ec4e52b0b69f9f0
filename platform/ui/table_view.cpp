/*
 * Shows a scrolling list with cells only for the rows in view. Layout does the work: it asks the
 * data source for the row heights, clamps the scroll position, recycles cells that left the view,
 * fetches cells for rows that entered it and places them all. Dragging, gliding, reloading and
 * jumping to a row just change the scroll state and then call Layout.
 */
#include "platform/ui/table_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_layout.h"

namespace engine {

void TableView::Wake() {
    if (!sceneObject()->Get<RectMask2D>()) sceneObject()->Attach<RectMask2D>();
}

// Null when the component is gone or does not implement the data source interface; Layout then
// does nothing.
TableViewDataSource* TableView::Source() const {
    return dynamic_cast<TableViewDataSource*>(dataSource.Get());
}

float TableView::PixelScale() const {
    UiFrame frame;
    // The lower bound keeps the division in OnDragMove finite.
    return ComputeUiFrame(*sceneObject(), frame) ? std::max(frame.PixelScale(), 1e-4f) : 1.0f;
}

float TableView::ViewHeight() const {
    UiFrame frame;
    return ComputeUiFrame(*sceneObject(), frame) ? frame.size.y : 0.0f;
}

float TableView::ContentHeight() const {
    TableViewDataSource* source = Source();
    // The source's methods take a non-const view, hence the cast.
    auto* self = const_cast<TableView*>(this);
    float total = 0;
    if (source)
        for (int r = 0, n = source->GetNumberOfRowsForTableView(*self); r < n; ++r)
            total += std::max(0.0f, source->GetHeightForRowInTableView(*self, r));
    return total;
}

void TableView::ReloadData() {
    std::vector<int> rows;
    // The rows are copied first because Recycle erases from cells_.
    for (const auto& [row, cell] : cells_) rows.push_back(row);
    for (int row : rows) Recycle(row);
    needsReload_ = true;
    Layout();
}

TableViewCell* TableView::GetReusableCell(const std::string& reuseIdentifier) {
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        SceneObject* object = it->Get();
        if (!object) continue;
        auto* cell = object->Get<TableViewCell>();
        if (cell && cell->reuseIdentifier == reuseIdentifier) {
            waiting_.erase(it);
            return cell;
        }
    }
    // Reached only when no cell matched; drops handles of destroyed objects.
    std::erase_if(waiting_, [](const Handle<SceneObject>& h) { return !h; });
    return nullptr;
}

// Hides the cell and keeps it in waiting_ for GetReusableCell. A destroyed object is just
// forgotten, but the source is still told that the row has gone.
void TableView::Recycle(int row) {
    auto it = cells_.find(row);
    if (it == cells_.end()) return;
    if (SceneObject* object = it->second.Get()) {
        object->SetActiveFlag(false);
        if (auto* cell = object->Get<TableViewCell>()) cell->row = -1;
        waiting_.push_back(it->second);
    }
    cells_.erase(it);
    if (TableViewDataSource* source = Source()) source->TableViewCellVisibilityChanged(row, false);
}

void TableView::ScrollToRow(int row) {
    if (needsReload_) Layout();
    // tops_ has one entry more than there are rows, so the row count itself is accepted and
    // scrolls to the end.
    if (row >= 0 && row < static_cast<int>(tops_.size()))
        scrollY = tops_[static_cast<std::size_t>(row)];
    velocity_ = 0;
    Layout();
}

std::vector<int> TableView::VisibleRows() const {
    std::vector<int> rows;
    for (const auto& [row, cell] : cells_) rows.push_back(row);
    return rows;
}

void TableView::Layout() {
    TableViewDataSource* source = Source();
    if (!source) return;
    int n = std::max(0, source->GetNumberOfRowsForTableView(*this));
    // Running sums: heights 40, 60 and 50 give 0, 40, 100, 150, so row r spans entries r to r + 1
    // and the last entry is the content height. Negative heights count as 0.
    tops_.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int r = 0; r < n; ++r)
        tops_[static_cast<std::size_t>(r) + 1] =
            tops_[static_cast<std::size_t>(r)] +
            std::max(0.0f, source->GetHeightForRowInTableView(*this, r));
    needsReload_ = false;
    float view = ViewHeight();
    float content = tops_.back();
    // Content of 150 in a view of 100 scrolls from 0 to 50; content shorter than the view stays at
    // 0.
    scrollY = std::clamp(scrollY, 0.0f, std::max(0.0f, content - view));

    // Rows that have left the view give their cells back.
    std::vector<int> gone;
    // The test against n must come first, since rows past the end have no entries in tops_. A row
    // that only touches an edge of the view counts as gone.
    for (const auto& [row, cell] : cells_)
        if (row >= n || !cell || tops_[static_cast<std::size_t>(row) + 1] <= scrollY ||
            tops_[static_cast<std::size_t>(row)] >= scrollY + view)
            gone.push_back(row);
    for (int row : gone) Recycle(row);

    for (int r = 0; r < n; ++r) {
        float top = tops_[static_cast<std::size_t>(r)],
              bottom = tops_[static_cast<std::size_t>(r) + 1];
        if (bottom <= scrollY || top >= scrollY + view) continue;
        SceneObject* object = nullptr;
        if (auto it = cells_.find(r); it != cells_.end()) {
            object = it->second.Get();
        } else {
            TableViewCell* cell = source->GetCellForRowInTableView(*this, r);
            // The row stays empty and the source is asked again at the next Layout.
            if (!cell) continue;
            object = cell->sceneObject();
            cell->row = r;
            // GetReusableCell has already removed what it returned; this covers a source that
            // hands back a waiting cell it held itself, which could otherwise be given out twice.
            std::erase_if(waiting_,
                          [&](const Handle<SceneObject>& h) { return h.Get() == object; });
            object->MoveUnder(sceneObject(), false);
            object->SetActiveFlag(true);
            cells_[r] = object->GetHandle();
            source->TableViewCellVisibilityChanged(r, true);
        }
        // Across the view's width, `top` below the view's top edge, scrolled.
        auto* rt = object->Get<LayoutRect>();
        if (!rt) rt = object->Attach<LayoutRect>();
        rt->pinMin = {0, 1};
        rt->pinMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->extraSize = {0, bottom - top};
        // The pivot is at the row's top edge and y points up: a top of 100 at a scroll of 40 gives
        // -60, that is 60 units below the view's top.
        rt->anchorOffset = {0, scrollY - top};
    }
}

void TableView::AfterUpdate() {
    if (!dragging_ && velocity_ != 0) {
        float dt = world().clock().realFrameSeconds();
        scrollY += velocity_ * dt;
        // Raising the rate to the elapsed time makes the slowdown independent of the frame rate: a
        // rate of 0.25 halves the speed in half a second.
        velocity_ *= std::pow(decelerationRate, dt);
        float content = needsReload_ ? ContentHeight() : tops_.empty() ? 0 : tops_.back();
        // The glide ends below one unit per second or at either end of the content; Layout then
        // clamps any overshoot.
        if (std::fabs(velocity_) < 1.0f || scrollY <= 0 || scrollY >= content - ViewHeight())
            velocity_ = 0;
    }
    // Runs every frame, gliding or not, so changed row counts and heights take effect without a
    // reload.
    Layout();
}

void TableView::OnDragStart(const PointerEvent&) {
    dragging_ = true;
    velocity_ = 0;
}

void TableView::OnDragMove(const PointerEvent& data) {
    // A finger moving up (screen y grows) shows later rows.
    float d = data.delta.y / PixelScale();
    scrollY += d;
    float dt = world().clock().realFrameSeconds();
    // Only the latest move sets the speed: 8 units in 0.02 s give 400 units per second. A zero
    // frame time keeps the earlier speed.
    if (dt > 0) velocity_ = d / dt;
    Layout();
}

void TableView::OnDragEnd(const PointerEvent&) {
    // velocity_ is left as it is, so AfterUpdate carries on with the glide.
    dragging_ = false;
}

}  // namespace engine
