#pragma once

#include <string_view>

// Every control of the product register (TFCdProd) that its engine reads,
// writes, enables, shows or focuses, by object name; pages and page
// controls too. The form's screen test holds the table against the real
// form, the engine tests' fake view refuses a name outside it, and
// scripts/check-controles the names written out in the engine's sources.
// Kept in alphabetical order (case folded).
namespace controlesCadProd {
inline constexpr std::string_view Nomes[] = {
    "BtAlt",
    "BtAnterior",
    "BtCancelar",
    "BtConfig",
    "BtCons",
    "btDadosECommerce",
    "BtEtiqueta",
    "BtExc",
    "btExportar",
    "BtInc",
    "BtLista",
    "btnAdicEcom",
    "BtOk",
    "BtPesq",
    "BtProcura",
    "BtProximo",
    "BtRepetir",
    "BtSair",
    "CamposPessoais",
    "chkIntegraProdEcom",
    "CodProd",
    "DadosIniciais",
    "DadosPrinc",
    "DadosTrib",
    "DadosTributarios",
    "ICMSIPI",
    "Outros",
    "PageProdutos",
    "pgcPrecosProduto",
    "Precos",
    "SubstTribut",
    "SubstTributPorUF",
    "TabAplic",
    "TabComplementos",
    "tabPerfilImposto",
    "tbsDadosEstatisticos",
    "tbsPrecoGrade",
    "tbsPrecoPadrao",
    "TipoProd",
};
} // namespace controlesCadProd
