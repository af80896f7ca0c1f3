// The DIFAL shares and the base "por dentro" from the formulas each pair of
// states keeps, or from the built-in texts.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/texto/avaliador_formula.h"
#include "core/texto/conversao_texto.h"
#include "model/impostos/difal/configura_formulas_difal_controller.h"
#include "model/impostos/difal/formulasdifal.h"
#include "model/impostos/difal/formulasdifalporestado.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_impostos_difal_formulas_difal_test {

namespace {

// Pairs leaving SP:
//   MG: no formula set for either kind of client;
//   BA: contributors use set 1 (blank base: the built-in one), DIFAL base
//       alone "por dentro"; non-contributors use set 2, both bases inside;
//   PE: contributors point to set 99, which does not exist, with the DIFAL
//       base "por dentro";
//   RJ: no row at all.
class FormulasDifal : public TesteComBanco {
protected:
    // The rows go in before the controller exists, so its first read already finds them. Each test
    // gets a controller that has read nothing yet.
    void SetUp() override
    {
        // Factors of 0.1 and 0.01 make this set easy to tell from the built-in texts: a base of
        // 1000 gives 100 to the destination and 10 to the origin. The base text is two spaces
        // rather than NULL, so text holding only blanks has to count as no text.
        banco.executar("INSERT INTO FORMULASDIFAL (ID, DESCRICAO, FORMULAUFDESTINO, FORMULAUFORIGEM, FORMULABCPORDENTRO) "
                       "VALUES (1, 'PADRAO', 'DF_VALORBASE * 0.1', 'DF_VALORBASE * 0.01', '  ')");
        // Each text reads other variables than set 1 does. With the values used below it gives
        // 1500 * 2 / 100 = 30 for the destination, 300 - 17 = 283 for the origin and 880 * 2 =
        // 1760 for the base.
        banco.executar("INSERT INTO FORMULASDIFAL (ID, DESCRICAO, FORMULAUFDESTINO, FORMULAUFORIGEM, FORMULABCPORDENTRO) "
                       "VALUES (2, 'NAO CONTRIB', 'DF_VALORBCUFDEST * DF_ALIQFCPUFDEST / 100', "
                       "'DF_ICMSBASEDEST - DF_ALIQICMSORIGEM', 'DF_VALORBASE * 2')");
        // A 0 in both formula columns stands for no set, which sends the shares to the built-in
        // texts.
        banco.executar("INSERT INTO FORMULASDIFALPORESTADO (UFORIGEM, UFDESTINO, FORMULACLICONTRIB, FORMULACLINAOCONTRIB, "
                       "BCICMSCONTRIBDENTRO, BCDIFALCONTRIBDENTRO) VALUES ('SP', 'MG', 0, 0, 0, 1)");
        // The marks differ between the two kinds of client: contributors have 0 for ICMS and 1 for
        // DIFAL, the others have 1 for both. A lookup that mixed up the kinds would change the
        // results.
        banco.executar("INSERT INTO FORMULASDIFALPORESTADO (UFORIGEM, UFDESTINO, FORMULACLICONTRIB, FORMULACLINAOCONTRIB, "
                       "BCICMSCONTRIBDENTRO, BCDIFALCONTRIBDENTRO, BCICMSNAOCONTRIBDENTRO, BCDIFALNAOCONTRIBDENTRO) "
                       "VALUES ('SP', 'BA', 1, 2, 0, 1, 1, 1)");
        // The columns for non-contributors are left out, so the tests ask about this pair for
        // contributors only.
        banco.executar("INSERT INTO FORMULASDIFALPORESTADO (UFORIGEM, UFDESTINO, FORMULACLICONTRIB, "
                       "BCICMSCONTRIBDENTRO, BCDIFALCONTRIBDENTRO) VALUES ('SP', 'PE', 99, 0, 1)");
        conexao = banco.novaConexao();
        controller = std::make_unique<TConfiguraFormulasDifalController>(conexao.get());
    }

    // Declared before the controller, which holds its raw pointer. Members are destroyed in
    // reverse order, so the connection outlives its user.
    std::unique_ptr<TSQLConnection> conexao;
    std::unique_ptr<TConfiguraFormulasDifalController> controller;
};

// The built-in texts apply both when the pair names no set (MG) and when the set it names has no
// row (PE). A missing pair row is different: it gives zero shares and no built-in calculation.
TEST_F(FormulasDifal, SharesAndBaseOfTheBuiltInTexts)
{
    // Base 1000, interstate 12, destination 18: a difference of 60 split by
    // the destination's share.
    const struct {
        // In each row the two expected shares add up to 60, or to 0 without a pair. With a share
        // of 80 the destination gets 60 * 0.8 = 48 and the origin keeps 12.
        const char* destino;
        bool contribuinte;
        double partilha, origem, destinoEsperado;
    } partilhas[] = {
        {"MG", true, 100, 0, 60},   {"MG", false, 100, 0, 60}, {"MG", true, 80, 12, 48},
        {"MG", false, 80, 12, 48},  {"PE", true, 100, 0, 60},  {"PE", true, 80, 12, 48},
        {"RJ", true, 100, 0, 0},  // no pair row: no DIFAL
    };
    for (const auto& c : partilhas) {
        SCOPED_TRACE(testing::Message() << c.destino << " contribuinte " << c.contribuinte << " partilha " << c.partilha);
        // The third argument is the destination's percentage of the difference. Formulas read it
        // as DF_ALIQICMSOPINTERESTADUAL, a name that does not say so.
        controller->DefinirVariaveis(1000, 12, c.partilha, 18, 0, 17, 0, 0);
        // Starting at -1 shows that the RJ case really writes zeros to both outputs and does not
        // just leave them alone.
        double origem = -1, destino = -1;
        controller->CalcularDIFALFormula(origem, destino, c.contribuinte, "SP", c.destino);
        // The comparison is exact, so the built-in calculation may not leave a floating point
        // remainder such as 59.999.
        EXPECT_EQ(origem, c.origem);
        EXPECT_EQ(destino, c.destinoEsperado);
    }

    // 880 with destination 18 and FCP 2 is 1100 "por dentro".
    controller->DefinirVariaveis(880, 12, 100, 18, 2, 17, 0, 0);
    // The tax is part of its own base: 880 / (1 - (18 + 2) / 100) = 880 / 0.8 = 1100. The FCP rate
    // adds to the destination rate.
    double base = 0;
    // The three flags are contributor, base for ICMS and base for DIFAL. Set 1 has a blank base
    // text, so this call has to reach the built-in one.
    ASSERT_TRUE(controller->CalcularBaseDIFALFormula(base, "SP", "BA", true, false, true));
    EXPECT_EQ(base, 1100);
    // Evaluating the built-in text directly with the same variables gives the same 1100, which
    // ties the result above to that text.
    EXPECT_EQ(controller->AvaliarFormula(TConfiguraFormulasDifalController::FormulaPadraoBCPorDentro), 1100);
}

// The answer depends on the pair's marks for the kind of client, on which base the caller asks for
// and on the set existing. Unlike the shares, the base has no built-in fallback when the set is
// missing: MG and PE return false.
TEST_F(FormulasDifal, WhichBaseIsComputedPorDentro)
{
    // When both marks are 1, asking for the DIFAL base alone returns false, while asking for the
    // ICMS base returns true. When only the DIFAL mark is 1, any request that includes DIFAL is
    // calculated.
    const struct {
        const char* destino;
        bool contribuinte, paraICMS, paraDIFAL;
        bool calculada;
        double valor;
    } casos[] = {
        // BA contributors: ICMS mark 0, DIFAL mark 1, set 1 with a blank base
        {"BA", true, false, true, true, 1100},
        {"BA", true, true, false, false, -1},
        {"BA", true, true, true, true, 1100},
        // BA non-contributors: both marks 1, set 2 with its own base text
        {"BA", false, true, false, true, 1760},
        {"BA", false, false, true, false, -1},
        // no set for the kind of client, a set id without its row, no pair
        {"MG", true, false, true, false, -1},
        {"PE", true, false, true, false, -1},
        {"RJ", true, true, true, false, -1},
    };
    // One set of values serves every case. The result then tells which text ran: 1100 for the
    // built-in one, 1760 for the text of set 2.
    controller->DefinirVariaveis(880, 12, 100, 18, 2, 17, 0, 0);
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.destino << " contribuinte " << c.contribuinte << " ICMS " << c.paraICMS
                                        << " DIFAL " << c.paraDIFAL);
        // A call that returns false must leave the caller's value as it was, so the -1 has to
        // survive in those cases.
        double valor = -1;
        EXPECT_EQ(controller->CalcularBaseDIFALFormula(valor, "SP", c.destino, c.contribuinte, c.paraICMS, c.paraDIFAL),
                  c.calculada);
        EXPECT_EQ(valor, c.valor);
    }
}

TEST_F(FormulasDifal, ConfiguredSetsReadTheEightVariablesInTheirOrder)
{
    // The order of this list is the order of the arguments of DefinirVariaveis; the loop below
    // relies on it.
    const char* nomes[] = {"DF_VALORBASE",     "DF_ALIQICMSINTER",  "DF_ALIQICMSOPINTERESTADUAL", "DF_ALIQICMSUFDESTINO",
                           "DF_ALIQFCPUFDEST", "DF_ALIQICMSORIGEM", "DF_ICMSBASEDEST",            "DF_VALORBCUFDEST"};
    for (const char* nome : nomes)
        EXPECT_EQ(controller->AvaliarFormula(nome), 0) << nome << " before any is set";
    // Eight different values make any two swapped arguments visible.
    controller->DefinirVariaveis(1, 2, 3, 4, 5, 6, 7, 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(controller->AvaliarFormula(nomes[i]), i + 1) << nomes[i];
    EXPECT_EQ(controller->AvaliarFormula("df_ValorBase + 0.5"), 1.5);  // names in any case
    // Empty text evaluates to 0 and raises no error, unlike the malformed formulas tested further
    // down.
    EXPECT_EQ(controller->AvaliarFormula(""), 0);

    // Set 1 for contributors, set 2 for the others.
    controller->DefinirVariaveis(1000, 12, 100, 18, 2, 17, 300, 1500);
    // The variables are set once and stay in force for both calls; only the kind of client changes
    // the set that is used.
    double origem = 0, destino = 0;
    controller->CalcularDIFALFormula(origem, destino, true, "SP", "BA");
    // Set 1 gives 1000 * 0.01 = 10 here and 1000 * 0.1 = 100 for the destination.
    EXPECT_EQ(origem, 10);
    EXPECT_EQ(destino, 100);
    controller->CalcularDIFALFormula(origem, destino, false, "SP", "BA");
    // Set 2 gives 300 - 17 = 283 here and 1500 * 2 / 100 = 30 for the destination.
    EXPECT_EQ(origem, 283);
    EXPECT_EQ(destino, 30);

    const auto par = controller->RetornarFormulaPorEstado("SP", "BA");
    ASSERT_TRUE(par);
    EXPECT_EQ(par->GetFormulaCliNaoContrib(), 2);
    EXPECT_EQ(par->GetBCDIFALNaoContribDentro(), 1);
    const auto conjunto = controller->RetornarFormula(2);
    ASSERT_TRUE(conjunto);
    EXPECT_EQ(conjunto->GetDescricao(), "NAO CONTRIB");
    EXPECT_EQ(conjunto->GetFormulaBCPorDentro(), "DF_VALORBASE * 2");
    // An unknown set or pair comes back empty without an exception. The calculations depend on
    // this to choose the built-in texts or zero shares.
    EXPECT_FALSE(controller->RetornarFormula(99));
    EXPECT_FALSE(controller->RetornarFormulaPorEstado("SP", "RJ"));
}

// A formula that cannot be parsed, evaluated or turned into a number must raise an exception,
// since a zero share would look like a valid result. Class and message are both checked because
// they tell the kinds of failure apart.
TEST_F(FormulasDifal, AFormulaThatFailsIsAnErrorNeverAZeroShare)
{
    const struct {
        const char* formula;
        const char* classe;
        const char* mensagem;
    } casos[] = {
        {"DF_VALORBASE * DF_ALIQUOTA", "EExpression", "Unknown Identifier DF_ALIQUOTA"},
        {"DF_VALORBASE(1) * 2", "EExpression", "Identifier DF_VALORBASE does not require parameters"},
        {"DF_VALORBASE *", "EExpression", "Unexpected end of factor"},
        // evaluation failures: the FCP rate is 0
        {"DF_VALORBASE * LN(DF_ALIQFCPUFDEST)", "EZeroDivide", "Floating point division by zero"},
        {"SQRT(DF_ALIQFCPUFDEST - 1)", "EInvalidOp", "Invalid floating point operation"},
        // a value that is no number
        {"'sessenta'", "EConvertError", "'sessenta' não é um valor numérico válido"},
        {"DF_VALORBASE > 0", "EConvertError", "'TRUE' não é um valor numérico válido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formula);
        // Only the destination text of set 1 changes, so its origin text stays valid and the
        // failure comes from the case's formula. Doubling the quotes lets 'sessenta' go through
        // the SQL literal with its own quotes.
        banco.executar(QStringLiteral("UPDATE FORMULASDIFAL SET FORMULAUFDESTINO = '%1' WHERE ID = 1")
                           .arg(QString::fromUtf8(c.formula).replace("'", "''")));
        // A controller per case: each reads the set afresh.
        TConfiguraFormulasDifalController novo(conexao.get());
        // The zero FCP rate turns two well-formed texts into LN(0) and SQRT(-1), which fail only
        // on evaluation.
        novo.DefinirVariaveis(1000, 12, 100, 18, 0, 17, 0, 0);
        double origem = -1, destino = -1;
        try {
            novo.CalcularDIFALFormula(origem, destino, true, "SP", "BA");
            // Reached only if the call returned normally; it prints the share that would have
            // passed unnoticed.
            ADD_FAILURE() << "no failure; destination share " << destino;
        } catch (const EMovanta& e) {
            EXPECT_STREQ(e.ClassName(), c.classe);
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
    }
}

TEST_F(FormulasDifal, ReadingFailuresCarryTheirMessage)
{
    // Turns a call into the message of its exception. A call that does not throw gives "no
    // failure", which cannot match the prefixes expected below.
    const auto mensagem = [](const auto& ler) {
        try {
            ler();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("no failure");
    };
    // Dropping the table makes the read itself fail, which is not the same as finding no row. The
    // controller has read nothing so far, so no kept row can hide the failure.
    banco.executar("DROP TABLE FORMULASDIFALPORESTADO");
    const QString par = mensagem([&] {
        double origem = 0, destino = 0;
        controller->CalcularDIFALFormula(origem, destino, true, "SP", "MG");
    });
    EXPECT_TRUE(par.startsWith(QStringLiteral("Falha ao retornar dados da fórmula do DIFAL. "))) << par.toStdString();
    // The fixed prefix is 45 characters long with its final space, so a longer message must have
    // the underlying cause appended.
    EXPECT_GT(par.size(), 45) << "the cause follows";

    banco.executar("DROP TABLE FORMULASDIFAL");
    // Asks for the set directly, because the pair table is already gone and a calculation would
    // fail there first.
    const QString conjunto = mensagem([&] { controller->RetornarFormula(1); });
    EXPECT_TRUE(conjunto.startsWith(QStringLiteral("Falha buscar os dados da fórmula do DIFAL. ")))
        << conjunto.toStdString();
}

TEST_F(FormulasDifal, EachPairAndSetIsReadOncePerCalculation)
{
    // Even items are contributors and use set 1, odd ones use set 2, so the 100 calls switch sets
    // all the time. Keeping only the last set read would fail the counts below.
    for (int item = 0; item < 50; ++item) {
        controller->DefinirVariaveis(100 + item, 12, 100, 18, 2, 17, 0, 0);
        double origem = 0, destino = 0, base = 0;
        controller->CalcularDIFALFormula(origem, destino, item % 2 == 0, "SP", "BA");
        controller->CalcularBaseDIFALFormula(base, "SP", "BA", item % 2 == 0, false, true);
        // For odd items the destination text multiplies DF_VALORBCUFDEST, which is 0 here, so the
        // share is 0. Even items follow the changing base, which shows that the kept rows do not
        // keep results.
        EXPECT_DOUBLE_EQ(destino, item % 2 == 0 ? (100 + item) * 0.1 : 0) << item;
    }
    // Both calculations share the kept rows: one read for the single pair and, below, one for each
    // of the two sets.
    EXPECT_EQ(leiturasDaTabela(conexao.get(), "FORMULASDIFALPORESTADO"), 1);
    EXPECT_EQ(leiturasDaTabela(conexao.get(), "FORMULASDIFAL"), 2);
}

}  // namespace

}  // namespace teste_model_impostos_difal_formulas_difal_test
