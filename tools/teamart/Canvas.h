// A cairo image surface to draw one picture on and write as PNG, with the few shapes the pictures share.
#pragma once

#include <cairo.h>
#include <filesystem>
#include <string>

namespace TeamArt {

struct Rgb {
    double r = 0, g = 0, b = 0;

    static Rgb FromHex(const std::string& hex); // "2B5FD9"
    Rgb Mix(Rgb other, double amount) const;    // amount 0 keeps this colour, 1 gives the other
    Rgb Lighter(double amount) const { return Mix({1, 1, 1}, amount); }
    Rgb Darker(double amount) const { return Mix({0, 0, 0}, amount); }
    // Black or white, whichever reads better on this colour.
    Rgb Contrast() const;
};

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    void Fill(Rgb colour, double alpha = 1);
    void Stroke(Rgb colour, double width, double alpha = 1);
    void RoundedRect(double x, double y, double w, double h, double radius);
    // Text centred on (x, y) in the bold condensed face.
    void Text(const std::string& text, double x, double y, double size, Rgb colour);
    void Save(const std::filesystem::path& file) const;

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace TeamArt
