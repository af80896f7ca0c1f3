/*
 * Reads kits through TKitcabDao on the connection received, either whole, by description or by
 * product.
 */
#include "model/estoque/consulta_kits_bo.h"

#include "core/db/sql_connection.h"
#include "model/pedidos/kits/kitcab.h"

TConsultaKitsBO::TConsultaKitsBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

std::unique_ptr<TColKitcab> TConsultaKitsBO::TodosOsKits(QHash<int, QString>& Descricoes)
{
    TKitcabDao dao(conexao_);
    auto kits = dao.RetornaKits({}, true, true);
    // Emptied before the null check, so the caller never keeps descriptions from an earlier
    // search, even when no kits come back.
    Descricoes.clear();
    if (!kits)
        return kits;
    for (const TKitDescrito& k : dao.RetornaKitsDescritos({}))
        Descricoes.insert(k.Id_kit, k.Descricao);
    return kits;
}

QList<TKitDescrito> TConsultaKitsBO::KitsDescritos(const QString& Texto)
{
    return TKitcabDao(conexao_).RetornaKitsDescritos(Texto);
}

std::unique_ptr<TKitcab> TConsultaKitsBO::KitDoProduto(const QString& CodProd)
{
    return TKitcabDao(conexao_).RetornaKitPorProduto(CodProd);
}
