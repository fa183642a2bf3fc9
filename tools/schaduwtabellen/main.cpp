// The generator of the shading reduction tables (see README.md beside it):
//   schaduwtabellen                 prints the six tables as C++ text
//   schaduwtabellen --write FILE    puts them between the GENERATED TABLES markers of FILE
//   schaduwtabellen --check         prints the model's raw values for the given rows beside the given ones
#include "SchaduwModel.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::string kBegin = "// BEGIN GENERATED TABLES\n";
const std::string kEnd = "// END GENERATED TABLES\n";

int Check()
{
    for (const TGegevenVergelijking &v : VergelijkMetGegeven()) {
        if (v.o == 1)
            std::printf("%-16s T%d A%d P%d:", TabelNaam(v.tabel), v.t, v.a, v.p);
        std::printf(" %5.1f/%-2d%s", v.model, v.gegeven, std::fabs(v.model - v.gegeven) > 5.0 ? "*" : " ");
        if (v.o == 9)
            std::printf("\n");
    }
    std::printf("model/given; * more than one step (5) apart\n");
    return 0;
}

int Write(const char *path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string source = text.str();
    const size_t begin = source.find(kBegin);
    const size_t end = source.find(kEnd);
    if (!in || begin == std::string::npos || end == std::string::npos || end < begin) {
        std::fprintf(stderr, "%s: no GENERATED TABLES markers\n", path);
        return 1;
    }
    source.replace(begin + kBegin.size(), end - begin - kBegin.size(), SchaduwTabellenAlsCode());
    std::ofstream out(path);
    out << source;
    return out ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string option = argc > 1 ? argv[1] : "";
    if (option == "--check")
        return Check();
    if (option == "--write" && argc > 2)
        return Write(argv[2]);
    std::fputs(SchaduwTabellenAlsCode().c_str(), stdout);
    return 0;
}
