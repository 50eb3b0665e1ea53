// The live blog's prototypes: "LiveBlogView", the tab that hosts the page's live-blog web view, and
// "LeaderboardLiveBlogView", the leaderboard tab with a web view of its own; and the page's live-blog
// web view itself, one per page above its canvas.
#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::LiveBlogPrototypes {

void Register();
// Adds the page's live-blog component and its (hidden) web view under the page's canvas.
void AddPageLiveBlog(engine::GameObject& canvas);

} // namespace Korvane::LiveBlogPrototypes
