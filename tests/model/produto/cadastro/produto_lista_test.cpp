// Products listed by a condition, written back whole, and the small queries
// of the product register: stock kind, description, the highest and the next
// free code, write-off relations, brands in use, a price column, the
// product types.
#include "access/sessao/sessao.h"
#include "core/db/mapeamento.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/produto/precos/precofilial.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "model/produto/tabelas/tipodeproduto_dao.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"

#include <QDate>
#include <QMetaProperty>
#include <gtest/gtest.h>

namespace teste_model_produto_cadastro_produto_lista_test {

namespace {

// Tests here count the whole of PRODUTO, so the fixture adds no products of its own; each test
// inserts what it needs through produto.
class ProdutoLista : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        // A fixed movement date keeps the results independent of the day the tests run.
        TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    }
    // The session is shared by the whole process and has to go, or its branch and date would reach
    // the next test.
    void TearDown() override { TSessao::destruirInstancia(); }

    // Extra and Valores must each begin with a comma and list columns and values in the same
    // order, since they are pasted straight after CODPROD and the code.
    void produto(const QString& Codigo, const QString& Extra = {}, const QString& Valores = {})
    {
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD%1) VALUES ('%2'%3)").arg(Extra, Codigo, Valores));
    }
    // The declared size of every text column of PRODUTO.
    QHash<QString, int> tamanhos()
    {
        QHash<QString, int> t;
        // The columns come from the entity's mapping and their sizes from Firebird's system
        // tables. The field name is trimmed because those tables pad names with blanks.
        for (const db::ColunaModelo& c : db::TMapeamento::De(TProduto::staticMetaObject).Colunas()) {
            const QVariant n = banco.valor(
                QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F "
                               "ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = 'PRODUTO' "
                               "AND TRIM(R.RDB$FIELD_NAME) = '%1'")
                    .arg(c.nomeMaiusculo));
            // A column without a character length, or one the table lacks, is entered as 0, which
            // the text branch of the test below treats as a failure.
            t.insert(c.nomeMaiusculo, n.isNull() ? 0 : n.toInt());
        }
        return t;
    }

    ConexaoDosParametros conexaoParametros;
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(ProdutoLista, AtualizaProdutoGuardaCadaColunaComoEla)
{
    // Every column gets a value of its own: texts as long as the column
    // allows, numbers apart, dates with a time of day that is not kept.
    const QHash<QString, int> tamanho = tamanhos();
    TProduto escrito;
    const auto& colunas = db::TMapeamento::De(TProduto::staticMetaObject).Colunas();
    int i = 0;
    for (const db::ColunaModelo& c : colunas) {
        // Counting before use starts the values at 1, so no column is tested with a zero that
        // could pass for one never written.
        ++i;
        QVariant v;
        switch (c.tipo) {
        case db::TipoColunaModelo::Texto: {
            // A blob has no declared length to go by, so 20 stands in for it.
            const int n = c.blob ? 20 : tamanho.value(c.nomeMaiusculo);
            // Size 0 here means the entity maps a text column for which PRODUTO gives no length;
            // the test stops and names it.
            ASSERT_GT(n, 0) << qPrintable(c.nomeMaiusculo);
            // The position is written in base 36 and filled with Z up to four characters, or fewer
            // in a shorter column: position 40 gives 14, stored as ZZ14. One-character columns
            // take a letter instead, which repeats every 26 positions.
            v = n == 1 ? QString(QChar('A' + i % 26)) : QString::number(i, 36).toUpper().rightJustified(qMin(n, 4), 'Z');
            break;
        }
        case db::TipoColunaModelo::Inteiro:
            v = i + 1;
            break;
        case db::TipoColunaModelo::Real:
            // A quarter is exact in binary and needs only two decimals, so the value read back can
            // be compared for equality.
            v = i + 0.25;
            break;
        case db::TipoColunaModelo::DataHora:
            // The day differs per column while the time is the same, which shows both a swapped
            // column and a time wrongly kept or lost.
            v = QDateTime(QDate(2020, 1, 1).addDays(i), QTime(13, 45, 10, 123));
            break;
        default:
            // A column of a new type stops the test here until it is given a value, so it cannot
            // go unchecked.
            FAIL() << "coluna sem valor de teste " << qPrintable(c.nome);
        }
        // Writing through the meta-object means a column added to the mapping joins this test
        // without any change to it.
        c.propriedade.writeOnGadget(&escrito, v);
    }
    // The loop also gave the code an invented value. It has to be the code of the row inserted
    // next, because AtualizaProduto updates and never inserts.
    escrito.SetCodprod(QStringLiteral("000777"));
    produto(QStringLiteral("000777"));
    TProdutoDaoImpl dao(cn.get());
    ASSERT_TRUE(dao.AtualizaProduto(escrito));

    // The list is used for reading back because it returns values as stored, while the lookup by
    // code fills in a missing factor and operation.
    auto lidos = dao.RetornaProdutos(TCondicaoSQL(QStringLiteral("Produto.CodProd = :C"), {{"C", "000777"}}), {},
                                     false, false);
    ASSERT_TRUE(lidos);
    ASSERT_EQ(lidos->Count(), 1);
    const TProduto& lido = *lidos->Items(0);
    for (const db::ColunaModelo& c : colunas) {
        QVariant esperado = c.propriedade.readOnGadget(&escrito);
        // Columns marked dia keep only the date, so midnight is expected for them; the others must
        // return the full time.
        if (c.tipo == db::TipoColunaModelo::DataHora && c.dia)
            esperado = QDateTime(esperado.toDateTime().date(), QTime(0, 0));
        EXPECT_EQ(c.propriedade.readOnGadget(&lido), esperado) << qPrintable(c.nome);
    }
    // The version must keep its milliseconds; cut to whole seconds, two writes within the same
    // second would look alike.
    EXPECT_EQ(lido.GetVersion().time().msec(), 123);

    // Empty texts, zeros and no dates are written as such, not as NULL.
    TProduto vazio;
    // Only the code is set, so every other column is overwritten with the entity's defaults. A
    // caller that wants to keep the rest of the row must load the product in full first.
    vazio.SetCodprod(QStringLiteral("000777"));
    ASSERT_TRUE(dao.AtualizaProduto(vazio));
    EXPECT_EQ(banco.valor("SELECT REFERENCIA FROM PRODUTO WHERE CODPROD = '000777'"), QVariant(QString()));
    EXPECT_EQ(banco.valor("SELECT PRECO FROM PRODUTO WHERE CODPROD = '000777'").toDouble(), 0);
    // An unset date is stored as 30 December 1899, so a query for rows without a date cannot rely
    // on IS NULL after such a write.
    EXPECT_EQ(banco.valor("SELECT DATA_ULT_ENT1 FROM PRODUTO WHERE CODPROD = '000777'").toDateTime().date(),
              QDate(1899, 12, 30));

    // No row of that code: nothing changes.
    escrito.SetCodprod(QStringLiteral("999999"));
    // A missing code returns false without an error, and the row count below proves that nothing
    // was inserted instead.
    EXPECT_FALSE(dao.AtualizaProduto(escrito));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PRODUTO").toInt(), 1);
}

TEST_F(ProdutoLista, AtualizaProdutoFalhaComOCodigo)
{
    TProdutoDaoImpl dao(cn.get());
    TProduto p;
    p.SetCodprod(QStringLiteral("000001"));
    // The text is longer than ATIVO can hold, which makes the database itself refuse the update.
    p.SetAtivo(QStringLiteral("LONGO DEMAIS"));
    produto(QStringLiteral("000001"));
    // Only the beginning is compared, up to the product code, because the reason that follows is
    // the database's own text.
    EXPECT_TRUE(falha([&] { dao.AtualizaProduto(p); })
                    .startsWith(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados do produto 000001. Motivo: ")));
}

TEST_F(ProdutoLista, RetornaProdutosPorCondicao)
{
    produto(QStringLiteral("000001"), QStringLiteral(", DESCRICAO, PRECO, PRECO2, FATORCONVERSAO, CODTIPOPRODUTO, "
                                                     "CONTROLESERIE, CODGRUPO"),
            QStringLiteral(", 'ARROZ', 10, 12, 0, '00', 'S', '001'"));
    produto(QStringLiteral("000002"), QStringLiteral(", DESCRICAO, GRADE, CODGRUPO"), QStringLiteral(", 'FEIJÃO', 2, '001'"));
    produto(QStringLiteral("000003"), QStringLiteral(", DESCRICAO, CODGRUPO"), QStringLiteral(", 'SAL', '002'"));
    // Two codes are stored for the same product and only the one with PADRAO 1 may become its
    // Csosn: 102, not 500. The 900 in PRODUTODETALHE is a third value that stays on the detail.
    banco.executar("INSERT INTO CSOSN_PROD (CODPROD, CODCSOSN, PADRAO) VALUES ('000001', '102', 1)");
    banco.executar("INSERT INTO CSOSN_PROD (CODPROD, CODCSOSN, PADRAO) VALUES ('000001', '500', 0)");
    banco.executar("INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO) VALUES ('01', '000001', 11)");
    banco.executar("INSERT INTO PRODUTODETALHE (CODPROD, CODCSOSN) VALUES ('000001', '900')");
    TProdutoDaoImpl dao(cn.get());

    // No match gives a null list, not an empty one, so callers must test the pointer before Count.
    EXPECT_FALSE(dao.RetornaProdutos(TCondicaoSQL(QStringLiteral("Produto.CodGrupo = :G"), {{"G", "999"}}), {}, false,
                                     false));
    // An empty condition selects every product.
    auto todos = dao.RetornaProdutos({}, {}, false, false);
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->Count(), 3);

    // The condition's text may go on into an order by clause. It is needed here because the checks
    // below go by position.
    auto grupo = dao.RetornaProdutos(TCondicaoSQL(QStringLiteral("Produto.CodGrupo = :G order by Produto.CodProd"),
                                                  {{"G", "001"}}),
                                     QStringLiteral("01"), true, false);
    ASSERT_TRUE(grupo);
    ASSERT_EQ(grupo->Count(), 2);
    const TProduto& arroz = *grupo->Items(0);
    EXPECT_EQ(arroz.GetDescricao(), QStringLiteral("ARROZ"));
    EXPECT_DOUBLE_EQ(arroz.GetFatorconversao(), 0);  // as stored, unlike the lookup
    EXPECT_TRUE(arroz.GetMultdivide().isEmpty());
    EXPECT_EQ(arroz.GetCsosn(), QStringLiteral("102"));
    EXPECT_EQ(arroz.GetTipoEstoque(), TProduto::EstoqueSerie);
    ASSERT_TRUE(arroz.GetPrecofilial());
    EXPECT_DOUBLE_EQ(arroz.GetPrecofilial()->GetPreco(), 11);
    ASSERT_TRUE(arroz.GetProdutodetalhe());
    EXPECT_EQ(arroz.GetProdutodetalhe()->GetCodcsosn(), QStringLiteral("900"));
    // Even the full list leaves the units out; code that needs them has to use the lookup by code.
    EXPECT_FALSE(arroz.GetProdunids());
    // Grade 2 makes the special kind, just as CONTROLESERIE makes the serial kind for the first
    // product.
    EXPECT_EQ(grupo->Items(1)->GetTipoEstoque(), TProduto::EstoqueGradeEspecial);
    EXPECT_TRUE(grupo->Items(1)->GetCsosn().isEmpty());

    // The short form: its columns only, the product type left out.
    auto resumo = dao.RetornaProdutos(TCondicaoSQL(QStringLiteral("Produto.CodProd = :C"), {{"C", "000001"}}),
                                      QStringLiteral("01"), true, true);
    ASSERT_TRUE(resumo);
    const TProduto& r = *resumo->Items(0);
    EXPECT_DOUBLE_EQ(r.GetPreco(), 10);
    EXPECT_DOUBLE_EQ(r.GetPreco2(), 0);
    // The row holds 00, so an empty type here only means it was not read. The stock kind and the
    // Csosn are still filled in the short form.
    EXPECT_TRUE(r.GetCodtipoproduto().isEmpty());
    EXPECT_EQ(r.GetTipoEstoque(), TProduto::EstoqueSerie);
    EXPECT_EQ(r.GetCsosn(), QStringLiteral("102"));
}

// The full list reads its attached rows in one transaction (a transaction
// per statement made a list of a thousand products take seconds), or in the
// caller's, which it leaves running; a failure leaves none open.
TEST_F(ProdutoLista, RetornaProdutosLeNumaTransacao)
{
    // The pattern has room for one digit only, so the loop must stay below 10 to keep six-digit
    // codes.
    for (int i = 1; i <= 6; ++i)
        produto(QStringLiteral("00000%1").arg(i));
    TProdutoDaoImpl dao(cn.get());
    // With no transaction open, each call runs in a new one and returns its number. The difference
    // between two calls therefore counts the transactions started after the first, the second
    // call's own included.
    const auto transacaoAtual = [&] {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE");
        q.Open();
        return q.Fields(0).AsInteger();
    };
    ASSERT_TRUE(dao.RetornaProdutos({}, QStringLiteral("01"), true, false));  // the settings are read once

    const int antes = transacaoAtual();
    auto lista = dao.RetornaProdutos({}, QStringLiteral("01"), true, false);
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Count(), 6);
    // One for the list and one for the counter make 2. A transaction for each of the six products
    // would already push the difference past that limit.
    EXPECT_LE(transacaoAtual() - antes, 2);  // the list's and the counter's own
    EXPECT_FALSE(cn->InTransaction());

    // With a transaction already open the DAO must join it and neither commit nor roll back, so
    // ending it is left to the test.
    cn->StartTransaction({});
    EXPECT_TRUE(dao.RetornaProdutos({}, QStringLiteral("01"), true, false));
    EXPECT_TRUE(cn->InTransaction());
    cn->Rollback({});

    // The unknown column makes the statement fail after the call has begun. The transaction must
    // still be closed, or the connection would stay blocked for the next caller.
    EXPECT_THROW(dao.RetornaProdutos(TCondicaoSQL(QStringLiteral("NAOEXISTE = 1")), QStringLiteral("01"), true, false),
                 std::exception);
    EXPECT_FALSE(cn->InTransaction());
}

TEST_F(ProdutoLista, ProximoEMaiorCodigo)
{
    struct Caso {
        QStringList codigos;
        const char* proximo;
        int maior;
    };
    // The next code is the first gap above the lowest code in use: 1, 2, 5 gives 3, while 3, 4
    // gives 5 and not 1. Codes beginning with P or S are ignored, so a table holding only those
    // counts as empty, with 1 as the next and 0 as the highest.
    const Caso casos[] = {
        {{"000001", "000002", "000005"}, "000003", 5},
        {{"000003", "000004"}, "000005", 4},
        {{}, "000001", 0},
        {{"P00001", "S99999"}, "000001", 0},
        {{"000010", "P00001", "S99999"}, "000011", 10},
    };
    TProdutoDaoImpl dao(cn.get());
    for (const Caso& c : casos) {
        SCOPED_TRACE(qPrintable(c.codigos.join(QLatin1Char(','))));
        // Each case starts from an empty table, as codes left by the previous one would change
        // both answers.
        banco.executar("DELETE FROM PRODUTO");
        for (const QString& codigo : c.codigos)
            produto(codigo);
        // The starting text is no valid code, so a call that left its output untouched would be
        // noticed.
        QString proximo = QStringLiteral("x");
        dao.RetornaProximoCodigo(proximo);
        EXPECT_EQ(proximo, QLatin1String(c.proximo));
        EXPECT_EQ(dao.RetornaMaiorCodigo(), c.maior);
    }
}

// A new database carries the SPED item types, so that the first product of
// a fresh installation can be given its type.
TEST_F(ProdutoLista, BancoNovoTrazOsTiposDeProdutoDoSped)
{
    // The inner query sorts the codes before LIST joins them, so the whole set can be compared as
    // one text.
    EXPECT_EQ(banco.valor("SELECT LIST(CODTIPOPRODUTO, ' ') FROM (SELECT CODTIPOPRODUTO FROM TIPODEPRODUTO ORDER BY "
                          "CODTIPOPRODUTO)")
                  .toString(),
              QStringLiteral("00 01 02 03 04 05 06 07 08 09 10 99"));
    TTipodeProdutoDao dao(cn.get());
    for (const auto& [codigo, descricao] : {std::pair{"00", "Mercadoria para Revenda"}, std::pair{"01", "Matéria-Prima"},
                                            std::pair{"09", "Serviços"}, std::pair{"99", "Outras"}}) {
        const auto tipo = dao.RetornaTipodeProduto(QLatin1String(codigo));
        ASSERT_TRUE(tipo) << codigo;
        EXPECT_EQ(tipo->GetDescricao(), QString::fromUtf8(descricao)) << codigo;
    }
}

TEST_F(ProdutoLista, ConsultasDoProduto)
{
    // The product has both lot control and grade 1, so the EstoqueLote expected below shows that
    // the lot takes precedence over the grade.
    produto(QStringLiteral("000001"), QStringLiteral(", DESCRICAO, CONTROLELOTE, GRADE, ID_MARCA, PRECO3"),
            QStringLiteral(", 'ARROZ', 'S', 1, 7, 3.5"));
    // 000002 points to 000001 for its write-off, which makes 000001 the parent and 000002 the
    // child in the checks below.
    produto(QStringLiteral("000002"), QStringLiteral(", CODPRODBAIXA"), QStringLiteral(", '000001'"));
    banco.executar("DELETE FROM TIPODEPRODUTO");  // the test's own types only
    banco.executar("INSERT INTO TIPODEPRODUTO (CODTIPOPRODUTO, DESCRICAO) VALUES ('09', 'SERVIÇOS')");
    TProdutoDaoImpl dao(cn.get());

    EXPECT_EQ(dao.RetornaTipoEstoquePorCodigo(QStringLiteral("000001")), TProduto::EstoqueLote);
    // An unknown code is answered with the simple kind and no error, so this result does not prove
    // that the product exists.
    EXPECT_EQ(dao.RetornaTipoEstoquePorCodigo(QStringLiteral("999999")), TProduto::EstoqueSimples);
    TProduto p;
    p.SetGrade(3);
    // The kind is worked out from the entity alone; this product has no row in the database.
    EXPECT_EQ(dao.RetornaTipoEstoque(p), TProduto::EstoqueGradeComposta);

    QString descricao = QStringLiteral("antes");
    dao.RetornaDescricao(QStringLiteral("000001"), descricao);
    EXPECT_EQ(descricao, QStringLiteral("ARROZ"));
    // A code that finds nothing must clear the variable, or the caller would go on showing ARROZ.
    // The quote in it must not break the statement.
    dao.RetornaDescricao(QStringLiteral("'; X"), descricao);
    EXPECT_TRUE(descricao.isEmpty());

    // Filho asks whether another product points to this one, and Pai whether this one points to
    // another. Blanks around the word are ignored, and any other word raises an error.
    EXPECT_TRUE(dao.VerificaProdutoBaixa(QStringLiteral("000001"), QStringLiteral("Filho")));
    EXPECT_FALSE(dao.VerificaProdutoBaixa(QStringLiteral("000001"), QStringLiteral("Pai")));
    EXPECT_TRUE(dao.VerificaProdutoBaixa(QStringLiteral("000002"), QStringLiteral(" Pai ")));
    EXPECT_FALSE(dao.VerificaProdutoBaixa(QStringLiteral("000002"), QStringLiteral("Filho")));
    EXPECT_FALSE(falha([&] { dao.VerificaProdutoBaixa(QStringLiteral("000001"), QStringLiteral("Avô")); }).isEmpty());

    EXPECT_TRUE(dao.MarcaEmUso(7));
    EXPECT_FALSE(dao.MarcaEmUso(8));
    // Brand 0 counts as no brand and is never in use, although 000002 was stored without one.
    EXPECT_FALSE(dao.MarcaEmUso(0));

    // The column name is accepted in either case. A missing product or a blank name gives 0, so a
    // zero price cannot be told from those; only a name that is no column raises an error.
    EXPECT_DOUBLE_EQ(dao.RetornaPrecoColuna(QStringLiteral("000001"), QStringLiteral("preco3")), 3.5);
    EXPECT_DOUBLE_EQ(dao.RetornaPrecoColuna(QStringLiteral("000009"), QStringLiteral("PRECO3")), 0);
    EXPECT_DOUBLE_EQ(dao.RetornaPrecoColuna(QStringLiteral("000001"), QStringLiteral("  ")), 0);
    // Only a column of the table goes into the statement.
    EXPECT_TRUE(falha([&] { dao.RetornaPrecoColuna(QStringLiteral("000001"), QStringLiteral("1 FROM RDB$DATABASE --")); })
                    .startsWith(QStringLiteral("Falha consultar preço da multipla unidade do produto.")));

    TTipodeProdutoDao tipos(cn.get());
    auto tipo = tipos.RetornaTipodeProduto(QStringLiteral("09"));
    ASSERT_TRUE(tipo);
    EXPECT_EQ(tipo->GetDescricao(), QStringLiteral("SERVIÇOS"));
    // Type 00 comes with a new database but was deleted above, so a null result shows that the DAO
    // reads the table and has no built-in list.
    EXPECT_FALSE(tipos.RetornaTipodeProduto(QStringLiteral("00")));
}

}  // namespace teste_model_produto_cadastro_produto_lista_test
