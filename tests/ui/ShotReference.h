// A window's picture held against a kept reference picture: both reduced to a quarter of their
// size, so that a few pixels of a glyph's edge do not matter but a screen that draws nothing, or
// draws its windows twice, does.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace shot_reference {

// Pixels as red, green, blue, alpha bytes, row after row from the top.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* at(int x, int y) { return rgba.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4; }
  const std::uint8_t* at(int x, int y) const {
    return rgba.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
  }
  static Picture Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Picture picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4)};
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        std::uint8_t* p = picture.at(x, y);
        p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
      }
    return picture;
  }
};

// The picture of a PNG file; empty when it cannot be read.
inline Picture Load(const std::string& path) {
  Picture picture;
  SDL_Surface* read = IMG_Load(path.c_str());
  if (!read) return picture;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(read);
  if (!rgba) return picture;
  picture.width = rgba->w;
  picture.height = rgba->h;
  picture.rgba.resize(std::size_t(rgba->w) * std::size_t(rgba->h) * 4);
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch),
                std::size_t(rgba->w) * 4, picture.rgba.data() + std::size_t(y) * std::size_t(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return picture;
}

inline bool Save(const Picture& picture, const std::string& path) {
  if (picture.empty()) return false;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width, picture.height,
                                         32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

// Each square of factor × factor pixels becomes their mean; a last part square takes what it has.
inline Picture Reduce(const Picture& picture, int factor = 4) {
  Picture reduced;
  if (picture.empty() || factor < 1) return reduced;
  reduced.width = (picture.width + factor - 1) / factor;
  reduced.height = (picture.height + factor - 1) / factor;
  reduced.rgba.resize(std::size_t(reduced.width) * std::size_t(reduced.height) * 4);
  for (int y = 0; y < reduced.height; ++y)
    for (int x = 0; x < reduced.width; ++x) {
      unsigned sum[4] = {0, 0, 0, 0};
      unsigned count = 0;
      for (int sy = y * factor; sy < std::min(picture.height, (y + 1) * factor); ++sy)
        for (int sx = x * factor; sx < std::min(picture.width, (x + 1) * factor); ++sx, ++count)
          for (int c = 0; c < 4; ++c) sum[c] += picture.at(sx, sy)[c];
      for (int c = 0; c < 4; ++c) reduced.at(x, y)[c] = std::uint8_t((sum[c] + count / 2) / count);
    }
  return reduced;
}

// How far apart two pictures of the same size are.
struct Difference {
  bool sameSize = false;
  // The share of pixels one of whose colours differs by more than the pixel tolerance.
  double differingShare = 1;
  // The mean over every pixel of its largest colour difference, 0 to 255.
  double meanDifference = 255;
};

// A pixel differs when one of its colours differs by more than this (out of 255).
constexpr int kPixelTolerance = 24;
// Two pictures match while no more than this share of their pixels differ.
constexpr double kDifferingShare = 0.005;

inline Difference Compare(const Picture& actual, const Picture& reference) {
  Difference difference;
  if (actual.empty() || actual.width != reference.width || actual.height != reference.height) return difference;
  difference.sameSize = true;
  std::size_t differing = 0;
  double total = 0;
  for (int y = 0; y < actual.height; ++y)
    for (int x = 0; x < actual.width; ++x) {
      int largest = 0;
      for (int c = 0; c < 3; ++c)
        largest = std::max(largest, std::abs(int(actual.at(x, y)[c]) - int(reference.at(x, y)[c])));
      if (largest > kPixelTolerance) ++differing;
      total += largest;
    }
  double pixels = double(actual.width) * double(actual.height);
  difference.differingShare = double(differing) / pixels;
  difference.meanDifference = total / pixels;
  return difference;
}

inline bool Matches(const Difference& difference) {
  return difference.sameSize && difference.differingShare <= kDifferingShare;
}

inline std::string Describe(const Difference& difference) {
  std::ostringstream text;
  if (!difference.sameSize) return "the pictures differ in size";
  text << difference.differingShare * 100 << "% of the reduced pixels differ (at most " << kDifferingShare * 100
       << "% may), mean difference " << difference.meanDifference;
  return text.str();
}

// Whether the references are being written anew rather than compared with.
inline bool Rewriting() {
  const char* value = std::getenv("PELLMOOR_UPDATE_REFERENCES");
  return value && *value && std::string(value) != "0";
}

// The full-size picture at `shotPath` against the reference of that name; a failure names both
// files and keeps the reduced picture beside the shot, for a person to look at them side by side.
inline ::testing::AssertionResult MatchesReference(const std::string& shotPath, const std::string& name) {
  Picture reduced = Reduce(Load(shotPath));
  if (reduced.empty()) return ::testing::AssertionFailure() << "cannot read the shot " << shotPath;
  std::filesystem::path reference = std::filesystem::path(PELLMOOR_REFERENCE_DIR) / name;
  if (Rewriting()) {
    if (!Save(reduced, reference.string())) return ::testing::AssertionFailure() << "cannot write " << reference;
    return ::testing::AssertionSuccess();
  }
  Picture kept = Load(reference.string());
  if (kept.empty())
    return ::testing::AssertionFailure() << "no reference picture " << reference
                                         << "; PELLMOOR_UPDATE_REFERENCES=1 writes it from this run";
  Difference difference = Compare(reduced, kept);
  if (Matches(difference)) return ::testing::AssertionSuccess();
  std::string reducedPath = shotPath + ".reduced.png";
  Save(reduced, reducedPath);
  return ::testing::AssertionFailure() << shotPath << " against " << reference << ": " << Describe(difference)
                                       << " (reduced shot: " << reducedPath << ")";
}

}  // namespace shot_reference
