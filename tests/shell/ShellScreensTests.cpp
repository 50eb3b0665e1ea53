// The shell's own screens in the running module: the loading page's progress line, its download sizes
// and true percentage, the quarters it reports, and the error screen showing its keys' texts.
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "shell/common/ErrorMessages.h"
#include "engine/canvas/EventSystem.h"
#include "shell/behaviours/Pulse.h"
#include "shell/helpers/ConfirmationDialog.h"
#include "shell/helpers/FontPrecache.h"
#include "shell/helpers/OverrideBaseInput.h"
#include "shell/helpers/SendAnalyticsOnButton.h"
#include "shell/state/ApplicationStateMessages.h"
#include "ui/authoring/ViewAsset.h"
#include "shell/loading/LoadingProgress.h"
#include "shell/loading/LoadingView.h"
#include "startpages/dataconnection/DownloadProgressComponent.h"
#include "tests/shell/ShellHostFixture.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <vector>

namespace {

using shelltest::ShellHostTest;
using namespace Korvane;

// The screens are judged by the texts found under a named root object, by the state of their
// components and by the analytics calls the host receives. ShellScreensTest starts the module far
// enough for the loading page to be there, while the dialog tests at the end use the plain host
// fixture and run the start-up themselves. A root that is not found gives an empty list, so a
// missing screen fails a check that a text is shown but would pass a check that it is not.
std::vector<std::string> TextsUnder(const char* root) {
    std::vector<std::string> texts;
    if (engine::GameObject* object = engine::GameObject::Find(root))
        for (engine::Text* text : object->GetComponentsInChildren<engine::Text>()) texts.push_back(text->text());
    return texts;
}

// Compares whole texts, so number format, unit and capitals must all match.
bool Shows(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(LoadingProgressTest, StartUpFillsTheLineToAHalfAndTheDataTheRest) {
    // Start-up covers the line from 0.3 to 0.5 and the data the rest, so half the data gives 0.5 +
    // 0.5 * 0.5 = 0.75. Both give 0.5 where they meet, so the line does not jump when the data
    // takes over.
    struct Case {
        bool data;
        float progress, line;
    } cases[] = {{false, 0, 0.3f}, {false, 1, 0.5f}, {true, 0, 0.5f}, {true, 0.5f, 0.75f}, {true, 1, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.data ? LoadingProgress::FromData(c.progress) : LoadingProgress::FromStartUp(c.progress), c.line)
            << (c.data ? "data " : "start-up ") << c.progress;
}

TEST(LoadingProgressTest, EachQuarterIsReportedOnceAndAFallReportsNothing) {
    // One object takes all the steps, since it has to remember what it has reported. After 0.75
    // the line falls to 0.3 and climbs to 0.8: that quarter is already reported, so nothing comes
    // until 1.
    LoadingProgress progress;
    struct Step {
        float line;
        float reported; // 0: nothing
    } steps[] = {{0.3f, 0.25f}, {0.4f, 0}, {0.5f, 0.5f}, {0.5f, 0}, {0.75f, 0.75f}, {0.3f, 0}, {0.8f, 0}, {1, 1}, {1, 0}};
    for (const Step& step : steps) {
        const auto reached = progress.Reached(step.line);
        // An empty result reads as 0, which cannot be mistaken for a quarter.
        EXPECT_EQ(reached.value_or(0), step.reported) << step.line;
    }
}

class ShellScreensTest : public ShellHostTest {
protected:
    // The base has to create the module before anything can run.
    void SetUp() override {
        ShellHostTest::SetUp();
        Run(1);
    }
};

TEST_F(ShellScreensTest, TheLoadingPageShowsSizesInMegabytesAndATruePercentage) {
    engine::GameObject* root = engine::GameObject::Find("Loading");
    ASSERT_NE(root, nullptr) << "the application scene shows the loading page";
    auto* view = root->GetComponentInChildren<LoadingView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->DataConnectionViewModel, nullptr);
    // The component takes its total in megabytes, whereas the view model takes bytes, as the 40
    // and the 1572864 below show.
    DownloadProgressComponent& progress = *view->Progress();

    // 1.5 * 1024 * 1024 bytes: a megabyte is counted as 1024 * 1024.
    view->DataConnectionViewModel->SetTotalDownloadSize(1572864);
    EXPECT_TRUE(Shows(TextsUnder("Loading"), "1.5 MB"));

    // A quarter of a 40 MB download: 10 MB so far and 25 %, not 25 times 40.
    progress.SetTotalDownloadSize(40);
    progress.SetDownloadProgress(0.25f);
    auto texts = TextsUnder("Loading");
    EXPECT_TRUE(Shows(texts, "10.0 MB"));
    EXPECT_TRUE(Shows(texts, "25.0 %"));
    EXPECT_FALSE(Shows(texts, "1,000.0 %"));

    // Half the data after the start-up: the line is at three quarters.
    view->DataConnectionViewModel->SetAssetProgress(0.5f);
    // The view model drives the same component, so its line replaces the 25 % set directly above.
    EXPECT_FLOAT_EQ(progress.ProgressPercent(), 0.75f);
    EXPECT_TRUE(Shows(TextsUnder("Loading"), "75.0 %"));
    EXPECT_TRUE(Shows(TextsUnder("Loading"), "Getting ready…"));
}

// What the application scene carries besides its pages: the pointer read through the override, the
// theme's text sizes (at scale 1 in landscape) in the glyph atlas, and the loading page's pulse playing.
TEST_F(ShellScreensTest, TheApplicationSceneCarriesItsHelpersAndTheLoadingPulsePlays) {
    auto* events = engine::EventSystem::current();
    ASSERT_NE(events, nullptr);
    EXPECT_NE(dynamic_cast<OverrideBaseInput*>(&events->input()), nullptr);

    auto* precache = engine::Object::FindObjectOfType<FontPrecache>();
    ASSERT_NE(precache, nullptr);
    std::vector<int> sizes;
    for (const auto& request : precache->Requests()) sizes.push_back(request.size);
    // Other sizes may be requested too; these four must be among them.
    for (int size : {11, 13, 14, 18}) EXPECT_THAT(sizes, ::testing::Contains(size));

    auto* pulse = engine::GameObject::Find("Loading")->GetComponentInChildren<Pulse>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->frames.size(), 24u);
    const int frame = pulse->currentFrame;
    Run(1.0 / 30);
    // Only a change is asked for, so a step from the last picture back to the first passes as
    // well.
    EXPECT_NE(pulse->currentFrame, frame) << "a frame of the sheet each frame";
}

TEST_F(ShellScreensTest, TheLoadingPageReportsEachQuarterOnceToTheHost) {
    // Looks for the value directly after its key and up to its closing quote, so that only the
    // whole value counts.
    auto quarters = [&](const char* quarter) {
        const std::string field = std::string(R"("screenLoad","value":")") + quarter + "\"";
        return std::count_if(analyticsCalls.begin(), analyticsCalls.end(),
                             [&](const std::string& call) { return call.find(field) != std::string::npos; });
    };
    Run(2);
    EXPECT_EQ(quarters("25%"), 1) << "the first start-up progress";
    EXPECT_EQ(quarters("50%"), 1) << "the start-up done";
    auto* view = engine::GameObject::Find("Loading")->GetComponentInChildren<LoadingView>();
    // On the line these are 0.75, 0.75, 0.5, 1 and 1. The repeats and the fall must add no report.
    for (float data : {0.5f, 0.5f, 0.0f, 1.0f, 1.0f}) view->DataConnectionViewModel->SetAssetProgress(data);
    Run(0.5);
    EXPECT_EQ(quarters("75%"), 1);
    EXPECT_EQ(quarters("100%"), 1);
    EXPECT_EQ(quarters("50%"), 1) << "a fall reports nothing";
}

TEST_F(ShellScreensTest, TheErrorScreenShowsTheTextsOfItsKeys) {
    Send(FatalErrorMessage::InstanceOf());
    Run(1.5);
    const auto texts = TextsUnder("Error");
    EXPECT_TRUE(Shows(texts, "Something went wrong"));
    EXPECT_TRUE(Shows(texts, "The session could not be loaded. Please close and try again."));
    // The label passes in capitals or as written.
    EXPECT_TRUE(Shows(texts, "CLOSE") || Shows(texts, "Close"));
}

} // namespace

namespace {

using shelltest::ShellHostTest;
using namespace Korvane;

int Dialogs() {
    return static_cast<int>(engine::Object::FindObjectsOfType<ConfirmationDialog>().size());
}

// Needs exactly one open dialog. A failed ASSERT ends only this helper, so the caller goes on and
// has to notice from its own checks that nothing was clicked.
void Click(const char* node) {
    auto dialogs = engine::Object::FindObjectsOfType<ConfirmationDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    auto* found = Quillory::Sprigo::UI::Authoring::ViewAsset::FindNode(dialogs[0]->gameObject(), node);
    ASSERT_NE(found, nullptr) << node;
    // Raises the click event directly, without a pointer, so this does not show that the button
    // can be reached on the screen.
    found->GetComponent<engine::Button>()->onClick.Invoke();
}

TEST_F(ShellHostTest, ACloseThatAsksFirstShowsTheConfirmationUntilItIsAnswered) {
    Run(3);
    Send(ApplicationCloseCommandMessage::InstanceOf()->SetConfirmDialog(true));
    Run(0.2);
    EXPECT_EQ(Dialogs(), 1);
    EXPECT_EQ(State(), ApplicationState::Started) << "nothing closes before the answer";
    EXPECT_THAT(TextsUnder("Dialogs"), ::testing::Contains("Close live timing?"));
    Send(ApplicationCloseCommandMessage::InstanceOf()->SetConfirmDialog(true));
    Run(0.2);
    EXPECT_EQ(Dialogs(), 1) << "one dialog at a time";

    Click("Cancel");
    Run(0.2);
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(State(), ApplicationState::Started);

    // Asking again after Cancel must open a new dialog: the limit of one ends with the answer.
    Send(ApplicationCloseCommandMessage::InstanceOf()->SetConfirmDialog(true));
    Run(0.2);
    Click("Confirm");
    Run(2);
    EXPECT_EQ(State(), ApplicationState::ShutDown);
    // One close request reaches the host, although the application was asked to close three times.
    EXPECT_EQ(Count("closeEmbeddedApplication"), 1);
}

TEST_F(ShellHostTest, AButtonReportsItsClickWithoutItsBlankFields) {
    Run(3);
    auto& object = engine::GameObject::Create("Help", engine::GameObject::Find("Dialogs"));
    auto& button = object.AddComponent<engine::Button>();
    engine::GameObject::Create("Label", &object).AddComponent<engine::Text>().SetText("Help");
    {
        engine::ConstructionScope scope;
        auto& analytics = object.AddComponent<SendAnalyticsOnButton>();
        analytics.actionType = "open";
        analytics.navigationElement = "header";
        // Blanks rather than an empty string: such a field must be left out of the report as well.
        analytics.locationInPage = "  ";
    }
    Run(0.1);
    // The loading page has been writing to the same list during start-up. Without this the count
    // of one below would not be the click alone.
    analyticsCalls.clear();
    button.onClick.Invoke();
    Run(0.1);
    ASSERT_EQ(analyticsCalls.size(), 1u);
    const std::string& call = analyticsCalls[0];
    EXPECT_THAT(call, ::testing::HasSubstr(R"("eventName":"genericClick")"));
    EXPECT_THAT(call, ::testing::HasSubstr(R"({"key":"clickText","value":"Help"})"));
    EXPECT_THAT(call, ::testing::HasSubstr(R"({"key":"navigationElement","value":"header"})"));
    EXPECT_EQ(call.find(R"("key":"locationInPage","value":"  ")"), std::string::npos) << "a blank location is left out";
}

TEST_F(ShellHostTest, ACloseThatDoesNotAskShutsDownAtOnce) {
    Run(3);
    // Without SetConfirmDialog the message does not ask, so no answer is needed before the
    // shut-down.
    Send(ApplicationCloseCommandMessage::InstanceOf());
    Run(2);
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(State(), ApplicationState::ShutDown);
}

} // namespace
