#pragma once

#include <QString>

class TMotorPDVEnc;

// The checks and field routines of the sale closing: overdue clients and
// the terms they may use, the term surcharge, the client lock, the
// document type, and the checks the closing runs after recording (stock
// movement, cheque and paid totals, the exchange discount).
class TChecagensPDVEnc {
public:
    explicit TChecagensPDVEnc(TMotorPDVEnc& Motor);
    ~TChecagensPDVEnc();

    bool FClienteDevedor(const QString& CodEmpresa, const QString& CodCliente);
    bool FValidaClienteAtraso();
    void PLimpaReceber();
    void PAplicaAcrescimoPrazo();
    bool FLocPrazos();
    void PBloqueiaCliente();
    QString FNomeCidade(const QString& CodCidade);
    bool FValidaTipoDocto();
    // Each raises with its own text when its check fails.
    void PConfereMvGeralVenda();
    void PConfereTotalPago();
    void PConfereTotalCheques();
    void PConfereDescontoTroca();
    void PLimpaDados();
    // "Captura Che&ques": the cheque fields from the reader's line.
    void btCapturaClick();

private:
    TMotorPDVEnc& m_;
};
