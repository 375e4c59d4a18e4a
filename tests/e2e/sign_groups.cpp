// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the similarity groups of the sign catalogue, by name and category, as JSON for the
// end-to-end tests, straight from the engine's own tables:
//   {"Sinalização": [["Sentido Proibido", ...], ...], "Advertência": [...]}
//
// Usage: sign-groups OUT.json
#include "quiz_engine.h"
#include "sign_catalogue.h"

#include <cstdio>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

namespace
{

std::string quoted(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            json += '\\';
        json += c;
    }
    return json + '"';
}

std::string groupsOf(std::span<const rodaluz::SimilarityGroup> groups)
{
    std::string json = "[";
    for (const rodaluz::SimilarityGroup& group : groups) {
        json += json.size() > 1 ? ",\n  [" : "\n  [";
        for (int i = group.first; i <= group.last; ++i)
            json += (i > group.first ? ", " : "") + quoted(rodaluz::SignCatalogue::name(i));
        json += ']';
    }
    return json + ']';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: sign-groups OUT.json\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "{" << quoted(rodaluz::kModoSinalizacao) << ": " << groupsOf(rodaluz::kRegulationGroups)
        << ",\n"
        << quoted(rodaluz::kModoAdvertencia) << ": " << groupsOf(rodaluz::kWarningGroups) << "}\n";
    return out.good() ? 0 : 1;
}
