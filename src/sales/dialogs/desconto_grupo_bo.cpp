#include "sales/dialogs/desconto_grupo_bo.h"

#include "core/funcoes/funcoes.h"
#include "core/texto/arredondamento.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"
#include "sales/dialogs/grupo_produto_bo.h"


using namespace Qt::Literals::StringLiterals;

TDescontoGrupoBO* TDescontoGrupoBO::getInstancia()
{
    static TDescontoGrupoBO instancia;
    return &instancia;
}

void TDescontoGrupoBO::Registrar()
{
    Registro<IDescontoGrupoDigEmNf>::registrar(getInstancia());
}

bool TDescontoGrupoBO::ValidaDescontoItem(const TProdutoSimplificado& Produto, double PrecoFinal)
{
    // Without a price there is no percentage to hold against the limit.
    if (Produto.PrecoVenda == 0)
        return true;
    const double percentual = 100 * (Produto.PrecoVenda - PrecoFinal) / Produto.PrecoVenda;
    if (percentual <= 0)
        return true;
    const double limite = TGrupoProdutoBO::getInstancia()->RetornaDescontoMaximo(Produto.CodProd);
    return !(limite > 0 && percentual > limite);
}

void TDescontoGrupoBO::RateiaDescontoDocumento(TColProdutoSimplificado& Linhas, double DescontoDocumento)
{
    const double desconto = DescontoDocumento < 0.001 ? 0 : DescontoDocumento;
    const double total = Linhas.ValorTotal();
    if (desconto == 0 || total == 0 || Linhas.isEmpty())
        return;
    const double taxa = TFuncoes::TruncarDecimais(2, desconto / total * 100);
    double soma = 0;
    int maior = -1;
    for (int i = 0; i < Linhas.Count(); ++i) {
        TProdutoSimplificado& l = Linhas.Items(i);
        const double parte = l.Quantidade * l.PrecoVenda * taxa / 100;
        l.Desconto += parte;
        soma += parte;
        if (maior < 0 || l.Desconto > Linhas.Items(maior).Desconto)
            maior = i;
    }
    const double resto = desconto - soma;
    if (resto != 0)
        Linhas.Items(maior).Desconto += resto;
}

TColProdutoSimplificado TDescontoGrupoBO::ValidaDescontoItens(const TColItens& Itens, double DescontoDocumento)
{
    TColProdutoSimplificado acima;
    if (Itens.Count() == 0)
        return acima;
    static const QStringList semGrade{QString(), u"0"_s, u"00"_s, u"000"_s, u"0000"_s};
    TColProdutoSimplificado linhas;
    for (const std::shared_ptr<TItem>& item : Itens.Itens()) {
        TProdutoSimplificado l;
        if (const TProduto* produto = item->GetProduto().get()) {
            l.CodProd = produto->GetCodprod();
            l.Descricao = produto->GetDescricao();
        }
        l.Grade = semGrade.contains(item->GetCodGrade()) ? u"0000 - GRADE PADRÃO"_s : item->GetCodGrade();
        l.Item = item->GetIdItem();
        l.Desconto = item->GetDesconto() * item->GetQuantidade();
        l.PrecoVenda = item->GetPrecoVenda();
        l.Quantidade = item->GetQuantidade();
        linhas.Add(l);
    }
    RateiaDescontoDocumento(linhas, DescontoDocumento);
    // Each product's group is read once, however many lines carry it.
    QStringList produtos;
    for (const TProdutoSimplificado& l : linhas)
        produtos << l.CodProd;
    const QHash<QString, double> maximos = TGrupoProdutoBO::getInstancia()->RetornaDescontosMaximos(produtos);
    for (const TProdutoSimplificado& l : linhas) {
        const double limite = maximos.value(l.CodProd) * l.PrecoVenda * l.Quantidade / 100;
        if (limite != 0 && FArredondaPar(2, limite) < FArredondaPar(2, l.Desconto))
            acima.Add(l);
    }
    return acima;
}
