/*
 * Creates the shared Common on first use and returns that same object afterwards.
 */
#include "servicelib/services/common.h"

namespace VantorLib {

Common& Common::instance() {
    static Common common;
    return common;
}

}  // namespace VantorLib
