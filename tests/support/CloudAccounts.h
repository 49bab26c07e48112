#pragma once

// Accounts on the local test cloud, made outside the program's cloud wrapper.

#include <tq.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace tamsel::test {

// An e-mail account the program can then log in to; needs the cloud library
// initialised against the test cloud.
inline void registerCloudAccount(const char *email, const char *password) {
  uint64_t account = 0;
  ASSERT_EQ(tq_session_create(&account, nullptr, 0), 0);
  ASSERT_EQ(tq_user_reg(account, email, password), 0);
  tq_session_destroy(account);
}

} // namespace tamsel::test
