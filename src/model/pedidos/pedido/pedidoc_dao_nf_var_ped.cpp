// The statements of the several-orders billing on the order headers: the
// amounts it spreads, the merged order it writes and the imported
// pre-sales it deletes. Each runs on the DAO's connection, in the caller's
// transaction.

#include "model/pedidos/pedido/pedidoc_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

void TPedidocDaoImpl::ExcluiPreVenda(const QString& CodEmpresa, const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("DELETE FROM %1 WHERE CODEMPRESA = :PCODEMPRESA AND CODPEDIDO = :PCODPEDIDO "
                              "AND TIPOPEDIDO = '55'")
                   .arg(QLatin1String("PEDIDOC"));
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    q.ExecSQL();
}

void TPedidocDaoImpl::ExcluiImportado(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente)
{
    // Two lines, as the statement was always written.
    TSQLQuery& cabecalho = Consulta(
        QStringLiteral("DELETE FROM PEDIDOC WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = '55' AND CODPEDIDO = "
                       ":PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE") +
        QLatin1Char('\n') +
        QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM NFEPEDI N WHERE N.CODEMPRESA = %1.CODEMPRESA AND N.TIPOPEDIDO = "
                       "%1.TIPOPEDIDO AND N.CODPEDIDO = %1.CODPEDIDO)")
            .arg(QStringLiteral("PEDIDOC")));
    cabecalho.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    cabecalho.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    cabecalho.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    cabecalho.ExecSQL();
}

void TPedidocDaoImpl::InsereCabecalhoAgrupado(const TCabecalhoAgrupado& Cabecalho)
{
    db::ExecutarSql(conexao_, QStringLiteral("INSERT INTO PEDIDOC (CODOPER, CODEMPRESA, CODPEDIDO, TIPOPEDIDO, "
                                             "CODCLIENTE, DATAPEDIDO, CODPRAZO, OBSERVACAO1, OBSERVACAO2, "
                                             "OBSERVACAO3, DESCONTOVLR, VLRACRESCIMO, FRETE, FATURADO, DATAFATURA, "
                                             "USUARIO, HORA, TIPOFRETE, DESCONTOPERC, CODTRANSPT) VALUES "
                                             "(:PCODOPER, :PCODEMPRESA, :PCODPEDIDO, '51', :PCODCLIENTE, :PDATA, "
                                             ":PCODPRAZO, :POBS1, :POBS2, :POBS3, :PDESCONTO, :PACRESCIMO, 0, 'S', "
                                             ":PDATAFATURA, :PUSUARIO, :PHORA, :PTIPOFRETE, 0, :PCODTRANSPT)"),
                              {{QStringLiteral("PCODOPER"), Cabecalho.CodOper},
                               {QStringLiteral("PCODEMPRESA"), Cabecalho.CodEmpresa},
                               {QStringLiteral("PCODPEDIDO"), Cabecalho.CodPedido},
                               {QStringLiteral("PCODCLIENTE"), Cabecalho.CodCliente},
                               {QStringLiteral("PDATA"), Cabecalho.Data},
                               {QStringLiteral("PCODPRAZO"), Cabecalho.CodPrazo},
                               {QStringLiteral("POBS1"), Cabecalho.Observacao1},
                               {QStringLiteral("POBS2"), Cabecalho.Observacao2},
                               {QStringLiteral("POBS3"), Cabecalho.Observacao3},
                               {QStringLiteral("PDESCONTO"), Cabecalho.Desconto},
                               {QStringLiteral("PACRESCIMO"), Cabecalho.Acrescimo},
                               {QStringLiteral("PDATAFATURA"), Cabecalho.DataFatura},
                               {QStringLiteral("PUSUARIO"), Cabecalho.Usuario},
                               {QStringLiteral("PHORA"), Cabecalho.Hora},
                               {QStringLiteral("PTIPOFRETE"), Cabecalho.TipoFrete},
                               {QStringLiteral("PCODTRANSPT"), Cabecalho.CodTranspt}});
}

std::optional<TPedidocDaoImpl::TValoresFaturamento> TPedidocDaoImpl::ValoresFaturamento(const QString& CodEmpresa,
                                                                                       const QString& TipoPedido,
                                                                                       const QString& CodPedido)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, SEGURO, DESCONTOVLR, "
                                           "DESCONTOTROCA, DESCONTOPERC, FRETE, OUTRASDESPESAS FROM PEDIDOC WHERE CODEMPRESA = :E AND "
                                           "TIPOPEDIDO = :T AND CODPEDIDO = :C"));
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
    q.Open();
    std::optional<TValoresFaturamento> lido;
    if (!q.Eof()) {
        const auto texto = [&q](const char* Nome) { return q.FieldByName(QLatin1String(Nome)).AsString(); };
        const auto valor = [&q](const char* Nome) { return q.FieldByName(QLatin1String(Nome)).AsFloat(); };
        lido = TValoresFaturamento{texto("CODEMPRESA"),  texto("TIPOPEDIDO"),    texto("CODPEDIDO"),
                                   texto("CODCLIENTE"),  texto("FATURADO"),      valor("SEGURO"),
                                   valor("DESCONTOVLR"), valor("DESCONTOTROCA"), valor("DESCONTOPERC"),
                                   valor("FRETE"),       valor("OUTRASDESPESAS")};
    }
    q.Close();
    return lido;
}

std::optional<TPedidocDaoImpl::TValoresFaturamento> TPedidocDaoImpl::DescontosEFrete(const QString& CodEmpresa,
                                                                                    const QString& TipoPedido,
                                                                                    const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT DESCONTOVLR, DESCONTOTROCA, DESCONTOPERC, FRETE, OUTRASDESPESAS "
                              "FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :C");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    TValoresFaturamento lido;
    lido.DescontoVlr = q.FieldByName(QStringLiteral("DESCONTOVLR")).AsFloat();
    lido.DescontoTroca = q.FieldByName(QStringLiteral("DESCONTOTROCA")).AsFloat();
    lido.DescontoPerc = q.FieldByName(QStringLiteral("DESCONTOPERC")).AsFloat();
    lido.Frete = q.FieldByName(QStringLiteral("FRETE")).AsFloat();
    lido.OutrasDespesas = q.FieldByName(QStringLiteral("OUTRASDESPESAS")).AsFloat();
    return lido;
}

std::optional<std::pair<double, double>> TPedidocDaoImpl::DescontosCliente(const QString& TipoPedido,
                                                                           const QString& CodPedido,
                                                                           const QString& CodCliente, bool DaFilial,
                                                                           const QString& CodEmpresa)
{
    const QString filial = !DaFilial ? QString() : QStringLiteral(" AND CODEMPRESA = :E");
    TSQLQuery cab(conexao_);
    cab.SQL() << QStringLiteral("SELECT DESCONTOVLR, DESCONTOPERC FROM PEDIDOC WHERE TIPOPEDIDO = :T AND "
                                "CODPEDIDO = :C AND CODCLIENTE = :CL AND COALESCE(FATURADO, '') <> 'X'") +
                     filial;
    cab.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    cab.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
    cab.ParamByName(QStringLiteral("CL")).SetAsString(CodCliente);
    if (DaFilial)
        cab.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    cab.Open();
    if (cab.Eof())
        return std::nullopt;
    return std::make_pair(cab.FieldByName(QStringLiteral("DESCONTOVLR")).AsFloat(),
                          cab.FieldByName(QStringLiteral("DESCONTOPERC")).AsFloat());
}

std::optional<TPedidocDaoImpl::TValoresSimples> TPedidocDaoImpl::ValoresCliente(const QString& CodEmpresa,
                                                                               const QString& TipoPedido,
                                                                               const QString& CodPedido,
                                                                               const QString& CodCliente)
{
    TSQLQuery& cab = Consulta(QStringLiteral("SELECT DESCONTOVLR, DESCONTOPERC, FRETE, OUTRASDESPESAS FROM PEDIDOC WHERE CODEMPRESA "
                                             "= :E AND TIPOPEDIDO = :T AND CODPEDIDO = :C AND CODCLIENTE = :CL AND "
                                             "COALESCE(FATURADO, 'N') <> 'X'"));
    cab.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    cab.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    cab.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
    cab.ParamByName(QStringLiteral("CL")).SetAsString(CodCliente);
    cab.Open();
    std::optional<TValoresSimples> lido;
    if (!cab.Eof())
        lido = TValoresSimples{cab.FieldByName(QStringLiteral("DESCONTOVLR")).AsFloat(),
                               cab.FieldByName(QStringLiteral("DESCONTOPERC")).AsFloat(),
                               cab.FieldByName(QStringLiteral("FRETE")).AsFloat(),
                               cab.FieldByName(QStringLiteral("OUTRASDESPESAS")).AsFloat()};
    cab.Close();
    return lido;
}
