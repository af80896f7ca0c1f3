#pragma once

#include <QString>

class TMotorDigEmNf;

// The small services of the entry form that the deletions and the billing
// call: turning an own-document entry's lots into stock lots, giving an
// order's serials back to the DAV it came from, freeing the quote it came
// from, the sentence of a list of codes, and whether the typed order has no
// items. Each writes on the form's connection inside the run that calls it
// (its own transaction when none runs).
class TServicosDocumentoDigEmNf {
public:
    explicit TServicosDocumentoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // The lot movements of the item (the form's lot movement type) become
    // entry lots (kind "01"): an existing lot of the same key gets their
    // quantity added, a new one is written with the movement's dates,
    // DataEntrada ("dd/mm/yyyy") and Preco. CodFornec is not used: the
    // supplier is the movement's.
    void PGravaLoteEntrada(const QString& CodEmpresa, const QString& Documento, const QString& CodProd,
                           const QString& CodFornec, const QString& DataEntrada, double Preco, int IdItem);
    // Whether LOTES has the lot of that whole key.
    bool FExisteLote(const QString& CodEmpresa, const QString& CodFornec, const QString& TipoMov,
                     const QString& Documento, const QString& CodProd, const QString& CodLote);
    // The serials the order's item holds go back to the DAV's item.
    void PDevolveSerieDAV(const QString& CodPedido, const QString& CodPedidoDAV, const QString& CodProd, int IdItem);
    // Frees the quote the shown order came from, unless the cash register
    // already received it.
    void PLiberaOrcamento();
    // "AAAAAA,BBBBBB,CCCCCC," becomes "\"AAAAAA\", \"BBBBBB\" e \"CCCCCC\"".
    static void PFormataImpedidos(QString& Texto);
    // True when the typed order of the typed client has no item that is
    // not cancelled.
    bool FPedidoSemItens();

private:
    TMotorDigEmNf& m_;
};
