// A sort at work, recorded (lefutas.h). This file is UTF-8, and its
// Hungarian sentences go out as they stand.
//
// Layout: recording; the passes; what a pass is; the replay.
#include "lefutas.h"

// ---------------------------------------------------------- recording ----

namespace {

// Keeps every operation it is told of.
class Felvevo : public Figyelo {
  public:
    // Only the member the flag points to is filled; the other is value-initialized and carries no
    // meaning.
    void osszehasonlitas(const Osszehasonlitas &o) override { lepesek.push_back({true, o, {}}); }
    void mozgatas(const Mozgatas &m) override { lepesek.push_back({false, {}, m}); }
    std::vector<Lepes> lepesek;
};

} // namespace

// szamlal reports each operation to the recorder while the sort runs, so the steps are in order of
// execution. They are moved into the result before the passes are told, because menetszamok has to
// read them from there: the recorder's own list is given up by then.
Lefutas lefuttat(int rendezes, const std::vector<int> &adatok) {
    Felvevo felvevo;
    szamlal(rendezes, adatok, &felvevo);
    Lefutas f;
    f.rendezes = rendezes;
    f.adatok = adatok;
    f.lepesek = std::move(felvevo.lepesek);
    f.menet = menetszamok(rendezes, static_cast<int>(adatok.size()), f.lepesek);
    return f;
}

// --------------------------------------------------------- the passes ----

namespace {

// The sorts by their index in rendezesnevek, each told by its own rule.
enum { egyszerucseres, minimumkivalsztasos, buborek, javitottbuborek, beilleszteses, javitottbeilleszteses };

} // namespace

// One scan in order: each sort's rule says whether a step opens a pass, and every other step
// belongs to the pass already open.
std::vector<int> menetszamok(int rendezes, int n, const std::vector<Lepes> &lepesek) {
    std::vector<int> menet(lepesek.size());
    int aktualis = 0;         // the pass of the step before
    long long hasonlitva = 0; // comparisons so far (simple exchange, bubble)
    long long hatar = 0;      // the comparison that opens the next pass there
    int teteje = 0;           // the highest position an insertion pass has reached
    for (size_t i = 0; i < lepesek.size(); i++) {
        const Lepes &l = lepesek[i];
        bool uj = false;
        switch (rendezes) {
        case egyszerucseres:
        case buborek:
            if (l.osszehasonlitas) {
                uj = hasonlitva == hatar;
                // aktualis is still the number of the pass before, hence the + 1. With n = 4,
                // comparison 0 opens pass 1 and sets hatar to 3, comparison 3 opens pass 2 and
                // sets it to 5, comparison 5 opens pass 3 and sets it to 6, which is never
                // reached.
                if (uj)
                    hatar += n - (aktualis + 1);
                hasonlitva++;
            }
            break;
        case minimumkivalsztasos:
            // This needs the exchange that ends every pass, even when the minimum is already in
            // place; without those moves two scans would run together into one pass.
            uj = l.osszehasonlitas && (i == 0 || !lepesek[i - 1].osszehasonlitas);
            break;
        case javitottbuborek:
            uj = l.osszehasonlitas && l.o.hely_a == 1 && l.o.hely_b == 2;
            break;
        case beilleszteses:
            // Carrying an element left compares lower neighbours again, so adjacency alone is not
            // enough. Pass 3 may compare (3, 4), (2, 3), (1, 2): only the first reaches above
            // teteje, which is 3 until then and 4 after.
            uj = l.osszehasonlitas && l.o.hely_b == l.o.hely_a + 1 && l.o.hely_b > teteje;
            if (uj)
                teteje = l.o.hely_b;
            break;
        case javitottbeilleszteses:
            uj = !l.osszehasonlitas && l.m.hova == felretett;
            break;
        }
        // The second condition puts the first step in pass 1 even if no rule matches it. menetek
        // depends on that: it needs an open pass before it counts a step.
        if (uj || aktualis == 0)
            aktualis++;
        menet[i] = aktualis;
    }
    return menet;
}

// ----------------------------------------------------- what a pass is ----

const char *menetleiras(int rendezes) {
    // In the order of the enum above, since the sort's index picks the sentence; the index is not
    // checked.
    static const char *const leirasok[rendezesszam] = {
        "a k. menet a k. helyen álló elemet sorra összehasonlítja a mögötte állókkal (n − k összehasonlítás), és "
        "valahányszor a k. helyen állónál kisebbet talál, kicseréli vele; a menet végén a k. helyen a végleges "
        "elem áll.",
        "a k. menet megkeresi a legkisebb elemet a k. helytől a tömb végéig (n − k összehasonlítás), majd egy "
        "cserével a k. helyre teszi, akkor is, ha már ott áll (3 mozgatás).",
        "a k. menet az első n − k + 1 elem szomszédos párjait hasonlítja össze balról jobbra (n − k "
        "összehasonlítás), és kicseréli a párt, ha a bal oldali nagyobb; a menet végén a legnagyobb közülük a "
        "helyére, az (n − k + 1). helyre ér.",
        "egy menet a szomszédos párokat hasonlítja össze balról jobbra, és kicseréli a párt, ha a bal oldali "
        "nagyobb. Az első menet a tömb végéig megy, a többi csak az előző menet utolsó cseréjének bal eleméig: "
        "onnan jobbra minden a helyén van. Az a menet, amelyben nincs csere, az utolsó.",
        "a k. menet a (k + 1). helyen álló elemet szomszédos cserékkel addig viszi balra, amíg a bal szomszédja "
        "nem nagyobb nála; a k. és (k + 1). hely összehasonlításával kezdődik. Utána az első k + 1 elem "
        "rendezett.",
        "a k. menet a (k + 1). helyen álló elemet beírja a segédváltozóba (r[k + 1] → y), az előtte álló, nála "
        "nagyobb elemeket eggyel jobbra tolja, majd a felszabadult helyre teszi; a menet ezzel a beírással "
        "kezdődik. Utána az első k + 1 elem rendezett.",
    };
    return leirasok[rendezes];
}

// --------------------------------------------------------- the replay ----

std::vector<Menet> menetek(const Lefutas &f) {
    std::vector<Menet> ki;
    // Works on a copy of the input, so the recorded run stays as it was.
    Visszajatszas a{f.adatok};
    for (size_t i = 0; i < f.lepesek.size(); i++) {
        // A step with a higher pass number closes the pass before it: the array as it stands,
        // before this step's move, is that pass's result. For the first step there is nothing to
        // close.
        while (static_cast<int>(ki.size()) < f.menet[i]) {
            if (!ki.empty())
                ki.back().tomb = a.tomb;
            ki.push_back({{}, std::vector<bool>(f.adatok.size()), 0, 0});
        }
        const Lepes &l = f.lepesek[i];
        if (l.osszehasonlitas) {
            ki.back().osszehasonlitas++;
            continue;
        }
        ki.back().mozgatas++;
        a.mozgat(l.m);
        // The saved value is no position of the array, so a move into it counts as a move but
        // marks nothing. Other targets count from 1, so position 1 marks index 0.
        if (l.m.hova != felretett)
            ki.back().mozgatott.at(static_cast<size_t>(l.m.hova - 1)) = true;
    }
    // No later step closes the last pass, so it gets its array here. A run without steps, as with
    // fewer than two elements, returns an empty list.
    if (!ki.empty())
        ki.back().tomb = a.tomb;
    return ki;
}
