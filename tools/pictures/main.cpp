// nelva_picture: an SVG drawn, or a PNG scaled down, to a PNG of the given size.
//   nelva_picture IN.svg|IN.png OUT.png WIDTH HEIGHT
// A picture of another shape than WIDTHxHEIGHT is fitted inside it, centred, on a transparent ground.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Size {
  double width = 0;
  double height = 0;
};

/// Draws `in` into the rectangle `box` of `cr`; returns an error or an empty string.
std::string DrawSvg(cairo_t* cr, const char* in, const RsvgRectangle& box) {
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(in, &error);
  if (!svg) {
    std::string reason = error->message;
    g_error_free(error);
    return reason;
  }
  const bool drawn = rsvg_handle_render_document(svg, cr, &box, &error);
  g_object_unref(svg);
  if (drawn) return {};
  std::string reason = error->message;
  g_error_free(error);
  return reason;
}

std::string DrawPng(cairo_t* cr, const char* in, Size target) {
  cairo_surface_t* picture = cairo_image_surface_create_from_png(in);
  if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(picture);
    return "not a readable PNG";
  }
  const Size size{double(cairo_image_surface_get_width(picture)), double(cairo_image_surface_get_height(picture))};
  const double scale = std::min(target.width / size.width, target.height / size.height);
  cairo_translate(cr, (target.width - size.width * scale) / 2, (target.height - size.height * scale) / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_surface_destroy(picture);
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const int width = argc == 5 ? std::atoi(argv[3]) : 0;
  const int height = argc == 5 ? std::atoi(argv[4]) : 0;
  if (width <= 0 || height <= 0) {
    std::fprintf(stderr, "usage: nelva_picture IN.svg|IN.png OUT.png WIDTH HEIGHT\n");
    return 2;
  }
  const std::string in = argv[1];
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  const std::string problem = in.ends_with(".svg") ? DrawSvg(cr, argv[1], {0, 0, double(width), double(height)})
                                                   : DrawPng(cr, argv[1], {double(width), double(height)});
  cairo_destroy(cr);
  cairo_status_t written = CAIRO_STATUS_SUCCESS;
  if (problem.empty()) written = cairo_surface_write_to_png(surface, argv[2]);
  cairo_surface_destroy(surface);
  if (!problem.empty() || written != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "nelva_picture: %s: %s\n", problem.empty() ? argv[2] : argv[1],
                 problem.empty() ? cairo_status_to_string(written) : problem.c_str());
    return 1;
  }
  return 0;
}
