// The UI kit's test scene: one of each kit form the pages build on, laid out in a safe area on a
// canvas of the screen's density, with data that moves while it runs.
#pragma once

namespace kit {

// Builds the scene under a new root; density is the screen's dpi (0: one canvas unit a pixel).
void BuildKitScene(float density);
// Changes the scene's data as a running page would; called once a frame.
void UpdateKitScene(int frame);

} // namespace kit
