#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ScoreFile.h"
#include "ScoreHelperClient.h"
#include "ScoreStoreChoice.h"

namespace corvella {
namespace {

namespace fs = std::filesystem;

// A game's folder with a file named like the helper in it, and another folder beside it.
class ScoreStoreChoiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "corvella-choice-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        root_ = name;
        fs::create_directories(root_ / "game");
        fs::create_directories(root_ / "copy");
        std::ofstream(Helper()) << "#!/bin/sh\n";
        ::chmod(Helper().c_str(), 0755);
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string Helper() const { return (root_ / "game" / "corvella-scores").string(); }
    std::string Beside(const char* folder) const {
        return (root_ / folder / "Corvella.ini").string();
    }

    fs::path root_;
};

template <typename Kind>
bool Is(const std::unique_ptr<ScoreStore>& store) {
    return dynamic_cast<const Kind*>(store.get()) != nullptr;
}

TEST_F(ScoreStoreChoiceTest, TheGameInTheHelpersFolderKeepsItsScoresThroughTheHelper) {
    EXPECT_TRUE(Is<ScoreHelperClient>(ChooseScoreStore(Beside("game"), Helper(), "/t")));
}

TEST_F(ScoreStoreChoiceTest, ACopyElsewhereKeepsItsScoresBesideItself) {
    EXPECT_TRUE(Is<ScoreFile>(ChooseScoreStore(Beside("copy"), Helper(), "/t")));
}

TEST_F(ScoreStoreChoiceTest, NoHelperConfiguredMeansTheFileBesideTheGame) {
    EXPECT_TRUE(Is<ScoreFile>(ChooseScoreStore(Beside("game"), "", "/t")));
}

TEST_F(ScoreStoreChoiceTest, AHelperThatIsNotThereOrCannotRunIsNotUsed) {
    const std::string missing = (root_ / "game" / "none").string();
    EXPECT_TRUE(Is<ScoreFile>(ChooseScoreStore(Beside("game"), missing, "/t")));
    ::chmod(Helper().c_str(), 0644);
    EXPECT_TRUE(Is<ScoreFile>(ChooseScoreStore(Beside("game"), Helper(), "/t")));
    fs::remove(Helper());
    fs::create_directory(Helper());
    EXPECT_TRUE(Is<ScoreFile>(ChooseScoreStore(Beside("game"), Helper(), "/t")));
}

}  // namespace
}  // namespace corvella
