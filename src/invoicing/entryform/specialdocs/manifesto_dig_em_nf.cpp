#include "invoicing/entryform/specialdocs/manifesto_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/rotinas_numero.h"
#include "invoicing/entryform/motor_dig_em_nf.h"

#include <algorithm>
#include <cmath>

double TManifestoDigEmNf::FSaldoPedidoManifesto(const QString& CodEmpresa, const QString& TipoPedido,
                                                const QString& CodPedido, const QString& CodProd,
                                                const QString& CodGrade, QString& Mensagem)
{
    TSQLQuery q(m_.Conexao());
    q.SQL().append(QStringLiteral(
        "SELECT (SELECT COALESCE(SUM(I.QUANTIDADE), 0) FROM PEDIDOI I WHERE I.CODEMPRESA = :CODEMPRESA AND "
        "I.TIPOPEDIDO = :TIPOPEDIDO AND I.CODPEDIDO = :CODPEDIDO AND I.CODPROD = :CODPROD AND I.CODGRADE = "
        ":CODGRADE) AS QUANTIDADE, "
        "(SELECT COALESCE(SUM(I.QUANTIDADE), 0) FROM PEDIDOC C JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND "
        "I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO WHERE C.CODEMPRESA = :CODEMPRESA AND "
        "C.TIPOPEDIDODEVOLUCAO = :TIPOPEDIDO AND C.CODPEDIDODEVOLUCAO = :CODPEDIDO AND I.CODPROD = :CODPROD AND "
        "I.CODGRADE = :CODGRADE) AS QUANTIDADEDEV, "
        "(SELECT COALESCE(SUM(I.QUANTIDADE), 0) FROM PEDIDOC C JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND "
        "I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO WHERE C.CODEMPRESA = :CODEMPRESA AND "
        "C.TIPOPEDIDO = :TIPOPEDIDO AND C.PEDIDOCLIENTE = :CODPEDIDO AND COALESCE(C.FATURADO, 'X') = 'S' AND "
        "I.CODPROD = :CODPROD AND I.CODGRADE = :CODGRADE) AS QUANTIDADEVENDA FROM RDB$DATABASE"));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.Open();
    if (q.Eof())
        return 0;
    const double inicial = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    const double devolvido = q.FieldByName(QStringLiteral("QUANTIDADEDEV")).AsFloat();
    const double vendido = q.FieldByName(QStringLiteral("QUANTIDADEVENDA")).AsFloat();
    const double saldo = std::max(0.0, inicial - vendido - devolvido);
    const auto numero = [](double Valor) { return formatarMascara(QStringLiteral("###,###,##0.00"), Valor); };
    if (std::fabs(saldo) > 0.001)
        Mensagem += QStringLiteral("uma quantidade maior do que ") + numero(saldo)
            + QStringLiteral(", pois essa é a quantidade\rde saldo restante deste produto para o pedido de manifesto \"")
            + CodPedido + QStringLiteral("\".");
    else
        Mensagem += QStringLiteral("este produto, pois não há saldo restante para o pedido de manifesto \"") + CodPedido
            + QStringLiteral("\".");
    Mensagem += QStringLiteral("\r");
    if (inicial > 0.001)
        Mensagem += QStringLiteral("Saldo inicial: ") + numero(inicial) + QStringLiteral(".\r");
    if (vendido > 0.001)
        Mensagem += QStringLiteral("Saldo vendido: ") + numero(vendido) + QStringLiteral(".\r");
    if (devolvido > 0.001)
        Mensagem += QStringLiteral("Saldo devolvido: ") + numero(devolvido) + QStringLiteral(".\r");
    return saldo;
}
