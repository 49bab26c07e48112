// Real-input discrete Fourier transforms of one size.
#pragma once

#include <complex>
#include <cstddef>
#include <memory>
#include <vector>

namespace brelsim {

size_t nextPowerOfTwo(size_t n);

// Plans and buffers of one transform size. Buffers come from the transform library's own
// allocator, so a size always gets the same plan and results repeat to the bit. One object
// serves one thread at a time.
class RealFft {
public:
  explicit RealFft(size_t size);
  ~RealFft();
  RealFft(const RealFft &) = delete;
  RealFft &operator=(const RealFft &) = delete;

  size_t size() const { return n; }
  // The size / 2 + 1 bins of `count` samples, zero-padded to the size.
  std::vector<std::complex<float>> forward(const float *samples, size_t count);
  // The size samples of size / 2 + 1 bins, scaled so that inverse(forward(x)) is x.
  std::vector<float> inverse(const std::vector<std::complex<float>> &bins);

private:
  struct Plans;
  size_t n;
  std::unique_ptr<Plans> plans;
};

} // namespace brelsim
