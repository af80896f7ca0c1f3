/*
 * Reads the documents of a branch that still have to be synchronised, with one SELECT built per
 * kind. Both methods take their text from consultaPendentes, so ConferePendentes tries exactly the
 * statement that Pendentes will run. The three kinds differ in table and column names, and
 * Pendentes maps these onto one record type.
 */
#include "nfe/sync/consultas_sincronizacao_nfe.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace {

QString consultaPendentes(TTipoNFe Tipo)
{
    // States 1 and 3 are ssPendente and ssFalha, so failed documents are picked up again. The
    // outer parentheses keep the OR from bypassing the branch filter. %1 takes an extra condition
    // that, as AND binds tighter than OR, touches the cancellation half alone: an NF-e with
    // SINCEMISSAO 2, SINCCANCELAMENTO 1 and no MOTIVOCANC is left out.
    const QString situacao =
        QStringLiteral("(COALESCE(X.SINCEMISSAO, 0) IN (1, 3) OR %1 COALESCE(X.SINCCANCELAMENTO, 0) IN (1, 3))");
    if (Tipo == tpNFSe)
        return QStringLiteral("SELECT FIRST 250 X.CODEMPRESA, X.NUMNF, X.SERIENF, N.DT_EMISSAO, X.NUMERONFSE, "
                              "X.CODIGOVERIFICACAO, X.NFSEGERADA, X.CANCELXML, X.SINCEMISSAO, X.SINCCANCELAMENTO, "
                              "X.TIPOAMBIENTE, F.CGC FROM LOTENFSE X JOIN FILIAIS F ON F.CODEMPRESA = X.CODEMPRESA "
                              "JOIN NFSAIDC N ON N.CODEMPRESA = X.CODEMPRESA AND N.NUMNF = X.NUMNF AND N.SERIE = "
                              "X.SERIENF WHERE X.CODEMPRESA = :PCODEMPRESA AND X.STATUS IN (5, 6) AND ")
               + situacao.arg(QString()) + QStringLiteral(" AND X.SERIENF <> 'U' ORDER BY N.DT_EMISSAO DESC");
    const bool nfe = Tipo == tpNFe;
    const QString numero = nfe ? QStringLiteral("NUMNF") : QStringLiteral("NUMNFCE");
    // The invoice may hold the series unpadded, hence the LPAD: '1' in NFSAIDC matches '01' here.
    // FIRST cuts after the ordering, so of 300 pending NF-e the 50 oldest wait until others leave
    // states 1 and 3. NFC-e rows are ordered by access key instead of date, and PROTOCOLO is
    // required of an NF-e only.
    return QStringLiteral("SELECT FIRST 250 X.CODEMPRESA, X.%1, X.SERIE, N.DT_EMISSAO, X.CHAVEACESSO, "
                          "X.PROTNFEASSINADAXML, X.CANCELASSINADAXML, X.SINCEMISSAO, X.SINCCANCELAMENTO, "
                          "X.TIPOAMBIENTE, F.CGC FROM %2 X JOIN FILIAIS F ON F.CODEMPRESA = X.CODEMPRESA "
                          "JOIN NFSAIDC N ON N.CODEMPRESA = X.CODEMPRESA AND N.NUMNF = X.%1 "
                          "AND (N.SERIE = X.SERIE OR LPAD(N.SERIE, 2, '0') = X.SERIE) "
                          "WHERE X.CODEMPRESA = :PCODEMPRESA AND ")
               .arg(numero, nfe ? QStringLiteral("COMPLNFE") : QStringLiteral("COMPLNFCE"))
           + situacao.arg(QStringLiteral("COALESCE(X.MOTIVOCANC, '') <> '' AND"))
           + (nfe ? QStringLiteral(" AND X.PROTOCOLO IS NOT NULL") : QString())
           + QStringLiteral(" AND X.SERIE <> 'U' ORDER BY ")
           + (nfe ? QStringLiteral("N.DT_EMISSAO DESC") : QStringLiteral("X.CHAVEACESSO DESC"));
}

}  // namespace

QList<TPendenteSincronizacao> TConsultasSincronizacaoNFe::Pendentes(TTipoNFe Tipo, const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << consultaPendentes(Tipo);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    const bool nfse = Tipo == tpNFSe;
    // These names must follow the SELECT of the kind: NUMNFCE exists only in the NFC-e text and
    // SERIENF only in the NFS-e one.
    const char* const colunaNumero = Tipo == tpNFCe ? "NUMNFCE" : "NUMNF";
    const char* const colunaSerie = nfse ? "SERIENF" : "SERIE";
    const auto texto = [&](const char* Coluna) { return q.FieldByName(QString::fromLatin1(Coluna)).AsString(); };
    const auto inteiro = [&](const char* Coluna) { return q.FieldByName(QString::fromLatin1(Coluna)).AsInteger(); };
    QList<TPendenteSincronizacao> linhas;
    // Filled by position: the values must keep the member order of TPendenteSincronizacao, whose
    // first nine members are all strings, so a swap would still compile. NUMERONFSE is read for an
    // NFS-e only, because the other SELECTs don't return it.
    for (; !q.Eof(); q.Next())
        linhas.append({texto("CODEMPRESA"), texto(colunaNumero).trimmed(), texto(colunaSerie).trimmed(), texto("CGC"),
                       texto("TIPOAMBIENTE").trimmed(), nfse ? texto("NUMERONFSE") : QString(),
                       texto(nfse ? "CODIGOVERIFICACAO" : "CHAVEACESSO"),
                       texto(nfse ? "NFSEGERADA" : "PROTNFEASSINADAXML"),
                       texto(nfse ? "CANCELXML" : "CANCELASSINADAXML"),
                       q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date(), inteiro("SINCEMISSAO"),
                       inteiro("SINCCANCELAMENTO")});
    q.Close();
    return linhas;
}

void TConsultasSincronizacaoNFe::ConferePendentes(TTipoNFe Tipo, const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << consultaPendentes(Tipo);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    // Opening is the whole test: no row is read, and an error raised here passes to the caller.
    q.Open();
    q.Close();
}
