/*
 * Draws the driver headshot, the side view of a tyre and the tyre letter, each on its own Canvas
 * that is saved as PNG at the end. Layers go from back to front, since each one covers what lies
 * below it. Coordinates are pixels with y pointing down. Flat colours go through Canvas::Fill and
 * Stroke, which use up the path, while gradients are set as the source and filled with cairo
 * directly.
 */
#include "tools/teamart/Pictures.h"

#include <numbers>

namespace TeamArt {
namespace {

constexpr double Pi = std::numbers::pi;

void Helmet(Canvas& canvas, Rgb colour) {
    cairo_t* cr = canvas.cr();
    const Rgb shell = colour.Lighter(0.15);
    // Shell: a dome turned to the right, with the chin guard below the visor.
    cairo_move_to(cr, 30, 86);
    cairo_curve_to(cr, 22, 50, 44, 24, 74, 24);
    cairo_curve_to(cr, 98, 24, 110, 44, 108, 66);
    cairo_line_to(cr, 104, 90);
    cairo_curve_to(cr, 100, 98, 88, 102, 70, 102);
    cairo_line_to(cr, 40, 100);
    cairo_close_path(cr);
    cairo_pattern_t* paint = cairo_pattern_create_radial(60, 40, 6, 64, 64, 60);
    cairo_pattern_add_color_stop_rgb(paint, 0, shell.Lighter(0.5).r, shell.Lighter(0.5).g,
                                     shell.Lighter(0.5).b);
    cairo_pattern_add_color_stop_rgb(paint, 1, shell.Darker(0.3).r, shell.Darker(0.3).g, shell.Darker(0.3).b);
    cairo_set_source(cr, paint);
    // Preserving the path lets the Stroke below outline the same shell. The context holds its own
    // reference to the gradient, so the pattern can be destroyed right after the fill.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(paint);
    canvas.Stroke(colour.Darker(0.6), 2.5);
    // Visor.
    cairo_move_to(cr, 58, 54);
    cairo_curve_to(cr, 74, 48, 96, 48, 108, 54);
    cairo_line_to(cr, 106, 72);
    cairo_curve_to(cr, 92, 74, 72, 74, 60, 70);
    cairo_close_path(cr);
    canvas.Fill(Rgb{0.1, 0.12, 0.16});
    cairo_move_to(cr, 66, 56);
    cairo_curve_to(cr, 78, 53, 92, 53, 100, 55);
    canvas.Stroke(Rgb{0.6, 0.75, 0.9}, 2, 0.7);
    // Stripe over the crown in the contrasting colour.
    cairo_move_to(cr, 36, 72);
    cairo_curve_to(cr, 40, 44, 60, 30, 86, 30);
    canvas.Stroke(colour.Contrast(), 5, 0.9);
}

} // namespace

void DrawHeadshot(const std::filesystem::path& file, Rgb colour, const std::string& number,
                  const std::string& tla) {
    Canvas canvas(128, 128);
    cairo_t* cr = canvas.cr();
    cairo_arc(cr, 64, 64, 62, 0, 2 * Pi);
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, 0, 0, 128);
    const Rgb top = colour.Darker(0.25), bottom = colour.Darker(0.65);
    cairo_pattern_add_color_stop_rgb(ground, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(ground, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, ground);
    cairo_fill(cr);
    cairo_pattern_destroy(ground);
    // The number goes on before the helmet, so the shell covers any part of it that reaches that
    // far.
    canvas.Text(number, 28, 30, 22, Rgb{1, 1, 1});
    Helmet(canvas, colour);
    canvas.RoundedRect(34, 104, 60, 20, 6);
    canvas.Fill(Rgb{0, 0, 0}, 0.55);
    canvas.Text(tla, 64, 114, 15, Rgb{1, 1, 1});
    canvas.Save(file);
}

// Angles grow clockwise from the right, so a used band runs from -60 to 240 degrees and its
// 60-degree gap is centred at the top. The band, 6 wide on radius 22, covers 19 to 25 and stays
// inside the disc of radius 30.
void DrawTyreBorder(const std::filesystem::path& file, Rgb band, bool used) {
    Canvas canvas(64, 64);
    cairo_t* cr = canvas.cr();
    cairo_arc(cr, 32, 32, 30, 0, 2 * Pi);
    canvas.Fill(Rgb{0.08, 0.08, 0.09});
    // A used set shows its band worn: fainter, with a gap.
    cairo_arc(cr, 32, 32, 22, used ? -Pi / 3 : 0, used ? 4 * Pi / 3 : 2 * Pi);
    canvas.Stroke(band, 6, used ? 0.6 : 1);
    cairo_arc(cr, 32, 32, 30, 0, 2 * Pi);
    canvas.Stroke(Rgb{0.3, 0.3, 0.32}, 1.5);
    canvas.Save(file);
}

// Has the size and centre of the border picture and paints nothing but the letter, so it can be
// laid over the border unshifted.
void DrawTyreIcon(const std::filesystem::path& file, const std::string& letter, Rgb colour) {
    Canvas canvas(64, 64);
    canvas.Text(letter, 32, 32, 24, colour);
    canvas.Save(file);
}

} // namespace TeamArt
