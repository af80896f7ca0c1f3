#include "printing/layouts/tabelas_tabulacao.h"

#include <array>

const TDescricaoTabulacao& DescricaoTabulacao(TTabelaTabulacao Tabela)
{
    static const std::array<TDescricaoTabulacao, 6> tabelas{{
        {QStringLiteral("TABULANF"), false, false, 8, 160},
        {QStringLiteral("TABULANFD"), false, false, 8, 160},
        {QStringLiteral("TABULANFEMP"), false, true, 8, 160},
        {QStringLiteral("TABULASERVICO"), true, false, 8, 250},
        {QStringLiteral("TABULAPD"), false, false, 20, 160},
        {QStringLiteral("TABULAOC"), false, false, 15, 160},
    }};
    return tabelas[static_cast<size_t>(Tabela)];
}
