/*
 * Keeps the links between invoices and what they bill: NFEPEDI rows tie an invoice to orders,
 * NFECUPOM rows tie it to fiscal coupons, and PDVFISC is read for the printers behind a set of
 * coupons. Inserir stores a coupon link without checking it, so a caller that needs the check runs
 * ValidaCupom first. Links can be followed from the order to the invoice and back. The key
 * arguments are all strings and their order differs between methods, so the compiler cannot catch
 * a swapped pair.
 */
#include "model/fiscal/pdv/nfe_cupom_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/falha_dao.h"
#include "params/faturamento/cdoperc.h"

namespace {

// Finds links by the order's key. The branch is compared with CODEMPRESAPEDIDO, the order's own,
// and not with CODEMPRESA, which belongs to the invoice; the two may differ in one row.
TCondicaoSQL pedidoFaturado(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa)
{
    return TCondicaoSQL(QStringLiteral("CODPEDIDO = :PCODPEDIDO AND TIPOPEDIDO = :PTIPOPEDIDO "
                                       "AND CODEMPRESAPEDIDO = :PCODEMPRESA"),
                        {{QStringLiteral("PCODPEDIDO"), CodPedido},
                         {QStringLiteral("PTIPOPEDIDO"), TipoPedido},
                         {QStringLiteral("PCODEMPRESA"), CodEmpresa}});
}

}  // namespace

TNfepediDao::TNfepediDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("NFEPEDI"))
{
}

bool TNfepediDao::Inserir(const TNfepedi& Nfepedi)
{
    try {
        // The const_cast is there because InserirModelo takes a non-const pointer while this
        // method promises its caller a const record.
        InserirModelo(const_cast<TNfepedi*>(&Nfepedi));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TNfepediDao", e);
    }
    return true;
}

std::unique_ptr<TColNfepedi> TNfepediDao::RetornaPedidosNota(const QString& CodEmpresa, const QString& NumNF,
                                                             const QString& Serie)
{
    auto lista = std::make_unique<TColNfepedi>();
    Acrescentar(*lista, TCondicaoSQL(QStringLiteral("CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE"),
                                     {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                      {QStringLiteral("PNUMNF"), NumNF},
                                      {QStringLiteral("PSERIE"), Serie}}));
    // An invoice without links gives nullptr and not an empty list, so callers must test the
    // pointer before using it.
    return lista->Count() > 0 ? std::move(lista) : nullptr;
}

// Looks at the link rows alone: a link to a cancelled invoice still counts as billed here, whereas
// ValidaCupom also reads the state of the invoice.
bool TNfepediDao::PedidoFaturado(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa)
{
    const TCondicaoSQL onde = pedidoFaturado(CodPedido, TipoPedido, CodEmpresa);
    // The condition is used twice, its text inside the statement and the whole object for the
    // parameter values.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT COUNT(1) AS QUANTIDADE FROM NFEPEDI WHERE ") + onde.Texto, onde);
    q.Open();
    // The count is taken out before Close, since the fields belong to the open result.
    const bool faturado = !q.Eof() && q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
    q.Close();
    return faturado;
}

std::unique_ptr<TNfepedi> TNfepediDao::RetornaNotaPedido(const QString& CodPedido, const QString& TipoPedido,
                                                         const QString& CodEmpresa)
{
    // Uses the same condition as PedidoFaturado, so both methods agree on which rows belong to the
    // order. With several invoices for one order, just one row is returned.
    return Primeiro(pedidoFaturado(CodPedido, TipoPedido, CodEmpresa));
}

TNFeCupomDao::TNFeCupomDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("NFECUPOM"))
{
}

bool TNFeCupomDao::Inserir(const TNFeCupom& Cupom)
{
    try {
        InserirModelo(const_cast<TNFeCupom*>(&Cupom));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TNFeCupomDao", e);
    }
    return true;
}

// Throws unless the query finds the coupon's order. To pass, the closing must have FLAG 'S' and
// not be cancelled, no other order may have imported this one, and neither NFEPEDI nor NFECUPOM
// may tie it to an invoice whose CANCELADO differs from 'S'. For example, point of sale "0012" and
// coupon "000345" give order code "12000345". Call it before Inserir: once the coupon is linked to
// such an invoice, the same call throws.
void TNFeCupomDao::ValidaCupom(const TNFeCupom& Cupom)
{
    // The coupon's order is "56" with code = characters 3 and 4 of the point
    // of sale + the coupon; whether the coupon was cancelled is said by its
    // closing row. An invoice cancelled later frees its coupons.
    TSQLQuery& q = Consulta(
        QStringLiteral(
            "SELECT ENCERRA.CODEMPRESA, ENCERRA.PDV, ENCERRA.CUPOM FROM PEDIDOC "
            "INNER JOIN ENCERRA ON PEDIDOC.CODEMPRESA = ENCERRA.CODEMPRESA "
            "AND PEDIDOC.CODPEDIDO = SUBSTRING(ENCERRA.PDV FROM 3 FOR 2) || ENCERRA.CUPOM "
            "WHERE (ENCERRA.CANCELADO = 'N' OR ENCERRA.CANCELADO IS NULL) "
            "AND NOT EXISTS (SELECT 1 FROM PEDIDOC IMP WHERE IMP.TIPOPEDIDOIMPORTADO = '56' "
            "AND IMP.CODPEDIDOIMPORTADO = PEDIDOC.CODPEDIDO AND IMP.CODEMPRESAIMPORTADO = PEDIDOC.CODEMPRESA) "
            "AND NOT EXISTS (SELECT 1 FROM NFEPEDI INNER JOIN NFSAIDC ON NFSAIDC.NUMNF = NFEPEDI.NUMNF "
            "AND NFSAIDC.SERIE = NFEPEDI.SERIE AND NFSAIDC.CODEMPRESA = NFEPEDI.CODEMPRESA "
            "WHERE NFEPEDI.CODPEDIDO = PEDIDOC.CODPEDIDO AND NFEPEDI.TIPOPEDIDO = '56' "
            "AND NFEPEDI.CODEMPRESAPEDIDO = PEDIDOC.CODEMPRESA AND NFSAIDC.CANCELADO <> 'S') "
            "AND NOT EXISTS (SELECT 1 FROM NFECUPOM INNER JOIN NFSAIDC ON NFSAIDC.NUMNF = NFECUPOM.NUMNF "
            "AND NFSAIDC.SERIE = NFECUPOM.SERIE AND NFSAIDC.CODEMPRESA = NFECUPOM.CODEMPRESA "
            "WHERE NFECUPOM.CODPEDIDO = PEDIDOC.CODPEDIDO AND NFECUPOM.TIPOPEDIDO = '56' "
            "AND NFECUPOM.CODEMPRESAPEDIDO = PEDIDOC.CODEMPRESA AND NFSAIDC.CANCELADO <> 'S') "
            "AND ENCERRA.FLAG = 'S' AND PEDIDOC.CODEMPRESA = :PCODEMPRESA AND PEDIDOC.TIPOPEDIDO = '56' "
            "AND PEDIDOC.CODPEDIDO = :PCODPEDIDO"),
        TCondicaoSQL({}, {{QStringLiteral("PCODEMPRESA"), Cupom.GetCodempresapedido()},
                          {QStringLiteral("PCODPEDIDO"), Cupom.GetCodpedido()}}));
    // One row is enough to accept the coupon; its contents are not read.
    q.Open();
    const bool aceito = !q.Eof();
    q.Close();
    if (!aceito)
        throw Exception(QStringLiteral("Cupom informado não pode ser inserido.\rVerifique se o mesmo já foi importado "
                                       "ou está cancelado."));
}

TPdvfiscDao::TPdvfiscDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PDVFISC"))
{
}

// Each key is branch, point of sale and coupon joined without separators, exactly as the columns
// hold them: "01", "0012" and "000345" make "010012000345". A key with other padding matches
// nothing.
std::unique_ptr<TColPdvfisc> TPdvfiscDao::RetornaImpressorasCupons(const QStringList& Chaves)
{
    // Without keys the statement would end in "IN ()", which is not valid SQL.
    if (Chaves.isEmpty())
        return nullptr;
    // The closing's machine code is the printer's machine with one leading "0".
    QStringList marcadores;
    // Carries parameter values only; its text stays empty because the WHERE clause is written out
    // below.
    TCondicaoSQL valores;
    for (int i = 0; i < Chaves.size(); ++i) {
        // The marker in the SQL and the parameter name must be numbered alike. Two keys give
        // ":CHAVE0, :CHAVE1" with the values CHAVE0 and CHAVE1.
        marcadores << QStringLiteral(":CHAVE%1").arg(i);
        valores.Parametros.append({QStringLiteral("CHAVE%1").arg(i), Chaves.at(i)});
    }
    // Printer machine "12" therefore matches closings with machine "012". DISTINCT reduces several
    // coupons from one printer to one row, so the result can be shorter than the list of keys and
    // does not follow its order.
    TSQLQuery& q = Consulta(
        QStringLiteral("SELECT DISTINCT PDVFISC.MAQUINA, PDVFISC.NUMSERIE, PDVFISC.CODEMPRESA, PDVFISC.GERAINTEGRACAO,\r"
                       "PDVFISC.NUMEROORDEMECF, COALESCE(PDVFISC.MARCA, '') AS MARCA, COALESCE(PDVFISC.MODELO, '') AS MODELO,\r"
                       "COALESCE(PDVFISC.NUMSERIEDESCRIPTOGRAFADO, '') AS SERIE, PDVFISC.CODIGONACIONAL, PDVFISC.TIPOECF,\r"
                       "PDVFISC.VERSAOSB, PDVFISC.DATAINSTALACAOSB, PDVFISC.HORAINSTALACAOSB, PDVFISC.MFADICIONAL,\r"
                       "PDVFISC.NUMEROMAQUINA, PDVFISC.ESPELHOEMPRESAECF, PDVFISC.NUMEROREGISTROSEFAZ\r"
                       "FROM PDVFISC INNER JOIN ENCERRA ON ENCERRA.CODEMPRESA = PDVFISC.CODEMPRESA\r"
                       "AND ENCERRA.MAQUINA = '0' || PDVFISC.MAQUINA\r"
                       "WHERE PDVFISC.CODEMPRESA || ENCERRA.PDV || ENCERRA.CUPOM IN (")
            + marcadores.join(QStringLiteral(", ")) + QLatin1Char(')'),
        valores);
    auto lista = std::make_unique<TColPdvfisc>();
    Acrescentar(*lista, q);
    return lista->Count() > 0 ? std::move(lista) : nullptr;
}

// Lists invoices with the quantity still open to return, narrowed by the caller's condition. That
// condition can name columns of NFSAIDC, CLIENTE, NFSAIDI and PID, the names visible in the
// statement.
std::unique_ptr<TColDocumentoOrigem> TNfepediDao::RetornaDocumentosOrigem(const TCondicaoSQL& Condicao)
{
    // SALDO is the quantity invoiced less the quantity returned: items of 10 and 5 with 3 returned
    // give 12. Returns are summed per item before the join, so an item of 10 returned as 2 and 1
    // meets a single row of 3; joined one by one, its 10 would be counted twice. The left join and
    // COALESCE keep items that have no return.
    const QString base = QStringLiteral(
        "SELECT NFSAIDC.CODCLIENTE, CLIENTE.NOME AS NOMECLIENTE, 'VP' AS TIPOPEDIDO, NFSAIDC.NUMNF AS CODPEDIDO, "
        "NFSAIDC.SERIE AS COMPLDOCFISCAL, NFSAIDC.NUMNF AS DOCUMENTO, NFSAIDC.DT_EMISSAO AS DATA, "
        "SUM(NFSAIDI.QUANTIDADE) - COALESCE(SUM(PID.QUANTIDADE), 0) AS SALDO\n"
        "FROM NFSAIDC\n"
        "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE\n"
        "INNER JOIN NFSAIDI ON NFSAIDI.CODEMPRESA = NFSAIDC.CODEMPRESA AND NFSAIDI.SERIE = NFSAIDC.SERIE "
        "AND NFSAIDI.NUMNF = NFSAIDC.NUMNF\n"
        "LEFT JOIN (SELECT CODEMPRESA, DOCTOORIGEM, COMPDOCTOORIGEM, CODPROD, CODGRADE, ID_ITEMORIGEM, "
        "SUM(QUANTIDADE) AS QUANTIDADE FROM PEDIDOIDEVOLUCAO "
        "GROUP BY CODEMPRESA, DOCTOORIGEM, COMPDOCTOORIGEM, CODPROD, CODGRADE, ID_ITEMORIGEM) PID "
        "ON PID.CODEMPRESA = NFSAIDC.CODEMPRESA AND PID.DOCTOORIGEM = NFSAIDC.NUMNF "
        "AND PID.COMPDOCTOORIGEM = NFSAIDC.SERIE AND PID.CODPROD = NFSAIDI.CODPROD "
        "AND PID.CODGRADE = NFSAIDI.CODGRADE AND PID.ID_ITEMORIGEM = NFSAIDI.ID_ITEM");
    // A copy, since the condition grows below and the caller's must stay as it was; the caller's
    // parameters come with it.
    TCondicaoSQL onde = Condicao;
    // Requires at least one linked order that is not of type '56', so an invoice made from coupons
    // alone is left out. EXISTS is used and not a join because an invoice with three orders would
    // otherwise have its quantities summed three times. The caller's text is added without
    // parentheses, so a text with OR at its top level must bring its own.
    onde.Texto = QStringLiteral("EXISTS (SELECT 1 FROM NFEPEDI WHERE NFEPEDI.CODEMPRESA = NFSAIDC.CODEMPRESA "
                                "AND NFEPEDI.NUMNF = NFSAIDC.NUMNF AND NFEPEDI.SERIE = NFSAIDC.SERIE "
                                "AND NFEPEDI.TIPOPEDIDO <> '56')")
                 + (Condicao.Texto.trimmed().isEmpty() ? QString() : QStringLiteral(" AND ") + Condicao.Texto);
    // Invoices of a known operation type, the types read through the
    // parameters layer.
    onde.Texto += QStringLiteral(" AND NFSAIDC.CODOPER IN ")
                  + ListaEmParametros(QStringLiteral("OPER"), TCdopercDaoImpl(static_cast<TSQLConnection*>(Conexao())).Codigos(TCondicaoSQL()), onde);
    // The numbers are positions in the select list: 1 to 7 are the columns before SALDO, and the
    // order is by issue date (7), then document number (6). A column added or moved in the list
    // requires new numbers here.
    TSQLQuery& q = Consulta(ComCondicao(base, onde) + QStringLiteral("\nGROUP BY 1, 2, 3, 4, 5, 6, 7\nORDER BY 7, 6"),
                            onde);
    q.Open();
    // The callback finishes each document after it has been read: it sets a fixed description and
    // replaces the series with its converted form, starting from the value already in the
    // document.
    return TColDocumentoOrigem::LeListagemDeSaldos(q, [](TDocumentoOrigem& Doc, TSQLQuery&) {
        Doc.SetDescricao(QStringLiteral("Nota fiscal"));
        Doc.SetSerie(TFuncoes::ConverterSerieNF(Doc.GetSerie(), false));
    });
}

// Counts by the order's branch, as PedidoFaturado does, but gives the number of links and runs on
// a query of its own.
int TNfepediDao::ContaNotasDoPedido(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresaPedido)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM NFEPEDI WHERE CODPEDIDO = :CODPEDIDO AND TIPOPEDIDO = "
                              ":TIPOPEDIDO AND CODEMPRESAPEDIDO = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresaPedido);
    q.Open();
    // COUNT without GROUP BY yields one row even when nothing matches, so an unbilled order gives
    // 0 from the count itself; the Eof test only covers a result without rows.
    return q.Eof() ? 0 : q.Fields(0).AsInteger();
}

// A link whose NUMNF is null or empty does not count, so an order can be linked and still give
// false. Where CODEMPRESAPEDIDO is null, the invoice's branch stands in for the order's.
bool TNfepediDao::ExisteNotaNumeradaDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT FIRST 1 NUMNF FROM NFEPEDI WHERE COALESCE(CODEMPRESAPEDIDO, CODEMPRESA) = :EMP AND "
                              "TIPOPEDIDO = :TIPO AND CODPEDIDO = :COD AND COALESCE(NUMNF, '') <> ''");
    q.ParamByName(QStringLiteral("EMP")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("COD")).SetAsString(CodPedido);
    q.Open();
    return !q.IsEmpty();
}

// Here the branch is compared with CODEMPRESA, the invoice's, unlike in PedidoFaturado. The
// statement has no ORDER BY, so with several links the database decides which is first.
void TNfepediDao::RetornaPrimeiraNotaPedido(const QString& CodEmpresa, const QString& CodPedido,
                                            const QString& TipoPedido, QString& NumNf, QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT FIRST 1 NUMNF, SERIE FROM NFEPEDI WHERE CODEMPRESA = :E "
                              "AND CODPEDIDO = :P AND TIPOPEDIDO = :T");
    q.ParamByName(QStringLiteral("E")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("P")).Value = CodPedido;
    q.ParamByName(QStringLiteral("T")).Value = TipoPedido;
    q.Open();
    // Without a link both outputs keep what the caller had in them, so clear them beforehand if
    // "not found" must be recognised.
    if (!q.Eof()) {
        NumNf = q.Fields(0).AsString();
        Serie = q.Fields(1).AsString();
    }
    q.Close();
}

// The type is fixed at '51' and the branch is the invoice's. A null value turns into an empty
// string through toString.
QString TNfepediDao::RetornaNumNfPedidoVenda(const QString& CodEmpresa, const QString& CodPedido)
{
    return db::PrimeiroValor(Conexao(),
                             QStringLiteral("SELECT FIRST 1 NUMNF FROM NFEPEDI WHERE "
                                            "CODEMPRESA = :E AND TIPOPEDIDO = '51' AND "
                                            "CODPEDIDO = :P"),
                             {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("P"), CodPedido}})
        .toString();
}

// The same lookup for orders of type '55'. Order codes are searched within one type, so the same
// code under '51' is not found here.
QString TNfepediDao::RetornaNumNfPreVenda(const QString& CodEmpresa, const QString& CodPedido)
{
    return db::PrimeiroValor(Conexao(),
                             QStringLiteral("SELECT FIRST 1 NUMNF FROM NFEPEDI WHERE "
                                            "CODEMPRESA = :E AND TIPOPEDIDO = '55' AND "
                                            "CODPEDIDO = :P"),
                             {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("P"), CodPedido}})
        .toString();
}

int TNfepediDao::QuantidadePedidosDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM NFEPEDI WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.Open();
    // The value is copied out before Close; an invalid QVariant becomes 0 in toInt.
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return v.toInt();
}

// Gives one inner list per linked order, always as branch, type, code; callers depend on these
// positions. An invoice without links gives an empty list.
QList<QStringList> TNfepediDao::PedidosDaNota(const QString& NumNF, const QString& Serie, const QString& CodEmpresa)
{
    TSQLQuery pedidos(Conexao());
    pedidos.SQL() << QStringLiteral("SELECT CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO FROM NFEPEDI")
                  << QStringLiteral("WHERE NUMNF = :N AND SERIE = :S AND CODEMPRESA = :E");
    pedidos.ParamByName(QStringLiteral("N")).SetAsString(NumNF);
    pedidos.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    pedidos.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    pedidos.Open();
    QList<QStringList> lista;
    for (; !pedidos.Eof(); pedidos.Next())
        lista << QStringList{pedidos.FieldByName(QStringLiteral("CODEMPRESAPEDIDO")).AsString(),
                             pedidos.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString(),
                             pedidos.FieldByName(QStringLiteral("CODPEDIDO")).AsString()};
    return lista;
}

// Reports the type of one linked order only; for an invoice that bills orders of different types,
// the statement does not fix which one it is.
QString TNfepediDao::RetornaTipoPedidoNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT FIRST 1 TIPOPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF "
                              "AND SERIE = :SERIE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    q.Open();
    // Trimmed so that padding in the column cannot spoil a comparison with a type such as "55"; no
    // link gives an empty string.
    const QString tipo = q.IsEmpty() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return tipo;
}

// Removes the links by the invoice's key and leaves the orders and closings alone. With these rows
// gone, the NFECUPOM test in ValidaCupom no longer holds the coupons back for this invoice.
void TNFeCupomDao::ExcluiCuponsDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM NFECUPOM WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                    {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumNf}, {QStringLiteral("S"), Serie}});
}

// The counterpart for NFEPEDI: afterwards lookups from the order no longer reach this invoice, so
// read PedidosDaNota first if its orders are still needed. Errors are not reworded as they are in
// Inserir.
void TNfepediDao::ExcluiLigacoesDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM NFEPEDI WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                    {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumNf}, {QStringLiteral("S"), Serie}});
}
