#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class IControladorBoleto;
class TBancos;
class TMotorFatura;
class TParamrem;
class TPedidoc;
class TPrintFast;
class TSQLQuery;
class TgbTitulo;

// The bank slips of a billed invoice's receivables: whether they are due
// after the billing, then the slip printer of the receivables (the bank
// choice, the online, pre-printed or graphic route, the bank numbers and
// the e-mail of the slip file).
class TBoletosFatura {
public:
    explicit TBoletosFatura(TMotorFatura& Motor);
    ~TBoletosFatura();
    TBoletosFatura(const TBoletosFatura&) = delete;
    TBoletosFatura& operator=(const TBoletosFatura&) = delete;

    // Imprimir: the operation generates receivables and the invoice's
    // receivables exist. Nothing without a payment; a cash term only when
    // the branch slips invoices at sight; only when the installation
    // prints slips after billing; a term that never issues slips warns.
    void PImprimeBoleta(bool Imprimir);

    // ----- the routes of the slips -----

    // The graphic slips of the receivables of Prefixo + NumOrdem through the
    // account's collection parameters: printed or previewed by the branch's
    // slip layout (personal, standard or carnet), kept as a PDF file that is
    // mailed to the customer's contacts and then deleted. A failure goes to
    // the error log only.
    void PEmiteBoletaLazer(const QString& Prefixo, const QString& NumOrdem, const QString& CodBanco,
                           const QString& Agencia, const QString& Conta, const QString& Carteira,
                           const QString& Variacao, const QString& Convenio, const QString& Modelo);
    // One slip per unpaid receivable of the document from the current one
    // on: its texts, payer, bank number (written on the receivable) and
    // instructions; a paid one is told and skipped.
    void PPreparaDadosBoleto(const QString& Prefixo, const QString& NumOrdem, const QString& CodBanco,
                             const QString& Agencia, const QString& Conta, const QString& Carteira,
                             const QString& Variacao, const QString& Convenio, const QString& Modelo);
    // The slips on the bank's pre-printed forms, as text at the positions
    // of the bank's layout (CADBOLC); paid receivables are skipped.
    void PImprimeBoletaMatricial(const QString& Prefixo, const QString& NumOrdem, const QString& Carteira,
                                 const QString& CodBanco);
    // The slips registered with the bank's web service and, when every one
    // was registered, printed and mailed; true then.
    bool EmiteBoletoACBr(const TBancos& Banco, const QString& Agencia, int Layout, const QString& Convenio,
                         const QString& Modalidade, const QString& NumDocOrig, const QString& Conta);
    // Mails the slip file to the contacts of the order's customer that take
    // slips by e-mail, one message each, with an audit row per message.
    void EnviaEmail(const TPedidoc* Pedido, const QString& Arquivo);

    // The online route's controller; nullptr: the shared one.
    void DefinirControlador(IControladorBoleto* Controlador) { controlador_ = Controlador; }
    // The text engine of the pre-printed slips.
    TPrintFast& PFEmiBo();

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
    IControladorBoleto* controlador_ = nullptr;
    // The folder of the slip files; empty: the program folder.
    QString pastaPDF_;
    // The payer's name with the customer's class (an installation option,
    // off by default).
    bool sacadoComClasseCliente_ = false;
    QString ultimoDestino_;
    void lerDocRec(TSQLQuery& Query);
    QString substituiMarcas(QString Texto, double Valor) const;
    QString textoNotas(const TDocRec& Doc) const;
    int leiauteBoleto() const;

    TMotorFatura& m_;
    QList<TDocRec> docRec_;
    std::unique_ptr<TParamrem> paramRem_;
    std::unique_ptr<TgbTitulo> boleta_;
    std::vector<TgbTitulo> carne_;
    std::vector<TgbTitulo> emitidos_;
    bool carneAtivo_ = false;
    bool comRegistro_ = true;
    std::unique_ptr<TPrintFast> pfEmiBo_;
};
