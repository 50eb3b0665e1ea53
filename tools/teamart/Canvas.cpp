/*
 * Wraps a cairo image surface and its context: callers build a path through cr() or RoundedRect,
 * Fill or Stroke paints it and clears it, and Save writes the PNG. Cairo does not throw, so a
 * surface that could not be created carries its error along until Save reports it.
 */
#include "tools/teamart/Canvas.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace TeamArt {

// "2B5FD9" gives 43, 95 and 217, each over 255. Text that does not start with a number, such as
// one with a "#" in front, makes stoul throw.
Rgb Rgb::FromHex(const std::string& hex) {
    const unsigned long value = std::stoul(hex, nullptr, 16);
    return {((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}

Rgb Rgb::Mix(Rgb other, double amount) const {
    return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount};
}

Rgb Rgb::Contrast() const {
    // Green weighs most: "2B5FD9" comes to about 0.36 and gets white.
    const double luminance = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    return luminance > 0.6 ? Rgb{0.08, 0.08, 0.1} : Rgb{1, 1, 1};
}

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
    , cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::Fill(Rgb colour, double alpha) {
    cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, alpha);
    cairo_fill(cr_);
}

void Canvas::Stroke(Rgb colour, double width, double alpha) {
    cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, alpha);
    cairo_set_line_width(cr_, width);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr_);
}

void Canvas::RoundedRect(double x, double y, double w, double h, double radius) {
    constexpr double quarter = std::numbers::pi / 2;
    // Without a new subpath the first arc would be joined by a line to the current point, such as
    // the end of drawn text. The arcs then run clockwise from the top right, and cairo_arc adds
    // the straight edges between them.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - radius, y + radius, radius, -quarter, 0);
    cairo_arc(cr_, x + w - radius, y + h - radius, radius, 0, quarter);
    cairo_arc(cr_, x + radius, y + h - radius, radius, quarter, 2 * quarter);
    cairo_arc(cr_, x + radius, y + radius, radius, 2 * quarter, 3 * quarter);
    cairo_close_path(cr_);
}

void Canvas::Text(const std::string& text, double x, double y, double size, Rgb colour) {
    cairo_select_font_face(cr_, "Roboto Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, text.c_str(), &extents);
    // Centres the visible ink: 20 wide with a bearing of 1 at x 64, the origin is 53 and the ink
    // covers 54 to 74.
    cairo_move_to(cr_, x - extents.width / 2 - extents.x_bearing, y - extents.height / 2 - extents.y_bearing);
    cairo_set_source_rgb(cr_, colour.r, colour.g, colour.b);
    cairo_show_text(cr_, text.c_str());
}

void Canvas::Save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace TeamArt
