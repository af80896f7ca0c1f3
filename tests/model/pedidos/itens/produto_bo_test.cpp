// The product questions of the sales screens against a real database: the
// lookup by the installation's search keys and the branch's codes, old
// references and grade barcodes, fractional quantities, grade descriptions,
// stock rows, sales averages, NCM and service activities.
#include "access/sessao/sessao.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/produto.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"

#include <QDate>
#include <gtest/gtest.h>

namespace teste_model_pedidos_itens_produto_bo_test {

namespace {

// Puts questions to the TProdutoBO singleton over a small product catalogue whose codes and
// references collide on purpose-built keys. SetUp inserts the catalogue, sets the search keys and
// places the session in branch 02; the tests add sales, kits or service rows where they need them.
// Answers depend on parameters that TParametrosBO keeps after reading, so chaves and parametros
// write the tables first and then drop that singleton. TearDown drops the other singletons, so no
// test inherits objects from the one before.
class ProdutoBO : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, FRACIONADO, GRADE) "
                       "VALUES ('000123', 'CAFÉ', 'X1', 'N', 0)");
        // The reference "123" also matches the digits of product 000123's code, so the order of
        // the search keys decides which product is found.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, FRACIONADO, CODCLASFIS) "
                       "VALUES ('000555', 'ARROZ', '123', 'S', '0001')");
        // CODPRODBAIXA links 000124 to 000123, which is not fractional, and 000777 below to
        // 000555, which is. 000888 points to a product that does not exist.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, CODPRODBAIXA) "
                       "VALUES ('000124', 'CAFÉ 5KG', 'X2', '000123')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFFABRICANTE, CODPRODBAIXA) "
                       "VALUES ('000777', 'ARROZ 5KG', 'FAB-9', '000555')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODPRODBAIXA) VALUES ('000888', 'SEM BAIXA', '999999')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CODCLASFIS) "
                       "VALUES ('000900', 'SERVIÇO', 'S', '0001')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('123456', 'SEIS DÍGITOS')");
        // Under branch 02 these two codes separate the branch rules: 020001 begins with the whole
        // branch code, 200001 with its second character.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('020001', 'DA FILIAL 02')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('200001', 'DO GRUPO 2')");
        banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('0001', '10063021')");
        // The old reference leads to X1, the current reference of product 000123.
        banco.executar("INSERT INTO RELACIONAREFANT (REFERENCIAANTIGA, REFERENCIAATUAL) VALUES ('OLD-1', 'X1')");
        banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA) VALUES ('000124', '0001', '7891000000017')");
        banco.executar("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0007', 'TAMANHO 40')");
        banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'AZUL', 1)");
        banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'P', 2)");
        // The only stock row: grade "0000" in branch 02, with 8 units.
        banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000124', '02', '0000', 8)");
        banco.executar("INSERT INTO FILIAIS (CODEMPRESA) VALUES ('02')");
        // Also drops TParametrosBO, so each test starts by reading its parameters from its own
        // database.
        chaves("Referência", "Código Produto", "");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("02"));
    }
    void TearDown() override
    {
        TProdutoBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TSessao::destruirInstancia();
    }

    // The statement is an UPDATE, so PARAPESQ must already have a row. The key names contain
    // accents, hence fromUtf8; reading them as Latin-1 would store other characters.
    void chaves(const char* Chave1, const char* Chave2, const char* Chave3)
    {
        banco.executar(QStringLiteral("UPDATE PARAPESQ SET CHAVE1 = '%1', CHAVE2 = '%2', CHAVE3 = '%3'")
                           .arg(QString::fromUtf8(Chave1), QString::fromUtf8(Chave2), QString::fromUtf8(Chave3)));
        TParametrosBO::destruirInstancia();
    }
    // Writes both settings on every call, so a test that cares about one still has to give the
    // other.
    void parametros(const char* CodEmpresaProd, const char* Fracionado)
    {
        banco.executar(QStringLiteral("UPDATE PARACAD SET CODEMPRESAPROD = '%1'").arg(QLatin1String(CodEmpresaProd)));
        banco.executar(
            QStringLiteral("UPDATE PARAFAT SET CONTROLAPRODUTOFRACIONADO = '%1'").arg(QLatin1String(Fracionado)));
        TParametrosBO::destruirInstancia();
    }
    // A null product gives an empty code, which lets the search cases compare misses and hits in
    // the same way.
    static QString codigo(const std::unique_ptr<TProduto>& Produto) { return TProduto::CodprodDe(Produto.get()); }

    ConexaoDosParametros conexaoParametros;
};

}  // namespace

TEST_F(ProdutoBO, BuscaProdutoPelasChavesDePesquisaEPelosCodigosDaFilial)
{
    // One search: the three keys, the branch rule for PARACAD, the typed text and the expected
    // code, empty when nothing should be found.
    struct Caso {
        const char* nome;
        const char *chave1, *chave2, *chave3, *codEmpresaProd;
        const char* digitado;
        bool somenteCodigo;
        const char* esperado;
    };
    // Typed "123" finds 000555 by reference before code 000123 is tried, while "124" is no
    // reference and is completed to 000124. The code-only search cuts "1234567" to 123456. An
    // empty key after the manufacturer reference does not fall back to the code, so "777" finds
    // nothing; with all keys empty the code is searched.
    const Caso casos[] = {
        {"referência antes do código", "Referência", "Código Produto", "", "N", "123", false, "000555"},
        {"código depois da referência", "Referência", "Código Produto", "", "N", "124", false, "000124"},
        {"nada encontrado", "Referência", "Código Produto", "", "N", "456", false, ""},
        {"somente código, seis caracteres", "Referência", "", "", "N", "1234567", true, "123456"},
        {"chave vazia mantém a coluna anterior", "Referência Fabricante", "", "", "N", "777", false, ""},
        {"referência do fabricante", "Referência Fabricante", "", "", "N", "FAB-9", false, "000777"},
        {"sem chaves, o código", "", "", "", "N", "555", false, "000555"},
        {"filial inteira no código", "", "", "", "S", "20001", false, "020001"},
        {"fora da filial", "", "", "", "S", "200001", false, ""},
        {"segundo caractere da filial", "", "", "", "E", "200001", false, "200001"},
        {"fora do segundo caractere", "", "", "", "E", "20001", false, ""},
        {"em branco", "", "", "", "N", "  ", false, ""},
    };
    for (const Caso& c : casos) {
        // Names the case in a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.nome);
        chaves(c.chave1, c.chave2, c.chave3);
        // With "S" the code must begin with the branch: "20001" becomes 020001 and passes for
        // branch 02, 200001 does not. With "E" its first character must be the branch's second, 2,
        // which reverses both results. "N" sets no branch limit.
        parametros(c.codEmpresaProd, "N");
        const auto produto = TProdutoBO::get()->BuscaProduto(QString::fromUtf8(c.digitado), c.somenteCodigo);
        EXPECT_EQ(codigo(produto), QLatin1String(c.esperado));
        if (produto) {
            EXPECT_TRUE(produto->GetEstoqueGrade());
        }
    }
}

TEST_F(ProdutoBO, RetornaProdutoPorReferenciaAntigaEPorCodigoDeBarrasDaGrade)
{
    // The old reference is exchanged for X1 before the search, and the product reports X1 as the
    // reference searched.
    const auto antiga = TProdutoBO::get()->RetornaProduto(QStringLiteral("OLD-1"), false, false);
    EXPECT_EQ(codigo(antiga), QStringLiteral("000123"));
    ASSERT_TRUE(antiga);
    EXPECT_EQ(antiga->GetReferenciaPesquisada(), QStringLiteral("X1"));

    // The barcode exists only in PRODGRADE, on a grade of 000124; here the searched text is
    // reported unchanged.
    const auto barras = TProdutoBO::get()->RetornaProduto(QStringLiteral("7891000000017"), false, false);
    EXPECT_EQ(codigo(barras), QStringLiteral("000124"));
    ASSERT_TRUE(barras);
    EXPECT_EQ(barras->GetReferenciaPesquisada(), QStringLiteral("7891000000017"));

    // With the first flag true the text is taken as a product code; a blank one gives no product.
    const auto porCodigo = TProdutoBO::get()->RetornaProduto(QStringLiteral("000555"), true, false);
    EXPECT_EQ(codigo(porCodigo), QStringLiteral("000555"));
    EXPECT_FALSE(TProdutoBO::get()->RetornaProduto(QStringLiteral(" "), true, false));
}

TEST_F(ProdutoBO, QuantidadeFracionadaSoParaProdutoFracionado)
{
    // The second argument turns on the control of fractional quantities, without which all the
    // cases below would be allowed.
    parametros("N", "S");
    struct Caso {
        const char* codigo;
        double quantidade;
        bool permitido;
    };
    const Caso casos[] = {
        {"000123", 2.0, true},   // whole quantity, whatever the product
        {"000123", 2.5, false},  // neither fractional nor linked
        {"000555", 2.5, true},   // fractional
        {"000777", 2.5, true},   // its write-off product is fractional
        {"000124", 2.5, false},  // its write-off product is not
        {"000888", 2.5, true},   // its write-off product does not exist
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TProdutoBO::get()->VerificaProdutoFracionado(QLatin1String(c.codigo), c.quantidade), c.permitido)
            << c.codigo;
    // An unknown product ends in an error, unlike 000888, where only the linked product is
    // missing. The comparison covers the message up to its first \r, letter by letter.
    EXPECT_TRUE(falha([] { TProdutoBO::get()->VerificaProdutoFracionado(QStringLiteral("000999"), 2.5); })
                    .startsWith(QStringLiteral("Falha ao verificar produto fracioando.\r")));

    // With the control off, the same 2.5 of 000123 refused above is accepted.
    parametros("N", "N");
    EXPECT_TRUE(TProdutoBO::get()->VerificaProdutoFracionado(QStringLiteral("000123"), 2.5));
}

TEST_F(ProdutoBO, DescricoesDeGradeELinhasDeEstoque)
{
    QString d;
    // For kind 5 the code is split in two: 01 is AZUL in division 1 and 02 is P in division 2,
    // joined by a space.
    TProdutoBO::get()->RetornaDescricaoGrade(5, QStringLiteral("0102"), d);
    EXPECT_EQ(d, QStringLiteral("AZUL P"));
    // "0000" has its own fixed text; the catalogue holds no GRADE row for it.
    TProdutoBO::get()->RetornaDescricaoGrade(3, QStringLiteral("0000"), d);
    EXPECT_EQ(d, QStringLiteral("GRADE PADRÃO"));
    TProdutoBO::get()->RetornaDescricaoGrade(4, QStringLiteral("0007"), d);
    EXPECT_EQ(d, QStringLiteral("TAMANHO 40"));
    // d still holds the previous text, so the method must clear it when this kind gives no
    // description.
    TProdutoBO::get()->RetornaDescricaoGrade(2, QStringLiteral("0007"), d);
    EXPECT_TRUE(d.isEmpty());

    // No row of that grade: a new empty one with the grade's description.
    const auto semLinha = TProdutoBO::get()->RetornaCompprod(QStringLiteral("000124"), QStringLiteral("02"), 3,
                                                             QStringLiteral("0007"));
    ASSERT_TRUE(semLinha);
    // The 8 units of the "0000" row must not appear under grade 0007 here.
    EXPECT_DOUBLE_EQ(semLinha->GetEstoque(), 0);
    EXPECT_EQ(semLinha->GetDescricaoGrade(), QStringLiteral("TAMANHO 40"));
    // Grid kind 2 keeps its stock in the "0000" row.
    const auto especial = TProdutoBO::get()->RetornaCompprod(QStringLiteral("000124"), QStringLiteral("02"), 4,
                                                             QStringLiteral("0007"));
    // Called with 4 as the grade kind, the stock of 8 comes from the "0000" row while the object
    // keeps the requested grade 0007.
    EXPECT_DOUBLE_EQ(especial->GetEstoque(), 8);
    EXPECT_EQ(especial->GetCodgrade(), QStringLiteral("0007"));
    const auto padrao = TProdutoBO::get()->RetornaCompprod(QStringLiteral("000124"), QStringLiteral("02"), 2,
                                                           QStringLiteral("0000"));
    EXPECT_EQ(padrao->GetDescricaoGrade(), QStringLiteral("GRADE PADRÃO"));
    EXPECT_DOUBLE_EQ(padrao->GetEstoque(), 8);
}

TEST_F(ProdutoBO, MediaDeVendasPorDiaOuPorMes)
{
    // The last two digits of the date go into the document number, giving NF01, NF15 and NF31. The
    // three sales of 20 add up to 60.
    for (const char* dia : {"2026-03-01", "2026-03-15", "2026-03-31"})
        banco.executar(QStringLiteral("INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, "
                                      "CODGRADE, DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('02', 'C', '0001', 'NF%1', "
                                      "'000123', '0000', '%2', '51', 20)")
                           .arg(QLatin1String(dia).right(2), QLatin1String(dia)));
    // Not a sale, another branch, outside the period.
    banco.executar("INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, CODGRADE, "
                   "DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('02', 'F', '0001', 'E1', '000123', '0000', '2026-03-02', '01', 99)");
    // Each row that must be ignored has quantity 99, so counting one by mistake would clearly
    // change the averages.
    banco.executar("INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, CODGRADE, "
                   "DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('01', 'C', '0001', 'X1', '000123', '0000', '2026-03-02', '55', 99)");
    banco.executar("INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, CODGRADE, "
                   "DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('02', 'C', '0001', 'X2', '000123', '0000', '2026-04-02', '55', 99)");

    TProdutoBO* bo = TProdutoBO::get();
    const QDate ini(2026, 3, 1), fim(2026, 3, 31);  // 30 whole days
    // The sale on the last day counts, or the total would be 40. The 60 units over 30 days give 60
    // a month or 2 a day.
    EXPECT_DOUBLE_EQ(bo->RetornaMediaVendas("000123", "02", ini, fim, "M"), 60);
    EXPECT_DOUBLE_EQ(bo->RetornaMediaVendas("000123", "02", ini, fim, "D"), 2);
    // Start and end are the same day, a difference of zero days: the sale of 20 is divided by one
    // day, not by zero.
    EXPECT_DOUBLE_EQ(bo->RetornaMediaVendas("000123", "02", ini, ini, "D"), 20);
    // A product without sales averages 0.
    EXPECT_DOUBLE_EQ(bo->RetornaMediaVendas("000555", "02", ini, fim, "D"), 0);
}

TEST_F(ProdutoBO, NCMKitAtividadeEProdutoBaixa)
{
    QString ncm;
    // The short code is completed to 000555, whose fiscal class 0001 leads to the NCM.
    TProdutoBO::get()->RetornaNCM(QStringLiteral("555"), ncm);
    EXPECT_EQ(ncm, QStringLiteral("10063021"));
    // Product 000900 has the same fiscal class, so it is the service type that leaves the NCM
    // empty. ncm held the previous answer and must be cleared.
    TProdutoBO::get()->RetornaNCM(QStringLiteral("900"), ncm);
    EXPECT_TRUE(ncm.isEmpty());  // a service

    banco.executar("INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO) VALUES (7, '000777', 1)");
    EXPECT_TRUE(TProdutoBO::get()->ProdutoEhKit(QStringLiteral("000777")));
    EXPECT_FALSE(TProdutoBO::get()->ProdutoEhKit(QStringLiteral("000123")));

    // The service has an activity in two municipalities, but only the first also has the matching
    // LISTASERVICOSNFSE row.
    banco.executar("INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO) "
                   "VALUES ('000900', '4106902', '0101', '1.01')");
    banco.executar("INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO) "
                   "VALUES ('000900', '3550308', '0202', '2.02')");
    banco.executar("INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO) "
                   "VALUES ('4106902', '0101', '1.01')");
    // Both rows are required: the second municipality lacks the list entry and the third has no
    // activity at all.
    EXPECT_TRUE(TProdutoBO::get()->PossuiAtividadeMunicipio(QStringLiteral("000900"), QStringLiteral("4106902")));
    EXPECT_FALSE(TProdutoBO::get()->PossuiAtividadeMunicipio(QStringLiteral("000900"), QStringLiteral("3550308")));
    EXPECT_FALSE(TProdutoBO::get()->PossuiAtividadeMunicipio(QStringLiteral("000900"), QStringLiteral("0000000")));

    // "Filho" asks whether another product writes off this one, as 000777 does with 000555; "Pai"
    // asks whether the product itself names a write-off product. 000123 names none, although
    // 000124 points to it. An unknown relation or a blank code gives false.
    EXPECT_TRUE(TProdutoBO::get()->VerificaProdutoBaixa(QStringLiteral("000555"), QStringLiteral("Filho")));
    EXPECT_TRUE(TProdutoBO::get()->VerificaProdutoBaixa(QStringLiteral("000777"), QStringLiteral("Pai")));
    EXPECT_FALSE(TProdutoBO::get()->VerificaProdutoBaixa(QStringLiteral("000123"), QStringLiteral("Pai")));
    EXPECT_FALSE(TProdutoBO::get()->VerificaProdutoBaixa(QStringLiteral("000777"), QStringLiteral("Avo")));
    EXPECT_FALSE(TProdutoBO::get()->VerificaProdutoBaixa(QStringLiteral(" "), QStringLiteral("Pai")));
}

}  // namespace teste_model_pedidos_itens_produto_bo_test
