// Starts one probe run: reads CLOCK_MONOTONIC, starts the probe with that reading in its
// environment (so the probe's figures run from the very start of the process), waits
// for it, and adds the probe's peak resident memory and the processor time it used
// (user and system) to what the probe printed.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: startup_launcher PROBE [ARGS...]\n", stderr);
        return 2;
    }
    std::vector<char*> envp;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        envp.push_back(*variable);
    }

    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::string launch =
        "YAGIBOOM_PROBE_LAUNCH_NS=" +
        std::to_string(static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
    envp.push_back(launch.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, envp.data()) != 0) {
        std::perror(argv[1]);
        return 1;
    }

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        std::perror("wait4");
        return 1;
    }
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    std::printf("peak_rss_kib=%ld\ncpu_ms=%.3f\n", usage.ru_maxrss,
                ms(usage.ru_utime) + ms(usage.ru_stime));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
