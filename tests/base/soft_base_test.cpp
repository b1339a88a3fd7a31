/*
 * Tests a set of small platform helpers by driving each one through its public calls and checking
 * the documented return codes: a converter that keeps a wide and a multibyte copy of the same
 * text, a reentrant mutex with a scoped lock, events with auto and manual reset, a thread wrapper
 * with a global start hook, system helpers for libraries, folders, bounded formatting and shell
 * opening, and date-time conversions. Results are mostly 1 for success and 0 for failure, with -1
 * from waits that have no handle and WAIT_TIMEOUT from waits that expire. The thread tests order
 * the procedure against the test thread through the events of a ThreadProbe. The date tests rely
 * on TZ=UTC, so local time equals UTC.
 */
#include "base/compat/sf_winapi.h"
#include "base/sf_date_time.h"
#include "base/sf_event.h"
#include "base/sf_stream_convert.h"
#include "base/sf_system.h"
#include "base/sf_thread.h"
#include "base/sf_tool_mutex.h"
#include "tests/common/test_files.h"
#include "tests/common/test_util.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <cwchar>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace SF_SOFT_BASE;
using testutil::Bytes;

namespace {

// ---------------------------------------------------------------------------------------
// CSFStreamConvert

struct ConvertCase
{
    const char* name;
    std::wstring wide;
    std::string bytes;
};

// Each case pairs a wide text with its byte form. The same bytes are expected under CP_ACP as
// under CP_UTF8, because the loop in the first test checks both code pages against one table.
std::vector<ConvertCase> ValidCases()
{
    // The non-bmp case casts 0x1F600 into a single wchar_t, which holds it unchanged only where
    // wchar_t is 32 bits wide, as on Linux.
    return {
        {"empty", L"", ""},
        {"ascii", L"Search 123", "Search 123"},
        {"chinese", L"\u4E2D\u6587", Bytes({0xE4, 0xB8, 0xAD, 0xE6, 0x96, 0x87})},
        {"non-bmp", std::wstring(1, static_cast<wchar_t>(0x1F600)), Bytes({0xF0, 0x9F, 0x98, 0x80})},
    };
}

// Both buffers hold exactly the expected text, terminated, and the string copies agree.
void ExpectHolds(const CSFStreamConvert& c, const std::wstring& wide, const std::string& bytes)
{
    // An ASSERT in a void helper returns only from the helper, and it keeps strlen and wcslen
    // below from receiving a null pointer.
    ASSERT_NE(nullptr, c.GetMultiByte());
    ASSERT_NE(nullptr, c.GetWideChar());
    EXPECT_EQ(bytes.size(), std::strlen(c.GetMultiByte()));
    // Comparing size()+1 elements also checks the terminator: for "abc" four bytes are compared,
    // so a missing or misplaced NUL fails.
    EXPECT_EQ(0, std::memcmp(bytes.c_str(), c.GetMultiByte(), bytes.size() + 1));
    EXPECT_EQ(wide.size(), std::wcslen(c.GetWideChar()));
    EXPECT_EQ(0, std::wmemcmp(wide.c_str(), c.GetWideChar(), wide.size() + 1));
    EXPECT_EQ(bytes, c.GetString());
    EXPECT_EQ(wide, c.GetWString());
    EXPECT_EQ(std::string(c.GetMultiByte()), c.GetString());
    EXPECT_EQ(std::wstring(c.GetWideChar()), c.GetWString());
}

TEST(SoftBaseStreamConvert, ValidTextsInBothCodePagesAndDirections)
{
    for (UINT cp : {CP_ACP, CP_UTF8}) {
        for (const auto& t : ValidCases()) {
            SCOPED_TRACE(std::string(t.name) + " cp " + std::to_string(cp));
            // Whichever side the object is built from, both buffers must come out filled, so each
            // direction is checked with the same helper.
            CSFStreamConvert fromWide(t.wide.c_str(), cp);
            ExpectHolds(fromWide, t.wide, t.bytes);
            CSFStreamConvert fromBytes(t.bytes.c_str(), cp);
            ExpectHolds(fromBytes, t.wide, t.bytes);
        }
    }
    // A four-byte UTF-8 sequence becomes one wchar_t, not a surrogate pair, so the wide length is
    // 1.
    EXPECT_EQ(1u,
              std::wcslen(CSFStreamConvert(Bytes({0xF0, 0x9F, 0x98, 0x80}).c_str(), CP_UTF8).GetWideChar()));
}

TEST(SoftBaseStreamConvert, InvalidInputIsReplacedNotRejected)
{
    for (UINT cp : {CP_ACP, CP_UTF8}) {
        SCOPED_TRACE(cp);
        // The malformed pair must turn into U+FFFD followed by '(' on the wide side, while the
        // byte side keeps the input bytes exactly as given.
        const std::string bad = Bytes({0xC3, 0x28});
        CSFStreamConvert fromBytes(bad.c_str(), cp);
        ExpectHolds(fromBytes, std::wstring{static_cast<wchar_t>(0xFFFD), L'('}, bad);

        // The wide side is expected to hold this array unchanged, lone surrogate included; only
        // the byte form gets the replacement after 'x'.
        const wchar_t lone[] = {L'x', static_cast<wchar_t>(0xD800), 0};
        CSFStreamConvert fromWide(lone, cp);
        ExpectHolds(fromWide, lone, Bytes({'x', 0xEF, 0xBF, 0xBD}));
    }
}

TEST(SoftBaseStreamConvert, ReconvertReplacesBothBuffersAndClearEmpties)
{
    // A default object has no buffers at all, yet the string getters still give empty strings
    // rather than failing.
    CSFStreamConvert c;
    EXPECT_EQ(nullptr, c.GetMultiByte());
    EXPECT_EQ(nullptr, c.GetWideChar());
    EXPECT_EQ("", c.GetString());
    EXPECT_EQ(L"", c.GetWString());

    // The returned pointer is the object's own buffer, the same one that GetMultiByte reports.
    char* mb = c.WideToMultiByte(L"\u4E2D\u6587", CP_UTF8);
    EXPECT_EQ(c.GetMultiByte(), mb);
    ExpectHolds(c, L"\u4E2D\u6587", Bytes({0xE4, 0xB8, 0xAD, 0xE6, 0x96, 0x87}));

    // Converting in the other direction replaces both buffers, so the earlier UTF-8 text is gone
    // from the byte side too.
    wchar_t* w = c.MultiByteToWide("abc", CP_ACP);
    EXPECT_EQ(c.GetWideChar(), w);
    ExpectHolds(c, L"abc", "abc");

    // Empty input yields non-null empty buffers, unlike the null buffers of a default object.
    mb = c.WideToMultiByte(L"", CP_ACP);
    EXPECT_EQ(c.GetMultiByte(), mb);
    ExpectHolds(c, L"", "");

    // Clear brings back the default state of null buffers.
    c.Clear();
    EXPECT_EQ(nullptr, c.GetMultiByte());
    EXPECT_EQ(nullptr, c.GetWideChar());
    EXPECT_EQ("", c.GetString());
}

// ---------------------------------------------------------------------------------------
// CSFToolMutex / CSFToolAutoMutexLock

int TryLockElsewhere(CSFToolMutex& m)
{
    // got starts at -1 so that a thread which never ran is told apart from a refused try. The try
    // runs on another thread because the mutex is reentrant, so the owner's own TryLock would
    // succeed.
    int got = -1;
    std::thread([&m, &got]() {
        got = m.TryLock();
        // A successful probe releases at once so that the probe itself never leaves the mutex
        // held.
        if (got)
            m.Unlock();
    }).join();
    return got;
}

TEST(SoftBaseToolMutex, ReentrantAndExclusive)
{
    CSFToolMutex m;
    // Two Locks and one TryLock give three holds. Two Unlocks leave one, and only the third Unlock
    // frees the mutex for another thread.
    m.Lock();
    m.Lock();  // the same thread again: no deadlock
    EXPECT_EQ(1, m.TryLock());
    EXPECT_EQ(0, TryLockElsewhere(m));
    m.Unlock();
    m.Unlock();
    EXPECT_EQ(0, TryLockElsewhere(m)) << "still held once";
    m.Unlock();
    EXPECT_EQ(1, TryLockElsewhere(m));
}

TEST(SoftBaseToolMutex, AutoLockEarlyUnlockReleasesExactlyOnce)
{
    CSFToolMutex m;
    // The scoped lock adds its own hold on top of this one, and its early Unlock must release just
    // that hold, even when called twice.
    m.Lock();  // an outer hold that must survive the scoped lock
    {
        CSFToolAutoMutexLock lock(m);
        EXPECT_EQ(0, TryLockElsewhere(m));
        lock.Unlock();
        lock.Unlock();  // a second early unlock does nothing
    }
    EXPECT_EQ(0, TryLockElsewhere(m)) << "the outer hold was released too";
    m.Unlock();
    EXPECT_EQ(1, TryLockElsewhere(m));

    {
        // No early Unlock this time, so the destructor has to release the hold.
        CSFToolAutoMutexLock lock(m);
        EXPECT_EQ(0, TryLockElsewhere(m));
    }
    EXPECT_EQ(1, TryLockElsewhere(m)) << "destruction releases a held lock";
}

// ---------------------------------------------------------------------------------------
// CSFEvent

const int kTimeout = static_cast<int>(WAIT_TIMEOUT);

TEST(SoftBaseEvent, AutoResetReleasesOnceAndKeepsAnEarlySet)
{
    CSFEvent e;
    // Create takes the initial state first and the manual-reset flag second, as the results show:
    // (FALSE, FALSE) starts unset, and (TRUE, FALSE) is set only for its first wait.
    ASSERT_EQ(1, e.Create(FALSE, FALSE));
    EXPECT_EQ(kTimeout, e.Wait(0));
    EXPECT_EQ(1, e.Set());
    EXPECT_EQ(0, e.Wait(0));
    EXPECT_EQ(kTimeout, e.Wait(0));

    CSFEvent initial;
    ASSERT_EQ(1, initial.Create(TRUE, FALSE));
    EXPECT_EQ(0, initial.Wait(0));
    EXPECT_EQ(kTimeout, initial.Wait(0));
}

TEST(SoftBaseEvent, ManualResetStaysSetUntilReset)
{
    CSFEvent e;
    ASSERT_EQ(1, e.Create(TRUE, TRUE));
    // A manual-reset event that is set satisfies any number of waits until Reset.
    EXPECT_EQ(0, e.Wait(0));
    EXPECT_EQ(0, e.Wait(0));
    EXPECT_EQ(1, e.Reset());
    EXPECT_EQ(kTimeout, e.Wait(0));
    EXPECT_EQ(1, e.Set());
    // With the event set, both a short and an infinite wait return 0 at once.
    EXPECT_EQ(0, e.Wait(10));
    EXPECT_EQ(0, e.Wait(INFINITE));
}

TEST(SoftBaseEvent, TimeoutWaitsAtLeastTheTime)
{
    CSFEvent e;
    ASSERT_EQ(1, e.Create(FALSE, TRUE));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(kTimeout, e.Wait(50));
    // The elapsed time is measured with the steady clock, so wall-clock changes cannot shorten it.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

TEST(SoftBaseEvent, NeverCreatedOrClosed)
{
    CSFEvent e;
    // Without a handle, Wait returns -1 while Set and Reset return 0. Close returns 1 even with
    // nothing to close, and again after an earlier close.
    EXPECT_EQ(-1, e.Wait(0));
    EXPECT_EQ(-1, e.Wait(INFINITE));
    EXPECT_EQ(0, e.Set());
    EXPECT_EQ(0, e.Reset());
    EXPECT_EQ(1, e.Close());

    ASSERT_EQ(1, e.Create(TRUE, TRUE));
    EXPECT_EQ(1, e.Close());
    EXPECT_EQ(-1, e.Wait(0));
    EXPECT_EQ(0, e.Set());
    EXPECT_EQ(1, e.Close());
    ASSERT_EQ(1, e.Create(FALSE, FALSE)) << "a closed event can be created again";
    EXPECT_EQ(kTimeout, e.Wait(0));
}

TEST(SoftBaseEvent, SetFromAnotherThreadWakesInfiniteWait)
{
    CSFEvent e;
    ASSERT_EQ(1, e.Create(FALSE, FALSE));
    // The setter sleeps 30 ms so that the main thread is probably already blocked in the infinite
    // wait. The join keeps e alive until the setter is done with it.
    std::thread t([&e]() {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        e.Set();
    });
    EXPECT_EQ(0, e.Wait(INFINITE));
    t.join();
}

TEST(SoftBaseEvent, ManualReleasesAllWaitersAutoReleasesOne)
{
    // The event starts unset in both modes; only the reset mode differs between the two passes.
    for (BOOL manual : {TRUE, FALSE}) {
        SCOPED_TRACE(manual);
        CSFEvent e;
        ASSERT_EQ(1, e.Create(FALSE, manual));
        std::atomic<int> released{0};
        std::vector<std::thread> waiters;
        for (int i = 0; i < 3; ++i)
            waiters.emplace_back([&]() {
                if (e.Wait(30000) == 0)
                    ++released;
            });
        // The 50 ms pause lets the three waiters reach Wait before the Set, although the scheduler
        // does not guarantee it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(1, e.Set());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The loop polls until the first release or the 20 s deadline. The extra 100 ms lets any
        // further releases happen, so the auto-reset pass can show that exactly one occurred.
        while (released == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (manual) {
            while (released < 3 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            EXPECT_EQ(3, released.load());
            EXPECT_EQ(0, e.Wait(0)) << "manual reset stays set";
        } else {
            EXPECT_EQ(1, released.load());
            EXPECT_EQ(kTimeout, e.Wait(0)) << "auto reset cleared by the released waiter";
            // Under auto reset, Sets made while no waiter is waiting collapse into one signalled
            // state. The loop therefore keeps setting until the remaining two waiters are both
            // released.
            e.Set();
            e.Set();  // a set with a waiter present may or may not be consumed before the next
            while (released < 3 && std::chrono::steady_clock::now() < deadline) {
                e.Set();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            EXPECT_EQ(3, released.load());
        }
        // Every waiter is joined before e and released go out of scope.
        for (auto& t : waiters)
            t.join();
    }
}

// ---------------------------------------------------------------------------------------
// CSFThread

struct ThreadProbe
{
    CSFEvent gate;     // the procedure waits on it
    CSFEvent entered;  // set when the procedure starts
    CSFEvent left;     // set just before the procedure returns
    // The procedure writes runs and tid on the new thread while the test thread reads them, hence
    // the atomics.
    std::atomic<int> runs{0};
    std::atomic<DWORD> tid{0};

    // All three events are created unset and manual-reset, so once set they stay set and can be
    // waited on any number of times.
    ThreadProbe()
    {
        gate.Create(FALSE, TRUE);
        entered.Create(FALSE, TRUE);
        left.Create(FALSE, TRUE);
    }
};

// The order matters: the id and count are recorded before entered is set, so a test that has seen
// entered can read them. The procedure then blocks on gate until the test lets it go.
DWORD ProbeProc(void* p)
{
    auto* probe = static_cast<ThreadProbe*>(p);
    probe->tid = sfwin::GetCurrentThreadId();
    ++probe->runs;
    probe->entered.Set();
    probe->gate.Wait(INFINITE);
    probe->left.Set();
    return 0;
}

TEST(SoftBaseThread, RunsOnOwnThreadWithReportedIdAndCreatesOnce)
{
    ThreadProbe probe;
    CSFThread t;
    EXPECT_EQ(0, t.IsRunning());
    DWORD id = 0;
    // The fifth argument receives the new thread's id; the call returns 1 on success.
    ASSERT_EQ(1, t.Create(0, ProbeProc, &probe, 0, &id));
    EXPECT_EQ(1, t.IsRunning());
    ASSERT_EQ(0, probe.entered.Wait(30000));
    EXPECT_NE(0u, id);
    EXPECT_EQ(probe.tid.load(), id);
    EXPECT_NE(sfwin::GetCurrentThreadId(), id);

    // A second Create while the first thread runs still returns 1, but it starts nothing and
    // leaves the id untouched.
    DWORD second = 12345;
    EXPECT_EQ(1, t.Create(0, ProbeProc, &probe, 0, &second));
    EXPECT_EQ(12345u, second) << "no second thread, no id written";
    EXPECT_EQ(kTimeout, t.Wait(0));
    // Terminate returns 0 and does not stop the thread, which stays blocked on gate.
    EXPECT_EQ(0, t.Terminate(0));
    EXPECT_EQ(1, t.IsRunning()) << "terminate leaves the record as it is";

    probe.gate.Set();
    ASSERT_EQ(0, probe.left.Wait(30000));
    // Finishing the procedure does not clear the record; only a successful Wait does, after which
    // IsRunning is 0 and another Wait returns -1.
    EXPECT_EQ(1, t.IsRunning()) << "running until someone waits for it";
    EXPECT_EQ(0, t.Wait(INFINITE));
    EXPECT_EQ(0, t.IsRunning());
    EXPECT_EQ(-1, t.Wait(0));
    EXPECT_EQ(1, probe.runs.load());

    // The object can start a new thread once the old one was waited for.
    ThreadProbe again;
    // The gate is opened before the thread starts, so the procedure runs straight through to its
    // end.
    again.gate.Set();
    DWORD id2 = 0;
    ASSERT_EQ(1, t.Create(0, ProbeProc, &again, 0, &id2));
    EXPECT_EQ(0, t.Wait(30000));
    EXPECT_EQ(again.tid.load(), id2);
    EXPECT_EQ(1, again.runs.load());
}

TEST(SoftBaseThread, NeverCreated)
{
    CSFThread t;
    EXPECT_EQ(-1, t.Wait(0));
    EXPECT_EQ(-1, t.Wait(INFINITE));
    EXPECT_EQ(0, t.IsRunning());
    EXPECT_EQ(0, t.Terminate(0));
}

// A null id pointer is accepted, and the thread still starts and runs once.
TEST(SoftBaseThread, NullIdPointerIsAllowed)
{
    ThreadProbe probe;
    probe.gate.Set();
    CSFThread t;
    ASSERT_EQ(1, t.Create(0, ProbeProc, &probe, 0, nullptr));
    EXPECT_EQ(0, t.Wait(30000));
    EXPECT_EQ(1, probe.runs.load());
}

TEST(SoftBaseThread, DestructionNeitherStopsNorJoins)
{
    // probe is declared outside the block so that it outlives the CSFThread, because the procedure
    // keeps using it after the destructor has returned.
    ThreadProbe probe;
    {
        CSFThread t;
        ASSERT_EQ(1, t.Create(0, ProbeProc, &probe, 0, nullptr));
        ASSERT_EQ(0, probe.entered.Wait(30000));
    }  // returns while the procedure is still blocked
    EXPECT_EQ(kTimeout, probe.left.Wait(0));
    probe.gate.Set();
    EXPECT_EQ(0, probe.left.Wait(30000)) << "the procedure still runs to its end";
    // The pause gives the thread time to leave the procedure and finish before probe is destroyed.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let the trampoline finish
}

// The hook writes these globals on the new thread, so they are atomics that the test reads after
// Wait.
std::atomic<DWORD> g_hookTid{0};
std::atomic<int> g_hookCalls{0};

void RecordingHook()
{
    g_hookTid = sfwin::GetCurrentThreadId();
    ++g_hookCalls;
}

TEST(SoftBaseThread, StartHookRunsFirstOnTheNewThread)
{
    g_hookCalls = 0;
    g_hookTid = 0;
    // The hook is global, not per object. It is removed right after the first thread so that later
    // threads do not call it.
    SetThreadStartHook(RecordingHook);
    ThreadProbe probe;
    probe.gate.Set();
    CSFThread t;
    DWORD id = 0;
    ASSERT_EQ(1, t.Create(0, ProbeProc, &probe, 0, &id));
    EXPECT_EQ(0, t.Wait(30000));
    SetThreadStartHook(nullptr);
    EXPECT_EQ(1, g_hookCalls.load());
    // The hook ran on the new thread, because the id it recorded equals the id that Create
    // reported.
    EXPECT_EQ(id, g_hookTid.load());

    ThreadProbe after;
    after.gate.Set();
    ASSERT_EQ(1, t.Create(0, ProbeProc, &after, 0, nullptr));
    EXPECT_EQ(0, t.Wait(30000));
    EXPECT_EQ(1, g_hookCalls.load()) << "a removed hook is not called";
}

// ---------------------------------------------------------------------------------------
// CSFSystem

TEST(SoftBaseSystem, LoadDllAcceptsOnlyTheSoSuffix)
{
    // A null name, an empty name and a missing file each give nullptr.
    EXPECT_EQ(nullptr, CSFSystem::LoadDll(nullptr));
    EXPECT_EQ(nullptr, CSFSystem::LoadDll(""));
    EXPECT_EQ(nullptr, CSFSystem::LoadDll("/nowhere/libmissing.so"));

    // A real shared library from the system is needed, so the test is skipped where this path does
    // not exist.
    const std::string dir = "/usr/lib/x86_64-linux-gnu/gconv/";
    const std::string lib = dir + "UTF-16.so";
    struct stat st;
    if (::stat(lib.c_str(), &st) != 0)
        GTEST_SKIP() << "no plugin library to load at " << lib;
    // Same file through a name with another suffix or case: refused by name alone.
    {
        // Symlinks to the same loadable file with an uppercase suffix or a .dll suffix are
        // refused, which shows that the check is made on the name alone.
        testutil::TempDir tmp;  // removes the links, never what they point to
        ASSERT_FALSE(tmp.Path().empty());
        const std::string upper = tmp / "X.SO";
        const std::string dll = tmp / "X.dll";
        ASSERT_EQ(0, ::symlink(lib.c_str(), upper.c_str()));
        ASSERT_EQ(0, ::symlink(lib.c_str(), dll.c_str()));
        EXPECT_EQ(nullptr, CSFSystem::LoadDll(upper.c_str()));
        EXPECT_EQ(nullptr, CSFSystem::LoadDll(dll.c_str()));
    }

    void* h = CSFSystem::LoadDll(lib.c_str());
    ASSERT_NE(nullptr, h);
    // GetProcAddress gives nullptr for an unknown symbol and for a null handle.
    EXPECT_NE(nullptr, CSFSystem::GetProcAddress(h, "gconv"));
    EXPECT_EQ(nullptr, CSFSystem::GetProcAddress(h, "no_such_symbol_here"));
    EXPECT_EQ(nullptr, CSFSystem::GetProcAddress(nullptr, "gconv"));

    char buffer[256];
    std::memset(buffer, 'x', sizeof(buffer));
    // The folder comes back with its trailing slash, matching dir exactly.
    ASSERT_EQ(1, CSFSystem::GetModuleDir(h, buffer, sizeof(buffer)));
    EXPECT_EQ(dir, std::string(buffer));

    // FreeLibrary returns 1 for a loaded handle and 0 for null.
    EXPECT_EQ(1, CSFSystem::FreeLibrary(h));
    EXPECT_EQ(0, CSFSystem::FreeLibrary(nullptr));
}

TEST(SoftBaseSystem, ModuleDirOfProgramIsBoundedAndZeroFilled)
{
    const std::string exe = sfwin::GetModuleFileName();
    ASSERT_FALSE(exe.empty());
    // dir keeps everything up to and including the last '/', matching the form that GetModuleDir
    // returns.
    const std::string dir = exe.substr(0, exe.rfind('/') + 1);

    // The buffer is 40 bytes larger than needed, plus a guard byte that is left outside the size
    // passed. The test checks that the spare bytes are zeroed and the guard is untouched.
    std::vector<char> buffer(dir.size() + 40, 'x');
    buffer.push_back('#');  // guard, outside the size given
    ASSERT_EQ(1, CSFSystem::GetModuleDir(nullptr, buffer.data(), buffer.size() - 1));
    EXPECT_EQ(dir, std::string(buffer.data()));
    for (std::size_t i = dir.size(); i + 1 < buffer.size(); ++i)
        ASSERT_EQ('\0', buffer[i]) << "rest zeroed at " << i;
    EXPECT_EQ('#', buffer.back());

    // Exactly one byte short of the folder plus terminator: nothing but an empty text.
    std::vector<char> small(dir.size() + 1, 'x');
    // A size of dir.size() is one byte short of the folder plus its terminator, so the call
    // returns 0 and writes only an empty text. A zero size also returns 0.
    EXPECT_EQ(0, CSFSystem::GetModuleDir(nullptr, small.data(), dir.size()));
    EXPECT_EQ('\0', small[0]);
    EXPECT_EQ('x', small[dir.size()]);
    EXPECT_EQ(0, CSFSystem::GetModuleDir(nullptr, small.data(), 0));
}

TEST(SoftBaseSystem, FormatAndStrCopyNeverOverrun)
{
    // buf has 9 bytes, but size 8 is passed, so buf[8] serves as a guard against any write past
    // the limit.
    char buf[9];
    std::memset(buf, '#', sizeof(buf));
    // On success Format returns the number of characters written, here 5 for "12-ab".
    EXPECT_EQ(5, CSFSystem::Format(buf, 8, "%d-%s", 12, "ab"));
    EXPECT_STREQ("12-ab", buf);
    // On truncation Format returns -1 but still fills the 7 characters that fit, plus the
    // terminator.
    EXPECT_EQ(-1, CSFSystem::Format(buf, 8, "%s", "0123456789"));
    EXPECT_STREQ("0123456", buf);
    EXPECT_EQ('#', buf[8]);
    EXPECT_EQ(-1, CSFSystem::Format(buf, 0, "%s", "x"));

    std::memset(buf, '#', sizeof(buf));
    // StrCopy returns 1 when the text and its NUL fit (7 + 1 = 8) and 0 when it truncates, though
    // the truncated text is still written.
    EXPECT_EQ(1, CSFSystem::StrCopy(buf, 8, "1234567"));
    EXPECT_STREQ("1234567", buf);
    EXPECT_EQ(0, CSFSystem::StrCopy(buf, 8, "123456789"));
    EXPECT_STREQ("1234567", buf);
    EXPECT_EQ('#', buf[8]);
    EXPECT_EQ(1, CSFSystem::StrCopy(buf, 8, ""));
    EXPECT_STREQ("", buf);
    // buf[0] is reset so the zero-size call can be shown to write nothing.
    buf[0] = '#';
    EXPECT_EQ(0, CSFSystem::StrCopy(buf, 0, "abc"));
    EXPECT_EQ('#', buf[0]);
}

TEST(SoftBaseSystem, StringAndMemoryHelpers)
{
    // Results are normalised to -1, 0 or 1, and bytes compare as unsigned, so 0xE4 sorts after
    // 'a'. A proper prefix sorts first.
    EXPECT_EQ(-1, CSFSystem::StrCompare("a", "b"));
    EXPECT_EQ(0, CSFSystem::StrCompare("abc", "abc"));
    EXPECT_EQ(1, CSFSystem::StrCompare("b", "a"));
    EXPECT_EQ(1, CSFSystem::StrCompare("\xE4", "a")) << "bytes compare unsigned";
    EXPECT_EQ(-1, CSFSystem::StrCompare("ab", "abc"));
    // StrLength counts bytes, not characters: 6 for this six-byte text.
    EXPECT_EQ(6u, CSFSystem::StrLength("\xE4\xB8\xAD\xE6\x96\x87"));
    EXPECT_EQ(0u, CSFSystem::StrLength(""));

    char a[4] = {1, 2, 3, 4};
    char b[4];
    CSFSystem::MemSet(b, 0x5A, sizeof(b));
    EXPECT_EQ(0x5A, b[3]);
    CSFSystem::MemCopy(b, a, sizeof(a));
    EXPECT_EQ(0, std::memcmp(a, b, sizeof(a)));
}

TEST(SoftBaseSystem, ShellOpenGoesThroughTheHandler)
{
    std::string seen;
    // The handler receives the path unchanged, and its return value is passed straight back by
    // ShellOpen.
    sfwin::SetShellOpenHandler([&seen](const std::string& t) -> intptr_t {
        seen = t;
        return 42;
    });
    EXPECT_EQ(42, CSFSystem::ShellOpen("/opt/\xE4\xB8\xAD/Operation Manual.pdf"));
    EXPECT_EQ("/opt/\xE4\xB8\xAD/Operation Manual.pdf", seen);
    sfwin::SetShellOpenHandler({});
    // With the handler cleared, opening a missing file returns 2.
    EXPECT_EQ(2, CSFSystem::ShellOpen("/nowhere/missing.pdf"));
}

// ---------------------------------------------------------------------------------------
// Date and time (the test main pins TZ=UTC)

void ExpectDate(const SFDateTime& dt, int y, int mo, int d, int h, int mi, int s)
{
    EXPECT_EQ(y, dt.nYear);
    EXPECT_EQ(mo, dt.nMonth);
    EXPECT_EQ(d, dt.nDay);
    EXPECT_EQ(h, dt.nHour);
    EXPECT_EQ(mi, dt.nMinute);
    EXPECT_EQ(s, dt.nSecond);
}

TEST(SoftBaseDateTime, FromSecondsIsUnsignedLocalTime)
{
    SFDateTime dt;
    SFDateTimeFromSeconds(dt, 0);
    ExpectDate(dt, 1970, 1, 1, 0, 0, 0);
    SFDateTimeFromSeconds(dt, 1466000000u);
    ExpectDate(dt, 2016, 6, 15, 14, 13, 20);
    // 0x80000000 is 2147483648 seconds, just beyond the signed 32-bit range, and it still gives
    // 2038-01-19 03:14:08, so the input is read as unsigned.
    SFDateTimeFromSeconds(dt, 0x80000000u);  // past the signed 32-bit range
    ExpectDate(dt, 2038, 1, 19, 3, 14, 8);

    SFDateTimeClear(dt);
    ExpectDate(dt, 0, 0, 0, 0, 0, 0);
    SFDateTimeSet(dt, 2016, 2, 29, 23, 59, 58);
    ExpectDate(dt, 2016, 2, 29, 23, 59, 58);

    // The current time is checked only loosely, since its exact value changes with every run.
    SFDateTimeNow(dt);
    EXPECT_GE(dt.nYear, 2024);
    EXPECT_GE(dt.nMonth, 1);
    EXPECT_LE(dt.nMonth, 12);
}

TEST(SoftBaseDateTime, ToSecondsClampsAt2037AndNeverGoesNegative)
{
    SFDateTime dt;
    SFDateTimeSet(dt, 2037, 1, 1, 0, 0, 0);
    // 2114380800 is the cap at 2037-01-01 00:00:00; a later year such as 2050 gives the same
    // value.
    EXPECT_EQ(2114380800u, SFDateTimeToSeconds(dt));
    SFDateTimeSet(dt, 2050, 1, 1, 0, 0, 0);
    EXPECT_EQ(2114380800u, SFDateTimeToSeconds(dt));
    SFDateTimeSet(dt, 1970, 1, 1, 0, 0, 0);
    EXPECT_EQ(0u, SFDateTimeToSeconds(dt));
    SFDateTimeSet(dt, 1969, 12, 31, 23, 59, 59);
    // Any time before the epoch gives 0 instead of a negative count.
    EXPECT_EQ(0u, SFDateTimeToSeconds(dt)) << "negative becomes 0";
    SFDateTimeSet(dt, 2016, 6, 15, 14, 13, 20);
    EXPECT_EQ(1466000000u, SFDateTimeToSeconds(dt));
    // The record form normalises its fields, so month 13 of 2016 equals January 2017.
    SFDateTimeSet(dt, 2016, 13, 1, 0, 0, 0);  // the record form normalises like mktime
    EXPECT_EQ(SFDateTimeToSeconds(2017, 1, 1, 0, 0, 0), SFDateTimeToSeconds(dt));

    // Round trip through the record.
    SFDateTime back;
    SFDateTimeFromSeconds(back, 2000000000u);
    EXPECT_EQ(2000000000u, SFDateTimeToSeconds(back));
}

// Days are counted on the proleptic Gregorian calendar across month, leap-day and century
// ends, before 1970 and before year 0 as well.
TEST(SoftBaseDateTime, DaysFromCivilCountsEveryCalendarDay)
{
    const struct
    {
        std::int64_t y;
        int m, d;
        std::int64_t days;
    } cases[] = {
        {1970, 1, 1, 0},      {1970, 3, 1, 59},    {1969, 12, 31, -1},    {1899, 12, 30, -25569},
        {2000, 2, 29, 11016}, {2000, 3, 1, 11017}, {1900, 3, 1, -25508},  {2024, 2, 29, 19782},
        {2024, 3, 1, 19783},  {0, 3, 1, -719468},  {-1, 12, 31, -719529}, {9999, 12, 31, 2932896},
    };
    // Days are counted from 1970-01-01. For example, 1970-03-01 is 31 + 28 = 59, and 2000-03-01 is
    // one past 2000-02-29 because 2000 is a leap year.
    for (const auto& c : cases)
        EXPECT_EQ(SFDaysFromCivil(c.y, c.m, c.d), c.days) << c.y << "-" << c.m << "-" << c.d;
}

TEST(SoftBaseDateTime, SixIntFormRejectsOutOfRangeFields)
{
    struct Case
    {
        int y, mo, d, h, mi, s;
        DWORD expected;
    };
    // The six-int form rejects a year outside 1900 to 3000, a month outside 1 to 12, and a
    // negative day, hour, minute or second, returning 0. An accepted year before 1970 also gives
    // 0, and one after 2037 gives the cap.
    const Case cases[] = {
        {2037, 1, 1, 0, 0, 0, 2114380800u},
        {2050, 1, 1, 0, 0, 0, 2114380800u},
        {3000, 1, 1, 0, 0, 0, 2114380800u},  // year - 1900 == 1100 is still accepted
        {3001, 1, 1, 0, 0, 0, 0},
        {1899, 1, 1, 0, 0, 0, 0},
        {1900, 1, 1, 0, 0, 0, 0},  // accepted, but before 1970: 0
        {2016, 13, 1, 0, 0, 0, 0},
        {2016, 0, 1, 0, 0, 0, 0},
        {2016, 6, -1, 0, 0, 0, 0},
        {2016, 6, 15, -1, 0, 0, 0},
        {2016, 6, 15, 0, -1, 0, 0},
        {2016, 6, 15, 0, 0, -1, 0},
        {2016, 6, 15, 14, 13, 20, 1466000000u},
        {1970, 1, 1, 0, 0, 1, 1u},
        {-2147483647 - 1, 1, 1, 0, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, SFDateTimeToSeconds(c.y, c.mo, c.d, c.h, c.mi, c.s))
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s;
}

}  // namespace
