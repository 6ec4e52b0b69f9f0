/*
 * Records three reasons not to pause as bits in bgState when the app leaves, and decides from that
 * record on return. SaveBGScene must therefore run before BGSceneBack, which neither asks the
 * conditions again nor clears the record.
 */
#include "servicelib/services/state/app_pause_handler.h"

#include "platform/core/log.h"
#include "servicelib/services/state/ading.h"

namespace VantorLib {

AppPauseHandler& AppPauseHandler::instance() {
    static AppPauseHandler handler;
    return handler;
}

void AppPauseHandler::SaveBGScene() {
    bgState = 0;
    // An unset callback leaves its flag clear. The flags are separate bits, so adding each once to
    // the zeroed value equals OR: not playing during an ad gives 1 + 4 = 5.
    if (unPlaying && unPlaying()) bgState += UNPLAYING;
    if (popUpPanel && popUpPanel()) bgState += POPUPPANEL;
    if (Ading::instance().ading()) bgState += ADING;
}

void AppPauseHandler::BGSceneBack() {
    BGStateLog();
    if (bgState == 0 && showPause) showPause();
}

void AppPauseHandler::BGStateLog() const {
    for (BGSceneState state : {UNPLAYING, POPUPPANEL, ADING})
        if (IsOnState(state)) engine::log::Info("--BGState {}", StateName(state));
}

std::string_view AppPauseHandler::StateName(BGSceneState state) {
    switch (state) {
        case UNPLAYING:
            return "UNPLAYING";
        case POPUPPANEL:
            return "POPUPPANEL";
        case ADING:
            return "ADING";
    }
    return "";
}

void AppPauseHandler::Reset() {
    AppPauseHandler& h = instance();
    h.unPlaying = nullptr;
    h.popUpPanel = nullptr;
    h.showPause = nullptr;
    h.bgState = 0;
}

}  // namespace VantorLib
