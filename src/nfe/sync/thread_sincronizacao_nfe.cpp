#include "nfe/sync/thread_sincronizacao_nfe.h"

#include "core/conexao/conexao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/log/log.h"
#include "nfe/sync/disponibiliza_nfe.h"
#include "nfe/sync/recepcao_nf_api.h"
#include "params/faturamento/paranfce.h"
#include "params/faturamento/paranfe.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace sincronizacaoNFeDetalhe {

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
    const char* nome;      // in the error texts
    const char* descricao; // "NF-e" / "NFS-e" in the recording failure
    const char* tabela;
    const char* colunaNumero;
    const char* colunaSerie;
};

const TTipoSinc kNFe{tpNFe, "NFe", "NF-e", "COMPLNFE", "NUMNF", "SERIE"};
const TTipoSinc kNFSe{tpNFSe, "NFSe", "NFS-e", "LOTENFSE", "NUMNF", "SERIENF"};
const TTipoSinc kNFCe{tpNFCe, "NFCe", "NF-e", "COMPLNFCE", "NUMNFCE", "SERIE"};

QString consultaPendentes(const TTipoSinc& T)
{
    const QString situacao =
        QStringLiteral("(COALESCE(X.SINCEMISSAO, 0) IN (1, 3) OR %1 COALESCE(X.SINCCANCELAMENTO, 0) IN (1, 3))");
    if (T.tipo == tpNFSe)
        return QStringLiteral("SELECT FIRST 250 X.CODEMPRESA, X.NUMNF, X.SERIENF, N.DT_EMISSAO, X.NUMERONFSE, "
                              "X.CODIGOVERIFICACAO, X.NFSEGERADA, X.CANCELXML, X.SINCEMISSAO, X.SINCCANCELAMENTO, "
                              "X.TIPOAMBIENTE, F.CGC FROM LOTENFSE X JOIN FILIAIS F ON F.CODEMPRESA = X.CODEMPRESA "
                              "JOIN NFSAIDC N ON N.CODEMPRESA = X.CODEMPRESA AND N.NUMNF = X.NUMNF AND N.SERIE = "
                              "X.SERIENF WHERE X.CODEMPRESA = :PCODEMPRESA AND X.STATUS IN (5, 6) AND ")
               + situacao.arg(QString()) + QStringLiteral(" AND X.SERIENF <> 'U' ORDER BY N.DT_EMISSAO DESC");
    const bool nfe = T.tipo == tpNFe;
    const QString numero = QString::fromLatin1(T.colunaNumero);
    return QStringLiteral("SELECT FIRST 250 X.CODEMPRESA, X.%1, X.SERIE, N.DT_EMISSAO, X.CHAVEACESSO, "
                          "X.PROTNFEASSINADAXML, X.CANCELASSINADAXML, X.SINCEMISSAO, X.SINCCANCELAMENTO, "
                          "X.TIPOAMBIENTE, F.CGC FROM %2 X JOIN FILIAIS F ON F.CODEMPRESA = X.CODEMPRESA "
                          "JOIN NFSAIDC N ON N.CODEMPRESA = X.CODEMPRESA AND N.NUMNF = X.%1 "
                          "AND (N.SERIE = X.SERIE OR LPAD(N.SERIE, 2, '0') = X.SERIE) "
                          "WHERE X.CODEMPRESA = :PCODEMPRESA AND ")
               .arg(numero, QString::fromLatin1(T.tabela))
           + situacao.arg(QStringLiteral("COALESCE(X.MOTIVOCANC, '') <> '' AND"))
           + (nfe ? QStringLiteral(" AND X.PROTOCOLO IS NOT NULL") : QString())
           + QStringLiteral(" AND X.SERIE <> 'U' ORDER BY ")
           + (nfe ? QStringLiteral("N.DT_EMISSAO DESC") : QStringLiteral("X.CHAVEACESSO DESC"));
}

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
    const bool propria = !Conexao->InTransaction();
    try {
        if (propria)
            Conexao->StartTransaction(desc);
        TSQLQuery q(Conexao);
        const QString coluna =
            TipoSinc == tsEMISSAO ? QStringLiteral("SINCEMISSAO") : QStringLiteral("SINCCANCELAMENTO");
        q.SQL() << QStringLiteral("UPDATE %1 SET %2 = :PSITUACAO, SINCERRO = :PERRO WHERE CODEMPRESA = :PCODEMPRESA "
                                  "AND %3 = :PNUMNF AND %4 = :PSERIE")
                       .arg(QString::fromLatin1(T.tabela), coluna, QString::fromLatin1(T.colunaNumero),
                            QString::fromLatin1(T.colunaSerie));
        q.ParamByName(QStringLiteral("PSITUACAO")).SetAsInteger(Situacao);
        q.ParamByName(QStringLiteral("PERRO")).SetAsString(Erro.left(100));
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
        q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
        q.ExecSQL();
        if (propria)
            Conexao->Commit(desc);
    } catch (const std::exception& e) {
        if (propria && Conexao->InTransaction())
            Conexao->Rollback(desc);
        throw Exception(QStringLiteral("Ao confirmar a sincronização de ") + QLatin1String(T.descricao)
                        + QStringLiteral(" com o webservice, o seguinte erro foi encontrado:\r\r") + MensagemDe(e));
    }
}

void enviarDocumento(const TTipoSinc& T, const QString& Endereco, const QString& LogLigado, const TLoginSinc& Login,
                     const TDadosNFe& D)
{
    CriarLog(QStringLiteral("NFe"), LogLigado);
    logSinc(QStringLiteral("Url de sincronização: ") + Endereco);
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
        logSinc(QStringLiteral("Processado nota com FALHA ") + identificacao);
        throw;
    }
    logSinc(QStringLiteral("Processado nota ") + identificacao);
}

void sincronizarTipo(TSQLConnection* Conexao, const TTipoSinc& T, const QString& CodEmpresa, const QDate& DataMov)
{
    TSQLQuery q(Conexao);
    try {
        q.SQL() << consultaPendentes(T);
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        q.Open();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao buscar %1. Motivo: ").arg(QLatin1String(T.nome)) + MensagemDe(e));
    }
    // The rows are read before anything is recorded: each record commits,
    // which would end the open cursor.
    struct TLinha {
        QString codEmpresa, numero, serie, cgc, ambiente, numeroNFSe, chave, xml, xmlCancelamento;
        QDate emissao;
        bool emissaoPendente, cancelamentoPendente;
    };
    const auto texto = [&](const char* Coluna) { return q.FieldByName(QString::fromLatin1(Coluna)).AsString(); };
    const auto pendente = [&](const char* Coluna) {
        const int s = q.FieldByName(QString::fromLatin1(Coluna)).AsInteger();
        return s == ssPendente || s == ssFalha;
    };
    const bool nfse = T.tipo == tpNFSe;
    QList<TLinha> linhas;
    for (; !q.Eof(); q.Next())
        linhas.append({texto("CODEMPRESA"), texto(T.colunaNumero).trimmed(), texto(T.colunaSerie).trimmed(),
                       texto("CGC"), texto("TIPOAMBIENTE").trimmed(), nfse ? texto("NUMERONFSE") : QString(),
                       texto(nfse ? "CODIGOVERIFICACAO" : "CHAVEACESSO"), texto(nfse ? "NFSEGERADA" : "PROTNFEASSINADAXML"),
                       texto(nfse ? "CANCELXML" : "CANCELASSINADAXML"),
                       q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date(), pendente("SINCEMISSAO"),
                       pendente("SINCCANCELAMENTO")});
    q.Close();
    if (linhas.isEmpty())
        return;
    logSinc(QStringLiteral("Notas pendentes de sincronização encontradas."));
    QString endereco, log;
    bool sincroniza = false;
    if (!requisitos(Conexao, T, CodEmpresa, endereco, sincroniza, log) || !sincroniza)
        return;
    for (const TLinha& l : linhas) {
        for (const TTipoSincNFe tipoSinc : {tsEMISSAO, tsCANCELAMENTO}) {
            if (!(tipoSinc == tsEMISSAO ? l.emissaoPendente : l.cancelamentoPendente))
                continue;
            TDadosNFe d;
            d.TipoNFe = T.tipo;
            d.TipoSincNFe = tipoSinc;
            try {
                TLoginSinc login;
                login.SetCNPJ(l.cgc);
                login.SetDataMov(DataMov);
                d.TipoAmbiente = l.ambiente == QLatin1String("1") ? taPRODUCAO : taHOMOLOGACAO;
                d.SetCodEmpresa(l.codEmpresa);
                d.SetNumNF(l.numero);
                d.SetSerie(T.tipo == tpNFe ? l.serie.rightJustified(2, QLatin1Char('0')) : l.serie);
                d.SetDataEmissao(l.emissao);
                if (nfse)
                    d.SetNumeroNFSe(l.numeroNFSe);
                d.SetChave(l.chave);
                d.SetXML(l.xml);
                d.XML_CANCELAMENTO = l.xmlCancelamento;
                if (d.GetXML().trimmed().isEmpty())
                    throw Exception(QStringLiteral("Falta XML assinado com protocolo de autorização."));
                if (tipoSinc == tsCANCELAMENTO && d.XML_CANCELAMENTO.trimmed().isEmpty())
                    throw Exception(QStringLiteral("Falta XML de cancelamento assinado com protocolo de autorização."));
                enviarDocumento(T, endereco, log, login, d);
            } catch (const std::exception& e) {
                const QString motivo = MensagemDe(e);
                GetLog()->Erro("TThreadTransmissaoNFeWSQVD",
                               QStringLiteral("Erro encontrado durante sincronização da %1 ").arg(QLatin1String(T.nome))
                                   + l.numero + QStringLiteral(": ") + motivo);
                gravarSituacao(Conexao, T, l.codEmpresa, l.numero, l.serie, tipoSinc, ssFalha, motivo);
                continue;
            }
            gravarSituacao(Conexao, T, l.codEmpresa, l.numero, l.serie, tipoSinc, ssSincronizada, QString());
        }
    }
}

}  // namespace sincronizacaoNFeDetalhe

TThreadTransmissaoNFeWSQVD* TThreadTransmissaoNFeWSQVD::getInstancia()
{
    static TThreadTransmissaoNFeWSQVD* instancia = new TThreadTransmissaoNFeWSQVD;
    return instancia;
}

TThreadTransmissaoNFeWSQVD* FThreadTransmissaoNFeWSQVD()
{
    return TThreadTransmissaoNFeWSQVD::getInstancia();
}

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
    modo_ = Modo;
    if (isRunning())
        return;
    // A thread that ended is joined before it starts again.
    wait();
    if (QCoreApplication::closingDown())
        return;
    auto conexao = TConexao::get()->CriarConexao();
    for (const TTipoSinc* t : {&kNFe, &kNFCe, &kNFSe}) {
        TSQLQuery q(conexao.get());
        try {
            q.SQL() << consultaPendentes(*t);
            q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
            q.Open();
            q.Close();
        } catch (const std::exception& e) {
            throw Exception(QStringLiteral("Erro ao buscar %1. Motivo: ").arg(QLatin1String(t->nome)) + MensagemDe(e));
        }
    }
    conexao_ = std::move(conexao);
    codEmpresa_ = CodEmpresa;
    dataMov_ = QDate::fromString(DataMov, QStringLiteral("dd/MM/yyyy"));
    {
        QMutexLocker l(&trava_);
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
        for (;;) {
            SincronizarPendentes(conexao_.get(), codEmpresa_, dataMov_, modo_);
            QMutexLocker l(&trava_);
            if (!encerrar_)
                acordar_.wait(&trava_, QDeadlineTimer(pausa_.load()));
            if (encerrar_ || QCoreApplication::closingDown())
                break;
        }
    } catch (const std::exception& e) {
        GetLog()->Erro("TThreadTransmissaoNFeWSQVD",
                       QStringLiteral("Ao transmitir a fila de notas eletrônicas para o webservice, o seguinte erro "
                                      "foi encontrado:\r")
                           + MensagemDe(e));
    }
    conexao_.reset();
}
