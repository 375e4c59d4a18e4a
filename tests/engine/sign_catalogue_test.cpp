// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sign_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace rodaluz
{
namespace
{

// Counts UTF-8 code points by skipping continuation bytes, the ones of the form 10xxxxxx; for
// example, "Dê" is three bytes but two characters.
std::size_t characters(std::string_view utf8)
{
    std::size_t count = 0;
    for (unsigned char c : utf8)
        count += (c & 0xC0) != 0x80;
    return count;
}

// An expected catalogue row: its index, exact name and category.
struct Entry {
    int index;
    std::string_view name;
    Category category;
};

void PrintTo(const Entry& e, std::ostream* os)
{
    *os << "entry " << e.index;
}

class CatalogueEntry : public ::testing::TestWithParam<Entry>
{
};

TEST_P(CatalogueEntry, HasItsNameAndCategory)
{
    const Entry& e = GetParam();
    EXPECT_EQ(SignCatalogue::name(e.index), e.name);
    EXPECT_EQ(SignCatalogue::category(e.index), e.category);
}

// The first and last entries of each category and of the regulation subgroups, plus entries with
// accents, quotes or odd capitals, which must match byte for byte.
INSTANTIATE_TEST_SUITE_P(
    EdgeEntries, CatalogueEntry,
    ::testing::Values(Entry{1, "Sentido Proibido", Category::Regulation},
                      Entry{17, "Dê a Preferencia", Category::Regulation},
                      Entry{18, "Pare", Category::Regulation},
                      Entry{35, "Proibido Caminel de Veículos de Carga", Category::Regulation},
                      Entry{36, "Curva Acentuada em \"S\" à Direita", Category::Warning},
                      Entry{42, "Junções Sucessivas Contrárias Primeira à Esquerda",
                            Category::Warning},
                      Entry{60, "Curva Acentuada à Direita", Category::Warning},
                      Entry{61, "Curva Acentuada à esquerda", Category::Warning},
                      Entry{82, "Passagem de NÍvel sem Barreira", Category::Warning},
                      Entry{86, "Pista Irregular", Category::Warning}));

// Maps each name to the indices that carry it, so only 8/63 and 72/85 may share a name; two shared
// pairs in the range leave 84 distinct names.
TEST(SignCatalogue, NamesAreUniqueExceptTheTwoKnownPairs)
{
    std::map<std::string_view, std::vector<int>> byName;
    for (int i = SignCatalogue::kFirst; i <= SignCatalogue::kLast; ++i)
        byName[SignCatalogue::name(i)].push_back(i);

    std::map<std::string_view, std::vector<int>> shared;
    for (const auto& [name, indices] : byName)
        if (indices.size() > 1)
            shared[name] = indices;
    const std::map<std::string_view, std::vector<int>> expected{{"Mão Dupla", {8, 63}},
                                                                {"Ponte Móvel", {72, 85}}};
    EXPECT_EQ(shared, expected);
    EXPECT_EQ(byName.size(), 84u);
}

TEST(SignCatalogue, NameLengthsRunFromPareToEntry42)
{
    // Starts above any name length, so the first entry always lowers it.
    std::size_t shortest = 1000;
    std::size_t longest = 0;
    for (int i = SignCatalogue::kFirst; i <= SignCatalogue::kLast; ++i) {
        shortest = std::min(shortest, characters(SignCatalogue::name(i)));
        longest = std::max(longest, characters(SignCatalogue::name(i)));
    }
    // The shortest name, entry 18, has four characters, and the longest, entry 42, has 49; lengths
    // count characters, not bytes.
    EXPECT_EQ(shortest, characters(SignCatalogue::name(18)));
    EXPECT_EQ(shortest, 4u);
    EXPECT_EQ(longest, characters(SignCatalogue::name(42)));
    EXPECT_EQ(longest, 49u);
}

// Exactly 35 entries are regulation signs, and the split falls between 35 and 36.
TEST(SignCatalogue, CategoriesSplitAt35)
{
    int regulation = 0;
    for (int i = SignCatalogue::kFirst; i <= SignCatalogue::kLast; ++i)
        regulation += SignCatalogue::category(i) == Category::Regulation;
    EXPECT_EQ(regulation, 35);
    EXPECT_EQ(SignCatalogue::category(35), Category::Regulation);
    EXPECT_EQ(SignCatalogue::category(36), Category::Warning);
}

// Entries 72 and 85 share a picture key, while 8 and 63 share only a name, which leaves 85
// distinct keys. Keys are zero-padded to two digits, so entry 7 has "07".
TEST(SignCatalogue, PictureKeysAreSharedOnlyByTheMovableBridge)
{
    EXPECT_EQ(SignCatalogue::pictureKey(72), SignCatalogue::pictureKey(85));
    EXPECT_NE(SignCatalogue::pictureKey(8), SignCatalogue::pictureKey(63));
    std::set<std::string_view> keys;
    for (int i = SignCatalogue::kFirst; i <= SignCatalogue::kLast; ++i)
        keys.insert(SignCatalogue::pictureKey(i));
    EXPECT_EQ(keys.size(), 85u);
    EXPECT_EQ(SignCatalogue::pictureKey(7), "07");
}

// Each code starts with "R-" for regulation or "A-" for warning; only 72 and 85 repeat a code, so
// 85 distinct codes remain.
TEST(SignCatalogue, CodesFollowTheCategoryAndOnlyTheMovableBridgeRepeatsOne)
{
    std::set<std::string_view> codes;
    for (int i = SignCatalogue::kFirst; i <= SignCatalogue::kLast; ++i) {
        const std::string_view code = SignCatalogue::code(i);
        EXPECT_EQ(code.substr(0, 2),
                  SignCatalogue::category(i) == Category::Regulation ? "R-" : "A-")
            << i;
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), 85u);
    EXPECT_EQ(SignCatalogue::code(72), SignCatalogue::code(85));
}

} // namespace
} // namespace rodaluz
