#include "printing/layouts/tabelas_tabulacao.h"

#include <array>

const TDescricaoTabulacao& DescricaoTabulacao(TTabelaTabulacao Tabela)
{
    static const std::array<TDescricaoTabulacao, 8> tabelas{{
        {QStringLiteral("TABULANF"), false, false, 8, 160, false},
        {QStringLiteral("TABULANFD"), false, false, 8, 160, false},
        {QStringLiteral("TABULANFEMP"), false, true, 8, 160, false},
        {QStringLiteral("TABULASERVICO"), true, false, 8, 250, false},
        {QStringLiteral("TABULAPD"), false, false, 20, 160, false},
        {QStringLiteral("TABULAOC"), false, false, 15, 160, false},
        {QStringLiteral("TABULADP"), false, false, 8, 160, true},
        {QStringLiteral("TABPDV"), false, false, 20, 160, false},
    }};
    return tabelas[static_cast<size_t>(Tabela)];
}
