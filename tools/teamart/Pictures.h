// The drawn pictures of the content folder, each from the colours and names of the generated field.
#pragma once

#include "tools/teamart/Canvas.h"

#include <filesystem>
#include <string>

namespace TeamArt {

// 256 x 256: a badge in the team colour with the team's emblem (one of ten) and its initials.
void DrawLogo(const std::filesystem::path& file, const std::string& teamName, Rgb colour, int emblem);
// 512 x 160: the team's car from the side, nose to the right, in its livery.
void DrawCar(const std::filesystem::path& file, const std::string& teamName, Rgb colour);
// 128 x 128: the driver's helmet on the team colour, with the racing number and three-letter label.
void DrawHeadshot(const std::filesystem::path& file, Rgb colour, const std::string& number,
                  const std::string& tla);
// 64 x 64: a tyre seen from the side with the compound's coloured band (the border) ...
void DrawTyreBorder(const std::filesystem::path& file, Rgb band, bool used);
// ... and the compound's letter (the icon), drawn to sit on the border.
void DrawTyreIcon(const std::filesystem::path& file, const std::string& letter, Rgb colour);

// "Kestrel Grand Prix" -> "KGP"; "Aurelian Racing" -> "AR".
std::string Initials(const std::string& name);
// "Kestrel Grand Prix" -> "kestrel-grand-prix".
std::string Slug(const std::string& name);

} // namespace TeamArt
