// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The spoken description of each catalogue picture. Left and right are as the viewer sees the
// picture. Each text tells the frame, the colours and the symbol, and leaves out every word of the
// sign names that would give the answer away (the engine tests check it), so a learner who hears
// it still has to recognise the sign.

#include "sign_catalogue.h"

#include <array>
#include <cassert>

namespace rodaluz
{
namespace
{

constexpr std::string_view kMovableBridge = "";

constexpr std::array<std::string_view, SignCatalogue::kSize> kDescriptions = {
    // 1
    "Disco branco com orla vermelha; seta preta reta apontando para cima; por cima, uma faixa "
    "vermelha em diagonal",
    // 2
    "Disco branco com orla vermelha; seta preta que sobe e dobra em ângulo reto para a esquerda, "
    "com a ponta para a esquerda; por cima, uma faixa vermelha em diagonal",
    // 3
    "Disco branco com orla vermelha; seta preta que sobe e dobra em ângulo reto para a direita, "
    "com a ponta para a direita; por cima, uma faixa vermelha em diagonal",
    // 4
    "Disco branco com orla vermelha; letra E maiúscula preta, cortada por duas faixas vermelhas "
    "que formam um X",
    // 5
    "Disco branco com orla vermelha; letra E maiúscula preta no meio, sem nenhuma faixa",
    // 6
    "Disco branco com orla vermelha; letra E maiúscula preta; por cima, uma faixa vermelha em "
    "diagonal",
    // 7
    "Disco branco com orla vermelha; seta preta em forma de gancho: sobe pela direita, faz um arco "
    "por cima e desce pela esquerda, com a ponta para baixo; por cima, uma faixa vermelha em "
    "diagonal",
    // 8
    "Disco branco com orla vermelha; duas setas pretas verticais lado a lado: a da esquerda aponta "
    "para baixo e a da direita para cima",
    // 9
    "Disco branco com orla vermelha; uma longa seta preta horizontal apontando para a direita",
    // 10
    "Disco branco com orla vermelha; seta preta que sobe e se dobra num arco suave para a "
    "esquerda, com a ponta para a esquerda",
    // 11
    "Disco branco com orla vermelha; seta preta que sobe e se dobra num arco suave para a direita, "
    "com a ponta para a direita",
    // 12
    "Disco branco com orla vermelha; uma única seta preta, reta e vertical, apontando para cima, "
    "sem faixa por cima",
    // 13
    "Disco branco com orla vermelha; seta preta vertical apontando para cima, com um ramo que sai "
    "do meio dela e se dobra em arco para a direita: duas pontas, uma para cima e outra para a "
    "direita",
    // 14
    "Disco branco com orla vermelha; seta preta reta em diagonal, do alto à esquerda para baixo à "
    "direita, com a ponta embaixo à direita",
    // 15
    "Disco branco com orla vermelha; seta preta vertical apontando para cima, com um ramo que sai "
    "do meio dela e se dobra em arco para a esquerda: duas pontas, uma para cima e outra para a "
    "esquerda",
    // 16
    "Disco branco com orla vermelha; uma barra preta grossa e horizontal, de pontas arredondadas, "
    "atravessando o meio",
    // 17
    "Triângulo com um vértice para baixo e o lado reto em cima; fundo branco e borda vermelha "
    "larga, sem texto nem desenho",
    // 18
    "Octógono vermelho com os lados de cima e de baixo retos e um fino contorno branco junto à "
    "borda; no meio, uma palavra curta de quatro letras maiúsculas brancas",
    // 19
    "Disco branco com orla vermelha; o número 80 em algarismos pretos grandes e, embaixo, menor, "
    "km/h",
    // 20
    "Disco branco com orla vermelha; no meio, 4,5 m em preto, entre um triângulo preto em cima, "
    "com o vértice para baixo, e outro embaixo, com o vértice para cima: os dois apontam para o "
    "número",
    // 21
    "Disco branco com orla vermelha; um caminhão preto de perfil, com a cabine à esquerda e o baú "
    "à direita; embaixo dele, 10m entre dois pequenos triângulos que apontam para fora",
    // 22
    "Disco branco com orla vermelha; 10 t em caracteres pretos grandes e, embaixo, um triângulo "
    "preto largo e achatado com o vértice para baixo",
    // 23
    "Disco branco com orla vermelha; 3,0 em preto na linha do meio, entre um triângulo à esquerda "
    "que aponta para a direita e um triângulo à direita que aponta para a esquerda; embaixo, a "
    "letra m",
    // 24
    "Disco branco com orla vermelha; uma corneta preta deitada, com a boca larga à esquerda e um "
    "tubo fino que termina numa bola à direita; por cima, uma faixa vermelha em diagonal",
    // 25
    "Disco branco com orla vermelha; silhueta preta de um cavalo voltado para a esquerda, puxando "
    "uma carroça de duas rodas que fica atrás dele, à direita; por cima, uma faixa vermelha em "
    "diagonal",
    // 26
    "Disco branco com orla vermelha; uma pessoa pedalando, de perfil, voltada para a esquerda, "
    "sobre duas rodas em anel; por cima, uma faixa vermelha em diagonal",
    // 27
    "Disco branco com orla vermelha; uma linha preta vertical no meio e uma seta preta que parte "
    "de baixo, à esquerda da linha, atravessa-a num desvio suave e termina à direita dela, "
    "apontando para cima; por cima, uma faixa vermelha em diagonal",
    // 28
    "Disco branco com orla vermelha; dois carros pretos iguais lado a lado, vistos de trás; por "
    "cima, uma faixa vermelha em diagonal",
    // 29
    "Disco branco com orla vermelha; 2t em cima, um pequeno triângulo preto com o vértice para "
    "baixo e, embaixo, uma barra horizontal vista de trás, com um par de rodas em cada ponta e uma "
    "bola no meio",
    // 30
    "Disco branco com orla vermelha; uma pessoa andando para a esquerda, de braços balançando, "
    "pernas afastadas e cabeça redonda; por cima, uma faixa vermelha em diagonal",
    // 31
    "Disco branco com orla vermelha; à esquerda, uma seta preta curta e grossa apontando para a "
    "direita; à direita, uma pessoa em pé, de corpo inteiro, virada para quem olha",
    // 32
    "Disco branco com orla vermelha; à esquerda, uma seta preta curta e grossa apontando para a "
    "direita; à direita, um carro preto visto de trás",
    // 33
    "Disco branco com orla vermelha; à esquerda, uma seta preta curta e grossa apontando para a "
    "direita; à direita, um caminhão preto visto de trás, alto como uma caixa, com rodas embaixo",
    // 34
    "Disco branco com orla vermelha; um carro preto visto pela dianteira, com para-brisa, dois "
    "faróis redondos e para-choque; por cima, uma faixa vermelha em diagonal",
    // 35
    "Disco branco com orla vermelha; um caminhão preto de perfil, com a cabine à esquerda e o baú "
    "à direita; por cima, uma faixa vermelha em diagonal",
    // 36
    "",
    // 37
    "",
    // 38
    "",
    // 39
    "",
    // 40
    "",
    // 41
    "",
    // 42
    "",
    // 43
    "",
    // 44
    "",
    // 45
    "",
    // 46
    "",
    // 47
    "",
    // 48
    "",
    // 49
    "",
    // 50
    "",
    // 51
    "",
    // 52
    "",
    // 53
    "",
    // 54
    "",
    // 55
    "",
    // 56
    "",
    // 57
    "",
    // 58
    "",
    // 59
    "",
    // 60
    "",
    // 61
    "",
    // 62
    "",
    // 63
    "",
    // 64
    "",
    // 65
    "",
    // 66
    "",
    // 67
    "",
    // 68
    "",
    // 69
    "",
    // 70
    "",
    // 71
    "",
    // 72
    kMovableBridge,
    // 73
    "",
    // 74
    "",
    // 75
    "",
    // 76
    "",
    // 77
    "",
    // 78
    "",
    // 79
    "",
    // 80
    "",
    // 81
    "",
    // 82
    "",
    // 83
    "",
    // 84
    "",
    // 85: the picture of entry 72
    kMovableBridge,
    // 86
    "",
};

} // namespace

std::string_view SignCatalogue::description(int index)
{
    assert(index >= kFirst && index <= kLast);
    return kDescriptions[static_cast<std::size_t>(index - kFirst)];
}

} // namespace rodaluz
