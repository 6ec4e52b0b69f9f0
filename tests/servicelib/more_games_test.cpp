// The more-games list: reading the list file, checking icon pictures, building the rows from
// stored and downloaded icons (and refusing what the server should not send), the list cells
// in both languages, and the entry that opens the developer page.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/table_view.h"
#include "platform/ui/text.h"
#include "promo_fixture.h"
#include "servicelib/ads/wire/config_server.h"
#include "servicelib/promo/config_download.h"
#include "servicelib/promo/image_probe.h"
#include "servicelib/promo/more_game.h"
#include "servicelib/promo/more_game_cell.h"
#include "servicelib/promo/more_game_config_download.h"
#include "servicelib/promo/more_game_data_source.h"
#include "servicelib/promo/more_game_image_download.h"
#include "servicelib/promo/more_game_image_loader.h"
#include "servicelib/promo/more_game_info.h"
#include "servicelib/promo/more_game_table_view_controller.h"
#include "servicelib/promo/web_data_save.h"

using namespace VantorLib;
namespace fs = std::filesystem;

namespace {

// PNG stores its numbers with the highest byte first, so 96 becomes 00 00 00 60 in hex.
std::string BigEndian32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// The start of a PNG of w x h pixels: signature and header chunk (enough to be recognised).
std::string Png(std::uint32_t w, std::uint32_t h) {
    // The pieces holding zero bytes are built with an explicit length, since a plain literal would
    // end at the first zero. The header chunk's length of 13 is 4 bytes of width, 4 of height and
    // the 5 that follow. The checksum field is filled with zeros, so these pictures pass only
    // while the probe does not verify it.
    return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian32(13) + "IHDR" + BigEndian32(w) +
           BigEndian32(h) + std::string("\x08\x06\0\0\0", 5) + BigEndian32(0);
}

// One list entry; the icon name is written as given.
std::string Entry(const std::string& appid, const std::string& icon) {
    // Only the Chinese icon name comes from the caller; the English one is fixed to "en.png". The
    // list tests store and serve pictures under the caller's name and still get them in English,
    // so the rows take their icon from "imgcn" in both languages. The texts go in without
    // escaping, so a quote in an argument would break the JSON.
    return R"({"id":1,"name":"n","market":0,"status":1,"appid":")" + appid +
           R"(","titlecn":"标题)" + appid + R"(","titleen":"Title )" + appid +
           R"(","subtitlecn":"副标题","subtitleen":"Subtitle","descn":"","desen":"","imgcn":")" +
           icon + R"(","imgen":"en.png","orderid":3})";
}

std::string List(std::initializer_list<std::string> entries) {
    std::string out = "[";
    // After the opening bracket the text is one character long, so the first entry gets no comma
    // and the later ones do.
    for (const auto& e : entries) out += (out.size() > 1 ? "," : "") + e;
    return out + "]";
}

}  // namespace

TEST(MoreGameInfo, ReadsEntriesAndRefusesBrokenFiles) {
    auto infos = ReadMoreGameInfos(List({Entry("a", "a.png"), Entry("b", "b.png")}));
    ASSERT_TRUE(infos);
    ASSERT_EQ(infos->size(), 2u);
    EXPECT_EQ((*infos)[1].appid, "b");
    EXPECT_EQ((*infos)[1].titlecn, "标题b");
    EXPECT_EQ((*infos)[1].imgcn, "b.png");
    EXPECT_EQ((*infos)[1].orderid, 3);

    // A member of the wrong type is left empty; the entry stays.
    auto odd = ReadMoreGameInfos(R"([{"appid":5,"titleen":"T","orderid":"x"}])");
    ASSERT_TRUE(odd);
    EXPECT_EQ((*odd)[0].appid, "");
    EXPECT_EQ((*odd)[0].titleen, "T");

    const std::string good = List({Entry("a", "a.png")});
    struct Case {
        const char* what;
        std::string text;
    };
    // A single entry that is not an object refuses the whole file, unlike a member of the wrong
    // type, which only stays empty. The last case would be a valid empty array padded with spaces,
    // two bytes over the limit, so only the size check can refuse it.
    const Case bad[] = {
        {"garbage", "<html>502 Bad Gateway</html>"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"an object, not an array", R"({"Items":[]})"},
        {"an entry that is not an object", R"([{"appid":"a"}, 7])"},
        {"too large", "[" + std::string(kMoreGameFileMaxBytes, ' ') + "]"},
    };
    for (const Case& c : bad) {
        // A fresh string for each case, so that a reason left by an earlier one cannot satisfy the
        // check.
        std::string why;
        EXPECT_FALSE(ReadMoreGameInfos(c.text, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(ImageProbe, KnowsPicturesByTheirHeaders) {
    // The frame header sits behind another segment, so the probe has to step over that one by its
    // length to reach it. JPEG gives the height first: 0x30 is 48 and 0x40 is 64, which makes 64
    // wide and 48 high.
    const std::string jpeg = std::string("\xFF\xD8\xFF\xE0\x00\x04xx\xFF\xC0\x00\x11\x08", 13) +
                             std::string("\x00\x30\x00\x40", 4) + std::string(10, '\0');
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        int w, h;
    };
    // GIF stores the low byte first, so 20 00 is 32 and 10 00 is 16. The short PNG keeps 18 bytes,
    // which end inside the width field, so the signature alone is not enough to pass.
    const Case cases[] = {
        {"PNG", Png(96, 64), true, 96, 64},
        {"GIF", std::string("GIF89a\x20\x00\x10\x00", 10), true, 32, 16},
        {"JPEG", jpeg, true, 64, 48},
        {"PNG cut short", Png(96, 64).substr(0, 18), false, 0, 0},
        {"PNG of no pixels", Png(0, 64), false, 0, 0},
        {"an error page", "<html>404</html>", false, 0, 0},
        {"nothing", "", false, 0, 0},
    };
    for (const Case& c : cases) {
        auto probe = ProbeImage(c.bytes);
        ASSERT_EQ(probe.has_value(), c.ok) << c.what;
        if (!probe) continue;
        EXPECT_EQ(probe->width, c.w) << c.what;
        EXPECT_EQ(probe->height, c.h) << c.what;
    }
}

// Tests put a list file into the cache folder and icons either beside it or on the local server,
// then run the list check. It makes one row for each entry in the shared data source, with the
// icon's picture or a placeholder. The configuration, the server address and the rows are not
// owned by the test object, so set-up and tear-down put the first two back.
class MoreGameList : public PromoTest {
  public:
    void SetUp() override {
        PromoTest::SetUp();
        ConfigDownload::Reset();
        // The callback reads the member when it is asked, so a test chooses the language by
        // setting it before the rows are built.
        ConfigDownload::isChineseLanguage = [this] { return chinese; };
        ConfigServer::SetBaseAddress(ServerUrl());
    }
    void TearDown() override {
        ConfigDownload::Reset();
        // An empty address means that no server is configured, which keeps a later test from using
        // this one's.
        ConfigServer::SetBaseAddress("");
        PromoTest::TearDown();
    }
    // Downloads (the list and its icons) live in the cache folder.
    fs::path Data() const { return engine::paths::CachePath(); }
    fs::path Icons() const { return Data() / WebDataSave::kIconFolder; }
    // This is where an icon request ends up on the served folder tree; a file written here is what
    // the server sends.
    fs::path ServerIcon(const std::string& name) const {
        return root / "server" / "utilpro" / "more" / name;
    }
    // A reference to the live list, not a copy: it grows as rows arrive.
    const std::vector<std::shared_ptr<MoreGameCellInfo>>& Rows() const {
        return MoreGameDataSource::instance().cellList;
    }
    // An icon may be in the hands of either component, so the work is over only when neither is
    // found.
    bool DownloadsRunning() const {
        return world.FindFirstComponent<MoreGameImageDownload>() ||
               world.FindFirstComponent<MoreGameImageLoader>();
    }
    // Builds the list and waits for every icon.
    void Build(std::size_t rows) {
        ConfigDownload::MoreGameConfigCheck(world);
        // Both conditions are needed, since a row can be there while another icon is still on its
        // way. The count is a minimum, so that a surplus row ends the wait and shows in the test's
        // own size check.
        ASSERT_TRUE(StepUntil([&] { return Rows().size() >= rows && !DownloadsRunning(); }));
        world.Step();  // the sweep of the finished downloads
    }
    // Rows may be added in another order than the list's, so tests look them up by id. The pointer
    // is null when there is no such row, and otherwise belongs to the list.
    const MoreGameCellInfo* Row(const std::string& appid) const {
        for (const auto& r : Rows())
            if (r->appid == appid) return r.get();
        return nullptr;
    }

    bool chinese = false;
};

TEST_F(MoreGameList, StoredIconsMakeOneRowEachWithoutADownload) {
    WriteBytes(Data() / "moregame.json",
               List({Entry("a", "a.png"), Entry("b", "b.png"), Entry("c", "c.png")}));
    for (const char* name : {"a.png", "b.png", "c.png"}) WriteBytes(Icons() / name, Png(40, 30));
    Build(3);
    ASSERT_EQ(Rows().size(), 3u);
    // A set compares the ids without relying on the order in which the rows were added.
    std::set<std::string> ids;
    for (const auto& r : Rows()) {
        ids.insert(r->appid);
        EXPECT_EQ(r->title, "Title " + r->appid);
        EXPECT_EQ(r->subTitle, "Subtitle");
        ASSERT_TRUE(r->tex);
        EXPECT_EQ(r->tex->width, 40);
        // The picture remembers the stored file it came from; a placeholder has no file.
        EXPECT_EQ(r->tex->file, (Icons() / (r->appid + ".png")).string());
    }
    EXPECT_EQ(ids, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(LoggedLine("a.png exist local"));
    EXPECT_FALSE(LoggedContaining("--download"));
    EXPECT_EQ(world.FindFirstComponent<MoreGameImageLoader>(), nullptr);  // loaders removed

    // Once built, the list is not built again.
    ConfigDownload::MoreGameConfigCheck(world);
    // Three frames give loaders started by mistake time to appear or to add rows.
    world.StepFrames(3);
    EXPECT_EQ(Rows().size(), 3u);
    EXPECT_FALSE(DownloadsRunning());
}

TEST_F(MoreGameList, AMissingIconIsDownloadedStoredAndThenReused) {
    WriteBytes(Data() / "moregame.json", List({Entry("a", "a.png")}));
    // The served icon is 64 wide and the placeholder 4, so the width tells which picture a row
    // got.
    WriteBytes(ServerIcon("a.png"), Png(64, 64));
    // Set before the build, because the row's texts are chosen when it is made.
    chinese = true;
    Build(1);
    EXPECT_TRUE(LoggedLine("a.png not exist local"));
    EXPECT_TRUE(LoggedLine("--download a.png completed!"));
    EXPECT_EQ(Rows()[0]->title, "标题a");
    EXPECT_EQ(Rows()[0]->subTitle, "副标题");
    EXPECT_EQ(Rows()[0]->tex->width, 64);
    EXPECT_EQ(ReadBytes(Icons() / "a.png"), Png(64, 64));

    // The next start of the app finds it stored: the server is not asked again.
    fs::remove(ServerIcon("a.png"));
    ConfigDownload::Reset();
    ConfigDownload::isChineseLanguage = [] { return false; };
    Build(1);
    EXPECT_TRUE(LoggedLine("a.png exist local"));
    EXPECT_EQ(Rows()[0]->tex->width, 64);
    EXPECT_EQ(Rows()[0]->title, "Title a");
}

TEST_F(MoreGameList, IconsTheServerLacksOrSpoilsKeepThePlaceholderAndAreNotStored) {
    WriteBytes(Data() / "moregame.json",
               List({Entry("gone", "gone.png"), Entry("page", "page.png")}));
    // The second icon is answered with a web page, so the download itself succeeds and the content
    // check has to refuse it.
    WriteBytes(ServerIcon("page.png"), "<html>Not Found</html>");
    Build(2);
    for (const char* id : {"gone", "page"}) {
        const MoreGameCellInfo* row = Row(id);
        ASSERT_TRUE(row) << id;
        EXPECT_EQ(row->tex->width, 4) << id;
        // An entry keeps its row even without its icon. Leaving nothing on disk matters because a
        // stored file would be taken for the icon at the next start.
        EXPECT_TRUE(row->tex->file.empty()) << id;
    }
    EXPECT_FALSE(fs::exists(Icons() / "gone.png"));
    EXPECT_FALSE(fs::exists(Icons() / "page.png"));
    EXPECT_TRUE(LoggedContaining("--download gone.png failed"));
    EXPECT_TRUE(LoggedContaining("--icon page.png from the server is not usable"));
}

TEST_F(MoreGameList, AStoredIconThatIsNotAPictureIsRemovedForANewDownload) {
    WriteBytes(Data() / "moregame.json", List({Entry("a", "a.png")}));
    // The text has the right name but no picture header. The row shows the placeholder this time,
    // and with the bad file gone the next start finds the icon missing instead of stumbling over
    // it again.
    WriteBytes(Icons() / "a.png", "half a pic");
    Build(1);
    EXPECT_EQ(Rows()[0]->tex->width, 4);
    EXPECT_FALSE(fs::exists(Icons() / "a.png"));
    EXPECT_TRUE(LoggedContaining("--stored icon a.png is not usable"));
}

TEST_F(MoreGameList, HostileIconNamesNeverLeaveTheIconFolder) {
    WriteBytes(ServerIcon("x.png"), Png(8, 8));
    // This picture lies one folder above the served icons, so "../evil.png" would really be found
    // if it were requested. The name has to be refused before any request is made.
    WriteBytes(root / "server" / "utilpro" / "evil.png", Png(8, 8));
    WriteBytes(Data() / "moregame.json",
               List({Entry("up", "../evil.png"), Entry("deep", "../../moregame.json"),
                     Entry("abs", "/tmp/x.png"), Entry("none", ""), Entry("fine", "x.png")}));
    // One of the names climbs out of the icon folder to the list file's own name, so its content
    // is kept for comparison.
    const std::string before = ReadBytes(Data() / "moregame.json");
    // A refused name costs the entry its icon, not its row, so all five are expected.
    Build(5);
    EXPECT_EQ(Rows().size(), 5u);
    for (const char* id : {"up", "deep", "abs", "none"}) {
        ASSERT_TRUE(Row(id)) << id;
        EXPECT_EQ(Row(id)->tex->width, 4) << id;
    }
    EXPECT_TRUE(LoggedContaining("--icon name \"../evil.png\" of \"up\" refused"));
    EXPECT_FALSE(fs::exists(Data() / "evil.png"));
    EXPECT_EQ(ReadBytes(Data() / "moregame.json"), before);
    EXPECT_TRUE(fs::exists(Icons() / "x.png"));
    std::size_t files = 0;
    // Each regular file adds 1, in all subfolders too, so a leftover temporary file would also
    // upset the count.
    for (const auto& e : fs::recursive_directory_iterator(Data())) files += e.is_regular_file();
    EXPECT_EQ(files, 2u);  // the list file and the one good icon
}

TEST_F(MoreGameList, BrokenOrMissingListFilesBuildNothing) {
    // The first check runs with no list file at all.
    ConfigDownload::MoreGameConfigCheck(world);
    EXPECT_FALSE(ConfigDownload::isDone);
    const std::string good = List({Entry("a", "a.png")});
    for (const std::string& bad : {std::string("garbage{"), good.substr(0, good.size() - 9)}) {
        WriteBytes(Data() / "moregame.json", bad);
        ConfigDownload::MoreGameConfigCheck(world);
        world.StepFrames(2);
        EXPECT_TRUE(Rows().empty());
        // The flag must stay down after a failure. Once it is up the list is not built again, and
        // the good file written below would never be read.
        EXPECT_FALSE(ConfigDownload::isDone);
        EXPECT_FALSE(DownloadsRunning());
    }
    EXPECT_TRUE(LoggedContaining("--moregame.json is not a more-games list"));
    // A readable file later still builds the list.
    WriteBytes(Data() / "moregame.json", good);
    WriteBytes(Icons() / "a.png", Png(4, 4));
    Build(1);
    EXPECT_TRUE(ConfigDownload::isDone);
}

TEST_F(MoreGameList, TheListFileDownloadStoresOnlyAReadableList) {
    int told = 0;
    // Each call serves a new answer at the same address and waits until the download component has
    // removed itself, so the checks after it see the final state.
    auto download = [&](const std::string& answer) {
        WriteBytes(root / "server" / "list", answer);
        MoreGameConfigDownload::Create(world)->StartDownload(
            ServerUrl() + "list", ConfigDownload::configFileName,
            [&](const std::shared_ptr<MoreGameCellInfo>& row) {
                // The callback type is shared with the row downloads; a list file has no row to
                // hand over and passes null.
                EXPECT_EQ(row, nullptr);
                ++told;
            });
        ASSERT_TRUE(StepUntil([&] { return !world.FindFirstComponent<MoreGameConfigDownload>(); }));
    };
    const std::string good = List({Entry("a", "a.png")});
    download(good);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(ReadBytes(Data() / "moregame.json"), good);
    EXPECT_TRUE(LoggedLine("--download moregame.json completed!"));

    download("<html>oops</html>");
    download("");
    // The count still stands at 1, so a refused answer neither replaces the stored list nor tells
    // the caller that a new one is there.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(ReadBytes(Data() / "moregame.json"), good);
    EXPECT_TRUE(LoggedContaining("kept the stored one"));
}

TEST_F(MoreGameList, TheEntryOpensTheDeveloperPage) {
    auto* entry = world.CreateObject("MoreGame")->Attach<MoreGame>();
    // No step was taken, so the instance is registered as soon as the component is attached.
    EXPECT_EQ(MoreGame::instance, entry);
    entry->MoreGameLink();
    EXPECT_TRUE(LoggedLine("--open google play market"));
    ASSERT_EQ(host.CountCalls("openUrl"), 1);
    const auto& url = std::get<std::string>(host.calls.back().args.at(0));
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the address begins with the text. The developer id after it is left open.
    EXPECT_EQ(url.rfind("https://play.google.com/store/apps/dev?id=", 0), 0u);
}

// The list panel: a view three rows high over a list of rows.
class MoreGamePanel : public MoreGameList {
  public:
    void SetUp() override {
        MoreGameList::SetUp();
        world.SetScreenSize(750, 1334);
        engine::SceneObject* canvas = world.CreateObject("Canvas");
        canvas->Attach<engine::Canvas>();
        canvas->Attach<engine::CanvasFit>();
        panel = world.CreateObject("MoreGameUI", canvas);
        panel->Attach<engine::LayoutRect>()->Stretch();
        // The panel is closed before the controller is attached, so that a test decides when it
        // opens and can change the rows first.
        panel->SetActiveFlag(false);
        engine::SceneObject* list = world.CreateObject("List", panel);
        // The view is 300 high and a cell 100, which leaves room for exactly three of the six
        // rows.
        list->Attach<engine::LayoutRect>()->Place({0.5f, 0.5f}, {600, 300});
        view = list->Attach<engine::TableView>();

        // The controller makes its cells from this template. The parts below carry the names from
        // the cell's constants because the cell finds them by name.
        engine::SceneObject* cell = world.CreateTemplate("MoreGameCell");
        cell->Attach<engine::LayoutRect>()->Place({0.5f, 0.5f}, {600, 100});
        cell->Attach<MoreGameCell>();
        for (const char* part :
             {MoreGameCell::kTitle, MoreGameCell::kSubTitle, MoreGameCell::kNumber}) {
            engine::SceneObject* o = world.CreateObject(part, cell);
            o->Attach<engine::LayoutRect>();
            o->Attach<engine::Text>();
        }
        engine::SceneObject* icon = world.CreateObject(MoreGameCell::kIcon, cell);
        icon->Attach<engine::LayoutRect>();
        icon->Attach<engine::Image>();
        engine::SceneObject* button = world.CreateObject(MoreGameCell::kEnterButton, cell);
        button->Attach<engine::LayoutRect>();
        button->Attach<engine::Image>();
        button->Attach<engine::Button>();
        engine::SceneObject* label = world.CreateObject("Label", button);
        label->Attach<engine::LayoutRect>();
        // The template's own label is Chinese, so only the other languages need it replaced.
        label->Attach<engine::Text>()->text = "进入";

        controller = panel->Attach<MoreGameTableViewController>();
        controller->m_cellPrefab = cell->GetHandle();
        controller->m_tableView = view->HandleOf<engine::TableView>();
        controller->moreGameUI = panel->GetHandle();
        // The rows go straight into the data source with placeholder pictures, so the panel tests
        // need neither a list file nor the server.
        for (int i = 1; i <= 6; ++i) {
            auto row = std::make_shared<MoreGameCellInfo>();
            row->appid = "app" + std::to_string(i);
            row->title = "Game " + std::to_string(i);
            row->subTitle = "Sub " + std::to_string(i);
            row->tex = Picture::Placeholder();
            ConfigDownload::AddMoreGameCell(row);
        }
        // The null must not become a seventh row.
        ConfigDownload::AddMoreGameCell(nullptr);  // ignored
    }
    // The cells on screen by the number they show.
    std::map<std::string, MoreGameCell*> Shown() const {
        std::map<std::string, MoreGameCell*> out;
        // Going through the visible rows leaves out cells that exist but are not on screen. Two
        // cells showing the same number would fall onto one key, which the size checks would
        // notice.
        for (int row : view->VisibleRows())
            for (MoreGameCell* cell : world.FindAllComponents<MoreGameCell>())
                if (cell->row == row) out[cell->numberText.Get()->text] = cell;
        return out;
    }
    static std::string Label(MoreGameCell* cell) {
        // This relies on the label being the button's first child, as the set-up builds it.
        return cell->enterButton.Get()->sceneObject()->children()[0]->Get<engine::Text>()->text;
    }

    engine::SceneObject* panel = nullptr;
    engine::TableView* view = nullptr;
    MoreGameTableViewController* controller = nullptr;
};

TEST_F(MoreGamePanel, CellsShowTheirRowsAlsoWhenReused) {
    panel->SetActiveFlag(true);
    world.StepFrames(2);
    EXPECT_EQ(host.CountCalls("facebookTrack"), 0);  // opening the list reports nothing
    EXPECT_EQ(view->VisibleRows(), (std::vector<int>{0, 1, 2}));
    auto shown = Shown();
    // The size is asserted before the lookups, since asking the map for a missing number would
    // insert a null cell.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown["1"]->titleText.Get()->text, "Game 1");
    EXPECT_EQ(shown["2"]->subTitleText.Get()->text, "Sub 2");
    EXPECT_EQ(shown["3"]->appid, "app3");
    EXPECT_EQ(Label(shown["1"]), "Enter");
    EXPECT_TRUE(shown["1"]->iconImage.Get()->sprite);
    EXPECT_EQ(controller->m_numInstancesCreated, 3);
    EXPECT_EQ(shown["1"]->sceneObject()->name.rfind("MoreGameCellInstance_", 0), 0u);

    // Row 3, counted from 0, moves to the top, so rows 3 to 5 are in view and show the numbers 4
    // to 6.
    view->ScrollToRow(3);
    world.StepFrames(2);
    shown = Shown();
    ASSERT_EQ(shown.size(), 3u);
    for (int n = 4; n <= 6; ++n) {
        MoreGameCell* cell = shown[std::to_string(n)];
        ASSERT_TRUE(cell) << n;
        EXPECT_EQ(cell->titleText.Get()->text, "Game " + std::to_string(n));
        EXPECT_EQ(cell->appid, "app" + std::to_string(n));
    }
    EXPECT_EQ(controller->m_numInstancesCreated, 3);  // the same three cells, reused

    // The enter button reports the game of its own row.
    MoreGameCell* five = shown["5"];
    // This runs the button's listeners as a tap would. The cell showed another game before the
    // scroll, so the log proves that it now reports its present row.
    five->enterButton.Get()->onTap.CallAll();
    EXPECT_TRUE(LoggedLine("--on clicked app5"));
    EXPECT_EQ(host.CountCalls("facebookTrack"), 0);  // the click is only logged
    EXPECT_FALSE(LoggedContaining("click_moregame"));
    // Filling a cell again must not add a second listener, or one tap would be reported twice.
    ASSERT_EQ(five->enterButton.Get()->onTap.listenerCount(), 1u);

    controller->CloseMoreGame();
    EXPECT_FALSE(panel->activeFlag());
}

TEST_F(MoreGamePanel, AChineseDeviceKeepsTheButtonsOwnLabelAndRowsArriveWhileShown) {
    chinese = true;
    // The six rows are cut to the first, which leaves free space in the view for the one that
    // arrives later.
    MoreGameDataSource::instance().cellList.resize(1);
    panel->SetActiveFlag(true);
    world.StepFrames(2);
    ASSERT_EQ(view->VisibleRows().size(), 1u);
    // This row has no picture set, and its cell must still appear.
    auto row = std::make_shared<MoreGameCellInfo>();
    row->appid = "late";
    row->title = "晚到";
    // The panel is already open, so the new row must make the view refresh without being closed
    // and opened again.
    ConfigDownload::AddMoreGameCell(row);
    world.StepFrames(2);
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown["2"]->titleText.Get()->text, "晚到");
    EXPECT_EQ(Label(shown["1"]), "进入");
}

// One rule for icon names, the same the maker server serves by: letters, digits, '.', '-' and
// '_', no leading dot, at most 128 characters.
TEST(MoreGameInfo, IconNamesFollowOneRule) {
    struct Case {
        std::string name;
        bool ok;
    };
    // The two lengths stand on either side of the limit. In a web address '?' would start the
    // query, '#' the fragment, and "%2e" would be read as a dot. The name with a zero byte is
    // built with its length, because cut at the zero it would be a plain "a" and pass.
    const Case cases[] = {
        {"a.png", true},
        {"Icon_2-b.PNG", true},
        {std::string(128, 'a'), true},
        {std::string(129, 'a'), false},
        {"", false},
        {".hidden.png", false},
        {"a b.png", false},
        {"a?.png", false},
        {"a#.png", false},
        {"../a.png", false},
        {"a/b.png", false},
        {"a%2e.png", false},
        {"图标.png", false},
        {std::string("a\0b", 3), false},
        {"a\n.png", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsIconName(c.name), c.ok) << c.name;
}

// The icon folder is the data folder's own: a link in its place (or an icon that is a link)
// is refused, and nothing in the folder it points to is written or removed.
TEST_F(MoreGameList, ALinkedIconFolderIsRefusedAndWhatItPointsToIsLeftAlone) {
    const fs::path elsewhere = root / "elsewhere";
    WriteBytes(elsewhere / "a.png", "half a pic");  // would be removed as an unusable icon
    // The parent has to exist for the link to be made, and the link has to be there before the
    // build, which would otherwise find or create a real folder.
    fs::create_directories(Icons().parent_path());
    fs::create_directory_symlink(elsewhere, Icons());
    // This icon is on the server, so without the refusal its download would be written through the
    // link.
    WriteBytes(ServerIcon("b.png"), Png(8, 8));
    WriteBytes(Data() / "moregame.json", List({Entry("a", "a.png"), Entry("b", "b.png")}));
    Build(2);
    EXPECT_EQ(ReadBytes(elsewhere / "a.png"), "half a pic");
    EXPECT_FALSE(fs::exists(elsewhere / "b.png"));
    EXPECT_TRUE(LoggedContaining("leads outside the game's folder"));
    for (const char* id : {"a", "b"}) EXPECT_EQ(Row(id)->tex->width, 4) << id;
}

// With no server set the stored list is shown, and a missing icon is not asked of anyone.
TEST_F(MoreGameList, WithNoServerSetAMissingIconIsNotDownloaded) {
    // The set-up pointed the address at the local server, so it has to be cleared again here.
    ConfigServer::SetBaseAddress("");
    ASSERT_FALSE(ConfigServer::IsConfigured());
    WriteBytes(Data() / "moregame.json", List({Entry("a", "a.png")}));
    ConfigDownload::MoreGameConfigCheck(world);
    // With nothing to download there is nothing to wait for, so a few frames are enough for the
    // row to appear.
    world.StepFrames(3);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_FALSE(DownloadsRunning()) << "no request to the placeholder address";
    EXPECT_TRUE(LoggedLine("a.png not exist local; no server to download it from"));
}
