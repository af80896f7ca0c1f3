// The store's view of a product without its widgets, on a real database:
// a product without a parent row (every grid active, the row inserted on
// OK), stored active marks found by the store codes of either colour
// division, the subgrids' store names, the order moved with the spin button
// and the marks toggled, the checks of OK in their order, a save that fails
// part-way leaving nothing, the grids page by grid kind, and the prices of
// the branch.
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "registers/ecommerce/controles_dados_ecomerce.h"
#include "registers/ecommerce/dados_ecomerce_tela.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_ecommerce_dados_ecomerce_tela_test {

using ::testing::ElementsAre;
using namespace Qt::Literals::StringLiterals;

namespace {

// The store's four lookup lists, each with the row "<LIST>-<Sufixo>".
void listasLojaTeste(const BancoDeTeste& b, const char* Sufixo, const char* Descricao)
{
    // The three-argument arg fills all markers in one pass, and %1 serves twice: MARCA with suffix
    // 2 gives table ECOM_LISTAMARCA and code MARCA-2.
    for (const char* tabela : {"MARCA", "FORNECEDOR", "FAMILIA", "GRUPO"})
        b.executar(u"INSERT INTO ECOM_LISTA%1 (CODIGO, DESCRICAO) VALUES ('%1-%2', '%3')"_s.arg(
            QLatin1String(tabela), QLatin1String(Sufixo), QLatin1String(Descricao)));
}

// Product 000123 of composite grids 0110 and 0210: sizes 01 "P" and 02 "M"
// (division 1), colour 10 "Azul" (division 2).
void camisetaCompostaTeste(const BancoDeTeste& b)
{
    // GRADE is the grid kind these tests pass around: 0 without grids, 1 common, 2 special, 3
    // composite. No price is given here, so tests that look at prices use the fixture's produto()
    // instead.
    b.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000123', 'CAMISETA', 3)"_s);
    b.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'P', 1)"_s);
    b.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'M', 1)"_s);
    b.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('10', 'Azul', 2)"_s);
    // A composite grid code is two subgrid codes side by side: 0110 is 01 with 10, 0210 is 02 with
    // 10. Both grids share the colour half, which lets the tests tell a lookup by one half from a
    // lookup by the other.
    b.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000123', '0110', 'S')"_s);
    b.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000123', '0210', 'S')"_s);
}

// Stands in for the window by keeping in maps whatever the screen sets. Tests read the maps to see
// what the user would see, and write into them to play the user typing before OK. Texts, hidden
// and disabled controls and the focus are held by the base class.
class VisaoDadosEComerceFalsa : public VisaoControlesFalsa<IVisaoDadosEComerce> {
public:
    // The base gets the list of control names of this window. RgAtivo is given an index up front
    // because Indice answers -1 for a group nobody has set.
    VisaoDadosEComerceFalsa() : VisaoControlesFalsa(controlesDadosEComerce::Nomes) { indices[u"RgAtivo"_s] = 0; }
    // The comma operator runs Confere on the name first and drops its result, then returns a copy
    // of the rows. Changing that copy does not reach the view, so a test that edits a cell must go
    // through the grades member.
    QList<QStringList> Grade(const QString& Nome) const override { return Confere(Nome), grades.value(Nome); }
    void DefinirGrade(const QString& Nome, const QList<QStringList>& Linhas) override
    {
        Confere(Nome);
        grades[Nome] = Linhas;
    }
    void SelecionarLinha(const QString& Nome, int Linha) override
    {
        Confere(Nome);
        selecionada[Nome] = Linha;
    }
    // -1 is the answer for a group without a choice, the same value the tests expect for
    // RgGradeComum on a composite product.
    int Indice(const QString& Nome) const override { return Confere(Nome), indices.value(Nome, -1); }
    void DefinirIndice(const QString& Nome, int Indice) override
    {
        Confere(Nome);
        indices[Nome] = Indice;
    }
    void DefinirLista(const QString& Nome, const QList<QPair<QString, QString>>& Linhas) override
    {
        Confere(Nome);
        listas[Nome] = Linhas;
    }
    void Fechar(bool Confirmado) override { fechada = Confirmado ? 1 : 0; }

    // Rows by grid name. In StringGrid1 the columns are code, description, kind and the S/N mark;
    // in StringGrid2 they are code, name and division.
    QHash<QString, QList<QStringList>> grades;
    QHash<QString, int> selecionada;
    QHash<QString, int> indices;
    QHash<QString, QList<QPair<QString, QString>>> listas;
    // Three states: -1 while Fechar has not been called, 0 when closed without confirming, 1 when
    // confirmed. The tests of refused or failed saves expect -1, which also rules out a cancel.
    int fechada = -1;
};

// Fixture with one screen over the connection of the base class. Tests that loop over cases build
// a view and a screen of their own, so that nothing shown in one case can satisfy the next.
class DadosEComerceTela : public TesteComConexao {
protected:
    void SetUp() override
    {
        // Goes first because the screen built on the next line takes the connection that the base
        // class provides.
        TesteComConexao::SetUp();
        tela_ = std::make_unique<TDadosEComerceTela>(v, cn.get());
        // The logged branch lives in the session, not in the fixture, so its old value is kept
        // here for TearDown to put back.
        filialAnterior_ = ValoresLogin().FilialLogada;
        ValoresLogin().FilialLogada = u"07"_s;
        // Two rows in each list let the tests tell a default from a stored value: a new parent row
        // takes the ones ending in 1, while the parent rows the tests insert point at those ending
        // in 2.
        listasLojaTeste(banco, "1", "PRIMEIRO");
        listasLojaTeste(banco, "2", "SEGUNDO");
        // The store's branch is 01 while the logged branch is 07. Keeping them apart shows which
        // one a value came from: the stock rows are written for 01, the branch prices are expected
        // from 07.
        banco.executar(u"INSERT INTO ECOM_LISTAFILIAIS (LISTAFILIAIS) VALUES ('01')"_s);
    }
    // GoogleTest calls this even when an ASSERT has ended the test early, so the changed branch
    // does not leak into later tests.
    void TearDown() override { ValoresLogin().FilialLogada = filialAnterior_; }

    // Both prices have a fraction on purpose: the window shows it with four decimals, while the
    // saved parent row holds whole numbers.
    void produto(int Tipo)
    {
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, PRECO, PRECO3) "
                       "VALUES ('000123', 'CAMISETA', %1, 10.5, 9.25)"_s.arg(Tipo));
    }
    // Product 000123 of composite grids 0110 and 0210: subgrids 01 "P" and
    // 02 "M" (division 1) and 10 "Azul" (division 2).
    void composto()
    {
        produto(3);
        banco.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'P', 1)"_s);
        banco.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'M', 1)"_s);
        banco.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('10', 'Azul', 2)"_s);
        for (const char* g : {"0110", "0210"})
            banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000123', '%1', 'S')"_s.arg(
                QLatin1String(g)));
    }
    // Product 000123 of common grids 0001, 0002 and 0003, each with stock in
    // the store's branch.
    void comum(int Tipo = 1)
    {
        produto(Tipo);
        const char* grades[][2] = {{"0001", "VERMELHO"}, {"0002", "PRETO"}, {"0003", "BRANCO"}};
        for (const auto& [g, d] : grades) {
            banco.executar(u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('%1', '%2')"_s.arg(QLatin1String(g),
                                                                                               QLatin1String(d)));
            banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000123', '%1', 'S')"_s.arg(
                QLatin1String(g)));
            banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODGRADE, CODEMPRESA, ESTOQUE, QUANTBLOQUEADA) "
                           "VALUES ('000123', '%1', '01', 3, 0)"_s.arg(QLatin1String(g)));
        }
    }
    // The two divisions must be 1 and 2 in some order, so the SKU's is worked out as 3 minus the
    // colour's: colour 2 gives SKU 1, colour 1 gives SKU 2. Chained arg calls fill the lowest
    // marker left, so their order must follow %1 to %4.
    void pai(int DivisaoCor, int Equivalencia, const char* Marca = "MARCA-2")
    {
        banco.executar(u"INSERT INTO ECOM_PRODUTO_PAI (CODPROD_KXE, DESCRICAO, TIPO_DIV_GRADECOMPOSTA_COR, "
                       "TIPO_DIV_GRADECOMPOSTA_SKU, EQUIVALENCIA_GRADECOMUM, PRAZO_REMANEJA_PROD_LOJA, PRECO, "
                       "PRECO_PROMOCIONAL, PESO, COD_FORNEC_ECOM, COD_FAMILIA_ECOM, COD_MARCA_ECOM, COD_GRUPO_ECOM, "
                       "ATIVO) VALUES ('000123', 'CAMISETA NA LOJA', %1, %2, %3, 5, 10, 9, 250, 'FORNECEDOR-2', "
                       "'FAMILIA-2', '%4', 'GRUPO-2', 0)"_s.arg(DivisaoCor)
                           .arg(3 - DivisaoCor)
                           .arg(Equivalencia)
                           .arg(QLatin1String(Marca)));
    }
    // The first arg call takes both strings at once for %1 and %2, and the chained ones fill %3
    // and %4. The descriptions are left null, as a stored row without a typed name would have
    // them.
    void filho(const char* ProdutoEcom, const char* Sku, int Ativa, int Ordem)
    {
        banco.executar(u"INSERT INTO ECOM_PRODUTO_FILHO (CODPROD_KXE, CODPROD_ECOM, COD_SKU, SKUATIVA, SINCRONIZADO, "
                       "ORDEM) VALUES ('000123', '%1', '%2', %3, 'N', %4)"_s.arg(QLatin1String(ProdutoEcom),
                                                                                 QLatin1String(Sku))
                           .arg(Ativa)
                           .arg(Ordem));
    }
    // The product's child rows as "CODPROD_ECOM|COD_SKU|DESCRICAO_SKU|DESCRICAO_COR|SKUATIVA|ORDEM".
    QStringList filhos()
    {
        // In SQL a null joined with || makes the whole text null, so the columns that may be empty
        // go through COALESCE. ORDEM leads the sorting, which makes the list come out in the saved
        // order of the grids.
        return consultaTeste::coluna(
            cn.get(), u"SELECT CODPROD_ECOM || '|' || COALESCE(COD_SKU, '') || '|' || COALESCE(DESCRICAO_SKU, '') "
                      "|| '|' || COALESCE(DESCRICAO_COR, '') || '|' || SKUATIVA || '|' || ORDEM "
                      "FROM ECOM_PRODUTO_FILHO WHERE CODPROD_KXE = '000123' ORDER BY ORDEM, COD_SKU, CODPROD_ECOM"_s);
    }
    QStringList apelidos()
    {
        return consultaTeste::coluna(
            cn.get(), u"SELECT CODSUBGRADE || '|' || APELIDO FROM SUBGRADE_APELIDO ORDER BY CODSUBGRADE"_s);
    }
    QString linhaPai()
    {
        // There is no COALESCE here: one null column would turn the whole line null and the result
        // empty, so comparing the line also proves that these columns were filled. The SKU's
        // division comes before the colour's. The casts drop the decimals from the price texts.
        return banco
            .valor(u"SELECT DESCRICAO || '|' || TIPO_DIV_GRADECOMPOSTA_SKU || '|' || TIPO_DIV_GRADECOMPOSTA_COR || '|' "
                   "|| EQUIVALENCIA_GRADECOMUM || '|' || PRAZO_REMANEJA_PROD_LOJA || '|' || CAST(PRECO AS INTEGER) "
                   "|| '|' || CAST(PRECO_PROMOCIONAL AS INTEGER) || '|' || PESO || '|' || COD_MARCA_ECOM || '|' "
                   "|| COD_FORNEC_ECOM || '|' || COD_FAMILIA_ECOM || '|' || COD_GRUPO_ECOM || '|' || ATIVO "
                   "FROM ECOM_PRODUTO_PAI WHERE CODPROD_KXE = '000123'"_s)
            .toString();
    }
    // The window opened for the product, as the product register opens it.
    void abrir()
    {
        // Preparar names the product that MostraDadosProduto then loads, so the order matters.
        tela().Preparar(u"000123"_s);
        tela().MostraDadosProduto();
    }
    // OK pressed: the failure the application would show, or empty.
    QString ok()
    {
        // Catches what OK raises, such as a refused field. Error boxes and warnings are not
        // exceptions: after those this returns empty too, and the test has to look at the dialogs
        // to tell them from a success.
        try {
            tela().BtOkClick();
        } catch (const std::exception& e) {
            return MensagemDe(e);
        }
        return {};
    }

    // Test bodies are classes derived from the fixture, so the private pointer is out of their
    // reach and they get the screen through this reference.
    TDadosEComerceTela& tela() { return *tela_; }

    // Declared before the screen, which works on it: members are destroyed in reverse order, so
    // the view outlives the screen.
    VisaoDadosEComerceFalsa v;
    DialogosRoteirizados dialogos;

private:
    // Held by pointer because the screen can be built only in SetUp, once there is a connection to
    // give it.
    std::unique_ptr<TDadosEComerceTela> tela_;
    QString filialAnterior_;
};

// Gives the braced rows a type, which EXPECT_EQ could not deduce by itself. The call's parentheses
// also keep the preprocessor from splitting the rows at their commas.
QList<QStringList> linhasGrade(std::initializer_list<QStringList> Linhas) { return QList<QStringList>(Linhas); }

}  // namespace

// Without a parent row the window shows the defaults of a new one, every
// grid active, the subgrids under their own names; OK inserts the row and
// derives the SKUs with the order and names shown, every one active, and
// keeps each subgrid's name as its store name.
TEST_F(DadosEComerceTela, SemLinhaPaiTodasAsGradesAtivasEOkInsereOPai)
{
    composto();
    abrir();
    EXPECT_TRUE(tela().PaginaGradesVisivel());
    EXPECT_FALSE(v.ocultos.contains(u"TSGrades"_s));
    // No GRADE row exists for these codes. The description is put together from the two subgrids:
    // 0110 gives P from 01 and Azul from 10.
    EXPECT_EQ(v.grades.value(u"StringGrid1"_s), linhasGrade({{u"0110"_s, u"P Azul"_s, u"Composta"_s, u"S"_s},
                                                             {u"0210"_s, u"M Azul"_s, u"Composta"_s, u"S"_s}}));
    EXPECT_EQ(v.grades.value(u"StringGrid2"_s),
              linhasGrade({{u"01"_s, u"P"_s, u"1"_s}, {u"02"_s, u"M"_s, u"1"_s}, {u"10"_s, u"Azul"_s, u"2"_s}}));
    EXPECT_EQ(v.textos.value(u"EdDescricaoKXE"_s), u"CAMISETA");
    // With no stored divisions the window proposes 1 for the SKU and 2 for the colour, a pair that
    // passes the checks of OK unchanged.
    EXPECT_EQ(v.textos.value(u"EdDivGradeSku"_s), u"1");
    EXPECT_EQ(v.textos.value(u"EdDivGradeCor"_s), u"2");
    // The decimal comma and four places are part of the expected text: 10.5 shows as 10,5000. The
    // selling price field shows PRECO3, 9.25, not PRECO.
    EXPECT_EQ(v.textos.value(u"EdPrecoProd"_s), u"10,5000");
    EXPECT_EQ(v.textos.value(u"EdPrecoVenda"_s), u"9,2500");
    EXPECT_EQ(v.textos.value(u"DBLMarca"_s), u"MARCA-1");
    EXPECT_EQ(v.textos.value(u"DblGrupo"_s), u"GRUPO-1");
    EXPECT_EQ(v.listas.value(u"DBLFornecedor"_s).size(), 2);
    // The choice between colour and size belongs to common grids. A composite product shows none
    // and cannot pick one, yet its parent row is saved below with an equivalence of 1.
    EXPECT_EQ(v.indices.value(u"RgGradeComum"_s), -1);
    EXPECT_TRUE(v.desabilitados.contains(u"RgGradeComum"_s));
    EXPECT_FALSE(v.desabilitados.contains(u"EdDivGradeSku"_s));
    EXPECT_FALSE(v.desabilitados.contains(u"StringGrid2"_s));

    EXPECT_EQ(ok(), u"");
    EXPECT_THAT(dialogos.textos(), ElementsAre("Dados do produto gravados."));
    EXPECT_EQ(v.fechada, 1);
    // The prices are whole in the store: 10.5 gives 10, 9.25 gives 9.
    EXPECT_EQ(linhaPai(), u"CAMISETA|1|2|1|0|10|9|0|MARCA-1|FORNECEDOR-1|FAMILIA-1|GRUPO-1|0");
    // The store product is the product code plus the colour's half, the SKU the product code plus
    // the whole grid code. With colour in division 2, grid 0110 gives 00012310 and 0001230110.
    // ORDEM counts from 1 down the grid list.
    EXPECT_THAT(filhos(), ElementsAre("00012310|0001230110|P|Azul|1|1", "00012310|0001230210|M|Azul|1|2"));
    EXPECT_THAT(apelidos(), ElementsAre("01|P", "02|M", "10|Azul"));
}

// With a parent row, a composite grid's mark is its stored row's, found by
// the product code and the colour's half of the grid code (the first half
// when the colour is division 1, else the second) and the product code and
// grid code; the subgrids show their store names; OK gives each SKU the
// names of its halves from the subgrid list, stores them as the subgrids'
// names and updates the parent row.
TEST_F(DadosEComerceTela, CompostaLeAsMarcasPelosCodigosDaLojaEGravaOsNomesDasSubgrades)
{
    // One layout of the stored rows for each position of the colour. produto0110 and produto0210
    // are the store product codes under which the child rows of those two grids are found.
    struct Caso {
        const char* nome;
        int divisaoCor;
        const char* produto0110;
        const char* produto0210;
        QStringList esperado;
    };
    // With colour in division 2 both grids end in 10 and share store product 00012310. With colour
    // in division 1 the first halves 01 and 02 count, giving 00012301 and 00012302. The names swap
    // as well: the SKU then takes the name of half 10 and the colour that of half 01 or 02.
    const Caso casos[] = {
        {"cor na divisao 2", 2, "00012310", "00012310",
         {u"00012310|0001230110|Pequeno|Azul Royal|1|1"_s, u"00012310|0001230210|M|Azul Royal|0|2"_s}},
        {"cor na divisao 1", 1, "00012301", "00012302",
         {u"00012301|0001230110|Azul Royal|Pequeno|1|1"_s, u"00012302|0001230210|Azul Royal|M|0|2"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A database for each case: both cases insert the same product and grid codes, and the
        // final queries read the tables without a filter.
        BancoDeTeste b;
        auto conexao = b.novaConexao();
        ValoresLogin().FilialLogada = u"07"_s;
        listasLojaTeste(b, "2", "SEGUNDO");
        camisetaCompostaTeste(b);
        // Only subgrid 10 has a store name. 01 and 02 have none, so they fall back to their own
        // names, and the save is expected to write a row for them too.
        b.executar(u"INSERT INTO SUBGRADE_APELIDO (CODSUBGRADE, APELIDO) VALUES ('10', 'Azul Royal')"_s);
        b.executar(u"INSERT INTO ECOM_PRODUTO_PAI (CODPROD_KXE, DESCRICAO, TIPO_DIV_GRADECOMPOSTA_COR, "
                   "TIPO_DIV_GRADECOMPOSTA_SKU, EQUIVALENCIA_GRADECOMUM, COD_FORNEC_ECOM, COD_FAMILIA_ECOM, "
                   "COD_MARCA_ECOM, COD_GRUPO_ECOM) VALUES ('000123', 'CAMISETA NA LOJA', %1, %2, 1, "
                   "'FORNECEDOR-2', 'FAMILIA-2', 'MARCA-2', 'GRUPO-2')"_s.arg(c.divisaoCor)
                       .arg(3 - c.divisaoCor));
        // A row of the grid's store product without its SKU code is not the
        // grid's.
        b.executar(u"INSERT INTO ECOM_PRODUTO_FILHO (CODPROD_KXE, CODPROD_ECOM, COD_SKU, SKUATIVA, ORDEM) "
                   "VALUES ('000123', '%1', '0001230110', 1, 1)"_s.arg(QLatin1String(c.produto0110)));
        b.executar(u"INSERT INTO ECOM_PRODUTO_FILHO (CODPROD_KXE, CODPROD_ECOM, COD_SKU, SKUATIVA, ORDEM) "
                   "VALUES ('000123', '%1', '0001230210', 0, 2)"_s.arg(QLatin1String(c.produto0210)));
        // A decoy for grid 0210, whose real row is inactive: this one is active and sorts first
        // with ORDEM 0. A lookup by store product alone could pick it and show S where N is
        // expected.
        b.executar(u"INSERT INTO ECOM_PRODUTO_FILHO (CODPROD_KXE, CODPROD_ECOM, COD_SKU, SKUATIVA, ORDEM) "
                   "VALUES ('000123', '%1', '', 1, 0)"_s.arg(QLatin1String(c.produto0210)));

        VisaoDadosEComerceFalsa visao;
        TDadosEComerceTela t(visao, conexao.get());
        t.Preparar(u"000123"_s);
        t.MostraDadosProduto();
        const QList<QStringList> grades = visao.grades.value(u"StringGrid1"_s);
        // Fatal, because at(0) and at(1) below would be out of range on a shorter list.
        ASSERT_EQ(grades.size(), 2);
        EXPECT_EQ(grades.at(0).value(3), u"S");
        EXPECT_EQ(grades.at(1).value(3), u"N");
        EXPECT_EQ(visao.grades.value(u"StringGrid2"_s).value(2), (QStringList{u"10"_s, u"Azul Royal"_s, u"2"_s}));
        EXPECT_EQ(visao.textos.value(u"EdDescricaoKXE"_s), u"CAMISETA NA LOJA");
        EXPECT_EQ(visao.textos.value(u"EdDivGradeCor"_s), QString::number(c.divisaoCor));
        EXPECT_EQ(visao.textos.value(u"DBLMarca"_s), u"MARCA-2");
        EXPECT_EQ(visao.indices.value(u"RgGradeComum"_s), 1);

        // Plays the user typing a new name in row 0, subgrid 01. operator[] gives a reference into
        // the view, so OK reads the changed cell.
        visao.grades[u"StringGrid2"_s][0][1] = u"Pequeno"_s;
        visao.textos[u"EdDescricaoKXE"_s] = u"CAMISETA AZUL"_s;
        DialogosRoteirizados d;
        t.BtOkClick();
        EXPECT_THAT(d.textos(), ElementsAre("Dados do produto gravados."));
        // No WHERE clause: the whole table is compared, so the decoy without a SKU code must be
        // gone after the save.
        EXPECT_EQ(consultaTeste::coluna(conexao.get(),
                                        u"SELECT CODPROD_ECOM || '|' || COD_SKU || '|' || DESCRICAO_SKU || '|' || "
                                        "DESCRICAO_COR || '|' || SKUATIVA || '|' || ORDEM FROM ECOM_PRODUTO_FILHO "
                                        "ORDER BY ORDEM"_s),
                  c.esperado);
        // The typed name, the untouched name and the existing store name all end up as rows,
        // whether or not the subgrid had one before.
        EXPECT_EQ(consultaTeste::coluna(conexao.get(),
                                        u"SELECT CODSUBGRADE || '|' || APELIDO FROM SUBGRADE_APELIDO "
                                        "ORDER BY CODSUBGRADE"_s),
                  (QStringList{u"01|Pequeno"_s, u"02|M"_s, u"10|Azul Royal"_s}));
        EXPECT_EQ(consultaTeste::valor(conexao.get(),
                                       u"SELECT DESCRICAO FROM ECOM_PRODUTO_PAI WHERE CODPROD_KXE = '000123'"_s)
                      .toString(),
                  u"CAMISETA AZUL");
    }
}

// The spin button moves the chosen grid within the list (never past its
// ends) and the list's order is the order saved, which the next opening
// shows again with the descriptions typed; a double click on "Ativa"
// toggles the mark that is saved.
TEST_F(DadosEComerceTela, OOrdenadorMudaAOrdemGravada)
{
    comum();
    // An equivalence of 1 puts the common grid in the SKU: the store product stays 000123 and grid
    // 0001 gives SKU 0001230001, which is why the child rows below are written that way.
    pai(2, 1);
    filho("000123", "0001230001", 1, 1);
    filho("000123", "0001230002", 1, 2);
    filho("000123", "0001230003", 1, 3);
    abrir();
    // Reads the codes back from the view, so it checks the order the user sees and not the
    // screen's internal state.
    const auto codigos = [this] {
        QStringList c;
        for (const QStringList& l : v.grades.value(u"StringGrid1"_s))
            c << l.value(0);
        return c;
    };
    ASSERT_THAT(codigos(), ElementsAre("0001", "0002", "0003"));

    // The arguments are column and row, counted from 0: this chooses the third row, grid 0003. The
    // two moves up carry it from row 2 to row 1 and then to row 0, with the selection following
    // it.
    tela().StringGrid1SelectCell(1, 2);
    tela().OrdenadorClick(true);
    tela().OrdenadorClick(true);
    EXPECT_THAT(codigos(), ElementsAre("0003", "0001", "0002"));
    EXPECT_EQ(tela().LinhaSelecionada(), 0);
    EXPECT_EQ(v.selecionada.value(u"StringGrid1"_s), 0);
    // Already at the top, so another move up must change nothing; the selection is then set on the
    // last row to try the same with a move down.
    tela().OrdenadorClick(true);
    EXPECT_THAT(codigos(), ElementsAre("0003", "0001", "0002"));
    tela().StringGrid1SelectCell(1, 2);
    tela().OrdenadorClick(false);
    EXPECT_THAT(codigos(), ElementsAre("0003", "0001", "0002"));

    // After the moves row 1 is grid 0001, not 0002. The typed name must stay with that grid when
    // saved.
    v.grades[u"StringGrid1"_s][1][1] = u"VERMELHO LOJA"_s;
    // Column 3 is the mark: row 2, grid 0002, goes from S to N. The next double click falls on the
    // description column and must leave its row at S.
    tela().StringGrid1DblClick(3, 2);
    EXPECT_EQ(v.grades.value(u"StringGrid1"_s).at(2).value(3), u"N");
    tela().StringGrid1DblClick(1, 1);
    EXPECT_EQ(v.grades.value(u"StringGrid1"_s).at(1).value(3), u"S");
    EXPECT_EQ(ok(), u"");
    // ORDEM is numbered again from the list as shown, so grid 0003, stored as 3, is saved as 1.
    // The inactive grid keeps its place and its row, with SKUATIVA 0.
    EXPECT_THAT(filhos(), ElementsAre("000123|0001230003|BRANCO||1|1", "000123|0001230001|VERMELHO LOJA||1|2",
                                      "000123|0001230002|PRETO||0|3"));

    // A second view and screen start empty, so the order, names and marks they show can come only
    // from what was saved.
    VisaoDadosEComerceFalsa outra;
    TDadosEComerceTela reaberta(outra, cn.get());
    reaberta.Preparar(u"000123"_s);
    reaberta.MostraDadosProduto();
    EXPECT_EQ(outra.grades.value(u"StringGrid1"_s),
              linhasGrade({{u"0003"_s, u"BRANCO"_s, u"Comum"_s, u"S"_s},
                           {u"0001"_s, u"VERMELHO LOJA"_s, u"Comum"_s, u"S"_s},
                           {u"0002"_s, u"PRETO"_s, u"Comum"_s, u"N"_s}}));
}

// The checks of OK, in their order: the failing field focused and nothing
// written; a blank grid or subgrid description is an error box on the grid.
TEST_F(DadosEComerceTela, ValidacoesDoOk)
{
    // muda spoils a window that would otherwise pass up to that check. A refusal comes either as
    // an exception (falha) or as an error box (caixa), and in each case one of the two is empty.
    struct Caso {
        const char* nome;
        bool composta;
        std::function<void(VisaoDadosEComerceFalsa&)> muda;
        QString falha;      // raised
        QString caixa;      // shown as an error box
        QString foco;
    };
    // The lambda copies the two pointers, not the texts. That holds because the callers pass
    // string literals, which live as long as the program.
    const auto texto = [](const char* Controle, const char* Valor) {
        return [=](VisaoDadosEComerceFalsa& V) { V.textos[QLatin1String(Controle)] = QLatin1String(Valor); };
    };
    // The product starts with SKU 1 and colour 2, so changing one field is enough for an equal
    // pair: colour to 1 gives 1 and 1, SKU to 2 gives 2 and 2. A value of spaces counts as blank.
    // The case without brand and group spoils two fields to show that the brand is checked first.
    const Caso casos[] = {
        {"sku em branco", true, texto("EdDivGradeSku", " "),
         u"Tipo divisão grade SKU não pode ficar em branco deve conter \"1\" ou \"2\""_s, {}, u"EdDivGradeSku"_s},
        {"cor em branco", true, texto("EdDivGradeCor", ""),
         u"Tipo divisão grade Cor não pode ficar em branco deve conter \"1\" ou \"2\""_s, {}, u"EdDivGradeCor"_s},
        {"divisoes 1 e 1", true, texto("EdDivGradeCor", "1"),
         u"Os Tipos divisão devem estar com 1 ou 2 estando todos os valores preenchidos."_s, {}, u"EdDivGradeSku"_s},
        {"divisoes 2 e 2", true, texto("EdDivGradeSku", "2"),
         u"Os Tipos divisão devem estar com 1 ou 2 estando todos os valores preenchidos."_s, {}, u"EdDivGradeSku"_s},
        {"descricao em branco", true, texto("EdDescricaoKXE", "  "), u"Descrição do produto não pode ficar em branco."_s,
         {}, u"EdDescricaoKXE"_s},
        {"sem marca nem grupo", true,
         [](VisaoDadosEComerceFalsa& V) {
             V.textos[u"DBLMarca"_s].clear();
             V.textos[u"DblGrupo"_s].clear();
         },
         u"Codigo da marca deve ser informado."_s, {}, u"DBLMarca"_s},
        {"sem fornecedor", true, texto("DBLFornecedor", ""), u"Codigo do fornecedor deve ser informado."_s, {},
         u"DBLFornecedor"_s},
        {"sem familia", true, texto("DblFamilia", ""), u"Codigo da familia deve ser informado."_s, {},
         u"DblFamilia"_s},
        {"sem grupo", true, texto("DblGrupo", ""), u"Codigo do grupo deve ser informado."_s, {}, u"DblGrupo"_s},
        {"subgrade sem descricao", true,
         [](VisaoDadosEComerceFalsa& V) { V.grades[u"StringGrid2"_s][1][1] = u" "_s; }, {},
         u"Descrição da subgrade não pode ficar vazia!"_s, u"StringGrid2"_s},
        {"grade sem descricao", false,
         [](VisaoDadosEComerceFalsa& V) {
             // Chooses an equivalence so that the blank description is what OK has left to refuse.
             // The description cleared next is in row 2, which is why the common product needs
             // three grids.
             V.indices[u"RgGradeComum"_s] = 0;
             V.grades[u"StringGrid1"_s][2][1].clear();
         },
         {}, u"Descrição da grade não pode ficar vazia!"_s, u"StringGrid1"_s},
        {"grade comum sem equivalencia", false, [](VisaoDadosEComerceFalsa&) {},
         u"Selecione um tipo de equivalência de grade comum: Cor ou Tamanho(SKU)"_s, {}, u"RgGradeComum"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        BancoDeTeste b;
        auto conexao = b.novaConexao();
        listasLojaTeste(b, "1", "PRIMEIRO");
        b.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000123', 'CAMISETA', %1)"_s.arg(
            c.composta ? 3 : 1));
        b.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'P', 1)"_s);
        b.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('10', 'Azul', 2)"_s);
        // The composite product needs one grid here, because its blank description case works on
        // the subgrid list, where 01 is row 0 and 10 is row 1.
        const QStringList gradesDoProduto =
            c.composta ? QStringList{u"0110"_s} : QStringList{u"0001"_s, u"0002"_s, u"0003"_s};
        for (const QString& g : gradesDoProduto)
            b.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000123', '%1', 'S')"_s.arg(g));
        VisaoDadosEComerceFalsa visao;
        TDadosEComerceTela t(visao, conexao.get());
        t.Preparar(u"000123"_s);
        t.MostraDadosProduto();
        // Comes after the loading, which would otherwise write over the changed fields.
        c.muda(visao);
        DialogosRoteirizados d;
        QString falha;
        try {
            t.BtOkClick();
        } catch (const std::exception& e) {
            falha = MensagemDe(e);
        }
        // Both channels are compared in each case, so a check that moved from an exception to a
        // box, or showed both, would fail here.
        EXPECT_EQ(falha, c.falha);
        EXPECT_EQ(d.textos(), c.caixa.isEmpty() ? QStringList() : QStringList{c.caixa});
        EXPECT_EQ(visao.foco, c.foco);
        EXPECT_EQ(visao.fechada, -1);
        EXPECT_EQ(consultaTeste::valor(conexao.get(), u"SELECT COUNT(*) FROM ECOM_PRODUTO_PAI"_s).toInt(), 0);
    }
}

// A save that fails part-way, in the store products or in the subgrids'
// names, leaves the three tables as they were: no parent row, the old child
// rows and names kept; the warning gives the cause and the window stays.
TEST_F(DadosEComerceTela, GravacaoQueFalhaNoMeioNaoDeixaNada)
{
    // gatilho is the trigger that breaks the save, trecho the part of the warning that names the
    // step that broke.
    struct Caso {
        const char* nome;
        const char* gatilho;
        const char* trecho;
    };
    // The first trigger lets SKU 0001230110 in and stops at 0001230210, so one child row has been
    // accepted when the save fails. The second stops at subgrid 10, the last of the three in the
    // list.
    const Caso casos[] = {
        {"no segundo SKU",
         "CREATE TRIGGER T_FALHA_TESTE FOR ECOM_PRODUTO_FILHO BEFORE INSERT AS BEGIN "
         "IF (NEW.COD_SKU = '0001230210') THEN EXCEPTION E_FALHA_TESTE; END",
         "Ocorreu um erro ao tentar inserir os dados da TEcom_produto_filhoDao."},
        {"no nome de uma subgrade",
         "CREATE TRIGGER T_FALHA_TESTE FOR SUBGRADE_APELIDO BEFORE INSERT OR UPDATE AS BEGIN "
         "IF (NEW.CODSUBGRADE = '10') THEN EXCEPTION E_FALHA_TESTE; END",
         "Erro ao atualizar apelido da grade \"10 - Azul\".\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        BancoDeTeste b;
        auto conexao = b.novaConexao();
        ValoresLogin().FilialLogada = u"07"_s;
        listasLojaTeste(b, "1", "PRIMEIRO");
        camisetaCompostaTeste(b);
        // The earlier state that must survive: an old name for subgrid 01 and a child row whose
        // SKU matches no grid of the product. A save that succeeds replaces both, so finding them
        // unchanged shows that the work was undone.
        b.executar(u"INSERT INTO SUBGRADE_APELIDO (CODSUBGRADE, APELIDO) VALUES ('01', 'ANTIGO')"_s);
        b.executar(u"INSERT INTO ECOM_PRODUTO_FILHO (CODPROD_KXE, CODPROD_ECOM, COD_SKU, SKUATIVA, ORDEM) "
                   "VALUES ('000123', '00012399', '0001239999', 1, 7)"_s);
        // Must exist before the trigger, whose body refers to it by name. Its text is looked for
        // in the warning below.
        b.executar(u"CREATE EXCEPTION E_FALHA_TESTE 'falha do teste'"_s);
        b.executar(QString::fromUtf8(c.gatilho));

        VisaoDadosEComerceFalsa visao;
        TDadosEComerceTela t(visao, conexao.get());
        t.Preparar(u"000123"_s);
        t.MostraDadosProduto();
        DialogosRoteirizados d;
        // No try block here: unlike a refused field, a database failure during the save is
        // expected to end as a warning box and not to leave BtOkClick as an exception.
        t.BtOkClick();
        ASSERT_EQ(d.mensagens().size(), 1);
        EXPECT_EQ(d.mensagens().at(0).tipo, TipoMensagem::Alerta);
        // The text is checked in parts: the fixed opening, the step that failed, and the
        // database's own message, since the driver may put more text around the last one.
        const QString aviso = d.mensagens().at(0).texto;
        EXPECT_TRUE(aviso.startsWith(u"Problemas ao gravar dados do produto.\rMotivo: "_s)) << aviso.toStdString();
        EXPECT_TRUE(aviso.contains(QString::fromUtf8(c.trecho))) << aviso.toStdString();
        EXPECT_TRUE(aviso.contains(u"falha do teste"_s)) << aviso.toStdString();
        EXPECT_EQ(visao.fechada, -1);
        EXPECT_EQ(consultaTeste::valor(conexao.get(), u"SELECT COUNT(*) FROM ECOM_PRODUTO_PAI"_s).toInt(), 0);
        EXPECT_EQ(consultaTeste::coluna(conexao.get(), u"SELECT COD_SKU FROM ECOM_PRODUTO_FILHO"_s),
                  QStringList{u"0001239999"_s});
        EXPECT_EQ(consultaTeste::coluna(conexao.get(),
                                        u"SELECT CODSUBGRADE || '|' || APELIDO FROM SUBGRADE_APELIDO"_s),
                  QStringList{u"01|ANTIGO"_s});
    }
}

// The grids page by grid kind: a special grid hides it and shows the
// standard grid alone, a product without grid rows hides it; every row is
// then saved active. Only a composite grid lets the divisions be chosen, and
// a product without grids has no grid list and no common grid choice.
TEST_F(DadosEComerceTela, PaginaDeGradesPorTipoDeGrade)
{
    // comProdGrade tells whether the product gets a grid row, pagina whether the grids page shows.
    // filhos holds the child rows expected after OK.
    struct Caso {
        const char* nome;
        int tipo;
        bool comProdGrade;
        bool pagina;
        QList<QStringList> grades;
        QStringList filhos;
    };
    // The standard grid 0000 adds nothing to the codes: the store product is plain 000123 with no
    // SKU. The common product is saved with equivalence 0, which moves the grid into the store
    // product: 000123 and 0001 give 0001230001, again with no SKU.
    const Caso casos[] = {
        {"especial", 2, true, false, {{u"0000"_s, u"GRADE PADRÃO"_s, u"Comum"_s, u"S"_s}}, {u"000123|||1|1"_s}},
        {"sem grade", 0, false, false, {{u"0000"_s, u"GRADE PADRÃO"_s, u"Comum"_s, u"S"_s}}, {u"000123|||1|1"_s}},
        {"comum", 1, true, true, {{u"0001"_s, u"VERMELHO"_s, u"Comum"_s, u"S"_s}}, {u"0001230001|||1|1"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        BancoDeTeste b;
        auto conexao = b.novaConexao();
        listasLojaTeste(b, "1", "PRIMEIRO");
        b.executar(u"INSERT INTO ECOM_LISTAFILIAIS (LISTAFILIAIS) VALUES ('01')"_s);
        b.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000123', 'CAMISETA', %1)"_s.arg(c.tipo));
        b.executar(u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'VERMELHO')"_s);
        // The grid is stored as inactive in PRODGRADE, yet the common case expects S: without a
        // child row the mark does not follow this column.
        if (c.comProdGrade)
            b.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000123', '0001', 'N')"_s);
        // The stock row carries the grid code that fits the kind: 0000 for the product without
        // grids, 0001 for the other two. Its branch 01 is the one in the store's branch list.
        b.executar(u"INSERT INTO COMPPROD (CODPROD, CODGRADE, CODEMPRESA, ESTOQUE, QUANTBLOQUEADA) "
                   "VALUES ('000123', '%1', '01', 4, 0)"_s.arg(c.tipo == 0 ? u"0000"_s : u"0001"_s));

        VisaoDadosEComerceFalsa visao;
        TDadosEComerceTela t(visao, conexao.get());
        t.Preparar(u"000123"_s);
        t.MostraDadosProduto();
        EXPECT_EQ(!visao.ocultos.contains(u"TSGrades"_s), c.pagina);
        EXPECT_EQ(visao.grades.value(u"StringGrid1"_s), c.grades);
        EXPECT_TRUE(visao.desabilitados.contains(u"EdDivGradeSku"_s));
        EXPECT_TRUE(visao.desabilitados.contains(u"LbDivGradeCor"_s));
        EXPECT_TRUE(visao.desabilitados.contains(u"StringGrid2"_s));
        // The two controls differ: the grid list is disabled just for a product without grids,
        // while the equivalence choice is enabled just for the common kind. A special grid
        // therefore keeps its list enabled with the choice disabled.
        EXPECT_EQ(visao.desabilitados.contains(u"StringGrid1"_s), c.tipo == 0);
        EXPECT_EQ(visao.desabilitados.contains(u"RgGradeComum"_s), c.tipo != 1);
        EXPECT_FALSE(t.CelulaEditavel(u"StringGrid1"_s, TDadosEComerceTela::ColCodigo));
        EXPECT_TRUE(t.CelulaEditavel(u"StringGrid1"_s, TDadosEComerceTela::ColDescricao));

        // A common grid without an equivalence is refused by OK, so the choice is made here. The
        // other kinds go on with -1.
        if (c.tipo == 1)
            visao.indices[u"RgGradeComum"_s] = 0;
        DialogosRoteirizados d;
        t.BtOkClick();
        EXPECT_THAT(d.textos(), ElementsAre("Dados do produto gravados."));
        EXPECT_EQ(consultaTeste::coluna(conexao.get(),
                                        u"SELECT CODPROD_ECOM || '|' || COALESCE(COD_SKU, '') || '|' || "
                                        "COALESCE(DESCRICAO_SKU, '') || '|' || SKUATIVA || '|' || ORDEM "
                                        "FROM ECOM_PRODUTO_FILHO"_s),
                  c.filhos);
        // The chosen index is stored as it is, 0 for the common case. The two kinds without a
        // choice store -1.
        EXPECT_EQ(consultaTeste::valor(conexao.get(), u"SELECT EQUIVALENCIA_GRADECOMUM FROM ECOM_PRODUTO_PAI"_s)
                      .toInt(),
                  c.tipo == 0 ? -1 : (c.tipo == 1 ? 0 : -1));
    }
}

// The prices shown are the product's, or, where prices are kept per branch,
// those of the logged branch (the promotional one its third price).
TEST_F(DadosEComerceTela, PrecosDaFilialQuandoOsPrecosSaoPorFilial)
{
    struct Caso {
        const char* porFilial;
        const char* preco;
        const char* promocional;
    };
    // The rows differ in the flag alone: with N the product's 10.5 and 9.25 are expected, with S
    // the 12 and 4.75 of logged branch 07.
    const Caso casos[] = {{"N", "10,5000", "9,2500"}, {"S", "12,0000", "4,7500"}};
    comum();
    banco.executar(u"INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO, PRECO3) VALUES ('07', '000123', 12, 4.75)"_s);
    // Branch 01 is the store's own branch, so its prices are the likely mix-up. 30 and 20 match
    // neither expected pair and would show at once.
    banco.executar(u"INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO, PRECO3) VALUES ('01', '000123', 30, 20)"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porFilial);
        // The flag is set before the case opens its connection and screen, so it is in place when
        // the prices are loaded.
        banco.executar(u"UPDATE PARAFAT SET PRECOPORFILIAL = '%1'"_s.arg(QLatin1String(c.porFilial)));
        auto conexao = banco.novaConexao();
        VisaoDadosEComerceFalsa visao;
        TDadosEComerceTela t(visao, conexao.get());
        t.Preparar(u"000123"_s);
        t.MostraDadosProduto();
        EXPECT_EQ(visao.textos.value(u"EdPrecoProd"_s), QLatin1String(c.preco));
        EXPECT_EQ(visao.textos.value(u"EdPrecoVenda"_s), QLatin1String(c.promocional));
    }
}

}  // namespace teste_registers_ecommerce_dados_ecomerce_tela_test
