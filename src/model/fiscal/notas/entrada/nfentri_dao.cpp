/*
 * Reads received-invoice items from NFENTRI and attaches the product to each. The list and
 * single-row readers first build records from a bound query, under the generic error handling, and
 * then pass them through CarregaProduto as a second step. The two single-row readers share
 * primeiro and differ in how the row is chosen. The quantity total bypasses the records and asks
 * the database for a sum.
 */
#include "model/fiscal/notas/entrada/nfentri_dao.h"

#include "core/db/sql_query.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/produto/cadastro/produto.h"

// The base class receives the table name and the six columns that form the key, the same six that
// RetornaItem compares.
TNfentriDao::TNfentriDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("NFENTRI"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("CODFORNEC"), QStringLiteral("NUMERONF"),
                  QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"), QStringLiteral("ID_ITEM")})
{
}

std::unique_ptr<TColNfentri> TNfentriDao::RetornaItens(const TCondicaoSQL& Where)
{
    auto lista = std::make_unique<TColNfentri>();
    // The condition is used twice: for the text of the statement and again for the values to bind.
    // Both must come from the same object, or the parameter names would not match.
    const int lidos = ComoGenerico(db::OperacaoTabela::RetornarLista, [&] {
        return Acrescentar(*lista, Consulta(ComCondicao(QStringLiteral("SELECT * FROM NFENTRI"), Where), Where),
                           db::ColunaAusente::Ignorar);
    });
    if (lidos == 0)
        return nullptr;
    // Products are loaded after the reading step has ended, one lookup per item, so a list of 40
    // items makes 40 calls. An error here falls outside ComoGenerico and does not get its wording.
    for (int i = 0; i < lista->Count(); ++i)
        CarregaProduto(*lista->GetItem(i), true);
    return lista;
}

std::unique_ptr<TNfentri> TNfentriDao::primeiro(const QString& Texto, const TCondicaoSQL& Onde)
{
    std::unique_ptr<TNfentri> item;
    ComoGenerico(db::OperacaoTabela::Retornar, [&] {
        Percorrer(Consulta(Texto, Onde), db::ColunaAusente::Ignorar, [&](const db::TLeitorModelo& l) {
            item.reset(l.template Novo<TNfentri>());
            // Answering false ends the walk after the first row; with no row at all the lambda
            // never runs and item stays null.
            return false;
        });
    });
    return item;
}

std::unique_ptr<TNfentri> TNfentriDao::RetornaItem(const QString& CodEmpresa, const QString& NumeroNF,
                                                   const QString& CodFornec, const QString& CodProd,
                                                   const QString& CodGrade, int Id_Item, bool CarregaProduto)
{
    // Each \r separates a parameter name from the AND that follows; without it the two would run
    // together into one wrong name.
    const TCondicaoSQL chave(QStringLiteral("CODEMPRESA = :CODEMPRESA\rAND NUMERONF   = :NUMERONF\r"
                                            "AND CODFORNEC  = :CODFORNEC\rAND CODPROD    = :CODPROD\r"
                                            "AND CODGRADE   = :CODGRADE\rAND ID_ITEM    = :ID_ITEM"),
                             {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                              {QStringLiteral("NUMERONF"), NumeroNF},
                              {QStringLiteral("CODFORNEC"), CodFornec},
                              {QStringLiteral("CODPROD"), CodProd},
                              {QStringLiteral("CODGRADE"), CodGrade},
                              {QStringLiteral("ID_ITEM"), Id_Item}});
    auto item = primeiro(ComCondicao(QStringLiteral("SELECT * FROM NFENTRI"), chave), chave);
    // The bool parameter hides the method of the same name, so the call needs this->.
    if (item)
        this->CarregaProduto(*item, CarregaProduto);
    return item;
}

std::unique_ptr<TNfentri> TNfentriDao::RetornaItemPorFiltro(const TCondicaoSQL& Where)
{
    // FIRST 1 lets the server stop at one row. Without an ORDER BY in the condition, which row
    // that is depends on the database.
    auto item = primeiro(ComCondicao(QStringLiteral("SELECT FIRST 1 * FROM NFENTRI"), Where), Where);
    if (item)
        CarregaProduto(*item, true);
    return item;
}

void TNfentriDao::CarregaProduto(TNfentri& Item, bool Carregar)
{
    if (!Carregar)
        return;
    // The lookup uses the item's Codprod, so that column must already be filled.
    Item.SetProduto(std::shared_ptr<TProduto>(TProdutoBO::getInstancia()->RetornaProduto(Item.GetCodprod(), true, false)));
}

double TNfentriDao::RetornaQuantidadeSaida(const QString& CodEmpresa, const QString& NumeroNF, const QString& CodProd,
                                           const QString& CodGrade)
{
    TSQLQuery q(Conexao());
    // Id_Item is not compared, so lines of the same product and grade add up: 10 and 5 give 15. An
    // aggregate without GROUP BY returns one row even when nothing matches, which is why no Eof
    // test is needed; COALESCE turns that row's NULL into 0.
    q.SQL() << QStringLiteral("SELECT COALESCE(SUM(QTDUNIDSAIDA), 0) AS TOTAL FROM NFENTRI WHERE CODEMPRESA = "
                              ":PCODEMPRESA AND NUMERONF = :PNUMERONF AND CODPROD = :PCODPROD AND CODGRADE = "
                              ":PCODGRADE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMERONF")).SetAsString(NumeroNF);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("PCODGRADE")).SetAsString(CodGrade);
    q.Open();
    // The total is copied out before Close ends the result it is read from.
    const double total = q.FieldByName(QStringLiteral("TOTAL")).AsFloat();
    q.Close();
    return total;
}
