#pragma once

#include <functional>
#include <optional>
#include <string>

namespace corvella::testing {

// Runs `work` where file permission bits are enforced and returns what it returned. Root ignores
// them, so when the tests run as root `work` runs in a child process as the user "nobody" (uid
// and gid 65534); otherwise it runs here. Nothing when the child could not drop its privileges or
// cannot reach `folder` (a folder above it closed to other users, as in some chroots);
// "<child failed>" when it did not finish normally.
std::optional<std::string> RunWithPermissionsEnforced(const std::string& folder,
                                                      const std::function<std::string()>& work);

}  // namespace corvella::testing
