/*
 * Draws a team's logo and derives its initials and its file-friendly name. DrawLogo paints the
 * badge, lets Emblem pick one of ten shapes by number, and puts the initials on a plate below.
 * Shape functions that take a cairo_t only build a path, which Emblem then fills; those that take
 * the Canvas paint themselves, because they need several strokes or a second colour. Each shape is
 * placed around the centre it is given, and no path may be left over when it starts.
 */
#include "tools/teamart/Pictures.h"

#include <cctype>
#include <cmath>
#include <numbers>

namespace TeamArt {
namespace {

constexpr double Pi = std::numbers::pi;

// Ten points, 36 degrees apart, alternate between the outer and inner radius, starting with a tip
// straight up. The first cairo_line_to acts as a move only because the path is empty, so a
// leftover current point would add a stray line.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        const double angle = -Pi / 2 + i * Pi / 5;
        const double radius = i % 2 ? inner : outer;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

void Wings(cairo_t* cr, double cx, double cy) {
    // The side factor mirrors every x offset, so both wings come from one set of numbers.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx, cy + 18);
        cairo_curve_to(cr, cx + side * 30, cy - 10, cx + side * 60, cy - 30, cx + side * 78, cy - 34);
        cairo_curve_to(cr, cx + side * 62, cy - 12, cx + side * 44, cy + 6, cx + side * 16, cy + 34);
        cairo_close_path(cr);
    }
    cairo_move_to(cr, cx - 9, cy + 10);
    cairo_line_to(cr, cx, cy - 30);
    cairo_line_to(cr, cx + 9, cy + 10);
    cairo_close_path(cr);
}

void WindArcs(Canvas& canvas, double cx, double cy, Rgb ink) {
    cairo_t* cr = canvas.cr();
    for (int i = 0; i < 3; ++i) {
        const double y = cy - 24 + i * 24;
        // The lines shorten downwards, with a reach of 70, 56 and 42.
        const double reach = 70 - i * 14;
        cairo_move_to(cr, cx - reach, y);
        cairo_curve_to(cr, cx - reach / 3, y - 14, cx + reach / 3, y + 14, cx + reach - 12, y);
        // The arc starts at its lowest point, which is exactly where the curve ended, so the curl
        // joins on without a kink. It turns 315 degrees and stays open.
        cairo_arc(cr, cx + reach - 12, y - 9, 9, Pi / 2, 2 * Pi + Pi / 4);
        canvas.Stroke(ink, 9);
    }
}

void RisingSun(Canvas& canvas, double cx, double cy, Rgb ink) {
    cairo_t* cr = canvas.cr();
    // With y pointing down, the angles from Pi to 2 Pi are the upper half of the circle.
    cairo_arc(cr, cx, cy + 22, 34, Pi, 2 * Pi);
    cairo_close_path(cr);
    canvas.Fill(ink);
    for (int i = 0; i < 7; ++i) {
        // The half step keeps the rays symmetric and off the horizon: they start near 193 degrees,
        // the fourth points straight up at 270, and the last ends near 347.
        const double angle = Pi + (i + 0.5) * Pi / 7;
        cairo_move_to(cr, cx + 44 * std::cos(angle), cy + 22 + 44 * std::sin(angle));
        cairo_line_to(cr, cx + 66 * std::cos(angle), cy + 22 + 66 * std::sin(angle));
    }
    canvas.Stroke(ink, 7);
    cairo_move_to(cr, cx - 72, cy + 32);
    cairo_line_to(cr, cx + 72, cy + 32);
    canvas.Stroke(ink, 6);
}

void Tree(cairo_t* cr, double cx, double cy) {
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers are 36 high but only 24 apart, so neighbours overlap by 12. All are drawn in the
        // same direction, so the overlaps stay filled. The lowest ends at cy + 34, where the trunk
        // begins.
        const double top = cy - 50 + tier * 24;
        const double half = 24 + tier * 14;
        cairo_move_to(cr, cx, top);
        cairo_line_to(cr, cx + half, top + 36);
        cairo_line_to(cr, cx - half, top + 36);
        cairo_close_path(cr);
    }
    cairo_rectangle(cr, cx - 8, cy + 34, 16, 18);
}

void VeeBar(cairo_t* cr, double cx, double cy) {
    cairo_move_to(cr, cx - 58, cy - 44);
    cairo_line_to(cr, cx - 30, cy - 44);
    cairo_line_to(cr, cx, cy + 20);
    cairo_line_to(cr, cx + 30, cy - 44);
    cairo_line_to(cr, cx + 58, cy - 44);
    cairo_line_to(cr, cx + 12, cy + 50);
    cairo_line_to(cr, cx - 12, cy + 50);
    cairo_close_path(cr);
}

void Waves(Canvas& canvas, double cx, double cy, Rgb ink) {
    cairo_t* cr = canvas.cr();
    for (int row = 0; row < 3; ++row) {
        const double y = cy - 26 + row * 26;
        cairo_move_to(cr, cx - 66, y);
        for (int k = 0; k < 4; ++k) {
            // Four humps of 33 span the 132 from cx - 66 to cx + 66, each starting where the one
            // before ended.
            const double x = cx - 66 + k * 33;
            cairo_curve_to(cr, x + 8, y - 16, x + 25, y - 16, x + 33, y);
        }
        canvas.Stroke(ink, 8);
    }
}

void Bolt(cairo_t* cr, double cx, double cy) {
    cairo_move_to(cr, cx + 14, cy - 60);
    cairo_line_to(cr, cx - 34, cy + 6);
    cairo_line_to(cr, cx - 4, cy + 6);
    cairo_line_to(cr, cx - 16, cy + 60);
    cairo_line_to(cr, cx + 34, cy - 10);
    cairo_line_to(cr, cx + 4, cy - 10);
    cairo_close_path(cr);
}

void Flame(cairo_t* cr, double cx, double cy) {
    cairo_move_to(cr, cx, cy + 52);
    cairo_curve_to(cr, cx - 50, cy + 48, cx - 46, cy - 6, cx - 18, cy - 30);
    cairo_curve_to(cr, cx - 14, cy - 8, cx - 4, cy - 4, cx - 2, cy - 8);
    cairo_curve_to(cr, cx - 10, cy - 34, cx + 4, cy - 52, cx + 18, cy - 62);
    cairo_curve_to(cr, cx + 14, cy - 36, cx + 48, cy - 18, cx + 42, cy + 16);
    cairo_curve_to(cr, cx + 38, cy + 40, cx + 22, cy + 52, cx, cy + 52);
    cairo_close_path(cr);
}

void Finch(Canvas& canvas, double cx, double cy, Rgb ink, Rgb ground) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, cx - 6, cy + 6);
    cairo_scale(cr, 1.35, 1.0);
    cairo_arc(cr, 0, 0, 32, 0, 2 * Pi);
    // The path keeps the ellipse after the scale is undone, so only the body is stretched. The
    // head's arc is joined to it by a line that the fill closes back along the same way, which
    // adds no area.
    cairo_restore(cr);
    cairo_arc(cr, cx + 36, cy - 22, 20, 0, 2 * Pi);
    canvas.Fill(ink);
    cairo_move_to(cr, cx - 44, cy - 2);
    cairo_line_to(cr, cx - 76, cy - 20);
    cairo_line_to(cr, cx - 68, cy + 16);
    cairo_close_path(cr);
    cairo_move_to(cr, cx + 52, cy - 28);
    cairo_line_to(cr, cx + 70, cy - 20);
    cairo_line_to(cr, cx + 52, cy - 14);
    cairo_close_path(cr);
    canvas.Fill(ink);
    // Eye and wing are painted in the ground colour over the finished body, so they look cut out
    // and must come last.
    cairo_arc(cr, cx + 40, cy - 26, 4, 0, 2 * Pi);
    canvas.Fill(ground);
    cairo_move_to(cr, cx - 30, cy + 2);
    cairo_curve_to(cr, cx - 4, cy - 14, cx + 14, cy - 4, cx + 20, cy + 12);
    canvas.Stroke(ground, 5);
}

void Emblem(Canvas& canvas, int emblem, double cx, double cy, Rgb ink, Rgb ground) {
    cairo_t* cr = canvas.cr();
    // Numbers beyond nine wrap around, so an eleventh team with index 10 gets the star again. A
    // negative number leaves a negative remainder or 0; the negative ones end in the default case.
    switch (emblem % 10) {
    case 0:
        Star(cr, cx, cy, 58, 24);
        return canvas.Fill(ink);
    case 1:
        Wings(cr, cx, cy);
        return canvas.Fill(ink);
    case 2:
        return WindArcs(canvas, cx, cy, ink);
    case 3:
        return RisingSun(canvas, cx, cy, ink);
    case 4:
        Tree(cr, cx, cy);
        return canvas.Fill(ink);
    case 5:
        VeeBar(cr, cx, cy);
        return canvas.Fill(ink);
    case 6:
        return Waves(canvas, cx, cy, ink);
    case 7:
        Bolt(cr, cx, cy);
        return canvas.Fill(ink);
    case 8:
        Flame(cr, cx, cy);
        return canvas.Fill(ink);
    default:
        return Finch(canvas, cx, cy, ink, ground);
    }
}

} // namespace

std::string Initials(const std::string& name) {
    std::string initials;
    bool start = true;
    for (char c : name) {
        // Only the character at the start or after a space can count, so a hyphen begins no new
        // word and a word starting with a digit gives nothing. Case is kept. The cast matters
        // because isalpha is undefined for negative char values.
        if (start && std::isalpha(static_cast<unsigned char>(c))) initials += c;
        start = c == ' ';
    }
    return initials;
}

// Only spaces and letter case change; any other character passes through. The result names the
// team's folder, so two teams must not share one.
std::string Slug(const std::string& name) {
    std::string slug;
    for (char c : name)
        slug += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return slug;
}

void DrawLogo(const std::filesystem::path& file, const std::string& teamName, Rgb colour, int emblem) {
    Canvas canvas(256, 256);
    cairo_t* cr = canvas.cr();
    const Rgb ink = colour.Contrast();

    // Badge with a darker rim and a light sheen across its upper half.
    canvas.RoundedRect(8, 8, 240, 240, 44);
    canvas.Fill(colour.Darker(0.35));
    canvas.RoundedRect(18, 18, 220, 220, 36);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 18, 0, 238);
    cairo_pattern_add_color_stop_rgb(body, 0, colour.Lighter(0.18).r, colour.Lighter(0.18).g,
                                     colour.Lighter(0.18).b);
    cairo_pattern_add_color_stop_rgb(body, 1, colour.Darker(0.12).r, colour.Darker(0.12).g,
                                     colour.Darker(0.12).b);
    cairo_set_source(cr, body);
    // Canvas::Fill would replace the gradient with a flat colour, so the fill is done directly.
    cairo_fill(cr);
    cairo_pattern_destroy(body);

    // The centre sits above the middle to leave room for the plate: the lowest shape, the bolt,
    // ends at 164 and the plate starts at 180.
    Emblem(canvas, emblem, 128, 104, ink, colour);

    canvas.RoundedRect(40, 180, 176, 40, 12);
    canvas.Fill(colour.Darker(0.4), 0.55);
    canvas.Text(Initials(teamName), 128, 200, 32, Rgb{1, 1, 1});
    canvas.Save(file);
}

} // namespace TeamArt
