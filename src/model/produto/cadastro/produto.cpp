/*
 * Creates, replaces and destroys the objects a product owns and derives its stock kind. These
 * members are defined here because deleting the owned objects needs their full types, which the
 * header only declares.
 */
#include "model/produto/cadastro/produto.h"

#include "model/impostos/codigos/classificacao/clasfisc.h"
#include "model/produto/precos/precofilial.h"
#include "model/produto/precos/precosespeciais.h"
#include "model/produto/unidades/produnid.h"
#include "model/produto/precos/produtodescontoatacado.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"

// The units, the wholesale discount, the special prices and the stock object start as null, unlike
// the three created here.
TProduto::TProduto()
    : precofilial_(std::make_unique<TPrecofilial>()),
      produtodetalhe_(std::make_unique<TProdutodetalhe>()),
      clasfisc_(std::make_unique<TClasfisc>())
{
}

TProduto::~TProduto() = default;

uint8_t TProduto::CalcularTipoEstoque(const QString& Controleserie, const QString& Controlelote, int Grade)
{
    // The order decides: "S", "S" and grade 3 give EstoqueSerie, while "N", "N" and grade 3 give
    // EstoqueGradeComposta. A lower-case "s" does not count.
    if (Controleserie == QLatin1String("S"))
        return EstoqueSerie;
    if (Controlelote == QLatin1String("S"))
        return EstoqueLote;
    switch (Grade) {
    case 1:
        return EstoqueGradeComum;
    case 2:
        return EstoqueGradeEspecial;
    case 3:
        return EstoqueGradeComposta;
    default:
        return EstoqueSimples;
    }
}

// The previous row is destroyed here, so pointers taken earlier from the getter no longer hold.
// The other setters below behave alike.
void TProduto::SetPrecofilial(std::unique_ptr<TPrecofilial> Valor)
{
    precofilial_ = std::move(Valor);
}

void TProduto::SetProdutodetalhe(std::unique_ptr<TProdutodetalhe> Valor)
{
    produtodetalhe_ = std::move(Valor);
}

void TProduto::SetProdunid(std::unique_ptr<TProdunid> Valor)
{
    produnid_ = std::move(Valor);
}

void TProduto::SetProdunids(std::unique_ptr<TColProdunid> Valor)
{
    produnids_ = std::move(Valor);
}

void TProduto::SetDescontoAtacado(std::unique_ptr<TProdutodescontoatacado> Valor)
{
    descontoAtacado_ = std::move(Valor);
}

void TProduto::SetClasfisc(std::unique_ptr<TClasfisc> Valor)
{
    clasfisc_ = std::move(Valor);
}

void TProduto::SetPrecosEspeciais(std::unique_ptr<TColPrecosespeciais> Valor)
{
    precosEspeciais_ = std::move(Valor);
}
