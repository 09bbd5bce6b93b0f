#include <gmock/gmock.h>

#include <fstream>

#include "Classes/app/GoogleAnalytics.h"
#include "Classes/app/demoClass.h"
#include "engine/platform/Window.h"
#include "proj.desktop/DesktopHost.h"
#include "tests/app/AppFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class FakeWindow : public engine::Window {
public:
    int pixelWidth() const override { return 1280; }
    int pixelHeight() const override { return 768; }
    void poll(const std::function<void(const engine::WindowEvent&)>&) override {}
    void present() override {}
    void waitForEvent(int) override {}
    std::string preferredLanguage() const override { return "fr"; }
    void setMultiTouch(bool enabled) override { switches.push_back(enabled); }

    std::vector<bool> switches;
};

std::string contentOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

struct DesktopHostTest : AppTest {
    // Runs after AppTest's constructor has set the recorder, so the desktop host replaces it for
    // these tests.
    DesktopHostTest() { setHost(&desktop); }

    const fs::path pictures = folder.path() / "Pictures";
    FakeWindow window;
    // Declared last because it is built from the two members above, and members are initialised in
    // order of declaration.
    desktop::DesktopHost desktop{&window, pictures};
};

TEST_F(DesktopHostTest, ExportsKeepEveryEarlierPicture) {
    ASSERT_TRUE(engine::files().write("Image_Save.png", "first"));
    // Takes no file name; the expectations below show that it exports Image_Save.png.
    demoClass::Open_Share_Sheet();
    ASSERT_TRUE(engine::files().write("Image_Save.png", "second"));
    demoClass::saveToGallry("Image_Save.png");
    ASSERT_TRUE(engine::files().write("Image_Save.png", "third"));
    // The third export passes an absolute path, where the one before gave a name in the writable
    // folder.
    const auto third = desktop.exportPicture(engine::files().writablePath("Image_Save.png"));

    const fs::path album = pictures / "Quillora";
    EXPECT_EQ(contentOf(album / "Image_Save.png"), "first");
    EXPECT_EQ(contentOf(album / "Image_Save 2.png"), "second");
    ASSERT_TRUE(third);
    EXPECT_EQ(*third, album / "Image_Save 3.png");
    EXPECT_EQ(contentOf(*third), "third");
}

TEST_F(DesktopHostTest, NothingToExportOrNowhereToPutItIsNoCrash) {
    EXPECT_FALSE(desktop.exportPicture("Absent.png"));
    EXPECT_FALSE(desktop.exportPicture(""));
    ASSERT_TRUE(engine::files().write("Photo.png", "x"));
    // A plain file stands where the Pictures folder should be, so no album folder can be made
    // beneath it.
    std::ofstream(pictures.string() + "-file") << "in the way";
    desktop::DesktopHost blocked(&window, pictures.string() + "-file");
    EXPECT_FALSE(blocked.exportPicture("Photo.png"));
}

TEST_F(DesktopHostTest, MultiTouchSwitchReachesTheWindowAndTheRestIsIgnored) {
    demoClass::setMultiTouchOn(false);
    demoClass::setMultiTouchOn(true);
    demoClass::ShowFullScreenAd();
    demoClass::RUVOPromotion_ShowMoreButton();
    GoogleAnalytics::sendScreen("Quillora : MainScreen");
    EXPECT_THAT(window.switches, ElementsAre(false, true));
    EXPECT_FALSE(fs::exists(pictures));
}

}  // namespace
}  // namespace game
