#pragma once

#include <string>

#include "FileDescriptor.h"

namespace corvella {

// Where the score file is, its links followed (see FindScoreFile): the folder that holds it, open,
// and the file's name in it, which may be missing, or be anything. Every later step reaches the
// file from `folder`, never by a path, so a name swapped for a link meanwhile is never followed.
struct ScoreFilePlace {
    FileDescriptor folder;        // open for reading where the player may, otherwise as a path
    bool folderReadable = false;  // `folder` may be flushed
    std::string name;             // one name, no slash
    std::string shown;            // the file's path as the messages name it, the file system's bytes
};

}  // namespace corvella
