// The product DAO's writes for the product register's save.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "model/produto/cadastro/produto_dao.h"

// InserirModelo takes a non-const pointer, hence the cast; the caller's object itself is passed,
// not a copy.
void TProdutoDaoImpl::InsereProduto(const TProduto& Produto)
{
    InserirModelo(const_cast<TProduto*>(&Produto));
}

std::unique_ptr<TProduto> TProdutoDaoImpl::ProdutoGravado(const QString& Codprod)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD"), {{QStringLiteral("CODPROD"), Codprod}}));
}

// Only codes made up entirely of digits count, and MAX compares them as text. '000123' gives 123;
// no such code gives 0.
int TProdutoDaoImpl::MaiorCodigoSoDigitos()
{
    const QVariant maior = db::PrimeiroValor(
        connection_, QStringLiteral("SELECT MAX(CODPROD) FROM PRODUTO WHERE PRODUTO.CODPROD SIMILAR TO '[0-9]+'"));
    const QString texto = maior.toString().trimmed();
    return texto.isEmpty() ? 0 : texto.toInt();
}
