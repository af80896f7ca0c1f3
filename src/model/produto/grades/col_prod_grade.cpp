/*
 * Loads a product's grades into a list in memory and writes their CODGRADEBAIXAR values back, with
 * the SQL left to the DAOs of the grades namespace. For a new product, DefineCodProd has to run
 * before GravaTodas, because each write finds its row by the code held in the item.
 */
#include "model/produto/grades/col_prod_grade.h"

#include "core/db/sql_connection.h"
#include "model/produto/grades/grades_produto_dao.h"
#include "model/produto/grades/prodgrade.h"
#include "model/produto/grades/prodgrade_dao.h"

QString TProdGrade::RetornaDescricaoGradeProduto(TSQLConnection* Conexao, const QString& CodProd,
                                                 const QString& CodGrade)
{
    grades::TGradesProdutoDao dao(Conexao);
    const int tipo = dao.TipoGradeProduto(CodProd);
    // Only a kind outside 0 to 3 stops here, and only for a code other than "0000": kind 4 with
    // "0007" gives an empty text, while kind 4 with "0000" still goes to the DAO.
    if (tipo != 0 && CodGrade != QLatin1String("0000") && (tipo < 1 || tipo > 3))
        return {};
    return dao.DescricaoGradeDoProduto(CodProd, CodGrade, tipo);
}

QString TProdGrade::RetornaDescricaoGrade(TSQLConnection* Conexao, const QString& CodGrade, int TipoGrade)
{
    return grades::TGradesProdutoDao(Conexao).DescricaoPorTipo(CodGrade, TipoGrade);
}

// Adds to the items already held, so call Limpa first when reloading. A null result leaves the
// list as it was.
void TColProdGrade::Carrega(const QString& CodProd, bool SoGradeBaixar)
{
    const auto linhas = grades::TProdgradeDaoImpl(conexao_).RetornaGradesProduto(CodProd, SoGradeBaixar);
    if (!linhas)
        return;
    for (int i = 0; i < linhas->Count(); ++i) {
        const grades::TProdgrade* g = linhas->GetItem(i);
        itens_ << TProdGrade{g->GetCodprod(), g->GetCodgrade(), g->GetCodbarra(), g->GetCodgradebaixar(),
                             g->GetPrecograde()};
    }
}

void TColProdGrade::DefineCodProd(const QString& CodProd)
{
    for (TProdGrade& item : itens_)
        item.CodProd = CodProd;
}

void TColProdGrade::GravaGradeBaixar(const TProdGrade& Item)
{
    grades::TGradesProdutoDao(conexao_).GravaGradeBaixar(Item.CodProd, Item.CodGrade, Item.CodGradeBaixar);
}

// Stops at the first write that throws; undoing the earlier ones is up to the caller's
// transaction.
void TColProdGrade::GravaTodas()
{
    for (const TProdGrade& item : itens_)
        GravaGradeBaixar(item);
}
