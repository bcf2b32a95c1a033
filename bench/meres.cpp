// Measures the program's six sorts on its four input shapes over growing
// sizes, with Google Benchmark, and fits each sort's complexity per shape.
//
// It runs the program's own routines: each fill makes the data, each sort
// times itself with its own stopwatch, and that span, which holds nothing
// but the sort, is the figure reported (manual time). The screens go
// nowhere and every wait ends at once, also when started from a terminal.
//
// The complexity of each sort on each shape is fitted the way Google
// Benchmark fits it (least squares against 1, lgN, N, NlgN, N^2, N^3, the
// smallest relative RMS wins), but over the sorts' own times: Google
// Benchmark 1.7 picks the curve by CPU time even under manual time, and CPU
// time here includes the silenced screen and the restore.
//
// Besides Google Benchmark's own flags: --csv=FILE writes every
// measurement as "rendezes,alak,n,ido_us" and --bigo=FILE every fitted
// complexity as "rendezes,alak,bigo".
#define RENDEZESEK_BEAGYAZVA
#include "../src/main.cpp"

#include <benchmark/benchmark.h>
#include <fcntl.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <map>

namespace {

struct Rendezes {
    const char *nev;
    void (*fv)();
};
const Rendezes rendezesek[] = {
    {"egyszerucseres", egyszerucseres},
    {"minimumkivalsztasos", minimumkivalsztasos},
    {"buborek", buborek},
    {"javitottbuborek", javitottbuborek},
    {"beilleszteses", beilleszteses},
    {"javitottbeilleszteses", javitottbeilleszteses},
};

struct Alak {
    const char *nev;
    void (*feltoltes)();
};
const Alak alakok[] = {
    {"veletlen", feltoltveletlennel},
    {"novekvo", feltoltnovekedve},
    {"csokkeno", feltoltcsokkenve},
    {"majdnem", feltoltmajdnemrendezve},
};

const int meretek[] = {250, 500, 1000, 2000, 3000, 4000, 5000};

// One fill from a fixed seed, so that every sort of a shape and size gets
// the same data; the sort restores r from s itself after each iteration.
//
// clock() is a system call, and part of its two calls falls inside every
// span the stopwatch takes. An empty span taken right before each sort, in
// the same state of the machine, measures that share, and it is taken off:
// a single figure may come out below zero, but the mean over the iterations
// is the sort alone, even when the cost of the call drifts during a run.
void meres(benchmark::State &allapot, Rendezes rendezes, Alak alak) {
    elemszam = static_cast<int>(allapot.range(0));
    srand(1);
    alak.feltoltes();
    for (auto _ : allapot) {
        oraindul();
        oraall();
        const clock_t ures = elteltido;
        rendezes.fv();
        allapot.SetIterationTime(static_cast<double>(elteltido - ures) / CLOCKS_PER_SEC);
    }
}

struct Gorbe {
    const char *nev;
    double (*g)(double);
};
const Gorbe gorbek[] = {
    {"1", [](double) { return 1.0; }},       {"lgN", [](double n) { return std::log2(n); }},
    {"N", [](double n) { return n; }},       {"NlgN", [](double n) { return n * std::log2(n); }},
    {"N^2", [](double n) { return n * n; }}, {"N^3", [](double n) { return n * n * n; }},
};

// The curve c * g(n) that fits the times with the smallest RMS relative to
// their mean, c by least squares.
const char *illesztes(const std::vector<std::pair<double, double>> &pontok) {
    const char *legjobb = "?";
    double legkisebb = INFINITY;
    for (const Gorbe &gorbe : gorbek) {
        double tg = 0, gg = 0, t = 0;
        for (auto [n, ido] : pontok) {
            tg += ido * gorbe.g(n);
            gg += gorbe.g(n) * gorbe.g(n);
            t += ido;
        }
        double c = tg / gg, negyzetek = 0;
        for (auto [n, ido] : pontok)
            negyzetek += (ido - c * gorbe.g(n)) * (ido - c * gorbe.g(n));
        double rms = std::sqrt(negyzetek / pontok.size()) / (t / pontok.size());
        if (rms < legkisebb) {
            legkisebb = rms;
            legjobb = gorbe.nev;
        }
    }
    return legjobb;
}

// The console table as usual, and every measurement kept as a point of its
// sort and shape.
class Jelento : public benchmark::ConsoleReporter {
  public:
    Jelento() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run> &futasok) override {
        ConsoleReporter::ReportRuns(futasok);
        for (const Run &f : futasok) {
            // With repetitions, the fastest of each; else the single run.
            bool leggyorsabb = f.run_type == Run::RT_Aggregate && f.aggregate_name == "min";
            if (f.error_occurred || !(leggyorsabb || (f.run_type == Run::RT_Iteration && f.repetitions <= 1)))
                continue;
            pontok[f.run_name.function_name][std::stoi(f.run_name.args)] = f.GetAdjustedRealTime();
        }
    }
    std::map<std::string, std::map<int, double>> pontok; // "rendezes/alak" -> n -> us
};

// The points in order, as CSV, and the fitted complexities, one row a sort
// and one column a shape on the console.
void kiiras(const Jelento &jelento, std::ostream &konzol, std::ostream *csv, std::ostream *bigocsv) {
    if (csv)
        *csv << "rendezes,alak,n,ido_us\n";
    if (bigocsv)
        *bigocsv << "rendezes,alak,bigo\n";
    konzol << "\nFitted complexity of the sort's own time\n" << std::left << std::setw(24) << "";
    for (const Alak &alak : alakok)
        konzol << std::setw(10) << alak.nev;
    konzol << '\n';
    for (const Rendezes &rendezes : rendezesek) {
        konzol << std::setw(24) << rendezes.nev;
        for (const Alak &alak : alakok) {
            auto p = jelento.pontok.find(std::string(rendezes.nev) + "/" + alak.nev);
            std::vector<std::pair<double, double>> sor;
            if (p != jelento.pontok.end())
                for (auto [n, ido] : p->second) {
                    sor.push_back({n, ido});
                    if (csv)
                        *csv << rendezes.nev << ',' << alak.nev << ',' << n << ',' << ido << '\n';
                }
            const char *bigo = sor.size() < 2 ? "-" : illesztes(sor);
            konzol << std::setw(10) << bigo;
            if (bigocsv && sor.size() >= 2)
                *bigocsv << rendezes.nev << ',' << alak.nev << ',' << bigo << '\n';
        }
        konzol << '\n';
    }
}

// The screens go to a buffer that drops them.
class Semmi : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
};

std::string kapcsolo(int argc, char **argv, const char *elotag) {
    for (int i = 1; i < argc; i++)
        if (std::strncmp(argv[i], elotag, std::strlen(elotag)) == 0)
            return argv[i] + std::strlen(elotag);
    return "";
}

} // namespace

int main(int argc, char **argv) {
    std::ostream konzol(std::cout.rdbuf());
    Semmi semmi;
    std::streambuf *kepernyo = std::cout.rdbuf(&semmi);
    int ures = open("/dev/null", O_RDONLY);
    dup2(ures, STDIN_FILENO);
    close(ures);

    std::ofstream csv, bigocsv;
    std::string csvnev = kapcsolo(argc, argv, "--csv="), bigonev = kapcsolo(argc, argv, "--bigo=");
    if (!csvnev.empty())
        csv.open(csvnev);
    if (!bigonev.empty())
        bigocsv.open(bigonev);

    for (const Rendezes &rendezes : rendezesek)
        for (const Alak &alak : alakok) {
            auto *b = benchmark::RegisterBenchmark((std::string(rendezes.nev) + "/" + alak.nev).c_str(), meres,
                                                   rendezes, alak);
            for (int n : meretek)
                b->Arg(n);
            b->UseManualTime()
                ->Unit(benchmark::kMicrosecond)
                ->ComputeStatistics("min",
                                    [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });
        }

    benchmark::Initialize(&argc, argv);
    Jelento jelento;
    jelento.SetOutputStream(&konzol);
    jelento.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&jelento);
    kiiras(jelento, konzol, csvnev.empty() ? nullptr : &csv, bigonev.empty() ? nullptr : &bigocsv);
    benchmark::Shutdown();
    std::cout.rdbuf(kepernyo); // semmi ends with main, and cout is flushed after that
    return 0;
}
