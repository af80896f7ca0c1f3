/*
 * Reads, for a sale return, the stock movements and coupon items of the sale it comes from. Each
 * method puts a SELECT together from fixed pieces, with optional parts picked by its arguments,
 * binds the caller's values as parameters, copies the rows out and closes the query. An optional
 * placeholder and the value bound to it depend on the same condition in two places, which have to
 * change together.
 */
#include "model/pedidos/devolucoes/consultas_devolucao_venda.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

std::vector<TConsultasDevolucaoVenda::TEstoqueOrigem> TConsultasDevolucaoVenda::RetornaEstoqueDocumento(
    TTabelaEstoque Tabela, const QString& Tipomov, const QString& Documento, const QString& Codprod, int IdItem,
    bool ComItemZero, const QStringList& Codigos)
{
    const bool serie = Tabela == TTabelaEstoque::Series;
    const QString tabela = serie ? QStringLiteral("CONTSER")
                                 : (Tabela == TTabelaEstoque::MovimentosLote ? QStringLiteral("MVLOTES")
                                                                             : QStringLiteral("LOTEMOVBAIXA"));
    const QString codigo = serie ? QStringLiteral("NUMSERIE") : QStringLiteral("CODLOTE");
    // The aliases give the three tables one shape, so a single loop reads them all; a serial row
    // stands for one unit, hence the constant 1.
    QString sql = QStringLiteral("SELECT TRIM(") + codigo + QStringLiteral(") AS CODIGO, ")
                  + (serie ? QStringLiteral("1") : QStringLiteral("QUANTIDADE"))
                  + QStringLiteral(" AS QUANTIDADE, ID_ITEM FROM ") + tabela
                  + QStringLiteral(" WHERE TIPOMOV = :TIPOMOV AND DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD");
    if (serie)
        sql += QStringLiteral(" AND MOVATUAL = 'S'");
    // A negative IdItem leaves the item open, while 0 filters on item 0. The parentheses matter:
    // without them the OR would let in item 0 rows of other documents and products.
    if (IdItem >= 0)
        sql += ComItemZero ? QStringLiteral(" AND (ID_ITEM = :ID_ITEM OR ID_ITEM = 0)")
                           : QStringLiteral(" AND ID_ITEM = :ID_ITEM");
    if (!Codigos.isEmpty()) {
        QStringList marcas;
        // One placeholder per code: two codes give IN (:COD0, :COD1). No codes means no filter.
        for (int i = 0; i < Codigos.size(); ++i)
            marcas << QStringLiteral(":COD%1").arg(i);
        sql += QStringLiteral(" AND ") + codigo + QStringLiteral(" IN (") + marcas.join(QStringLiteral(", "))
               + QLatin1Char(')');
    }
    TSQLQuery q(conexao_);
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("TIPOMOV")).Value = Tipomov;
    q.ParamByName(QStringLiteral("DOCUMENTO")).Value = Documento;
    q.ParamByName(QStringLiteral("CODPROD")).Value = Codprod;
    if (IdItem >= 0)
        q.ParamByName(QStringLiteral("ID_ITEM")).Value = IdItem;
    for (int i = 0; i < Codigos.size(); ++i)
        q.ParamByName(QStringLiteral("COD%1").arg(i)).Value = Codigos.at(i);
    std::vector<TEstoqueOrigem> linhas;
    // The statement has no ORDER BY, so callers cannot count on the order of the rows.
    for (q.Open(); !q.Eof(); q.Next())
        linhas.push_back({q.FieldByName(QStringLiteral("CODIGO")).AsString(),
                          q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                          q.FieldByName(QStringLiteral("ID_ITEM")).AsInteger()});
    q.Close();
    return linhas;
}

QList<TConsultasDevolucaoVenda::TMovimentoOrigem> TConsultasDevolucaoVenda::RetornaMovimentosPorSerieLote(
    bool Serie, const QString& Codempresa, const QString& Codprod, const QStringList& Digitados)
{
    const QString codigo = Serie ? QStringLiteral("NUMSERIE") : QStringLiteral("CODLOTE");
    // TIPOMOV is compared as text: "51" and "55" pass, "50" does not.
    QString sql = QStringLiteral("SELECT TIPOMOV, DOCUMENTO, ") + codigo + QStringLiteral(" AS CODIGO FROM ")
                  + (Serie ? QStringLiteral("CONTSER") : QStringLiteral("MVLOTES"))
                  + QStringLiteral(" WHERE CODEMPRESA = :CODEMPRESA AND TIPOMOV > '50'");
    if (Serie)
        sql += QStringLiteral(" AND MOVATUAL = 'S'");
    if (!Codprod.trimmed().isEmpty())
        sql += QStringLiteral(" AND CODPROD = :CODPROD");
    QStringList marcas;
    for (int i = 0; i < Digitados.size(); ++i)
        marcas << QStringLiteral(":COD%1").arg(i);
    // An empty list would leave IN () behind, which is not valid SQL, so a literal fills it. The
    // filter stays, unlike in RetornaEstoqueDocumento, where no codes means any code.
    sql += QStringLiteral(" AND TRIM(") + codigo + QStringLiteral(") IN (")
           + (marcas.isEmpty() ? QStringLiteral("''") : marcas.join(QStringLiteral(", "))) + QLatin1Char(')');
    TSQLQuery q(conexao_);
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = Codempresa;
    if (!Codprod.trimmed().isEmpty())
        q.ParamByName(QStringLiteral("CODPROD")).Value = Codprod;
    // Trimmed like the column in the statement, so spaces around a typed or stored code do not
    // prevent a match.
    for (int i = 0; i < Digitados.size(); ++i)
        q.ParamByName(QStringLiteral("COD%1").arg(i)).Value = Digitados.at(i).trimmed();
    QList<TMovimentoOrigem> movimentos;
    for (q.Open(); !q.Eof(); q.Next())
        movimentos << TMovimentoOrigem{q.FieldByName(QStringLiteral("TIPOMOV")).AsString(),
                                       q.FieldByName(QStringLiteral("DOCUMENTO")).AsString(),
                                       q.FieldByName(QStringLiteral("CODIGO")).AsString()};
    q.Close();
    return movimentos;
}

// Codpedido and Preco are written only when an item is found; on false they keep what the caller
// had in them.
bool TConsultasDevolucaoVenda::RetornaItemCupomSat(const QString& Codempresa, const QString& NumeroSerie,
                                                   const QString& NumCupomSat, const QString& Codprod,
                                                   const QString& Item, const QString* Codgrade, QString& Codpedido,
                                                   double& Preco)
{
    TSQLQuery q(conexao_);
    // The coupon is searched by equipment serial and SAT number, but its items hang on
    // NUMCUPOMINTERNO, so the join goes through that number. A null Codgrade leaves the grade out
    // of the search; a given one is compared even when its text is empty.
    q.SQL() << QStringLiteral("SELECT C.CODPEDIDO, I.PRECOUNIT FROM CFESATC C INNER JOIN CFESATI I "
                              "ON I.CODEMPRESA = C.CODEMPRESA AND I.NUMCUPOMINTERNO = C.NUMCUPOMINTERNO "
                              "WHERE C.CODEMPRESA = :CODEMPRESA AND C.NUMEROSERIE = :NUMEROSERIE "
                              "AND C.NUMCUPOMSAT = :NUMCUPOMSAT AND I.CODPROD = :CODPROD AND I.ITEM = :ITEM")
                   + (!Codgrade ? QString() : QStringLiteral(" AND I.CODGRADE = :CODGRADE"));
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = Codempresa;
    q.ParamByName(QStringLiteral("NUMEROSERIE")).Value = NumeroSerie;
    q.ParamByName(QStringLiteral("NUMCUPOMSAT")).Value = NumCupomSat;
    q.ParamByName(QStringLiteral("CODPROD")).Value = Codprod;
    q.ParamByName(QStringLiteral("ITEM")).Value = Item;
    if (Codgrade)
        q.ParamByName(QStringLiteral("CODGRADE")).Value = *Codgrade;
    q.Open();
    const bool achou = !q.Eof();
    // Only the first row is read, should several match.
    if (achou) {
        Codpedido = q.FieldByName(QStringLiteral("CODPEDIDO")).AsString();
        Preco = q.FieldByName(QStringLiteral("PRECOUNIT")).AsFloat();
    }
    q.Close();
    return achou;
}
