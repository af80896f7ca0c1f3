#include "model/pagamentos/formas/parcpedc_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/sql_direto.h"

bool TParcpedcDao::Existe(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    TSQLQuery existe(conexao_);
    existe.SQL() << QStringLiteral("Select 1 From ParcPedC Where CodEmpresa = :PCodEmpresa and TipoPedido = "
                                   ":PTipoPedido and CodPedido = :PCodPedido");
    existe.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    existe.ParamByName(QStringLiteral("PTipoPedido")).SetAsString(TipoPedido);
    existe.ParamByName(QStringLiteral("PCodPedido")).SetAsString(CodPedido);
    existe.Open();
    const bool jaGravado = !existe.IsEmpty();
    existe.Close();
    return jaGravado;
}

void TParcpedcDao::Inserir(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                           const QList<TParcela>& Parcelas)
{
    QString colunas = QStringLiteral("CodEmpresa, TipoPedido, CodPedido");
    QString valores = QStringLiteral(":PCodEmpresa, :PTipoPedido, :PCodPedido");
    for (int n = 1; n <= Parcelas.size(); ++n) {
        const QString num = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        colunas += QStringLiteral(", VlrParc%1, VencParc%1").arg(num);
        valores += QStringLiteral(", :PVlrParc%1, :PVencParc%1").arg(num);
    }
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Insert Into ParcPedC (%1) Values (%2)").arg(colunas, valores);
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTipoPedido")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("PCodPedido")).SetAsString(CodPedido);
    for (int n = 1; n <= Parcelas.size(); ++n) {
        const QString num = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        const TParcela& p = Parcelas.at(n - 1);
        q.ParamByName(QStringLiteral("PVlrParc") + num).SetAsFloat(p.Valor);
        q.ParamByName(QStringLiteral("PVencParc") + num).SetAsDateTime(p.Vencimento);
    }
    q.ExecSQL();
}

// Used by the entry form's header (TCabecalhoDigEmNf and its parts).
void TParcpedcDao::Excluir(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("DELETE FROM PARCPEDC WHERE CODEMPRESA = :PCodEmpresa AND CODPEDIDO = :PCodPedido "
                              "AND TIPOPEDIDO = :PTipoPedido");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCodPedido")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("PTipoPedido")).SetAsString(TipoPedido);
    q.ExecSQL();
}

// The invoice entry form's deletion of a document (entryform/commands).

void TParcpedcDao::Exclui(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("DELETE FROM PARCPEDC WHERE CODEMPRESA = :PE AND CODPEDIDO = :PP AND TIPOPEDIDO = :PT"),
                    {{QStringLiteral("PE"), CodEmpresa}, {QStringLiteral("PP"), CodPedido}, {QStringLiteral("PT"), TipoPedido}});
}
