#pragma once
// The board maker's pop-up: a fill board made cell by cell (holes, the start, the side) or a
// line figure made point by point on a lattice, the solver's answer to it as soon as it is
// ready, and the board played, kept in "My boards" or shared as its code.
#include <array>
#include <cstddef>
#include <string>

#include "game/maker/fill_draft.h"
#include "game/maker/line_draft.h"
#include "game/screens/presenter_host.h"

namespace Maker {
class DraftCheck;
}

namespace UIManager {

class BoardMakerPanel {
  public:
    explicit BoardMakerPanel(PresenterHost& host) : host_(&host) {}
    void Rebind(PresenterHost& host) { host_ = &host; }

    // What the builder lays out (one build serves both themes).
    Obj Panel;
    TextRef TitleTxt, SizeTxt, ToolTxt, AnswerTxt, SmallerTxt, LargerTxt, PlayTxt, SaveTxt,
        ShareTxt, BoardsTxt, ModeTxt, ClearTxt, HelpTxt;
    std::array<ImageRef, Maker::kMaxSide * Maker::kMaxSide> Cells;
    std::array<ImageRef, Maker::kMaxDraftEdges> Edges;
    std::array<ImageRef, Maker::kLatticePoints> Points;
    Obj Grid, Lattice, FillTools, LineTools;
    ImageRef Cursor;

    void Show();
    void Close();
    bool Shown() const;
    // The fill board.
    void TapCell(int index);
    void Smaller();
    void Larger();
    void ToggleTool();
    // Between the fill board and the line figure.
    void ToggleMode();
    // The line figure.
    void TapPoint(int point);
    void TapEdge(int index);
    void ClearFigure();
    // The keyboard's cursor over the grid or the lattice.
    void MoveCursor(int dx, int dy);
    int CursorCell() const { return cursor_; }
    void KeysUsed() { keys_ = true; }
    void Play();
    void Save();
    void Share();
    // Brings back the saved boards, newest first, one more on each press.
    void NextSavedBoard();
    // The code of the board made, once the solver has found it playable; else empty.
    std::string Code() const;
    void Refresh();

    bool line() const { return line_; }
    const Maker::FillDraft& draft() const { return draft_; }
    const Maker::LineDraft& lineDraft() const { return lineDraft_; }

  private:
    void Changed();
    void RefreshLattice(bool night);

    PresenterHost* host_;
    engine::Handle<Maker::DraftCheck> check_;
    Maker::FillDraft draft_;
    Maker::LineDraft lineDraft_;
    bool line_ = false;       // the maker shows the line figure (else the fill board)
    bool startTool_ = false;  // a tap on the grid moves the start (else: a hole)
    int cursor_ = 0;
    bool keys_ = false;            // the cursor shows once the keys are used
    int savedShown_ = -1;          // which saved board My boards showed last
    std::size_t savedBoards_ = 0;  // how many My boards holds, read when the maker opens
};

}  // namespace UIManager
