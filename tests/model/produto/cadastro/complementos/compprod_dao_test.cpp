/*
 * Tests TCompprodDaoImpl against a real database: reading and updating COMPPROD rows, the cost
 * updates, the recalculation of base products from their components, and the stock routines behind
 * ICompprodEstoque. The fixture prepares the parameters, the fixed clock and a connection. A test
 * then inserts its rows by plain SQL through banco, runs the DAO on the separate connection, and
 * reads the result back through the DAO or with SQL again. The rows must be inserted before the
 * DAO call that reads them, and the clock must stay fixed while costs are dated, since the
 * expected dates are built from the same day.
 */
#include "model/produto/cadastro/complementos/compprod_dao.h"

#include "core/funcoes/relogio.h"
#include "core/negocio/compprod_estoque.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>
#include <limits>

namespace teste_model_produto_cadastro_complementos_compprod_dao_test {

namespace {

// Rows of products 000001 (graded) and 000002 (no grade) in branches 01 and
// 02; the cost decimals are 2 and today is fixed.
class Compprod : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The UPDATE that follows has no WHERE and would also succeed on an empty PARACAD, leaving
        // the decimals unset, so the single row is checked first.
        ASSERT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARACAD")).toInt(), 1);
        banco.executar(QStringLiteral("UPDATE PARACAD SET DECIMAISPRECOCUSTO = 2"));
        relogio::fixar(QDateTime(hoje, QTime(15, 30)));
        conexao = banco.novaConexao();
    }
    // The clock is set through a namespace function and not held by the fixture, so the fixed
    // instant has to be replaced by a null one when the test ends.
    void TearDown() override { relogio::fixar(QDateTime()); }

    // The arg call with three strings fills %1 to %3 in one pass; the two single calls then take
    // the lowest marker left, %4 for the cost and %5 for the minimum. Their order is therefore the
    // order of the columns.
    void linha(const char* prod, const char* empresa, const char* grade, double custo = 0, double minimo = 0)
    {
        banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO, ESTMINIMO) "
                                      "VALUES ('%1', '%2', '%3', %4, %5)")
                           .arg(QLatin1String(prod), QLatin1String(empresa), QLatin1String(grade))
                           .arg(custo)
                           .arg(minimo));
    }
    double custo(const char* prod, const char* empresa, const char* grade = "0000") const
    {
        return banco
            .valor(QStringLiteral("SELECT PRECOCUSTO FROM COMPPROD WHERE CODPROD = '%1' AND CODEMPRESA = '%2' "
                                  "AND CODGRADE = '%3'")
                       .arg(QLatin1String(prod), QLatin1String(empresa), QLatin1String(grade)))
            .toDouble();
    }
    // Returns the message of the EMovanta that the operation throws. When nothing is thrown it
    // returns "sem falha", which matches none of the expected texts, so a missing failure shows up
    // in the comparison. An exception of another type passes through and fails the test.
    template <class F>
    static QString falha(F&& Operacao)
    {
        try {
            Operacao();
        } catch (const EMovanta& e) {
            return e.Message();
        }
        return QStringLiteral("sem falha");
    }

    // Used both to fix the clock at 15:30 and to build the expected dates, so a date stored with
    // its time would not match.
    const QDate hoje{2024, 5, 17};
    ConexaoDosParametros conexaoDosParametros;
    // Owned here and lent to the DAOs as a raw pointer. Members are destroyed in reverse order, so
    // it goes before conexaoDosParametros, and both go before the base class.
    std::unique_ptr<TSQLConnection> conexao;
};

// A row is found by product, branch and grade together. The two rows differ just in the grade, so
// a read or update that ignored it would return or change the wrong one.
TEST_F(Compprod, LinhaLidaEAtualizadaPorFilialEGrade)
{
    linha("000001", "01", "0102", 5);
    linha("000001", "01", "0000", 7);
    TCompprodDaoImpl dao(conexao.get());
    auto c = dao.RetornaCompprod(QStringLiteral("000001"), QStringLiteral("01"), QStringLiteral("0102"));
    ASSERT_NE(c, nullptr);
    EXPECT_DOUBLE_EQ(c->GetPrecocusto(), 5);
    // Product and grade exist, but not in branch 02: a missing row is a null result, not an
    // exception or an empty object.
    EXPECT_EQ(dao.RetornaCompprod(QStringLiteral("000001"), QStringLiteral("02"), QStringLiteral("0102")), nullptr);

    c->SetEstoque(12);
    c->SetQuantbloqueada(3);
    c->SetEstoquedisponivel(9);
    c->SetPrecocusto(8.25);
    // The time of day is set on purpose, to show below that the column keeps just the date.
    c->SetDatacustocalc(QDateTime(QDate(2024, 5, 2), QTime(13, 45)));
    c->SetCondicoes(QStringLiteral("30/60"));
    c->SetCodlocal(QStringLiteral("A1"));
    c->SetEspelhoestoque(QStringLiteral("abc"));
    c->SetCoeficienteSeguranca(20);
    c->SetDiasEstMinimo(5);
    c->SetValorICMSSTEntrada(1.5);
    c->SetInternoIntegTribut(1);
    EXPECT_TRUE(dao.Atualizar(*c));

    // Reads into a new object, so the values compared come from the database and not from the
    // object that was changed.
    const auto lida = dao.RetornaCompprod(QStringLiteral("000001"), QStringLiteral("01"), QStringLiteral("0102"));
    ASSERT_NE(lida, nullptr);
    EXPECT_DOUBLE_EQ(lida->GetEstoque(), 12);
    EXPECT_DOUBLE_EQ(lida->GetQuantbloqueada(), 3);
    EXPECT_DOUBLE_EQ(lida->GetEstoquedisponivel(), 9);
    EXPECT_DOUBLE_EQ(lida->GetPrecocusto(), 8.25);
    EXPECT_EQ(lida->GetDatacustocalc(), QDateTime(QDate(2024, 5, 2), QTime(0, 0)));  // stored as a day
    EXPECT_EQ(lida->GetCondicoes(), QStringLiteral("30/60"));
    EXPECT_EQ(lida->GetCodlocal(), QStringLiteral("A1"));
    EXPECT_EQ(lida->GetEspelhoestoque(), QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(lida->GetCoeficienteSeguranca(), 20);
    EXPECT_DOUBLE_EQ(lida->GetDiasEstMinimo(), 5);
    EXPECT_DOUBLE_EQ(lida->GetValorICMSSTEntrada(), 1.5);
    EXPECT_EQ(lida->GetInternoIntegTribut(), 1);
    EXPECT_DOUBLE_EQ(custo("000001", "01", "0000"), 7);  // the row without grade is another row

    // Updating uses the key held by the object. No row has branch 09, so the result is false:
    // nothing is inserted and nothing is thrown.
    c->SetCodempresa(QStringLiteral("09"));
    EXPECT_FALSE(dao.Atualizar(*c));
}

// NaN and infinity are refused before they reach a row, in the full update and in both cost
// updates. Each path puts its own text before the reason.
TEST_F(Compprod, ValorQueNaoEhNumeroNaoEhGravado)
{
    linha("000001", "01", "0000", 5);
    TCompprodDaoImpl dao(conexao.get());
    auto c = dao.RetornaCompprod(QStringLiteral("000001"), QStringLiteral("01"), QStringLiteral("0000"));
    ASSERT_NE(c, nullptr);
    const double zero = 0;
    // Floating-point division by zero does not throw: 0 / 0 gives NaN and any other stock gives an
    // infinity. Either one is not finite.
    c->SetPrecomedio(c->GetEstoque() / zero);  // a total over a zero quantity
    EXPECT_EQ(falha([&] { dao.Atualizar(*c); }),
              QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TCompprodDaoImpl.\rMotivo: "
                             "O valor de PRECOMEDIO não é um número finito."));
    // Made finite again so that PRECOCUSTO is the one bad value left and the message has to name
    // it.
    c->SetPrecomedio(0);
    c->SetPrecocusto(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(falha([&] { dao.Atualizar(*c); }).endsWith(QStringLiteral("PRECOCUSTO não é um número finito.")));
    EXPECT_TRUE(falha([&] {
                    dao.AtualizarPrecoCusto(QStringLiteral("000001"), {}, {}, std::numeric_limits<double>::quiet_NaN());
                }).startsWith(QStringLiteral("Ocorreu um erro ao tentar atualizar o preco de custo na "
                                             "TCompprodDaoImpl.\rMotivo: ")));
    EXPECT_TRUE(falha([&] {
                    dao.AtualizarPrecosCusto(QStringLiteral("000001"), {}, std::numeric_limits<double>::infinity(),
                                             false);
                }).startsWith(QStringLiteral("Houve um erro ao atualizar os preços de custo.\r")));
    // Read after the four failures: the cost is still the 5 inserted at the start, so no attempt
    // left a partial write.
    EXPECT_DOUBLE_EQ(custo("000001", "01"), 5);
    EXPECT_TRUE(banco.valor(QStringLiteral("SELECT PRECOMEDIO FROM COMPPROD")).toDouble() == 0);
}

// AtualizarPrecoCusto stores the cost unrounded. An empty grade or branch means no filter on that
// column, so each argument given narrows the rows changed.
TEST_F(Compprod, CustoComoDadoPorGradeEFilial)
{
    linha("000001", "01", "0101", 1);
    linha("000001", "01", "0102", 1);
    linha("000001", "02", "0101", 1);
    linha("000002", "01", "0000", 1);
    TCompprodDaoImpl dao(conexao.get());
    const QString p = QStringLiteral("000001");

    // 2.345 keeps its three decimals although the parameters ask for 2; the rounding belongs to
    // AtualizarPrecosCusto.
    EXPECT_TRUE(dao.AtualizarPrecoCusto(p, {}, {}, 2.345));  // every row of the product
    EXPECT_DOUBLE_EQ(custo("000001", "01", "0101"), 2.345);
    EXPECT_DOUBLE_EQ(custo("000001", "01", "0102"), 2.345);
    EXPECT_DOUBLE_EQ(custo("000001", "02", "0101"), 2.345);
    EXPECT_DOUBLE_EQ(custo("000002", "01"), 1);

    // With a grade and no branch, 0101 becomes 3 in branches 01 and 02, while 0102 keeps 2.345.
    EXPECT_TRUE(dao.AtualizarPrecoCusto(p, QStringLiteral("0101"), {}, 3));
    EXPECT_DOUBLE_EQ(custo("000001", "01", "0102"), 2.345);
    // With both filters just branch 02 changes to 4; branch 01 keeps the 3 of the call before.
    EXPECT_TRUE(dao.AtualizarPrecoCusto(p, QStringLiteral("0101"), QStringLiteral("02"), 4));
    EXPECT_DOUBLE_EQ(custo("000001", "01", "0101"), 3);
    EXPECT_DOUBLE_EQ(custo("000001", "02", "0101"), 4);
    // No row has grade 0909, and an update that reaches no row returns false.
    EXPECT_FALSE(dao.AtualizarPrecoCusto(p, QStringLiteral("0909"), {}, 5));
}

// AtualizarPrecosCusto rounds to the decimals of PARACAD and dates the row. Its last argument
// chooses the target: false for the product itself, true for the products whose CODPRODBAIXA names
// it.
TEST_F(Compprod, CustoArredondadoComADataDeHoje)
{
    linha("000001", "01", "0000", 1);
    linha("000001", "02", "0000", 1);
    linha("000003", "01", "0000", 1);  // writes its stock off from 000001
    linha("000003", "02", "0000", 1);
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, CODPRODBAIXA) VALUES ('000003', '000001')"));
    TCompprodDaoImpl dao(conexao.get());

    // A product code made of blanks counts as empty and gives false.
    EXPECT_FALSE(dao.AtualizarPrecosCusto(QStringLiteral("  "), {}, 10, false));
    // Two decimals turn 10.005 into 10.01. The branch filter leaves the row of branch 02 at 1.
    EXPECT_TRUE(dao.AtualizarPrecosCusto(QStringLiteral("000001"), QStringLiteral("01"), 10.005, false));
    EXPECT_DOUBLE_EQ(custo("000001", "01"), 10.01);
    EXPECT_DOUBLE_EQ(custo("000001", "02"), 1);
    // The clock stands at 15:30, yet the stored value is midnight of that day.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DATACUSTOCALC FROM COMPPROD WHERE CODPROD = '000001' "
                                         "AND CODEMPRESA = '01'"))
                  .toDateTime(),
              QDateTime(hoje, QTime(0, 0)));

    // 000003 points to 000001, so its rows get 4.44 in both branches, while 000001 itself keeps
    // 10.01.
    EXPECT_TRUE(dao.AtualizarPrecosCusto(QStringLiteral("000001"), {}, 4.444, true));  // all branches
    EXPECT_DOUBLE_EQ(custo("000003", "01"), 4.44);
    EXPECT_DOUBLE_EQ(custo("000003", "02"), 4.44);
    EXPECT_DOUBLE_EQ(custo("000001", "01"), 10.01);
    // 000003 has rows of its own, but with true they are not the target; as no product points to
    // it, the result is false.
    EXPECT_FALSE(dao.AtualizarPrecosCusto(QStringLiteral("000003"), {}, 1, true));  // nothing writes off from it
}

class CustoBase : public Compprod {
protected:
    // This override replaces the fixture's SetUp, so it must call it first: without that, the
    // connection would stay null and the clock and decimals would not be set.
    void SetUp() override
    {
        Compprod::SetUp();
        // Base B00001 is made of 000001 (half its cost) and 000002 (all of
        // it); base B00002 of 000001 alone; 000004 writes its stock off from
        // 000001.
        componente("B00001", "000001", 50);
        componente("B00001", "000002", 100);
        componente("B00002", "000001", 100);
        linha("000001", "01", "0101", 6);
        linha("000001", "01", "0102", 4);  // 10 over its grades
        linha("000002", "01", "0000", 4);
        linha("000001", "02", "0000", 20);
        // The recalculation's targets start with a row of cost 0 in both branches. These six rows
        // are the ones counted by date later.
        for (const char* p : {"B00001", "B00002", "000004"}) {
            linha(p, "01", "0000");
            linha(p, "02", "0000");
        }
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, CODPRODBAIXA) VALUES ('000004', '000001')"));
    }
    // PERCENTUAL is fixed at 100 and fator goes into FATORCONVERSAO, which the expected costs read
    // as a percentage: 50 takes half of the component's cost, 100 all of it.
    void componente(const char* base, const char* prod, double fator)
    {
        banco.executar(QStringLiteral("INSERT INTO ITEMBAIXAR (CODPRODBASE, CODPROD, PERCENTUAL, FATORCONVERSAO) "
                                      "VALUES ('%1', '%2', 100, %3)")
                           .arg(QLatin1String(base), QLatin1String(prod))
                           .arg(fator));
    }
};

// RecalcularCustoBase starts from a component and rewrites the cost of the bases that contain it,
// within a branch, taking a component's cost as the sum over its grades.
TEST_F(CustoBase, CustoDasBasesPelosComponentes)
{
    TCompprodDaoImpl dao(conexao.get());
    // 000001 costs 6 + 4 = 10 in branch 01, and 000002 costs 4.
    EXPECT_TRUE(dao.RecalcularCustoBase(QStringLiteral("000001"), QStringLiteral("01"), false));
    EXPECT_DOUBLE_EQ(custo("B00001", "01"), 9);  // 10 x 50% + 4 x 100%
    EXPECT_DOUBLE_EQ(custo("B00002", "01"), 10);
    EXPECT_DOUBLE_EQ(custo("B00001", "02"), 0);  // another branch
    EXPECT_DOUBLE_EQ(custo("000004", "01"), 0);  // not without the write-off products

    // An empty branch covers both, and true adds the products that write off from 000001. In
    // branch 02 the component costs 20 and 000002 has no row, so B00001 gets 20 x 50% = 10.
    EXPECT_TRUE(dao.RecalcularCustoBase(QStringLiteral("000001"), {}, true));
    EXPECT_DOUBLE_EQ(custo("B00001", "02"), 10);
    EXPECT_DOUBLE_EQ(custo("B00002", "02"), 20);
    // A write-off product takes the component's whole cost, again summed over the grades: 6 + 4 in
    // branch 01 and 20 in branch 02.
    EXPECT_DOUBLE_EQ(custo("000004", "01"), 10);
    EXPECT_DOUBLE_EQ(custo("000004", "02"), 20);
    // Three targets in two branches make 6. The four component rows are not dated, because their
    // cost is read and not recalculated.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM COMPPROD WHERE DATACUSTOCALC = '%1'")
                              .arg(hoje.toString(QStringLiteral("yyyy-MM-dd"))))
                  .toInt(),
              6);

    // An unknown product and an empty code both give false, as there is nothing to recalculate.
    EXPECT_FALSE(dao.RecalcularCustoBase(QStringLiteral("000009"), {}, true));
    EXPECT_FALSE(dao.RecalcularCustoBase(QString(), {}, true));
}

TEST_F(CustoBase, FalhaNoMeioNaoDeixaCustoGravadoPelaMetade)
{
    // The second base's cost cannot be stored; the first one's, written
    // before it, must not stay.
    banco.executar(QStringLiteral("ALTER TABLE COMPPROD ADD CONSTRAINT CK_TESTE_CUSTO "
                                  "CHECK (CODPROD <> 'B00002' OR PRECOCUSTO < 5)"));
    TCompprodDaoImpl dao(conexao.get());
    // B00001 would get 9, which the constraint allows; B00002 would get 10, which its limit of 5
    // refuses, so the call fails after work has been done.
    const QString erro =
        falha([&] { dao.RecalcularCustoBase(QStringLiteral("000001"), QStringLiteral("01"), false); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Houve um erro ao atualizar os preços de custo.\r")))
        << erro.toStdString();
    // The text ends with the class of the original error, which shows that the database refused
    // the write and not a check made before it.
    EXPECT_TRUE(erro.endsWith(QStringLiteral("\rEDatabaseError"))) << erro.toStdString();
    // A 9 here would mean that the first write outlived the failure; 0 shows that both bases are
    // written as one unit.
    EXPECT_DOUBLE_EQ(custo("B00001", "01"), 0);
    EXPECT_DOUBLE_EQ(custo("B00002", "01"), 0);
}

// A graded row needs a PRODGRADE row with ATIVA 'S'. Grade 0000 is exempt: it has no PRODGRADE row
// here and is still returned, while 0103, also without one, is not.
TEST_F(Compprod, LinhasDaFilialSomenteDeGradesAtivas)
{
    linha("000001", "01", "0000");
    linha("000001", "01", "0101");
    linha("000001", "01", "0102");
    linha("000001", "01", "0103");  // no PRODGRADE row
    linha("000001", "02", "0101");
    linha("000002", "01", "0101");
    banco.executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000001', '0101', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000001', '0102', 'N')"));
    banco.executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000002', '0101', 'N')"));
    TCompprodDaoImpl dao(conexao.get());

    const auto linhas = dao.RetornaCompprodsFilial(QStringLiteral("000001"), QStringLiteral("01"));
    ASSERT_NE(linhas, nullptr);
    QStringList grades;
    for (const TCompprod* c : linhas->Itens())
        grades << c->GetCodgrade();
    // The order of the collection is not part of what is checked, so the grades are sorted before
    // comparing.
    grades.sort();
    EXPECT_EQ(grades, (QStringList{"0000", "0101"}));

    // The branch has a row, but its grade is inactive: the collection exists and is empty. With no
    // row at all, as in branch 02 below, the result is null, so callers have to handle both.
    const auto inativas = dao.RetornaCompprodsFilial(QStringLiteral("000002"), QStringLiteral("01"));
    ASSERT_NE(inativas, nullptr);
    EXPECT_EQ(inativas->Count(), 0);
    EXPECT_EQ(dao.RetornaCompprodsFilial(QStringLiteral("000002"), QStringLiteral("02")), nullptr);
}

// Returns the distinct stock limits of each branch. Grades 0102 and 0103 share the minimum 8 and
// give a single entry, so four rows become three.
TEST_F(Compprod, LimitesDeEstoquePorFilial)
{
    linha("000001", "01", "0101", 0, 5);
    linha("000001", "01", "0102", 0, 8);
    linha("000001", "01", "0103", 0, 8);
    linha("000001", "02", "0101", 0, 5);
    TCompprodDaoImpl dao(conexao.get());

    const auto limites = dao.RetornaEstoquesPorFilial(QStringLiteral("000001"));
    ASSERT_NE(limites, nullptr);
    QStringList vistos;
    for (const TCompprod* c : limites->Itens()) {
        vistos << c->GetCodempresa() + QLatin1Char('/') + QString::number(c->GetEstminimo());
        // An entry may stand for several grades, so its grade is left empty.
        EXPECT_TRUE(c->GetCodgrade().isEmpty());
    }
    // Compared without sorting: the entries must come by branch and then by minimum.
    EXPECT_EQ(vistos, (QStringList{"01/5", "01/8", "02/5"}));
    EXPECT_EQ(dao.RetornaEstoquesPorFilial(QStringLiteral("000009")), nullptr);
}

// The mark goes to the rows of the product in the given branch, whatever their grade. The codes
// are trimmed, as the padded arguments show.
TEST_F(Compprod, MarcaDeInternoEmTodasAsGradesDaFilial)
{
    linha("000001", "01", "0101");
    linha("000001", "01", "0102");
    linha("000001", "02", "0101");
    TCompprodDaoImpl dao(conexao.get());
    EXPECT_TRUE(dao.MarcarInternoIntegracao(QStringLiteral(" 000001 "), QStringLiteral("01 "), true));
    // The sum covers the whole table: two grades of branch 01 marked with 1 give 2, so the row of
    // branch 02 was not marked.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT SUM(INTERNOINTEGTRIBUT) FROM COMPPROD")).toInt(), 2);
    EXPECT_TRUE(dao.MarcarInternoIntegracao(QStringLiteral("000001"), QStringLiteral("01"), false));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT SUM(INTERNOINTEGTRIBUT) FROM COMPPROD")).toInt(), 0);
}

// Dropping the column makes both the read and the mark fail in the database, and each has to put
// its own text before the cause.
TEST_F(Compprod, FalhasDeLeituraEDeMarcacao)
{
    linha("000001", "01", "0000");
    banco.executar(QStringLiteral("ALTER TABLE COMPPROD DROP INTERNOINTEGTRIBUT"));
    TCompprodDaoImpl dao(conexao.get());
    EXPECT_TRUE(falha([&] { dao.RetornaCompprodsFilial(QStringLiteral("000001"), QStringLiteral("01")); })
                    .startsWith(QStringLiteral("Erro ao buscar coleção de compprod.\r")));
    const QString erro =
        falha([&] { dao.MarcarInternoIntegracao(QStringLiteral("000001"), QStringLiteral("01"), true); });
    EXPECT_TRUE(erro.startsWith(
        QStringLiteral("Houve um erro ao atualizar o produto como interno para Integração Tributária.\r")))
        << erro.toStdString();
    EXPECT_TRUE(erro.endsWith(QStringLiteral("\rEDatabaseError")));
}

// The stock routines and a new branch reach these rows through the DAO.
TEST_F(Compprod, EstoqueEspelhoEFilialNovaPelasRotinas)
{
    // This row has grade 0101 and not 0000, which matters for the count of new rows at the end.
    banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) "
                                  "VALUES ('000001', '01', '0101', 7.5)"));
    ICompprodEstoque& rotinas = ICompprodEstoque::Exigido();
    EXPECT_EQ(rotinas.Estoque(conexao.get(), QStringLiteral("000001"), QStringLiteral("0101"), QStringLiteral("01")),
              7.5);
    // A grade without a row has stock 0; it is not an error.
    EXPECT_EQ(rotinas.Estoque(conexao.get(), QStringLiteral("000001"), QStringLiteral("0102"), QStringLiteral("01")),
              0.0);
    rotinas.GravaEspelho(conexao.get(), QStringLiteral("000001"), QStringLiteral("0101"), QStringLiteral("01"),
                         QStringLiteral("ABC123"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT ESPELHOESTOQUE FROM COMPPROD WHERE CODGRADE = '0101'")).toString(),
              QStringLiteral("ABC123"));

    for (const char* codigo : {"000001", "000002", "000003"})
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('%1', 'P')")
                           .arg(QLatin1String(codigo)));
    // One row per product is expected in branch 01: the 0101 row already there for 000001 and a
    // new 0000 row for each of the other two.
    const int produtos = 3;
    rotinas.CriaComplementosFilial(conexao.get(), QStringLiteral("01"));
    // The second call must add nothing, so creating a branch's rows can be repeated without
    // duplicates.
    rotinas.CriaComplementosFilial(conexao.get(), QStringLiteral("01"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM COMPPROD WHERE CODEMPRESA = '01'")).toInt(), produtos);
    // 000001 already has a row in the branch, so it gets no 0000 row, which leaves 3 - 1 = 2.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM COMPPROD WHERE CODEMPRESA = '01' AND CODGRADE = '0000'"))
                  .toInt(),
              produtos - 1);
}

}  // namespace

}  // namespace teste_model_produto_cadastro_complementos_compprod_dao_test
