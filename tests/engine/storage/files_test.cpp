/*
 * Checks a file store bound to one folder: how it reads, writes, lists, moves and deletes by
 * relative name, which names it refuses, and what a killed writer leaves behind. The FilesTest
 * cases share a fixture with a data folder under a temporary root, and several look at the disk
 * directly as well as through Files. Temporary files starting with .cw-write- link three of them:
 * such names are refused, are absent from listings after a kill, and are removed once old when the
 * folder is opened. The last test works out the default data path from a made-up environment.
 */
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

class FilesTest : public ::testing::Test {
protected:
    testing_support::TempAssets temp;
    // Built from temp, and files from root, so the order of these members matters.
    std::filesystem::path root = temp.Root() / "data"; // not there until the first write
    Files files{root};
};

TEST_F(FilesTest, WritesReadsAndListsByName) {
    // A missing file gives no value at all, which differs from the empty text that an empty file
    // gives further down.
    EXPECT_FALSE(files.Read("1.txt"));
    EXPECT_TRUE(files.List().empty());

    // The length is given because of the zero byte in the middle; without it the string would end
    // after two bytes. Binary data has to come back whole.
    const std::string bytes("\xff\xd8\0jpeg", 7);
    ASSERT_TRUE(files.Write("Thumbnails/3.jpg", bytes));
    ASSERT_TRUE(files.Write("2.txt", "old"));
    ASSERT_TRUE(files.Write("2.txt", "new"));
    ASSERT_TRUE(files.Write("1.txt", ""));
    EXPECT_EQ(files.Read("Thumbnails/3.jpg"), bytes);
    EXPECT_EQ(files.Read("2.txt"), "new");
    EXPECT_EQ(files.Read("1.txt"), "");
    EXPECT_TRUE(files.FolderExists("Thumbnails"));
    EXPECT_TRUE(files.FolderExists(""));
    // Sorted by name although 2.txt was written first. The Thumbnails folder is left out, since
    // only files are listed.
    EXPECT_EQ(files.List(), (std::vector<std::string>{"1.txt", "2.txt"}));
    EXPECT_EQ(files.List("Thumbnails"), std::vector<std::string>{"3.jpg"});
    EXPECT_EQ(files.PathOf("Thumbnails/3.jpg"), root / "Thumbnails" / "3.jpg");

    // The first call creates the file, the second adds to its end.
    ASSERT_TRUE(files.Append("log.txt", "a\n"));
    ASSERT_TRUE(files.Append("log.txt", "b\n"));
    EXPECT_EQ(files.Read("log.txt"), "a\nb\n");

    // The same bytes by path, as the tools read their arguments; a folder or a missing file is nothing.
    EXPECT_EQ(ReadFileAt(root / "Thumbnails" / "3.jpg"), bytes);
    EXPECT_EQ(ReadFileAt(root / "1.txt"), "");
    EXPECT_FALSE(ReadFileAt(root / "missing.txt"));
    EXPECT_FALSE(ReadFileAt(root / "Thumbnails"));
}

TEST_F(FilesTest, DeletesAndMoves) {
    ASSERT_TRUE(files.Write("1.txt", "one"));
    ASSERT_TRUE(files.Write("Thumbnails/1.jpg", "picture"));
    ASSERT_TRUE(files.Write("7.txt", "seven"));

    EXPECT_TRUE(files.Move("1.txt", "7.txt")); // replaces
    EXPECT_EQ(files.Read("7.txt"), "one");
    EXPECT_FALSE(files.Exists("1.txt"));
    EXPECT_FALSE(files.Move("1.txt", "8.txt")); // nothing to move
    // Neither Old nor Old/Thumbnails exists yet, so the move has to make them.
    EXPECT_TRUE(files.Move("Thumbnails/1.jpg", "Old/Thumbnails/4.jpg"));
    EXPECT_EQ(files.Read("Old/Thumbnails/4.jpg"), "picture");

    EXPECT_TRUE(files.Delete("7.txt"));
    EXPECT_FALSE(files.Delete("7.txt"));
    EXPECT_FALSE(files.Delete("Old")); // a folder is not a file
    EXPECT_TRUE(files.DeleteFolder("Old"));
    EXPECT_FALSE(files.FolderExists("Old"));
    EXPECT_FALSE(files.DeleteFolder("Old"));
    // The empty name stands for the root itself. FolderExists accepts it, but deleting it is
    // refused, so the root is still there afterwards.
    EXPECT_FALSE(files.DeleteFolder(""));
    EXPECT_TRUE(std::filesystem::is_directory(root));
}

TEST_F(FilesTest, NoNameReachesOutsideTheFolder) {
    std::filesystem::create_directories(root);
    // Put beside the data folder so that ../outside.txt leads to a real file, and a name that got
    // through would change or reveal it.
    std::ofstream(temp.Root() / "outside.txt") << "keep";
    ASSERT_TRUE(files.Write("sub/m.txt", "m"));

    using namespace std::string_view_literals;
    // The sv suffix keeps the zero byte in the name; as a plain literal it would end at "nul",
    // which has nothing wrong with it. sub/../../outside.txt starts inside but climbs one level
    // above the root. The last name is refused because its prefix is kept for temporary files.
    const std::string_view refused[] = {""sv,
                                        "../outside.txt",
                                        "sub/../../outside.txt",
                                        "/etc/passwd",
                                        "a//b",
                                        "./x",
                                        "a/.",
                                        "sub/..",
                                        "..",
                                        "sub/",
                                        "a\\..\\b",
                                        "tab\there",
                                        "nul\0x"sv,
                                        ".cw-write-123456"};
    for (std::string_view name : refused) {
        SCOPED_TRACE(std::string(name));
        EXPECT_FALSE(Files::IsValidName(name));
        EXPECT_FALSE(files.Write(name, "x"));
        EXPECT_FALSE(files.Append(name, "x"));
        EXPECT_FALSE(files.Read(name));
        EXPECT_FALSE(files.Exists(name));
        EXPECT_FALSE(files.Delete(name));
        // Only the target is bad here. The source must survive every refused move, which the read
        // after the loop confirms.
        EXPECT_FALSE(files.Move("sub/m.txt", name));
        EXPECT_FALSE(files.PathOf(name));
    }
    EXPECT_FALSE(files.DeleteFolder(".."));
    EXPECT_EQ(files.Read("sub/m.txt"), "m");
    std::ifstream in(temp.Root() / "outside.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep");
    // Also catches a file that some refused name had created next to the data folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Root()), {}), 2); // data/ and outside.txt

    // Close to the refused ones but allowed: a leading dot or three dots are fine as long as no
    // whole part is "." or "..".
    for (std::string_view name : {"1.txt", "12_4.txt", "Thumbnails/3.jpg", ".hidden", "a b.txt", "...x"})
        EXPECT_TRUE(Files::IsValidName(name)) << name;
}

// A process killed at any moment of a write leaves the old file or the new one, whole.
TEST_F(FilesTest, AKillInMidWriteLeavesOldOrNew) {
    constexpr size_t SIZE = 4 << 20; // large enough that a kill often lands inside a write
    ASSERT_TRUE(files.Write("slot.txt", std::string(SIZE, 'a')));
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot run on into the test's own code; only
            // the kill ends it. Each write uses a single letter, and a mixed file would therefore
            // show two.
            for (char letter = 'b';; letter = letter == 'z' ? 'b' : char(letter + 1))
                files.Write("slot.txt", std::string(SIZE, letter));
        }
        // Waits from 2 ms in round 0 up to 18.5 ms in round 11, so the kills land at different
        // points of a write.
        usleep(useconds_t(2000 + round * 1500));
        kill(child, SIGKILL);
        // Collects the child, so it is certainly gone before the file is read.
        waitpid(child, nullptr, 0);

        const auto text = files.Read("slot.txt");
        ASSERT_TRUE(text);
        ASSERT_EQ(text->size(), SIZE);
        // Looks for any letter other than the first one. The size check before it catches a file
        // cut short.
        EXPECT_EQ(text->find_first_not_of(text->front()), std::string::npos) << "mixed contents in round " << round;
    }
    EXPECT_EQ(files.List(), std::vector<std::string>{"slot.txt"}); // no stray temporary file shows
}

// What a killed write left behind goes when the folder is next opened; a write that may still be under
// way in another process, and every other file, stay.
TEST_F(FilesTest, OpeningTheFolderRemovesWhatKilledWritesLeft) {
    ASSERT_TRUE(files.Write("Thumbnails/3.jpg", "picture"));
    // The time is set after the text is written and the stream closed, because writing would make
    // the file new again.
    const auto left = [&](const std::filesystem::path& name, int ageSeconds) {
        std::ofstream(root / name) << "half a file";
        std::filesystem::last_write_time(root / name, std::filesystem::file_time_type::clock::now() -
                                                          std::chrono::seconds(ageSeconds));
    };
    // Just past the age limit, while the file of 1 second is well within it and has to stay. The
    // second leftover shows that subfolders are cleaned too.
    left(".cw-write-aB3dEf", Files::STALE_AFTER + 5);
    left("Thumbnails/.cw-write-Zz9yXx", 3600);
    left(".cw-write-fresh1", 1);
    // Has an r where the temporary prefix has its last hyphen, so matching on .cw-write alone
    // would wrongly remove it.
    left(".cw-writer-notes", 3600); // not one of ours

    // Opening alone does the cleaning; no other call is made before the checks.
    Files reopened{root};
    EXPECT_FALSE(std::filesystem::exists(root / ".cw-write-aB3dEf"));
    EXPECT_FALSE(std::filesystem::exists(root / "Thumbnails/.cw-write-Zz9yXx"));
    EXPECT_TRUE(std::filesystem::exists(root / ".cw-write-fresh1"));
    EXPECT_TRUE(std::filesystem::exists(root / ".cw-writer-notes"));
    EXPECT_EQ(reopened.Read("Thumbnails/3.jpg"), "picture");
    Files{temp.Root() / "nowhere"}; // a folder that is not there yet is fine
}

TEST(DataFolder, FollowsTheDataHomeRule) {
    // An absolute XDG_DATA_HOME wins over HOME. A relative one is passed over as if it were not
    // set, so the second case gives the same folder as the third.
    const std::pair<std::map<std::string, std::string, std::less<>>, std::filesystem::path> cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/kid"}}, "/data/cogwrights"},
        {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/kid"}}, "/home/kid/.local/share/cogwrights"},
        {{{"HOME", "/home/kid"}}, "/home/kid/.local/share/cogwrights"},
    };
    // The variables come from the fixed map, so the result does not depend on the machine running
    // the test.
    for (const auto& [env, folder] : cases) EXPECT_EQ(DataFolder::Default(Environment::Fixed(env)), folder);
}

} // namespace
} // namespace engine
