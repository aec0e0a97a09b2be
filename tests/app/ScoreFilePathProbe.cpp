// Prints, byte for byte, the score file's path as start-up works it out for this executable.
#include <QCoreApplication>

#include <cstdio>

#include "ScoreFilePath.h"

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);  // as in the game, which has its application first
    const std::string path = corvella::ScoreFilePath();
    std::fwrite(path.data(), 1, path.size(), stdout);
    return 0;
}
