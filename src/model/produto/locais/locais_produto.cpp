/*
 * Combines the movement queries and the product DAOs into the checks and clean-up that the
 * register screens need around a deletion.
 */
#include "model/produto/locais/locais_produto.h"

#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/comum/falha_produto.h"
#include "model/produto/locais/consultas_locais_produto.h"

namespace locaisProduto {

bool TemMovimentacao(TCustomConnection* Conexao, const QString& CodLocal)
{
    try {
        TConsultasLocaisProduto consultas(Conexao);
        // The second query runs only when the first finds nothing.
        return consultas.HaMovimentoNoLocal(CodLocal, false) || consultas.HaMovimentoNoLocal(CodLocal, true);
    } catch (const std::exception& e) {
        // No return follows, so this call must raise on every path.
        produto::FalharComClasse(QString(), e);
    }
}

void RetiraDosProdutos(TCustomConnection* Conexao, const QString& CodLocal, bool PorEmpresa)
{
    if (PorEmpresa)
        TCompprodDaoImpl::RetiraLocal(Conexao, CodLocal);
    else
        TProdutoDaoImpl::RetiraLocal(Conexao, CodLocal);
}

}  // namespace locaisProduto
