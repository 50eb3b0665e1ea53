/*
 * Checks that a view collects its components and configures the screen rotation on creation, and
 * goes back once for a reported back key release. The key is replaced by a source that reads a
 * flag of the fixture, which the test raises for exactly one loop step.
 */
#include "UtilsLogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "framework/Framework.h"
#include "framework/components/AbstractView.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using Common::View::AbstractView;

namespace {

class PageView : public AbstractView {
public:
    std::vector<std::string> journal;

protected:
    void CollectComponents() override { journal.push_back("CollectComponents"); }
    void ConfigureScreenRotation() override { journal.push_back("ConfigureScreenRotation"); }
    void GoBack() override { journal.push_back("GoBack"); }
};

class InvalidatingViewTests : public UtilsLogCapture {
protected:
    void SetUp() override {
        UtilsLogCapture::SetUp();
        previousSource = AbstractView::SetBackKeySource([this] { return backReleased; });
    }
    void TearDown() override {
        loop.reset();
        // The source set in SetUp captures this fixture, so the previous one is put back before
        // the fixture is gone.
        AbstractView::SetBackKeySource(previousSource);
        UtilsLogCapture::TearDown();
    }

    bool backReleased = false;
    AbstractView::BackKeySource previousSource;
    std::optional<engine::PlayerLoop> loop{std::in_place, engine::PlayerLoop::Mode::Test};
};

} // namespace

TEST_F(InvalidatingViewTests, CreationConfiguresRotationAndEachBackKeyReleaseGoesBack) {
    PageView& view = engine::GameObject::Create("Page").AddComponent<PageView>();
    EXPECT_EQ(view.journal, (std::vector<std::string>{"CollectComponents", "ConfigureScreenRotation"}));

    loop->Step(1.0 / 30);
    backReleased = true;
    loop->Step(1.0 / 30);
    backReleased = false;
    loop->Step(1.0 / 30);
    EXPECT_EQ(view.journal.back(), "GoBack");
    // Two entries from creation and one GoBack. The steps before and after, with the flag down,
    // add nothing.
    EXPECT_EQ(view.journal.size(), 3u);
}
