/*
 * Stands between the register and the table access: most calls go straight to dao_, while the rest
 * add what depends on parameters, zero-filling or the kind of grade. dao_ and the supplier lookup
 * share the caller's connection, which must therefore outlive this object.
 */
#include "model/produto/fornecedores/relacao_fornecedores_bo.h"

#include "core/funcoes/excecao.h"
#include "core/texto/preenchimento.h"
#include "model/produto/cadastro/class_produto_dao.h"
#include "model/produto/fornecedores/fornece_dao.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"

TRelacaoFornecedoresBO::TRelacaoFornecedoresBO(TCustomConnection* Conexao) : conexao_(Conexao), dao_(Conexao) {}

QString TRelacaoFornecedoresBO::CodigoProduto(TCustomConnection* Conexao, const QString& Texto)
{
    return classproduto::TClassProdutoDAO::PesquisaProduto(Conexao, Texto, false, false)->GetCodprod();
}

std::optional<TRelacaoFornecedoresBO::Produto> TRelacaoFornecedoresBO::RetornaProduto(const QString& CodProd)
{
    return dao_.RetornaProduto(CodProd);
}

int TRelacaoFornecedoresBO::TipoGrade(const QString& CodProd)
{
    const auto produto = RetornaProduto(CodProd);
    // ControleGrade also reads 0 as "no grades", so an unknown product and one without grades look
    // alike to the caller.
    return produto ? produto->Grade : 0;
}

bool TRelacaoFornecedoresBO::ControleGrade(const std::optional<Produto>& Produto)
{
    try {
        const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
        // The product and the parameter row are tested before they are read, so a missing one
        // answers false; only an exception while loading becomes the failure below.
        return Produto && parafat && parafat->GetControlegrade() == QLatin1String("S") && Produto->Grade != 0;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao carregar Grade! ") + MensagemDe(e));
    }
}

bool TRelacaoFornecedoresBO::ExisteRelacao(const QString& CodProd)
{
    return dao_.ExisteRelacao(CodProd);
}

QList<TRelacaoFornecedoresBO::Linha> TRelacaoFornecedoresBO::RetornaRelacoes(const QString& CodProd)
{
    return dao_.RetornaRelacoes(CodProd);
}

QList<TRelacaoFornecedoresBO::LinhaPesquisa> TRelacaoFornecedoresBO::ListaPesquisa()
{
    return dao_.ListaPesquisa();
}

std::unique_ptr<TFornece> TRelacaoFornecedoresBO::Fornecedor(const QString& CodFornec)
{
    // The code is searched as given; zeros are not added here, unlike in ReferenciaUsada.
    return TForneceDao(conexao_).RetornaPorCodigo(CodFornec);
}

std::optional<TRelacaoFornecedoresBO::ProdutoDaReferencia>
TRelacaoFornecedoresBO::ReferenciaUsada(const QString& Referencia, const QString& CodFornec, const QString& CodProd)
{
    const bool b2b =
        TParametrosBO::getInstancia()->RetornaParaDiv(QStringLiteral("UTILIZAINTEGRACAOB2B"))->GetCampoInteger() != 0;
    // Supplier "123" is searched as "000123". With the B2B integration the product is passed
    // empty, which widens the search from this product to any product.
    return dao_.ReferenciaUsada(Referencia, FStrZero(CodFornec, 6), b2b ? QString() : CodProd);
}

QString TRelacaoFornecedoresBO::TextoGrade(const QString& CodProd, int Tipo, const QString& Digitado)
{
    // Kind 3 searches the composite grade with the text exactly as typed; kind 2 with "15"
    // searches the product's grade "0015".
    return Tipo > 2 ? dao_.GradeComposta(Digitado) : dao_.GradeDoProduto(CodProd, FStrZero(Digitado, 4));
}

QStringList TRelacaoFornecedoresBO::GradesAtivas(const QString& CodProd, bool Composta)
{
    return dao_.GradesAtivas(CodProd, Composta);
}

void TRelacaoFornecedoresBO::GravaRelacoes(const QString& CodProd, const QList<TRelprfo>& Linhas)
{
    // Linhas must be the product's complete list, since the write replaces its rows and any row
    // left out is lost.
    dao_.GravaRelacoes(CodProd, Linhas);
}
