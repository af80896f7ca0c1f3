#pragma once

#include "core/funcoes/registro.h"

#include <QString>

class TMotorPDVEnc;

// The supervisor's authorisation of the closing ("Senha Alçada"), shown
// modally; true when an authoriser released. With none registered it
// raises "Rotina não implementada!".
struct TSenhaAlcadaPDVEnc : FuncaoRegistrada<bool()> {};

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

    // --- the document type of the receivables page and its lookup
    // The lookup's rows from the document-type table.
    void PCarregaTiposDocto();
    void TipoDoctoChange();
    // The field left; false when it stays focused.
    bool TipoDoctoExit();
    // True when the form is to drop the lookup's list down (entered with
    // Enter and no code typed).
    bool MostraTipoDocEnter();
    void MostraTipoDocClick();
    void MostraTipoDocCloseUp();

    // --- lookup clicks of the convênio and receivables pages
    void MostraConvenioClick();
    void MostraPrazoClick();

private:
    TMotorPDVEnc& m_;
};
