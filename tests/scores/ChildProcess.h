#pragma once

#include <functional>
#include <optional>
#include <string>

namespace corvella::testing {

// Runs `work` in a child process and returns what it returned. `setup` runs first in the child
// (mounting, switching users); when it returns false the work is skipped and the result is
// nothing. The child is ended by SIGALRM after `deadlineSeconds`, so work that blocks fails the
// test at once instead of hanging it; "<child failed>" stands for a child that did not finish.
std::optional<std::string> RunInChild(const std::function<bool()>& setup,
                                      const std::function<std::string()>& work,
                                      unsigned deadlineSeconds = 30);

// Switches the calling process to the user "nobody" (uid and gid 65534). False when that fails
// or when nobody cannot reach `folder` (a folder above it closed to other users, as in some
// chroots).
bool BecomeNobody(const std::string& folder);

// Runs `work` where file permission bits are enforced and returns what it returned. Root ignores
// them, so when the tests run as root `work` runs in a child process as the user nobody;
// otherwise it runs here. Nothing when the child could not become nobody.
std::optional<std::string> RunWithPermissionsEnforced(const std::string& folder,
                                                      const std::function<std::string()>& work);

// The message a test skips with when RunWithPermissionsEnforced gave nothing.
inline constexpr const char* kNoUnprivilegedUser =
    "running as root, and the user nobody cannot be switched to or cannot reach the test folder";

}  // namespace corvella::testing
