/*
 * Runs the read-only searches behind three billing dialogs: a customer's invoices, the orders not
 * yet billed, and the order search of the entry form. Each method builds its statement with bound
 * values and copies the rows into a list, and an empty list means that nothing matched. The
 * unbilled-order search does more than copy: it drops orders whose operation doesn't move stock
 * and computes each remaining order's total. No results are kept between calls.
 */
#include "invoicing/dialogs/pesquisas_faturamento_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/faturamento/cdoperc.h"
#include "rotinas/rotinas_financeiras.h"

#include <QHash>

// --- invoices of a customer ------------------------------------------------------

QList<TLocalizaNFsBO::TNotaListada> TLocalizaNFsBO::Notas(const QString& CodEmpresa, const QString& CodCliente,
                                                         const QDate& Inicio, const QDate& Fim)
{
    TSQLQuery q(conexao_);
    // COALESCE keeps invoices whose CANCELADO is null; a bare <> 'S' would drop them, because a
    // comparison with null isn't true. The newest numbers come first.
    q.SQL() << QStringLiteral(
        "SELECT NUMNF, SERIE, DT_EMISSAO, TOTALNF FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND CODCLIENTE = "
        ":PCODCLIENTE AND DT_EMISSAO BETWEEN :PDATAINI AND :PDATAFIM AND COALESCE(CANCELADO, '') <> 'S' "
        "ORDER BY NUMNF DESC, DT_EMISSAO DESC");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("PDATAINI")).SetAsDateTime(QDateTime(Inicio, QTime(0, 0)));
    q.ParamByName(QStringLiteral("PDATAFIM")).SetAsDateTime(QDateTime(Fim, QTime(0, 0)));
    q.Open();
    QList<TNotaListada> notas;
    // Fields are read by position, so the SELECT list and this initialiser must keep the same
    // order.
    for (; !q.Eof(); q.Next())
        notas.append({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsDateTime().date(),
                      q.Fields(3).AsFloat()});
    return notas;
}

// Joins NFEPEDI to itself to find another invoice number issued for the same order. If order 10
// was billed by invoices 100 and 101, asking about 100 finds 101, and the answer is true provided
// that 101 has a COMPLNFE row.
bool TLocalizaNFsBO::PossuiNFeVinculada(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT FIRST 1 1 FROM NFEPEDI P INNER JOIN NFEPEDI O ON O.CODEMPRESA = P.CODEMPRESA AND O.CODEMPRESAPEDIDO "
        "= P.CODEMPRESAPEDIDO AND O.CODPEDIDO = P.CODPEDIDO AND O.TIPOPEDIDO = P.TIPOPEDIDO AND O.NUMNF <> P.NUMNF "
        "INNER JOIN COMPLNFE E ON E.CODEMPRESA = O.CODEMPRESA AND E.NUMNF = O.NUMNF AND E.SERIE = O.SERIE "
        "WHERE P.CODEMPRESA = :PCODEMPRESA AND P.NUMNF = :PNUMNF AND P.SERIE = :PSERIE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.Open();
    return !q.Eof();
}

// Existe tells an unknown customer from one registered with a blank name, as both return an empty
// string.
QString TLocalizaNFsBO::NomeCliente(const QString& CodCliente, bool& Existe)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT NOME FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE");
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    q.Open();
    Existe = !q.Eof();
    return Existe ? q.Fields(0).AsString() : QString();
}

// --- orders not billed ----------------------------------------------------------

QList<TPedidosNaoFatBO::TPedidoNaoFaturado> TPedidosNaoFatBO::Pedidos(const QString& CodEmpresa,
                                                                     const QString& CodCliente,
                                                                     const QDateTime& Inicio, const QDateTime& Fim,
                                                                     const QString& PermiteImpF12)
{
    TSQLQuery q(conexao_);
    // An order counts as unbilled when it has no linked sales order, with null and blank treated
    // alike, and FATURADO isn't 'S'.
    QString sql = QStringLiteral(
        "SELECT P.TIPOPEDIDO, P.CODPEDIDO, P.DATAPEDIDO, P.SEGURO, P.DESCONTOPERC, P.DESCONTOVLR, P.FRETE, "
        "P.TIPOFRETE, P.OUTRASDESPESAS, P.VLRACRESCIMO, P.DESCONTOTROCA, P.CODOPER FROM PEDIDOC P WHERE "
        "P.CODEMPRESA = :PCODEMPRESA AND P.CODCLIENTE = :PCODCLIENTE AND (P.CODPEDIDOVENDA IS NULL OR "
        "P.CODPEDIDOVENDA = '') AND COALESCE(P.FATURADO, '') <> 'S' AND P.DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM AND P.TIPOPEDIDO = '66'");
    // The restriction applies to the exact value "N"; anything else leaves these orders in. An
    // order with no TIPOENCERRAMENTO counts as 0 and so passes the filter.
    if (PermiteImpF12 == QLatin1String("N"))
        sql += QStringLiteral(" AND COALESCE(P.TIPOENCERRAMENTO, 0) <> 2");
    sql += QStringLiteral(" ORDER BY P.TIPOPEDIDO, P.CODPEDIDO");
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("PDATAINI")).SetAsDateTime(Inicio);
    q.ParamByName(QStringLiteral("PDATAFIM")).SetAsDateTime(Fim);
    q.Open();
    QList<TPedidoNaoFaturado> pedidos;
    // Handed to FCalculaTotalPedido for each order. It is separate from q because q is still being
    // walked by the loop.
    TSQLQuery itens(conexao_);
    // Only orders whose operation moves stock; each operation read once.
    QHash<QString, bool> movemEstoque;
    for (; !q.Eof(); q.Next()) {
        const QString codOper = q.FieldByName(QStringLiteral("CODOPER")).AsString();
        auto op = movemEstoque.find(codOper);
        if (op == movemEstoque.end()) {
            const auto operacao = TCdopercDaoImpl(conexao_).BuscaPorCodigo(codOper);
            // An operation code that isn't found is stored as false, so its orders are left out
            // and the code isn't looked up again.
            op = movemEstoque.insert(codOper, operacao && operacao->GetAtualest() == QLatin1String("S"));
        }
        // Tested before the total is computed, which spares that calculation for orders that won't
        // be listed.
        if (!*op)
            continue;
        auto numero = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsFloat(); };
        TPedidoNaoFaturado p;
        p.TipoPedido = q.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString();
        p.CodPedido = q.FieldByName(QStringLiteral("CODPEDIDO")).AsString();
        p.DataPedido = q.FieldByName(QStringLiteral("DATAPEDIDO")).AsDateTime();
        // The surcharge and the exchange discount aren't passed to the calculation, so they are
        // applied to its result. A calculated total of 100 with VLRACRESCIMO 5 and DESCONTOTROCA 8
        // gives 97.
        p.Valor = FCalculaTotalPedido(CodEmpresa, p.TipoPedido, p.CodPedido, itens, true, numero("DESCONTOPERC"),
                                      numero("DESCONTOVLR"), numero("FRETE"), 0, numero("OUTRASDESPESAS"),
                                      numero("SEGURO"), q.FieldByName(QStringLiteral("TIPOFRETE")).AsString(), 0,
                                      true)
                  + numero("VLRACRESCIMO") - numero("DESCONTOTROCA");
        pedidos.append(p);
    }
    return pedidos;
}

// --- order search of the entry form ---------------------------------------------

QList<TDataPesqBO::TPedidoPesquisado> TDataPesqBO::Pesquisa(const QString& CodEmpresa, const TFiltro& Filtro)
{
    // The left join keeps orders without an invoice, whose number and series then come back null.
    // The cancelled test sits in the ON clause for the same reason: in the WHERE it could remove
    // an order whose only invoice was cancelled. An order with several valid invoices appears once
    // for each.
    QString sql = QStringLiteral(
        "SELECT P.CODEMPRESA, P.CODPEDIDO, P.DATAPEDIDO, P.CODCLIENTE, C.NOME, P.TOTALPEDIDO, P.FATURADO, N.NUMNF, "
        "N.SERIE FROM PEDIDOC P LEFT JOIN NFSAIDC N ON N.CODEMPRESA = P.CODEMPRESA AND N.TIPOPEDIDO = P.TIPOPEDIDO "
        "AND N.CODPEDIDO = P.CODPEDIDO AND COALESCE(N.CANCELADO, '') <> 'S' INNER JOIN CLIENTE C ON "
        "C.CODCLIENTE = P.CODCLIENTE WHERE P.TIPOPEDIDO = '51' AND P.CODEMPRESA = :PCODEMPRESA AND "
        "(P.SISTEMAORIGEM <> 'QX' OR P.SISTEMAORIGEM IS NULL)");
    // Any other value of Situacao adds no clause and returns billed and unbilled orders together.
    if (Filtro.Situacao == TSituacao::Faturados)
        sql += QStringLiteral(" AND P.FATURADO = 'S'");
    else if (Filtro.Situacao == TSituacao::NaoFaturados)
        sql += QStringLiteral(" AND COALESCE(P.FATURADO, '') <> 'S'");
    const QString cliente = Filtro.CodCliente.trimmed();
    const QString nota = Filtro.NumNf.trimmed();
    if (!cliente.isEmpty())
        sql += QStringLiteral(" AND P.CODCLIENTE = :PCODCLIENTE");
    // This condition also removes orders without an invoice, since LIKE on a null number is never
    // true.
    if (!nota.isEmpty())
        sql += QStringLiteral(" AND N.NUMNF LIKE :PNUMNF");
    sql += QStringLiteral(" AND P.DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM ORDER BY P.CODPEDIDO");
    TSQLQuery q(conexao_);
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    // The optional parameters are bound under the same tests that added their clauses, so text and
    // bindings stay in step.
    if (!cliente.isEmpty())
        q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(cliente);
    // Matches any part of the number: "45" finds both "000450" and "014500".
    if (!nota.isEmpty())
        q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(QLatin1Char('%') + nota + QLatin1Char('%'));
    q.ParamByName(QStringLiteral("PDATAINI")).SetAsDateTime(QDateTime(Filtro.Inicio, QTime(0, 0)));
    q.ParamByName(QStringLiteral("PDATAFIM")).SetAsDateTime(QDateTime(Filtro.Fim, QTime(0, 0)));
    q.Open();
    QList<TPedidoPesquisado> pedidos;
    for (; !q.Eof(); q.Next()) {
        auto texto = [&](int i) { return q.Fields(i).AsString(); };
        // The order follows the SELECT list: branch, order, date, customer code, name, total,
        // billed flag, invoice number and series. A column added in the middle would shift the
        // ones after it.
        pedidos.append({texto(0), texto(1), q.Fields(2).AsDateTime(), texto(3), texto(4), q.Fields(5).AsFloat(),
                        texto(6), texto(7), texto(8)});
    }
    return pedidos;
}
