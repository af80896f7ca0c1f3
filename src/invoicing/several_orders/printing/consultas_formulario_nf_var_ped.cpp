/*
 * Supplies the data an invoice form prints: the invoice with its orders, the customer, the items,
 * the totals and the goods taken in exchange. The methods that open a data set work on a query
 * owned by the caller and leave it open on the new statement, all through one helper that closes,
 * rewrites, binds and reopens it. The totals and exchange lists use a query of their own on
 * conexao_ and return plain values. Values are always bound as parameters; only column names and
 * fixed conditions are joined into the SQL text.
 */
#include "invoicing/several_orders/printing/consultas_formulario_nf_var_ped.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reopens the data set on the statement with its values bound.
void reabre(TSQLQuery& Q, const QString& Sql, const QList<QPair<QString, QVariant>>& Parametros)
{
    // The data set is closed and its old text cleared before the new statement goes in. Parameters
    // are bound only after that, because they are looked up by the names in the new text.
    Q.Close();
    Q.SQL().clear();
    Q.SQL() << Sql;
    for (const auto& [nome, valor] : Parametros)
        Q.ParamByName(nome).Value = valor;
    Q.Open();
}

}  // namespace

// Returns one row for each order linked to the invoice, so an invoice for three orders repeats its
// header three times. With no link there is a single row, carrying the order named on the invoice
// itself.
void TConsultasFormularioNfVarPed::AbreNota(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf,
                                            const QString& Serie)
{
    reabre(Query,
           u"SELECT COALESCE(NFEPEDI.CODPEDIDO, NFSAIDC.CODPEDIDO) AS CODPEDIDO, "
           "COALESCE(NFEPEDI.TIPOPEDIDO, NFSAIDC.TIPOPEDIDO) AS TIPOPEDIDO, NFSAIDC.* FROM NFSAIDC "
           "LEFT JOIN NFEPEDI ON NFEPEDI.CODEMPRESA = NFSAIDC.CODEMPRESA AND NFEPEDI.NUMNF = NFSAIDC.NUMNF "
           "AND NFEPEDI.SERIE = NFSAIDC.SERIE WHERE NFSAIDC.CODEMPRESA = :PCodEmpresa "
           "AND NFSAIDC.NUMNF = :PNumNF AND NFSAIDC.SERIE = :PSerie"_s,
           {{u"PCodEmpresa"_s, CodEmpresa}, {u"PNumNF"_s, NumNf}, {u"PSerie"_s, Serie}});
}

// Reopens the customer with the details typed for this invoice in place of the registered ones.
// The query must arrive already open on the customer, because its current fields give the column
// list; they are read before the helper closes it.
void TConsultasFormularioNfVarPed::AbreClienteAvulso(TSQLQuery& Query, const QString& CodEmpresa,
                                                     const QString& NumNf, const QString& Serie,
                                                     const QString& CodCliente)
{
    // Only these nine columns can come from the invoice's own details; the others are always the
    // register's.
    static const QStringList avulso{u"NOME"_s, u"ENDERECO"_s, u"BAIRRO"_s,  u"CODCIDADE"_s, u"ESTADO"_s,
                                    u"FONE"_s, u"CEP"_s,      u"CGCCPF"_s, u"INSCEST"_s};
    QStringList colunas;
    // The register's own column names; only plain identifiers are taken
    // into the statement.
    static const QRegularExpression identificador(u"^[A-Z][A-Z0-9_$]*$"_s);
    for (int i = 0; i < Query.FieldCount(); ++i) {
        const QString nome = Query.Fields(i).FieldName();
        if (!identificador.match(nome).hasMatch())
            continue;
        // The choice depends on whether the invoice has a COMPLNF row, not on each value. If it
        // has one with an empty FONE, the phone comes out empty and the registered number is not
        // mixed in.
        colunas << (avulso.contains(nome) ? u"CASE WHEN n.NUMNF IS NULL THEN c.%1 ELSE n.%1 END AS %1"_s.arg(nome)
                                          : u"c."_s + nome);
    }
    reabre(Query,
           u"SELECT "_s + colunas.join(u", "_s) +
               u" FROM CLIENTE c LEFT JOIN COMPLNF n ON n.CODEMPRESA = :E AND n.NUMNF = :N AND n.SERIE = :S "
               "WHERE c.CODCLIENTE = :C"_s,
           {{u"E"_s, CodEmpresa}, {u"N"_s, NumNf}, {u"S"_s, Serie}, {u"C"_s, CodCliente}});
}

// Builds the item statement piece by piece from the form's options, adding each join, condition
// and parameter only when it is needed.
void TConsultasFormularioNfVarPed::AbreItens(TSQLQuery& Query, int Ordem, bool SemServicos, bool Servicos,
                                             bool PorPagina, int Pagina, const QString& CodEmpresa,
                                             const QString& NumNf, const QString& Serie)
{
    QString sql = u"SELECT ni.*"_s;
    if (Ordem == 2)
        sql += u", pr.DESCRICAO"_s;
    sql += u" FROM NFSAIDI ni"_s;
    // The product table is joined for sorting by description or filtering by type. Both uses refer
    // to the alias pr, so this condition must cover every option that does.
    if (Ordem == 2 || SemServicos || Servicos)
        sql += u" LEFT JOIN PRODUTO pr ON pr.CODPROD = ni.CODPROD"_s;
    sql += u" WHERE ni.CODEMPRESA = :E AND ni.NUMNF = :N AND ni.SERIE = :S"_s;
    // Services only wins if both filters are asked for. In the other filter COALESCE keeps items
    // whose product is missing or has no type, since a comparison with null would drop them.
    if (Servicos)
        sql += u" AND pr.TIPOPROD = 'S'"_s;
    else if (SemServicos)
        sql += u" AND COALESCE(pr.TIPOPROD, '') <> 'S'"_s;
    QList<QPair<QString, QVariant>> params{{u"E"_s, CodEmpresa}, {u"N"_s, NumNf}, {u"S"_s, Serie}};
    // The page's condition and its parameter are added together, so the statement never lacks a
    // value or receives one it does not name.
    if (PorPagina) {
        sql += u" AND ni.PAGINA = :P"_s;
        params << qMakePair(u"P"_s, QVariant(Pagina));
    }
    // Order 1 sorts by code and 2 by description. Any other value adds no sorting, so the sequence
    // is then not guaranteed.
    if (Ordem == 1)
        sql += u" ORDER BY ni.CODPROD"_s;
    else if (Ordem == 2)
        sql += u" ORDER BY pr.DESCRICAO"_s;
    reabre(Query, sql, params);
}

// Adds up the goods at their net price, leaving services out: 3 units at 10.00 with 1.00 off each
// count 27.00. The sum always yields exactly one row, so the end of the data is not tested.
double TConsultasFormularioNfVarPed::TotalVendaNota(const QString& CodEmpresa, const QString& NumNf,
                                                    const QString& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT SUM(ni.QUANTIDADE * (ni.PRECOUNIT - ni.DESCONTOVLR)) AS TOTAL FROM NFSAIDI ni "
               "LEFT JOIN PRODUTO pr ON pr.CODPROD = ni.CODPROD WHERE ni.CODEMPRESA = :PCODEMPRESA "
               "AND ni.NUMNF = :PNUMNF AND ni.SERIE = :PSERIE AND COALESCE(pr.TIPOPROD, '') <> 'S'"_s;
    q.ParamByName(u"PCODEMPRESA"_s).Value = CodEmpresa;
    q.ParamByName(u"PNUMNF"_s).Value = NumNf;
    q.ParamByName(u"PSERIE"_s).Value = Serie;
    q.Open();
    return q.FieldByName(u"TOTAL"_s).AsFloat();
}

// Sums either the gross value or the discount of an order's items, for services or for goods. The
// net value takes two calls: 3 units at 10.00 with 1.00 off give 30.00 and 3.00. Cancelled items
// are left out.
double TConsultasFormularioNfVarPed::TotalPedido(bool Servico, bool Desconto, const QString& CodEmpresa,
                                                 const QString& TipoPedido, const QString& CodPedido)
{
    // The column cannot be a bound parameter, so it is picked from two fixed names.
    const QString valor = Desconto ? u"pi.DESCONTOVLR"_s : u"pi.PRECOUNIT"_s;
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT SUM(pi.QUANTIDADE * "_s + valor +
                   u") AS TOTAL FROM PEDIDOI pi LEFT JOIN PRODUTO pr ON pr.CODPROD = pi.CODPROD "
                   "WHERE pi.CODEMPRESA = :PCODEMPRESA AND pi.TIPOPEDIDO = :PTIPOPEDIDO AND pi.CODPEDIDO = :PCODPEDIDO "
                   "AND COALESCE(pi.CANCELADO, 'N') IN ('N', '') AND "_s +
                   (Servico ? u"pr.TIPOPROD = 'S'"_s : u"COALESCE(pr.TIPOPROD, '') <> 'S'"_s);
    q.ParamByName(u"PCODEMPRESA"_s).Value = CodEmpresa;
    q.ParamByName(u"PTIPOPEDIDO"_s).Value = TipoPedido;
    q.ParamByName(u"PCODPEDIDO"_s).Value = CodPedido;
    q.Open();
    return q.FieldByName(u"TOTAL"_s).AsFloat();
}

// Lists the used goods taken in exchange for one product across several orders, in the sequence of
// the orders given. Each entry of Pedidos holds the order type first and its code second, and all
// are searched in the same branch.
std::vector<TConsultasFormularioNfVarPed::TPermuta> TConsultasFormularioNfVarPed::PermutasDosPedidos(
    const QString& CodEmpresa, const QList<QStringList>& Pedidos, const QString& CodProd)
{
    std::vector<TPermuta> permutas;
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT p.NUMSERIE, p.VALORUSADO, pr.DESCRICAO FROM CTPERMU p LEFT JOIN PRODUTO pr ON "
               "pr.CODPROD = p.CODPRODUSADO WHERE p.CODEMPRESA = :E AND p.TIPOPEDIDO = :T AND p.CODPEDIDO = :C "
               "AND p.CODPRODNOVO = :P"_s;
    for (const QStringList& pedido : Pedidos) {
        q.ParamByName(u"E"_s).Value = CodEmpresa;
        // value() gives an empty text when an entry is too short, where direct indexing would go
        // out of bounds.
        q.ParamByName(u"T"_s).Value = pedido.value(0);
        q.ParamByName(u"C"_s).Value = pedido.value(1);
        q.ParamByName(u"P"_s).Value = CodProd;
        q.Open();
        for (; !q.Eof(); q.Next())
            permutas.push_back({q.FieldByName(u"DESCRICAO"_s).AsString(), q.FieldByName(u"NUMSERIE"_s).AsString(),
                                q.FieldByName(u"VALORUSADO"_s).AsFloat()});
        q.Close();
    }
    return permutas;
}

// Does the same search for a single order. The left join keeps an exchange whose used product is
// no longer registered, with its serial number and value but no description.
std::vector<TConsultasFormularioNfVarPed::TPermuta> TConsultasFormularioNfVarPed::PermutasDoPedido(
    const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, const QString& CodProd)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT P.DESCRICAO, C.NUMSERIE, C.VALORUSADO FROM CTPERMU C LEFT JOIN PRODUTO P ON "
                              "P.CODPROD = C.CODPRODUSADO WHERE C.CODEMPRESA = :E AND C.TIPOPEDIDO = :T AND "
                              "C.CODPEDIDO = :C AND C.CODPRODNOVO = :P");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.Open();
    std::vector<TPermuta> permutas;
    for (; !q.Eof(); q.Next())
        permutas.push_back({q.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                            q.FieldByName(QStringLiteral("NUMSERIE")).AsString(),
                            q.FieldByName(QStringLiteral("VALORUSADO")).AsFloat()});
    return permutas;
}
