#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// An authorised NF-e cancelled with the authority, and its answer stored.
class TNFeCancelaFatur {
public:
    explicit TNFeCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TNFeCancelaFatur();
    TNFeCancelaFatur(const TNFeCancelaFatur&) = delete;
    TNFeCancelaFatur& operator=(const TNFeCancelaFatur&) = delete;

    // The cancellation event of every NF-e number the invoice-row step
    // recorded, in recording order; nothing when it recorded none. Raises on
    // every refusal, so that the run rolls back.
    void PCancelaNFe(const QString& CodEmpresa, const QString& Justificativa);
    // The same for the numbers and series given.
    void PCancelaNFe(const QString& CodEmpresa, const QString& Justificativa, const QStringList& NumerosNFe,
                     const QStringList& SeriesNFe);
    // After the run's commit: the cancellation of each recorded NF-e still
    // in COMPLNFE is sent; the message of the engine, empty when none.
    QString PEnviaCancelamentoNFe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    // COMPLNFE.CHAVEACESSO and PROTOCOLO of the invoice (arguments trimmed);
    // empty texts without a row.
    void PRetornaChaveProtocolo(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                QString& ChaveAcesso, QString& Protocolo);
    // Stores the authority's answer, the processed event (procEventoNFe) and
    // the reason in the invoice's COMPLNFE row. "Erro ao gravar complnfe.
    // Motivo: ..." on any failure, also when the invoice has no row.
    void PGravaCancelamentoComplNFe(const QString& CodEmpresa, const QString& NumNF, const QString& ArquivoAssinado,
                                    const QString& ArquivoRetorno, const QString& Justificativa,
                                    const QString& Serie);
    // Waits for the answer file: 300 ms, then whether it exists, up to 601
    // tests; the last test's answer. The pause is the NF-e exchange's
    // (TEsperaNFe), which tests replace.
    bool FAguardaArquivoRetorno(const QString& NomeArquivo);

private:
    // False when the step must end here (the authority already reports the
    // NF-e cancelled, or the customer's registers forbid the event).
    bool cancelaUmaNFe(const QString& CodEmpresa, const QString& Justificativa, const QString& Pasta,
                       const QString& NumNF, const QString& Serie);
    void filaSincronizacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    TContextoCancelaFatur& c_;
};
