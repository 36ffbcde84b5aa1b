/*
 * Reads how much of the picture a view shows and numbers the views from one shared counter, at
 * creation and again at each activation, so that the rig can tell which came last.
 */
#include "frontend/films/CameraView.h"

#include <charconv>

#include <spdlog/spdlog.h>

#include "engine/Object.h"

namespace frontend {

namespace {

uint64_t NextStamp() {
  static uint64_t counter = 0;
  return ++counter;
}

}  // namespace

void CameraView::OnCreate() {
  const std::string_view field = GetObject().attributes.Field("halfHeight");
  if (!field.empty()) {
    float value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be consumed, so "600px" is refused just like "0" or "-5", and the
    // default stays.
    if (error != std::errc() || end != field.data() + field.size() || value <= 0)
      spdlog::error("camera view {}: halfHeight \"{}\" is not a positive number; it shows the whole picture",
                    GetObject().Name(), field);
    else
      halfHeight_ = value;
  }
  stamp_ = NextStamp();
}

void CameraView::OnActivate() {
  stamp_ = NextStamp();
}

}  // namespace frontend
