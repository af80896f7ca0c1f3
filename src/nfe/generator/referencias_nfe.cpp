#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/cdoperc.h"

#include <QSet>

#include <libxml/tree.h>

namespace referenciasNFeDetalhe {

// The first column of the first row of a query with the invoice's branch and
// two more values; empty when none.
QString chaveDe(TGeracaoNFe& G, const QString& Sql, const QString& Numero, const QString& Serie)
{
    TSQLQuery q(G.conexao);
    q.SQL() << Sql;
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(G.codEmpresa);
    q.ParamByName(QStringLiteral("NUMERO")).SetAsString(Numero);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString().trimmed();
}

void refNFe(TGeracaoNFe& G, xmlNodePtr Ide, const QString& Chave)
{
    xmlNodePtr ref = TClassGerarXmlNfe::FCriarElemento(G.documento, QStringLiteral("NFref"));
    TClassGerarXmlNfe::PAdicionarTag(G.documento, ref, QStringLiteral("refNFe"), Chave, true, true);
    TClassGerarXmlNfe::PAdicionarNo(Ide, ref);
}

}  // namespace referenciasNFeDetalhe

void TClassGerarXmlNfe::PGerarTagNFref(TGeracaoNFe& G, xmlNodePtr Ide, bool Reversao, const QString& ChaveEstorno)
{
    using namespace referenciasNFeDetalhe;
    if (Reversao) {
        refNFe(G, Ide, ChaveEstorno.trimmed());
        return;
    }
    if (!G.numNFOrigCompl.isEmpty() && G.finNFe != QLatin1String("4")) {
        QString chave = chaveDe(G,
                                QStringLiteral("SELECT CHAVEACESSO FROM COMPLNFE WHERE CODEMPRESA = :CODEMPRESA "
                                               "AND NUMNF = :NUMERO AND SERIE = :SERIE"),
                                G.numNFOrigCompl, G.serieNFOrigem);
        if (chave.isEmpty())
            chave = chaveDe(G,
                            QStringLiteral("SELECT CHAVEACESSO FROM COMPLNFCE WHERE CODEMPRESA = :CODEMPRESA "
                                           "AND NUMNFCE = :NUMERO AND SERIE = :SERIE"),
                            G.numNFOrigCompl, G.serieNFOrigem);
        refNFe(G, Ide, chave);
        return;
    }
    if (G.finNFe != QLatin1String("4") && G.operacao->GetOperacaoexportacao().trimmed().toInt() == 3) {
        TSQLQuery q(G.conexao);
        q.SQL() << QStringLiteral("SELECT DISTINCT CHAVENFEORIGEM FROM COMPLNFEI WHERE CODEMPRESA = :CODEMPRESA "
                                  "AND NUMNF = :NUMNF AND SERIE = :SERIE");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(G.codEmpresa);
        q.ParamByName(QStringLiteral("NUMNF")).SetAsString(G.numNF);
        q.ParamByName(QStringLiteral("SERIE")).SetAsString(G.serie);
        q.Open();
        for (; !q.Eof(); q.Next())
            if (const QString chave = q.Fields(0).AsString().trimmed(); !chave.isEmpty())
                refNFe(G, Ide, chave);
    }
}
