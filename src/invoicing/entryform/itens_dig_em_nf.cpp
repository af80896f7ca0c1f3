/*
 * Prices the product on screen by the sale type typed in the header. One method tells whether the
 * sale type sets a price at all, and the other picks the product price or cost its code points to.
 * Both read the form and the database again on each call, so they follow what is typed at that
 * moment.
 */
#include "invoicing/entryform/itens_dig_em_nf.h"

// --- stand-ins of the product entry's price routines (item rules) ---------

#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/items/produto_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/visao_dig_em_nf.h"
#include "model/pedidos/pedido/tipovenda.h"
#include "model/pedidos/pedido/tipovenda_dao.h"
#include "model/produto/cadastro/compprod.h"
#include "model/produto/cadastro/compprod_dao.h"
#include "model/produto/cadastro/produto.h"

namespace {

// Null means that no sale type is typed or none was found, and both callers test for it.
std::unique_ptr<TTipovenda> tipoVendaDoCabecalho(TMotorDigEmNf& m)
{
    const QString codigo = m.Visao().Texto(QStringLiteral("TipoVenda")).trimmed();
    if (codigo.isEmpty())
        return nullptr;
    return TTipovendaDao(m.Conexao()).RetornaTipovenda(FStrZero(codigo, 4));
}

}  // namespace

bool TItensDigEmNf::FTipoVendaDefinePreco()
{
    const auto tv = tipoVendaDoCabecalho(m_);
    // Codes 0 and 4 mean that the sale type sets no price; the switch below sends both to its
    // default, which returns 0.
    return tv && tv->GetUsarpreco() != 0 && tv->GetUsarpreco() != 4;
}

double TItensDigEmNf::FPrecoTipoVenda()
{
    const auto tv = tipoVendaDoCabecalho(m_);
    if (!tv)
        return 0;
    const auto produto = digEmNf::LerProduto(m_.Conexao(), m_.Visao().Texto(QStringLiteral("CodProd")));
    if (!produto)
        return 0;
    const auto positivo = [](double p) { return p > 0 ? p : 0; };
    // The cost record is read only by the cases that need it, for the logged-in branch and the
    // current grid; without a record the cost counts as 0.
    const auto custo = [&]() {
        return TCompprodDaoImpl(m_.Conexao())
            .RetornaCompprod(produto->GetCodprod(), ValoresLogin().FilialLogada, m_.GradeAtual);
    };
    switch (tv->GetUsarpreco()) {
    case 1: return positivo(produto->GetPreco());
    case 2: return positivo(produto->GetPreco2());
    case 3: return positivo(produto->GetPreco3());
    case 5: return positivo(produto->GetPreco4());
    case 6: {
        const auto c = custo();
        return c ? c->GetPrecocusto() : 0;
    }
    case 7: {
        const auto c = custo();
        return c ? c->GetPrecomedio() : 0;
    }
    case 8: {
        // Adds the profit percentage to the cost: 30 on a cost of 50 gives 65. Without a
        // percentage above 0 the product's first price is used instead.
        if (tv->GetPerc_lucro_p1() > 0) {
            const auto c = custo();
            const double pc = c ? c->GetPrecocusto() : 0;
            return tv->GetPerc_lucro_p1() / 100 * pc + pc;
        }
        return produto->GetPreco();
    }
    default: return 0;
    }
}
