#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/complementos/complnfe.h"

#include <QStringList>
#include <QByteArray>
#include <QDateTime>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class TInfoImportacaoNFE;
class TSQLConnection;

// What the NF-e exchange learns of an invoice's row before it sends it: the
// row's cancellation answer, status and protocol (empty without a row).
struct TSituacaoComplnfe {
    bool Existe = false;
    QString CancelXML, Status, Protocolo;
    bool ComDataHoraProtocolo = false;
};

// The authority's protocol of one invoice, as the exchange records it: the
// status, the lot's answer and the code always; the processed invoice, the
// protocol and its moment when ComProtocolo; the authority's message when
// ComMensagem.
struct TProtocoloComplnfe {
    QString Status, Texto, CStat;
    bool ComProtocolo = false;
    QString Proc, Protocolo;
    QDateTime DataHora;
    bool ComMensagem = false;
    QString CodMensagem, Mensagem;
};

// The import declaration of an invoice: texts trimmed, a date not given
// (NULL) invalid; Existe false, and everything empty, without a row.
struct TImportacaoComplnfe {
    bool Existe = false;
    QString NroDocImp, UFLocEmbarque, NomeLocEmbarque, ViaTransp;
    QDateTime DtRegDI, DtDesembaraco;
};

// The signed invoice and its key, as the exchange records them before the
// send.
struct TNFeAssinadaComplnfe {
    QString Xml, Chave, Ambiente, SerieEletronica, ChaveOriginal;
};

// The NF-e complements of issued invoices (COMPLNFE), one row per branch,
// number and series. Statements run in the caller's transaction. The insert
// stores the series as given; the update addresses the row by the series
// brought to two characters.
class TComplnfeDao : public db::TDaoModelo<TComplnfe> {
public:
    explicit TComplnfeDao(TSQLConnection* Conexao);

    // nullptr when the invoice has no complement.
    std::unique_ptr<TComplnfe> RetornarComplnfe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // Whether the invoice has its complement, read without its columns.
    bool ExisteComplnfe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    bool Inserir(const TComplnfe& Complnfe);
    bool Atualizar(const TComplnfe& Complnfe);
    // STATUS of the row; empty without one.
    QString RetornarStatus(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // Whether the row exists and was replaced by an invoice issued in SVC
    // contingency.
    bool NotaSubstituidaSVC(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    // Whether the invoice has its NF-e complement.
    bool ExisteComplemento(const QString& CodEmpresa, const QString& Serie, const QString& NumNf);
    // The access key, the protocol and the status of the invoice's NF-e;
    // none when it has no complement.
    std::optional<QStringList> ChaveProtocoloStatus(const QString& NumNf, const QString& Serie,
                                                    const QString& CodEmpresa);

    // What the issuing form reads and writes of the NF-e complements. A
    // first value answers an invalid QVariant when there is no row.

    // CHAVEACESSO of the invoice's complement, '' for NULL (first value).
    QVariant ChaveAcessoNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    // Whether the invoice has its complement row (the series as given).
    bool ExisteComplementoDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // The import declaration of the invoice on its complement row, written
    // over the row or as a new one; a date not set is written as NULL.
    void AtualizaImportacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                            const TInfoImportacaoNFE& Importacao);
    void InsereImportacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                          const TInfoImportacaoNFE& Importacao);
    // An empty complement row of the invoice.
    void InsereComplementoVazio(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    // The invoice a complement refers to, in the complement's row (the row
    // is made when there is none); the series as the key holds it.
    void GravaNotaOrigemComplemento(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                    const QString& NumNFOrigem);

    // --- the several-orders billing ----------------------------------------
    // PROTOCOLO of the invoice's complement; none without one.
    std::optional<QString> Protocolo(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    // The NF-e dialogs' reads and writes of one invoice's complement.
    // The signed NF-e XML; none when the invoice has no complement.
    std::optional<QString> NfeAssinada(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // Those of the pending-NF-e list address the row of the branch and
    // number whose series is the one given or that one zero-filled to two
    // digits.
    // The access key without trailing blanks; none without a row.
    std::optional<QString> ChaveAcessoPendente(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // The authority's authorisation: status "A" with its protocol.
    void GravaAutorizacaoPendente(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                  const QString& StatusProc, const QString& Protocolo, const QDateTime& DataHora,
                                  const QString& Retorno);
    // Status "R": the authority rejected it.
    void GravaRejeicaoPendente(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // The signed cancellation event and its reason; none without a row.
    std::optional<QPair<QString, QString>> CancelamentoPendente(const QString& CodEmpresa, const QString& NumNF,
                                                               const QString& Serie);
    // The cancellation event found in the folder, its reason, and the mark
    // that it is to be synchronised.
    void GravaCancelamentoPendente(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                   const QString& Evento, const QString& Motivo);
    // Whether an NF-e complement has that access key.
    bool ExisteChaveAcesso(const QString& Chave);
    // STATUS of the invoice's complement without trailing blanks, read by
    // the series as given; empty without one.
    QString StatusDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    // The NF-e exchange's reads and writes find the row by branch, number
    // and series, the series as stored either padded to two digits or not
    // (number and series trimmed); the writes change no row when there is
    // none.
    // One column as text; empty when there is no row.
    QString RetornaColuna(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                          const QString& Coluna);
    // The moment of the authorisation protocol; none without a row or a
    // moment.
    std::optional<QDateTime> RetornaDataHoraProtocolo(const QString& CodEmpresa, const QString& NumNF,
                                                      const QString& Serie);
    TSituacaoComplnfe RetornaSituacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // Whether the row exists; its cancellation answer and its original key
    // (trimmed) when it does.
    bool RetornaDadosAssinatura(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                QString& CancelXML, QString& ChaveOriginal);
    // Status, key and protocol; empty without a row.
    void RetornaAutorizacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie, QString& Status,
                            QString& Chave, QString& Protocolo);
    // The lot's answer and the key; empty without a row.
    void RetornaRetornoEnvio(const QString& CodEmpresa, const QString& NumNF, const QString& Serie, QString& Texto,
                             QString& Chave);
    // The signed invoice of the row of that very series (values bound as
    // given); empty without one.
    QString RetornaNFeAssinada(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // The next number of the NF-e send lots (generator G_IDLOTENFE), as text.
    QString ProximoLoteEnvio();

    // One column set to the value: a whole number as such, anything else as
    // text; respectively a long text.
    void AtualizaCampo(const QString& CodEmpresa, const QString& NumNF, const QString& Serie, const QString& Coluna,
                       const QVariant& Valor);
    void AtualizaCampoMemo(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                           const QString& Coluna, const QString& Valor);
    // The signed invoice on the existing row, status "I"; respectively a new
    // row of that branch, number and series (bound as given).
    void AtualizaNFeAssinada(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                             const TNFeAssinadaComplnfe& Nota);
    void InsereNFeAssinada(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                           const TNFeAssinadaComplnfe& Nota);
    // The service status answer (status "V"), respectively the receipt of
    // the lot (status "E").
    void GravaSituacaoServico(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                              const QString& Texto);
    void GravaRecebimento(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                          const QString& Texto);
    void GravaProtocolo(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                        const TProtocoloComplnfe& Protocolo);
    // The answer of a send signed on an A3 card read back from the lot's
    // result: status, code, protocol, its moment and the answer.
    void GravaAutorizacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                          const QString& Status, const QString& CStat, const QString& Protocolo,
                          const QDateTime& DataHora, const QString& Texto);
    // What the A3 signer left of a send: status "E", the service status, the
    // signed invoice and the receipt.
    void GravaEnvioA3(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                      const QString& Situacao, const QString& Assinada, const QString& Envio);
    // The cancellation answer, the processed cancellation event and the
    // reason; the rows changed.
    int GravaCancelamento(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                          const QByteArray& CancelXML, const QByteArray& CancelAssinada, const QString& Motivo);
    // The EPEC answer (contingency status "R"), respectively its
    // registration (status "E") with protocol and moment.
    void GravaRetornoEPEC(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                          const QByteArray& Xml);
    void GravaAutorizacaoEPEC(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                              const QString& Protocolo, const QDateTime& DataHora);
    // "S" or "N": whether the e-mail went.
    void GravaEnvioEmail(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                         const QString& Envio);
    void MarcaDanfeImpresso(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    // The synchronisation marks: the column (SINCEMISSAO or
    // SINCCANCELAMENTO) set to 1 on the row whose series is one of the two
    // given (bound as given); respectively set to the situation, with the
    // error, on the row of that very series.
    void MarcaSincronizacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                            const QString& OutraSerie, const QString& Coluna);
    void GravaSituacaoSincronizacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                    const QString& Coluna, int Situacao, const QString& Erro);

    // What the NF-e generator reads of an invoice's row (values bound as
    // given): the export's place of boarding and dispatch (trimmed; false
    // without a row), the import's declaration and the access key (trimmed).
    bool RetornaLocalExportacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie, QString& UF,
                                QString& Local, QString& Despacho);
    TImportacaoComplnfe RetornaDadosImportacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    QString RetornaChaveAcesso(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

private:
    TCondicaoSQL chave(const QString& CodEmpresa, const QString& NumNF, const QString& Serie) const;

public:
    // --- the billing cancellation ------------------------------------------
    // NUMNFORIGCOMPL and MOTIVOENTRCONTING emptied on the row of that very
    // series.
    void LimpaVinculoComplemento(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // Deletes the invoice's row (its series as given or zero-filled to two
    // digits) unless it is in a final state: a STATUS of NULL, "A", "G",
    // "C" or "D", or a cancellation reason, keeps it. The rows deleted.
    int ExcluiNaoFinalizado(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
};
