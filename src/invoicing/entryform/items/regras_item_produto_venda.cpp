// The product checks for sale that the taxes of the items use.
#include "core/db/sql_connection.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "model/impostos/codigos/clasfisc.h"
#include "model/impostos/codigos/clasfisc_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"

namespace {

// The caller owns the product returned; a null pointer has to be checked before use, as the three
// methods below do.
std::unique_ptr<TProduto> produtoVenda(TSQLConnection* Conexao, const QString& CodProd)
{
    return TProdutoDaoImpl(Conexao).RetornaProduto(CodProd, {}, false, true);
}

}  // namespace

// A product that is not found counts as no service.
bool TRegrasItemDigEmNf::FProdutoServico(const QString& CodProd)
{
    const std::unique_ptr<TProduto> p = produtoVenda(m_.Conexao(), CodProd);
    return p && p->GetTipoprod() == QLatin1String("S");
}

bool TRegrasItemDigEmNf::FProdutoTemClassificacao(const QString& CodProd)
{
    if (CodProd.isEmpty())
        return true;
    const std::unique_ptr<TProduto> p = produtoVenda(m_.Conexao(), CodProd);
    // A missing product passes here, so the refusal is kept for existing goods whose
    // classification is blank.
    if (!p || p->GetTipoprod() == QLatin1String("S"))
        return true;
    return !p->GetCodclasfis().trimmed().isEmpty();
}

bool TRegrasItemDigEmNf::FProdutoTemNCM(const QString& CodProd)
{
    if (CodProd.isEmpty())
        return true;
    const std::unique_ptr<TProduto> p = produtoVenda(m_.Conexao(), CodProd);
    if (!p || p->GetTipoprod() == QLatin1String("S"))
        return true;
    // The NCM is not read from the product but from the classification its code points to. A blank
    // code skips the look-up, and both that and a code without a row end in a refusal below.
    const std::unique_ptr<TClasfisc> c =
        p->GetCodclasfis().trimmed().isEmpty() ? nullptr : TClasfiscDao(m_.Conexao()).RetornarClasfisc(p->GetCodclasfis());
    return c && !c->GetCodigoncm().trimmed().isEmpty();
}
