#include "tools/teamart/Pictures.h"

#include <numbers>

namespace TeamArt {
namespace {

constexpr double Pi = std::numbers::pi;
const Rgb Carbon{0.11, 0.11, 0.13};
const Rgb Rubber{0.07, 0.07, 0.08};

void Wheel(Canvas& canvas, double cx, double cy, double radius, Rgb accent) {
    cairo_t* cr = canvas.cr();
    cairo_arc(cr, cx, cy, radius, 0, 2 * Pi);
    canvas.Fill(Rubber);
    cairo_arc(cr, cx, cy, radius - 3, 0, 2 * Pi);
    canvas.Stroke(Rgb{0.25, 0.25, 0.27}, 2);
    cairo_arc(cr, cx, cy, radius * 0.55, 0, 2 * Pi);
    canvas.Fill(Rgb{0.32, 0.33, 0.36});
    cairo_arc(cr, cx, cy, radius * 0.55, 0, 2 * Pi);
    canvas.Stroke(accent, 3);
    cairo_arc(cr, cx, cy, radius * 0.16, 0, 2 * Pi);
    canvas.Fill(Rgb{0.75, 0.75, 0.78});
}

void Body(cairo_t* cr) {
    cairo_move_to(cr, 58, 116);                       // under the rear crash structure
    cairo_line_to(cr, 58, 98);                        // diffuser top
    cairo_curve_to(cr, 90, 92, 120, 78, 150, 66);     // engine cover down to the rear
    cairo_curve_to(cr, 168, 58, 186, 46, 204, 44);    // up to the airbox
    cairo_line_to(cr, 222, 44);                       // roll hoop
    cairo_curve_to(cr, 232, 52, 236, 66, 242, 74);    // behind the cockpit
    cairo_line_to(cr, 290, 76);                       // cockpit opening
    cairo_curve_to(cr, 300, 72, 312, 72, 326, 80);    // front of the cockpit
    cairo_curve_to(cr, 380, 90, 440, 100, 486, 108);  // nose
    cairo_curve_to(cr, 492, 110, 492, 116, 484, 117); // nose tip
    cairo_line_to(cr, 380, 117);                      // under the nose
    cairo_curve_to(cr, 330, 120, 290, 121, 250, 122); // sidepod floor
    cairo_line_to(cr, 150, 122);
    cairo_curve_to(cr, 110, 121, 80, 119, 58, 116);
    cairo_close_path(cr);
}

} // namespace

void DrawCar(const std::filesystem::path& file, const std::string& teamName, Rgb colour) {
    Canvas canvas(512, 160);
    cairo_t* cr = canvas.cr();
    const Rgb dark = colour.Darker(0.45);
    const Rgb light = colour.Lighter(0.35);

    // Shadow and floor.
    cairo_save(cr);
    cairo_translate(cr, 262, 148);
    cairo_scale(cr, 230, 6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
    canvas.Fill(Rgb{0, 0, 0}, 0.25);
    cairo_move_to(cr, 60, 124);
    cairo_line_to(cr, 430, 124);
    canvas.Stroke(Carbon, 6);

    // Rear wing: end plate, main plane and flap.
    canvas.RoundedRect(22, 34, 14, 84, 3);
    canvas.Fill(dark);
    canvas.RoundedRect(16, 32, 58, 10, 3);
    canvas.Fill(Carbon);
    canvas.RoundedRect(20, 46, 48, 7, 3);
    canvas.Fill(colour);
    cairo_move_to(cr, 60, 52);
    cairo_line_to(cr, 80, 92);
    canvas.Stroke(Carbon, 5);

    // Front wing with its end plate.
    cairo_move_to(cr, 430, 126);
    cairo_line_to(cr, 500, 120);
    cairo_line_to(cr, 504, 128);
    cairo_line_to(cr, 430, 132);
    cairo_close_path(cr);
    canvas.Fill(Carbon);
    canvas.RoundedRect(488, 104, 8, 28, 2);
    canvas.Fill(colour);

    // Suspension arms behind the wheels.
    cairo_move_to(cr, 330, 96);
    cairo_line_to(cr, 402, 104);
    cairo_move_to(cr, 330, 110);
    cairo_line_to(cr, 402, 112);
    cairo_move_to(cr, 150, 100);
    cairo_line_to(cr, 104, 104);
    canvas.Stroke(Carbon, 3);

    // Body in the team colour, with a darker lower half and a light stripe along its flank.
    Body(cr);
    cairo_pattern_t* paint = cairo_pattern_create_linear(0, 44, 0, 122);
    cairo_pattern_add_color_stop_rgb(paint, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(paint, 0.45, colour.r, colour.g, colour.b);
    cairo_pattern_add_color_stop_rgb(paint, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, paint);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(paint);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 70, 104);
    cairo_curve_to(cr, 200, 96, 340, 96, 490, 112);
    canvas.Stroke(colour.Contrast(), 5);
    cairo_rectangle(cr, 40, 112, 460, 14);
    canvas.Fill(Carbon, 0.85);
    cairo_restore(cr);

    // Sidepod intake and the team's initials on the engine cover.
    cairo_move_to(cr, 244, 84);
    cairo_curve_to(cr, 252, 82, 262, 82, 268, 86);
    cairo_line_to(cr, 268, 100);
    cairo_line_to(cr, 246, 100);
    cairo_close_path(cr);
    canvas.Fill(Carbon);
    canvas.Text(Initials(teamName), 168, 82, 20, colour.Contrast());

    // Driver's helmet and the halo over the cockpit.
    cairo_arc(cr, 276, 66, 11, 0, 2 * Pi);
    canvas.Fill(Rgb{0.95, 0.95, 0.95});
    cairo_rectangle(cr, 276, 62, 11, 5);
    canvas.Fill(Carbon);
    cairo_move_to(cr, 236, 72);
    cairo_curve_to(cr, 250, 50, 296, 48, 318, 76);
    canvas.Stroke(Carbon, 5);
    cairo_move_to(cr, 306, 60);
    cairo_line_to(cr, 312, 80);
    canvas.Stroke(Carbon, 4);

    Wheel(canvas, 112, 112, 34, colour);
    Wheel(canvas, 404, 114, 32, colour);
    canvas.Save(file);
}

} // namespace TeamArt
