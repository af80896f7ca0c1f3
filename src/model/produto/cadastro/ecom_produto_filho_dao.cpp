/*
 * Derives the online store's child rows of a product from its grids and stock, and stores them in
 * ECOM_PRODUTO_FILHO. ListaSKU picks one of three builders by the product's grid type and returns
 * records that are not yet saved; the caller completes them and passes them to InserirLista or
 * SubstituirLista. The builders share the same stock expression, branch filter and cut to whole
 * units. Stock is counted only for the branches in ECOM_LISTAFILIAIS, so an empty list gives zero
 * stock and not the stock of all branches. No method here opens a transaction.
 */
#include "model/produto/cadastro/ecom_produto_filho_dao.h"

#include "core/db/condicao_sql.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "model/produto/cadastro/class_produto_dao.h"
#include "model/produto/cadastro/ecom_produto_pai_dao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The grid code of a product without grids.
const QString kEcomFilhoGradePadrao = u"0000"_s;

// A product's available stock: what its stock rows hold less what is
// blocked.
const QString kEcomFilhoEstoque = u"SUM(COALESCE(C.ESTOQUE, 0) - COALESCE(C.QUANTBLOQUEADA, 0))"_s;

// The whole units of a stock, cut towards zero (2.9 gives 2); the sum's
// binary noise (2.9999999999999996 for 3) does not cost a unit.
int ecomFilhoInteiro(double Estoque)
{
    return static_cast<int>(FTruncaDecimais(0, Estoque));
}

// The stock rows of the product, in the listed branches when there are
// any.
TCondicaoSQL ecomFilhoLinhasEstoque(const QString& CodProd, const QStringList& Filiais)
{
    // The condition names its columns through the alias C, so a query that uses it must call
    // COMPPROD by that alias.
    TCondicaoSQL onde(u"C.CODPROD = :CODPROD"_s, {{u"CODPROD"_s, CodProd}});
    // Without branches the condition covers the product's rows in every branch. The callers rely
    // on this to list grids even then, and set the stock to zero themselves.
    if (!Filiais.isEmpty())
        onde.Texto += u" AND C.CODEMPRESA IN "_s + ListaEmParametros(u"FILIAL"_s, Filiais, onde);
    return onde;
}

// The record belongs to nobody until Adiciona takes it into a list, so each caller must add it.
// Skuativa, Ordem and the other fields not set here keep their defaults.
TRegistroEcom_produto_filho* ecomFilhoNovo(const QString& CodProd)
{
    auto* r = new TRegistroEcom_produto_filho;
    r->SetCodprod_kxe(CodProd);
    r->SetSincronizado(u"N"_s);
    return r;
}

}  // namespace

// No key columns are named here, so the deletes below state their own conditions.
TEcom_produto_filhoDao::TEcom_produto_filhoDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, u"ECOM_PRODUTO_FILHO"_s)
{
}

// --- Derivation -------------------------------------------------------------------

std::unique_ptr<TColEcom_produto_filho> TEcom_produto_filhoDao::ListaSKU(const QString& CodProd)
{
    auto lista = std::make_unique<TColEcom_produto_filho>();
    // Type 2 is the special grid, 3 the composite one, and 0 and 1 go through the common grid. A
    // type outside 0 to 3 gives an empty list and no error.
    const int tipo = classproduto::TClassProdutoDAO::RetornaTipoGrade(Conexao(), CodProd);
    if (tipo < 0 || tipo > 3)
        return lista;
    const QStringList filiais = filiaisDaLista(RetornaListaFiliais(Conexao()));
    if (tipo == 2) {
        listaGradeEspecial(CodProd, filiais, *lista);
        return lista;
    }
    // The parent row says which part of the grid is the colour. Without one, division 2 is the
    // colour of a composite grid, and a common grid is taken as the colour (equivalence 0).
    const std::unique_ptr<TRegistroEcom_produto_pai> pai = TEcom_produto_paiDao::RetornaPai(Conexao(), CodProd);
    if (tipo == 3)
        listaGradeComposta(CodProd, filiais, pai ? pai->GetTipo_div_gradecomposta_cor() : 2, *lista);
    else
        listaGradeComum(CodProd, filiais, pai ? pai->GetEquivalencia_gradecomum() : 0, *lista);
    return lista;
}

void TEcom_produto_filhoDao::listaGradeComum(const QString& CodProd, const QStringList& Filiais, int Equivalencia,
                                             TColEcom_produto_filho& Lista)
{
    TCondicaoSQL onde = ecomFilhoLinhasEstoque(CodProd, Filiais);
    // One line for each grid, summed over the branches: 10 units with 3 blocked in one and 5 with
    // none in another give 12. The LEFT JOIN keeps a grid that has no GRADE row, which would
    // otherwise drop out of the list.
    const QList<QVariantHash> linhas = db::TodasLinhas(
        Conexao(),
        u"SELECT C.CODGRADE, G.DESCRICAO, "_s + kEcomFilhoEstoque
            + u" AS ESTOQUE FROM COMPPROD C LEFT JOIN GRADE G ON (G.CODGRADE = C.CODGRADE) WHERE "_s + onde.Texto
            + u" GROUP BY C.CODGRADE, G.DESCRICAO ORDER BY C.CODGRADE"_s,
        onde.Parametros);
    for (const QVariantHash& l : linhas) {
        const QString grade = db::TextoDaLinha(l, u"CODGRADE"_s);
        // For product 000123, grid 0102 gives 0001230102, while the default grid 0000 gives the
        // bare 000123.
        const QString codigo = grade == kEcomFilhoGradePadrao ? CodProd : CodProd + grade;
        const QString descricao = db::TextoDaLinha(l, u"DESCRICAO"_s);
        const int estoque = Filiais.isEmpty() ? 0 : ecomFilhoInteiro(db::RealDaLinha(l, u"ESTOQUE"_s));
        TRegistroEcom_produto_filho* r = ecomFilhoNovo(CodProd);
        if (Equivalencia > 0) {
            // The grid is the size: a SKU of the product itself.
            r->SetCodprod_ecom(CodProd);
            r->SetCod_sku(codigo);
            r->SetDescricao_sku(descricao);
            r->SetEstoque_sku(estoque);
        } else {
            // The grid is the colour (or there is none): a store product.
            r->SetCodprod_ecom(codigo);
            r->SetDescricao_cor(descricao);
            r->SetEstoque_prod(estoque);
        }
        Lista.Adiciona(r);
    }
}

void TEcom_produto_filhoDao::listaGradeEspecial(const QString& CodProd, const QStringList& Filiais,
                                                TColEcom_produto_filho& Lista)
{
    TCondicaoSQL onde = ecomFilhoLinhasEstoque(CodProd, Filiais);
    // An aggregate without GROUP BY returns a line even when no stock row matches, so COUNT is
    // what tells a product without stock rows from one whose stock is zero.
    const db::TLinhaLida linha(db::PrimeiraLinha(
        Conexao(), u"SELECT COUNT(*) AS LINHAS, "_s + kEcomFilhoEstoque + u" AS ESTOQUE FROM COMPPROD C WHERE "_s
                       + onde.Texto,
        onde.Parametros));
    if (linha.Inteiro("LINHAS") == 0)
        return;
    TRegistroEcom_produto_filho* r = ecomFilhoNovo(CodProd);
    r->SetCodprod_ecom(CodProd);
    r->SetEstoque_prod(Filiais.isEmpty() ? 0 : ecomFilhoInteiro(linha.Real("ESTOQUE")));
    Lista.Adiciona(r);
}

void TEcom_produto_filhoDao::listaGradeComposta(const QString& CodProd, const QStringList& Filiais, int DivisaoCor,
                                                TColEcom_produto_filho& Lista)
{
    const std::unique_ptr<classproduto::TColSubGrade> subgrades =
        classproduto::TClassProdutoDAO(Conexao()).RetornaSubGradesProduto(CodProd);
    // Every grid's stock in one read, not one per colour and size.
    const QHash<QString, double> estoques = estoquesGradesAtivas(Conexao(), CodProd, Filiais);
    // Pairs each colour with each size: 2 colours and 3 sizes give 6 records. A subgrid of the
    // colour's division is a colour and the others are sizes, so a product with only one of the
    // two gives no records.
    for (const classproduto::TSubGrade* cor : subgrades->Itens()) {
        if (cor->GetTipoDivisao() != DivisaoCor)
            continue;
        for (const classproduto::TSubGrade* tamanho : subgrades->Itens()) {
            if (tamanho->GetTipoDivisao() == DivisaoCor)
                continue;
            // A composite grid's code is its division 1 code, then its
            // division 2 code.
            const QString grade = tamanho->GetTipoDivisao() == 2 ? cor->GetCodSubGrade() + tamanho->GetCodSubGrade()
                                                                 : tamanho->GetCodSubGrade() + cor->GetCodSubGrade();
            // With colour 05 in division 2 and size 02 in division 1, product 000123 gets grid
            // 0205: the store product is 00012305 and the SKU 0001230205.
            TRegistroEcom_produto_filho* r = ecomFilhoNovo(CodProd);
            r->SetCodprod_ecom(CodProd + cor->GetCodSubGrade());
            r->SetCod_sku(CodProd + grade);
            r->SetDescricao_sku(tamanho->GetDescSubGrade());
            r->SetDescricao_cor(cor->GetDescSubGrade());
            // CodigoGrade cuts the grid out of the SKU code, so SetCod_sku must come before this
            // line. A grid missing from the hash, such as an inactive one, is still listed, with
            // stock 0.
            r->SetEstoque_sku(ecomFilhoInteiro(estoques.value(r->CodigoGrade(), 0.0)));
            Lista.Adiciona(r);
        }
    }
}

// --- Stock and branches -----------------------------------------------------------

QHash<QString, double> TEcom_produto_filhoDao::estoquesGradesAtivas(TCustomConnection* Conexao,
                                                                    const QString& CodProd,
                                                                    const QStringList& Filiais,
                                                                    const QString* CodGrade)
{
    QHash<QString, double> estoques;
    // Returning here keeps an empty branch list from meaning every branch, which is what the
    // condition below would do with it. Readers of the hash take a missing grid as 0.
    if (Filiais.isEmpty())
        return estoques;
    TCondicaoSQL onde = ecomFilhoLinhasEstoque(CodProd, Filiais);
    // A null CodGrade asks for all the product's active grids; otherwise the pointer is only read
    // during the call.
    if (CodGrade) {
        onde.Texto += u" AND C.CODGRADE = :CODGRADE"_s;
        onde.Parametros.append({u"CODGRADE"_s, *CodGrade});
    }
    // EXISTS only tests that the grid is active. A join could repeat a stock row for each matching
    // PRODGRADE row and inflate the sum. The grouping gives one line for each grid, so the inserts
    // below do not overwrite one another.
    const QList<QVariantHash> linhas = db::TodasLinhas(
        Conexao,
        u"SELECT C.CODGRADE, "_s + kEcomFilhoEstoque + u" AS ESTOQUE FROM COMPPROD C WHERE "_s + onde.Texto
            + u" AND EXISTS (SELECT 1 FROM PRODGRADE P WHERE P.CODPROD = C.CODPROD "
              "AND P.CODGRADE = C.CODGRADE AND P.ATIVA = 'S') GROUP BY C.CODGRADE"_s,
        onde.Parametros);
    for (const QVariantHash& l : linhas)
        estoques.insert(db::TextoDaLinha(l, u"CODGRADE"_s), db::RealDaLinha(l, u"ESTOQUE"_s));
    return estoques;
}

int TEcom_produto_filhoDao::RetornaEstoqueGrade(TCustomConnection* Conexao, const QString& CodProd,
                                                const QString& CodGrade)
{
    const QStringList filiais = filiaisDaLista(RetornaListaFiliais(Conexao));
    // The stock of a grid that is inactive or has no stock rows in the listed branches comes out
    // as 0.
    return ecomFilhoInteiro(estoquesGradesAtivas(Conexao, CodProd, filiais, &CodGrade).value(CodGrade, 0.0));
}

QString TEcom_produto_filhoDao::RetornaListaFiliais(TCustomConnection* Conexao)
{
    const QVariant lista =
        db::PrimeiroValor(Conexao, u"SELECT FIRST 1 LISTAFILIAIS FROM ECOM_LISTAFILIAIS"_s);
    // No row and a NULL list both give an empty text, which filiaisDaLista turns into no branches.
    if (!lista.isValid() || lista.isNull())
        return {};
    // Only the spaces around the entries go; quotes stay, so " '01' , '02' " becomes "'01','02'".
    // Removing them is left to filiaisDaLista.
    QStringList entradas = lista.toString().split(u',');
    for (QString& e : entradas)
        e = e.trimmed();
    return entradas.join(u',');
}

QStringList TEcom_produto_filhoDao::filiaisDaLista(const QString& Lista)
{
    QStringList filiais;
    for (QString e : Lista.split(u',')) {
        e = e.trimmed();
        // Takes off one matching pair of quotes, then the spaces inside it. The length test keeps
        // a lone quote from counting as both ends of a pair. The entries '01', "02", an empty one
        // and 03 give 01, 02 and 03.
        if (e.size() >= 2 && (e.front() == u'\'' || e.front() == u'"') && e.back() == e.front())
            e = e.mid(1, e.size() - 2).trimmed();
        if (!e.isEmpty())
            filiais << e;
    }
    return filiais;
}

// --- Rows ------------------------------------------------------------------------

std::unique_ptr<TRegistroEcom_produto_filho> TEcom_produto_filhoDao::Retornar(const QString& Codprod_ecom,
                                                                             const QString& Cod_sku)
{
    // A row written without a SKU code by the store's side may hold NULL.
    std::unique_ptr<TRegistroEcom_produto_filho> r =
        Primeiro(TCondicaoSQL(u"CODPROD_ECOM = :CODPROD_ECOM AND COALESCE(COD_SKU, '') = :COD_SKU"_s,
                              {{u"CODPROD_ECOM"_s, Codprod_ecom}, {u"COD_SKU"_s, Cod_sku}}),
                 u"ORDEM"_s);
    // The result is not null: when no row matches it is a blank record, which the caller can tell
    // by its empty Codprod_ecom. The explicit move is required, because the conditional expression
    // would otherwise have to copy the unique_ptr.
    return r ? std::move(r) : std::make_unique<TRegistroEcom_produto_filho>();
}

bool TEcom_produto_filhoDao::Inserir(const TRegistroEcom_produto_filho& Registro)
{
    // A database error is raised again with the row's two codes in its text, so the caller can
    // tell which record of a list failed. Failure is reported by the exception; the only value
    // returned is true.
    try {
        InserirModelo(const_cast<TRegistroEcom_produto_filho*>(&Registro));
    } catch (const std::exception& e) {
        db::RelancarComMensagem(u"Ocorreu um erro ao tentar inserir os dados da TEcom_produto_filhoDao.\rCodprod_ecom:  "_s
                                    + Registro.GetCodprod_ecom() + u"\rCod_sku:       "_s + Registro.GetCod_sku()
                                    + u"\rMotivo: "_s + MensagemDe(e),
                                e);
    }
    return true;
}

bool TEcom_produto_filhoDao::InserirLista(const TColEcom_produto_filho& Lista)
{
    // Rows go in one by one in list order, and an error stops the loop with the earlier ones
    // already inserted, so undoing them is up to the caller's transaction.
    for (const TRegistroEcom_produto_filho* r : Lista.Itens())
        if (!Inserir(*r))
            return false;
    return true;
}

bool TEcom_produto_filhoDao::ExcluirProduto(const QString& Codprod_kxe)
{
    try {
        // Deletes by the product's own code, so its store product rows and its SKU rows go
        // together.
        ExcluirModelo(nullptr, TCondicaoSQL(u"CODPROD_KXE = :CODPROD_KXE"_s, {{u"CODPROD_KXE"_s, Codprod_kxe}}));
    } catch (const std::exception& e) {
        db::RelancarComMensagem(u"Ocorreu um erro ao tentar excluir os dados da TEcom_produto_filhoDao.\rCodProd: "_s
                                    + Codprod_kxe + u"\rMotivo: "_s + MensagemDe(e),
                                e);
    }
    return true;
}

bool TEcom_produto_filhoDao::SubstituirLista(const QString& Codprod_kxe, const TColEcom_produto_filho& Lista)
{
    // The old rows must go first, since the delete is by product and would take the new ones too.
    // Call this inside a transaction, or an insert that fails leaves the product without its
    // former rows. An empty list just clears the product.
    ExcluirProduto(Codprod_kxe);
    return InserirLista(Lista);
}

int TEcom_produto_filhoDao::ExcluiSkusInativos(const QString& CodProd)
{
    // Records fresh from ListaSKU have Skuativa 0, so rows saved without setting it are deleted
    // here too. A NULL in SKUATIVA does not match the test, and that row stays.
    return db::ExecutarSql(Conexao(),
                           u"DELETE FROM ECOM_PRODUTO_FILHO WHERE CODPROD_KXE = :P AND SKUATIVA = 0"_s,
                           {{u"P"_s, CodProd}});
}
