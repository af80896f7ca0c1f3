/*
 * Turns what is typed in a product or supplier field into the matching record by choosing which
 * lookup to run. Products go to the static lookups of TClassProdutoDAO, suppliers to a TForneceDao
 * made for the call.
 */
#include "model/produto/cadastro/campos_cadastro_bo.h"

#include "core/texto/preenchimento.h"
#include "model/produto/cadastro/class_produto_dao.h"
#include "model/produto/fornecedores/fornece_dao.h"
#include "params/gerais/parapesq.h"
#include "params/parametros_bo.h"

namespace camposCadastro {

using classproduto::TClassProdutoDAO;

std::unique_ptr<classproduto::TClassProdutoBaseComGrade> FProduto(TCustomConnection* Conexao, const QString& Texto,
                                                                  bool SomenteCodigo, bool SemEmpresa)
{
    return SomenteCodigo ? TClassProdutoDAO::RetornaProdutoPorCodigo(Conexao, Texto)
                         : TClassProdutoDAO::PesquisaProduto(Conexao, Texto, false, SemEmpresa);
}

QString FDescricaoProduto(TCustomConnection* Conexao, const QString& CodProd)
{
    // The lookup returns an object even when nothing matches, so an unknown code gives an empty
    // description.
    return TClassProdutoDAO::RetornaProdutoPorCodigo(Conexao, CodProd)->Descricao;
}

bool FListaReferenciasRepetidas()
{
    // The accented letter is replaced before upper-casing, so "Referência" becomes REFERENCIA and
    // matches, while "Referência Fabricante" does not.
    const auto parapesq = TParametrosBO::getInstancia()->RetornaParapesq();
    return parapesq && parapesq->GetGridrefrep().trimmed() == QLatin1String("S")
           && parapesq->GetChave1()
                      .trimmed()
                      .replace(QStringLiteral("ê"), QStringLiteral("E"))
                      .replace(QStringLiteral("Ê"), QStringLiteral("E"))
                      .toUpper()
                  == QLatin1String("REFERENCIA");
}

std::unique_ptr<TFornece> FFornecedor(TCustomConnection* Conexao, const QString& Texto, QString& Codigo,
                                      bool& PorCodigo)
{
    TForneceDao dao(Conexao);
    // The length counts blanks too. Codigo is written only on the code path: "123" leaves it as
    // 000123.
    PorCodigo = Texto.size() <= 6;
    if (!PorCodigo)
        return dao.RetornaPorCgcCpf(Texto);
    Codigo = FStrZero(Texto, 6);
    return dao.RetornaPorCodigo(Codigo);
}

}  // namespace camposCadastro
