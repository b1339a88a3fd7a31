// The driver of bench/controls.sh (see ControlsBench.h). For every registered case and every
// size, runs control and baseline in turn (which goes first alternates), and prints the
// medians and the ratio control / baseline. A case whose slower side would take more than
// budget seconds a run at the next size, going by its times so far (growing at least
// linearly, and at least as fast as from the size before when that took 10 ms or more),
// skips the larger sizes and says so; run it again with a larger budget at will. So does a
// case whose control took over 100 times its baseline: the ratio has told what it has to
// tell, and such a control may grow worse than any foresight (an insert per row that costs
// the whole table makes filling it cubic).
//
//   controls_bench [rounds] [name-filter] [budget-seconds, default 10]
#include "bench/ControlsBench.h"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace controls_bench {

namespace {
std::vector<Case>& Cases()
{
    static std::vector<Case> cases;
    return cases;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}
}  // namespace

// A control this many times slower than its baseline skips the larger sizes.
constexpr double kHopeless = 100.0;

ControlsBenchCase::ControlsBenchCase(Case c) { Cases().push_back(std::move(c)); }

void Flush()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace controls_bench

int main(int argc, char** argv)
{
    using namespace controls_bench;
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string filter = argc > 2 ? argv[2] : "";
    const double budget = argc > 3 ? std::max(0.001, std::atof(argv[3])) : 10.0;
    std::vector<Case> cases = Cases();
    std::sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) { return a.name < b.name; });
    std::printf("%-44s %7s %12s %12s %7s\n", "operation", "items", "control s", "baseline s", "ratio");
    for (const Case& c : cases) {
        if (!filter.empty() && c.name.find(filter) == std::string::npos)
            continue;
        double projected = 0.0;  // the slower side's seconds a run at this size, foreseen
        double lastControl = 0.0, lastBaseline = 0.0, lastRatio = 0.0;
        // Growth is read only from times long enough not to be noise.
        const auto foresee = [](double now, double before) {
            return now * std::max(10.0, before >= 0.01 ? now / before : 0.0);
        };
        for (const int n : {1000, 10000, 100000}) {
            if (n > c.maxItems) {
                std::printf("%-44s %7d %12s %12s %7s\n", c.name.c_str(), n, "-", "-", "skip");
                continue;
            }
            if (projected > budget) {
                std::printf("%-44s %7d %12s %12s %7s  (over %.0f s a run)\n", c.name.c_str(), n, "-", "-",
                            "skip", budget);
                continue;
            }
            if (lastRatio > kHopeless) {
                std::printf("%-44s %7d %12s %12s %7s  (over %.0fx before)\n", c.name.c_str(), n, "-", "-",
                            "skip", kHopeless);
                continue;
            }
            std::vector<double> ctl, base;
            for (int r = 0; r < rounds; ++r) {
                if (r % 2 == 0) {
                    ctl.push_back(c.control(n));
                    Flush();
                    base.push_back(c.baseline(n));
                } else {
                    base.push_back(c.baseline(n));
                    Flush();
                    ctl.push_back(c.control(n));
                }
                Flush();
            }
            const double mc = Median(ctl), mb = Median(base);
            projected = std::max(foresee(mc, lastControl), foresee(mb, lastBaseline));
            lastControl = mc;
            lastBaseline = mb;
            lastRatio = mb > 0 ? mc / mb : 0.0;
            std::printf("%-44s %7d %12.5f %12.5f %7.2f\n", c.name.c_str(), n, mc, mb, mb > 0 ? mc / mb : 0.0);
            std::fflush(stdout);
        }
    }
    return 0;
}
