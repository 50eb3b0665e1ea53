/*
 * Paints a mesh with cairo in one of three ways. DrawVectors maps the vertices to pixels once,
 * then picks a textured, solid or shaded fill from the material and the vertex colours; the fills
 * index those points by the mesh's triangles. The mesh is looked up again through the MeshFilter
 * at each step, so the fills rely on DrawVectors having found one. Textured fills draw from a
 * tinted copy of the texture that is cached between calls.
 */
#include "engine/world/MeshRenderer.h"

#include "engine/render/Texture.h"
#include "engine/world/Mesh.h"
#include "engine/world/detail/WorldBounds.h"

#include <algorithm>
#include <cairo.h>

namespace engine {

namespace {

// Null when there is no filter or the filter holds no mesh. The pointer is borrowed: the filter's
// shared_ptr keeps the mesh alive.
const Mesh* MeshOf(const Component& component) {
    auto* filter = component.GetComponent<MeshFilter>();
    return filter ? filter->mesh().get() : nullptr;
}

Color32 Multiply(Color32 a, Color32 b) {
    // Adding 127 rounds to the nearest step, and 255 leaves the other factor as it is: (255 * 200
    // + 127) / 255 = 200.
    auto mul = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

void SetColor(cairo_t* cairo, Color32 c) {
    cairo_set_source_rgba(cairo, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

// Calls visit(a, b, c) with the vertex indices of each triangle whose indices are valid.
template <class Visit> void ForEachTriangle(const Mesh& mesh, Visit&& visit) {
    const auto& indices = mesh.triangles();
    const int count = static_cast<int>(mesh.vertices().size());
    // One or two leftover indices at the end are ignored. Written as i + 2 < size because size - 2
    // would wrap around for an empty list.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        visit(a, b, c);
    }
}

} // namespace

MeshRenderer::~MeshRenderer() {
    if (tinted_) cairo_surface_destroy(tinted_);
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = MeshOf(*this);
    return detail::WorldBounds(mesh ? mesh->bounds() : Bounds(), localToWorldMatrix());
}

std::uint64_t MeshRenderer::vectorVersion() const {
    const Mesh* mesh = MeshOf(*this);
    std::uint64_t version = mesh ? mesh->version() : 0;
    // The addresses make a swap to another mesh or material show even when both have the same
    // version, as SetMesh and SetMaterial count nothing. The factor keeps the two versions from
    // trading places: mesh 2 with material 1 adds 2000007, mesh 1 with material 2 adds 1000005.
    return version * 1000003u + (material_ ? material_->version() : 0) +
           reinterpret_cast<std::uintptr_t>(mesh) * 31 + reinterpret_cast<std::uintptr_t>(material_.get());
}

void MeshRenderer::DrawVectors(cairo_t* cairo, const CameraProjection& projection) const {
    const Mesh* mesh = MeshOf(*this);
    if (!mesh || !material_) return;
    Color32 color = material_->paintColor();
    if (color.a == 0) return;
    Matrix4x4 toPixel = projection.From(localToWorldMatrix());
    std::vector<Vector2> points;
    points.reserve(mesh->vertices().size());
    for (Vector3 v : mesh->vertices())
        points.push_back(static_cast<Vector2>(toPixel.MultiplyPoint3x4(v)));

    const auto& colors = mesh->colors();
    // Vertex colours count only when there is one per vertex; the check for empty also guards
    // colors[0] below.
    bool hasColors = colors.size() == mesh->vertices().size() && !colors.empty();
    bool uniform =
        !hasColors || std::all_of(colors.begin(), colors.end(), [&](Color32 c) { return c == colors[0]; });
    // The texture is tinted as a whole, so vertex colours join in only when they are all the same.
    // Without one uv per vertex the mesh falls back to a plain or shaded fill.
    if (material_->mainTexture() && mesh->uv().size() == mesh->vertices().size())
        FillTextured(cairo, points, hasColors && uniform ? Multiply(color, colors[0]) : color);
    else if (uniform)
        FillSolid(cairo, points, hasColors ? Multiply(color, colors[0]) : color);
    else
        FillShaded(cairo, points, color);
}

// One path of every triangle, each turned the same way, so the winding rule fills overlaps once
// and shared edges show no seams.
void MeshRenderer::FillSolid(cairo_t* cairo, const std::vector<Vector2>& points, Color32 color) const {
    cairo_new_path(cairo);
    ForEachTriangle(*MeshOf(*this), [&](int a, int b, int c) {
        Vector2 p = points[static_cast<std::size_t>(a)], q = points[static_cast<std::size_t>(b)],
                r = points[static_cast<std::size_t>(c)];
        // The sign of the cross product tells which way the triangle turns. For (0,0), (0,1),
        // (1,0) it is -1, so the last two corners swap. Opposite turns would cancel to a winding
        // of 0 and leave a hole where triangles overlap.
        if ((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x) < 0) std::swap(q, r);
        cairo_move_to(cairo, p.x, p.y);
        cairo_line_to(cairo, q.x, q.y);
        cairo_line_to(cairo, r.x, r.y);
        cairo_close_path(cairo);
    });
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_WINDING);
    SetColor(cairo, color);
    cairo_fill(cairo);
}

// Vertex colours blend across each triangle (a mesh pattern of three-sided patches).
void MeshRenderer::FillShaded(cairo_t* cairo, const std::vector<Vector2>& points, Color32 color) const {
    // Reached only when the vertex colours differ, so there is one colour per vertex to index
    // below.
    const Mesh& mesh = *MeshOf(*this);
    cairo_pattern_t* pattern = cairo_pattern_create_mesh();
    ForEachTriangle(mesh, [&](int a, int b, int c) {
        cairo_mesh_pattern_begin_patch(pattern);
        const int corners[] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            Vector2 p = points[static_cast<std::size_t>(corners[i])];
            (i == 0 ? cairo_mesh_pattern_move_to : cairo_mesh_pattern_line_to)(pattern, p.x, p.y);
        }
        for (int i = 0; i < 3; ++i) {
            Color32 c = Multiply(color, mesh.colors()[static_cast<std::size_t>(corners[i])]);
            cairo_mesh_pattern_set_corner_color_rgba(pattern, static_cast<unsigned>(i), c.r / 255.0,
                                                     c.g / 255.0, c.b / 255.0, c.a / 255.0);
        }
        // With three sides given, cairo closes the patch back to the first corner.
        cairo_mesh_pattern_end_patch(pattern);
    });
    cairo_set_source(cairo, pattern);
    // Paints the whole clip area, but the pattern is transparent outside its patches.
    cairo_paint(cairo);
    // The context holds its own reference to the pattern, so this gives up only the one from its
    // creation.
    cairo_pattern_destroy(pattern);
}

// Each triangle shows its part of the texture, mapped by the uv of its corners (v = 0 is the
// texture's bottom row).
void MeshRenderer::FillTextured(cairo_t* cairo, const std::vector<Vector2>& points, Color32 color) const {
    const Mesh& mesh = *MeshOf(*this);
    cairo_surface_t* surface = TintedTexture(color);
    if (!surface) return;
    double width = cairo_image_surface_get_width(surface);
    double height = cairo_image_surface_get_height(surface);
    ForEachTriangle(mesh, [&](int a, int b, int c) {
        Vector2 p[3], t[3];
        const int corners[] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            p[i] = points[static_cast<std::size_t>(corners[i])];
            Vector2 uv = mesh.uv()[static_cast<std::size_t>(corners[i])];
            // Texture rows run downwards while v runs up: at height 64, v = 0.25 lands on 48.
            t[i] = {static_cast<float>(uv.x * width), static_cast<float>((1 - uv.y) * height)};
        }
        // Both corners' spaces seen from the unit triangle; cairo's pattern wants pixel to texel.
        cairo_matrix_t texelToUnit, pixelToTexel;
        // Takes (0,0), (1,0) and (0,1) to the three texel corners, so it holds unit to texel until
        // the inversion below.
        cairo_matrix_init(&texelToUnit, t[1].x - t[0].x, t[1].y - t[0].y, t[2].x - t[0].x, t[2].y - t[0].y,
                          t[0].x, t[0].y);
        // Corners whose uv fall on one line have no inverse. The return leaves the lambda, so only
        // this triangle is skipped.
        if (cairo_matrix_invert(&texelToUnit) != CAIRO_STATUS_SUCCESS) return;
        cairo_matrix_t unitToPixel;
        cairo_matrix_init(&unitToPixel, p[1].x - p[0].x, p[1].y - p[0].y, p[2].x - p[0].x, p[2].y - p[0].y,
                          p[0].x, p[0].y);
        // Cairo applies the first factor first: texel to unit, then unit to pixel.
        cairo_matrix_multiply(&pixelToTexel, &texelToUnit, &unitToPixel); // texel to pixel, for now
        // Fails for a triangle with no area on the target, which is skipped as well.
        if (cairo_matrix_invert(&pixelToTexel) != CAIRO_STATUS_SUCCESS) return;
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
        cairo_pattern_set_matrix(pattern, &pixelToTexel);
        // Repeats the border texels, so filtering at the texture's edge does not blend with
        // transparency.
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_new_path(cairo);
        cairo_move_to(cairo, p[0].x, p[0].y);
        cairo_line_to(cairo, p[1].x, p[1].y);
        cairo_line_to(cairo, p[2].x, p[2].y);
        cairo_close_path(cairo);
        cairo_set_source(cairo, pattern);
        cairo_fill(cairo);
        cairo_pattern_destroy(pattern);
    });
}

// The renderer keeps ownership of the returned surface, which stays valid until a call with
// another texture or colour, or the destructor, destroys it. Needs a material with a main texture,
// which DrawVectors checks first.
cairo_surface_t* MeshRenderer::TintedTexture(Color32 color) const {
    Texture* texture = material_->mainTexture().get();
    if (tinted_ && tintedTexture_ == texture && tintedColor_ == color) return tinted_;
    if (tinted_) cairo_surface_destroy(tinted_);
    tinted_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, texture->width(), texture->height());
    tintedTexture_ = texture;
    tintedColor_ = color;
    // Cairo requires a flush before its pixels are touched directly and mark_dirty after, or it
    // may go on using what it held before.
    cairo_surface_flush(tinted_);
    auto* out = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(tinted_));
    // Cairo gives the stride in bytes; this counts 32-bit pixels, and a row may be longer than the
    // width.
    int stride = cairo_image_surface_get_stride(tinted_) / 4;
    std::span<std::uint32_t> source = texture->pixels();
    for (int y = 0; y < texture->height(); ++y) {
        for (int x = 0; x < texture->width(); ++x) {
            std::uint32_t s = source[static_cast<std::size_t>(y * texture->width() + x)];
            // Source pixels hold alpha in the top byte, then red, green and blue.
            Color32 c = Multiply({static_cast<std::uint8_t>(s >> 16), static_cast<std::uint8_t>(s >> 8),
                                  static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(s >> 24)},
                                 color);
            // ARGB32 surfaces hold colour already multiplied by alpha, so this uses the tinted
            // alpha: 200 at alpha 128 becomes 100.
            auto pre = [&](std::uint8_t v) { return static_cast<std::uint32_t>((v * c.a + 127) / 255); };
            out[y * stride + x] =
                static_cast<std::uint32_t>(c.a) << 24 | pre(c.r) << 16 | pre(c.g) << 8 | pre(c.b);
        }
    }
    cairo_surface_mark_dirty(tinted_);
    return tinted_;
}

} // namespace engine
