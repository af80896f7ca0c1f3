#pragma once

#include <string_view>

// Every control of the customer credit entry (TFIncCr) that its engine
// (TMotorIncCr) reads, writes, enables, shows, focuses or clicks, by object
// name. The form's screen test holds the table against the real form, the
// engine tests' fake view refuses a name outside it, and
// scripts/check-controles the names written out in the engine's sources.
namespace controlesIncCr {
inline constexpr std::string_view Nomes[] = {
    "BarraStatus",
    "BtAlt",
    "BtAnterior",
    "BtCancelar",
    "BtCons",
    "BtConfig",
    "BtExc",
    "BtInc",
    "BtLista",
    "BtOk",
    "BtPesq",
    "BtProximo",
    "BtSair",
    "BtVoltar",
    "CodCliente",
    "Documento",
    "DocumentoBaixa",
    "DtLancamento",
    "GridCreditos",
    "MostraCliente",
    "MostraDocumento",
    "MostraDocumentoBaixa",
    "rgTipoRegistro",
    "TipoDocumento",
    "TipoDocumentoBaixa",
    "VlrAproveitado",
    "VlrCredito",
};
}  // namespace controlesIncCr
