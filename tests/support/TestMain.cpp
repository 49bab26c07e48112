// Shared main of every GoogleTest program: each process gets its own
// temporary HOME and XDG folders and the offscreen Qt platform.
#include "TemporaryHome.h"

#include <gtest/gtest.h>

int main(int argc, char **argv) {
  if (!tamsel::test::useTemporaryHome())
    return 2;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
