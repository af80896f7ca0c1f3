// The order header DAO's statements for the counter orders, their exchange
// orders and the day's totals.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/pedidos/chave_pedido.h"
#include "model/pedidos/pedido/pedidoc_dao.h"

using pedidos::ChavePedido;
using pedidos::VinculaChavePedido;

namespace {

// The values the counter order's insert and update both name: its key and
// the columns of the header the form edits, then the statement's others.
db::ValoresSql valoresLancamento(const TPedidocDaoImpl::TCabecalhoLancamento& c, const db::ValoresSql& Mais = {})
{
    return ChavePedido(c.Codempresa, c.Tipopedido, c.Codpedido,
                       db::ValoresSql{{QStringLiteral("CLI"), c.Codcliente}, {QStringLiteral("D"), c.Datapedido},
                                      {QStringLiteral("PZ"), c.Codprazo}, {QStringLiteral("F"), c.Faturado},
                                      {QStringLiteral("V"), c.Codvendedor}, {QStringLiteral("COM"), c.Comissao},
                                      {QStringLiteral("O1"), c.Observacao1}, {QStringLiteral("O"), c.Observacao},
                                      {QStringLiteral("DF"), c.Datafatura}, {QStringLiteral("FR"), c.Frete},
                                      {QStringLiteral("DV"), c.Descontovlr}, {QStringLiteral("DE"), c.Dataentrega},
                                      {QStringLiteral("HE"), c.Horaentrega}, {QStringLiteral("TOT"), c.Totalpedido}}
                           + Mais);
}

// The values the exit authorisation's insert and update both name: its
// key (:E, :A) and the columns the exit form fills.
db::ValoresSql valoresAutorizacao(const TPedidocDaoImpl::TCabecalhoAutorizacao& c)
{
    return {{QStringLiteral("E"), c.Codempresa},     {QStringLiteral("A"), c.Codautorizacao},
            {QStringLiteral("OP"), c.Codoper},       {QStringLiteral("PL"), c.Placatransp},
            {QStringLiteral("TR"), c.Codtranspt},    {QStringLiteral("NT"), c.Nometransp},
            {QStringLiteral("D"), c.Data},           {QStringLiteral("OBS"), c.Observacao1},
            {QStringLiteral("V"), c.Codvendedor}};
}

}  // namespace

QVariant TPedidocDaoImpl::MaiorCodigoPedido(const QString& Codempresa, const QString& Tipopedido)
{
    return db::PrimeiroValor(Consulta(
        QStringLiteral("SELECT MAX(CODPEDIDO) FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T"),
        TCondicaoSQL({}, {{QStringLiteral("E"), Codempresa}, {QStringLiteral("T"), Tipopedido}})));
}

QVariant TPedidocDaoImpl::MaiorCodigoDoTipo(const QString& Tipopedido, const QString& Codempresa)
{
    return db::PrimeiroValor(Consulta(
        QStringLiteral("SELECT MAX(CODPEDIDO) FROM PEDIDOC WHERE TIPOPEDIDO = :T AND CODEMPRESA = :E"),
        TCondicaoSQL({}, {{QStringLiteral("T"), Tipopedido}, {QStringLiteral("E"), Codempresa}})));
}

bool TPedidocDaoImpl::ExistePedidoValido(const QString& Codempresa, const QString& Tipopedido,
                                         const QString& Codpedido)
{
    return !db::PrimeiroValor(Consulta(QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND "
                                                  "TIPOPEDIDO = :T AND CODPEDIDO = :P AND COALESCE(FATURADO, 'N') <> "
                                                  "'X'"),
                                   TCondicaoSQL({}, ChavePedido(Codempresa, Tipopedido, Codpedido))))
                .isNull();
}

bool TPedidocDaoImpl::ExisteCabecalho(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    return !db::PrimeiroValor(
                Consulta(QStringLiteral(
                             "SELECT 1 FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
                         TCondicaoSQL({}, ChavePedido(Codempresa, Tipopedido, Codpedido))))
                .isNull();
}

QVariant TPedidocDaoImpl::ClienteDoPedido(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codpedido)
{
    return db::PrimeiroValor(Consulta(
        QStringLiteral("SELECT CODCLIENTE FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
        TCondicaoSQL({}, ChavePedido(Codempresa, Tipopedido, Codpedido))));
}

QVariant TPedidocDaoImpl::VezesImpressoPedido(const QString& Codempresa, const QString& Tipopedido,
                                              const QString& Codpedido)
{
    return db::PrimeiroValor(Consulta(QStringLiteral("SELECT VEZESIMPRESSO FROM PEDIDOC WHERE CODEMPRESA = :E AND "
                                                 "TIPOPEDIDO = :T AND CODPEDIDO = :P"),
                                  TCondicaoSQL({}, ChavePedido(Codempresa, Tipopedido, Codpedido))));
}

void TPedidocDaoImpl::InsereLancamento(const TCabecalhoLancamento& c)
{
    TSQLQuery& q = Consulta(
        QStringLiteral(
            "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, CODPRAZO, FATURADO, "
            "CODVENDEDOR, COMISSAO, DESCONTOPERC, OBSERVACAO1, OBSERVACAO, CODOPER, DATAFATURA, FRETE, DESCONTOVLR, "
            "DATAENTREGA, HORAENTREGA, VLRACRESCIMO, DESCPERCTROCA, DESCONTOTROCA, TIPOFRETE, TOTALPEDIDO, "
            "CODCLIENTE2, USUARIO, HORA) VALUES (:E, :T, :P, :CLI, :D, :PZ, :F, :V, :COM, 0, :O1, :O, :OP, :DF, "
            ":FR, :DV, :DE, :HE, 0, 0, 0, '2', :TOT, :CLI2, :U, :H)"),
        TCondicaoSQL({}, valoresLancamento(c, {{QStringLiteral("OP"), c.Codoper},
                                               {QStringLiteral("CLI2"), c.Codcliente2},
                                               {QStringLiteral("U"), c.Usuario},
                                               {QStringLiteral("H"), c.Hora}})));
    q.ExecSQL();
}

void TPedidocDaoImpl::AtualizaLancamento(const TCabecalhoLancamento& c)
{
    TSQLQuery& q = Consulta(
        QStringLiteral(
            "UPDATE PEDIDOC SET CODVENDEDOR = :V, DATAPEDIDO = COALESCE(:D, DATAPEDIDO), OBSERVACAO = :O, "
            "OBSERVACAO1 = :O1, CODPRAZO = :PZ, COMISSAO = :COM, FRETE = :FR, CODCLIENTE = :CLI, "
            "FATURADO = :F, DATAFATURA = :DF, DATAENTREGA = COALESCE(:DE, DATAENTREGA), HORAENTREGA = :HE, "
            "VLRACRESCIMO = 0, TOTALPEDIDO = :TOT, DESCONTOVLR = :DV, DESCONTOPERC = 0 "
            "WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
        TCondicaoSQL({}, valoresLancamento(c)));
    q.ExecSQL();
}

void TPedidocDaoImpl::InsereCabecalhoTroca(const QString& Codempresa, const QString& Tipopedido,
                                           const QString& Codpedido, const QString& Codcliente)
{
    Consulta(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) VALUES "
                            "(:E, :T, :P, :C, 'N')"),
             TCondicaoSQL({}, ChavePedido(Codempresa, Tipopedido, Codpedido, {{QStringLiteral("C"), Codcliente}})))
        .ExecSQL();
}

void TPedidocDaoImpl::AtualizaPedidoTroca(const TCabecalhoLancamento& c)
{
    TSQLQuery& q = Consulta(
        QStringLiteral("UPDATE PEDIDOC SET DATAPEDIDO = :D, CODPRAZO = :PZ, CODVENDEDOR = :V, CODOPER = :OP, "
                       "COMISSAO = :COM, FRETE = 0, DESCONTOVLR = 0, DESCONTOPERC = 0, DESCPERCTROCA = 0, "
                       "VLRACRESCIMO = 0, CODPEDIDOVENDA = :VENDA, CODPEDIDOORIGINAL = :ORIG, FATURADO = :F, "
                       "DATAFATURA = :DF, USUARIO = :U, HORA = :H WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                       "CODPEDIDO = :P"),
        TCondicaoSQL({}, ChavePedido(c.Codempresa, c.Tipopedido, c.Codpedido,
                                     {{QStringLiteral("D"), c.Datapedido}, {QStringLiteral("PZ"), c.Codprazo},
                                      {QStringLiteral("V"), c.Codvendedor}, {QStringLiteral("OP"), c.Codoper},
                                      {QStringLiteral("COM"), c.Comissao}, {QStringLiteral("VENDA"), c.Codpedidovenda},
                                      {QStringLiteral("ORIG"), c.Codpedidooriginal}, {QStringLiteral("F"), c.Faturado},
                                      {QStringLiteral("DF"), c.Datafatura}, {QStringLiteral("U"), c.Usuario},
                                      {QStringLiteral("H"), c.Hora}})));
    q.ExecSQL();
}

int TPedidocDaoImpl::AtualizaTrocaDaVenda(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codpedido, const QString& Codpedidotroca,
                                          double Descontotroca, double Descperctroca)
{
    TSQLQuery& q = Consulta(QStringLiteral("UPDATE PEDIDOC SET CODPEDIDOTROCA = :TR, DESCONTOTROCA = :DT, "
                                           "DESCPERCTROCA = :DP WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                                           "CODPEDIDO = :P"),
                            TCondicaoSQL({}, ChavePedido(Codempresa, Tipopedido, Codpedido,
                                                         {{QStringLiteral("TR"), Codpedidotroca},
                                                          {QStringLiteral("DT"), Descontotroca},
                                                          {QStringLiteral("DP"), Descperctroca}})));
    q.ExecSQL();
    return q.RowsAffected();
}

void TPedidocDaoImpl::TotalizaPedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                     const QString& Codcliente)
{
    Consulta(QStringLiteral("EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI (:E, :T, :P, :C)"),
             TCondicaoSQL({}, ChavePedido(Codempresa, Tipopedido, Codpedido, {{QStringLiteral("C"), Codcliente}})))
        .ExecSQL();
}

std::optional<QPair<QVariant, QVariant>> TPedidocDaoImpl::DatasDoPedido(const QString& Codempresa,
                                                                        const QString& Tipopedido,
                                                                        const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT DATAFATURA, DATAPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                              "AND "
                              "CODPEDIDO = :P");
    VinculaChavePedido(q, Codempresa, Tipopedido, Codpedido);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return qMakePair(q.FieldByName(QStringLiteral("DATAFATURA")).AsVariant(),
                     q.FieldByName(QStringLiteral("DATAPEDIDO")).AsVariant());
}

std::optional<QPair<QString, QString>> TPedidocDaoImpl::FaturadoETroca(const QString& Codempresa,
                                                                       const QString& Tipopedido,
                                                                       const QString& Codpedido)
{
    TSQLQuery cab(conexao_);
    cab.SQL() << QStringLiteral("SELECT FATURADO, CODPEDIDOTROCA FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = "
                                ":T "
                                "AND CODPEDIDO = :P");
    VinculaChavePedido(cab, Codempresa, Tipopedido, Codpedido);
    cab.Open();
    if (cab.IsEmpty())
        return std::nullopt;
    return qMakePair(cab.FieldByName(QStringLiteral("FATURADO")).AsString(),
                     cab.FieldByName(QStringLiteral("CODPEDIDOTROCA")).AsString());
}

void TPedidocDaoImpl::AbrePedidoValido(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido,
                                       const QString& Codpedido)
{
    Query.SQL() << QStringLiteral(
        "SELECT CODCLIENTE, CODVENDEDOR, CODPRAZO, DATAPEDIDO, OBSERVACAO, OBSERVACAO1, COMISSAO, FRETE, "
        "FATURADO, DESCONTOPERC, DESCONTOVLR, CODPEDIDOTROCA FROM PEDIDOC WHERE CODEMPRESA = :E AND "
        "TIPOPEDIDO = :T AND CODPEDIDO = :P AND COALESCE(FATURADO, 'N') <> 'X'");
    VinculaChavePedido(Query, Codempresa, Tipopedido, Codpedido);
    Query.Open();
}

void TPedidocDaoImpl::ExcluiCabecalho(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    Consulta(QStringLiteral("DELETE FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
             TCondicaoSQL({}, ChavePedido(Codempresa, Tipopedido, Codpedido)))
        .ExecSQL();
}

void TPedidocDaoImpl::MarcaExcluido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                    const QString& Codcliente)
{
    Consulta(QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'X' WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                            "CODPEDIDO = :P AND CODCLIENTE = :C"),
             TCondicaoSQL({}, ChavePedido(Codempresa, Tipopedido, Codpedido, {{QStringLiteral("C"), Codcliente}})))
        .ExecSQL();
}

void TPedidocDaoImpl::AtualizaObservacao(const QString& Codempresa, const QString& Codpedido,
                                         const QString& Tipopedido, const QString& Observacao)
{
    atualizaObservacao(TObservacao::Observacao, Codempresa, Codpedido, Tipopedido, Observacao);
}

void TPedidocDaoImpl::AtualizaObservacao1(const QString& Codempresa, const QString& Codpedido,
                                          const QString& Tipopedido, const QString& Observacao)
{
    atualizaObservacao(TObservacao::Observacao1, Codempresa, Codpedido, Tipopedido, Observacao);
}

void TPedidocDaoImpl::atualizaObservacao(TObservacao Coluna, const QString& Codempresa, const QString& Codpedido,
                                         const QString& Tipopedido, const QString& Observacao)
{
    const QString texto =
        Coluna == TObservacao::Observacao1
            ? QStringLiteral("UPDATE PEDIDOC SET OBSERVACAO1 = :O WHERE CODEMPRESA = :E AND CODPEDIDO = :P AND "
                             "TIPOPEDIDO = :T")
            : QStringLiteral("UPDATE PEDIDOC SET OBSERVACAO = :O WHERE CODEMPRESA = :E AND CODPEDIDO = :P AND "
                             "TIPOPEDIDO = :T");
    Consulta(texto, TCondicaoSQL({}, ChavePedido(Codempresa, Tipopedido, Codpedido,
                                                 {{QStringLiteral("O"), Observacao}})))
        .ExecSQL();
}

std::optional<QPair<QString, QString>> TPedidocDaoImpl::LimitesLancamentosPeriodo(const QString& Codempresa,
                                                                                  const QDateTime& Inicio,
                                                                                  const QDateTime& Fim)
{
    TSQLQuery& limites = Consulta(QStringLiteral("SELECT MIN(CODPEDIDO), MAX(CODPEDIDO) FROM PEDIDOC WHERE "
                                                 "CODEMPRESA = :E AND TIPOPEDIDO = '55' AND DATAPEDIDO BETWEEN :DI AND "
                                                 ":DF"),
                                  TCondicaoSQL({}, {{QStringLiteral("E"), Codempresa},
                                                    {QStringLiteral("DI"), Inicio},
                                                    {QStringLiteral("DF"), Fim}}));
    limites.Open();
    std::optional<QPair<QString, QString>> r;
    if (!limites.IsEmpty())
        r = qMakePair(limites.Fields(0).AsString(), limites.Fields(1).AsString());
    limites.Close();
    return r;
}

std::optional<QString> TPedidocDaoImpl::CopiaFaturada(const QString& Codempresa, const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' "
                              "AND CODPEDIDOORIGINAL = :P AND CODPEDIDO <> :P AND FATURADO = 'S'");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("CODPEDIDO")).AsString();
}

std::optional<TPedidocDaoImpl::TUsoRegistro> TPedidocDaoImpl::UsoDoRegistro(const QString& Codempresa,
                                                                            const QString& Tipopedido,
                                                                            const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT REGISTROEMUSO, USADOPOR, APLICATIVOUSANDOREGISTRO, NOMEMAQUINA, USUARIOWINDOWS "
                              "FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P");
    VinculaChavePedido(q, Codempresa, Tipopedido, Codpedido);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    const auto s = [&](const char* Campo) { return q.FieldByName(QString::fromLatin1(Campo)).AsString(); };
    return TUsoRegistro{s("REGISTROEMUSO"), s("USADOPOR"), s("APLICATIVOUSANDOREGISTRO"), s("NOMEMAQUINA"),
                        s("USUARIOWINDOWS")};
}

int TPedidocDaoImpl::MarcaEmUsoSaida(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                     const QString& Usuario, const QString& Maquina, const QString& UsuarioWindows)
{
    return db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOC SET REGISTROEMUSO = 'S', USADOPOR = :U, "
                                                    "APLICATIVOUSANDOREGISTRO = 'SAIDADEPEDIDOS', NOMEMAQUINA = :M, "
                                                    "USUARIOWINDOWS = :W WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                                                    "AND CODPEDIDO = :P AND COALESCE(REGISTROEMUSO, 'N') <> 'S'"),
                                     ChavePedido(Codempresa, Tipopedido, Codpedido,
                                                 {{QStringLiteral("U"), Usuario}, {QStringLiteral("M"), Maquina},
                                                  {QStringLiteral("W"), UsuarioWindows}}));
}

void TPedidocDaoImpl::LiberaEmUsoSaida(const QString& Codempresa, const QString& Tipopedido,
                                       const QString& Codpedido, const QString& Usuario)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOC SET REGISTROEMUSO = 'N', USADOPOR = NULL, "
                                             "APLICATIVOUSANDOREGISTRO = NULL, NOMEMAQUINA = NULL, USUARIOWINDOWS = "
                                             "NULL WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND "
                                             "USADOPOR = :U"),
                              ChavePedido(Codempresa, Tipopedido, Codpedido, {{QStringLiteral("U"), Usuario}}));
}

void TPedidocDaoImpl::MarcaVendidoFaturado(const QString& Codempresa, const QString& Codpedido, const QDateTime& Data)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'S', DATAFATURA = COALESCE(DATAFATURA, "
                                             ":D) WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND CODPEDIDO = :P"),
                              {{QStringLiteral("D"), Data}, {QStringLiteral("E"), Codempresa},
                               {QStringLiteral("P"), Codpedido}});
}

void TPedidocDaoImpl::AtualizaPedidosSaida(const QString& Codempresa, const QString& Codautorizacao,
                                           const QString& PedidosSaida)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOC SET PEDIDOSSAIDA = :PS WHERE CODEMPRESA = :E AND "
                                             "TIPOPEDIDO = '66' AND CODPEDIDO = :A"),
                              {{QStringLiteral("PS"), PedidosSaida}, {QStringLiteral("E"), Codempresa},
                               {QStringLiteral("A"), Codautorizacao}});
}

void TPedidocDaoImpl::TotalizaAutorizacao(const QString& Codempresa, const QString& Codautorizacao,
                                          const QString& Codcliente)
{
    db::ExecutarSql(conexao_, QStringLiteral("EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI(:E, '66', :A, :C)"),
                              {{QStringLiteral("E"), Codempresa}, {QStringLiteral("A"), Codautorizacao},
                               {QStringLiteral("C"), Codcliente}});
}

void TPedidocDaoImpl::InsereAutorizacao(const TCabecalhoAutorizacao& Cabecalho)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPRAZO, "
                                   "FATURADO, CODOPER, PLACATRANSP, CODTRANSPT, NOMETRANSP, DATAPEDIDO, DATAENTREGA, "
                                   "DATAFATURA, DESCONTOVLR, DESCONTOPERC, VLRACRESCIMO, OBSERVACAO1, CODVENDEDOR, "
                                   "LANCAMENTO_SAIDA_DAVPV) VALUES (:E, '66', :A, :C, '000', 'S', :OP, :PL, :TR, "
                                   ":NT, :D, :D, :D, 0, 0, 0, :OBS, :V, :LS)"),
                    valoresAutorizacao(Cabecalho)
                        + db::ValoresSql{
                            {QStringLiteral("C"), Cabecalho.Codcliente},
                            {QStringLiteral("LS"), Cabecalho.LancamentoSaidaDav ? QVariant(1) : QVariant()}});
}

void TPedidocDaoImpl::AtualizaAutorizacao(const TCabecalhoAutorizacao& Cabecalho)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOC SET CODOPER = :OP, PLACATRANSP = :PL, CODTRANSPT = :TR, "
                                   "NOMETRANSP = :NT, DATAENTREGA = :D, DATAPEDIDO = :D, DATAFATURA = :D, "
                                   "OBSERVACAO1 = :OBS, CODVENDEDOR = :V, FATURADO = 'S' WHERE CODEMPRESA = :E AND "
                                   "TIPOPEDIDO = '66' AND CODPEDIDO = :A"),
                    valoresAutorizacao(Cabecalho));
}

std::optional<QPair<QDateTime, QString>> TPedidocDaoImpl::DataEClienteAutorizacao(const QString& Codempresa,
                                                                                  const QString& Codautorizacao)
{
    TSQLQuery h(conexao_);
    h.SQL() << QStringLiteral("SELECT DATAPEDIDO, CODCLIENTE FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' "
                              "AND CODPEDIDO = :A");
    h.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    h.ParamByName(QStringLiteral("A")).SetAsString(Codautorizacao);
    h.Open();
    if (h.IsEmpty())
        return std::nullopt;
    return qMakePair(h.FieldByName(QStringLiteral("DATAPEDIDO")).AsDateTime(),
                     h.FieldByName(QStringLiteral("CODCLIENTE")).AsString());
}

void TPedidocDaoImpl::MarcaAutorizacaoExcluida(const QString& Codempresa, const QString& Codautorizacao)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'X' WHERE CODEMPRESA = :E AND "
                                             "TIPOPEDIDO = '66' AND CODPEDIDO = :A"),
                              {{QStringLiteral("E"), Codempresa}, {QStringLiteral("A"), Codautorizacao}});
}

void TPedidocDaoImpl::ExcluiAutorizacao(const QString& Codempresa, const QString& Codautorizacao)
{
    db::ExecutarSql(conexao_, QStringLiteral("DELETE FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND "
                                             "CODPEDIDO = :A"),
                              {{QStringLiteral("E"), Codempresa}, {QStringLiteral("A"), Codautorizacao}});
}

void TPedidocDaoImpl::AbreAutorizacao(TSQLQuery& Query, const QString& Codempresa, const QString& Codautorizacao)
{
    Query.SQL() << QStringLiteral(
        "SELECT * FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND CODPEDIDO = :A");
    Query.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    Query.ParamByName(QStringLiteral("A")).SetAsString(Codautorizacao);
    Query.Open();
}

std::optional<QPair<int, QString>> TPedidocDaoImpl::ImpressoesAutorizacao(const QString& Codempresa,
                                                                          const QString& Codautorizacao)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT VEZESIMPRESSO, CODCLIENTE FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = "
                              "'66' AND CODPEDIDO = :P");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("P")).SetAsString(Codautorizacao);
    q.Open();
    std::optional<QPair<int, QString>> r;
    if (!q.IsEmpty())
        r = qMakePair(q.Fields(0).AsInteger(), q.Fields(1).AsString());
    q.Close();
    return r;
}

int TPedidocDaoImpl::ImportadosNoEcf(const QString& Tipopedido, const QString& Codpedido, const QString& Codempresa)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT COUNT(*) FROM PEDIDOC WHERE TIPOPEDIDOIMPORTADO = :T "
                                                      "AND CODPEDIDOIMPORTADO = :C AND CODEMPRESAIMPORTADO = :E AND "
                                                      "TIPOPEDIDO = '56' AND FATURADO = 'S'"),
                                       {{QStringLiteral("T"), Tipopedido}, {QStringLiteral("C"), Codpedido},
                                        {QStringLiteral("E"), Codempresa}}).toInt();
}

bool TPedidocDaoImpl::ExisteDevolucaoDoPedido(const QString& Codpedido, const QString& Tipopedido,
                                              const QString& Codempresa, const QString& Codcliente)
{
    return !db::PrimeiroValor(conexao_, QStringLiteral("SELECT 1 FROM PEDIDOC WHERE CODPEDIDODEVOLUCAO = :C AND "
                                                       "TIPOPEDIDODEVOLUCAO = :T AND CODEMPRESA = :E AND CODCLIENTE "
                                                       "= :CLI ROWS 1"),
                                        {{QStringLiteral("C"), Codpedido}, {QStringLiteral("T"), Tipopedido},
                                         {QStringLiteral("E"), Codempresa},
                                         {QStringLiteral("CLI"), Codcliente}}).isNull();
}

std::optional<QPair<QString, QString>> TPedidocDaoImpl::OperacaoEDevolucao(const QString& Codpedido,
                                                                           const QString& Tipopedido,
                                                                           const QString& Codcliente,
                                                                           const QString& Codempresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT P.CODOPER, P.CODPEDIDODEVOLUCAO FROM PEDIDOC P")
            << QStringLiteral("WHERE P.CODPEDIDO = :C AND P.TIPOPEDIDO = :T AND P.CODCLIENTE = :CLI AND "
                              "P.CODEMPRESA = :E");
    q.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("CLI")).SetAsString(Codcliente);
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return qMakePair(q.FieldByName(QStringLiteral("CODOPER")).AsString(),
                     q.FieldByName(QStringLiteral("CODPEDIDODEVOLUCAO")).AsString());
}

QVariant TPedidocDaoImpl::PedidoComplementar(const QString& Numnf, const QString& Codempresa)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT CODPEDIDO FROM PEDIDOC WHERE NUMNFORIGCOMPL = :N AND "
                                                      "TIPOPEDIDO = '51' AND CODEMPRESA = :E AND FATURADO = 'S'"),
                                       {{QStringLiteral("N"), Numnf}, {QStringLiteral("E"), Codempresa}});
}

QStringList TPedidocDaoImpl::Pedidinhos(const QString& Codempresa, const QString& Tipopedido,
                                        const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                              "AND PEDIDOCLIENTE = :C AND FATURADO IS NOT NULL");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    q.Open();
    QStringList codigos;
    for (; !q.Eof(); q.Next())
        codigos << q.FieldByName(QStringLiteral("CODPEDIDO")).AsString();
    return codigos;
}

QVariant TPedidocDaoImpl::DataFaturaDoPedido(const QString& Codempresa, const QString& Tipopedido,
                                             const QString& Codpedido)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT DATAFATURA FROM PEDIDOC WHERE CODEMPRESA = :E AND "
                                                      "TIPOPEDIDO = :T AND CODPEDIDO = :C"),
                                       {{QStringLiteral("E"), Codempresa}, {QStringLiteral("T"), Tipopedido},
                                        {QStringLiteral("C"), Codpedido}});
}

QVariant TPedidocDaoImpl::SaldoMangaDoPedido(const QString& Codpedido)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT FIRST 1 VALORSALDOMANGA FROM PEDIDOC WHERE CODPEDIDO "
                                                      "= :C"),
                                       {{QStringLiteral("C"), Codpedido}});
}

std::optional<TPedidocDaoImpl::TOrcamentoDaVenda> TPedidocDaoImpl::OrcamentoDaVenda(const QString& Codempresa,
                                                                                    const QString& Codpedido,
                                                                                    const QString& Tipopedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT Q.TIPOPEDIDO, Q.CODPEDIDO,")
            << QStringLiteral("  (SELECT COUNT(*) FROM PEDIDOC X WHERE X.CODEMPRESA = Q.CODEMPRESA")
            << QStringLiteral("   AND X.CODPEDIDOIMPORTADO = Q.CODPEDIDO AND X.TIPOPEDIDOIMPORTADO = Q.TIPOPEDIDO) AS "
                              "IMPORTADORES")
            << QStringLiteral("FROM PEDIDOC P JOIN PEDIDOC Q ON Q.CODEMPRESA = P.CODEMPRESA")
            << QStringLiteral("  AND Q.CODPEDIDO = P.CODPEDIDOIMPORTADO AND Q.TIPOPEDIDO = P.TIPOPEDIDOIMPORTADO AND "
                              "Q.TIPODAV = 'O'")
            << QStringLiteral("WHERE P.CODEMPRESA = :E AND P.CODPEDIDO = :C AND P.TIPOPEDIDO = :T");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    TOrcamentoDaVenda o{q.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString(),
                        q.FieldByName(QStringLiteral("CODPEDIDO")).AsString(),
                        q.FieldByName(QStringLiteral("IMPORTADORES")).AsInteger()};
    q.Close();
    return o;
}

void TPedidocDaoImpl::ReabreOrcamentoDaVenda(const QString& Codempresa, const QString& Codpedido)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'N' WHERE CODEMPRESA = :E AND CODPEDIDO "
                                             "= :C AND TIPOPEDIDO = '55' AND TIPODAV = 'O'"),
                              {{QStringLiteral("E"), Codempresa}, {QStringLiteral("C"), Codpedido}});
}

QVariant TPedidocDaoImpl::ImportadoDoControle(const QString& Codpedido)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT CODPEDIDOIMPORTADO FROM PEDIDOC WHERE TIPOPEDIDO = "
                                                      "'51' AND CODPEDIDO = :C"),
                                       {{QStringLiteral("C"), Codpedido}});
}

QVariant TPedidocDaoImpl::ImportadoDoControleDaFilial(const QString& Codempresa, const QString& Codpedido)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT CODPEDIDOIMPORTADO FROM PEDIDOC WHERE CODEMPRESA = :E "
                                                      "AND TIPOPEDIDO = '51' AND CODPEDIDO = :C"),
                                       {{QStringLiteral("E"), Codempresa}, {QStringLiteral("C"), Codpedido}});
}

QVariant TPedidocDaoImpl::FaturadoDoImportador(const QString& Codpedido)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT FIRST 1 FATURADO FROM PEDIDOC WHERE "
                                                      "CODPEDIDOIMPORTADO = :C"),
                                       {{QStringLiteral("C"), Codpedido}});
}

void TPedidocDaoImpl::ReiniciaEntrega(const QString& Codpedido)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOC SET CODCONTENTREGA = '', STATUSPEDIDO = '', CONFERIDO "
                                             "= 'N' WHERE CODPEDIDO = :C"),
                              {{QStringLiteral("C"), Codpedido}});
}

void TPedidocDaoImpl::IncrementaVezesImpresso(const QString& Codempresa, const QString& Tipopedido,
                                              const QString& Codpedido, const QString& Codcliente)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOC SET VEZESIMPRESSO = COALESCE(VEZESIMPRESSO, 0) + 1 "
                                             "WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND "
                                             "CODCLIENTE = :C"),
                              ChavePedido(Codempresa, Tipopedido, Codpedido, {{QStringLiteral("C"), Codcliente}}));
}
