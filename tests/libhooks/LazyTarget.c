/* A library for the stub tests: calls of every argument kind, and a state
   that shows what ran before a call. */
#include <stdarg.h>
#include <stdio.h>

#define LAZYTEST_API __attribute__((visibility("default")))

static int offset;

LAZYTEST_API void lazytest_set_offset(int value) {
  offset = value;
}

/* Eight integers: two of them on the stack. */
LAZYTEST_API long lazytest_sum(int a, int b, int c, int d, int e, int f, int g, int h) {
  return offset + a + 2L * b + 3L * c + 4L * d + 5L * e + 6L * f + 7L * g + 8L * h;
}

/* Floating-point arguments and result, mixed with integer ones. */
LAZYTEST_API double lazytest_mix(double a, int b, double c, const char *d, double e, double f,
                                 double g, double h, double i, double j) {
  return a - b * c + (d != NULL ? d[0] : 0) + e * 2 + f * 3 + g * 4 + h * 5 + i * 6 + j * 7;
}

/* A variable argument list, which takes the count of vector registers used. */
LAZYTEST_API int lazytest_format(char *out, unsigned long size, const char *format, ...) {
  va_list args;
  va_start(args, format);
  const int written = vsnprintf(out, size, format, args);
  va_end(args);
  return written;
}
