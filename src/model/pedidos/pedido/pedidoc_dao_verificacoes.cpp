// What the exchanges, the DAV checks and the in-use marks ask of the order
// headers.
#include "model/pedidos/pedido/pedidoc_dao.h"

#include "core/conexao/query_bde_dbexpress.h"
#include "core/db/field.h"
#include "core/db/mapeamento.h"
#include "core/db/params.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "model/estoque/reservas/reserva.h"

#include <initializer_list>
#include <utility>

namespace {

using Par = QPair<QString, QVariant>;

}  // namespace

// Finds one order that imported the given order within the same company. Tipopedido and Codpedido
// identify the imported order, while Tipo, Codigo and Faturado receive data of the importing one.
// They are written only when a row is found, so a caller must set them beforehand to tell "none"
// apart.
void TPedidocDaoImpl::RetornaPedidoImportador(const QString& Codempresa, const QString& Tipopedido,
                                              const QString& Codpedido, QString& Tipo, QString& Codigo,
                                              QString& Faturado)
{
    TSQLQuery q(conexao_);
    // COALESCE makes a NULL FATURADO count as 'N'. Without it, NULL <> 'X' is unknown in SQL and
    // such an order would drop out of the result. FIRST 1 comes without ORDER BY, so which row is
    // returned is not fixed when several orders imported the same one.
    q.SQL() << QStringLiteral("SELECT FIRST 1 TIPOPEDIDO, CODPEDIDO, FATURADO FROM PEDIDOC "
                              "WHERE CODEMPRESA = :E AND CODEMPRESAIMPORTADO = :E AND "
                              "TIPOPEDIDOIMPORTADO = :T AND CODPEDIDOIMPORTADO = :P AND "
                              "COALESCE(FATURADO, 'N') <> 'X'");
    // E appears twice in the text but is assigned once by name: the importing and the imported
    // company are required to be the same.
    q.ParamByName(QStringLiteral("E")).Value = Codempresa;
    q.ParamByName(QStringLiteral("P")).Value = Codpedido;
    q.ParamByName(QStringLiteral("T")).Value = Tipopedido;
    q.Open();
    if (!q.Eof()) {
        Tipo = q.Fields(0).AsString();
        Codigo = q.Fields(1).AsString();
        Faturado = q.Fields(2).AsString();
    }
    q.Close();
}

// Returns type and code of each order of the company that imported the given one, skipping
// FATURADO 'X' and keeping NULL. The list is empty when there is none, and its order is not
// defined. Only the importing company is compared here; CODEMPRESAIMPORTADO is not part of the
// condition.
QList<QPair<QString, QString>> TPedidocDaoImpl::RetornaPedidosImportadores(const QString& Codempresa,
                                                                           const QString& Tipopedido,
                                                                           const QString& Codpedido)
{
    QList<QPair<QString, QString>> pedidos;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT TIPOPEDIDO, CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E "
                              "AND TIPOPEDIDOIMPORTADO = :T AND CODPEDIDOIMPORTADO = :P AND "
                              "COALESCE(FATURADO, 'N') <> 'X'");
    q.ParamByName(QStringLiteral("E")).Value = Codempresa;
    q.ParamByName(QStringLiteral("T")).Value = Tipopedido;
    q.ParamByName(QStringLiteral("P")).Value = Codpedido;
    for (q.Open(); !q.Eof(); q.Next())
        pedidos << qMakePair(q.Fields(0).AsString(), q.Fields(1).AsString());
    q.Close();
    return pedidos;
}

// Tells whether the company has an order with this code dated within the period. The same code may
// exist under several order types, and Tipos narrows the search to some of them; an empty list
// means any type.
bool TPedidocDaoImpl::ExistePedidoNoPeriodo(const QString& Codempresa, const QString& Codpedido,
                                            const QDateTime& DataInicial, const QDateTime& DataFinal,
                                            const QStringList& Tipos)
{
    // BETWEEN includes both ends and compares full date values. If DATAPEDIDO holds a time, a
    // DataFinal of the 31st at 00:00 leaves out an order of the 31st at 10:00, so the caller has
    // to pass the end of the day to include it.
    TCondicaoSQL c(QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND "
                                  "CODPEDIDO = :P AND DATAPEDIDO BETWEEN :DI AND :DF"),
                   {Par(QStringLiteral("E"), Codempresa), Par(QStringLiteral("P"), Codpedido),
                    Par(QStringLiteral("DI"), DataInicial), Par(QStringLiteral("DF"), DataFinal)});
    // The filter is left out for an empty list because "IN ()" is not valid SQL. The list is
    // written as parameters with the TP prefix, and c is handed over along with it since text and
    // parameters must stay in step until ExisteLinha receives both.
    if (!Tipos.isEmpty())
        c.Texto += QStringLiteral(" AND TIPOPEDIDO IN ") + ListaEmParametros(QStringLiteral("TP"), Tipos, c);
    return db::ExisteLinha(conexao_, c.Texto, c.Parametros);
}

// Codpedido is the code of the imported type '55' order, not of the row being looked for. The row
// found is a '51' or '56' order that imported it, and both FATURADO = 'S' and the period are
// tested on that importing order, not on the '55' one.
bool TPedidocDaoImpl::ExistePreVendaFaturadaNoPeriodo(const QString& Codempresa, const QString& Codpedido,
                                                      const QDateTime& DataInicial, const QDateTime& DataFinal)
{
    return db::ExisteLinha(conexao_,
                           QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E "
                                          "AND TIPOPEDIDO IN ('51', '56') AND FATURADO = 'S' AND "
                                          "TIPOPEDIDOIMPORTADO = '55' AND CODPEDIDOIMPORTADO = :P AND "
                                          "DATAPEDIDO BETWEEN :DI AND :DF"),
                           {Par(QStringLiteral("E"), Codempresa), Par(QStringLiteral("P"), Codpedido),
                            Par(QStringLiteral("DI"), DataInicial), Par(QStringLiteral("DF"), DataFinal)});
}

QString TPedidocDaoImpl::RetornaCodoperPedido(const QString& Codempresa, const QString& Tipopedido,
                                              const QString& Codpedido, bool Importado)
{
    // Both variants use the same parameter names E, T and P, so one set of bindings serves either.
    // With Importado true the key is matched against the imported columns, and the CODOPER
    // returned belongs to the order that did the importing. Renaming a parameter means changing
    // both texts.
    const QString pedido = Importado ? QStringLiteral("CODEMPRESA = :E AND TIPOPEDIDOIMPORTADO = :T AND "
                                                      "CODPEDIDOIMPORTADO = :P")
                                     : QStringLiteral("CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P");
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT FIRST 1 CODOPER FROM PEDIDOC WHERE ") + pedido,
                             {Par(QStringLiteral("E"), Codempresa), Par(QStringLiteral("T"), Tipopedido),
                              Par(QStringLiteral("P"), Codpedido)})
        .toString();
}

// Copies the in-use data of one order into Registro. True only says that the order was found;
// whether it is in use must be read from Registro.RegistroEmUso. On false, Registro is left as the
// caller passed it.
bool TPedidocDaoImpl::LeRegistroEmUso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                      const QString& Codcliente, const QString& Id_davpv, TRegistroEmUso& Registro)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT REGISTROEMUSO, USADOPOR, USUARIOWINDOWS, NOMEMAQUINA, HASHMAQUINA, "
                              "APLICATIVOUSANDOREGISTRO FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA "
                              "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND CODCLIENTE = :CODCLIENTE");
    // An Id_davpv that is empty or only spaces means no filter on it. The same test guards the
    // binding below, because the parameter exists only when this condition was added; the two
    // tests must change together.
    if (!Id_davpv.trimmed().isEmpty())
        q.SQL() << QStringLiteral(" AND ID_DAVPV = :ID_DAVPV");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(Codcliente);
    if (!Id_davpv.trimmed().isEmpty())
        q.ParamByName(QStringLiteral("ID_DAVPV")).SetAsString(Id_davpv);
    q.Open();
    if (q.IsEmpty())
        return false;
    Registro.RegistroEmUso = q.FieldByName(QStringLiteral("REGISTROEMUSO")).AsString();
    Registro.UsadoPor = q.FieldByName(QStringLiteral("USADOPOR")).AsString();
    Registro.UsuarioWindows = q.FieldByName(QStringLiteral("USUARIOWINDOWS")).AsString();
    Registro.NomeMaquina = q.FieldByName(QStringLiteral("NOMEMAQUINA")).AsString();
    Registro.HashMaquina = q.FieldByName(QStringLiteral("HASHMAQUINA")).AsString();
    Registro.AplicativoUsandoRegistro = q.FieldByName(QStringLiteral("APLICATIVOUSANDOREGISTRO")).AsString();
    return true;
}

// Advances the generator by one and returns the new value, so with the generator at 7 the call
// gives 8. Each call uses up a number: Firebird generators stand outside transactions, so a
// rollback does not give it back and gaps are possible. Don't call it just to look at the current
// value.
qint64 TPedidocDaoImpl::ProximoValorGeradorDav(const QString& Gerador)
{
    TSQLQuery q(conexao_);
    // A generator name is an identifier and cannot be bound as a parameter, hence the text
    // substitution. RDB$DATABASE holds exactly one row, so Gen_ID is evaluated once and the
    // generator moves by a single step.
    q.SQL() << QStringLiteral(" Select Gen_ID(%1,1) as Codigo from RDB$DATABASE").arg(Gerador);
    q.Open();
    const qint64 valor = q.FieldByName(QStringLiteral("Codigo")).AsLargeInt();
    q.Close();
    return valor;
}

// Changes the sequence for every user of the database, so numbers handed out earlier by
// ProximoValorGeradorDav can come up again.
void TPedidocDaoImpl::ReiniciaGeradorDav(const QString& Gerador)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Alter Sequence %1 Restart With 0").arg(db::nomeSql(Gerador));
    q.ExecSQL();
}

// Writes FATURADO on the type '55' order whatever its current value, so it can also turn an 'S'
// back. False means that no such order exists in the company.
bool TPedidocDaoImpl::AtualizaFaturadoDav(const QString& Faturado, const QString& Codempresa, const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE PEDIDOC SET FATURADO = :FATURADO WHERE CODEMPRESA = :CODEMPRESA "
                              "AND CODPEDIDO = :CODPEDIDO AND TIPOPEDIDO = '55'");
    q.ParamByName(QStringLiteral("FATURADO")).SetAsString(Faturado);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    q.ExecSQL();
    return q.RowsAffected() > 0;
}

// Changes the date only while FATURADO is exactly 'N'. False therefore has two causes: the order
// does not exist, or its FATURADO holds something else, NULL included, as there is no COALESCE
// here. When used together with AtualizaFaturadoDav, the date has to be written before FATURADO
// leaves 'N'.
bool TPedidocDaoImpl::AtualizaDataFaturaDav(const QString& Codempresa, const QString& Codpedido, const QDateTime& Data)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE PEDIDOC SET DATAFATURA = :DATAFATURA WHERE CODEMPRESA = :CODEMPRESA "
                              "AND CODPEDIDO = :CODPEDIDO AND TIPOPEDIDO = '55' AND FATURADO = 'N'");
    q.ParamByName(QStringLiteral("DATAFATURA")).SetAsDateTime(Data);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    q.ExecSQL();
    return q.RowsAffected() > 0;
}

namespace {

using ValoresDav = std::initializer_list<std::pair<const char*, QString>>;

// Opens Texto on the connection with each value, trimmed, bound to its
// parameter.
std::unique_ptr<TSQLQuery> abrirConsultaDav(TSQLConnection* Conexao, const QString& Texto, ValoresDav Valores)
{
    // The query is returned through a pointer so that it stays open for the caller, who reads its
    // fields and ends it by letting the pointer go.
    auto q = std::make_unique<TSQLQuery>(Conexao);
    q->SQL() << Texto;
    // Every name listed must occur as a parameter in Texto. Trimming lets a code passed as " 123 "
    // find the row stored as "123".
    for (const auto& [nome, valor] : Valores)
        q->ParamByName(QLatin1String(nome)).SetAsString(valor.trimmed());
    q->Open();
    return q;
}

bool existeLinhaDav(TSQLConnection* Conexao, const QString& Texto, ValoresDav Valores)
{
    // Right after opening, Eof is true only for an empty result. The temporary query lives until
    // the end of this expression, so it is still valid when Eof is called and is destroyed right
    // after.
    return !abrirConsultaDav(Conexao, Texto, Valores)->Eof();
}

// Shared by the '56' and '51' lookups below, whose SELECTs must bring these three columns. True
// means that the order itself was found, not that it imported anything: its import columns may
// still be empty. On false the outputs keep their earlier values.
bool lerImportado(TSQLQuery& Query, QString& Empresa, QString& Tipo, QString& Codigo)
{
    if (Query.Eof())
        return false;
    Empresa = Query.FieldByName(QStringLiteral("CODEMPRESAIMPORTADO")).AsString();
    Tipo = Query.FieldByName(QStringLiteral("TIPOPEDIDOIMPORTADO")).AsString();
    Codigo = Query.FieldByName(QStringLiteral("CODPEDIDOIMPORTADO")).AsString();
    return true;
}

}  // namespace

bool TPedidocDaoImpl::RetornaImportadoCupom(const QString& Codempresa, const QString& Codpedido,
                                            QString& CodempresaImportado, QString& TipopedidoImportado,
                                            QString& CodpedidoImportado)
{
    const auto q = abrirConsultaDav(
        conexao_,
        QStringLiteral("SELECT CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO FROM PEDIDOC "
                       "WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = '56' AND CODPEDIDO = :CODPEDIDO"),
        {{"CODEMPRESA", Codempresa}, {"CODPEDIDO", Codpedido}});
    return lerImportado(*q, CodempresaImportado, TipopedidoImportado, CodpedidoImportado);
}

bool TPedidocDaoImpl::RetornaImportadoNota(const QString& Codempresa, const QString& Codpedido,
                                           QString& CodempresaImportado, QString& TipopedidoImportado,
                                           QString& CodpedidoImportado)
{
    const auto q = abrirConsultaDav(
        conexao_,
        QStringLiteral("SELECT CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO FROM PEDIDOC WHERE "
                       "TIPOPEDIDO = '51' AND CODPEDIDO = :CODPEDIDO AND CODEMPRESA = :CODEMPRESA"),
        {{"CODPEDIDO", Codpedido}, {"CODEMPRESA", Codempresa}});
    return lerImportado(*q, CodempresaImportado, TipopedidoImportado, CodpedidoImportado);
}

QString TPedidocDaoImpl::RetornaTipoDav(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    const auto origem = abrirConsultaDav(conexao_,
                                         QStringLiteral("SELECT TIPODAV FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND "
                                                        "TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                                         {{"CODEMPRESA", Codempresa},
                                          {"TIPOPEDIDO", Tipopedido},
                                          {"CODPEDIDO", Codpedido}});
    return origem->FieldByName(QStringLiteral("TIPODAV")).AsString();
}

// The parameters name the imported '55' order. The company is compared with CODEMPRESAIMPORTADO,
// so a '51' order counts even when another company issued it, and its FATURADO is not looked at.
bool TPedidocDaoImpl::DavImportadoEmNota(const QString& Codempresa, const QString& Codpedido)
{
    return existeLinhaDav(conexao_,
                          QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE TIPOPEDIDO = '51' AND "
                                         "CODEMPRESAIMPORTADO = :CODEMPRESA AND CODPEDIDOIMPORTADO = :CODPEDIDO "
                                         "AND TIPOPEDIDOIMPORTADO = '55'"),
                          {{"CODEMPRESA", Codempresa}, {"CODPEDIDO", Codpedido}});
}

// A COODAVIMPFISCAL that is NULL, empty or made only of spaces counts as not printed; anything
// else gives true.
bool TPedidocDaoImpl::DavImpressoECF(const QString& Codempresa, const QString& Codpedido)
{
    return existeLinhaDav(conexao_,
                          QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND "
                                         "TIPOPEDIDO = '55' AND CODPEDIDO = :CODPEDIDO AND "
                                         "TRIM(COALESCE(COODAVIMPFISCAL, '')) <> ''"),
                          {{"CODEMPRESA", Codempresa}, {"CODPEDIDO", Codpedido}});
}

// Looks for another type '55' order that imported this one and has FATURADO 'S'. An importing
// order with 'N' or NULL does not count.
bool TPedidocDaoImpl::DavFaturadoEmOutroDav(const QString& Codempresa, const QString& Codpedido)
{
    return existeLinhaDav(conexao_,
                          QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE TIPOPEDIDO = '55' AND "
                                         "FATURADO = 'S' AND CODEMPRESAIMPORTADO = :CODEMPRESA AND "
                                         "TIPOPEDIDOIMPORTADO = '55' AND CODPEDIDOIMPORTADO = :CODPEDIDO"),
                          {{"CODEMPRESA", Codempresa}, {"CODPEDIDO", Codpedido}});
}

// False covers both a missing order and one whose TIPODAV is not D, P or F, and leaves Validade
// untouched. True does not prove that a validity date is filled in, since the query does not test
// DTVALIDADEDOCTO.
bool TPedidocDaoImpl::RetornaValidadeDav(const QString& Codempresa, const QString& Tipopedido,
                                         const QString& Codpedido, QDateTime& Validade)
{
    const auto q = abrirConsultaDav(
        conexao_,
        QStringLiteral("SELECT CODPEDIDO, DTVALIDADEDOCTO FROM PEDIDOC WHERE CODPEDIDO = :CODPEDIDO AND CODEMPRESA = "
                       ":CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND COALESCE(NULLIF(TRIM(TIPODAV), ''), ' ') IN "
                       "('D', 'P', 'F')"),
        {{"CODPEDIDO", Codpedido}, {"CODEMPRESA", Codempresa}, {"TIPOPEDIDO", Tipopedido}});
    if (q->Eof())
        return false;
    Validade = q->FieldByName(QStringLiteral("DTVALIDADEDOCTO")).AsDateTime();
    return true;
}

namespace {

// Starts with a space because it is joined directly to the end of the SQL before it. Its four
// parameter names must match those in bindPedidoUso. The customer is part of the condition, so the
// right order with a different Codcliente finds no row.
const QString kCondicaoPedidoUso = QStringLiteral(
    " WHERE CODEMPRESA = :PCodEmpresa AND TIPOPEDIDO = :PTipoPedido AND CODPEDIDO = :PCodPedido "
    "AND CODCLIENTE = :PCodCliente");

void bindPedidoUso(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                   const QString& Codcliente)
{
    Query.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(Codempresa);
    Query.ParamByName(QStringLiteral("PTipoPedido")).SetAsString(Tipopedido);
    Query.ParamByName(QStringLiteral("PCodPedido")).SetAsString(Codpedido);
    Query.ParamByName(QStringLiteral("PCodCliente")).SetAsString(Codcliente);
}

}  // namespace

// Reads the mark without changing it. The outputs stay as they were when no row matches. The
// answer can be outdated by the time the caller acts on it, so taking the order has to rest on the
// result of MarcaUso.
void TPedidocDaoImpl::RetornaMarcaUso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                      const QString& Codcliente, QString& RegistroEmUso, QString& UsadoPor)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT PEDIDOC.REGISTROEMUSO, PEDIDOC.USADOPOR FROM PEDIDOC") + kCondicaoPedidoUso;
    bindPedidoUso(q, Codempresa, Tipopedido, Codpedido, Codcliente);
    q.Open();
    if (!q.Eof()) {
        RegistroEmUso = q.FieldByName(QStringLiteral("REGISTROEMUSO")).AsString();
        UsadoPor = q.FieldByName(QStringLiteral("USADOPOR")).AsString();
    }
    q.Close();
}

// Takes the order for Usuario and returns the number of rows marked. A free order gives 1, and so
// does one already held by the same user, so repeating the call is harmless. An order held by
// someone else gives 0, as does one that does not exist; RetornaMarcaUso can then show who holds
// it.
int TPedidocDaoImpl::MarcaUso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                              const QString& Codcliente, const QString& Usuario)
{
    TSQLQuery u(conexao_);
    // Test and write happen in one UPDATE, leaving no gap in which another user could take the
    // order between them. The IS NULL test is needed because NULL <> 'S' is unknown, which would
    // make a never-marked order impossible to take. The parentheses matter too: AND binds tighter
    // than OR, so without them the USADOPOR test alone would match this user's orders throughout
    // the table.
    u.SQL() << QStringLiteral("UPDATE PEDIDOC SET REGISTROEMUSO = 'S', USADOPOR = :PUsuario") + kCondicaoPedidoUso +
                   QStringLiteral(" AND (REGISTROEMUSO IS NULL OR REGISTROEMUSO <> 'S' OR USADOPOR = :PUsuario)");
    bindPedidoUso(u, Codempresa, Tipopedido, Codpedido, Codcliente);
    u.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    u.ExecSQL();
    return u.RowsAffected();
}

// Frees all orders the user holds in the company, whatever their type or customer. That includes
// marks the same user set from another machine or session, as only the user name is compared.
void TPedidocDaoImpl::LiberaMarcasUsuario(const QString& Usuario, const QString& Codempresa)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOC SET REGISTROEMUSO = 'N', USADOPOR = '' WHERE USADOPOR "
                                             "= :PUsuario AND CODEMPRESA = :PCodEmpresa"),
                              {{QStringLiteral("PUsuario"), Usuario}, {QStringLiteral("PCodEmpresa"), Codempresa}});
}

// Fills Reserva from the order header, using the connection passed in rather than conexao_, so the
// read happens on the caller's connection. Returns false and leaves Reserva untouched when the
// order is missing, belongs to another customer or has FATURADO 'X'; a NULL FATURADO is accepted.
bool TPedidocDaoImpl::LeCabecalhoReserva(TCustomConnection* Conexao, const QString& Codpedido,
                                         const QString& Codempresa, const QString& Tipopedido,
                                         const QString& Codcliente, TReserva& Reserva)
{
    TQueryBdeDbExpress q(Conexao);
    // DATAPEDIDO is renamed to DATARESERVA because the reader below fills TReserva by its own
    // column mapping; the reservation takes the order's date. Dropping the alias would leave that
    // date without a source.
    q.SQL() << QStringLiteral(
        "SELECT CODEMPRESA, DATAPEDIDO AS DATARESERVA, CODVENDEDOR, CODCLIENTE, USUARIO, CODPEDIDO "
        "FROM PEDIDOC WHERE CODPEDIDO = :CODPEDIDO AND CODEMPRESA = :CODEMPRESA "
        "AND TIPOPEDIDO = :TIPOPEDIDO AND CODCLIENTE = :CODCLIENTE AND COALESCE(FATURADO, 'N') <> 'X'");
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(Codcliente);
    q.Open();
    if (q.IsEmpty())
        return false;
    // The mapping comes from the meta-object of TReserva, and Ignorar lets the reader accept
    // mapped columns this SELECT does not bring. A misspelt alias would therefore pass without an
    // error.
    db::TLeitorModelo(db::TMapeamento::De(TReserva::staticMetaObject), q.Query(), db::ColunaAusente::Ignorar)
        .Ler(&Reserva);
    return true;
}
