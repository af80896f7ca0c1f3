/*
 * Runs the joined reads on orders, products, groups and vehicles that the transport code needs.
 * The order reads build a condition whose text and named parameters travel together, and a shared
 * helper binds them and returns the first column of the rows as text. The vehicle read runs its
 * own query. Nothing is cached, so each call goes to the database.
 */
#include "invoicing/issuing/transport/consultas_transporte_fatura.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace consultasTransporteDetalhe {

// The order's items of fuel products: PEDIDOI with PRODUTO and GRUPROD,
// the group among the fuel groups. Extra adds more conditions.
TCondicaoSQL itensCombustivel(const QString& CodPedido, const QString& CodEmpresa, const QStringList& Grupos,
                              const QString& Extra)
{
    // Parameters named in Extra are not filled here: the caller must append their values to the
    // returned condition before it is run.
    TCondicaoSQL onde(QStringLiteral("PEDIDOI.CODPEDIDO = :CodPedido AND PEDIDOI.CODEMPRESA = :CodEmpresa"),
                      {{QStringLiteral("CodPedido"), CodPedido}, {QStringLiteral("CodEmpresa"), CodEmpresa}});
    // The list helper receives onde itself as well, so the group values can join the parameters
    // that colunaDe later binds.
    onde.Texto += QStringLiteral(" AND GRUPROD.CODGRUPO IN ") + ListaEmParametros(QStringLiteral("PGRUPO"), Grupos, onde)
                  + Extra;
    return onde;
}

// Returns one entry per row, repeats included, and an empty list when there are no rows. Every
// parameter is bound as text, whatever its variant holds.
QStringList colunaDe(TSQLConnection* Conexao, const QString& Sql, const TCondicaoSQL& Onde)
{
    TSQLQuery q(Conexao);
    q.SQL() << ComCondicao(Sql, Onde);
    for (const auto& [nome, valor] : Onde.Parametros)
        q.ParamByName(nome).SetAsString(valor.toString());
    q.Open();
    QStringList valores;
    for (; !q.Eof(); q.Next())
        valores << q.Fields(0).AsString();
    return valores;
}

// Inner joins, so an item whose product or group has no row is neither counted nor listed.
const QString kJuncaoCombustivel = QStringLiteral(" FROM PEDIDOI INNER JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
                                                  "INNER JOIN GRUPROD ON GRUPROD.CODGRUPO = PRODUTO.CODGRUPO");

}  // namespace consultasTransporteDetalhe

using namespace consultasTransporteDetalhe;

QString TConsultasTransporteFatura::EstadoDoVeiculo(const QString& Placa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT CIDADES.ESTADO FROM VEICULOS JOIN CIDADES ON CIDADES.CODCIDADE = VEICULOS.CODCIDADE "
        "WHERE VEICULOS.PLACA = CAST(:PLACA AS VARCHAR(60))");
    q.ParamByName(QStringLiteral("PLACA")).SetAsString(Placa);
    q.Open();
    // Only the first row is read. A vehicle whose city has no row also gives an empty state,
    // because the join drops it.
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("ESTADO")).AsString();
}

int TConsultasTransporteFatura::ContaItensCombustivel(const QString& CodPedido, const QString& CodEmpresa,
                                                      const QString& TipoPedido, const QStringList& GruposCombustivel)
{
    TCondicaoSQL onde =
        itensCombustivel(CodPedido, CodEmpresa, GruposCombustivel, QStringLiteral(" AND PEDIDOI.TIPOPEDIDO = :TipoPedido"));
    // Supplies the value for the :TipoPedido placed in the text just above; the two must stay
    // together.
    onde.Parametros.append({QStringLiteral("TipoPedido"), TipoPedido});
    const QStringList total = colunaDe(conexao_, QStringLiteral("SELECT COUNT(*) AS TOTAL") + kJuncaoCombustivel, onde);
    // The count comes back as text, "3" becoming 3; the empty test guards first(), which needs an
    // element.
    return total.isEmpty() ? 0 : total.first().toInt();
}

QStringList TConsultasTransporteFatura::ProdutosCombustivel(const QString& CodPedido, const QString& CodEmpresa,
                                                            const QStringList& GruposCombustivel)
{
    // A product on two items of the order appears twice.
    return colunaDe(conexao_, QStringLiteral("SELECT PEDIDOI.CODPROD") + kJuncaoCombustivel,
                    itensCombustivel(CodPedido, CodEmpresa, GruposCombustivel, {}));
}

QStringList TConsultasTransporteFatura::GradesDosProdutos(const QStringList& Produtos, const QString& CodPedido,
                                                          const QString& CodEmpresa)
{
    TCondicaoSQL onde(QStringLiteral("PEDIDOI.CODPEDIDO = :CodPedido AND PEDIDOI.CODEMPRESA = :CodEmpresa"),
                      {{QStringLiteral("CodPedido"), CodPedido}, {QStringLiteral("CodEmpresa"), CodEmpresa}});
    // Filters by the products given and not by fuel group, so the caller decides which products
    // count. The grades come back without their products.
    onde.Texto += QStringLiteral(" AND PRODUTO.CODPROD IN ") + ListaEmParametros(QStringLiteral("PPROD"), Produtos, onde);
    return colunaDe(conexao_,
                    QStringLiteral("SELECT PEDIDOI.CODGRADE FROM PEDIDOI INNER JOIN PRODUTO ON PRODUTO.CODPROD = "
                                   "PEDIDOI.CODPROD"),
                    onde);
}
