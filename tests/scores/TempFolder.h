#pragma once

#include <string>

namespace corvella::testing {

// A fresh empty folder for one test in the system's temporary folder, open to every user (mode
// 0755) so a test can also act in it as an unprivileged user. Removed with everything in it when
// the test ends, whatever modes the test left behind and whatever bytes the names inside hold.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // The path of `name` inside the folder.
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

}  // namespace corvella::testing
