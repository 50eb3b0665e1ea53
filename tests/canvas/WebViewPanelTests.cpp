/*
 * Checks that a web view's panel draws inside the view's frame while shown, and that a click there
 * opens the loaded page. Frames and pixels count from the top while mouse input counts from the
 * bottom, so Click() does the conversion.
 */
#include "CanvasTestSupport.h"
#include "engine/canvas/WebViewPanel.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebView.h"

#include <gmock/gmock.h>

using namespace engine;
using canvas_test::CanvasFixture;
using ::testing::ElementsAre;

namespace {

struct WebViewPanelTest : CanvasFixture {
    WebView& view = GameObject::Create("Blog").AddComponent<WebView>();
    // The panel goes on the view's own object, so `view` has to be declared, and thus created,
    // first.
    WebViewPanel& panel = view.gameObject().AddComponent<WebViewPanel>();

    void Click(Vector2 fromTop) {
        Input::SetMousePosition({fromTop.x, 100 - fromTop.y});
        Input::SetMouseButton(0, true);
        // Press and release get a frame apiece, so the input code sees both states.
        Frame();
        Input::SetMouseButton(0, false);
        Frame();
    }
};

TEST_F(WebViewPanelTest, DrawsInTheFrameAndOpensThePageOnlyWhenClicked) {
    display->SetBackground(Color::black());
    view.Load("http://127.0.0.1:1/blog", true);
    // The frame is the right half of the screen; x = 50 is outside it and x = 150 inside.
    view.SetFrame(Rect(100, 0, 100, 100));
    Frame();
    EXPECT_EQ(Pixel(150, 50), Color32(0, 0, 0, 255)); // hidden: nothing drawn
    Click({150, 50});
    EXPECT_TRUE(Application::openedURLs().empty());

    view.Show();
    Frame();
    EXPECT_NE(Pixel(105, 5), Color32(0, 0, 0, 255));
    EXPECT_EQ(Pixel(50, 50), Color32(0, 0, 0, 255));
    Click({50, 50}); // outside the frame
    EXPECT_TRUE(Application::openedURLs().empty());
    Click({150, 50});
    // A single entry also proves that the two earlier clicks, while hidden and beside the frame,
    // opened nothing.
    EXPECT_THAT(Application::openedURLs(), ElementsAre("http://127.0.0.1:1/blog"));

    // A blocked web view (its object inactive) leaves the screen, and comes back with it.
    view.gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(Pixel(105, 5), Color32(0, 0, 0, 255));
    view.gameObject().SetActive(true);
    Frame();
    EXPECT_NE(Pixel(105, 5), Color32(0, 0, 0, 255));
}

} // namespace
