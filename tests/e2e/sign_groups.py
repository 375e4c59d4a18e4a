# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
"""The similarity groups of the sign catalogue, by name: the four answer names of a question are
always four different signs of one group of the category being drilled."""

REGULATION_GROUPS = [
    # 1..7
    {
        'Sentido Proibido',
        'Proibido Virar à Esquerda',
        'Proibido Virar à Direita',
        'Proibido Parar e Estacionar',
        'Estacionamento Regulamentado',
        'Proibido Estacionar',
        'Proibido Retornar',
    },
    # 8..16
    {
        'Mão Dupla',
        'Sentido Obrigatório',
        'Vire à Esquerda',
        'Vire à Direita',
        'Siga em Frente',
        'Siga em Frente ou à Direita',
        'Passagem Obrigatória',
        'Siga em Frente ou à Esquerda',
        'Alfândega',
    },
    # 17..23
    {
        'Dê a Preferencia',
        'Pare',
        'Velocidade Máxima Permitida',
        'Altura Máxima Permitida',
        'Comprimento Máximo Permitido',
        'Carga Máxima Permitida',
        'Largura Máxima Permitida',
    },
    # 24..35
    {
        'Proibido Acionar Buzina ou sinal sonoro',
        'Proibido Caminel de Veículos de tração animal',
        'Proibido Caminel de Bicicletas',
        'Proibido Mudar de Faixa de Caminel',
        'Proibido Ultrapassar',
        'Peso Máximo Permitido por Eixo',
        'Proibido Caminel de Pedestre',
        'Pedestre Ande pela Direita',
        'Conserve-se à Direita',
        'Veículos Lentos usem faixa da direita',
        'Proibido Caminel de Veículos Automotores',
        'Proibido Caminel de Veículos de Carga',
    },
]

WARNING_GROUPS = [
    # 36..39
    {
        'Curva Acentuada em "S" à Direita',
        'Pista Sinuosa à Esquerda',
        'Pista Sinuosa à Direita',
        'Curva Acentuada em "S" à Esquerda',
    },
    # 40..50
    {
        'Junções Sucessivas Contrárias Primeira à Direita',
        'Bifurcação em "T"',
        'Junções Sucessivas Contrárias Primeira à Esquerda',
        'Via Lateral à Esquerda',
        'Cruzamento de Vias',
        'Via Lateral à Direita',
        'Confluência à Esquerda',
        'Bifurcação em "Y"',
        'Confluência à Direita',
        'Entroncamento Oblíquo à Direita',
        'Entroncamento Oblíquo à esquerda',
    },
    # 51..59
    {
        'Crianças',
        'Área Escolar',
        'Passagem Sinalizada de Pedestre',
        'Máquina Agrícola',
        'Cuidado Animais',
        'Passagem de Pedestres',
        'Animais Selvagens',
        'Obras',
        'Passagem Sinalizada de Escolares',
    },
    # 60..64
    {
        'Curva Acentuada à Direita',
        'Curva Acentuada à esquerda',
        'Curva à Direita',
        'Mão Dupla',
        'Curva à Esquerda',
    },
    # 65..73
    {
        'Pista Dividida',
        'Estreitamento de Pista à Direita',
        'Fim de Pista Dupla',
        'Interseção em Círculo',
        'Início de Pista Dupla',
        'Estreitamento de Pista ao centro',
        'Ponte Estreita',
        'Ponte Móvel',
        'Estreitamento de Pista à Esquerda',
    },
    # 74..80
    {
        'Parada Obrigatória à Frente',
        'Semáforo à Frente',
        'Pista Escorregadia',
        'Ciclista',
        'Rua Sem Saída',
        'Altura Limitada',
        'Aeroporto',
    },
    # 81..86
    {
        'Passagem de Nível com Barreira',
        'Passagem de NÍvel sem Barreira',
        'Depressão',
        'Saliência ou Lombada',
        'Ponte Móvel',
        'Pista Irregular',
    },
]
