/*
 * Builds and opens the searches for received CT-e. Both public methods assemble one or more
 * SELECTs from the same column and join fragments, pass them to abre for the grouping and
 * ordering, then bind the parameters and open the query. The fragments rely on the fixed aliases
 * N, F, CL and P, so a change to one has to be followed through the others.
 */
#include "invoicing/dialogs/invoicedata/consultas_cte_recebido.h"

#include "core/db/sql_query.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The supplier name is coalesced because joining NULL with || would make the whole NOME null;
// supplier 12 without a name shows as "12-". The trailing blank separates this text from kJuncoes.
const QString kColunas =
    u"N.NUMERONF, N.SERIE, N.DT_EMISSAO, N.CODFORNEC, N.CODFORNEC || '-' || COALESCE(F.NOME, '') AS NOME, N.NOP, "
    "N.CODOPER, N.CHAVENFE AS CHAVE, N.TOTALNF, COALESCE(F.CODCLIENTE, '') AS CODCLIENTE, "
    "COALESCE(CL.CONTRIBUINTEICMS, 0) AS CONTRIBUINTEICMS, N.TOTALICM, N.BASEICM "_s;
// LEFT JOINs keep a CT-e whose supplier is not registered or has no linked customer.
const QString kJuncoes = u"FROM NFENTRCMAT N LEFT JOIN FORNECE F ON F.CODFORNEC = N.CODFORNEC "
                         "LEFT JOIN CLIENTE CL ON CL.CODCLIENTE = F.CODCLIENTE "_s;
// Serves as both the outer select list and the GROUP BY, so identical rows collapse into one. The
// names are the aliases given in kColunas and must match them.
const QString kGrupo = u"NUMERONF, SERIE, DT_EMISSAO, CODFORNEC, NOME, NOP, CODOPER, CHAVE, TOTALNF, "
                       "CODCLIENTE, CONTRIBUINTEICMS, TOTALICM, BASEICM"_s;
// An order of the branch that annuls the CT-e and is not cancelled.
const QString kAnulacao = u"P.CODEMPRESA = N.CODEMPRESA AND P.NUMEROCTEANULACAO = N.NUMERONF AND "
                          "P.SERIECTEANULACAO = N.SERIE AND P.VALORCTEANULACAO > 0 AND COALESCE(P.FATURADO, '') <> 'X'"_s;

}  // namespace

// Only sets the SQL text; the caller still has to bind the parameters and call Open.
void TConsultasCteRecebido::abre(TSQLQuery& q, const QString& Sql)
{
    q.SQL() << u"SELECT "_s + kGrupo + u" FROM ("_s + Sql + u") GROUP BY "_s + kGrupo + u" ORDER BY DT_EMISSAO"_s;
}

void TConsultasCteRecebido::AbreCtes(TSQLQuery& q, const QString& CodEmpresa, const QDateTime& Inicio,
                                     const QDateTime& Fim, const QString& CodFornec, const QString& NumeroCte,
                                     const QString& Serie, const QString& NumeroInformado,
                                     const QString& SerieInformada, const QString& PedidoAnulacao)
{
    // Fim is exclusive: to include a whole last day, pass midnight of the following day.
    QString sql = u"SELECT "_s + kColunas + kJuncoes
                  + u"WHERE N.ESPECIENF = 'CTE' AND N.CODEMPRESA = :PEMPRESA AND N.DT_EMISSAO >= :PINICIO AND "
                    "N.DT_EMISSAO < :PFIM AND NOT EXISTS (SELECT 1 FROM PEDIDOC P WHERE "_s
                  + kAnulacao + u")"_s;
    // These filters must be appended before any UNION, since they belong to the first SELECT
    // alone.
    if (!CodFornec.isEmpty())
        sql += u" AND N.CODFORNEC = :PFORNEC"_s;
    if (!NumeroCte.isEmpty())
        sql += u" AND N.NUMERONF = :PNUMERO"_s;
    if (!Serie.isEmpty())
        sql += u" AND N.SERIE = :PSERIE"_s;
    // This CT-e ignores the period, the filters and the annulment test. UNION drops it if the
    // first SELECT already found it.
    if (!NumeroInformado.isEmpty())
        sql += u" UNION SELECT "_s + kColunas + kJuncoes
               + u"WHERE N.ESPECIENF = 'CTE' AND N.CODEMPRESA = :PEMPRESA AND N.NUMERONF = :PINFORMADO AND "
                 "N.SERIE = :PSERIEINFORMADA"_s;
    // Brings back the CT-e that the first SELECT excludes because this very order annuls it.
    if (!PedidoAnulacao.isEmpty())
        sql += u" UNION SELECT "_s + kColunas + kJuncoes
               + u"JOIN PEDIDOC P ON "_s + kAnulacao
               + u" AND P.TIPOPEDIDO = '51' AND P.CODPEDIDO = :PPEDIDO WHERE N.ESPECIENF = 'CTE' AND "
                 "N.CODEMPRESA = :PEMPRESA"_s;
    abre(q, sql);
    q.ParamByName(u"PEMPRESA"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"PINICIO"_s).SetAsDateTime(Inicio);
    q.ParamByName(u"PFIM"_s).SetAsDateTime(Fim);
    // Each optional parameter is bound under the same condition that added it to the text; keep
    // the pairs aligned.
    if (!CodFornec.isEmpty())
        q.ParamByName(u"PFORNEC"_s).SetAsString(CodFornec);
    if (!NumeroCte.isEmpty())
        q.ParamByName(u"PNUMERO"_s).SetAsString(NumeroCte);
    if (!Serie.isEmpty())
        q.ParamByName(u"PSERIE"_s).SetAsString(Serie);
    if (!NumeroInformado.isEmpty()) {
        q.ParamByName(u"PINFORMADO"_s).SetAsString(NumeroInformado);
        q.ParamByName(u"PSERIEINFORMADA"_s).SetAsString(SerieInformada);
    }
    if (!PedidoAnulacao.isEmpty())
        q.ParamByName(u"PPEDIDO"_s).SetAsString(PedidoAnulacao);
    q.Open();
}

// Has no annulment test, so a CT-e that an order already annuls is found too.
void TConsultasCteRecebido::AbreCte(TSQLQuery& q, const QString& CodEmpresa, const QString& NumeroCte,
                                    const QString& Serie)
{
    abre(q, u"SELECT "_s + kColunas + kJuncoes
                + u"WHERE N.ESPECIENF = 'CTE' AND N.CODEMPRESA = :PEMPRESA AND N.NUMERONF = :PNUMERO AND "
                  "N.SERIE = :PSERIE"_s);
    q.ParamByName(u"PEMPRESA"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"PNUMERO"_s).SetAsString(NumeroCte);
    q.ParamByName(u"PSERIE"_s).SetAsString(Serie);
    q.Open();
}
