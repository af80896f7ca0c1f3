#pragma once

#include <QString>

class TSQLConnection;

// Whether a DAV (an order with ID_DAVPV) may be imported: its payments cover
// its total, and each lot- or serial-controlled product has all its
// quantity reserved. Each item and each payment row counts once. Reads
// only; database failures reach the caller.
class TExpdicaoComplementoModel {
public:
    TExpdicaoComplementoModel(TSQLConnection* Conexao, QString CodEmpresa);

    // True when the document may be imported (Mensagem emptied); false with
    // the reason in Mensagem.
    bool FValidaDocumento(const QString& CodPedido, const QString& TipoPedido, QString& Mensagem,
                          bool ValidaPagamento);

private:
    TSQLConnection* conexao_;
    QString codEmpresa_;
};
