#include "invoicing/entryform/items/kits_item_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/entryform/motor_dig_em_nf.h"

#include <algorithm>

bool TKitsItemDigEmNf::FProdutoEhKit(const QString& CodProd)
{
    if (CodProd.size() >= 7 || CodProd.trimmed().isEmpty())
        return false;
    TSQLQuery q(m_.Conexao());
    q.SQL().append(QStringLiteral("SELECT FIRST 1 CODPROD FROM KITPADRAO WHERE CODKIT = :PCODKIT"));
    q.ParamByName(QStringLiteral("PCODKIT")).SetAsString(CodProd);
    q.Open();
    return !q.IsEmpty();
}

double TKitsItemDigEmNf::FEstoqueKit(const QString& CodKit)
{
    // Each component's branch stock in kits of it; services, generic "P"
    // codes and components of quantity 0 do not limit the kit.
    TSQLQuery q(m_.Conexao());
    q.SQL().append(QStringLiteral(
        "SELECT K.CODPROD, K.QUANTIDADE, P.TIPOPROD, (SELECT SUM(C.ESTOQUE) FROM COMPPROD C WHERE C.CODEMPRESA = "
        ":PCODEMPRESA AND C.CODPROD = K.CODPROD) AS ESTOQUE FROM KITPADRAO K LEFT JOIN PRODUTO P ON P.CODPROD = "
        "K.CODPROD WHERE K.CODKIT = :PCODKIT"));
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(sessaoAtual::codigoFilial());
    q.ParamByName(QStringLiteral("PCODKIT")).SetAsString(CodKit.trimmed());
    q.Open();
    double menor = kSemLimiteKit;
    for (; !q.Eof(); q.Next()) {
        const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        if (q.FieldByName(QStringLiteral("TIPOPROD")).AsString().trimmed() == QLatin1String("S")
            || q.FieldByName(QStringLiteral("CODPROD")).AsString().startsWith(u'P') || quantidade <= 0)
            continue;
        menor = std::min(menor, q.FieldByName(QStringLiteral("ESTOQUE")).AsFloat() / quantidade);
    }
    return menor;
}
