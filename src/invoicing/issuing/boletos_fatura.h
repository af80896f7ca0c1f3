#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class TMotorFatura;

// The bank slips of a billed invoice's receivables: whether they are due
// after the billing, then the slip printer of the receivables (the bank
// choice, the online, pre-printed or graphic route, the bank numbers and
// the e-mail of the slip file).
class TBoletosFatura {
public:
    explicit TBoletosFatura(TMotorFatura& Motor) : m_(Motor) {}

    // Imprimir: the operation generates receivables and the invoice's
    // receivables exist. Nothing without a payment; a cash term only when
    // the branch slips invoices at sight; only when the installation
    // prints slips after billing; a term that never issues slips warns.
    void PImprimeBoleta(bool Imprimir);

    // ----- the invoice's receivables -----

    // One DOCUREC row of the document (QDocRec).
    struct TDocRec {
        QString CodEmpresa, CodCliente, TipoDocto, CodDocto, NumDocOrig, Situacao, Observacao;
        QString CodBanco, CodCart, NossoNumero, Agencia, Conta;
        QDateTime Dt_Vencimento, Dt_Emissao;
        double ValorDocto = 0, ValorDesc = 0, ValorPago = 0, ValorDevol = 0, AcrescimoBoleto = 0;
        int Status_Boleto = 0;
    };
    // Reopens the receivables of CodEmpresa, CodCliente and NumDocOrig by
    // due date; the first row is the current one.
    void PAbreDocuRec(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig);
    const QList<TDocRec>& QDocRec() const { return docRec_; }
    // The current payment term's slip surcharge on every receivable of
    // Prefixo + NumOrdem; a failure is shown and the slips go on.
    void GravaAcrescimoBoleto(const QString& CodEmpresa, const QString& NumOrdem, const QString& Prefixo,
                              const QString& CodCliente);
    // The chosen bank data on the same receivables; a failure is shown.
    void GravaAgenciaConta(const QString& CodEmpresa, const QString& NumOrdem, const QString& Prefixo,
                           const QString& CodCliente, const QString& Agencia, const QString& Conta,
                           const QString& CodBanco, const QString& CodCart);
    // Bank (4 digits), wallet (3 characters) and, when given, the bank
    // number of one receivable; raises on failure.
    void PGravaNossoNumero(const QString& CodBanco, const QString& Carteira, const QString& NossoNumero,
                           const QString& CodDocto, const QString& TipoDocto, const QString& CodCliente,
                           const QString& CodEmpresa);

    // ----- the bank and wallet boxes (only after an Enter) -----
    bool BancoExit2();
    void CBxBancoExit(bool UltimaTeclaEnter);
    void CarteiraExit2();
    void CbxCarteiraExit(bool UltimaTeclaEnter);
    void CarteiraExit(bool UltimaTeclaEnter);

private:
    TMotorFatura& m_;
    QList<TDocRec> docRec_;
};
