/*
 * Entry points that run each question through a short-lived query object on the caller's
 * connection. Listar first reads the parameter that decides whose location is shown, and
 * UsadaPorOutroProduto answers for a blank barcode without a query.
 */
#include "model/produto/selecao/referencias_produto.h"

#include "model/produto/selecao/consultas_referencias_produto.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

namespace referenciasProduto {

int Contar(TSQLConnection* Conexao, const QString& Codempresa, const QString& Referencia)
{
    return TConsultasReferenciasProduto(Conexao).Contar(Codempresa, Referencia);
}

QList<TLinhaReferencia> Listar(TSQLConnection* Conexao, const QString& Codempresa, const QString& Referencia)
{
    const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
    // Without a parameter record, or with a value other than 1, the product's own location is
    // used.
    const bool localDaFilial = paracad && paracad->GetLocalizaprodutoporempresa() == 1;
    return TConsultasReferenciasProduto(Conexao).Listar(Codempresa, Referencia, localDaFilial);
}

bool UsadaPorOutroProduto(TSQLConnection* Conexao, const QString& CodProd, const QString& CodBarra,
                          const QString& CodEmpresa)
{
    if (CodBarra.trimmed().isEmpty())
        return false;
    return TConsultasReferenciasProduto(Conexao).UsadaPorOutroProduto(CodProd, CodBarra, CodEmpresa);
}

}  // namespace referenciasProduto
