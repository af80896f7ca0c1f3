/*
 * Keeps the batch and RPS rows in step with what a city hall answers, and holds the lookups shared
 * while processing. The status, protocol and error-list writers hand their steps to one private
 * helper that may open a transaction and puts a prefix on the error, so one writer can run inside
 * another when it is told not to open its own. Cancelling goes from the NFS-e to its RPS, then to
 * the status, then to the synchronisation queue. Removal and invoice numbering use the session's
 * branch instead of the one given at construction.
 */
#include "nfse/engine/processing/processa_nfse.h"

#include "model/fiscal/complementos/lote_nfse_dao.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/registro.h"
#include "core/sessao/sessao_atual.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "nfse/engine/common/sincronizacao_nfse.h"
#include "params/parametros_bo.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace {

// Whether the arguments name one RPS: a number (compared as a number, so
// that "00000123" is RPS 123), a series and a type.
bool rpsCompletoNFSe(qint64 NumeroRPS, const QString& SerieRPS, const QString& TipoRPS)
{
    // False sends the status write to the whole batch instead of one RPS. Nothing is trimmed here,
    // so a series of blanks counts as given.
    return NumeroRPS != 0 && !SerieRPS.isEmpty() && !TipoRPS.isEmpty();
}

}  // namespace

TClassProcessaNFSe::TClassProcessaNFSe(TSQLConnection* Conexao_, const QString& CodEmpresa)
    : Conexao(Conexao_), codEmpresa_(CodEmpresa)
{
    // RetornaLog() uses Conexao and codEmpresa_, so both must be set by now and the connection
    // usable at construction. The flag is read once; a later change of the setting does not reach
    // LogAtivo().
    logAtivo_ = RetornaLog() == QLatin1String("S");
}

// Runs Passos and turns a std::exception into an Exception whose text starts with Prefixo.
// Prefixes add up when calls nest: a failed status write inside GravaListaErros reads "Erro ao
// gravar lista de erros do retorno: Erro ao mudar o status: " and then the cause.
template <class Escrita>
void TClassProcessaNFSe::escrever(bool ComTransacao, const QString& Prefixo, Escrita&& Passos)
{
    // Outside the try: when the start itself fails there is nothing to roll back, and the error
    // goes up without the prefix.
    if (ComTransacao)
        PIniciaTransacao(Conexao, 1);
    try {
        Passos();
        if (ComTransacao)
            PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        // A failed commit lands here too. Without a transaction of its own the helper leaves the
        // rollback to the caller, who learns of the failure by the exception.
        if (ComTransacao)
            PCancelaTransacao(Conexao, 1);
        throw Exception(Prefixo + MensagemDe(e));
    }
}

void TClassProcessaNFSe::AtualizaStatusRPS(int Lote, qint64 NumeroRPS, const QString& SerieRPS,
                                           const QString& TipoRPS, int Status, bool ComTransacao)
{
    escrever(ComTransacao, QStringLiteral("Erro ao mudar o status: "), [&] {
        TLoteNfseDao(Conexao).AtualizaStatus(codEmpresa_, Lote, rpsCompletoNFSe(NumeroRPS, SerieRPS, TipoRPS), NumeroRPS,
                                             SerieRPS, TipoRPS, Status);
    });
}

void TClassProcessaNFSe::GravaProtocolo(int Lote, const QString& Protocolo, bool ComTransacao)
{
    escrever(ComTransacao, QStringLiteral("Erro ao gravar protocolo do retorno: "), [&] {
        TComplnfseDao(Conexao).GravaProtocolo(codEmpresa_, Lote, Protocolo);
    });
}

void TClassProcessaNFSe::GravaListaErros(int Lote, const QString& ListaErros, bool ComTransacao, bool MarcaErro)
{
    escrever(ComTransacao, QStringLiteral("Erro ao gravar lista de erros do retorno: "), [&] {
        TComplnfseDao(Conexao).GravaListaErros(codEmpresa_, Lote, ListaErros);
        // Number 0 with empty series and type means the whole batch. The false keeps the status in
        // the transaction opened above, so that list and status are kept or dropped together.
        if (MarcaErro)
            AtualizaStatusRPS(Lote, 0, QString(), QString(), 3, false);
    });
}

void TClassProcessaNFSe::AtualizaDadosLote(const QString& NumeroRPS, const QString& SerieRPS, const QString& TipoRPS,
                                           const QString& CodCliente, const QString& TipoDocto,
                                           const QString& CodDocto, const QString& TipoPedido,
                                           const QString& CodPedido, const QString& NumNF, const QString& SerieNF,
                                           const QString& NumeroNFSe, const QString& CodigoVerificacao,
                                           const QString& NFSeXML, const QString& CancelXML, int Lote)
{
    struct Coluna {
        const char* nome;
        const QString* valor;
        bool texto;
    };
    // The entries point at the arguments, so the table is valid only during this call. The last
    // field goes to the DAO with the value and is set just for the two XML columns.
    const Coluna colunas[] = {
        {"CODCLIENTE", &CodCliente, false},   {"TIPODOCTO", &TipoDocto, false},
        {"CODDOCTO", &CodDocto, false},       {"TIPOPEDIDO", &TipoPedido, false},
        {"CODPEDIDO", &CodPedido, false},     {"NUMNF", &NumNF, false},
        {"SERIENF", &SerieNF, false},         {"NUMERONFSE", &NumeroNFSe, false},
        {"CODIGOVERIFICACAO", &CodigoVerificacao, false},
        {"NFSEGERADA", &NFSeXML, true},       {"CANCELXML", &CancelXML, true},
    };
    QList<TLoteNfseDao::TColunaLote> preenchidas;
    for (const Coluna& c : colunas) {
        // Empty means "leave the column as it is", so this method cannot clear a value. With only
        // NumeroNFSe and CodigoVerificacao given, two columns are passed on.
        if (!c.valor->isEmpty())
            preenchidas.append({QString::fromLatin1(c.nome), *c.valor, c.texto});
    }
    TLoteNfseDao(Conexao).AtualizaDados(codEmpresa_, NumeroRPS, SerieRPS, TipoRPS, preenchidas, Lote);
}

void TClassProcessaNFSe::AtualizaStatusLote(int Lote, qint64 NumeroRPS, const QString& SerieRPS,
                                            const QString& TipoRPS)
{
    PIniciaTransacao(Conexao, 1);
    try {
        // Checked inside the try, so this refusal also rolls back and reaches the caller behind
        // the "Erro ao excluir Lote/RPS. Motivo: " prefix. A batch other than 0 passes without RPS
        // data.
        if (Lote == 0 && !rpsCompletoNFSe(NumeroRPS, SerieRPS, TipoRPS))
            throw Exception(QStringLiteral("Informe ao menos um lote ou número de RPS para ser removido"));
        TLoteNfseDao(Conexao).MarcaRemovido(sessaoAtual::codigoFilial(), Lote, NumeroRPS, SerieRPS, TipoRPS);
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        throw Exception(QStringLiteral("Erro ao excluir Lote/RPS. Motivo: ") + MensagemDe(e));
    }
}

TClassProcessaNFSe::TRPSDaNFSe TClassProcessaNFSe::RPSDaNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                                             const QString& SerieNF, const QString& Erro,
                                                             const QString& Origem) const
{
    TRPSDaNFSe rps;
    if (!TLoteNfseDao(Conexao).RpsDaNFSe(codEmpresa_, NumeroNFSe, NumNF, SerieNF, rps.Lote, rps.NumeroRPS, rps.SerieRPS,
                                         rps.TipoRPS)) {
        if (!Origem.isEmpty())
            GetLogNFSe()->Erro(this, Origem + QLatin1Char(' ') + Erro);
        throw Exception(Erro);
    }
    return rps;
}

void TClassProcessaNFSe::cancelaNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                     const QString& Erro)
{
    // Fetched before the writes, so that a system with no service registered fails with nothing
    // changed.
    ISincronizacaoNF& sincronizacao = servicoSincronizacaoNF();
    const TRPSDaNFSe rps = RPSDaNFSe(NumeroNFSe, NumNF, SerieNF, Erro);
    AtualizaStatusRPS(rps.Lote, rps.NumeroRPS.toLongLong(), rps.SerieRPS, rps.TipoRPS, 6, false);
    sincronizacao.AdicionaFilaSincronizacao(Conexao, {2, 1, codEmpresa_, NumNF, SerieNF});
    sincronizacao.IniciaSincronizacao();
}

void TClassProcessaNFSe::ForcaCancelamento(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF)
{
    cancelaNFSe(NumeroNFSe, NumNF, SerieNF, QStringLiteral("NFS-e não encontrada ao forçar cancelamento"));
}

void TClassProcessaNFSe::ProcessaRetornoCancelamento(const QString& NumeroNFSe, const QString& NumNF,
                                                     const QString& SerieNF)
{
    const QString erro = QStringLiteral("Número da NFS-e não encontrado ao processar retorno de cancelamento!");
    // A blank number is refused before the rows are searched; ForcaCancelamento has no such check
    // and leaves it to the lookup.
    if (NumeroNFSe.trimmed().isEmpty())
        throw Exception(erro);
    cancelaNFSe(NumeroNFSe, NumNF, SerieNF, erro);
}

// Series comes before number in the parameters, the reverse of the cancellation methods and of the
// queue entry. Both are text, so the compiler does not notice a swap.
void TClassProcessaNFSe::DisponibilizaSincronizacao(int Tipo, const QString& CodEmpresaNota, const QString& SerieNF,
                                                    const QString& NumNF)
{
    ISincronizacaoNF& sincronizacao = servicoSincronizacaoNF();
    sincronizacao.AdicionaFilaSincronizacao(Conexao, {2, Tipo, CodEmpresaNota, NumNF, SerieNF});
    sincronizacao.IniciaSincronizacao();
}

QString TClassProcessaNFSe::ProximoNumeroNF(TSQLConnection* Conexao_) const
{
    // The generator is one per branch, its name ending in the branch code. A number is taken at
    // each call, whether or not an invoice is then written; 123 gives "00000123".
    const qint64 valor = FValorGenerator(Conexao_, QStringLiteral("GEN_NUMERONFSE") + sessaoAtual::codigoFilial(), 1);
    return TFuncoes::PreencherZerosEsquerda(QString::number(valor), 8);
}

QString TClassProcessaNFSe::EstadoEmpresa() const
{
    return FRetornaCampoTabela(Conexao, QStringLiteral("FILIAIS"), QStringLiteral("ESTADO"),
                               QStringLiteral("CODEMPRESA"), codEmpresa_);
}

QString TClassProcessaNFSe::SerieNotaServico() const
{
    const QString serie = FRetornaCampoTabela(Conexao, QStringLiteral("FILIAIS"), QStringLiteral("SERIEFILIAISSERVICO"),
                                              QStringLiteral("CODEMPRESA"), codEmpresa_)
                              .trimmed();
    // The trim above makes a series of blanks count as none.
    return serie.isEmpty() ? QStringLiteral("A") : serie;
}

QString TClassProcessaNFSe::NaturezaOperacao(const QString& CodOper) const
{
    return TParametrosBO::get()->RetornaNopCdoperc(CodOper).value_or(QString());
}

bool TClassProcessaNFSe::LoteVinculadoDocumento(int Lote) const
{
    return TLoteNfseDao(Conexao).VinculadoDocumento(codEmpresa_, Lote);
}

QString TClassProcessaNFSe::RetornaLog() const { return FRetornaLogParaNFe(Conexao, codEmpresa_); }

ISincronizacaoNF& servicoSincronizacaoNF()
{
    ISincronizacaoNF* servico = Registro<ISincronizacaoNF>::atual();
    // The dereference below relies on naoImplementada() not returning.
    if (!servico)
        registroDetalhe::naoImplementada();
    return *servico;
}
