// The light product lookup over a real database: the installation's search
// keys, codes tied to the logged branch, old references, prefixed codes,
// grade and unit barcodes; the grade lists, the single values and the photo.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/produto/cadastro/class_produto_dao.h"
#include "model/produto/cadastro/servicos_produto_pesquisa.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/imagens_teste.h"

#include <QImage>
#include <gtest/gtest.h>

namespace teste_model_produto_cadastro_class_produto_dao_test {

using namespace classproduto;

namespace {

// Drives the lookup through a real connection, a logged branch and stored parameters. The last two
// live in singletons that outlast a test, so the fixture has to reset them.
class ClassProdutoDao : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Rows chosen to collide or differ in one respect: DUPLA belongs to an inactive and an
        // active product, ref-low is stored in lowercase, P00012 starts with a letter, and 100002
        // and 100003 have a plain and a composite grade. Product 234567 is both inactive and
        // blocked.
        const char* produtos[] = {
            "('010123', 'PARAFUSO', 'REF-1', 'FAB-1', 'S', 'N', 0, 'PC', 'UN')",
            "('000123', 'PORCA', 'ref-low', NULL, 'S', 'S', 0, 'CX', 'UN')",
            "('010200', 'ARRUELA VELHA', 'DUPLA', NULL, 'N', 'N', 0, 'UN', 'UN')",
            "('010201', 'ARRUELA', 'DUPLA', NULL, 'S', 'N', 0, 'UN', 'UN')",
            "('P00012', 'GENERICO', NULL, NULL, 'S', 'N', 0, 'UN', 'UN')",
            "('100002', 'CAMISA', NULL, NULL, 'S', 'N', 1, 'UN', 'UN')",
            "('100003', 'CALCA', NULL, NULL, 'S', 'N', 3, 'UN', 'UN')",
            "('234567', 'CHAVE', NULL, NULL, 'N', 'S', 0, 'UN', 'UN')",
        };
        for (const char* p : produtos)
            banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, REFFABRICANTE, ATIVO, "
                                          "PRODBLOQUEADO, GRADE, UNIDADEENT, UNIDADESAIDA) VALUES ") +
                           QLatin1String(p));
        banco.executar("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0007', 'AZUL')");
        banco.executar("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0008', 'VERDE')");
        banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'AZUL', 1)");
        banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'P', 2)");
        // No product uses subgrade 03, so it must not appear among the subgrades of 100003.
        banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('03', 'M', 2)");
        banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA, ATIVA) VALUES ('100002', '0007', '7891000000001', 'S')");
        // This barcode is exactly 20 characters long, the length to which a longer typed code is
        // cut.
        banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA, ATIVA) "
                       "VALUES ('100002', '0008', '12345678901234567890', 'S')");
        // The grade is inactive although its product is active, and the barcode is stored in
        // lowercase, so both the active mark and the comparison of case can be observed.
        banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA, ATIVA) VALUES ('100003', '0102', 'barracomposta', 'N')");
        // One unit barcode has a blank company and the other belongs to branch 01; which of them
        // is found depends on the price-by-branch parameter.
        banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, CODBARRA) VALUES ('000123', 'CX', '', '7890000000024')");
        banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, CODBARRA) VALUES ('000123', 'DZ', '01', '7890000000031')");
        banco.executar("INSERT INTO RELACIONAREFANT (REFERENCIAANTIGA, REFERENCIAATUAL) VALUES ('OLD-1', 'REF-1')");
        // This old reference leads to a current one that no product has.
        banco.executar("INSERT INTO RELACIONAREFANT (REFERENCIAANTIGA, REFERENCIAATUAL) VALUES ('OLD-2', 'SEM-PRODUTO')");
        cn = banco.novaConexao();
        // The lookup takes the branch from the session, so it must be set before any search tied
        // to the branch.
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    }
    // Drops the session so that branch 01 does not carry over into the next test.
    void TearDown() override { TSessao::destruirInstancia(); }

    // Stores how product codes relate to branches, whether prices are kept by branch, and the
    // three search keys. A list shorter than three leaves the remaining keys empty.
    void parametros(const char* CodEmpresaProd, const char* PrecoPorFilial, const QStringList& Chaves)
    {
        banco.executar(QStringLiteral("UPDATE PARACAD SET CODEMPRESAPROD = '%1'").arg(QLatin1String(CodEmpresaProd)));
        banco.executar(QStringLiteral("UPDATE PARAFAT SET PRECOPORFILIAL = '%1'").arg(QLatin1String(PrecoPorFilial)));
        banco.executar(QStringLiteral("UPDATE PARAPESQ SET CHAVE1 = '%1', CHAVE2 = '%2', CHAVE3 = '%3'")
                           .arg(Chaves.value(0), Chaves.value(1), Chaves.value(2)));
        // The parameters are held in a singleton. Destroying it after the updates makes the next
        // read load the new values; without this, a case could run with the settings of the one
        // before.
        TParametrosBO::destruirInstancia();
    }

    ConexaoDosParametros conexaoParametros;
    std::unique_ptr<TSQLConnection> cn;
};

// The usual three keys: product code, reference and manufacturer's reference. The captions
// themselves select the kind of search.
const QStringList Padrao{QStringLiteral("Código Produto"), QStringLiteral("Referência"),
                         QStringLiteral("Referência Fabricante")};

}  // namespace

TEST_F(ClassProdutoDao, PesquisaProdutoPorTudoQueSeDigita)
{
    struct Caso {
        const char* nome;
        // With S, the code must start with the two digits of the branch: 10123 becomes 010123 and
        // passes for 01, while 123 becomes 000123 and does not. With E, the first digit alone must
        // match the branch, so 100002 passes and 000123 fails. With M, codes are not tied to a
        // branch.
        const char* codEmpresaProd;
        // With S, a unit barcode is found when it belongs to the logged branch; with N, when its
        // company is blank. Neither setting falls back on the other kind.
        const char* precoPorFilial;
        QStringList chaves;
        // Numeric codes are filled with zeros to six digits. A letter stays in front and its
        // digits are filled behind it, so P12 becomes P00012, while P123456 is too long to be a
        // code. A ten-digit text can also be product and grade together: 100002 and 0007.
        const char* codigo;
        // The first flag skips the search by code but still allows references, so 000123 finds
        // nothing and REF-1 does. The second lifts the tie between code and branch.
        bool semBuscaPorCodigo, semEmpresa;
        const char* codprod;  // "" when nothing is found
        // Tells what matched: 1 the code, 2 the reference, 3 the manufacturer's reference, 4 a
        // unit barcode. Grade barcodes give 0, the same as finding nothing, so 0 does not mean
        // failure by itself.
        int tipo;
        // False also for prefixed codes and unit barcodes, although these do bring a product. An
        // empty product code is what tells that nothing was found.
        bool encontrado;
        // Holds the stored spelling, not the typed one: REF-LOW brings back ref-low. After a grade
        // or unit match it holds the barcode, even when product and grade were typed instead.
        const char* referencia;
        const char* grade;  // code and description of the grade that matched
    };
    // The caption "Refer." must still select the reference search, so captions are recognised by
    // how they begin.
    const QStringList refPrimeiro{QStringLiteral("Refer."), QString(), QString()};
    // With these keys 123 finds 000123 even under S, which the usual keys refuse: the search by
    // code that remains does not look at the branch.
    const QStringList desconhecida{QString(), QStringLiteral("Referência"), QString()};
    // Grade barcodes obey the branch as well: 7891000000001 belongs to 100002, which does not
    // start with 01, so under S it is not found. Composite grades are described here with a
    // hyphen, AZUL-P, whereas the grade lists use a space.
    const Caso casos[] = {
        {"filial S: código da filial", "S", "N", Padrao, "10123", false, false, "010123", 1, true, "REF-1", ""},
        {"filial S: código de outra filial", "S", "N", Padrao, "123", false, false, "", 0, false, "", ""},
        {"filial S sem empresa", "S", "N", Padrao, "123", false, true, "000123", 1, true, "ref-low", ""},
        {"filial E: começa pelo 1", "E", "N", Padrao, "100002", false, false, "100002", 1, true, "", ""},
        {"filial E: começa pelo 0", "E", "N", Padrao, "123", false, false, "", 0, false, "", ""},
        {"filial M: sem vínculo", "M", "N", Padrao, "123", false, false, "000123", 1, true, "ref-low", ""},
        {"referência em minúsculas", "M", "N", Padrao, "ref-1", false, false, "010123", 2, true, "REF-1", ""},
        {"referência gravada em minúsculas", "M", "N", Padrao, "REF-LOW", false, false, "000123", 2, true, "ref-low", ""},
        {"referência repetida: o ativo", "M", "N", Padrao, "DUPLA", false, false, "010201", 2, true, "DUPLA", ""},
        {"referência do fabricante", "M", "N", Padrao, "fab-1", false, false, "010123", 3, true, "FAB-1", ""},
        {"legenda que começa por Ref", "M", "N", refPrimeiro, "REF-1", false, false, "010123", 2, true, "REF-1", ""},
        {"chave desconhecida: código sem filial", "S", "N", desconhecida, "123", false, false, "000123", 1, true, "ref-low", ""},
        {"referência antiga", "M", "N", Padrao, "OLD-1", false, false, "010123", 2, true, "REF-1", ""},
        {"referência antiga sem produto", "M", "N", Padrao, "OLD-2", false, false, "", 0, false, "", ""},
        {"código prefixado", "S", "N", Padrao, "P12", false, false, "P00012", 1, false, "", ""},
        {"código prefixado em minúsculas", "M", "N", Padrao, "p12", false, false, "P00012", 1, false, "", ""},
        {"prefixado longo demais", "M", "N", Padrao, "P123456", false, false, "", 0, false, "", ""},
        {"sem busca por código", "M", "N", Padrao, "000123", true, false, "", 0, false, "", ""},
        {"sem busca por código, pela referência", "M", "N", Padrao, "REF-1", true, false, "010123", 2, true, "REF-1", ""},
        {"barras da grade", "M", "N", Padrao, "7891000000001", false, false, "100002", 0, true, "7891000000001", "0007 AZUL"},
        {"produto seguido da grade", "M", "N", Padrao, "1000020007", false, false, "100002", 0, true, "7891000000001", "0007 AZUL"},
        {"barras de grade composta", "M", "N", Padrao, "BARRACOMPOSTA", false, false, "100003", 0, true, "barracomposta", "0102 AZUL-P"},
        {"barras longas: os 20 primeiros", "M", "N", Padrao, "12345678901234567890ABCDE", false, false, "100002", 0, true,
         "12345678901234567890", "0008 VERDE"},
        {"barras da grade fora da filial", "S", "N", Padrao, "7891000000001", false, false, "", 0, false, "", ""},
        {"barras da unidade sem filial", "M", "N", Padrao, "7890000000024", false, false, "000123", 4, false, "7890000000024", ""},
        {"barras da unidade de uma filial", "M", "N", Padrao, "7890000000031", false, false, "", 0, false, "", ""},
        {"preço por filial: barras da filial", "M", "S", Padrao, "7890000000031", false, false, "000123", 4, false, "7890000000031", ""},
        {"preço por filial: barras sem filial", "M", "S", Padrao, "7890000000024", false, false, "", 0, false, "", ""},
        {"nada digitado", "M", "N", Padrao, "", false, false, "", 0, false, "", ""},
        {"só brancos", "M", "N", Padrao, "   ", false, false, "", 0, false, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Runs for every case, since each has its own settings and the lookup reads them through
        // the parameters singleton.
        parametros(c.codEmpresaProd, c.precoPorFilial, c.chaves);
        const auto p =
            TClassProdutoDAO::PesquisaProduto(cn.get(), QString::fromUtf8(c.codigo), c.semBuscaPorCodigo, c.semEmpresa);
        // A search that finds nothing still returns a product, with an empty code, so callers look
        // at the code and not at the pointer.
        ASSERT_TRUE(p);
        EXPECT_EQ(p->GetCodprod(), QString::fromLatin1(c.codprod));
        EXPECT_EQ(p->TipoPesquisa, c.tipo);
        EXPECT_EQ(p->Encontrado, c.encontrado);
        EXPECT_EQ(p->Referencia, QString::fromLatin1(c.referencia));
        QString grade;
        // The grade list exists even when empty. It has an entry when a grade was matched, and
        // stays empty for products found by code or reference.
        if (p->Grades->Count() > 0)
            grade = p->Grades->GetItem(0)->GetCodgrade() + QLatin1Char(' ') + p->Grades->GetItem(0)->GetDescricao();
        EXPECT_EQ(grade, QString::fromLatin1(c.grade));
    }
}

TEST_F(ClassProdutoDao, ResultadoDaPesquisaTrazSituacaoEUnidades)
{
    parametros("M", "N", Padrao);
    auto p = TClassProdutoDAO::PesquisaProduto(cn.get(), QStringLiteral("123"), false, false);
    EXPECT_EQ(p->Descricao, QStringLiteral("PORCA"));
    EXPECT_EQ(p->UnidadeEnt, QStringLiteral("CX"));
    EXPECT_EQ(p->UnidadeSaida, QStringLiteral("UN"));
    EXPECT_TRUE(p->Ativo);
    // Active and blocked are independent marks: this product carries both.
    EXPECT_TRUE(p->ProdBloqueado);
    // A grade barcode takes the grade's active mark.
    p = TClassProdutoDAO::PesquisaProduto(cn.get(), QStringLiteral("barracomposta"), false, false);
    // CALCA itself is planted as active, so false can only come from grade 0102.
    EXPECT_FALSE(p->Ativo);
    EXPECT_EQ(p->Descricao, QStringLiteral("CALCA"));
}

TEST_F(ClassProdutoDao, RetornaProdutoPorCodigoGuardaOsSeisUltimos)
{
    parametros("S", "N", Padrao);
    // Of seven digits the last six are kept: 1234567 becomes 234567. The product is found under S
    // although it does not belong to branch 01, so this lookup ignores the branch.
    auto p = TClassProdutoDAO::RetornaProdutoPorCodigo(cn.get(), QStringLiteral("1234567"));
    EXPECT_EQ(p->GetCodprod(), QStringLiteral("234567"));
    EXPECT_EQ(p->Descricao, QStringLiteral("CHAVE"));
    EXPECT_FALSE(p->Ativo);
    EXPECT_TRUE(p->ProdBloqueado);
    // This path fills in the code, description and marks but not the search type, nor the output
    // unit, which the product's row does have.
    EXPECT_EQ(p->TipoPesquisa, 0);
    EXPECT_TRUE(p->UnidadeSaida.isEmpty());
    // Blank and unknown codes both give an empty product, never a null one.
    EXPECT_TRUE(TClassProdutoDAO::RetornaProdutoPorCodigo(cn.get(), QStringLiteral("  "))->GetCodprod().isEmpty());
    EXPECT_TRUE(TClassProdutoDAO::RetornaProdutoPorCodigo(cn.get(), QStringLiteral("999"))->GetCodprod().isEmpty());
}

TEST_F(ClassProdutoDao, GradesDoProduto)
{
    // A product without grades still gets one entry, the standard grade 0000, so callers can count
    // on having a grade to work with.
    auto semGrade = TClassProdutoDAO::RetornaGrades(cn.get(), QStringLiteral("000123"));
    ASSERT_EQ(semGrade->Count(), 1);
    EXPECT_EQ(semGrade->GetItem(0)->GetCodgrade(), QStringLiteral("0000"));
    EXPECT_EQ(semGrade->GetItem(0)->GetDescricao(), QStringLiteral("GRADE PADRÃO"));

    auto comum = TClassProdutoDAO::RetornaGrades(cn.get(), QStringLiteral("100002"));
    ASSERT_EQ(comum->Count(), 2);
    EXPECT_EQ(comum->GetItem(0)->GetDescricao(), QStringLiteral("AZUL"));
    EXPECT_EQ(comum->GetItem(0)->GetCodBarra(), QStringLiteral("7891000000001"));
    EXPECT_EQ(comum->GetItem(0)->GetTipoGrade(), 1);

    auto composta = TClassProdutoDAO::RetornaGrades(cn.get(), QStringLiteral("100003"));
    // The product's single grade is inactive and is listed all the same; the list does not filter
    // by the active mark.
    ASSERT_EQ(composta->Count(), 1);
    EXPECT_EQ(composta->GetItem(0)->GetCodgrade(), QStringLiteral("0102"));
    EXPECT_EQ(composta->GetItem(0)->GetDescricao(), QStringLiteral("AZUL P"));
    EXPECT_EQ(composta->GetItem(0)->GetCodBarra(), QStringLiteral("barracomposta"));

    // Without e-commerce variants in the database (an older one), their names are the grades'.
    banco.executar("DROP TABLE ECOM_PRODUTO_FILHO");
    // Opened after the table is gone, so that the DAO built on it finds a database without
    // e-commerce. Asking for variant names then gives the grades' own names instead of an error.
    auto semEcommerce = banco.novaConexao();
    TClassProdutoDAO dao(semEcommerce.get());
    EXPECT_FALSE(dao.TemEcommerce());
    EXPECT_EQ(dao.ListaGrades(QStringLiteral("100003"), true)->GetItem(0)->GetDescricao(), QStringLiteral("AZUL P"));
    auto subgrades = dao.RetornaSubGradesProduto(QStringLiteral("100003"));
    // Grade 0102 yields one entry per half, 01 of division 1 and 02 of division 2.
    ASSERT_EQ(subgrades->Count(), 2);
    EXPECT_EQ(subgrades->GetItem(0)->GetDescSubGrade(), QStringLiteral("AZUL"));
    EXPECT_EQ(subgrades->GetItem(1)->GetCodSubGrade(), QStringLiteral("02"));
    EXPECT_EQ(subgrades->GetItem(1)->GetTipoDivisao(), 2);
    EXPECT_EQ(TClassProdutoDAO::RetornaTipoGrade(cn.get(), QStringLiteral("100003")), 3);
    // An unknown product answers 0, the same as a product without grades.
    EXPECT_EQ(TClassProdutoDAO::RetornaTipoGrade(cn.get(), QStringLiteral("999999")), 0);
}

TEST_F(ClassProdutoDao, GradesComVariantesDoEcommerce)
{
    banco.executar("INSERT INTO ECOM_PRODUTO_PAI (CODPROD_KXE, EQUIVALENCIA_GRADECOMUM, TIPO_DIV_GRADECOMPOSTA_COR) "
                   "VALUES ('100002', 0, 1)");
    const char* colunas = "INSERT INTO ECOM_PRODUTO_FILHO (CODPROD_KXE, COD_SKU, CODPROD_ECOM, DESCRICAO_COR, "
                          "DESCRICAO_SKU, ORDEM) VALUES ";
    // The SKU joins product and grade, 100002 and 0008, and that is how a variant is matched to
    // its grade. The variants are numbered against the order of the grade codes, so the order of
    // the list shows which one was followed.
    banco.executar(QLatin1String(colunas) + QLatin1String("('100002', '1000020008', NULL, 'Verde Musgo', 'SKU V', 1)"));
    banco.executar(QLatin1String(colunas) + QLatin1String("('100002', '1000020007', NULL, ' ', 'SKU A', 2)"));
    auto cnNova = banco.novaConexao();
    TClassProdutoDAO dao(cnNova.get());
    ASSERT_TRUE(dao.TemEcommerce());
    // In the variants' order; a blank variant name falls back on the grade's.
    auto ecommerce = dao.ListaGrades(QStringLiteral("100002"), true);
    ASSERT_EQ(ecommerce->Count(), 2);
    EXPECT_EQ(ecommerce->GetItem(0)->GetDescricao(), QStringLiteral("Verde Musgo"));
    EXPECT_EQ(ecommerce->GetItem(1)->GetDescricao(), QStringLiteral("AZUL"));
    auto plana = dao.ListaGrades(QStringLiteral("100002"), false);
    // Without the variant names the grade's own description returns, yet 0008 still comes first.
    EXPECT_EQ(plana->GetItem(0)->GetDescricao(), QStringLiteral("VERDE"));
}

TEST_F(ClassProdutoDao, ValoresIsolados)
{
    banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('0001', '12345678')");
    banco.executar("UPDATE PRODUTO SET CODCLASFIS = '0001' WHERE CODPROD = '010123'");
    banco.executar("INSERT INTO PRODUTODETALHE (CODPROD, CODIGONBS) VALUES ('010123', '1.0101')");
    // One variable serves all the calls, so a lookup that failed to write its answer would show
    // the previous value.
    QString texto;
    // Blanks around the code are ignored.
    TClassProdutoDAO::RetornaDescricao(cn.get(), QStringLiteral(" 010123 "), texto);
    EXPECT_EQ(texto, QStringLiteral("PARAFUSO"));
    TClassProdutoDAO::RetornaCodigoNCM(cn.get(), QStringLiteral("010123"), texto);
    EXPECT_EQ(texto, QStringLiteral("12345678"));
    // This product has no fiscal class, so the NCM found just before must be replaced by an empty
    // text.
    TClassProdutoDAO::RetornaCodigoNCM(cn.get(), QStringLiteral("000123"), texto);
    EXPECT_EQ(texto, QString());
    TClassProdutoDAO::RetornaCodigoNBS(cn.get(), QStringLiteral("010123"), texto);
    EXPECT_EQ(texto, QStringLiteral("1.0101"));
    TClassProdutoDAO::RetornaCodBarraGrade(cn.get(), QStringLiteral("100002"), QStringLiteral("0007"), texto);
    EXPECT_EQ(texto, QStringLiteral("7891000000001"));
    TClassProdutoDAO::RetornaReferenciaAtual(cn.get(), QStringLiteral("OLD-1"), texto);
    EXPECT_EQ(texto, QStringLiteral("REF-1"));
    // An old reference longer than any leaves the answer as it was.
    TClassProdutoDAO::RetornaReferenciaAtual(cn.get(), QStringLiteral("X").repeated(21), texto);
    EXPECT_EQ(texto, QStringLiteral("REF-1"));
    TClassProdutoDAO::RetornaReferenciaAtual(cn.get(), QStringLiteral("NENHUMA"), texto);
    EXPECT_EQ(texto, QString());
}

TEST_F(ClassProdutoDao, FotoDoProdutoOuAPadrao)
{
    banco.executar("UPDATE PARACAD SET PESQUISAMOSTRAFOTOPROD = 'S'");
    // Writes the bytes as a hexadecimal literal, so binary content needs no quoting inside the
    // statement.
    auto escrever = [&](const QString& Cod, const QByteArray& Foto) {
        banco.executar(QStringLiteral("INSERT INTO PRODIMG (CODPROD, FOTO) VALUES ('%1', x'%2')")
                           .arg(Cod, QString::fromLatin1(Foto.toHex())));
    };
    // The photo stored under ZZZZZZ is the one shown for products that have none.
    escrever(QStringLiteral("ZZZZZZ"), imagemDeTeste(Qt::blue, "BMP"));
    escrever(QStringLiteral("010123"), imagemDeTeste(Qt::red, "JPEG"));
    escrever(QStringLiteral("000123"), QByteArray("nao e imagem"));
    // Collects the messages the code would show, and must exist before the first load for the list
    // checked below to be complete.
    DialogosRoteirizados dialogos;
    QImage imagem;
    TClassCarregaImagem::CarregaFotoProduto(cn.get(), QStringLiteral("010123"), imagem, QStringLiteral("PARAFUSO"));
    // JPEG loses some colour, so red is checked by a threshold; the blue BMP keeps its pixels and
    // can be compared exactly.
    EXPECT_GT(qRed(imagem.pixel(8, 8)), 200);
    TClassCarregaImagem::CarregaFotoProduto(cn.get(), QStringLiteral("100002"), imagem, QStringLiteral("CAMISA"));
    EXPECT_EQ(imagem.pixelColor(8, 8), QColor(Qt::blue));
    TClassCarregaImagem::CarregaFotoProduto(cn.get(), QStringLiteral("000123"), imagem, QStringLiteral("PORCA"));
    // A photo that exists but cannot be read does not fall back on the default one: the image ends
    // up null and the user is told which product failed.
    EXPECT_TRUE(imagem.isNull());
    // One message for three loads, so using the default photo gives no warning.
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Não foi possível carregar a imagem do produto: \r\n000123 - PORCA.")});

    banco.executar("UPDATE PARACAD SET PESQUISAMOSTRAFOTOPROD = 'N'");
    // The earlier loads have already read the parameter as S, so the singleton must go before N
    // takes effect. Product 010123 has a good photo, and a null image shows that the parameter
    // alone turns photos off.
    TParametrosBO::destruirInstancia();
    TClassCarregaImagem::CarregaFotoProduto(cn.get(), QStringLiteral("010123"), imagem, QStringLiteral("PARAFUSO"));
    EXPECT_TRUE(imagem.isNull());
}

// The product search's services answer through the lookup: a barcode
// names its product, an unknown text none, and the photo shown
// is the product's, with its description when it cannot be read.
TEST_F(ClassProdutoDao, ServicosDaPesquisaDeProdutos)
{
    parametros("S", "N", Padrao);
    TServicosProdutoPesquisa servicos;
    // Product 100002 does not belong to branch 01, and the plain lookup under S refuses this
    // barcode. The service finds it, so it searches without the tie to the branch.
    EXPECT_EQ(servicos.PesquisaProduto(cn.get(), QStringLiteral("7891000000001")), QStringLiteral("100002"));
    // A unit barcode leaves the lookup's found mark false, so the service must judge by the
    // product code to answer here.
    EXPECT_EQ(servicos.PesquisaProduto(cn.get(), QStringLiteral("7890000000024")), QStringLiteral("000123"));
    // The lookup's empty product becomes nullopt, which keeps "not found" apart from any code.
    EXPECT_EQ(servicos.PesquisaProduto(cn.get(), QStringLiteral("NADA-ASSIM")), std::nullopt);

    banco.executar("UPDATE PARACAD SET PESQUISAMOSTRAFOTOPROD = 'S'");
    TParametrosBO::destruirInstancia();
    banco.executar(QStringLiteral("INSERT INTO PRODIMG (CODPROD, FOTO) VALUES ('010123', x'%1')")
                       .arg(QString::fromLatin1(imagemDeTeste(Qt::red, "JPEG").toHex())));
    // A single byte that is no image, to force the failure message.
    banco.executar("INSERT INTO PRODIMG (CODPROD, FOTO) VALUES ('000123', x'00')");
    DialogosRoteirizados dialogos;
    EXPECT_GT(qRed(servicos.FotoProduto(cn.get(), QStringLiteral("010123")).pixel(8, 8)), 200);
    EXPECT_TRUE(servicos.FotoProduto(cn.get(), QStringLiteral("000123")).isNull());
    // The caller passes just the code, so the name PORCA in the message has to be looked up by the
    // service.
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Não foi possível carregar a imagem do produto: \r\n000123 - PORCA.")});
}

}  // namespace teste_model_produto_cadastro_class_produto_dao_test
