// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/web/canvas_packet.h"

namespace platform::web {

namespace {

// Flattens rectangles of a 32-bit picture into one block of words, and copies such a block into a
// mirror canvas. Packing takes its rectangles as given; unpacking checks all sizes before it
// touches the mirror or the output list. Rectangles and pixels form two separate runs in the same
// order, so the reader can check every rectangle first and then take the pixels off the front.
constexpr std::size_t HeaderWords = 3;
constexpr std::size_t RectWords = 4;

// Needs Right >= Left and Bottom >= Top: a negative difference would turn into a huge unsigned
// number.
std::size_t PixelsOf(const TRect& rect) {
  return std::size_t(rect.Right - rect.Left) * std::size_t(rect.Bottom - rect.Top);
}

TRect RectAt(std::span<const std::uint32_t> words) {
  // The cast brings negative coordinates back as negative, 0xFFFFFFFF as -1, so the bounds test
  // can refuse them.
  const auto value = [&](std::size_t i) { return static_cast<std::int32_t>(words[i]); };
  return {value(0), value(1), value(2), value(3)};
}

// The pixel words the rectangles need, or SIZE_MAX where one lies outside
// or they need more than `available`.
std::size_t PixelWordsNeeded(std::span<const std::uint32_t> rects, std::int32_t width,
                             std::int32_t height, std::size_t available) {
  std::size_t total = 0;
  for (std::size_t at = 0; at < rects.size(); at += RectWords) {
    const TRect rect = RectAt(rects.subspan(at, RectWords));
    // `total` never exceeds `available`, so the subtraction cannot wrap, and comparing with what
    // is left avoids an overflowing sum.
    if (rect.IsEmpty() || rect.Left < 0 || rect.Top < 0 || rect.Right > width ||
        rect.Bottom > height || PixelsOf(rect) > available - total)
      return SIZE_MAX;
    total += PixelsOf(rect);
  }
  return total;
}

}  // namespace

void PackImageRects(const TImageIn& image, const std::vector<TRect>& rects,
                    std::vector<std::uint32_t>& packet) {
  packet.clear();
  // Two rectangles of 2x3 and 1x1 pixels take 3 + 8 + 7 = 18 words.
  std::size_t words = HeaderWords + RectWords * rects.size();
  for (const TRect& rect : rects) words += PixelsOf(rect);
  packet.reserve(words);  // a whole picture at once, not in doublings
  packet.push_back(static_cast<std::uint32_t>(image.Width));
  packet.push_back(static_cast<std::uint32_t>(image.Height));
  packet.push_back(static_cast<std::uint32_t>(rects.size()));
  for (const TRect& rect : rects)
    for (const std::int32_t value : {rect.Left, rect.Top, rect.Right, rect.Bottom})
      packet.push_back(static_cast<std::uint32_t>(value));
  for (const TRect& rect : rects) {
    const std::size_t columns = std::size_t(rect.Right - rect.Left);
    for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
      // The stride counts pixels, not bytes, and may exceed the width; the rectangles must lie
      // inside the image, as nothing here clips them.
      const std::uint32_t* row =
          image.Bits + std::size_t(y) * std::size_t(image.Stride) + std::size_t(rect.Left);
      packet.insert(packet.end(), row, row + columns);
    }
  }
}

void PackCanvasRects(const TCanvas& canvas, const std::vector<TRect>& rects,
                     std::vector<std::uint32_t>& packet) {
  PackImageRects({canvas.Bits(), canvas.Width(), canvas.Height(), canvas.Width()}, rects, packet);
}

bool UnpackCanvasRects(std::span<const std::uint32_t> packet, TCanvas& mirror,
                       std::vector<TRect>& copied) {
  if (packet.size() < HeaderWords) return false;
  const auto width = static_cast<std::int32_t>(packet[0]);
  const auto height = static_cast<std::int32_t>(packet[1]);
  const std::size_t count = packet[2];
  if (width < 0 || height < 0 || width > MaxMirrorSide || height > MaxMirrorSide) return false;
  // Dividing the words present, rather than multiplying the count, keeps a huge count from
  // overflowing. A packet of 18 words has room for (18 - 3) / 4 = 3 rectangles at most.
  if (count > (packet.size() - HeaderWords) / RectWords) return false;
  const std::span<const std::uint32_t> rectWords = packet.subspan(HeaderWords, count * RectWords);
  std::span<const std::uint32_t> pixels = packet.subspan(HeaderWords + rectWords.size());
  // Equality refuses surplus words as well as missing ones, and SIZE_MAX matches no real span.
  if (PixelWordsNeeded(rectWords, width, height, pixels.size()) != pixels.size()) return false;
  // At an unchanged size the mirror keeps its earlier pixels outside the rectangles.
  if (width != mirror.Width() || height != mirror.Height()) mirror.Resize(width, height);
  copied.clear();
  for (std::size_t at = 0; at < rectWords.size(); at += RectWords) {
    const TRect rect = RectAt(rectWords.subspan(at, RectWords));
    mirror.CopyIn(rect, pixels.first(PixelsOf(rect)));
    pixels = pixels.subspan(PixelsOf(rect));
    copied.push_back(rect);
  }
  return true;
}

}  // namespace platform::web
