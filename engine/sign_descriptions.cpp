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

// One constant serves entries 72 and 85, whose name, code and picture key also coincide, so their
// spoken texts cannot drift apart; an edit here changes both. The text shows the scene through
// platforms, raised flaps, the gap and water, and uses neither word of the name.
constexpr std::string_view kMovableBridge =
    "Losango amarelo com orla preta; duas plataformas pretas horizontais, uma de cada lado, "
    "terminam em abas erguidas e inclinadas para o meio, com um vão entre elas; embaixo do vão, "
    "três linhas onduladas de água";

// Position n-1 holds entry n, as the number comments mark. Regulation texts open with the white
// disc and red rim, except 17 and 18; warning texts open with the yellow diamond and black rim,
// except 58, which is orange. That opening is all that tells near-identical symbols apart across
// categories, e.g. 8 and 63, 26 and 77, or 3 and 60. Within a group, mirror pairs such as 37/38,
// 43/45 and 66/73 differ only in left and right, so swapping those words makes one text fit the
// other picture.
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
    "Losango amarelo com orla preta; seta preta grossa que parte de baixo, à esquerda, faz uma "
    "dobra fechada para a direita e volta a subir, com a ponta para cima no alto, à direita",
    // 37
    "Losango amarelo com orla preta; seta preta ondulada, com três dobras alternadas, que sobe do "
    "meio da base até a ponta no alto; a dobra mais baixa vai para a esquerda",
    // 38
    "Losango amarelo com orla preta; seta preta ondulada, com três dobras alternadas, que sobe do "
    "meio da base até a ponta no alto; a dobra mais baixa vai para a direita",
    // 39
    "Losango amarelo com orla preta; seta preta grossa que parte de baixo, à direita, faz uma "
    "dobra fechada para a esquerda e volta a subir, com a ponta para cima no alto, à esquerda",
    // 40
    "Losango amarelo com orla preta; uma faixa preta vertical no meio com dois braços curtos em "
    "ângulo reto: o de baixo sai para a direita e o de cima para a esquerda",
    // 41
    "Losango amarelo com orla preta; uma faixa preta horizontal na parte de cima e uma faixa "
    "vertical que sobe da base até o meio dela",
    // 42
    "Losango amarelo com orla preta; uma faixa preta vertical no meio com dois braços curtos em "
    "ângulo reto: o de baixo sai para a esquerda e o de cima para a direita",
    // 43
    "Losango amarelo com orla preta; uma faixa preta vertical de baixo até em cima, com um braço "
    "em ângulo reto que sai dela para a esquerda, no meio",
    // 44
    "Losango amarelo com orla preta; uma faixa preta vertical e outra horizontal, do mesmo "
    "tamanho, que se encontram no meio e formam uma cruz de braços iguais",
    // 45
    "Losango amarelo com orla preta; uma faixa preta vertical de baixo até em cima, com um braço "
    "em ângulo reto que sai dela para a direita, no meio",
    // 46
    "Losango amarelo com orla preta; uma faixa preta vertical, um pouco à direita, de baixo até em "
    "cima; outra faixa sobe em diagonal desde baixo, à esquerda, e se une a ela no meio",
    // 47
    "Losango amarelo com orla preta; uma faixa preta vertical sobe da base até o meio e ali se "
    "abre em dois braços, um para o alto à esquerda e outro para o alto à direita",
    // 48
    "Losango amarelo com orla preta; uma faixa preta vertical, um pouco à esquerda, de baixo até "
    "em cima; outra faixa sobe em diagonal desde baixo, à direita, e se une a ela no meio",
    // 49
    "Losango amarelo com orla preta; uma faixa preta vertical de baixo até em cima; do meio dela "
    "sai um ramo em diagonal, subindo para a direita",
    // 50
    "Losango amarelo com orla preta; uma faixa preta vertical de baixo até em cima; do meio dela "
    "sai um ramo em diagonal, subindo para a esquerda",
    // 51
    "Losango amarelo com orla preta; um menino de braços abertos chutando uma bola preta, que está "
    "embaixo, à esquerda",
    // 52
    "Losango amarelo com orla preta; duas figuras andando para a esquerda: à esquerda, uma menina "
    "pequena, de vestido, com uma pasta; à direita, um adulto alto que estende o braço até ela",
    // 53
    "Losango amarelo com orla preta; uma pessoa andando para a esquerda, pisando em listras pretas "
    "inclinadas, paralelas, que atravessam a parte de baixo",
    // 54
    "Losango amarelo com orla preta; um trator de perfil, voltado para a esquerda: roda pequena à "
    "esquerda, roda grande à direita e o condutor sentado sobre a roda grande",
    // 55
    "Losango amarelo com orla preta; um boi de perfil, voltado para a esquerda, com chifres e o "
    "rabo pendurado à direita",
    // 56
    "Losango amarelo com orla preta; uma pessoa andando para a esquerda, de braços balançando, "
    "pernas afastadas e cabeça redonda, sem nada sob os pés",
    // 57
    "Losango amarelo com orla preta; um cervo de galhada saltando para o alto, à esquerda: cabeça "
    "e chifres no alto à esquerda, patas de trás esticadas para baixo, à direita",
    // 58
    "Losango laranja com orla preta; uma pessoa inclinada para a esquerda, cavando com uma pá: a "
    "lâmina embaixo à esquerda e o cabo subindo para a direita, diante do corpo",
    // 59
    "Losango amarelo com orla preta; duas figuras andando para a esquerda, pisando em listras "
    "pretas inclinadas: à esquerda, uma menina pequena, de vestido; à direita, um adulto alto que "
    "estende o braço até ela",
    // 60
    "Losango amarelo com orla preta; seta preta que sobe e dobra em ângulo reto para a direita, "
    "com a ponta para a direita",
    // 61
    "Losango amarelo com orla preta; seta preta que sobe e dobra em ângulo reto para a esquerda, "
    "com a ponta para a esquerda",
    // 62
    "Losango amarelo com orla preta; seta preta que sobe e se dobra num arco suave para a direita, "
    "com a ponta inclinada para o alto, à direita",
    // 63
    "Losango amarelo com orla preta; duas setas pretas grossas, verticais, lado a lado: a da "
    "esquerda aponta para baixo e a da direita para cima",
    // 64
    "Losango amarelo com orla preta; seta preta que sobe e se dobra num arco suave para a "
    "esquerda, com a ponta inclinada para o alto, à esquerda",
    // 65
    "Losango amarelo com orla preta; no alto, no meio, uma ilha preta em forma de escudo, de topo "
    "reto e base arredondada; duas setas pretas saem juntas do meio da base, se afastam "
    "contornando a ilha, uma por cada lado, e as duas apontam para cima",
    // 66
    "Losango amarelo com orla preta; duas faixas pretas verticais, como as bordas de uma estrada: "
    "a da esquerda é reta; a da direita, no meio, desvia para dentro, para a esquerda, de modo que "
    "o espaço entre elas é menor em cima",
    // 67
    "Losango amarelo com orla preta; embaixo, no meio, uma ilha preta de topo arredondado e base "
    "reta; a seta da esquerda parte do alto, no meio, e desce em arco para baixo, à esquerda, "
    "apontando para baixo; a seta da direita sobe de baixo, à direita da ilha, em arco até o alto, "
    "no meio, apontando para cima; as duas se encontram no alto",
    // 68
    "Losango amarelo com orla preta; três setas pretas em arco, uma atrás da outra, formando um "
    "anel em giro anti-horário: em cima vão para a esquerda, à esquerda descem e à direita sobem",
    // 69
    "Losango amarelo com orla preta; no alto, no meio, uma ilha preta em forma de escudo, de topo "
    "reto e base arredondada; a seta da esquerda parte do alto, ao lado da ilha, e desce em arco "
    "para o meio, apontando para baixo; a seta da direita sobe do meio da base e se abre em arco "
    "para o alto, à direita, apontando para cima; juntas embaixo, as setas se afastam em cima",
    // 70
    "Losango amarelo com orla preta; duas faixas pretas verticais que, no meio, se desviam ambas "
    "para dentro, simétricas, de modo que o espaço entre elas é largo embaixo e apertado em cima",
    // 71
    "Losango amarelo com orla preta; duas faixas pretas grossas e verticais, arqueadas uma para a "
    "outra como parênteses de costas: mais próximas no meio, abertas para fora em cima e embaixo",
    // 72
    kMovableBridge,
    // 73
    "Losango amarelo com orla preta; duas faixas pretas verticais, como as bordas de uma estrada: "
    "a da direita é reta; a da esquerda, no meio, desvia para dentro, para a direita, de modo que "
    "o espaço entre elas é menor em cima",
    // 74
    "Losango amarelo com orla preta; no meio, na horizontal, uma palavra curta de quatro letras "
    "maiúsculas pretas",
    // 75
    "Losango amarelo com orla preta; uma caixa preta vertical com três luzes redondas: vermelha em "
    "cima, amarela no meio e verde embaixo",
    // 76
    "Losango amarelo com orla preta; um carro preto visto de trás, na parte de cima; embaixo dele, "
    "duas marcas onduladas de pneus que descem abrindo-se para os lados",
    // 77
    "Losango amarelo com orla preta; uma pessoa pedalando, de perfil, voltada para a esquerda, "
    "sobre duas rodas em anel",
    // 78
    "Losango amarelo com orla preta; três palavras curtas em letras pretas maiúsculas, uma por "
    "linha, sem nenhum desenho",
    // 79
    "Losango amarelo com orla preta; no meio, 3,20m em preto, entre um triângulo preto em cima, "
    "com o vértice para baixo, e outro embaixo, com o vértice para cima: os dois apontam para o "
    "número",
    // 80
    "Losango amarelo com orla preta; um avião preto visto de cima, com o nariz para o alto, asas "
    "inclinadas para trás e a cauda embaixo",
    // 81
    "Losango amarelo com orla preta; uma cerca preta: quatro ripas verticais de ponta aguçada, "
    "unidas por duas travessas horizontais",
    // 82
    "Losango amarelo com orla preta; um X preto grosso, atravessado no meio por um trilho "
    "horizontal fino com dormentes curtos verticais",
    // 83
    "Losango amarelo com orla preta; uma faixa preta horizontal que afunda no meio: a borda de "
    "cima desce numa bacia rasa e torna a subir",
    // 84
    "Losango amarelo com orla preta; uma faixa preta horizontal com uma só elevação larga, baixa e "
    "arredondada no meio da borda de cima",
    // 85: the picture of entry 72
    kMovableBridge,
    // 86
    "Losango amarelo com orla preta; uma faixa preta horizontal com três calombos arredondados "
    "lado a lado na borda de cima",
};

} // namespace

// Mirrors the accessors in sign_catalogue.cpp but does its own range check and index arithmetic,
// because slot() lies in that file's unnamed namespace. The view points at static constant data
// and stays valid for the whole run. Some texts name an absence, like "sem nenhuma faixa" for 5
// beside 4 and 6, or "sem nada sob os pés" for 56 beside 53, to keep group neighbours apart.
// Printed words (18, 74, 78) are told only by count and length, never spelled.
std::string_view SignCatalogue::description(int index)
{
    // Callers must pass 1..86; the assert checks it in builds with assertions enabled.
    assert(index >= kFirst && index <= kLast);
    // Position is index minus kFirst: entry 1 reads position 0, entry 86 position 85, and entry 85
    // position 84, which holds kMovableBridge like position 71 for entry 72.
    return kDescriptions[static_cast<std::size_t>(index - kFirst)];
}

} // namespace rodaluz
