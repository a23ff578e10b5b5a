// CStagedFile: a new file that takes its target's place only when whole.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/afx/afx.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Writes text to the staged file through a CFile, as a saving caller does.
void WriteStaged(const CStagedFile& staged, const std::string& text)
{
    CFile f(staged.GetTempPath(), CFile::modeCreate | CFile::modeWrite);
    f.Write(text.data(), static_cast<UINT>(text.size()));
    f.Close();
}

mode_t Mode(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace

// Publishing puts the written file under the target's name; the temporary
// file, in the target's folder until then, is gone.
TEST(StagedFile, PublishPutsTheWholeFileInPlace)
{
    struct Case {
        const char* what;
        bool bOld;      // a file is there before
        BOOL bReplace;
    } const cases[] = {
        {"a new name, replacing", false, TRUE},
        {"a new name, not replacing", false, FALSE},
        {"over an old file", true, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string target = dir / "out.sec";
        if (c.bOld)
            WriteAll(target, "old bytes, more of them than the new");
        CStagedFile staged;
        ASSERT_TRUE(staged.Open(target.c_str()));
        EXPECT_EQ(fs::path(staged.GetTempPath().str()).parent_path(), fs::path(dir.Path()));
        EXPECT_EQ(dir.Names().size(), c.bOld ? 2u : 1u);
        if (c.bOld) {
            EXPECT_EQ(ReadAll(target), "old bytes, more of them than the new");
        }
        WriteStaged(staged, "new");
        staged.Publish(c.bReplace);
        EXPECT_EQ(ReadAll(target), "new");
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"out.sec"});
        EXPECT_TRUE(staged.GetTempPath().IsEmpty());
    }
}

// Replacing keeps the permission bits of the file replaced.
TEST(StagedFile, ReplacingKeepsThePermissionBits)
{
    TempDir dir;
    const std::string target = dir / "kept.sec";
    for (mode_t mode : {0640u, 0600u, 0755u}) {
        SCOPED_TRACE(mode);
        WriteAll(target, "old");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        CStagedFile staged;
        ASSERT_TRUE(staged.Open(target.c_str()));
        WriteStaged(staged, "new");
        staged.Publish(TRUE);
        EXPECT_EQ(ReadAll(target), "new");
        EXPECT_EQ(Mode(target), mode);
    }
}

// Without replacing, a name that is taken when the file is published (a file
// that appeared after Open, or a link to nothing) keeps what is there, and
// the temporary file goes.
TEST(StagedFile, ANameTakenMeanwhileIsKept)
{
    TempDir dir;
    const std::string target = dir / "taken.xlsx";
    struct Case {
        const char* what;
        bool bLink;
    } const cases[] = {{"a file that appeared", false}, {"a link to nothing", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CStagedFile staged;
        ASSERT_TRUE(staged.Open(target.c_str()));
        WriteStaged(staged, "new");
        if (c.bLink)
            fs::create_symlink(dir / "nowhere", target);
        else
            WriteAll(target, "theirs");
        try {
            staged.Publish(FALSE);
            ADD_FAILURE() << "published";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, CFileException::accessDenied);
            EXPECT_EQ(e.m_lOsError, EEXIST);
        }
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"taken.xlsx"});
        if (c.bLink) {
            EXPECT_TRUE(fs::is_symlink(target));
        } else {
            EXPECT_EQ(ReadAll(target), "theirs");
        }
        fs::remove(target);
    }
}

// A file written only in part, or not published, never takes the target's
// place: the target keeps its bytes and no temporary file stays.
TEST(StagedFile, AFailedWriteLeavesTheTargetAsItWas)
{
    TempDir dir;
    const std::string target = dir / "whole.sec";
    WriteAll(target, std::string(3000, 'o'));
    {
        CStagedFile staged;
        ASSERT_TRUE(staged.Open(target.c_str()));
        const std::string big(5000, 'n');
        ScopedFileSizeLimit limit(2000);
        CFile f(staged.GetTempPath(), CFile::modeCreate | CFile::modeWrite);
        EXPECT_THROW(f.Write(big.data(), static_cast<UINT>(big.size())), CFileException);
        EXPECT_EQ(fs::file_size(staged.GetTempPath().str()), 2000u);
    }
    EXPECT_EQ(ReadAll(target), std::string(3000, 'o'));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"whole.sec"});

    CStagedFile staged;
    ASSERT_TRUE(staged.Open(target.c_str()));
    WriteStaged(staged, "new");
    staged.Discard();
    EXPECT_THROW(staged.Publish(TRUE), CFileException);
    EXPECT_EQ(ReadAll(target), std::string(3000, 'o'));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"whole.sec"});
}

// Open fails, and makes nothing, where opening the target for writing would.
TEST(StagedFile, OpenFailsWhereTheTargetCannotBeWritten)
{
    TempDir dir;
    WriteAll(dir / "plain", "not a folder");
    fs::create_directory(dir / "folder");
    struct Case {
        std::string target;
        int cause;
    } const cases[] = {
        {dir / "missing/out.sec", CFileException::fileNotFound},
        {dir / "plain/out.sec", CFileException::badPath},
        {dir / "folder", CFileException::accessDenied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        CStagedFile staged;
        CFileException e;
        EXPECT_FALSE(staged.Open(c.target.c_str(), &e));
        EXPECT_EQ(e.m_cause, c.cause);
        EXPECT_EQ(e.m_strFileName, c.target);
        EXPECT_TRUE(staged.GetTempPath().IsEmpty());
    }
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"folder", "plain"}));
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
}

// A file its user may not write is refused as opening it would be. Root may
// write any file: the check runs in a child that gives up root first.
TEST(StagedFile, AFileThatMayNotBeWrittenIsRefused)
{
    TempDir dir;
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
    const std::string target = dir / "read-only.sec";
    WriteAll(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        CStagedFile staged;
        CFileException e;
        const bool bRefused = !staged.Open(target.c_str(), &e) && e.m_cause == CFileException::accessDenied;
        ::_exit(bRefused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"read-only.sec"});
}
