// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sign_catalogue.h"

#include <array>
#include <cassert>

namespace rodaluz
{
namespace
{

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

constexpr std::array<std::string_view, SignCatalogue::kSize> kPictureKeys = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15",
    "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30",
    "31", "32", "33", "34", "35", "36", "37", "38", "39", "40", "41", "42", "43", "44", "45",
    "46", "47", "48", "49", "50", "51", "52", "53", "54", "55", "56", "57", "58", "59", "60",
    "61", "62", "63", "64", "65", "66", "67", "68", "69", "70", "71", "72", "73", "74", "75",
    "76", "77", "78", "79", "80", "81", "82", "83", "84", "72", "86",
};

std::size_t slot(int index)
{
    assert(index >= SignCatalogue::kFirst && index <= SignCatalogue::kLast);
    return static_cast<std::size_t>(index - SignCatalogue::kFirst);
}

} // namespace

std::string_view SignCatalogue::name(int index)
{
    return kNames[slot(index)];
}

Category SignCatalogue::category(int index)
{
    slot(index);
    return index <= kLastRegulation ? Category::Regulation : Category::Warning;
}

std::string_view SignCatalogue::pictureKey(int index)
{
    return kPictureKeys[slot(index)];
}

} // namespace rodaluz
