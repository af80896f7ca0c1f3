/*
 * Turns the rows of the invoicing searches into plain lists for the screens, so that no open
 * cursor leaves this layer. The customer's invoices and the order search copy columns by position
 * and rely on the column order of their SELECT. The unbilled orders are read by name, filtered by
 * their operation and given a calculated total. The queries use the connection given to the
 * constructor, which is not owned here and must outlive the object.
 */
#include "invoicing/dialogs/searches/pesquisas_faturamento_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "invoicing/dialogs/searches/consultas_pesquisas_faturamento.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "rotinas/financeiro/rotinas_financeiras.h"

#include <QHash>

// --- invoices of a customer ------------------------------------------------------

QList<TLocalizaNFsBO::TNotaListada> TLocalizaNFsBO::Notas(const QString& CodEmpresa, const QString& CodCliente,
                                                         const QDate& Inicio, const QDate& Fim)
{
    TSQLQuery q(conexao_);
    TNfsaidcDao(conexao_).AbreNotasDoCliente(q, CodEmpresa, CodCliente, Inicio, Fim);
    QList<TNotaListada> notas;
    // Columns are taken by position as number, series, issue date and total, so a change to the
    // DAO's SELECT order must be repeated here.
    for (; !q.Eof(); q.Next())
        notas.append({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsDateTime().date(),
                      q.Fields(3).AsFloat()});
    return notas;
}

bool TLocalizaNFsBO::PossuiNFeVinculada(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return TConsultasPesquisasFaturamento(conexao_).PossuiNFeVinculada(CodEmpresa, NumNf, Serie);
}

QString TLocalizaNFsBO::NomeCliente(const QString& CodCliente, bool& Existe)
{
    const std::optional<QString> nome = TClienteDao(conexao_).RetornaNome(CodCliente);
    // Existe tells an unregistered customer from a registered one whose name is empty; the
    // returned text is the same for both.
    Existe = nome.has_value();
    return nome.value_or(QString());
}

// --- orders not billed ----------------------------------------------------------

QList<TPedidosNaoFatBO::TPedidoNaoFaturado> TPedidosNaoFatBO::Pedidos(const QString& CodEmpresa,
                                                                     const QString& CodCliente,
                                                                     const QDateTime& Inicio, const QDateTime& Fim,
                                                                     const QString& PermiteImpF12)
{
    TSQLQuery q(conexao_);
    // Only the exact text "N" passes true; an empty value or any other letter passes false.
    TPedidocDaoImpl(conexao_).AbrePedidosNaoFaturados(q, CodEmpresa, CodCliente, Inicio, Fim,
                                                      PermiteImpF12 == QLatin1String("N"));
    QList<TPedidoNaoFaturado> pedidos;
    // The total calculation needs a query of its own, because q is still open and being walked by
    // the loop.
    TSQLQuery itens(conexao_);
    // Only orders whose operation moves stock; each operation read once.
    QHash<QString, bool> movemEstoque;
    for (; !q.Eof(); q.Next()) {
        const QString codOper = q.FieldByName(QStringLiteral("CODOPER")).AsString();
        auto op = movemEstoque.find(codOper);
        // An operation that isn't found is stored as false, so its orders are skipped and it is
        // not looked up again. For 200 orders over 3 operations there are 3 reads.
        if (op == movemEstoque.end()) {
            const auto operacao = TCdopercDaoImpl(conexao_).BuscaPorCodigo(codOper);
            op = movemEstoque.insert(codOper, operacao && operacao->GetAtualest() == QLatin1String("S"));
        }
        if (!*op)
            continue;
        auto numero = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsFloat(); };
        TPedidoNaoFaturado p;
        p.TipoPedido = q.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString();
        p.CodPedido = q.FieldByName(QStringLiteral("CODPEDIDO")).AsString();
        p.DataPedido = q.FieldByName(QStringLiteral("DATAPEDIDO")).AsDateTime();
        // The surcharge and the exchange discount are applied outside the total calculation: a
        // calculated total of 100 with a surcharge of 5 and an exchange discount of 8 gives 97.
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
    // Trimming makes a box holding only spaces count as no filter.
    const QString cliente = Filtro.CodCliente.trimmed();
    const QString nota = Filtro.NumNf.trimmed();
    // Stays empty for Ambos, which the query takes as no condition on billing.
    std::optional<bool> faturados;
    if (Filtro.Situacao == TSituacao::Faturados)
        faturados = true;
    else if (Filtro.Situacao == TSituacao::NaoFaturados)
        faturados = false;
    TSQLQuery q(conexao_);
    TConsultasPesquisasFaturamento(conexao_).AbrePedidos(q, CodEmpresa, faturados, cliente, nota, Filtro.Inicio,
                                                         Filtro.Fim);
    QList<TPedidoPesquisado> pedidos;
    for (; !q.Eof(); q.Next()) {
        auto texto = [&](int i) { return q.Fields(i).AsString(); };
        // The nine values follow both the SELECT of AbrePedidos and the member order of
        // TPedidoPesquisado; moving a column in one means moving it in the others.
        pedidos.append({texto(0), texto(1), q.Fields(2).AsDateTime(), texto(3), texto(4), q.Fields(5).AsFloat(),
                        texto(6), texto(7), texto(8)});
    }
    return pedidos;
}
