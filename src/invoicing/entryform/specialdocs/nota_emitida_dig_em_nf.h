#pragma once

#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"

#include <QString>

class TMotorDigEmNf;
class TCdoperc;

// Documents that refer to an NF-e the branch already issued (DIFAL
// complement, returns, reversals) take their header and items from it: the
// selection "Seleção de Nota Emitida", the header copied from the origin,
// the items built from the chosen lines and the reversal link
// (PEDIDOESTORNO). The header, its items and the link are written in one
// run: a failure anywhere leaves none of them, and billing starts only once
// every item is written.
class TNotaEmitidaDigEmNf {
public:
    explicit TNotaEmitidaDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // True when the document may go on.
    bool FSelecionaNotaEmitida();
    // Copies the origin's header into the fields; in header inclusion the
    // header, its items and the reversal link are written, and the billing
    // start follows for the documents without items of their own. False
    // when nothing was kept.
    bool PCopiaCabecalhoNotaOrigem(const IDialogosDigEmNf::TNotaEmitidaEscolhida& Escolha);
    // The reversal link of the new document to the origin invoice, in the
    // caller's run; raises "Falha ao gravar notas fiscais de estorno. \r"
    // followed by the reason.
    void PGravaNotasEstorno(const QString& NumNf, const QString& Serie, const QString& Justificativa,
                            const QString& CodPedidoOrigem, const QString& TipoPedidoOrigem);

private:
    const TCdoperc* operacao() const;
    void preencheCabecalho(const IDialogosDigEmNf::TNotaEmitidaEscolhida& Escolha);
    void gravaItens(const IDialogosDigEmNf::TNotaEmitidaEscolhida& Escolha);
    void gravaItensEntrega(const IDialogosDigEmNf::TNotaEmitidaEscolhida& Escolha);
    // The delivery of a future-delivery sale.
    bool entregaFutura() const;
    bool iniciaFaturamento() const;

    TMotorDigEmNf& m_;
};
