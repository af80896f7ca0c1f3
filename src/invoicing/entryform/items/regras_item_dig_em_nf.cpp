/*
 * Gives the price proposed for a product and grade in the session's branch, by the sale type
 * chosen on the form or, when none is chosen, by the plain price look-up.
 */
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"

// --- minimal proposed price the header's repricing uses ----------------------

#include "core/sessao/sessao_atual.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/visao_dig_em_nf.h"
#include "model/pedidos/itens/preco_bo.h"

double TRegrasItemDigEmNf::FPrecoPadrao(bool Converter, const QString& CodProd, const QString& CodGrade)
{
    Q_UNUSED(Converter);
    const auto precos = precoBO::getInstancia(sessaoAtual::codigoFilial(), 0);
    const QString tipoVenda = m_.Visao().Texto(QStringLiteral("TipoVenda")).trimmed();
    // The text was trimmed above, so a field with only spaces takes this path too.
    if (tipoVenda.isEmpty())
        return precos->RetornaPreco(0, CodProd, false, false, CodGrade);
    int nivel = 0;
    return precos->RetornaPrecoTipoVenda(nivel, tipoVenda, false, CodGrade, CodProd);
}
