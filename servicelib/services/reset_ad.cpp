/*
 * Flips the shared logOpen flag on each call, tells the build date if there is one, and on turning
 * on may start the test request.
 */
#include "servicelib/services/reset_ad.h"

#include "platform/core/log.h"
#include "servicelib/ads/requests/kesto_ad_request.h"
#include "servicelib/services/build_date.h"
#include "servicelib/services/state/common.h"

namespace VantorLib {

void ResetAD::AdLogSwitch() {
    Common& common = Common::instance();
    common.logOpen = !common.logOpen;
    if (!common.logOpen) {
        if (BuildDate::instance) BuildDate::instance->NotShow();
        return;
    }
    if (BuildDate::instance) BuildDate::instance->OnShow();
    // Reached only when logOpen has just become true, so switching off never sends a request.
    if (!common.adTestOpen) return;
    if (KestoAdRequest::instance)
        KestoAdRequest::instance->GetAdConfigTest();
    else
        engine::log::Warn("--ad test request skipped: no distribution request in the scene");
}

}  // namespace VantorLib
