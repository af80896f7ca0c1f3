#pragma once

#include <QString>

class TMotorPDVEnc;

// The customer's credit in the closing: offered once as a discount,
// consumed at the closing, and the change of a closing turned into a new
// credit row.
class TCreditoPDVEnc {
public:
    explicit TCreditoPDVEnc(TMotorPDVEnc& Motor);
    ~TCreditoPDVEnc();

    bool FLocalizaCreditos(const QString& CodEmpresa, const QString& TiposDocumento, const QString& Documento,
                           const QString& CodCliente, const QString& TipoRegistro, const QString& TipoDocumentoBaixa,
                           const QString& DocumentoBaixa);
    // The offer for a client (activation, receivables and cheque clients):
    // made only when the installation uses credit, the offer was not yet
    // made on this screen and the client has credit rows.
    void POfereceCredito(const QString& CodCliente);
    void PGeraCredito();
    // Inside the closing's transaction.
    void PGravaCredito();
    void PGeraCreditoDoDesconto();
    // F2 and the screen's release.
    void Limpar();

private:
    TMotorPDVEnc& m_;
};
