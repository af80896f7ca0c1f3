#pragma once

#include <QString>
#include <memory>

class TColCreditos;
class TCreditos;
class TMotorPDVEnc;

// The customer's credit in the closing: offered once as a discount,
// consumed at the closing, and the change of a closing turned into a new
// credit row.
class TCreditoPDVEnc {
public:
    explicit TCreditoPDVEnc(TMotorPDVEnc& Motor);
    ~TCreditoPDVEnc();

    // Reads the CREDITOS rows of the logged branch with the filters given
    // (an empty one is left out; TiposDocumento is a list of document types
    // separated by commas, each optionally quoted) and keeps them for the
    // other steps; true when there are rows.
    bool FLocalizaCreditos(const QString& CodEmpresa, const QString& TiposDocumento, const QString& Documento,
                           const QString& CodCliente, const QString& TipoRegistro, const QString& TipoDocumentoBaixa,
                           const QString& DocumentoBaixa);
    // The offer for a client (activation, receivables and cheque clients):
    // made only when the installation uses credit, the offer was not yet
    // made on this screen and the client has credit rows.
    void POfereceCredito(const QString& CodCliente);
    // Offers the balance of the rows read as a discount.
    void PGeraCredito();
    // Inside the closing's transaction: the credit rows used up to the
    // amount due when the credit was offered, one use row each, and the
    // order's credit discount.
    void PGravaCredito();
    // Inside the closing's transaction: the change as a new credit row of
    // the client.
    void PGeraCreditoDoDesconto();
    // F2 and the screen's release.
    void Limpar();

private:
    bool integracaoCredito();
    void journalCredito(const TCreditos& Linha, const QString& Acao);
    QString codPedido() const;
    QString clienteLanca() const;

    TMotorPDVEnc& m_;
    std::unique_ptr<TColCreditos> creditos_;
    // The running sum of credit used while the rows are read.
    double usado_ = 0;
};
