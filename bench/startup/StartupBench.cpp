// Times the game's start-up against a bare Qt window on a virtual X server of its own: from the exec
// to the moment the X server maps the first window a player sees (the intro; the bare program's one
// window), and the CPU the program has spent by then. The two run alternately, so that a busy
// machine slows both alike; the ratio of the medians is the figure to watch. Then it plays a new
// game up to the first fishing day and compares resident memory with the bare window's.
//
// Usage: startup_bench [--pairs N] [--memory-runs N] [--game PROGRAM] [--bare PROGRAM]
//                      [--game-window WxH]   (another program in the game's place, e.g. a variant of the
//                                            bare one; its first window of that size is awaited)
//                      [--smaps FOLDER]      (each measured program's /proc/PID/smaps kept there, to see
//                                            what every mapping costs)
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
// The windows we wait for, by their size: the intro and the main window, and the bare window.
struct TSize {
    int Width;
    int Height;
};
constexpr TSize kIntroSize{402, 302};
constexpr TSize kMainSize{800, 600};
constexpr TSize kBareSize{800, 600};
// Where a player clicks in the intro to start a new game with the first stocking choice.
constexpr int kIntroNew[2] = {338, 127};
constexpr int kStoryNext[2] = {360, 277};
constexpr int kStockNext[2] = {353, 277};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "startup_bench: %s\n", what.c_str());
    std::exit(1);
}

double Milliseconds(TClock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// A child on a process group of its own, so that whatever it starts goes with it.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, args[0], &actions, &attr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (error != 0)
        Fail("cannot start " + argv[0] + ": " + std::strerror(error));
    return pid;
}

void KillGroup(pid_t pid) {
    ::kill(-pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

bool Alive(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == 0;
}

// The CPU every thread of the process has used, in milliseconds, to the nanosecond: the scheduler's
// own account, not the 10 ms ticks of /proc/PID/stat.
double CpuMilliseconds(pid_t pid) {
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        Fail("cannot read " + folder);
    unsigned long long total = 0;
    while (dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream in(folder + "/" + entry->d_name + "/schedstat");
        unsigned long long ns = 0;
        if (in >> ns)
            total += ns;
    }
    ::closedir(dir);
    return double(total) / 1e6;
}

int SharedObjects(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> objects;
    std::string line;
    while (std::getline(in, line)) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            objects.insert(line.substr(slash));
    }
    return int(objects.size());
}

struct TMemory {
    double RssMb = 0, AnonMb = 0, FileMb = 0;
};

// Where the memory figures' mappings are kept, if asked for: game-N.smaps and bare-N.smaps.
std::filesystem::path gSmapsFolder;

void KeepSmaps(pid_t pid, const std::string& name) {
    if (gSmapsFolder.empty())
        return;
    static int count = 0;
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
    std::ofstream out(gSmapsFolder / (name + "-" + std::to_string(++count) + ".smaps"));
    out << in.rdbuf();
}

TMemory Memory(pid_t pid, const std::string& name) {
    KeepSmaps(pid, name);
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    TMemory m;
    std::string key;
    double kb = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        if (!(fields >> key >> kb))
            continue;
        if (key == "VmRSS:")
            m.RssMb = kb / 1024;
        else if (key == "RssAnon:")
            m.AnonMb = kb / 1024;
        else if (key == "RssFile:")
            m.FileMb = kb / 1024;
    }
    return m;
}

class TDisplay {
  public:
    TDisplay() {
        int fds[2];
        if (::pipe(fds) != 0)
            Fail("no pipe");
        FTmp = std::filesystem::temp_directory_path() / ("sq-startup-" + std::to_string(::getpid()));
        std::filesystem::create_directories(FTmp);
        FServer = Spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                         std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24",
                         "-nolisten", "tcp", "-noreset"},
                        Environment());
        ::close(fds[1]);
        std::string number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (number.empty())
            Fail("Xvfb did not start");
        FName = ":" + number;
        FConnection = xcb_connect(FName.c_str(), nullptr);
        if (xcb_connection_has_error(FConnection))
            Fail("cannot reach the X server " + FName);
        FRoot = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(FConnection, FRoot, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(FConnection);
    }

    ~TDisplay() {
        xcb_disconnect(FConnection);
        KillGroup(FServer);
        std::error_code ignored;
        std::filesystem::remove_all(FTmp, ignored);
    }

    // The program's surroundings: this display, a fresh home, no sound server.
    std::vector<std::string> Environment() const {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const char* const ours[] = {
                "DISPLAY=", "WAYLAND_DISPLAY=", "HOME=", "XDG_RUNTIME_DIR=", "QT_QPA_PLATFORM="};
            if (std::none_of(std::begin(ours), std::end(ours),
                             [&](const char* o) { return entry.starts_with(o); }))
                env.push_back(entry);
        }
        env.push_back("DISPLAY=" + FName);
        env.push_back("HOME=" + FTmp.string());
        env.push_back("XDG_RUNTIME_DIR=" + FTmp.string());
        env.push_back("QT_QPA_PLATFORM=xcb");
        return env;
    }

    // Waits until a top-level window of the given size is mapped; its position on the screen, and
    // the moment the X server told us.
    struct TMapped {
        TClock::time_point When;
        int X = 0, Y = 0;
    };
    std::optional<TMapped> WaitMapped(pid_t pid, TSize size, std::chrono::milliseconds timeout) {
        const auto deadline = TClock::now() + timeout;
        while (TClock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(FConnection)) {
                const auto when = TClock::now();
                std::optional<TMapped> found;
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    if (!map->override_redirect)
                        found = Matching(map->window, size, when);
                }
                std::free(event);
                if (found)
                    return found;
            }
            if (xcb_connection_has_error(FConnection))
                Fail("lost the X server");
            if (!Alive(pid))
                return std::nullopt;
            pollfd p{xcb_get_file_descriptor(FConnection), POLLIN, 0};
            ::poll(&p, 1, 50);
        }
        return std::nullopt;
    }

    void Click(int x, int y) const {
        pid_t pid = Spawn(
            {"/usr/bin/xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"},
            Environment());
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            Fail("xdotool failed");
    }

  private:
    std::optional<TMapped> Matching(xcb_window_t window, TSize size, TClock::time_point when) {
        xcb_get_geometry_reply_t* g =
            xcb_get_geometry_reply(FConnection, xcb_get_geometry(FConnection, window), nullptr);
        if (!g)
            return std::nullopt; // gone again already
        std::optional<TMapped> found;
        if (g->width == size.Width && g->height == size.Height)
            found = TMapped{when, g->x, g->y};
        std::free(g);
        return found;
    }

    std::filesystem::path FTmp;
    pid_t FServer = 0;
    std::string FName;
    xcb_connection_t* FConnection = nullptr;
    xcb_window_t FRoot = 0;
};

struct TStart {
    double WallMs = 0, CpuMs = 0;
    int Objects = 0;
};

// One start: exec to the window mapped; the program is frozen at once, so that what it does after
// the window is up does not count.
TStart TimeStart(TDisplay& display, const std::string& program, TSize size) {
    const auto env = display.Environment();
    const auto start = TClock::now();
    const pid_t pid = Spawn({program}, env);
    const auto mapped = display.WaitMapped(pid, size, 60s);
    ::kill(pid, SIGSTOP);
    if (!mapped) {
        KillGroup(pid);
        Fail(program + " showed no " + std::to_string(size.Width) + " x " + std::to_string(size.Height) +
             " window");
    }
    TStart result{Milliseconds(mapped->When - start), CpuMilliseconds(pid), SharedObjects(pid)};
    KillGroup(pid);
    return result;
}

TMemory BareMemory(TDisplay& display, const std::string& program) {
    const pid_t pid = Spawn({program}, display.Environment());
    if (!display.WaitMapped(pid, kBareSize, 60s))
        Fail("the bare window did not show");
    std::this_thread::sleep_for(2s);
    const TMemory m = Memory(pid, "bare");
    KillGroup(pid);
    return m;
}

// A new game with the first stocking choice, up to the main window's return on the first fishing
// day, and a moment of that day.
TMemory GameMemory(TDisplay& display, const std::string& program) {
    const pid_t pid = Spawn({program}, display.Environment());
    const auto intro = display.WaitMapped(pid, kIntroSize, 60s);
    if (!intro)
        Fail("the intro did not show");
    // The intro's pages change inside one window, which the X server does not see: a player's pause.
    std::this_thread::sleep_for(1s);
    for (const int* point : {kIntroNew, kStoryNext, kStockNext}) {
        display.Click(intro->X + point[0], intro->Y + point[1]);
        std::this_thread::sleep_for(500ms);
    }
    if (!display.WaitMapped(pid, kMainSize, 180s))
        Fail("the first fishing day did not begin");
    std::this_thread::sleep_for(2s);
    const TMemory m = Memory(pid, "game");
    KillGroup(pid);
    return m;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename T> T MedianBy(const std::vector<T>& all, double T::*field) {
    std::vector<double> values;
    for (const T& one : all)
        values.push_back(one.*field);
    T result{};
    result.*field = Median(values);
    return result;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    std::string game = (here / "sumpfquell").string();
    std::string bare = (here / "startup_bare").string();
    int pairs = 20;
    int memoryRuns = 3;
    TSize gameWindow = kIntroSize;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                Fail(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--pairs")
            pairs = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--memory-runs")
            memoryRuns = std::max(0, std::atoi(value().c_str()));
        else if (arg == "--smaps") {
            gSmapsFolder = value();
            std::filesystem::create_directories(gSmapsFolder);
        } else if (arg == "--game")
            game = value();
        else if (arg == "--bare")
            bare = value();
        else if (arg == "--game-window") {
            const std::string size = value();
            if (std::sscanf(size.c_str(), "%dx%d", &gameWindow.Width, &gameWindow.Height) != 2)
                Fail("--game-window wants WIDTHxHEIGHT");
        } else
            Fail("unknown option " + arg +
                 " (--pairs N, --memory-runs N, --game PROGRAM, --bare PROGRAM, --game-window WxH, --smaps FOLDER)");
    }
    std::signal(SIGPIPE, SIG_IGN);
    TDisplay display;

    // A first start of each warms the page cache and the font cache, as a player's second start.
    TimeStart(display, bare, kBareSize);
    TimeStart(display, game, gameWindow);
    std::vector<TStart> bares, games;
    for (int i = 0; i < pairs; ++i) {
        // Alternating which goes first, so that neither always follows the other's after-effects.
        if (i % 2 == 0) {
            bares.push_back(TimeStart(display, bare, kBareSize));
            games.push_back(TimeStart(display, game, gameWindow));
        } else {
            games.push_back(TimeStart(display, game, gameWindow));
            bares.push_back(TimeStart(display, bare, kBareSize));
        }
    }
    const double bareWall = MedianBy(bares, &TStart::WallMs).WallMs;
    const double gameWall = MedianBy(games, &TStart::WallMs).WallMs;
    const double bareCpu = MedianBy(bares, &TStart::CpuMs).CpuMs;
    const double gameCpu = MedianBy(games, &TStart::CpuMs).CpuMs;
    std::printf("start-up, medians of %d interleaved pairs (exec to the first window mapped)\n", pairs);
    std::printf("  %-22s %10s %10s %8s\n", "", "game", "bare", "ratio");
    std::printf("  %-22s %10.1f %10.1f %8.2f\n", "wall ms", gameWall, bareWall, gameWall / bareWall);
    std::printf("  %-22s %10.1f %10.1f %8.2f\n", "CPU ms", gameCpu, bareCpu, gameCpu / bareCpu);
    std::printf("  %-22s %10d %10d\n", "shared objects loaded", games.back().Objects, bares.back().Objects);

    if (memoryRuns > 0) {
        std::vector<TMemory> bareMem, gameMem;
        for (int i = 0; i < memoryRuns; ++i) {
            bareMem.push_back(BareMemory(display, bare));
            gameMem.push_back(GameMemory(display, game));
        }
        const double gameRss = MedianBy(gameMem, &TMemory::RssMb).RssMb;
        const double bareRss = MedianBy(bareMem, &TMemory::RssMb).RssMb;
        std::printf("resident memory, medians of %d runs (game: first fishing day; bare: window shown)\n",
                    memoryRuns);
        std::printf("  %-22s %10s %10s %8s\n", "", "game", "bare", "diff");
        std::printf("  %-22s %10.1f %10.1f %+8.1f\n", "resident MB", gameRss, bareRss, gameRss - bareRss);
        const double gameAnon = MedianBy(gameMem, &TMemory::AnonMb).AnonMb;
        const double bareAnon = MedianBy(bareMem, &TMemory::AnonMb).AnonMb;
        std::printf("  %-22s %10.1f %10.1f %+8.1f\n", "  of it anonymous MB", gameAnon, bareAnon,
                    gameAnon - bareAnon);
        const double gameFile = MedianBy(gameMem, &TMemory::FileMb).FileMb;
        const double bareFile = MedianBy(bareMem, &TMemory::FileMb).FileMb;
        std::printf("  %-22s %10.1f %10.1f %+8.1f\n", "  of it file pages MB", gameFile, bareFile,
                    gameFile - bareFile);
    }
    return 0;
}
