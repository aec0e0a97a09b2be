#pragma once

#include <string>

namespace corvella {

// Where the high scores live: "Corvella.ini" in the folder of the running executable (after links
// to it are followed), as the bytes the file system uses. No text conversion happens on the way,
// so a folder whose name is not valid UTF-8 is still found.
std::string ScoreFilePath();

}  // namespace corvella
