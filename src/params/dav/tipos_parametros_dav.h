#pragma once

#include <QObject>

// The enumerations of the DAV settings and of the checkout scale. Those of
// PARAMDAV are stored as their ordinal number (first value 0); those of
// CONFIGBALANCA as the member's name.
namespace tiposDav {
Q_NAMESPACE

// Price of the items of an imported document.
enum TPrecoDocumentoImportado : int {
    pdiAtualiza,     // take the current price
    pdiNaoAtualiza,  // keep the document's price
    pdiPergunta,     // ask
};
Q_ENUM_NS(TPrecoDocumentoImportado)

// Values of imported items (same meanings).
enum TPrecoItemImportado : int {
    piiAtualiza,
    piiNaoAtualiza,
    piiPergunta,
};
Q_ENUM_NS(TPrecoItemImportado)

// Customers shown by company name or by trade name.
enum TIdentificaCliente : int {
    icRazaoSocial,
    icNomeFantasia,
};
Q_ENUM_NS(TIdentificaCliente)

// When a check runs: after saving, or always.
enum TValidarParametro : int {
    vpAposGravar,
    vpSempre,
};
Q_ENUM_NS(TValidarParametro)

// Item order of the printed pre-sale.
enum TOrdemImpressaoPreVenda : int {
    toiInclusao,
    toiCodigo,
    toiDescricao,
    toiReferencia,
    toiLocalizacaoCodigo,
    toiLocalizacaoDescricao,
};
Q_ENUM_NS(TOrdemImpressaoPreVenda)

enum TMarcaBalancaCheckout : int {
    Toledo,
    Filizola,
    Urano,
    Outras,
};
Q_ENUM_NS(TMarcaBalancaCheckout)

enum TParidadeBalanca : int {
    Nenhum,
    Impar,
    Par,
    Mark,
    Espaco,
};
Q_ENUM_NS(TParidadeBalanca)

enum TControleFluxoBalanca : int {
    Nenhum1,
    XONXOFF,
    RTSCTS,
    DTRDSR,
};
Q_ENUM_NS(TControleFluxoBalanca)

}  // namespace tiposDav

using tiposDav::TControleFluxoBalanca;
using tiposDav::TIdentificaCliente;
using tiposDav::TMarcaBalancaCheckout;
using tiposDav::TOrdemImpressaoPreVenda;
using tiposDav::TParidadeBalanca;
using tiposDav::TPrecoDocumentoImportado;
using tiposDav::TPrecoItemImportado;
using tiposDav::TValidarParametro;
