// nelva_picture: an SVG drawn, or a screenshot scaled, to a PNG of the given size.
//   nelva_picture IN.svg|IN.png OUT.png WIDTH HEIGHT
// An SVG keeps its transparent ground and its shape, centred in WIDTHxHEIGHT. A PNG is taken for a screenshot: it is
// stretched to fill WIDTHxHEIGHT and written without transparency, which keeps the file small.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string TakeMessage(GError* error) {
  std::string message = error->message;
  g_error_free(error);
  return message;
}

/// Draws `in` into the rectangle `box` of `cr`; returns an error or an empty string.
std::string DrawSvg(cairo_t* cr, const char* in, const RsvgRectangle& box) {
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(in, &error);
  if (!svg) return TakeMessage(error);
  const bool drawn = rsvg_handle_render_document(svg, cr, &box, &error);
  g_object_unref(svg);
  return drawn ? std::string() : TakeMessage(error);
}

std::string DrawPng(cairo_t* cr, const char* in, double width, double height) {
  cairo_surface_t* picture = cairo_image_surface_create_from_png(in);
  if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(picture);
    return "not a readable PNG";
  }
  cairo_scale(cr, width / cairo_image_surface_get_width(picture), height / cairo_image_surface_get_height(picture));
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
  const bool svg = std::string(argv[1]).ends_with(".svg");
  cairo_surface_t* surface = cairo_image_surface_create(svg ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  const std::string problem =
      svg ? DrawSvg(cr, argv[1], {0, 0, double(width), double(height)}) : DrawPng(cr, argv[1], width, height);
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
