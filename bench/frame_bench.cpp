// The window's per-frame work: the whole indexed screen through the palette into RGBA.
#include <benchmark/benchmark.h>

#include "platform/frame.h"

namespace {

void BM_IndexedFrameToRgba(benchmark::State& state) {
  std::vector<uint8_t> pixels(size_t{velmor::screen_width} * velmor::screen_height);
  // Since 7 is odd, i * 7 modulo 256 visits every palette index within any 256 consecutive pixels,
  // so the conversion is timed over the whole palette.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 + i / 1620);
  const auto& palette = velmor::default_palette();
  // Four output bytes per screen pixel, one each for R, G, B and A.
  std::vector<uint8_t> rgba(pixels.size() * 4);
  for (auto _ : state) {
    velmor::indexed_to_rgba(pixels, palette, rgba.data());
    benchmark::DoNotOptimize(rgba.data());
    benchmark::ClobberMemory();
  }
  // Throughput counts the indexed input, one byte per pixel, not the four-times-larger RGBA
  // output.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(pixels.size()));
}
BENCHMARK(BM_IndexedFrameToRgba)->Unit(benchmark::kMicrosecond);

}  // namespace
