// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sign_catalogue.h"

#include <array>
#include <cassert>

namespace rodaluz
{
namespace
{

// Position n-1 holds entry n. "Mão Dupla" sits at 8 and 63 and "Ponte Móvel" at 72 and 85, but
// each pair falls in different similarity groups, so one question's four choices never repeat a
// name.
constexpr std::array<std::string_view, SignCatalogue::kSize> kNames = {
    "Sentido Proibido",
    "Proibido Virar à Esquerda",
    "Proibido Virar à Direita",
    "Proibido Parar e Estacionar",
    "Estacionamento Regulamentado",
    "Proibido Estacionar",
    "Proibido Retornar",
    "Mão Dupla",
    "Sentido Obrigatório",
    "Vire à Esquerda",
    "Vire à Direita",
    "Siga em Frente",
    "Siga em Frente ou à Direita",
    "Passagem Obrigatória",
    "Siga em Frente ou à Esquerda",
    "Alfândega",
    "Dê a Preferencia",
    "Pare",
    "Velocidade Máxima Permitida",
    "Altura Máxima Permitida",
    "Comprimento Máximo Permitido",
    "Carga Máxima Permitida",
    "Largura Máxima Permitida",
    "Proibido Acionar Buzina ou sinal sonoro",
    "Proibido Caminel de Veículos de tração animal",
    "Proibido Caminel de Bicicletas",
    "Proibido Mudar de Faixa de Caminel",
    "Proibido Ultrapassar",
    "Peso Máximo Permitido por Eixo",
    "Proibido Caminel de Pedestre",
    "Pedestre Ande pela Direita",
    "Conserve-se à Direita",
    "Veículos Lentos usem faixa da direita",
    "Proibido Caminel de Veículos Automotores",
    "Proibido Caminel de Veículos de Carga",
    "Curva Acentuada em \"S\" à Direita",
    "Pista Sinuosa à Esquerda",
    "Pista Sinuosa à Direita",
    "Curva Acentuada em \"S\" à Esquerda",
    "Junções Sucessivas Contrárias Primeira à Direita",
    "Bifurcação em \"T\"",
    "Junções Sucessivas Contrárias Primeira à Esquerda",
    "Via Lateral à Esquerda",
    "Cruzamento de Vias",
    "Via Lateral à Direita",
    "Confluência à Esquerda",
    "Bifurcação em \"Y\"",
    "Confluência à Direita",
    "Entroncamento Oblíquo à Direita",
    "Entroncamento Oblíquo à esquerda",
    "Crianças",
    "Área Escolar",
    "Passagem Sinalizada de Pedestre",
    "Máquina Agrícola",
    "Cuidado Animais",
    "Passagem de Pedestres",
    "Animais Selvagens",
    "Obras",
    "Passagem Sinalizada de Escolares",
    "Curva Acentuada à Direita",
    "Curva Acentuada à esquerda",
    "Curva à Direita",
    "Mão Dupla",
    "Curva à Esquerda",
    "Pista Dividida",
    "Estreitamento de Pista à Direita",
    "Fim de Pista Dupla",
    "Interseção em Círculo",
    "Início de Pista Dupla",
    "Estreitamento de Pista ao centro",
    "Ponte Estreita",
    "Ponte Móvel",
    "Estreitamento de Pista à Esquerda",
    "Parada Obrigatória à Frente",
    "Semáforo à Frente",
    "Pista Escorregadia",
    "Ciclista",
    "Rua Sem Saída",
    "Altura Limitada",
    "Aeroporto",
    "Passagem de Nível com Barreira",
    "Passagem de NÍvel sem Barreira",
    "Depressão",
    "Saliência ou Lombada",
    "Ponte Móvel",
    "Pista Irregular",
};

// Two-digit strings, so entry 1 gives "01". Fifteen per row puts entry 76 first in the last row,
// whose tenth item, entry 85, holds "72".
constexpr std::array<std::string_view, SignCatalogue::kSize> kPictureKeys = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15",
    "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30",
    "31", "32", "33", "34", "35", "36", "37", "38", "39", "40", "41", "42", "43", "44", "45",
    "46", "47", "48", "49", "50", "51", "52", "53", "54", "55", "56", "57", "58", "59", "60",
    "61", "62", "63", "64", "65", "66", "67", "68", "69", "70", "71", "72", "73", "74", "75",
    "76", "77", "78", "79", "80", "81", "82", "83", "84", "72", "86",
};

// Ten per row: row r, column c is entry 10(r-1)+c. Only entries 72 and 85 share a code, as they
// share name and picture.
constexpr std::array<std::string_view, SignCatalogue::kSize> kCodes = {
    "R-3",   "R-4a",  "R-4b",  "R-6c",  "R-6b",  "R-6a",  "R-5a",  "R-28",  "R-24a", "R-25a",
    "R-25b", "R-26",  "R-25d", "R-24b", "R-25c", "R-21",  "R-2",   "R-1",   "R-19",  "R-15",
    "R-18",  "R-14",  "R-16",  "R-20",  "R-11",  "R-12",  "R-8a",  "R-7",   "R-17",  "R-29",
    "R-31",  "R-23",  "R-27",  "R-10",  "R-9",   "A-4b",  "A-3a",  "A-3b",  "A-4a",  "A-11b",
    "A-8",   "A-11a", "A-7a",  "A-6",   "A-7b",  "A-13a", "A-9",   "A-13b", "A-10b", "A-10a",
    "A-34",  "A-33a", "A-32b", "A-31",  "A-35",  "A-32a", "A-36",  "A-24",  "A-33b", "A-1b",
    "A-1a",  "A-2b",  "A-25",  "A-2a",  "A-42c", "A-21c", "A-42b", "A-12",  "A-42a", "A-21a",
    "A-22",  "A-23",  "A-21b", "A-15",  "A-14",  "A-28",  "A-30a", "A-45",  "A-37",  "A-43",
    "A-40",  "A-39",  "A-19",  "A-18",  "A-23",  "A-17",
};

// Maps catalogue index 1..86 to array position 0..85 (36 to 35); all four accessors in this file
// index through it.
std::size_t slot(int index)
{
    // The range precondition of every accessor here, checked where assertions are compiled in.
    assert(index >= SignCatalogue::kFirst && index <= SignCatalogue::kLast);
    return static_cast<std::size_t>(index - SignCatalogue::kFirst);
}

} // namespace

// The view points into static constant data, so it stays valid for the whole run.
std::string_view SignCatalogue::name(int index)
{
    return kNames[slot(index)];
}

Category SignCatalogue::category(int index)
{
    // Called only for its range check; the position it returns is dropped.
    slot(index);
    // The 35/36 boundary is the one kRegulationGroups and kWarningGroups split on: 35 gives
    // Regulation, 36 Warning.
    return index <= kLastRegulation ? Category::Regulation : Category::Warning;
}

std::string_view SignCatalogue::code(int index)
{
    return kCodes[slot(index)];
}

std::string_view SignCatalogue::pictureKey(int index)
{
    // For 85 this yields "72", so the caller loads entry 72's picture.
    return kPictureKeys[slot(index)];
}

} // namespace rodaluz
