// The generator refuses bad command lines with a usage message and status 2, and reports
// an output file it cannot write with status 1 without leaving anything behind.
#include "generator_run.hpp"

#include <gtest/gtest.h>

namespace quota::dungeon_tool_test {
namespace {

TEST(GeneratorCommandLine, RefusesBadArgumentsWithUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--colour", "red"},            // unknown option
        {"dungeon.txt"},                // a stray word
        {"--levels"},                   // missing value
        {"--output"},
        {"--width", "60", "--seed"},
        {"--levels", "five"},           // not a number
        {"--width", "6O"},
        {"--height", "30x"},
        {"--seed", "-3"},
        {"--seed", "1.5"},
        {"--levels", "0"},              // not positive
        {"--width", "-60"},
        {"--height", "0"},
        {"--width", "19"},              // too small for rooms and doorways
        {"--height", "9"},
        {"--width", "99999999999999999999"},
        {"--levels", "48"},             // more doorways than marker characters
        {"--output", ""},
    };
    const generator_folder folder;
    for (const std::vector<std::string>& arguments : cases) {
        std::string shown;
        for (const std::string& a : arguments) {
            shown += " '" + a + "'";
        }
        const run_result result = folder.run(arguments);
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_NE(result.errors.find("usage: quota-dungeon"), std::string::npos) << shown;
        EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << shown;
    }
}

TEST(GeneratorCommandLine, ReportsAnUnwritableOutputAndLeavesNoFile) {
    const generator_folder folder;
    std::filesystem::create_directory(folder.path() / "taken");
    const std::string cases[] = {
        (folder.path() / "missing" / "dungeon.txt").string(),  // the folder does not exist
        (folder.path() / "taken").string(),                    // a folder has that name
    };
    for (const std::string& output : cases) {
        const run_result result = folder.run({"--seed", "1", "--output", output});
        EXPECT_EQ(result.status, 1) << output;
        EXPECT_NE(result.errors.find(output), std::string::npos) << result.errors;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "taken"));
    // Nothing but the folder made above: no temporary file survives the failed rename.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(GeneratorCommandLine, DefaultsToTheGamesDungeonFile) {
    const generator_folder folder;
    ASSERT_EQ(folder.run({"--seed", "3"}).status, 0);
    const std::string with_defaults = read_file(folder.path() / "dungeon.txt");
    EXPECT_EQ(with_defaults, folder.generate("3", 5, 60, 30));
}

}  // namespace
}  // namespace quota::dungeon_tool_test
