// The statements of the several-orders billing on the order items: the
// reads of its search, checks and billing and the writes it makes to the
// source orders' items. Each runs on the DAO's connection, in the caller's
// transaction.

#include "model/pedidos/itens/pedidoi_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// Moves order items between PEDIDOI and the billing code as single values, lists or callbacks made
// row by row. Several methods pair up: PercorreItensCfop hands out the keys that AtualizaCfopItem
// needs to write a CFOP back, and ItensAgrupaveis sorts equal products together while
// InsereLinhaAgrupada stores one finished line. Some statements use a local query and others one
// that Consulta returns by reference, which outlives the call. No method commits, so a group of
// writes stands or falls with the caller's transaction.
double TPedidoiDaoImpl::QuantidadePedido(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT SUM(QUANTIDADE) FROM PEDIDOI WHERE CODEMPRESA = "
                                                      ":PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = "
                                                      ":PCODPEDIDO"),
                                       {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                        {QStringLiteral("PTIPOPEDIDO"), TipoPedido},
                                        {QStringLiteral("PCODPEDIDO"), CodPedido}}).toDouble();
}

// Returns product and CSOSN pairs of the live items in SEQUENCIA order. A list is used and not a
// map because a product can occur more than once, possibly with different codes, and each
// occurrence is kept.
std::vector<std::pair<QString, QString>> TPedidoiDaoImpl::CsosnItensPedido(const QString& CodEmpresa,
                                                                           const QString& TipoPedido,
                                                                           const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODPROD, CODCSOSN FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = "
                              ":TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND COALESCE(CANCELADO, 'N') = 'N' "
                              "ORDER BY SEQUENCIA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.Open();
    std::vector<std::pair<QString, QString>> itens;
    for (; !q.Eof(); q.Next())
        itens.emplace_back(q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                           q.FieldByName(QStringLiteral("CODCSOSN")).AsString());
    return itens;
}

// Calls Linha once per item while the cursor is still open, so nothing is collected first.
// Cancelled items are passed on too; AtualizaCfopItem then leaves those unchanged through its own
// filter. ID_ITEM breaks ties between items with the same SEQUENCIA.
void TPedidoiDaoImpl::PercorreItensCfop(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                        const std::function<void(const TItemCfop&)>& Linha)
{
    // A local query keeps this loop independent of the statements from Consulta, so Linha can call
    // AtualizaCfopItem without disturbing the rows still to be read.
    TSQLQuery itens(conexao_);
    itens.SQL() << QStringLiteral("SELECT CODPROD, ID_ITEM, TIPOPEDIDO, CFOP FROM PEDIDOI WHERE CODEMPRESA = "
                                  ":E AND TIPOPEDIDO = :T AND CODPEDIDO = :C ORDER BY SEQUENCIA, ID_ITEM");
    itens.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    itens.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    itens.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
    for (itens.Open(); !itens.Eof(); itens.Next())
        Linha({itens.FieldByName(QStringLiteral("CODPROD")).AsString(),
               itens.FieldByName(QStringLiteral("ID_ITEM")).AsInteger(),
               itens.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString(),
               itens.FieldByName(QStringLiteral("CFOP")).AsString()});
}

// Changes the CFOP of one live item, found by order, product and item id. If the item is cancelled
// or doesn't exist, no row changes and the caller isn't told.
void TPedidoiDaoImpl::AtualizaCfopItem(const QString& Cfop, const QString& CodProd, const QString& CodEmpresa,
                                       const QString& TipoPedido, const QString& CodPedido, int IdItem)
{
    // The values are all bound and none is written into the text, so the statement is the same for
    // each item of a loop and only the parameters change.
    TSQLQuery& grava = Consulta(QStringLiteral("UPDATE PEDIDOI SET CFOP = :PCFOP WHERE CODPROD = :P AND CODEMPRESA = :E "
                                               "AND TIPOPEDIDO = :T AND CODPEDIDO = :C AND ID_ITEM = :I AND "
                                               "COALESCE(CANCELADO, 'N') = 'N'"));
    grava.ParamByName(QStringLiteral("PCFOP")).SetAsString(Cfop);
    grava.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    grava.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    grava.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    grava.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
    grava.ParamByName(QStringLiteral("I")).SetAsInteger(IdItem);
    grava.ExecSQL();
}

std::vector<TPedidoiDaoImpl::TItemCredito> TPedidoiDaoImpl::ItensCreditoSimples(const QString& CodEmpresa,
                                                                                const QString& TipoPedido,
                                                                                const QString& CodPedido, bool Todos,
                                                                                const QString& CodCliente)
{
    TSQLQuery& itens = Consulta(QStringLiteral("SELECT CODCSOSN, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR FROM PEDIDOI "
                                               "WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :C AND "
                                               "COALESCE(CANCELADO, 'N') = 'N' AND (:TODOS = 'S' OR CODCLIENTE = :CL) ORDER BY "
                                               "SEQUENCIA"));
    itens.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    itens.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    itens.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
    itens.ParamByName(QStringLiteral("TODOS")).SetAsString(Todos ? QStringLiteral("S") : QStringLiteral("N"));
    itens.ParamByName(QStringLiteral("CL")).SetAsString(CodCliente);
    itens.Open();
    std::vector<TItemCredito> linhas;
    // The values fill TItemCredito by position, so the order here has to follow the order of its
    // fields; QUANTIDADE, PRECOUNIT and DESCONTOVLR are all numbers, and the compiler wouldn't
    // notice a swap.
    for (; !itens.Eof(); itens.Next())
        linhas.push_back({itens.FieldByName(QStringLiteral("CODCSOSN")).AsString(),
                          itens.FieldByName(QStringLiteral("CODPROD")).AsString(),
                          itens.FieldByName(QStringLiteral("CODGRADE")).AsString(),
                          itens.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                          itens.FieldByName(QStringLiteral("PRECOUNIT")).AsFloat(),
                          itens.FieldByName(QStringLiteral("DESCONTOVLR")).AsFloat()});
    // The query belongs to Consulta and doesn't end with this method, so the cursor is closed here
    // by hand. The rows are already copied into linhas.
    itens.Close();
    return linhas;
}

// Deletes the type '55' items with grade '0000' for all customers of the order. Items with another
// grade stay. Unlike ExcluiItensImportados it doesn't look at NFEPEDI, so a row there doesn't hold
// the deletion back.
void TPedidoiDaoImpl::ExcluiItensPreVenda(const QString& CodEmpresa, const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("DELETE FROM %1 WHERE CODEMPRESA = :PCODEMPRESA AND CODPEDIDO = :PCODPEDIDO "
                              "AND TIPOPEDIDO = '55'")
                   .arg(QLatin1String("PEDIDOI"));
    q.SQL() << QStringLiteral(" AND CODGRADE = '0000'");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    q.ExecSQL();
}

// Deletes one customer's type '55' items with grade '0000', the kind of row
// InsereItemOrdemServicoImportada writes, unless the order appears in NFEPEDI. That test compares
// company, type and order but no item, so a single NFEPEDI row keeps all of them. The one arg
// fills each %1 in the subquery, tying it to the row being deleted.
void TPedidoiDaoImpl::ExcluiItensImportados(const QString& CodEmpresa, const QString& CodPedido,
                                            const QString& CodCliente)
{
    // Two lines, as the statement was always written.
    TSQLQuery& itens = Consulta(
        QStringLiteral("DELETE FROM PEDIDOI WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = '55' AND CODPEDIDO = "
                       ":PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE AND CODGRADE = '0000'") +
        QLatin1Char('\n') +
        QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM NFEPEDI N WHERE N.CODEMPRESA = %1.CODEMPRESA AND N.TIPOPEDIDO = "
                       "%1.TIPOPEDIDO AND N.CODPEDIDO = %1.CODPEDIDO)")
            .arg(QStringLiteral("PEDIDOI")));
    itens.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    itens.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    itens.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    itens.ExecSQL();
}

// Returns the live items sorted by product and grade, so that items with the same pair are
// neighbours and a single pass can merge them. Nothing is merged here: two rows of one product
// come back as two entries, each with its own price, discount and rates.
std::vector<TPedidoiDaoImpl::TItemAgrupado> TPedidoiDaoImpl::ItensAgrupaveis(const QString& CodEmpresa,
                                                                             const QString& TipoPedido,
                                                                             const QString& CodPedido)
{
    TSQLQuery& q = Consulta(QStringLiteral(
        "SELECT CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI, ALIQICM, BASEICM, ALIQISS, "
        "CODTRIBUT FROM PEDIDOI WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO "
        "AND CODPEDIDO = :PCODPEDIDO AND COALESCE(CANCELADO, 'N') = 'N' ORDER BY CODPROD, CODGRADE"));
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    q.Open();
    std::vector<TItemAgrupado> itens;
    // Captures the query by reference, so each call reads from the row the loop is on at that
    // moment.
    const auto valor = [&q](const char* Nome) { return q.FieldByName(QLatin1String(Nome)).AsFloat(); };
    for (; !q.Eof(); q.Next())
        itens.push_back({q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                         q.FieldByName(QStringLiteral("CODGRADE")).AsString(), valor("QUANTIDADE"), valor("PRECOUNIT"),
                         valor("DESCONTOVLR"), valor("ALIQIPI"), valor("ALIQICM"), valor("BASEICM"), valor("ALIQISS"),
                         q.FieldByName(QStringLiteral("CODTRIBUT")).AsString()});
    // Closed by hand because the query comes from Consulta and outlives this call.
    q.Close();
    return itens;
}

// Writes one line to a type '51' order. DESCONTOVLR is stored as 0, so a discount has to be inside
// PrecoUnit already: an item at 10 with 1 off goes in at 9, or later net totals come out too high.
// ID_ITEM and SEQUENCIA aren't set by this statement.
void TPedidoiDaoImpl::InsereLinhaAgrupada(const TLinhaAgrupada& Linha)
{
    TSQLQuery& q = Consulta(QStringLiteral(
        "INSERT INTO PEDIDOI (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CODPROD, CODGRADE, CODTRIBUT, "
        "CFOP, UNIDADESAIDA, ALIQIPI, ALIQICM, BASEICM, ALIQISS, QUANTIDADE, PRECOUNIT, DESCONTOVLR) VALUES "
        "(:PCODEMPRESA, :PCODPEDIDO, '51', :PCODCLIENTE, :PCODPROD, :PCODGRADE, :PCODTRIBUT, :PCFOP, "
        ":PUNIDADE, :PALIQIPI, :PALIQICM, :PBASEICM, :PALIQISS, :PQUANTIDADE, :PPRECOUNIT, 0)"));
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(Linha.CodEmpresa);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(Linha.CodPedido);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(Linha.CodCliente);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(Linha.CodProd);
    q.ParamByName(QStringLiteral("PCODGRADE")).SetAsString(Linha.CodGrade);
    q.ParamByName(QStringLiteral("PCODTRIBUT")).SetAsString(Linha.CodTribut);
    q.ParamByName(QStringLiteral("PCFOP")).SetAsString(Linha.CFOP);
    q.ParamByName(QStringLiteral("PUNIDADE")).SetAsString(Linha.Unidade);
    q.ParamByName(QStringLiteral("PALIQIPI")).SetAsFloat(Linha.AliqIpi);
    q.ParamByName(QStringLiteral("PALIQICM")).SetAsFloat(Linha.AliqIcm);
    q.ParamByName(QStringLiteral("PBASEICM")).SetAsFloat(Linha.BaseIcm);
    q.ParamByName(QStringLiteral("PALIQISS")).SetAsFloat(Linha.AliqIss);
    q.ParamByName(QStringLiteral("PQUANTIDADE")).SetAsFloat(Linha.Quantidade);
    q.ParamByName(QStringLiteral("PPRECOUNIT")).SetAsFloat(Linha.PrecoUnit);
    q.ExecSQL();
}

// Tells whether the product has at least one live item in the order, whatever its grade. A product
// whose items are all cancelled gives false.
bool TPedidoiDaoImpl::ExisteItemProduto(const QString& CodEmpresa, const QString& TipoPedido,
                                        const QString& CodPedido, const QString& CodProd)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT 1 FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :C "
                              "AND CODPROD = :P AND COALESCE(CANCELADO, 'N') = 'N'");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.Open();
    // Having a row is the whole answer; the selected constant is never read.
    return !q.Eof();
}

// Passes the tax code of each item to Linha until it returns false, which ends the reading early,
// for instance once a search has found its code. Cancelled items are included and the rows have no
// set order, so the outcome shouldn't depend on which comes first.
void TPedidoiDaoImpl::PercorreCodigosTributarios(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const QString& CodPedido,
                                                 const std::function<bool(const QString&)>& Linha)
{
    TSQLQuery itens(conexao_);
    itens.SQL() << QStringLiteral("SELECT CODTRIBUT FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                                  "AND CODPEDIDO = :C");
    itens.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    itens.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    itens.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
    itens.Open();
    for (; !itens.Eof(); itens.Next())
        if (!Linha(itens.FieldByName(QStringLiteral("CODTRIBUT")).AsString()))
            return;
}

// Sets the items' tax code to '041' and clears the ICMS rate and base along with it, so that no
// tax is left under the new code. Items are chosen by the second and third characters of their
// present code.
void TPedidoiDaoImpl::AjustaCst041(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    // For '000' the two characters are '00', which isn't in the list, so the item changes; for
    // '060' they are '60' and it stays. A null code, or one of a single character, leaves nothing
    // to compare and is skipped as well. An item already at '041' is simply written again, so
    // repeating the call gives the same result.
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOI SET CODTRIBUT = '041', ALIQICM = 0, BASEICM = 0 WHERE "
                                             "CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :C AND "
                                             "TRIM(SUBSTRING(COALESCE(CODTRIBUT, '') FROM 2 FOR 2)) NOT IN ('', "
                                             "'30', '60', '61')"),
                              {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoPedido},
                               {QStringLiteral("C"), CodPedido}});
}

// Replaces the product code on all items of the order that carry the old one, whatever their grade
// and cancelled ones included. Novo comes first and Velho last in the arguments; both are strings,
// so exchanging them compiles and would rename in the wrong direction.
void TPedidoiDaoImpl::TrocaCodigoProduto(const QString& Novo, const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido, const QString& Velho)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE %1 SET CODPROD = :NOVO WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                              "CODPEDIDO = :C AND CODPROD = :VELHO")
                   .arg(QLatin1String("PEDIDOI"));
    q.ParamByName(QStringLiteral("NOVO")).SetAsString(Novo);
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("VELHO")).SetAsString(Velho);
    q.ExecSQL();
}

// Totals a customer's items net of discount: 3 at 10 with 2 off plus 1 at 5 give 24 + 5 = 29.
// DaFilial limits the sum to CodEmpresa, which is otherwise ignored, and an empty CodProd means
// all products.
double TPedidoiDaoImpl::ValorLiquidoItensCliente(const QString& TipoPedido, const QString& CodPedido,
                                                 const QString& CodCliente, bool DaFilial,
                                                 const QString& CodEmpresa, const QString& CodProd)
{
    const QString filial = !DaFilial ? QString() : QStringLiteral(" AND CODEMPRESA = :E");
    TSQLQuery itens(conexao_);
    // The discount needs its COALESCE: a null would make the item's whole product null, and SUM
    // would drop the item without notice. The + operators bind before <<, so the optional
    // conditions join the select as one string, which is why they begin with a space.
    itens.SQL() << QStringLiteral("SELECT SUM(QUANTIDADE * (PRECOUNIT - COALESCE(DESCONTOVLR, 0))) AS T FROM PEDIDOI "
                                  "WHERE TIPOPEDIDO = :T AND CODPEDIDO = :C AND CODCLIENTE = :CL AND "
                                  "COALESCE(CANCELADO, 'N') <> 'S'") +
                       filial + (CodProd.isEmpty() ? QString() : QStringLiteral(" AND CODPROD = :P"));
    itens.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    itens.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
    itens.ParamByName(QStringLiteral("CL")).SetAsString(CodCliente);
    // The optional parameters are set under the same conditions that put them in the text; a
    // change to one side has to be made on the other too.
    if (DaFilial)
        itens.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    if (!CodProd.isEmpty())
        itens.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    itens.Open();
    return itens.FieldByName(QStringLiteral("T")).AsFloat();
}

// Opens the same selection as AbreItemDoCliente but takes its arguments in another order, with the
// customer before the order code and the type last. They are all strings, so a call moved from one
// method to the other still compiles with the values in the wrong places.
void TPedidoiDaoImpl::AbreItemCliente(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodGrade,
                                      const QString& CodProd, const QString& CodCliente, const QString& CodPedido,
                                      const QString& TipoPedido)
{
    // The query is the caller's, and its former rows and SQL text are discarded before the new
    // select goes in.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM PEDIDOI WHERE CODEMPRESA = :E AND CODGRADE = :G AND CODPROD = :P "
                                  "AND CODCLIENTE = :CL AND CODPEDIDO = :C AND TIPOPEDIDO = :T");
    Query.ParamByName(QStringLiteral("E")).Value = CodEmpresa;
    Query.ParamByName(QStringLiteral("G")).Value = CodGrade;
    Query.ParamByName(QStringLiteral("P")).Value = CodProd;
    Query.ParamByName(QStringLiteral("CL")).Value = CodCliente;
    Query.ParamByName(QStringLiteral("C")).Value = CodPedido;
    Query.ParamByName(QStringLiteral("T")).Value = TipoPedido;
    Query.Open();
}

// An item counts as refused when its quantity is 0 and its refused quantity is above 0. With 0 and
// 4 the answer is true; with 2 and 4, a partial refusal, it is false. A null in either column
// makes its comparison fail, so the answer is false then too.
bool TPedidoiDaoImpl::ItemRecusado(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                   const QString& CodProd, const QString& CodGrade, int Sequencia)
{
    TSQLQuery q(conexao_);
    // In FIRST 1 1 the first number limits the result to one row and the second is the constant
    // selected, since only the presence of a row matters.
    q.SQL() << QStringLiteral("SELECT FIRST 1 1 FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = "
                              ":TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD AND CODGRADE = "
                              ":CODGRADE AND SEQUENCIA = :SEQUENCIA AND QUANTIDADE = 0 AND QTDEREPROV > 0");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.ParamByName(QStringLiteral("SEQUENCIA")).SetAsInteger(Sequencia);
    q.Open();
    return !q.IsEmpty();
}
