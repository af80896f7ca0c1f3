#include "model/produto/cadastro/produtodetalhe_dao.h"
#include "model/produto/cadastro/condicao_produto.h"

#include "core/db/cache_execucao.h"

#include <QSet>

namespace {

QString chaveDetalheDoProduto(const TCustomConnection* Conexao, const QString& CodProd)
{
    return QStringLiteral("PRODUTODETALHE|%1|%2").arg(reinterpret_cast<quintptr>(Conexao)).arg(CodProd);
}

}  // namespace

TProdutodetalheDao::TProdutodetalheDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRODUTODETALHE"), {QStringLiteral("CODPROD")})
{
}

std::unique_ptr<TProdutodetalhe> TProdutodetalheDao::RetornaProdutodetalhe(const QString& CodProd)
{
    if (!TCacheExecucao::Ativo())
        return Primeiro(CondicaoDoProduto(CodProd));
    const auto guardado = TCacheExecucao::Obter<TProdutodetalhe>(chaveDetalheDoProduto(Conexao(), CodProd), [&] {
        return std::shared_ptr<const TProdutodetalhe>(Primeiro(CondicaoDoProduto(CodProd)));
    });
    // The caller gets a copy of its own: what it changes stays out of the run's row.
    return guardado ? std::make_unique<TProdutodetalhe>(*guardado) : nullptr;
}

void TProdutodetalheDao::PreCarregar(const QStringList& CodProds)
{
    if (!TCacheExecucao::Ativo())
        return;
    QStringList faltam;
    QSet<QString> vistos;
    for (const QString& codprod : CodProds) {
        if (codprod.isEmpty() || vistos.contains(codprod) || TCacheExecucao::Guardado(chaveDetalheDoProduto(Conexao(), codprod)))
            continue;
        vistos.insert(codprod);
        faltam << codprod;
    }
    PercorrerEmLotes(QStringLiteral("CODPROD"), faltam, [&](std::unique_ptr<TProdutodetalhe> Linha) {
        const QString codprod = Linha->GetCodprod();
        // The first row of a product is the one a read by product answers.
        if (vistos.remove(codprod))
            TCacheExecucao::Guardar<TProdutodetalhe>(chaveDetalheDoProduto(Conexao(), codprod), std::move(Linha));
    });
    // The products without a detail row have none for the run.
    for (const QString& codprod : std::as_const(vistos))
        TCacheExecucao::Guardar<TProdutodetalhe>(chaveDetalheDoProduto(Conexao(), codprod), nullptr);
}
