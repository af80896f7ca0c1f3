/*
 * Keeps the state of service-invoice batches in the tables LOTENFSE (rows found by batch or RPS)
 * and COMPLNFSE (found by batch), and passes changed invoices to the synchronisation queue. The
 * writes of status, protocol and error list go through one wrapper, which opens a transaction or
 * joins the caller's, as a flag says. Cancelling finds the RPS of an NFS-e, sets status 6 and then
 * queues the invoice. Removing sets status 7 and deletes nothing, and the later data update skips
 * such rows. The remaining functions look up numbers, series and settings for the code that builds
 * orders and invoices.
 */
#include "nfse/engine/processa_nfse.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/registro.h"
#include "core/sessao/sessao_atual.h"
#include "nfse/engine/funcoes_nfse.h"
#include "nfse/engine/sincronizacao_nfse.h"
#include "params/parametros_bo.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace {

// Whether the arguments name one RPS: a number (compared as a number, so
// that "00000123" is RPS 123), a series and a type.
bool rpsCompletoNFSe(qint64 NumeroRPS, const QString& SerieRPS, const QString& TipoRPS)
{
    // A key with one part missing counts as no key at all. AtualizaStatusRPS then works on the
    // whole batch, while AtualizaStatusLote refuses the call when it has no batch either.
    return NumeroRPS != 0 && !SerieRPS.isEmpty() && !TipoRPS.isEmpty();
}

}  // namespace

// The connection and branch are set in the initialiser list because RetornaLog, called in the
// body, reads both. The log flag is taken once here, so the setting is not read again at each use.
TClassProcessaNFSe::TClassProcessaNFSe(TSQLConnection* Conexao_, const QString& CodEmpresa)
    : Conexao(Conexao_), codEmpresa_(CodEmpresa)
{
    logAtivo_ = RetornaLog() == QLatin1String("S");
}

// Runs Passos and turns a std::exception into an Exception whose text starts with Prefixo. With
// ComTransacao false the steps belong to a transaction the caller controls, and on failure the
// caller must roll it back.
template <class Escrita>
void TClassProcessaNFSe::escrever(bool ComTransacao, const QString& Prefixo, Escrita&& Passos)
{
    // Starting stays outside the try: when it fails there is nothing to cancel, and the error goes
    // up without the prefix.
    if (ComTransacao)
        PIniciaTransacao(Conexao, 1);
    try {
        Passos();
        // The commit is inside the try, so a failed commit is also cancelled and reported with the
        // prefix.
        if (ComTransacao)
            PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        if (ComTransacao)
            PCancelaTransacao(Conexao, 1);
        // Prefixes add up when one wrapped write calls another: a status failure inside
        // GravaListaErros reads "Erro ao gravar lista de erros do retorno: Erro ao mudar o status:
        // ...".
        throw Exception(Prefixo + MensagemDe(e));
    }
}

// Sets the status of one RPS of the batch when number, series and type are all given, otherwise of
// every row of the batch. Callers ask for the whole batch with 0 and two empty strings. An update
// that matches no row raises nothing here.
void TClassProcessaNFSe::AtualizaStatusRPS(int Lote, qint64 NumeroRPS, const QString& SerieRPS,
                                           const QString& TipoRPS, int Status, bool ComTransacao)
{
    escrever(ComTransacao, QStringLiteral("Erro ao mudar o status: "), [&] {
        TSQLQuery q(Conexao);
        q.SQL() << QStringLiteral(" UPDATE LOTENFSE SET STATUS = :PSTATUS   WHERE CODEMPRESA = :PCODEMPRESA          "
                                  "AND LOTE       = :PLOTE            ");
        const bool umRps = rpsCompletoNFSe(NumeroRPS, SerieRPS, TipoRPS);
        // The cast makes the comparison numeric, so the argument 123 also finds a row stored as
        // "00000123".
        if (umRps)
            q.SQL() << QStringLiteral("    AND CAST(NUMERORPS AS DOUBLE PRECISION) = :PNUMERORPS ")
                    << QStringLiteral("    AND SERIERPS  = :PSERIERPS  ")
                    << QStringLiteral("    AND TIPORPS   = :PTIPORPS   ");
        q.ParamByName(QStringLiteral("PSTATUS")).SetAsInteger(Status);
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(codEmpresa_);
        q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
        // The same flag guards the text and the binding, so the three parameters are set only when
        // the statement contains them.
        if (umRps) {
            q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(QString::number(NumeroRPS));
            q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
            q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
        }
        q.ExecSQL();
    });
}

// Overwrites the protocol of the batch, also with an empty one. The batch row must already exist
// in COMPLNFSE, since nothing is inserted here.
void TClassProcessaNFSe::GravaProtocolo(int Lote, const QString& Protocolo, bool ComTransacao)
{
    escrever(ComTransacao, QStringLiteral("Erro ao gravar protocolo do retorno: "), [&] {
        TSQLQuery q(Conexao);
        q.SQL() << QStringLiteral(" UPDATE COMPLNFSE SET PROTOCOLO = :PPROTOCOLO   WHERE CODEMPRESA = :PCODEMPRESA      "
                                  "           AND LOTE       = :PLOTE                   ");
        q.ParamByName(QStringLiteral("PPROTOCOLO")).SetAsString(Protocolo);
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(codEmpresa_);
        q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
        q.ExecSQL();
    });
}

// Replaces the stored error list and does not append to it, so a caller with two lists must join
// them first. With MarcaErro the rows of the batch also go to status 3.
void TClassProcessaNFSe::GravaListaErros(int Lote, const QString& ListaErros, bool ComTransacao, bool MarcaErro)
{
    escrever(ComTransacao, QStringLiteral("Erro ao gravar lista de erros do retorno: "), [&] {
        TSQLQuery q(Conexao);
        q.SQL() << QStringLiteral(" UPDATE COMPLNFSE SET LISTAERROS = :PERROS      WHERE CODEMPRESA = :PCODEMPRESA      "
                                  "           AND LOTE       = :PLOTE                   ");
        q.ParamByName(QStringLiteral("PERROS")).SetAsMemo(ListaErros);
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(codEmpresa_);
        q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
        q.ExecSQL();
        // The false keeps this update in the transaction already open around the list, so that
        // both are kept or undone together. Zero and the empty strings select the whole batch.
        if (MarcaErro)
            AtualizaStatusRPS(Lote, 0, QString(), QString(), 3, false);
    });
}

// Writes only the values that are not empty. An empty argument leaves its column as it is, so this
// method can't clear one. At least one value must be given, because the SET list is built from
// them. NUMERORPS is compared without a cast, so the number must be passed as it is stored. No
// transaction is opened here.
void TClassProcessaNFSe::AtualizaDadosLote(const QString& NumeroRPS, const QString& SerieRPS, const QString& TipoRPS,
                                           const QString& CodCliente, const QString& TipoDocto,
                                           const QString& CodDocto, const QString& TipoPedido,
                                           const QString& CodPedido, const QString& NumNF, const QString& SerieNF,
                                           const QString& NumeroNFSe, const QString& CodigoVerificacao,
                                           const QString& NFSeXML, const QString& CancelXML, int Lote)
{
    // Pairs a column with a pointer to the argument that feeds it; the pointers hold only during
    // the call. The flag texto selects binding as a memo, used for the two XML columns.
    struct Coluna {
        const char* nome;
        const QString* valor;
        bool texto;
    };
    const Coluna colunas[] = {
        {"CODCLIENTE", &CodCliente, false},   {"TIPODOCTO", &TipoDocto, false},
        {"CODDOCTO", &CodDocto, false},       {"TIPOPEDIDO", &TipoPedido, false},
        {"CODPEDIDO", &CodPedido, false},     {"NUMNF", &NumNF, false},
        {"SERIENF", &SerieNF, false},         {"NUMERONFSE", &NumeroNFSe, false},
        {"CODIGOVERIFICACAO", &CodigoVerificacao, false},
        {"NFSEGERADA", &NFSeXML, true},       {"CANCELXML", &CancelXML, true},
    };
    // With only CodCliente and NumNF filled, the list becomes "CODCLIENTE = :PCODCLIENTE, NUMNF =
    // :PNUMNF".
    QStringList atribuicoes;
    for (const Coluna& c : colunas) {
        if (!c.valor->isEmpty())
            atribuicoes << QString::fromLatin1(c.nome) + QStringLiteral(" = :P") + QString::fromLatin1(c.nome);
    }
    TSQLQuery q(Conexao);
    // Status 7 marks rows removed by AtualizaStatusLote; they keep the data they had.
    q.SQL() << QStringLiteral(" UPDATE LOTENFSE SET ") + atribuicoes.join(QStringLiteral(", "))
            << QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND NUMERORPS = :PNUMERORPS AND SERIERPS = :PSERIERPS"
                              " AND TIPORPS = :PTIPORPS AND STATUS <> 7");
    // Batch 0 drops this condition, and the RPS is then updated in whichever batch holds it.
    if (Lote != 0)
        q.SQL() << QStringLiteral(" AND LOTE = :PLOTE");
    // This pass must skip the same empty values as the first one, because only the others have a
    // parameter in the statement.
    for (const Coluna& c : colunas) {
        if (c.valor->isEmpty())
            continue;
        TParam& p = q.ParamByName(QStringLiteral("P") + QString::fromLatin1(c.nome));
        if (c.texto)
            p.SetAsMemo(*c.valor);
        else
            p.SetAsString(*c.valor);
    }
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(codEmpresa_);
    q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(NumeroRPS);
    q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
    q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    if (Lote != 0)
        q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ExecSQL();
}

// Removes a batch or a single RPS by marking it with status 7. A batch other than 0 wins, and the
// RPS arguments are then ignored. It always runs in its own transaction.
void TClassProcessaNFSe::AtualizaStatusLote(int Lote, qint64 NumeroRPS, const QString& SerieRPS,
                                            const QString& TipoRPS)
{
    PIniciaTransacao(Conexao, 1);
    try {
        TSQLQuery q(Conexao);
        q.SQL() << QStringLiteral(" UPDATE LOTENFSE SET STATUS = 7 WHERE CODEMPRESA = :PCODEMPRESA ");
        if (Lote != 0) {
            q.SQL() << QStringLiteral(" AND LOTE = :PLOTE ");
            q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
        } else {
            // Thrown inside the try on purpose of order: the transaction is already open, so the
            // catch cancels it and puts "Erro ao excluir Lote/RPS. Motivo: " before this text.
            if (!rpsCompletoNFSe(NumeroRPS, SerieRPS, TipoRPS))
                throw Exception(QStringLiteral("Informe ao menos um lote ou número de RPS para ser removido"));
            q.SQL() << QStringLiteral(" AND CAST(NUMERORPS AS DOUBLE PRECISION) = :PNUMERORPS")
                    << QStringLiteral(" AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS ");
            q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(QString::number(NumeroRPS));
            q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
            q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
        }
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(sessaoAtual::codigoFilial());
        q.ExecSQL();
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        throw Exception(QStringLiteral("Erro ao excluir Lote/RPS. Motivo: ") + MensagemDe(e));
    }
}

// Finds the RPS behind an NFS-e by its number together with the invoice number and series. Erro is
// the caller's text for the case of no row; with several rows the first one read is used.
TClassProcessaNFSe::TRPSDaNFSe TClassProcessaNFSe::RPSDaNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                                             const QString& SerieNF, const QString& Erro) const
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT LOTE, NUMERORPS, SERIERPS, TIPORPS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA "
                              "AND NUMERONFSE = :PNUMERONFSE AND NUMNF = :PNUMNF AND SERIENF = :PSERIENF");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(codEmpresa_);
    q.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIENF")).SetAsString(SerieNF);
    q.Open();
    if (q.IsEmpty())
        throw Exception(Erro);
    // The values are copied out before Close, while the row is still open.
    TRPSDaNFSe rps{q.FieldByName(QStringLiteral("LOTE")).AsInteger(), q.FieldByName(QStringLiteral("NUMERORPS")).AsString(),
                   q.FieldByName(QStringLiteral("SERIERPS")).AsString(), q.FieldByName(QStringLiteral("TIPORPS")).AsString()};
    q.Close();
    return rps;
}

// Marks the RPS as cancelled and queues its invoice. The status is written without a transaction
// of its own, so a caller who needs both steps undone together must hold one.
void TClassProcessaNFSe::cancelaNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                     const QString& Erro)
{
    // Fetched before any write: with no service registered the call ends here and the status stays
    // unchanged.
    ISincronizacaoNF& sincronizacao = servicoSincronizacaoNF();
    const TRPSDaNFSe rps = RPSDaNFSe(NumeroNFSe, NumNF, SerieNF, Erro);
    AtualizaStatusRPS(rps.Lote, rps.NumeroRPS.toLongLong(), rps.SerieRPS, rps.TipoRPS, 6, false);
    // The invoice number stands before the series in this list, and the second value, 1, is the
    // type used for cancellations.
    sincronizacao.AdicionaFilaSincronizacao({2, 1, codEmpresa_, NumNF, SerieNF});
    sincronizacao.IniciaSincronizacao();
}

// Works on the local record alone and takes no answer of the city into account.
void TClassProcessaNFSe::ForcaCancelamento(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF)
{
    cancelaNFSe(NumeroNFSe, NumNF, SerieNF, QStringLiteral("NFS-e não encontrada ao forçar cancelamento"));
}

// A blank number is refused before the lookup, with the same message as a number that is not
// found.
void TClassProcessaNFSe::ProcessaRetornoCancelamento(const QString& NumeroNFSe, const QString& NumNF,
                                                     const QString& SerieNF)
{
    const QString erro = QStringLiteral("Número da NFS-e não encontrado ao processar retorno de cancelamento!");
    if (NumeroNFSe.trimmed().isEmpty())
        throw Exception(erro);
    cancelaNFSe(NumeroNFSe, NumNF, SerieNF, erro);
}

// The parameters take the series before the number, while the queue entry takes the number first;
// swapping them would compile, since both are strings.
void TClassProcessaNFSe::DisponibilizaSincronizacao(int Tipo, const QString& CodEmpresaNota, const QString& SerieNF,
                                                    const QString& NumNF)
{
    ISincronizacaoNF& sincronizacao = servicoSincronizacaoNF();
    sincronizacao.AdicionaFilaSincronizacao({2, Tipo, CodEmpresaNota, NumNF, SerieNF});
    sincronizacao.IniciaSincronizacao();
}

// Advances the branch's own generator by 1 and pads the result to eight digits: for branch "01",
// GEN_NUMERONFSE01 at 42 gives "00000042". A generator is not set back by a rollback, so numbers
// can have gaps.
QString TClassProcessaNFSe::ProximoNumeroNF(TSQLConnection* Conexao_) const
{
    const qint64 valor = FValorGenerator(Conexao_, QStringLiteral("GEN_NUMERONFSE") + sessaoAtual::codigoFilial(), 1);
    return TFuncoes::PreencherZerosEsquerda(QString::number(valor), 8);
}

QString TClassProcessaNFSe::EstadoEmpresa() const
{
    return FRetornaCampoTabela(Conexao, QStringLiteral("FILIAIS"), QStringLiteral("ESTADO"),
                               QStringLiteral("CODEMPRESA"), codEmpresa_);
}

// A series that is blank after trimming falls back to "A", so that invoices never get an empty one
// from here.
QString TClassProcessaNFSe::SerieNotaServico() const
{
    const QString serie = FRetornaCampoTabela(Conexao, QStringLiteral("FILIAIS"), QStringLiteral("SERIEFILIAISSERVICO"),
                                              QStringLiteral("CODEMPRESA"), codEmpresa_)
                              .trimmed();
    return serie.isEmpty() ? QStringLiteral("A") : serie;
}

// An operation without a nature gives an empty string, and the callers that cut the CFOP from it
// then store an empty CFOP.
QString TClassProcessaNFSe::NaturezaOperacao(const QString& CodOper) const
{
    return TParametrosBO::get()->RetornaNopCdoperc(CodOper).value_or(QString());
}

// Tells whether the batch already belongs to a document, judged by the first row read. The
// handlers of the city's answers use it to choose between only storing errors and also raising
// them.
bool TClassProcessaNFSe::LoteVinculadoDocumento(int Lote) const
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" SELECT DISTINCT LOTE, CODDOCTO FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND "
                              "LOTE = :PLOTE ");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(codEmpresa_);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.Open();
    const bool vinculado = !q.IsEmpty() && !q.FieldByName(QStringLiteral("CODDOCTO")).AsString().isEmpty();
    q.Close();
    return vinculado;
}

QString TClassProcessaNFSe::RetornaLog() const { return FRetornaLogParaNFe(Conexao, codEmpresa_); }

// Gives the registered queue service by reference, so callers need no null check. This holds
// because naoImplementada must not return.
ISincronizacaoNF& servicoSincronizacaoNF()
{
    ISincronizacaoNF* servico = Registro<ISincronizacaoNF>::atual();
    if (!servico)
        registroDetalhe::naoImplementada();
    return *servico;
}
