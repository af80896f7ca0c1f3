// The order header DAO's statements for the counter orders, their exchange
// orders and the day's totals.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/pedidos/pedido/pedidoc_dao.h"

QVariant TPedidocDaoImpl::MaiorCodigoPedido(const QString& Codempresa, const QString& Tipopedido)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT MAX(CODPEDIDO) FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = "
                                           ":T"),
                            TCondicaoSQL({}, {{QStringLiteral("E"), Codempresa}, {QStringLiteral("T"), Tipopedido}}));
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return v;
}

QVariant TPedidocDaoImpl::MaiorCodigoDoTipo(const QString& Tipopedido, const QString& Codempresa)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT MAX(CODPEDIDO) FROM PEDIDOC WHERE TIPOPEDIDO = :T AND CODEMPRESA = "
                                           ":E"),
                            TCondicaoSQL({}, {{QStringLiteral("T"), Tipopedido}, {QStringLiteral("E"), Codempresa}}));
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return v;
}

bool TPedidocDaoImpl::ExistePedidoValido(const QString& Codempresa, const QString& Tipopedido,
                                         const QString& Codpedido)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND "
                                           "TIPOPEDIDO = :T AND CODPEDIDO = :P AND COALESCE(FATURADO, 'N') <> 'X'"),
                            TCondicaoSQL({}, {{QStringLiteral("E"), Codempresa},
                                              {QStringLiteral("T"), Tipopedido},
                                              {QStringLiteral("P"), Codpedido}}));
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return !v.isNull();
}

bool TPedidocDaoImpl::ExisteCabecalho(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    TSQLQuery& q = Consulta(
        QStringLiteral("SELECT 1 FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
        TCondicaoSQL({}, {{QStringLiteral("E"), Codempresa},
                          {QStringLiteral("T"), Tipopedido},
                          {QStringLiteral("P"), Codpedido}}));
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return !v.isNull();
}

QVariant TPedidocDaoImpl::ClienteDoPedido(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codpedido)
{
    TSQLQuery& q = Consulta(
        QStringLiteral("SELECT CODCLIENTE FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
        TCondicaoSQL({}, {{QStringLiteral("E"), Codempresa},
                          {QStringLiteral("T"), Tipopedido},
                          {QStringLiteral("P"), Codpedido}}));
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return v;
}

QVariant TPedidocDaoImpl::VezesImpressoPedido(const QString& Codempresa, const QString& Tipopedido,
                                              const QString& Codpedido)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT VEZESIMPRESSO FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = "
                                           ":T "
                                           "AND CODPEDIDO = :P"),
                            TCondicaoSQL({}, {{QStringLiteral("E"), Codempresa},
                                              {QStringLiteral("T"), Tipopedido},
                                              {QStringLiteral("P"), Codpedido}}));
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return v;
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
        TCondicaoSQL({}, {{QStringLiteral("E"), c.Codempresa},
                          {QStringLiteral("T"), c.Tipopedido},
                          {QStringLiteral("P"), c.Codpedido},
                          {QStringLiteral("CLI"), c.Codcliente},
                          {QStringLiteral("D"), c.Datapedido},
                          {QStringLiteral("PZ"), c.Codprazo},
                          {QStringLiteral("F"), c.Faturado},
                          {QStringLiteral("V"), c.Codvendedor},
                          {QStringLiteral("COM"), c.Comissao},
                          {QStringLiteral("O1"), c.Observacao1},
                          {QStringLiteral("O"), c.Observacao},
                          {QStringLiteral("OP"), c.Codoper},
                          {QStringLiteral("DF"), c.Datafatura},
                          {QStringLiteral("FR"), c.Frete},
                          {QStringLiteral("DV"), c.Descontovlr},
                          {QStringLiteral("DE"), c.Dataentrega},
                          {QStringLiteral("HE"), c.Horaentrega},
                          {QStringLiteral("TOT"), c.Totalpedido},
                          {QStringLiteral("CLI2"), c.Codcliente2},
                          {QStringLiteral("U"), c.Usuario},
                          {QStringLiteral("H"), c.Hora}}));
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
        TCondicaoSQL({}, {{QStringLiteral("V"), c.Codvendedor},
                          {QStringLiteral("D"), c.Datapedido},
                          {QStringLiteral("O"), c.Observacao},
                          {QStringLiteral("O1"), c.Observacao1},
                          {QStringLiteral("PZ"), c.Codprazo},
                          {QStringLiteral("COM"), c.Comissao},
                          {QStringLiteral("FR"), c.Frete},
                          {QStringLiteral("CLI"), c.Codcliente},
                          {QStringLiteral("F"), c.Faturado},
                          {QStringLiteral("DF"), c.Datafatura},
                          {QStringLiteral("DE"), c.Dataentrega},
                          {QStringLiteral("HE"), c.Horaentrega},
                          {QStringLiteral("TOT"), c.Totalpedido},
                          {QStringLiteral("DV"), c.Descontovlr},
                          {QStringLiteral("E"), c.Codempresa},
                          {QStringLiteral("T"), c.Tipopedido},
                          {QStringLiteral("P"), c.Codpedido}}));
    q.ExecSQL();
}

void TPedidocDaoImpl::InsereCabecalhoTroca(const QString& Codempresa, const QString& Tipopedido,
                                           const QString& Codpedido, const QString& Codcliente)
{
    TSQLQuery& q = Consulta(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                           "FATURADO) VALUES (:E, :T, :P, :C, 'N')"),
                            TCondicaoSQL({}, {{QStringLiteral("E"), Codempresa},
                                              {QStringLiteral("T"), Tipopedido},
                                              {QStringLiteral("P"), Codpedido},
                                              {QStringLiteral("C"), Codcliente}}));
    q.ExecSQL();
}

void TPedidocDaoImpl::AtualizaPedidoTroca(const TCabecalhoLancamento& c)
{
    TSQLQuery& q = Consulta(
        QStringLiteral("UPDATE PEDIDOC SET DATAPEDIDO = :D, CODPRAZO = :PZ, CODVENDEDOR = :V, CODOPER = :OP, "
                       "COMISSAO = :COM, FRETE = 0, DESCONTOVLR = 0, DESCONTOPERC = 0, DESCPERCTROCA = 0, "
                       "VLRACRESCIMO = 0, CODPEDIDOVENDA = :VENDA, CODPEDIDOORIGINAL = :ORIG, FATURADO = :F, "
                       "DATAFATURA = :DF, USUARIO = :U, HORA = :H WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                       "CODPEDIDO = :P"),
        TCondicaoSQL({}, {{QStringLiteral("D"), c.Datapedido},
                          {QStringLiteral("PZ"), c.Codprazo},
                          {QStringLiteral("V"), c.Codvendedor},
                          {QStringLiteral("OP"), c.Codoper},
                          {QStringLiteral("COM"), c.Comissao},
                          {QStringLiteral("VENDA"), c.Codpedidovenda},
                          {QStringLiteral("ORIG"), c.Codpedidooriginal},
                          {QStringLiteral("F"), c.Faturado},
                          {QStringLiteral("DF"), c.Datafatura},
                          {QStringLiteral("U"), c.Usuario},
                          {QStringLiteral("H"), c.Hora},
                          {QStringLiteral("E"), c.Codempresa},
                          {QStringLiteral("T"), c.Tipopedido},
                          {QStringLiteral("P"), c.Codpedido}}));
    q.ExecSQL();
}

int TPedidocDaoImpl::AtualizaTrocaDaVenda(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codpedido, const QString& Codpedidotroca,
                                          double Descontotroca, double Descperctroca)
{
    TSQLQuery& q = Consulta(QStringLiteral("UPDATE PEDIDOC SET CODPEDIDOTROCA = :TR, DESCONTOTROCA = :DT, "
                                           "DESCPERCTROCA = :DP WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                                           "CODPEDIDO = :P"),
                            TCondicaoSQL({}, {{QStringLiteral("TR"), Codpedidotroca},
                                              {QStringLiteral("DT"), Descontotroca},
                                              {QStringLiteral("DP"), Descperctroca},
                                              {QStringLiteral("E"), Codempresa},
                                              {QStringLiteral("T"), Tipopedido},
                                              {QStringLiteral("P"), Codpedido}}));
    q.ExecSQL();
    return q.RowsAffected();
}

void TPedidocDaoImpl::TotalizaPedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                     const QString& Codcliente)
{
    TSQLQuery& q = Consulta(QStringLiteral("EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI (:E, :T, :P, :C)"),
                            TCondicaoSQL({}, {{QStringLiteral("E"), Codempresa},
                                              {QStringLiteral("T"), Tipopedido},
                                              {QStringLiteral("P"), Codpedido},
                                              {QStringLiteral("C"), Codcliente}}));
    q.ExecSQL();
}

std::optional<QPair<QVariant, QVariant>> TPedidocDaoImpl::DatasDoPedido(const QString& Codempresa,
                                                                        const QString& Tipopedido,
                                                                        const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT DATAFATURA, DATAPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                              "AND "
                              "CODPEDIDO = :P");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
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
    cab.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    cab.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    cab.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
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
    Query.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    Query.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    Query.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    Query.Open();
}

void TPedidocDaoImpl::ExcluiCabecalho(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    TSQLQuery& q = Consulta(
        QStringLiteral("DELETE FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
        TCondicaoSQL({}, {{QStringLiteral("E"), Codempresa},
                          {QStringLiteral("T"), Tipopedido},
                          {QStringLiteral("P"), Codpedido}}));
    q.ExecSQL();
}

void TPedidocDaoImpl::MarcaExcluido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                    const QString& Codcliente)
{
    TSQLQuery& q = Consulta(QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'X' WHERE CODEMPRESA = :E AND TIPOPEDIDO = "
                                           ":T "
                                           "AND CODPEDIDO = :P AND CODCLIENTE = :C"),
                            TCondicaoSQL({}, {{QStringLiteral("E"), Codempresa},
                                              {QStringLiteral("T"), Tipopedido},
                                              {QStringLiteral("P"), Codpedido},
                                              {QStringLiteral("C"), Codcliente}}));
    q.ExecSQL();
}

void TPedidocDaoImpl::AtualizaObservacao(const QString& Codempresa, const QString& Codpedido,
                                         const QString& Tipopedido, const QString& Observacao)
{
    TSQLQuery& q = Consulta(QStringLiteral("UPDATE PEDIDOC SET OBSERVACAO = :O WHERE CODEMPRESA = :E AND CODPEDIDO = "
                                           ":P "
                                           "AND TIPOPEDIDO = :T"),
                            TCondicaoSQL({}, {{QStringLiteral("O"), Observacao},
                                              {QStringLiteral("E"), Codempresa},
                                              {QStringLiteral("P"), Codpedido},
                                              {QStringLiteral("T"), Tipopedido}}));
    q.ExecSQL();
}

void TPedidocDaoImpl::AtualizaObservacao1(const QString& Codempresa, const QString& Codpedido,
                                          const QString& Tipopedido, const QString& Observacao)
{
    TSQLQuery& q = Consulta(QStringLiteral("UPDATE PEDIDOC SET OBSERVACAO1 = :O WHERE CODEMPRESA = :E AND CODPEDIDO = "
                                           ":P "
                                           "AND TIPOPEDIDO = :T"),
                            TCondicaoSQL({}, {{QStringLiteral("O"), Observacao},
                                              {QStringLiteral("E"), Codempresa},
                                              {QStringLiteral("P"), Codpedido},
                                              {QStringLiteral("T"), Tipopedido}}));
    q.ExecSQL();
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
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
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
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE PEDIDOC SET REGISTROEMUSO = 'S', USADOPOR = :U, APLICATIVOUSANDOREGISTRO = "
                              "'SAIDADEPEDIDOS', NOMEMAQUINA = :M, USUARIOWINDOWS = :W WHERE CODEMPRESA = :E AND "
                              "TIPOPEDIDO = :T AND CODPEDIDO = :P AND COALESCE(REGISTROEMUSO, 'N') <> 'S'");
    q.ParamByName(QStringLiteral("U")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("M")).SetAsString(Maquina);
    q.ParamByName(QStringLiteral("W")).SetAsString(UsuarioWindows);
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    q.ExecSQL();
    return q.RowsAffected();
}

void TPedidocDaoImpl::LiberaEmUsoSaida(const QString& Codempresa, const QString& Tipopedido,
                                       const QString& Codpedido, const QString& Usuario)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE PEDIDOC SET REGISTROEMUSO = 'N', USADOPOR = NULL, APLICATIVOUSANDOREGISTRO = "
                              "NULL, NOMEMAQUINA = NULL, USUARIOWINDOWS = NULL WHERE CODEMPRESA = :E AND TIPOPEDIDO = "
                              ":T AND CODPEDIDO = :P AND USADOPOR = :U");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("U")).SetAsString(Usuario);
    q.ExecSQL();
}

void TPedidocDaoImpl::MarcaVendidoFaturado(const QString& Codempresa, const QString& Codpedido, const QDateTime& Data)
{
    TSQLQuery u(conexao_);
    u.SQL() << QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'S', DATAFATURA = COALESCE(DATAFATURA, :D) "
                              "WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND CODPEDIDO = :P");
    u.ParamByName(QStringLiteral("D")).SetAsDateTime(Data);
    u.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    u.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    u.ExecSQL();
}

void TPedidocDaoImpl::AtualizaPedidosSaida(const QString& Codempresa, const QString& Codautorizacao,
                                           const QString& PedidosSaida)
{
    TSQLQuery u(conexao_);
    u.SQL() << QStringLiteral("UPDATE PEDIDOC SET PEDIDOSSAIDA = :PS WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' "
                              "AND CODPEDIDO = :A");
    u.ParamByName(QStringLiteral("PS")).SetAsString(PedidosSaida);
    u.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    u.ParamByName(QStringLiteral("A")).SetAsString(Codautorizacao);
    u.ExecSQL();
}

void TPedidocDaoImpl::TotalizaAutorizacao(const QString& Codempresa, const QString& Codautorizacao,
                                          const QString& Codcliente)
{
    TSQLQuery t(conexao_);
    t.SQL() << QStringLiteral("EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI(:E, '66', :A, :C)");
    t.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    t.ParamByName(QStringLiteral("A")).SetAsString(Codautorizacao);
    t.ParamByName(QStringLiteral("C")).SetAsString(Codcliente);
    t.ExecSQL();
}

void TPedidocDaoImpl::InsereAutorizacao(const TCabecalhoAutorizacao& Cabecalho)
{
    TSQLQuery c(conexao_);
    c.SQL() << QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPRAZO, FATURADO, "
                              "CODOPER, PLACATRANSP, CODTRANSPT, NOMETRANSP, DATAPEDIDO, DATAENTREGA, DATAFATURA, "
                              "DESCONTOVLR, DESCONTOPERC, VLRACRESCIMO, OBSERVACAO1, CODVENDEDOR, "
                              "LANCAMENTO_SAIDA_DAVPV) "
                              "VALUES (:E, '66', :A, :C, '000', 'S', :OP, :PL, :TR, :NT, :D, :D, :D, 0, 0, 0, :OBS, "
                              ":V, "
                              ":LS)");
    c.ParamByName(QStringLiteral("E")).SetAsString(Cabecalho.Codempresa);
    c.ParamByName(QStringLiteral("A")).SetAsString(Cabecalho.Codautorizacao);
    c.ParamByName(QStringLiteral("C")).SetAsString(Cabecalho.Codcliente);
    c.ParamByName(QStringLiteral("OP")).SetAsString(Cabecalho.Codoper);
    c.ParamByName(QStringLiteral("PL")).SetAsString(Cabecalho.Placatransp);
    c.ParamByName(QStringLiteral("TR")).SetAsString(Cabecalho.Codtranspt);
    c.ParamByName(QStringLiteral("NT")).SetAsString(Cabecalho.Nometransp);
    c.ParamByName(QStringLiteral("D")).SetAsDateTime(Cabecalho.Data);
    c.ParamByName(QStringLiteral("OBS")).SetAsString(Cabecalho.Observacao1);
    c.ParamByName(QStringLiteral("V")).SetAsString(Cabecalho.Codvendedor);
    auto& ls = c.ParamByName(QStringLiteral("LS"));
    if (Cabecalho.LancamentoSaidaDav)
        ls.SetAsInteger(1);
    else
        ls.SetAsInteger(0), ls.Clear();
    c.ExecSQL();
}

void TPedidocDaoImpl::AtualizaAutorizacao(const TCabecalhoAutorizacao& Cabecalho)
{
    TSQLQuery u(conexao_);
    u.SQL() << QStringLiteral("UPDATE PEDIDOC SET CODOPER = :OP, PLACATRANSP = :PL, CODTRANSPT = :TR, NOMETRANSP = "
                              ":NT, "
                              "DATAENTREGA = :D, DATAPEDIDO = :D, DATAFATURA = :D, OBSERVACAO1 = :OBS, CODVENDEDOR = "
                              ":V, "
                              "FATURADO = 'S' WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND CODPEDIDO = :A");
    u.ParamByName(QStringLiteral("OP")).SetAsString(Cabecalho.Codoper);
    u.ParamByName(QStringLiteral("PL")).SetAsString(Cabecalho.Placatransp);
    u.ParamByName(QStringLiteral("TR")).SetAsString(Cabecalho.Codtranspt);
    u.ParamByName(QStringLiteral("NT")).SetAsString(Cabecalho.Nometransp);
    u.ParamByName(QStringLiteral("D")).SetAsDateTime(Cabecalho.Data);
    u.ParamByName(QStringLiteral("OBS")).SetAsString(Cabecalho.Observacao1);
    u.ParamByName(QStringLiteral("V")).SetAsString(Cabecalho.Codvendedor);
    u.ParamByName(QStringLiteral("E")).SetAsString(Cabecalho.Codempresa);
    u.ParamByName(QStringLiteral("A")).SetAsString(Cabecalho.Codautorizacao);
    u.ExecSQL();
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
    TSQLQuery h(conexao_);
    h.SQL() << QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'X'")
            << QStringLiteral("WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND CODPEDIDO = :A");
    h.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    h.ParamByName(QStringLiteral("A")).SetAsString(Codautorizacao);
    h.ExecSQL();
}

void TPedidocDaoImpl::ExcluiAutorizacao(const QString& Codempresa, const QString& Codautorizacao)
{
    TSQLQuery h(conexao_);
    h.SQL() << QStringLiteral("DELETE FROM PEDIDOC")
            << QStringLiteral("WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND CODPEDIDO = :A");
    h.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    h.ParamByName(QStringLiteral("A")).SetAsString(Codautorizacao);
    h.ExecSQL();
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
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM PEDIDOC WHERE TIPOPEDIDOIMPORTADO = :T AND CODPEDIDOIMPORTADO = :C "
                              "AND CODEMPRESAIMPORTADO = :E AND TIPOPEDIDO = '56' AND FATURADO = 'S'");
    q.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return v.toInt();
}

bool TPedidocDaoImpl::ExisteDevolucaoDoPedido(const QString& Codpedido, const QString& Tipopedido,
                                              const QString& Codempresa, const QString& Codcliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT 1 FROM PEDIDOC WHERE CODPEDIDODEVOLUCAO = :C AND TIPOPEDIDODEVOLUCAO = :T "
                              "AND CODEMPRESA = :E AND CODCLIENTE = :CLI ROWS 1");
    q.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("CLI")).SetAsString(Codcliente);
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return !v.isNull();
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
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODPEDIDO FROM PEDIDOC WHERE NUMNFORIGCOMPL = :N AND TIPOPEDIDO = '51' "
                              "AND CODEMPRESA = :E AND FATURADO = 'S'");
    q.ParamByName(QStringLiteral("N")).SetAsString(Numnf);
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return v;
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
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT DATAFATURA FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                              "AND CODPEDIDO = :C");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return v;
}

QVariant TPedidocDaoImpl::SaldoMangaDoPedido(const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 VALORSALDOMANGA FROM PEDIDOC WHERE CODPEDIDO = :C");
    q.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return v;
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
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'N' WHERE CODEMPRESA = :E AND CODPEDIDO = :C AND "
                              "TIPOPEDIDO = '55' AND TIPODAV = 'O'");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    q.ExecSQL();
}

QVariant TPedidocDaoImpl::ImportadoDoControle(const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODPEDIDOIMPORTADO FROM PEDIDOC WHERE TIPOPEDIDO = '51' AND CODPEDIDO = :C");
    q.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return v;
}

QVariant TPedidocDaoImpl::ImportadoDoControleDaFilial(const QString& Codempresa, const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODPEDIDOIMPORTADO FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = '51' "
                              "AND CODPEDIDO = :C");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return v;
}

QVariant TPedidocDaoImpl::FaturadoDoImportador(const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 FATURADO FROM PEDIDOC WHERE CODPEDIDOIMPORTADO = :C");
    q.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return v;
}

void TPedidocDaoImpl::ReiniciaEntrega(const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE PEDIDOC SET CODCONTENTREGA = '', STATUSPEDIDO = '', CONFERIDO = 'N' WHERE "
                              "CODPEDIDO = :C");
    q.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    q.ExecSQL();
}

void TPedidocDaoImpl::IncrementaVezesImpresso(const QString& Codempresa, const QString& Tipopedido,
                                              const QString& Codpedido, const QString& Codcliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE PEDIDOC SET VEZESIMPRESSO = COALESCE(VEZESIMPRESSO, 0) + 1 WHERE CODEMPRESA = :E "
                              "AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND CODCLIENTE = :C");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("C")).SetAsString(Codcliente);
    q.ExecSQL();
}
