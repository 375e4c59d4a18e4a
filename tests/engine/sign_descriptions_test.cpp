// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sign_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

// A description must not give its sign away, and must not steer the learner toward another sign
// either, so it is checked against every name of the catalogue. It gives a name away when it holds
// the whole name (whatever the case and accents), or any form of a word that picks that sign out:
// "estacionado" gives away "Proibido Estacionar" as surely as "estacionar" does, and "encurvada"
// gives away "Curva à Direita". So each name word is reduced to a stem of at least five letters,
// which is looked for inside every word of the description. Shorter name words (pare, vire, mão,
// via, and the letters of the T- and Y-shaped junctions) are looked for as whole words only, so
// "para", "ponta" and "avião" stay free. The words that names share with any honest account of a
// picture are free as well: see shared() below. A synonym outside the names ("vira" for virar) is
// beyond any word list; the texts avoid those by describing shapes, not actions.

namespace rodaluz
{
namespace
{

struct Word {
    std::string text; // plain lower-case letters: "Móvel", "MÓVEL" and "movel" read the same
    bool afterFigure; // follows a number, like the unit "t" of "10 t"
};

// Splits UTF-8 text into words of folded letters. Digits and punctuation separate words.
std::vector<Word> words(std::string_view utf8)
{
    // Letters U+00C0..U+00FF are 0xC3 followed by 0x80..0xBF; capitals and small letters share
    // the low five bits. '-' marks the signs in that block that are not letters.
    static constexpr std::string_view kFold = "aaaaaaaceeeeiiiidnooooo-ouuuuy-y";
    static_assert(kFold.size() == 32);
    std::vector<Word> result;
    std::string current;
    bool figureBefore = false;
    auto finish = [&] {
        if (current.empty())
            return;
        result.push_back({current, figureBefore});
        current.clear();
        figureBefore = false;
    };
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        char letter = 0;
        if (c < 0x80 && std::isalpha(c))
            letter = static_cast<char>(std::tolower(c));
        else if (c == 0xC3 && i + 1 < utf8.size())
            letter = kFold[static_cast<unsigned char>(utf8[++i]) & 0x1F];
        if (letter != 0 && letter != '-') {
            current += letter;
            continue;
        }
        finish();
        if (c < 0x80 && std::isdigit(c))
            figureBefore = true;
        else if (c != ' ')
            figureBefore = false;
    }
    finish();
    return result;
}

bool endsWith(const std::string& s, std::string_view tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The singular of a Portuguese noun or adjective, good enough to match a plural with its singular.
std::string singular(std::string w)
{
    const std::size_t n = w.size();
    if (n > 4 && (endsWith(w, "oes") || endsWith(w, "aes")))
        return w.replace(n - 3, 3, "ao");
    if (n > 4 && endsWith(w, "ais"))
        return w.replace(n - 3, 3, "al");
    if (n > 4 && endsWith(w, "eis"))
        return w.replace(n - 3, 3, "el");
    if (n > 4 && endsWith(w, "ens"))
        return w.replace(n - 3, 3, "em");
    if (n > 3 && w.back() == 's')
        w.pop_back();
    return w;
}

// The part of a word that its other forms share: "estaciona" for estacionamento, estacionar and
// estacionado; "crianc" for criança and crianças. A stem keeps at least five letters, so short
// words such as "pare" and "para" stay apart.
std::string stem(const std::string& word)
{
    std::string s = singular(word);
    if (endsWith(s, "mento") && s.size() >= 10)
        s.resize(s.size() - 5);
    else if (endsWith(s, "cao") && s.size() >= 8)
        s.resize(s.size() - 3);
    else if (s.size() >= 6 && std::string_view("aeio").find(s.back()) != std::string_view::npos)
        s.pop_back();
    if (s.size() >= 7 &&
        (endsWith(s, "ar") || endsWith(s, "er") || endsWith(s, "ir") || endsWith(s, "or")))
        s.resize(s.size() - 2);
    return s;
}

// The words that sign names share with any honest description of a picture: where a symbol
// points or sits (esquerda, direita, centro), the band a sign is drawn with (faixa), and the
// little words of the language. They tell no sign from another, so a description may use them.
// Every other word of a name picks out its sign: the description must not use it in any form.
bool shared(const std::string& word)
{
    static const std::set<std::string> kShared = {
        "esquerda", "direita", "centro", "faixa", "a",    "ao",  "com", "da",
        "de",       "e",       "em",     "ou",    "pela", "por", "se",  "sem",
    };
    return kShared.count(word) != 0;
}

// A distinctive word of a sign name, as it is looked for in a description.
struct NameWord {
    std::string key;
    bool inside; // a key of five letters or more is also found inside longer words ("encurvada")
};

std::vector<NameWord> distinctiveWords(std::string_view name)
{
    std::vector<NameWord> result;
    for (const Word& w : words(name)) {
        if (shared(w.text))
            continue;
        const std::string key = stem(w.text);
        result.push_back({key, key.size() >= 5});
    }
    return result;
}

// What in `description` gives away the sign called `name`, or an empty text if nothing does:
// the whole name in any case and accents, or any form of one of its distinctive words.
std::string giveaway(std::string_view description, std::string_view name)
{
    const std::vector<Word> text = words(description);
    const std::vector<Word> nameWords = words(name);
    auto sameWord = [](const Word& a, const Word& b) { return a.text == b.text; };
    if (std::search(text.begin(), text.end(), nameWords.begin(), nameWords.end(), sameWord) !=
        text.end())
        return std::string(name);

    for (const NameWord& nw : distinctiveWords(name)) {
        for (const Word& w : text) {
            // A lone letter is a shape ("em T") unless it is a unit written after a figure.
            if (nw.key.size() == 1 && w.afterFigure)
                continue;
            const std::string one = singular(w.text);
            const bool hit = nw.inside ? w.text.find(nw.key) != std::string::npos ||
                                             one.find(nw.key) != std::string::npos
                                       : one == nw.key;
            if (hit)
                return w.text;
        }
    }
    return {};
}

TEST(SignDescriptionCheck, CatchesEveryFormOfANameWordAndSparesTheShapeWords)
{
    struct Case {
        std::string_view description;
        std::string_view name;
        std::string_view found;
    };
    const Case cases[] = {
        {"Letra E: proibido estacionar aqui", "Proibido Estacionar", "Proibido Estacionar"},
        {"SENTIDO PROIBIDO", "Sentido Proibido", "Sentido Proibido"},
        {"Dê a preferência", "Dê a Preferencia", "Dê a Preferencia"},
        {"um carro estacionado", "Proibido Estacionar", "estacionado"},
        {"um carro estacionado", "Estacionamento Regulamentado", "estacionado"},
        {"duas BICICLETA", "Proibido Caminel de Bicicletas", "bicicleta"},
        {"um boi: animal grande", "Cuidado Animais", "animal"},
        {"três crianças", "Crianças", "Crianças"},
        {"uma criança", "Crianças", "crianca"},
        {"uma seta encurvada", "Curva à Direita", "encurvada"},
        {"as mãos abertas", "Mão Dupla", "maos"},
        {"vias paralelas", "Cruzamento de Vias", "vias"},
        {"faixas em forma de T", "Bifurcação em \"T\"", "t"},
        {"a palavra PARE", "Pare", "Pare"},
        {"uma junção de faixas", "Junções Sucessivas Contrárias Primeira à Direita", "juncao"},
        {"as faixas se bifurcam", "Bifurcação em \"Y\"", "bifurcam"},
        {"uma escola", "Área Escolar", "escola"},
        {"os pedestres", "Passagem Sinalizada de Pedestre", "pedestres"},
        {"faixas que se cruzam", "Cruzamento de Vias", "cruzam"},
        {"um desnível", "Passagem de Nível com Barreira", "desnivel"},
        {"seta para a esquerda", "Vire à Esquerda", ""},
        {"faixa vermelha no centro", "Estreitamento de Pista ao centro", ""},
        {"seta para a direita", "Pare", ""},
        {"vértice e ponta", "Ponte Estreita", ""},
        {"10 t e 2t", "Bifurcação em \"T\"", ""},
        {"um caminhão", "Proibido Caminel de Veículos de Carga", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(giveaway(c.description, c.name), c.found)
            << "\"" << c.description << "\" against \"" << c.name << "\"";
}

TEST(SignDescriptions, NoDescriptionGivesAwayAnySignName)
{
    for (int i = SignCatalogue::kFirst; i <= SignCatalogue::kLast; ++i)
        for (int j = SignCatalogue::kFirst; j <= SignCatalogue::kLast; ++j) {
            const std::string found =
                giveaway(SignCatalogue::description(i), SignCatalogue::name(j));
            EXPECT_EQ(found, "") << "description of entry " << i << " says \"" << found
                                 << "\", which gives away entry " << j << ", "
                                 << SignCatalogue::name(j);
        }
}

TEST(SignDescriptions, EachOpensWithItsFrameAndGoesOnToTheSymbol)
{
    for (int i = SignCatalogue::kFirst; i <= SignCatalogue::kLast; ++i) {
        std::string_view frame = SignCatalogue::category(i) == Category::Regulation
                                     ? "Disco branco com orla vermelha; "
                                     : "Losango amarelo com orla preta; ";
        if (i == 17)
            frame = "Triângulo com um vértice para baixo";
        else if (i == 18)
            frame = "Octógono vermelho";
        else if (i == 58)
            frame = "Losango laranja com orla preta; ";

        const std::string_view text = SignCatalogue::description(i);
        EXPECT_EQ(text.substr(0, frame.size()), frame) << "entry " << i;
        EXPECT_GE(words(text).size(), words(frame).size() + 4) << "entry " << i << ": " << text;
    }
}

TEST(SignDescriptions, DifferExactlyWherePicturesDiffer)
{
    for (int i = SignCatalogue::kFirst; i <= SignCatalogue::kLast; ++i)
        for (int j = i + 1; j <= SignCatalogue::kLast; ++j)
            EXPECT_EQ(SignCatalogue::description(i) == SignCatalogue::description(j),
                      SignCatalogue::pictureKey(i) == SignCatalogue::pictureKey(j))
                << "entries " << i << " and " << j;
}

} // namespace
} // namespace rodaluz
