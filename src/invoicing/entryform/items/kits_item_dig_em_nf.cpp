#include "invoicing/entryform/items/kits_item_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "invoicing/entryform/motor_dig_em_nf.h"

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
    (void)CodKit;
    throw Exception(QStringLiteral("Rotina não implementada!"));
}
