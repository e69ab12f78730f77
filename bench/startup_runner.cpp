// Runs the program's start-up and the floor program one after the other,
// many times, and compares the medians of their wall time, CPU time and
// peak memory. The CPU time (user and system, from wait4) is the figure a
// busy machine disturbs least: the wall time also holds the waits on the X
// server and on the other programs sharing the cores.
//
//   bench_startup_runner RUNS PROGRAM FLOOR
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Sample
{
    double milliseconds;
    double cpuMilliseconds;
    long maxRssKiB;
};

double cpuMilliseconds(const rusage &usage)
{
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

bool runOnce(const char *program, Sample &sample)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // At 100 %, the floor's size: with no zoom saved the program would
        // pick the largest that fits the screen and paint more pixels.
        execl(program, program, "--zoom=100", static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    const auto stop = std::chrono::steady_clock::now();
    sample.milliseconds = std::chrono::duration<double, std::milli>(stop - start).count();
    sample.cpuMilliseconds = cpuMilliseconds(usage);
    sample.maxRssKiB = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <class T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM FLOOR\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<double> appTime, floorTime, appCpu, floorCpu;
    std::vector<long> appRss, floorRss;
    // One warm-up each, so both start from a warm file cache.
    Sample s{};
    if (!runOnce(argv[2], s) || !runOnce(argv[3], s)) {
        std::fprintf(stderr, "a start-up program failed\n");
        return 1;
    }
    // Interleaved, so a slow moment of the machine weighs on both alike.
    for (int i = 0; i < runs; ++i) {
        if (!runOnce(argv[2], s))
            return 1;
        appTime.push_back(s.milliseconds);
        appCpu.push_back(s.cpuMilliseconds);
        appRss.push_back(s.maxRssKiB);
        if (!runOnce(argv[3], s))
            return 1;
        floorTime.push_back(s.milliseconds);
        floorCpu.push_back(s.cpuMilliseconds);
        floorRss.push_back(s.maxRssKiB);
    }
    const double t = median(appTime), tf = median(floorTime);
    const double c = median(appCpu), cf = median(floorCpu);
    const long m = median(appRss), mf = median(floorRss);
    const double timeRatio = t / tf, rssRatio = double(m) / double(mf);
    constexpr double timeGoal = 1.12, rssGoal = 1.08;
    std::printf("start-up to first paint, median of %d runs under Xvfb:\n", runs);
    std::printf("  wall time  %7.1f ms, floor %7.1f ms, ratio %.3f (goal <= %.2f) %s\n", t, tf, timeRatio, timeGoal,
                timeRatio <= timeGoal ? "met" : "MISSED");
    // The CPU time has no goal of its own: it tells whether a missed wall
    // time is the program's or the machine's.
    std::printf("  CPU time   %7.1f ms, floor %7.1f ms, ratio %.3f\n", c, cf, c / cf);
    std::printf("  max RSS    %7ld KiB, floor %7ld KiB, ratio %.3f (goal <= %.2f) %s\n", m, mf, rssRatio, rssGoal,
                rssRatio <= rssGoal ? "met" : "MISSED");
    return 0;
}
