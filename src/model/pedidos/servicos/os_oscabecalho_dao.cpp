/*
 * Finds service orders and the closed one behind an order, on top of the generic table DAO. The
 * two lookups by order share one condition, osEncerradaDoPedido, whose text goes into the
 * statement and whose values are bound separately. RetornaPlacaKm first asks the database
 * catalogue whether the vehicle tables exist, and only then runs a statement that names them.
 */
#include "model/pedidos/servicos/os_oscabecalho_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"

namespace {

// The closed service order of an order: the four values every query of
// this DAO is narrowed by.
TCondicaoSQL osEncerradaDoPedido(const QString& Tipopedido, const QString& Codpedido, const QString& Codempresa,
                                 const QString& Codcliente)
{
    // The text names columns of both OS_OSCABECALHO and OS_OSENCERRAMENTO, so a statement using it
    // has to join the two. The order code is matched on the closing row, the other three values on
    // the header.
    return TCondicaoSQL(QStringLiteral("OS_OSCABECALHO.TIPOPEDIDO = :TIPOPEDIDO "
                                       "AND OS_OSENCERRAMENTO.CODPEDIDO = :CODPEDIDO "
                                       "AND OS_OSCABECALHO.CODCLIENTE = :CODCLIENTE "
                                       "AND OS_OSCABECALHO.CODEMPRESA = :CODEMPRESA"),
                        {{QStringLiteral("TIPOPEDIDO"), Tipopedido},
                         {QStringLiteral("CODPEDIDO"), Codpedido},
                         {QStringLiteral("CODCLIENTE"), Codcliente},
                         {QStringLiteral("CODEMPRESA"), Codempresa}});
}

}  // namespace

TOs_oscabecalhoDAO::TOs_oscabecalhoDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("OS_OSCABECALHO"), {QStringLiteral("IDOS_OSCABECALHO")})
{
}

std::unique_ptr<TOs_oscabecalho> TOs_oscabecalhoDAO::RetornaOS(const TCondicaoSQL& Condicao)
{
    return ComoGenerico(db::OperacaoTabela::Retornar, [&] { return Primeiro(Condicao); });
}

int TOs_oscabecalhoDAO::RetornaIdOSEncerrada(const QString& Tipopedido, const QString& Codpedido,
                                             const QString& Codempresa, const QString& Codcliente)
{
    // The condition is built twice: ComCondicao takes its text for the statement, Consulta its
    // values for the parameters. Consulta returns a reference, not a query owned here, hence the
    // explicit Close before leaving.
    TSQLQuery& q = Consulta(
        ComCondicao(QStringLiteral("SELECT OS_OSCABECALHO.IDOS_OSCABECALHO FROM OS_OSCABECALHO "
                                   "INNER JOIN OS_OSENCERRAMENTO "
                                   "ON OS_OSENCERRAMENTO.IDOS_OSCABECALHO = OS_OSCABECALHO.IDOS_OSCABECALHO"),
                    osEncerradaDoPedido(Tipopedido, Codpedido, Codempresa, Codcliente)),
        osEncerradaDoPedido(Tipopedido, Codpedido, Codempresa, Codcliente));
    q.Open();
    const int id = q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
    q.Close();
    return id;
}

QString TOs_oscabecalhoDAO::RetornaPlacaKm(const QString& Tipopedido, const QString& Codpedido,
                                           const QString& Codempresa, const QString& Codcliente)
{
    // The vehicles of service orders are kept only where that module was
    // installed; the catalogue is asked afresh, as an installation may add
    // them while the program runs.
    for (const char* tabela : {"OS_OSVEICULO", "OS_PATRIMONO", "OS_OSCABECALHO"}) {
        // RDB$RELATION_FIELDS is the Firebird system table with one row per table column, so a
        // count of 0 means the table does not exist. The condition has an empty text because the
        // WHERE is already written; it only carries the value of :TABELA.
        TSQLQuery& existe = Consulta(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS "
                                                    "WHERE RDB$RELATION_NAME = :TABELA"),
                                     TCondicaoSQL({}, {{QStringLiteral("TABELA"), QString::fromLatin1(tabela)}}));
        existe.Open();
        const int colunas = existe.Fields(0).AsInteger();
        existe.Close();
        if (colunas <= 0)
            return {};
    }
    const TCondicaoSQL onde = osEncerradaDoPedido(Tipopedido, Codpedido, Codempresa, Codcliente);
    TSQLQuery q(Conexao());
    // The joins are all inner, so a closed service order without a vehicle row, or whose vehicle
    // has no OS_PATRIMONO row, yields nothing and ends in an empty text.
    q.SQL() << ComCondicao(QStringLiteral("SELECT OS_OSVEICULO.QUILOMETRAGEM, OS_PATRIMONO.PLACA FROM OS_OSCABECALHO "
                                          "INNER JOIN OS_OSENCERRAMENTO "
                                          "ON OS_OSENCERRAMENTO.IDOS_OSCABECALHO = OS_OSCABECALHO.IDOS_OSCABECALHO "
                                          "INNER JOIN OS_OSVEICULO "
                                          "ON OS_OSVEICULO.IDOS_OSCABECALHO = OS_OSCABECALHO.IDOS_OSCABECALHO "
                                          "INNER JOIN OS_PATRIMONO "
                                          "ON OS_PATRIMONO.IDOS_PATRIMONO = OS_OSVEICULO.IDOS_PATRIMONO_DEFEITO"),
                           onde);
    for (const auto& [nome, valor] : onde.Parametros)
        q.ParamByName(nome).Value = valor;
    q.Open();
    if (q.IsEmpty())
        return {};
    const QString placa = q.FieldByName(QStringLiteral("PLACA")).AsString().trimmed();
    const QString km = q.FieldByName(QStringLiteral("QUILOMETRAGEM")).AsString().trimmed();
    q.Close();
    if (placa.isEmpty() && km.isEmpty())
        return {};
    // Plate ABC1234 with mileage 52000 gives "ABC1234 / 52000 , "; with mileage 0 it gives
    // "ABC1234 , "; a blank plate with 52000 gives " / 52000 , ". The trailing comma is there for
    // more text to follow.
    QString texto = placa;
    if (km != QLatin1String("0"))
        texto += QStringLiteral(" / ") + km;
    return texto + QStringLiteral(" , ");
}
