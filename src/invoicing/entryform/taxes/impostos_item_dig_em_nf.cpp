#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"

// --- stand-in of the item's IPI refresh (item discount) -------------------

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/visao_dig_em_nf.h"
#include "params/faturamento/cdoperc.h"

void TImpostosItemDigEmNf::PAtualizaIPIItem()
{
    auto& v = m_.Visao();
    const QString codProd = v.Texto(QStringLiteral("CodProd"));
    if (codProd.isEmpty() || codProd.size() > 6 || v.Focado() == QLatin1String("CodProd"))
        return;
    const auto& operacao = m_.CdOperc;
    if (!operacao)
        return;
    const QString tipo = operacao->GetTpoperacao();
    const bool comIPI = tipo == QLatin1String("2")
                        || (tipo == QLatin1String("B") && operacao->GetDevcmp() == QLatin1String("S"))
                        || operacao->GetIpi() == QLatin1String("S");
    if (comIPI)
        throw Exception(QStringLiteral("Rotina não implementada!"));
}
