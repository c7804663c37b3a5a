// A picture of the open model menu, as the player sees it. Written beside the
// test (and into $BRINECREST_PICTURES when set, to be looked at).
#include <cstdlib>
#include <string>

#include "menu/option_menus.h"
#include "persistence/settings.h"
#include "persistence/yacht_record.h"
#include "sim/svg.h"
#include "tests/menu/menu_fixture.h"

namespace {

using namespace menu_test;

class MenuPictureTest : public MenuTest {};

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(MenuPictureTest, TheModelMenuPictureShowsItsPanelsAndTexts) {
    yachtRecord.priceModel = PriceFor(6000000);
    StartOnScript(ModelMenu);
    RunFrames(2);
    ASSERT_TRUE(sim::WriteLastFrameSvg("model_menu.svg"));
    if (const char* pictures = std::getenv("BRINECREST_PICTURES")) {
        ASSERT_TRUE(sim::WriteLastFrameSvg(std::string(pictures) + "/model_menu.svg"));
    }

    const std::string svg = ReadFile("model_menu.svg");
    EXPECT_NE(svg.find("width=\"1920\" height=\"1080\""), std::string::npos);
    EXPECT_EQ(Count(svg, "<rect "), 1u + 6u) << "the backdrop, then title, four rows and the cost line";
    for (const char* text : {">Choose model<", ">ORION<", ">PISCES<", ">AQUARIUS<", ">Change camera<", ">COST : $600 000<"})
        EXPECT_EQ(Count(svg, text), 1u) << text;
    EXPECT_NE(svg.find("fill=\"rgb(250,232,126)\""), std::string::npos) << "the highlighted panel";
}

}  // namespace
