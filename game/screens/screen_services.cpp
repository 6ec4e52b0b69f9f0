/*
 * Creates the shared ScreenServices on the first call to Instance.
 */
#include "game/screens/screen_services.h"

namespace UIManager {

ScreenServices& ScreenServices::Instance() {
    static ScreenServices services;
    return services;
}

}  // namespace UIManager
