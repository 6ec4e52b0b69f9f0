// The strandix page: the game in a browser, with its saved data in the browser's storage.
#include "app/web/web_loop.h"
#include "platform/core/log.h"

int main() {
    engine::log::Init(false);
    app::web::StartPage();
    return 0;  // the browser's frames run the game from here on
}
