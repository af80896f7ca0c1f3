// The reads and writes of the order headers that the issuing form asks for.
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "model/pedidos/pedido/pedidoc_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

#include <QStringList>

namespace {

// Opens the statement on its values (bound as strings) and reads the two
// columns of its first row as text; false, the two left as they were, when
// it gives no row.
bool leDoisTextos(TCustomConnection* Conexao, const QString& Sql, const QList<QPair<QString, QString>>& Valores,
                  QString& Primeiro, QString& Segundo)
{
    // The query lives only for this call, so both texts are copied into the caller's strings
    // before it goes out of scope.
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    // Parameters are looked up by name, so the statement text has to be in place first. Each name
    // in the list must match a placeholder of the statement, without the colon. The order of the
    // pairs does not matter.
    for (const auto& [nome, valor] : Valores)
        q.ParamByName(nome).SetAsString(valor);
    q.Open();
    // Returning before the assignments below is what leaves the caller's strings untouched. A
    // caller that reuses its variables must test the result, or it may go on with texts from an
    // earlier read.
    if (q.IsEmpty())
        return false;
    // The columns are taken by position, not by name. The SELECT list of each caller must
    // therefore follow the order of the two output arguments it passes; swapping only one of them
    // exchanges the values without any error.
    Primeiro = q.Fields(0).AsString();
    Segundo = q.Fields(1).AsString();
    return true;
}

}  // namespace

// The header is found by branch, type and number together, the key that most methods here use.
// CODOPER is handed back as the QVariant that PrimeiroValor gives, not turned into text, so the
// caller does the conversion.
QVariant TPedidocDaoImpl::OperacaoDoPedido(const QString& Codempresa, const QString& Codpedido,
                                           const QString& Tipopedido)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT P.CODOPER FROM PEDIDOC P WHERE P.CODEMPRESA = :PCodEmpresa AND "
                                            "P.CODPEDIDO = :PCodPedido AND P.TIPOPEDIDO = :PTipoPedido"),
                             {{QStringLiteral("PCodEmpresa"), Codempresa},
                              {QStringLiteral("PCodPedido"), Codpedido},
                              {QStringLiteral("PTipoPedido"), Tipopedido}});
}

// Does the same as AbrePedido with the type fixed to '51'. The query belongs to the caller and is
// left open on the result, so the caller checks for an empty result, reads the fields and closes
// it.
void TPedidocDaoImpl::AbrePedidoNota(TSQLQuery& Query, const QString& Codempresa, const QString& Codpedido)
{
    // The caller may pass a query that was used before. It is closed and its old text cleared
    // first, because the << below appends to the SQL and would otherwise join the new statement to
    // the previous one.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = '51' AND CODPEDIDO = :P");
    Query.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    Query.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    Query.Open();
}

// The new value comes first in the argument list and the type precedes the number. All four
// arguments are strings, so a call with two of them exchanged still compiles and would search for
// another order. A key that matches no order changes nothing, and the void return does not report
// it.
void TPedidocDaoImpl::GravaNumOrdDevolucao(const QString& NumOrd, const QString& Codempresa,
                                           const QString& Tipopedido, const QString& Codpedido)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOC SET DEVOLNUMORDMOVIREC = :PNUMORD WHERE CODEMPRESA = :PCODEMPRESA "
                                   "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO"),
                    {{QStringLiteral("PNUMORD"), NumOrd},
                     {QStringLiteral("PCODEMPRESA"), Codempresa},
                     {QStringLiteral("PTIPOPEDIDO"), Tipopedido},
                     {QStringLiteral("PCODPEDIDO"), Codpedido}});
}

// Gives the type and number of the order this one was imported from, but not its branch. COALESCE
// turns a NULL FATURADO into 'N', because NULL <> 'X' is not true in SQL and would hide the order.
// Only headers marked 'X' are left out, and for those the result is false, just as for an order
// that does not exist.
bool TPedidocDaoImpl::LeImportadoDoPedido(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codpedido, QString& TipoImportado, QString& CodImportado)
{
    return leDoisTextos(conexao_, QStringLiteral("SELECT TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO FROM PEDIDOC WHERE "
                                                 "CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND "
                                                 "COALESCE(FATURADO, 'N') <> 'X'"),
                        {{QStringLiteral("E"), Codempresa}, {QStringLiteral("T"), Tipopedido},
                         {QStringLiteral("P"), Codpedido}},
                        TipoImportado, CodImportado);
}

// Differs from LeImportadoDoPedido in two ways: the type is fixed to '51', and the order must also
// belong to the given client. An order with the right number but another client gives false and
// leaves both outputs as they were.
bool TPedidocDaoImpl::LeImportadoDoPedidoNota(const QString& Codempresa, const QString& Codpedido,
                                              const QString& Codcliente, QString& TipoImportado,
                                              QString& CodImportado)
{
    return leDoisTextos(conexao_, QStringLiteral("SELECT TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO FROM PEDIDOC WHERE "
                                                 "CODEMPRESA = :E AND TIPOPEDIDO = '51' AND CODPEDIDO = :P AND "
                                                 "CODCLIENTE = :C AND COALESCE(FATURADO, 'N') <> 'X'"),
                        {{QStringLiteral("E"), Codempresa}, {QStringLiteral("P"), Codpedido},
                         {QStringLiteral("C"), Codcliente}},
                        TipoImportado, CodImportado);
}

// Opens the caller's query on the whole header, whatever its FATURADO, so orders marked 'X' are
// returned too, unlike in LeImportadoDoPedido. The query stays open for the caller to read and
// close.
void TPedidocDaoImpl::AbrePedido(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    // Close and clear come before the new text, so that a reused query does not keep its earlier
    // result or statement.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P");
    Query.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    Query.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    Query.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    Query.Open();
}

// Reads the stored TOTALPEDIDO of a type '51' order; nothing is added up from the items.
double TPedidocDaoImpl::TotalDoPedidoNota(const QString& Codempresa, const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT TOTALPEDIDO AS TOTAL FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = "
                              "'51' AND CODPEDIDO = :CODPEDIDO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    q.Open();
    // A missing order gives 0, which the caller cannot tell from an order whose total is 0.
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("TOTAL")).AsFloat();
}

// Sets both discounts to the given values, replacing what was there. The last condition skips a
// row that already holds them: with 10 and 5 stored, a call with 10 and 5 updates no row, while 10
// and 6 writes both columns. IS DISTINCT FROM treats NULL as a value, so a NULL discount is still
// replaced by 0, which a plain <> would miss.
void TPedidocDaoImpl::GravaDesconto(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                    double Valor, double Percentual)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOC SET DESCONTOVLR = :VLR, DESCONTOPERC = :PERC WHERE "
                                             "CODEMPRESA = :EMP AND TIPOPEDIDO = :TIPO AND CODPEDIDO = :PED AND "
                                             "(DESCONTOVLR IS DISTINCT FROM :VLR OR DESCONTOPERC IS DISTINCT FROM "
                                             ":PERC)"),
                              {{QStringLiteral("VLR"), Valor}, {QStringLiteral("PERC"), Percentual},
                               {QStringLiteral("EMP"), Codempresa}, {QStringLiteral("TIPO"), Tipopedido},
                               {QStringLiteral("PED"), Codpedido}});
}

// Adds to the discount instead of replacing it, as GravaDesconto does: 12.50 stored and 2.50 given
// leaves 15.00. Calling it twice therefore adds twice. COALESCE makes a NULL discount count as 0,
// since NULL plus a number stays NULL. The addition is done in the database, so no earlier read of
// the value is needed. DESCONTOPERC is not adjusted.
void TPedidocDaoImpl::SomaDescontoVlr(const QString& Codempresa, const QString& Tipopedido,
                                      const QString& Codpedido, double Valor)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOC SET DESCONTOVLR = COALESCE(DESCONTOVLR, 0) + :VLR WHERE "
                                             "CODEMPRESA = :EMP AND TIPOPEDIDO = :TIPO AND CODPEDIDO = :PED"),
                    {{QStringLiteral("VLR"), Valor},
                     {QStringLiteral("EMP"), Codempresa},
                     {QStringLiteral("TIPO"), Tipopedido},
                     {QStringLiteral("PED"), Codpedido}});
}

// Reads the same two columns as LeImportadoDoPedido, but with the outputs the other way round:
// number first, then type. Both are strings, so replacing one call by the other without exchanging
// the arguments compiles and mixes them up. The '' used here for a NULL FATURADO has the same
// effect as 'N' there, as neither equals 'X'.
bool TPedidocDaoImpl::LeOrigemImportada(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                        QString& CodImportado, QString& TipoImportado)
{
    return leDoisTextos(conexao_, QStringLiteral("SELECT CODPEDIDOIMPORTADO, TIPOPEDIDOIMPORTADO FROM PEDIDOC WHERE "
                                                 "CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                                                 "CODPEDIDO = :CODPEDIDO AND COALESCE(FATURADO, '') <> 'X'"),
                        {{QStringLiteral("CODEMPRESA"), Codempresa}, {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                         {QStringLiteral("CODPEDIDO"), Codpedido}},
                        CodImportado, TipoImportado);
}

// Does not look at FATURADO, so an order marked 'X' is read as well. The result is false only when
// the key matches no header.
bool TPedidocDaoImpl::LeSistemaEOperacao(const QString& Codempresa, const QString& Tipopedido,
                                         const QString& Codpedido, QString& SistemaOrigem, QString& CodOper)
{
    return leDoisTextos(conexao_, QStringLiteral("SELECT SISTEMAORIGEM, CODOPER FROM PEDIDOC WHERE CODEMPRESA = "
                                                 ":CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                        {{QStringLiteral("CODEMPRESA"), Codempresa}, {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                         {QStringLiteral("CODPEDIDO"), Codpedido}},
                        SistemaOrigem, CodOper);
}

// Assigning FATURADO to itself changes no data, but the UPDATE makes the database lock the row for
// the current transaction. Other transactions cannot change the order until this one commits or
// rolls back, so the lock has to be taken in the same transaction as the work it protects, and
// before that work. The return value is the one ExecutarSql gives for the update.
int TPedidocDaoImpl::TravaPedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    return db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOC SET FATURADO = FATURADO WHERE CODEMPRESA = "
                                                    ":CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = "
                                                    ":CODPEDIDO"),
                                     {{QStringLiteral("CODEMPRESA"), Codempresa},
                                      {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                                      {QStringLiteral("CODPEDIDO"), Codpedido}});
}

// Changes only the invoice date of a pre-sale, type '55', that is still at FATURADO 'N'. Once
// MarcaPreVendaFaturada has set 'S', this statement no longer matches the order, so it has an
// effect only before that call. A NULL FATURADO does not match either.
void TPedidocDaoImpl::GravaDataFaturaPreVenda(const QString& Codempresa, const QString& Codpedido,
                                              const QDateTime& Data)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOC SET DATAFATURA = :DATAFATURA WHERE CODEMPRESA = "
                                             ":CODEMPRESA AND TIPOPEDIDO = '55' AND CODPEDIDO = :CODPEDIDO AND "
                                             "FATURADO = 'N'"),
                              {{QStringLiteral("DATAFATURA"), Data}, {QStringLiteral("CODEMPRESA"), Codempresa},
                               {QStringLiteral("CODPEDIDO"), Codpedido}});
}

// Moves a pre-sale from FATURADO 'N' to 'S' and writes the date and user in the same statement.
// The condition on 'N' makes a repeated call harmless to the first result: the second finds no row
// and keeps the date and user already stored. Nothing tells the caller whether a row was changed.
void TPedidocDaoImpl::MarcaPreVendaFaturada(const QString& Codempresa, const QString& Codpedido, const QDateTime& Data,
                                            const QString& Usuario)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'S', FATURADOPELANF = 1, DATAFATURA = :DATAFATURA, "
                                   "USUARIO = :USUARIO WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = '55' "
                                   "AND CODPEDIDO = :CODPEDIDO AND FATURADO = 'N'"),
                    {{QStringLiteral("DATAFATURA"), Data},
                     {QStringLiteral("USUARIO"), Usuario},
                     {QStringLiteral("CODEMPRESA"), Codempresa},
                     {QStringLiteral("CODPEDIDO"), Codpedido}});
}

// True means that the order exists, not that it has a delivery date or time. Each output is set
// only when its column holds a value, so the caller should pass empty variants and test each one
// afterwards.
bool TPedidocDaoImpl::LeEntrega(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                QVariant& Data, QVariant& Hora)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT DATAENTREGA, HORAENTREGA FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA "
                              "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    q.Open();
    if (q.Eof())
        return false;
    // The row is checked first, since the fields have values to read only when the query stands on
    // one.
    const TField& data = q.FieldByName(QStringLiteral("DATAENTREGA"));
    const TField& hora = q.FieldByName(QStringLiteral("HORAENTREGA"));
    // A NULL column leaves the caller's variant alone. It does not become a default date or an
    // empty text, so "no delivery date" stays distinguishable. The hour below is handled in the
    // same way and is given as text.
    if (!data.IsNull())
        Data = data.AsDateTime();
    if (!hora.IsNull())
        Hora = hora.AsString();
    return true;
}

// An absent optional means "leave this column as it is", so date and hour can be written
// separately or together. To empty a column, LimpaEntrega does it with a flag for each.
void TPedidocDaoImpl::GravaEntrega(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                   const std::optional<QVariant>& Data, const std::optional<QVariant>& Hora)
{
    QStringList colunas;
    // The key values are always needed by the WHERE. The values of the SET part join the list only
    // along with their own column text.
    db::ValoresSql valores{{QStringLiteral("CODEMPRESA"), Codempresa},
                           {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                           {QStringLiteral("CODPEDIDO"), Codpedido}};
    // Text and value are added together, so that the statement has no placeholder without a value
    // and the list no value without a placeholder. With only Hora given, the statement begins
    // "UPDATE PEDIDOC SET HORAENTREGA = :HORAENTREGA WHERE".
    if (Data) {
        colunas << QStringLiteral("DATAENTREGA = :DATAENTREGA");
        valores << qMakePair(QStringLiteral("DATAENTREGA"), *Data);
    }
    if (Hora) {
        colunas << QStringLiteral("HORAENTREGA = :HORAENTREGA");
        valores << qMakePair(QStringLiteral("HORAENTREGA"), *Hora);
    }
    // With neither value there would be nothing between SET and WHERE, which is not valid SQL, so
    // the call ends without touching the database.
    if (colunas.isEmpty())
        return;
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOC SET ") + colunas.join(QStringLiteral(", "))
                        + QStringLiteral(" WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                         "AND CODPEDIDO = :CODPEDIDO"),
                    valores);
}

// Empties the delivery date, the hour or both. A flag that is false makes IIF assign the column to
// itself, so its value stays. One fixed statement thus serves all four combinations. With both
// flags false the data stays the same, though the update still runs on the row.
void TPedidocDaoImpl::LimpaEntrega(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                   bool SemData, bool SemHora)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOC SET DATAENTREGA = IIF(:SEMDATA = 1, NULL, DATAENTREGA), "
                                   "HORAENTREGA = IIF(:SEMHORA = 1, NULL, HORAENTREGA) WHERE CODEMPRESA = :CODEMPRESA "
                                   "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                    {{QStringLiteral("SEMDATA"), SemData ? 1 : 0},
                     {QStringLiteral("SEMHORA"), SemHora ? 1 : 0},
                     {QStringLiteral("CODEMPRESA"), Codempresa},
                     {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                     {QStringLiteral("CODPEDIDO"), Codpedido}});
}

// Recalculates the discount from the CTPERMU rows of the order instead of adding to it, so it can
// be repeated: rows of 30 and 20 give 50 however often it runs. It must run after those rows are
// written in order to count them. An order without rows gets 0, because SUM over nothing is NULL
// and COALESCE replaces it.
void TPedidocDaoImpl::GravaDescontoPermuta(const QString& Codempresa, const QString& Tipopedido,
                                           const QString& Codpedido)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOC SET DESCPERMUTA = (SELECT COALESCE(SUM(VALORUSADO), 0) FROM CTPERMU "
                                   "WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = "
                                   ":CODPEDIDO) WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                                   "CODPEDIDO = :CODPEDIDO"),
                    {{QStringLiteral("CODEMPRESA"), Codempresa},
                     {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                     {QStringLiteral("CODPEDIDO"), Codpedido}});
}

// Overwrites TIPODOCTO whatever the state of the order; FATURADO is not part of the condition.
void TPedidocDaoImpl::GravaTipoDocumento(const QString& Codempresa, const QString& Tipopedido,
                                         const QString& Codpedido, const QString& TipoDocto)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOC SET TIPODOCTO = :TIPODOCTO WHERE CODEMPRESA = "
                                             ":CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                              {{QStringLiteral("TIPODOCTO"), TipoDocto}, {QStringLiteral("CODEMPRESA"), Codempresa},
                               {QStringLiteral("TIPOPEDIDO"), Tipopedido}, {QStringLiteral("CODPEDIDO"), Codpedido}});
}

// Looks up CODORC, a column separate from the imported order's key that LeOrigemImportada reads.
// The key is the same as in the other methods, although the placeholders are listed in the
// opposite order; binding by name makes that irrelevant.
QVariant TPedidocDaoImpl::CodigoOrcamento(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codpedido)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT CODORC FROM PEDIDOC WHERE CODPEDIDO = :PCODPEDIDO AND "
                                            "TIPOPEDIDO = :PTIPOPEDIDO AND CODEMPRESA = :PCODEMPRESA"),
                             {{QStringLiteral("PCODPEDIDO"), Codpedido},
                              {QStringLiteral("PTIPOPEDIDO"), Tipopedido},
                              {QStringLiteral("PCODEMPRESA"), Codempresa}});
}

// The client is part of the search, so the pair is returned only when the order belongs to
// Codcliente. A different client, a header marked 'X' and an unknown key all end in false, with
// both outputs unchanged.
bool TPedidocDaoImpl::LeIntegracaoVenda(const QString& Codempresa, const QString& Tipopedido,
                                        const QString& Codpedido, const QString& Codcliente,
                                        QString& TipoIntegracao, QString& CodIntegracao)
{
    return leDoisTextos(conexao_, QStringLiteral("SELECT TIPOINTEGRACAOVDA, CODINTEGRACAOVDA FROM PEDIDOC WHERE "
                                                 "CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                                                 "CODPEDIDO = :CODPEDIDO AND CODCLIENTE = :CODCLIENTE AND "
                                                 "COALESCE(FATURADO, 'N') <> 'X'"),
                        {{QStringLiteral("CODEMPRESA"), Codempresa}, {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                         {QStringLiteral("CODPEDIDO"), Codpedido}, {QStringLiteral("CODCLIENTE"), Codcliente}},
                        TipoIntegracao, CodIntegracao);
}
