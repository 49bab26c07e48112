/*
 * Wraps single-precision real FFTW transforms of one fixed size. The constructor allocates both
 * buffers and plans under a process-wide mutex. `forward` zero-pads or truncates the input and
 * returns n/2+1 bins. `inverse` zero-fills missing bins and scales by 1/n, so `forward` followed
 * by `inverse` returns the input. Both transforms run through the same two buffers held by the
 * instance.
 */
#include "Fft.h"

#include <fftw3.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>

namespace brelsim {

namespace {

// Making and destroying plans is not thread-safe in the transform library; running them is.
std::mutex &planMutex() {
  static std::mutex mutex;
  return mutex;
}

} // namespace

size_t nextPowerOfTwo(size_t n) {
  // Examples: 0 gives 1, 5 gives 8, and 8 stays 8.
  size_t p = 1;
  while (p < n)
    p <<= 1;
  return p;
}

struct RealFft::Plans {
  float *samples = nullptr;
  fftwf_complex *bins = nullptr;
  fftwf_plan forward = nullptr;
  fftwf_plan inverse = nullptr;
};

// Sizes 0 and 1 become 2. On allocation failure, both buffers are freed and `bad_alloc` is thrown.
RealFft::RealFft(size_t size) : n(std::max<size_t>(size, 2)), plans(std::make_unique<Plans>()) {
  std::lock_guard lock(planMutex());
  plans->samples = fftwf_alloc_real(n);
  plans->bins = fftwf_alloc_complex(n / 2 + 1);
  if (plans->samples == nullptr || plans->bins == nullptr) {
    fftwf_free(plans->samples);
    fftwf_free(plans->bins);
    throw std::bad_alloc();
  }
  const int length = static_cast<int>(n);
  // FFTW_ESTIMATE plans without overwriting the buffers.
  plans->forward = fftwf_plan_dft_r2c_1d(length, plans->samples, plans->bins, FFTW_ESTIMATE);
  plans->inverse = fftwf_plan_dft_c2r_1d(length, plans->bins, plans->samples, FFTW_ESTIMATE);
}

RealFft::~RealFft() {
  std::lock_guard lock(planMutex());
  fftwf_destroy_plan(plans->forward);
  fftwf_destroy_plan(plans->inverse);
  fftwf_free(plans->samples);
  fftwf_free(plans->bins);
}

std::vector<std::complex<float>> RealFft::forward(const float *samples, size_t count) {
  // Longer input is truncated. Example: with n = 8 and 5 samples, three zeros are appended.
  count = std::min(count, n);
  // An empty input may come as a null pointer, which memcpy must not see.
  if (count > 0)
    std::memcpy(plans->samples, samples, count * sizeof(float));
  std::fill(plans->samples + count, plans->samples + n, 0.0f);
  fftwf_execute(plans->forward);
  std::vector<std::complex<float>> out(n / 2 + 1);
  std::memcpy(static_cast<void *>(out.data()), plans->bins, out.size() * sizeof(fftwf_complex));
  return out;
}

std::vector<float> RealFft::inverse(const std::vector<std::complex<float>> &bins) {
  const size_t count = std::min(bins.size(), n / 2 + 1);
  if (count > 0)
    std::memcpy(plans->bins, bins.data(), count * sizeof(fftwf_complex));
  // The fill runs over floats, two per complex bin.
  std::fill(reinterpret_cast<float *>(plans->bins + count),
            reinterpret_cast<float *>(plans->bins + n / 2 + 1), 0.0f);
  fftwf_execute(plans->inverse); // overwrites the bins
  std::vector<float> out(plans->samples, plans->samples + n);
  // FFTW's inverse is unnormalised. Example: with n = 4, the bins of [1,0,0,0] are all 1, which
  // the inverse turns into 4 and the scale brings back to 1.
  const float scale = 1.0f / static_cast<float>(n);
  for (float &v : out)
    v *= scale;
  return out;
}

} // namespace brelsim
