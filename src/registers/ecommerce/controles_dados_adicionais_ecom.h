#pragma once

#include <string_view>

// Every control of the window "Dados Adicionais E-Commerce" that its engine
// (TDadosAdicionaisEcomTela) reads, writes, enables, shows or focuses, by
// object name, sorted. The screen test holds the table against the real
// form; the engine tests' fake view refuses a name outside it.
namespace controlesDadosAdicionaisEcom {
inline constexpr std::string_view Nomes[] = {
    "btnAdicionar",
    "btnBtOk",
    "btnCancelar",
    "btnProcurar",
    "btnRemover",
    "cbCondicao",
    "chkEmOferta",
    "chkMostrarNaLoja",
    "edtAltura",
    "edtCodAtributo1",
    "edtCodAtributo2",
    "edtCodBarras",
    "edtCodProd",
    "edtDataFim",
    "edtDataInicio",
    "edtDescricao",
    "edtLargura",
    "edtMetaDescricao",
    "edtNomeProd",
    "edtPalavrasChave",
    "edtPreco",
    "edtPrecoPromocao",
    "edtProfundidade",
    "edtUrlFoto",
    "gbFotos",
    "grdGaleria",
    "htmlBreveDescricao",
    "htmlDescricaoCompleta",
    "lblAtributo1",
    "lblAtributo2",
    "lblBreveDescricao",
    "lblCategorias",
    "lblDescricaoCompleta",
    "lblGaleria",
    "lblNomeProd",
    "lblPreco",
    "lblUrlFoto",
    "lkpAtributo1",
    "lkpAtributo2",
    "pgcDados",
    "pgcInfo",
    "tabDadosIniciais",
    "tabDescricao",
    "tabInfoPrestashop",
    "tabPrecoPromocao",
    "tvCategorias",
};
}  // namespace controlesDadosAdicionaisEcom
