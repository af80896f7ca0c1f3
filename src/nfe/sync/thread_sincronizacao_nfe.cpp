/*
 * Walks the pending electronic invoices of one branch, posts each to a web service and writes the
 * outcome back to its row, on a worker thread that sleeps between passes. IniciarSincronizacao
 * prepares the connection and parameters before start(); run() then works on them through
 * SincronizarPendentes, which hands each selected kind to sincronizarTipo. A document that cannot
 * be sent is recorded as failed and the pass goes on, while a failure to query or to record ends
 * the thread's loop. trava_ guards encerrar_ and pairs with acordar_, so Encerrar can cut the
 * pause short.
 */
#include "nfe/sync/thread_sincronizacao_nfe.h"

#include "core/conexao/conexao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/log/log.h"
#include "model/fiscal/complementos/complnfce_dao.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/complementos/lote_nfse_dao.h"
#include "nfe/sync/consultas_sincronizacao_nfe.h"
#include "nfe/sync/disponibiliza_nfe.h"
#include "nfe/sync/recepcao_nf_api.h"
#include "params/faturamento/paranfce.h"
#include "params/faturamento/paranfe.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace sincronizacaoNFeDetalhe {

// Ten minutes between passes.
constexpr int kPausaMs = 600000;

void logSinc(const QString& Texto)
{
    GetLog()->Info("TThreadTransmissaoNFeWSQVD", Texto);
}

// Held by the thread for its whole run.
QMutex& travaGlobal()
{
    static QMutex m;
    return m;
}

struct TTipoSinc {
    TTipoNFe tipo;
    QString erroBusca;     // a pending query failed
    QString erroEnvio;     // one document could not be sent
    QString descricao;     // "NF-e" / "NFS-e" in the recording failure
};

const TTipoSinc kNFe{tpNFe, QStringLiteral("Erro ao buscar NFe. Motivo: "),
                     QStringLiteral("Erro encontrado durante sincronização da NFe "), QStringLiteral("NF-e")};
const TTipoSinc kNFSe{tpNFSe, QStringLiteral("Erro ao buscar NFSe. Motivo: "),
                      QStringLiteral("Erro encontrado durante sincronização da NFSe "), QStringLiteral("NFS-e")};
const TTipoSinc kNFCe{tpNFCe, QStringLiteral("Erro ao buscar NFCe. Motivo: "),
                      QStringLiteral("Erro encontrado durante sincronização da NFCe "), QStringLiteral("NF-e")};

// The kind's address, switch and log switch; false when the branch has no
// settings row for it.
bool requisitos(TSQLConnection* Conexao, const TTipoSinc& T, const QString& CodEmpresa, QString& Endereco,
                bool& Sincroniza, QString& Log)
{
    logSinc(QStringLiteral("Verificando requisitos básicos para sincronização."));
    Endereco.clear();
    Sincroniza = false;
    if (T.tipo == tpNFCe) {
        const auto p = TParanfceDao(Conexao).Busca(CodEmpresa);
        if (!p)
            return false;
        Endereco = p->GetURLWSQVDDERARODEVIZ().trimmed();
        // Only a capital S, after trimming, turns the exchange on; a small s or an empty value
        // leaves it off.
        Sincroniza = p->GetSINCRONIZANFEQVD().trimmed() == QLatin1String("S");
        Log = QStringLiteral("S");
        return true;
    }
    const auto p = TParanfeDao(Conexao).Busca(CodEmpresa);
    if (p->GetCodempresa().isEmpty())
        return false;
    Endereco = p->GetURLWSQVDDERARODEVIZ().trimmed();
    Sincroniza = p->GetSINCRONIZANFEQVD().trimmed() == QLatin1String("S");
    Log = p->GetLog();
    return true;
}

// By the row's own key: a record whose checks failed still gets its
// situation.
void gravarSituacao(TSQLConnection* Conexao, const TTipoSinc& T, const QString& CodEmpresa, const QString& NumNF,
                    const QString& Serie, TTipoSincNFe TipoSinc, int Situacao, const QString& Erro)
{
    const TTransactionDesc desc;
    // A transaction the caller already opened is joined, and its commit or rollback stays with the
    // caller; only one opened here is ended here.
    const bool propria = !Conexao->InTransaction();
    try {
        if (propria)
            Conexao->StartTransaction(desc);
        const QString coluna =
            TipoSinc == tsEMISSAO ? QStringLiteral("SINCEMISSAO") : QStringLiteral("SINCCANCELAMENTO");
        const QString erro = Erro.left(100);
        if (T.tipo == tpNFe)
            TComplnfeDao(Conexao).GravaSituacaoSincronizacao(CodEmpresa, NumNF, Serie, coluna, Situacao, erro);
        else if (T.tipo == tpNFCe)
            TComplnfceDao(Conexao).GravaSituacaoSincronizacao(CodEmpresa, NumNF, Serie, coluna, Situacao, erro);
        else
            TLoteNfseDao(Conexao).GravaSituacaoSincronizacao(CodEmpresa, NumNF, Serie, coluna, Situacao, erro);
        if (propria)
            Conexao->Commit(desc);
    } catch (const std::exception& e) {
        // StartTransaction may itself have thrown, leaving nothing open, so the state is asked
        // again before rolling back.
        if (propria && Conexao->InTransaction())
            Conexao->Rollback(desc);
        throw Exception(QStringLiteral("Ao confirmar a sincronização de ") + T.descricao
                        + QStringLiteral(" com o webservice, o seguinte erro foi encontrado:\r\r") + MensagemDe(e));
    }
}

void enviarDocumento(const TTipoSinc& T, const QString& Endereco, const QString& LogLigado, const TLoginSinc& Login,
                     const TDadosNFe& D)
{
    CriarLog(QStringLiteral("NFe"), LogLigado);
    logSinc(QStringLiteral("Url de sincronização: ") + Endereco);
    // This throw is caught per document in sincronizarTipo, so each pending row gets the failure
    // and its reason, and stays eligible for the next pass.
    if (Endereco.isEmpty())
        throw Exception(QStringLiteral("O endereço do WebService não está configurado!"));
    recepcaoNF::TDadosNF n;
    n.cnpj = Login.GetCNPJ();
    n.tipoAmbiente = D.TipoAmbiente == taPRODUCAO ? QStringLiteral("PRODUCAO") : QStringLiteral("HOMOLOGACAO");
    n.tipoNFe = T.tipo == tpNFSe ? QStringLiteral("NFS_E") : T.tipo == tpNFCe ? QStringLiteral("NFC_E")
                                                                             : QStringLiteral("NF_E");
    n.tipoSincNFe = D.TipoSincNFe == tsEMISSAO ? QStringLiteral("EMISSAO") : QStringLiteral("CANCELAMENTO");
    n.codEmpresa = D.GetCodEmpresa();
    n.numNF = D.GetNumNF();
    n.serie = D.GetSerie();
    n.dataEmissao = D.GetDataEmissao().toString(QStringLiteral("yyyy-MM-dd"));
    n.numeroNFSe = D.GetNumeroNFSe();
    n.chave = D.GetChave();
    // As signed: a backslash inside the signed text is part of what the
    // signature covers.
    n.xml = D.GetXML();
    n.xmlCancelamento = D.XML_CANCELAMENTO;
    const QString identificacao = QStringLiteral(": Codigo Empresa: %1 NF: %2 Serie: %3")
                                      .arg(D.GetCodEmpresa(), D.GetNumNF(), D.GetSerie());
    logSinc(QStringLiteral("Enviando nota ") + identificacao);
    try {
        TRecepcaoNFAPI(Endereco).EnviarNota(n);
    } catch (...) {
        // Any exception is logged and passed on unchanged; swallowing it here would let
        // sincronizarTipo record the document as sent.
        logSinc(QStringLiteral("Processado nota com FALHA ") + identificacao);
        throw;
    }
    logSinc(QStringLiteral("Processado nota ") + identificacao);
}

// Works row by row, emission before cancellation, so the service is offered a document before its
// cancellation when both are pending. The situations tested are those read at the start, not what
// this pass writes.
void sincronizarTipo(TSQLConnection* Conexao, const TTipoSinc& T, const QString& CodEmpresa, const QDate& DataMov)
{
    QList<TPendenteSincronizacao> linhas;
    try {
        linhas = TConsultasSincronizacaoNFe(Conexao).Pendentes(T.tipo, CodEmpresa);
    } catch (const std::exception& e) {
        throw Exception(T.erroBusca + MensagemDe(e));
    }
    // The rows are read before anything is recorded: each record commits,
    // which would end the open cursor.
    const auto pendente = [](int Situacao) { return Situacao == ssPendente || Situacao == ssFalha; };
    const bool nfse = T.tipo == tpNFSe;
    if (linhas.isEmpty())
        return;
    logSinc(QStringLiteral("Notas pendentes de sincronização encontradas."));
    QString endereco, log;
    bool sincroniza = false;
    // Leaving here writes nothing, so the rows stay pending and can go out once the switch is on.
    if (!requisitos(Conexao, T, CodEmpresa, endereco, sincroniza, log) || !sincroniza)
        return;
    for (const TPendenteSincronizacao& l : linhas) {
        for (const TTipoSincNFe tipoSinc : {tsEMISSAO, tsCANCELAMENTO}) {
            // ssFalha counts as pending too, so a failed document is tried again in the next pass;
            // an emission already sent is skipped while its cancellation can still go out.
            if (!pendente(tipoSinc == tsEMISSAO ? l.SincEmissao : l.SincCancelamento))
                continue;
            TDadosNFe d;
            d.TipoNFe = T.tipo;
            d.TipoSincNFe = tipoSinc;
            try {
                TLoginSinc login;
                login.SetCNPJ(l.Cgc);
                login.SetDataMov(DataMov);
                // Only the code 1 means production; any other value, including an empty one, goes
                // out as HOMOLOGACAO.
                d.TipoAmbiente = l.Ambiente == QLatin1String("1") ? taPRODUCAO : taHOMOLOGACAO;
                d.SetCodEmpresa(l.CodEmpresa);
                d.SetNumNF(l.Numero);
                // NF-e series are padded to two characters for the service: "1" becomes "01",
                // while "123" keeps its three. gravarSituacao gets l.Serie unpadded, because that
                // is how the row was read.
                d.SetSerie(T.tipo == tpNFe ? l.Serie.rightJustified(2, QLatin1Char('0')) : l.Serie);
                d.SetDataEmissao(l.Emissao);
                if (nfse)
                    d.SetNumeroNFSe(l.NumeroNFSe);
                d.SetChave(l.Chave);
                d.SetXML(l.Xml);
                d.XML_CANCELAMENTO = l.XmlCancelamento;
                if (d.GetXML().trimmed().isEmpty())
                    throw Exception(QStringLiteral("Falta XML assinado com protocolo de autorização."));
                if (tipoSinc == tsCANCELAMENTO && d.XML_CANCELAMENTO.trimmed().isEmpty())
                    throw Exception(QStringLiteral("Falta XML de cancelamento assinado com protocolo de autorização."));
                enviarDocumento(T, endereco, log, login, d);
            } catch (const std::exception& e) {
                const QString motivo = MensagemDe(e);
                GetLog()->Erro("TThreadTransmissaoNFeWSQVD", T.erroEnvio + l.Numero + QStringLiteral(": ") + motivo);
                gravarSituacao(Conexao, T, l.CodEmpresa, l.Numero, l.Serie, tipoSinc, ssFalha, motivo);
                // Without this the failure just written would be followed by ssSincronizada below.
                continue;
            }
            // Outside the try, so an error while recording a document that did go out is not
            // treated as a sending failure.
            gravarSituacao(Conexao, T, l.CodEmpresa, l.Numero, l.Serie, tipoSinc, ssSincronizada, QString());
        }
    }
}

}  // namespace sincronizacaoNFeDetalhe

TThreadTransmissaoNFeWSQVD* TThreadTransmissaoNFeWSQVD::getInstancia()
{
    // The initialisation runs once even under concurrent first calls. The object is never deleted
    // here, so no QThread destructor runs at exit while the thread may still be working.
    static TThreadTransmissaoNFeWSQVD* instancia = new TThreadTransmissaoNFeWSQVD;
    return instancia;
}

TThreadTransmissaoNFeWSQVD* FThreadTransmissaoNFeWSQVD()
{
    return TThreadTransmissaoNFeWSQVD::getInstancia();
}

// Mode 0 runs the kinds in the order NF-e, NFC-e, NFS-e, and a number outside 0 to 3 sends
// nothing. A failing query in one kind keeps the kinds after it from running.
void TThreadTransmissaoNFeWSQVD::SincronizarPendentes(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                      const QDate& DataMov, int Modo)
{
    using namespace sincronizacaoNFeDetalhe;
    logSinc(QStringLiteral("Buscando notas pendentes de sincronização."));
    if (Modo == 0 || Modo == 1)
        sincronizarTipo(Conexao, kNFe, CodEmpresa, DataMov);
    if (Modo == 0 || Modo == 3)
        sincronizarTipo(Conexao, kNFCe, CodEmpresa, DataMov);
    if (Modo == 0 || Modo == 2)
        sincronizarTipo(Conexao, kNFSe, CodEmpresa, DataMov);
}

void TThreadTransmissaoNFeWSQVD::IniciarSincronizacao(const QString& CodEmpresa, const QString& DataMov, int Modo)
{
    using namespace sincronizacaoNFeDetalhe;
    logSinc(QStringLiteral("Iniciando execução de Thread de sincronização de notas."));
    // Stored before the running check: a thread already at work uses the new mode from its next
    // pass, but keeps the branch and date it was started with.
    modo_ = Modo;
    if (isRunning())
        return;
    // A thread that ended is joined before it starts again.
    wait();
    if (QCoreApplication::closingDown())
        return;
    auto conexao = TConexao::get()->CriarConexao();
    // The three kinds are checked whatever Modo says, so a failing query stops the start even for
    // a kind outside the mode. The connection is still a local here and is freed by the throw.
    for (const TTipoSinc* t : {&kNFe, &kNFCe, &kNFSe}) {
        try {
            TConsultasSincronizacaoNFe(conexao.get()).ConferePendentes(t->tipo, CodEmpresa);
        } catch (const std::exception& e) {
            throw Exception(t->erroBusca + MensagemDe(e));
        }
    }
    // These members are written while no worker runs and before start(), so they need no lock.
    conexao_ = std::move(conexao);
    codEmpresa_ = CodEmpresa;
    dataMov_ = QDate::fromString(DataMov, QStringLiteral("dd/MM/yyyy"));
    {
        QMutexLocker l(&trava_);
        // Clears the request a former Encerrar left behind; otherwise the new thread would do one
        // pass and stop.
        encerrar_ = false;
    }
    start(QThread::LowPriority);
}

void TThreadTransmissaoNFeWSQVD::Encerrar()
{
    {
        QMutexLocker l(&trava_);
        encerrar_ = true;
        acordar_.wakeAll();
    }
    // The mutex is released before joining, since run() needs it to see encerrar_; waiting with it
    // held would deadlock. A pass under way is finished first, so the call can block for some
    // time.
    wait();
}

void TThreadTransmissaoNFeWSQVD::run()
{
    using namespace sincronizacaoNFeDetalhe;
    if (QCoreApplication::closingDown())
        return;
    logSinc(QStringLiteral("Executando Thread."));
    QMutexLocker global(&travaGlobal());
    try {
        // The catch lies outside the loop: an error that escapes a pass is logged and ends the
        // thread until IniciarSincronizacao is called again.
        for (;;) {
            SincronizarPendentes(conexao_.get(), codEmpresa_, dataMov_, modo_);
            QMutexLocker l(&trava_);
            // Testing the flag under the mutex keeps a wake-up sent during the pass from being
            // lost; without the test the thread would sleep the full pause first. The wait
            // releases the mutex while it sleeps.
            if (!encerrar_)
                acordar_.wait(&trava_, QDeadlineTimer(kPausaMs));
            if (encerrar_ || QCoreApplication::closingDown())
                break;
        }
    } catch (const std::exception& e) {
        GetLog()->Erro("TThreadTransmissaoNFeWSQVD",
                       QStringLiteral("Ao transmitir a fila de notas eletrônicas para o webservice, o seguinte erro "
                                      "foi encontrado:\r")
                           + MensagemDe(e));
    }
    // Reached after a normal end as well as after a logged error, so the worker drops its
    // connection before it finishes.
    conexao_.reset();
}
