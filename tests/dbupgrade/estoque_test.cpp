// The stock movement procedures and the triggers of MVGERAL that keep the
// stock, cost and average cost of COMPPROD, run against a real database.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <QString>
#include <exception>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace teste_dbupgrade_estoque_test {

namespace {

// Fixture for the tests below. Movements are written through the procedures on conexao, while
// banco prepares rows and reads results, so the tests count on a write by grava being visible to
// banco.valor as soon as grava returns. grava writes; comp reads the stock row of a product and mv
// reads a movement row.
class Estoque : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The product must exist before a movement is written, since an unknown code raises
        // ENAO_ACHOU_CODPROD. It is registered without a loss percentage, so purchases of it keep
        // their full quantity.
        conexao = banco.novaConexao();
        banco.executar("INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA) VALUES ('000001', 'UN')");
    }

    // One call of PGRAVA_MVGERAL (or PGRAVA_MVGERAL_COM_ID when an item is
    // given) with branch "01", grade "0000" and customer agent "0001".
    struct Mov {
        // The tests fill this struct with designated initializers, which C++ requires in
        // declaration order, so moving a field breaks those calls. The defaults describe an
        // inclusion of a type "01" movement on document NF1.
        const char* tipo = "01";
        const char* documento = "NF1";
        // Firebird reads a date written with dots as day, month, year, so this is 10 March.
        const char* data = "10.03.2026";
        // A QVariant rather than a double so that a test can send NULL. With operation "E" a NULL
        // quantity removes the whole row, whatever quantity it holds.
        QVariant quantidade = 0.0;
        double custo = 0;
        double venda = 0;
        double entrada = 0;
        // "I" adds to the row or creates it, "A" replaces its quantity, and "E" subtracts from it
        // or removes it. Another letter is ignored without an error.
        const char* operacao = "I";
        const char* prod = "000001";
        const char* unidade = "";
        // "S" asks for conversion from unidade to the product's own unit; with "N" quantity and
        // price are stored as sent, even when a unit is given.
        const char* converter = "N";
        // "S" lets the movement fall on the base product registered for prod, with quantity and
        // price converted.
        const char* outroProduto = "N";
        // Left invalid, it selects the procedure without an item. Setting it, even to 0, selects
        // PGRAVA_MVGERAL_COM_ID.
        QVariant item = QVariant();
    };
    // Sends one movement to the database. An exception raised by a procedure or trigger is not
    // caught here, so tests that expect one wrap the call in falha.
    void grava(const Mov& m)
    {
        const bool comId = m.item.isValid();
        TSQLQuery q(conexao.get());
        // The arg call fills in the procedure name and the optional last argument; values travel
        // as named parameters. The arguments are positional for the procedure, so their order in
        // this text matters while the order of the assignments below does not.
        q.SQL() << QStringLiteral("EXECUTE PROCEDURE %1 ('01', :PROD, '0000', :DT, 'C', '0001', :TIPO, :DOC, :QT, "
                                  ":CUSTO, :VENDA, :ENTRADA, '', :UNID, :CONV, :OUTRO, :OP%2)")
                       .arg(comId ? "PGRAVA_MVGERAL_COM_ID" : "PGRAVA_MVGERAL", comId ? ", :ITEM" : "");
        q.ParamByName("PROD").SetAsString(m.prod);
        q.ParamByName("DT").SetAsString(m.data);
        q.ParamByName("TIPO").SetAsString(m.tipo);
        q.ParamByName("DOC").SetAsString(m.documento);
        if (m.quantidade.isNull())
            q.ParamByName("QT").Clear();
        else
            q.ParamByName("QT").SetAsFloat(m.quantidade.toDouble());
        q.ParamByName("CUSTO").SetAsFloat(m.custo);
        q.ParamByName("VENDA").SetAsFloat(m.venda);
        q.ParamByName("ENTRADA").SetAsFloat(m.entrada);
        q.ParamByName("UNID").SetAsString(m.unidade);
        q.ParamByName("CONV").SetAsString(m.converter);
        q.ParamByName("OUTRO").SetAsString(m.outroProduto);
        q.ParamByName("OP").SetAsString(m.operacao);
        // The ITEM parameter is part of the SQL text just when comId is true, so it is set under
        // the same condition.
        if (comId)
            q.ParamByName("ITEM").SetAsInteger(m.item.toInt());
        q.ExecSQL();
    }


    double comp(const char* coluna, const char* prod = "000001")
    {
        return banco
            .valor(QStringLiteral("SELECT %1 FROM COMPPROD WHERE CODEMPRESA = '01' AND CODPROD = '%2' AND "
                                  "CODGRADE = '0000'")
                       .arg(coluna, prod))
            .toDouble();
    }
    // Finds the row by document number, not by item or product, so a test that uses it has to give
    // the movement a document that no other row shares.
    QVariant mv(const char* coluna, const char* documento, const char* tipo = nullptr)
    {
        QString sql = QStringLiteral("SELECT %1 FROM MVGERAL WHERE DOCUMENTO = '%2'").arg(coluna, documento);
        if (tipo)
            sql += QStringLiteral(" AND TIPOMOV = '%1'").arg(tipo);
        return banco.valor(sql);
    }
    // Counts the whole table with no filter, so it also notices a row written under an unexpected
    // key.
    int linhasMv() { return banco.valor("SELECT COUNT(*) FROM MVGERAL").toInt(); }

    // Queries receive this connection as a raw pointer, so it has to outlive them. They are locals
    // of grava and of the test bodies, gone before the fixture is.
    std::unique_ptr<TSQLConnection> conexao;
};

// ------------------------------------------------------- stock and average

TEST_F(Estoque, EntradasESaidaMovemEstoqueEPrecoMedio)
{
    // With this setting on, purchases also write their cost to COMPPROD, which the PRECOCUSTO
    // checks below depend on. CustoDoCadastroSoComAtualizacaoLigada covers the case without it.
    banco.executar("UPDATE PARAFAT SET ATUALIZARPC = 'S'");
    grava({.tipo = "01", .documento = "NF1", .data = "10.03.2026", .quantidade = 10.0, .custo = 5, .entrada = 5});
    grava({.tipo = "01", .documento = "NF2", .data = "11.03.2026", .quantidade = 10.0, .custo = 7, .entrada = 7});
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 20);
    // (10*5 + 10*7) / 20 = 6, while the cost price below is simply that of the latest purchase, 7.
    EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 6);
    EXPECT_DOUBLE_EQ(comp("PRECOCUSTO"), 7);

    grava({.tipo = "51", .documento = "PED1", .data = "12.03.2026", .quantidade = 4.0, .venda = 9});
    // 20 - 4 = 16. An exit changes the stock and leaves the average alone.
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 16);
    EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 6);
    // The exit row carries the stock and average before it, and no entry price.
    EXPECT_DOUBLE_EQ(mv("ESTOQANT", "PED1").toDouble(), 20);
    EXPECT_DOUBLE_EQ(mv("PRECMEDANT", "PED1").toDouble(), 6);
    EXPECT_DOUBLE_EQ(mv("PRECOVENDA", "PED1").toDouble(), 9);
    EXPECT_DOUBLE_EQ(mv("PRECOENTRADA", "PED1").toDouble(), 0);
    // The reprocessing leaves the shift of the rows as it was.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVGERAL WHERE TURNO = '%'").toInt(), 0);

    // An entry dated before the others reprocesses the later ones.
    grava({.tipo = "01", .documento = "NF0", .data = "01.03.2026", .quantidade = 20.0, .custo = 2, .entrada = 2});
    // 16 + 20 = 36. NF0 becomes the first movement, so NF1, which started from an empty stock, now
    // has 20 before it and its average has to be worked out again.
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 36);
    EXPECT_DOUBLE_EQ(mv("ESTOQANT", "NF1").toDouble(), 20);
    EXPECT_DOUBLE_EQ(mv("PRECOMEDIO", "NF1").toDouble(), 3);   // (20*2 + 10*5) / 30
    EXPECT_DOUBLE_EQ(mv("PRECOMEDIO", "NF2").toDouble(), 4);   // (30*3 + 10*7) / 40
    // The exit of 4 dated after NF2 keeps NF2's average, so the stock row ends at 4 as well.
    EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 4);

    // Deleting movements takes them out of the stock; deleting the last one
    // leaves the values in force before it.
    grava({.tipo = "01", .documento = "NF0", .data = "01.03.2026", .quantidade = QVariant(), .operacao = "E"});
    // The NULL quantity removes all 20 units of NF0: 36 - 20 = 16. The average returns to 6
    // because the remaining rows are recalculated without NF0.
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 16);
    EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 6);
    grava({.tipo = "51", .documento = "PED1", .data = "12.03.2026", .quantidade = 4.0, .operacao = "E"});
    // Removing an exit gives its 4 units back, 16 + 4 = 20.
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 20);
    EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 6);
    grava({.tipo = "01", .documento = "NF2", .data = "11.03.2026", .quantidade = 10.0, .operacao = "E"});
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 10);
    // NF1 is the one movement left, 10 units at 5, so both the average and the cost price fall
    // back to 5.
    EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 5);
    EXPECT_DOUBLE_EQ(comp("PRECOCUSTO"), 5);
    grava({.tipo = "01", .documento = "NF1", .data = "10.03.2026", .quantidade = 10.0, .operacao = "E"});
    EXPECT_EQ(linhasMv(), 0);
    // With no movement left there is no earlier value to return to, and the grade goes to zero.
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 0);
    EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 0);
    EXPECT_DOUBLE_EQ(comp("PRECOCUSTO"), 0);
}

TEST_F(Estoque, DevolucaoDeVendaMantemPrecoMedioConformeParametro)
{
    // An operation marked DEVVENDA 'S' makes a type "01" entry count as a sale coming back. The
    // type alone does not show it.
    banco.executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA, GRAVACUSTO) VALUES ('900', 'S', 'S')");
    // Branch, document and supplier code equal the branch, document and agent code that grava
    // sends for DEV1; this header links the movement to operation 900.
    banco.executar("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, CODOPER) VALUES ('01', 'DEV1', '0001', "
                   "'900')");
    for (const char* manter : {"S", "N"}) {
        // Starts the second pass from zero. COMPPROD is not cleared here, so the stock of 20
        // expected in both passes also shows that deleting the rows undoes their stock.
        banco.executar("DELETE FROM MVGERAL");
        banco.executar(QStringLiteral("UPDATE PARACAD SET DEVOLUCAOMANTERPRECOCUSTOMEDIO = '%1'").arg(manter));
        grava({.tipo = "01", .documento = "NF1", .data = "10.03.2026", .quantidade = 10.0, .custo = 5, .entrada = 5});
        grava({.tipo = "01", .documento = "DEV1", .data = "11.03.2026", .quantidade = 10.0, .custo = 7, .entrada = 7});
        EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 20) << manter;
        // With 'S' the return leaves the average at 5; with 'N' it enters it, (10*5 + 10*7) / 20 =
        // 6. The QString is needed because == between a char pointer and a literal compares
        // addresses.
        EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), QString(manter) == "S" ? 5 : 6) << manter;
    }
}

// How each kind of movement prices the last movement of the grade: its own
// cost, the average before it, and what reaches COMPPROD.
TEST_F(Estoque, PrecoDoUltimoMovimentoPorTipo)
{
    // One scenario: the settings, the movements in date order and the values expected after the
    // last of them. Movements that give no date take Mov's default, 10.03.2026, which falls
    // between the 09.03 and 11.03 of the others.
    struct Caso {
        const char* nome;
        const char* manterNaDevolucao;
        int gravaCustoTransferencia;
        std::vector<Mov> movimentos;  // the last one is checked
        // custo is the cost stored in the last movement and custoCompprod the one in the stock
        // row; they differ when the movement does not update the registered cost. medio is
        // expected in both places.
        double custo, medio, estoque, custoCompprod;
    };
    // In order: -10 + 10 leaves no stock, so the average is 0. Then 5 - 7 = -2 before the entry,
    // so the average stays 4 and the stock is 3. A return under 'S' keeps 5 and 5. Under 'N' it is
    // averaged, (6*5 + 2*9) / 8 = 6. A transfer stored at cost 0 gives (10*5 + 10*0) / 20 = 2.5,
    // and stored at its own cost (10*5 + 10*9) / 20 = 7.
    const Caso casos[] = {
        {"entrada zera o estoque negativo", "N", 0,
         {{.tipo = "51", .documento = "S1", .quantidade = 10.0},
          {.tipo = "01", .documento = "E1", .data = "11.03.2026", .quantidade = 10.0, .custo = 8}},
         8, 0, 0, 8},
        {"estoque anterior negativo mantém a média", "N", 0,
         {{.tipo = "01", .documento = "E0", .data = "09.03.2026", .quantidade = 5.0, .custo = 4},
          {.tipo = "51", .documento = "S1", .quantidade = 7.0},
          {.tipo = "01", .documento = "E1", .data = "11.03.2026", .quantidade = 5.0, .custo = 8}},
         8, 4, 3, 8},
        {"devolução de venda mantém custo e média", "S", 0,
         {{.tipo = "01", .documento = "E0", .data = "09.03.2026", .quantidade = 10.0, .custo = 5},
          {.tipo = "51", .documento = "S1", .quantidade = 4.0},
          {.tipo = "06", .documento = "D1", .data = "11.03.2026", .quantidade = 2.0, .custo = 9}},
         5, 5, 8, 5},
        {"devolução de venda entra na média", "N", 0,
         {{.tipo = "01", .documento = "E0", .data = "09.03.2026", .quantidade = 10.0, .custo = 5},
          {.tipo = "51", .documento = "S1", .quantidade = 4.0},
          {.tipo = "06", .documento = "D1", .data = "11.03.2026", .quantidade = 2.0, .custo = 9}},
         9, 6, 8, 5},
        {"transferência sem custo", "N", 0,
         {{.tipo = "01", .documento = "E0", .data = "09.03.2026", .quantidade = 10.0, .custo = 5},
          {.tipo = "12", .documento = "T1", .data = "11.03.2026", .quantidade = 10.0, .custo = 9}},
         0, 2.5, 20, 5},
        {"transferência com custo", "N", 1,
         {{.tipo = "01", .documento = "E0", .data = "09.03.2026", .quantidade = 10.0, .custo = 5},
          {.tipo = "12", .documento = "T1", .data = "11.03.2026", .quantidade = 10.0, .custo = 9}},
         9, 7, 20, 9},
    };
    // Needed for the last column of the cases: without it the movements would not write the cost
    // price of COMPPROD.
    banco.executar("UPDATE PARAFAT SET ATUALIZARPC = 'S'");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Movements go first, because removing them recalculates the grade and that can write its
        // stock row again. Clearing COMPPROD afterwards leaves nothing from the previous case.
        banco.executar("DELETE FROM MVGERAL");
        banco.executar("DELETE FROM COMPPROD");
        banco.executar(QStringLiteral("UPDATE PARACAD SET DEVOLUCAOMANTERPRECOCUSTOMEDIO = '%1'").arg(c.manterNaDevolucao));
        // Decides whether a transfer stores the cost it is sent or 0, the difference between the
        // last two cases.
        banco.executar(QStringLiteral("UPDATE PARAFAT SET GRAVAPRECOCUSTOMOV = %1").arg(c.gravaCustoTransferencia));
        for (const Mov& m : c.movimentos)
            grava(m);
        // Documents are unique within a case, so this name is enough for mv to find the last row.
        const char* ultimo = c.movimentos.back().documento;
        EXPECT_DOUBLE_EQ(mv("PRECOCUSTO", ultimo).toDouble(), c.custo);
        EXPECT_DOUBLE_EQ(mv("PRECOMEDIO", ultimo).toDouble(), c.medio);
        EXPECT_DOUBLE_EQ(comp("ESTOQUE"), c.estoque);
        EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), c.medio);
        EXPECT_DOUBLE_EQ(comp("PRECOCUSTO"), c.custoCompprod);
    }
}

// The stock, cost and average a movement gets when written as its grade's
// latest, and the grade's stock row after it, are those the reprocessing of
// the grade gives, for every kind of movement and setting: after each one,
// the reprocessing from the first movement changes nothing.
TEST_F(Estoque, UltimoMovimentoConfereComReprocessamento)
{
    // Makes DEV1 in the list below a sale coming back although its type is "01", as in
    // DevolucaoDeVendaMantemPrecoMedioConformeParametro.
    banco.executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA) VALUES ('900', 'S')");
    banco.executar("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, CODOPER) VALUES ('01', 'DEV1', '0001', "
                   "'900')");
    // Three settings of two values would take eight runs. These four rows still pair each value of
    // one setting with both values of the others, so keep that property when changing them.
    struct Ajuste {
        const char* atualizaCusto;
        int gravaCustoTransferencia;
        const char* manterNaDevolucao;
    } const ajustes[] = {{"S", 0, "S"}, {"S", 1, "N"}, {"N", 1, "S"}, {"N", 0, "N"}};
    // Turns the movements and the stock row into one text, so that a single comparison covers them
    // and a failure prints both states. In Firebird a NULL operand makes the whole concatenation
    // NULL and LIST skips NULLs, so a row with an empty column would drop out of the text.
    const auto retrato = [&] {
        return banco
            .valor("SELECT LIST(DOCUMENTO || ':' || ESTOQANT || ':' || PRECMEDANT || ':' || PRECOCUSTO || ':' || "
                   "PRECOMEDIO, ' ') FROM (SELECT * FROM MVGERAL ORDER BY DT_MOVIMENTO, SEQUENCIA)")
                   .toString()
               + QStringLiteral(" | ")
               + banco.valor("SELECT ESTOQUE || ':' || PRECOCUSTO || ':' || PRECOMEDIO FROM COMPPROD").toString();
    };
    for (const Ajuste& a : ajustes) {
        // Labels a failure with the settings in use, "S0S" for the first row.
        SCOPED_TRACE(std::string(a.atualizaCusto) + std::to_string(a.gravaCustoTransferencia) + a.manterNaDevolucao);
        banco.executar(QStringLiteral("UPDATE PARAFAT SET ATUALIZARPC = '%1', GRAVAPRECOCUSTOMOV = %2")
                           .arg(a.atualizaCusto)
                           .arg(a.gravaCustoTransferencia));
        banco.executar(QStringLiteral("UPDATE PARACAD SET DEVOLUCAOMANTERPRECOCUSTOMEDIO = '%1'")
                           .arg(a.manterNaDevolucao));
        // One movement of each kind, each one the latest: purchases (one of
        // them a sale coming back by its operation), entries, sales coming
        // back, transfers, exits and a kind that carries the cost over.
        const Mov movimentos[] = {
            {.tipo = "01", .documento = "E1", .data = "01.03.2026", .quantidade = 10.0, .custo = 5},
            {.tipo = "51", .documento = "S1", .data = "02.03.2026", .quantidade = 4.0, .venda = 9},
            {.tipo = "01", .documento = "DEV1", .data = "03.03.2026", .quantidade = 2.0, .custo = 8},
            {.tipo = "02", .documento = "E2", .data = "04.03.2026", .quantidade = 3.0, .custo = 6},
            {.tipo = "06", .documento = "D1", .data = "05.03.2026", .quantidade = 1.0, .custo = 11},
            {.tipo = "12", .documento = "T1", .data = "06.03.2026", .quantidade = 5.0, .custo = 7},
            {.tipo = "11", .documento = "P1", .data = "07.03.2026", .quantidade = 2.0, .custo = 4},
            {.tipo = "53", .documento = "X1", .data = "08.03.2026", .quantidade = 1.0, .custo = 3},
            {.tipo = "52", .documento = "S2", .data = "09.03.2026", .quantidade = 30.0},
            {.tipo = "51", .documento = "S3", .data = "09.03.2026", .quantidade = 1.0},
        };
        // Stock rows are cleared after the movements, as in the test above. It also keeps COMPPROD
        // down to the one grade that retrato reads without a filter.
        banco.executar("DELETE FROM MVGERAL");
        banco.executar("DELETE FROM COMPPROD");
        // The list also reaches a negative stock: S2 takes out 30, more than the quantities before
        // it add up to. S3 has the same date as S2, so SEQUENCIA has to settle which of the two
        // comes later.
        for (const Mov& m : movimentos) {
            grava(m);
            const QString gravado = retrato();
            // Touching E1, the earliest movement, makes the update trigger reprocess the grade
            // from there. The value itself does not matter, and repeating it still fires the
            // trigger, but it must not be '%', which the trigger ignores.
            banco.executar("UPDATE MVGERAL SET TURNO = 'R' WHERE DOCUMENTO = 'E1'");
            // The comparison is of text, so a difference in the last stored decimal also fails.
            // The document printed is the movement after which the two calculations parted.
            EXPECT_EQ(retrato().toStdString(), gravado.toStdString()) << m.documento;
        }
    }
}

// Without ATUALIZARPC the cost price of COMPPROD is the purchase screens'
// business: the movements move stock and average only.
TEST_F(Estoque, CustoDoCadastroSoComAtualizacaoLigada)
{
    // The row is created beforehand with a cost of 3, a value the movement does not carry, so that
    // an overwrite by its cost of 5 would show.
    banco.executar("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE, PRECOCUSTO, PRECOMEDIO) "
                   "VALUES ('01', '000001', '0000', 0, 3, 0)");
    grava({.tipo = "01", .quantidade = 10.0, .custo = 5});
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 10);
    // With no stock before it, the entry sets the average by itself: 10*5 / 10 = 5.
    EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 5);
    EXPECT_DOUBLE_EQ(comp("PRECOCUSTO"), 3);
}

// A reprocessing that finds no movement at all zeroes the grade, creating
// its COMPPROD row when missing.
TEST_F(Estoque, ReprocessamentoSemMovimentosZeraAGrade)
{
    // The first pass has a row with nonzero values to clear, the second has no row and needs one
    // created.
    for (bool existe : {true, false}) {
        banco.executar("DELETE FROM COMPPROD");
        if (existe)
            banco.executar("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE, PRECOCUSTO, PRECOMEDIO) "
                           "VALUES ('01', '000001', '0000', 3, 4, 5)");
        // Calls the reprocessing directly, with MVGERAL empty. The document named in the arguments
        // does not exist, so there is nothing to recalculate from.
        banco.executar("EXECUTE PROCEDURE PREPROCESSA_MVGERAL('01', '000001', '0000', '10.03.2026', 'C', '0001', "
                       "'01', 'NF1', 1, 'A')");
        // Counting rows that hold three zeros covers both passes: it fails if the values stay, if
        // no row is created and if a NULL is stored in place of 0.
        EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM COMPPROD WHERE ESTOQUE = 0 AND PRECOCUSTO = 0 AND "
                              "PRECOMEDIO = 0")
                      .toInt(),
                  1)
            << existe;
    }
}

// ------------------------------------------------------ the writer itself

TEST_F(Estoque, OperacoesIncluiAlteraExclui)
{
    // Two inclusions add up in one row; an alteration replaces the quantity.
    grava({.quantidade = 3.0, .custo = 5});
    // Same branch, product, grade, date, agent, type and document as the inclusion before it, so
    // it adds to that row: 3 + 4 = 7.
    grava({.quantidade = 4.0, .custo = 5});
    EXPECT_EQ(linhasMv(), 1);
    EXPECT_DOUBLE_EQ(mv("QUANTIDADE", "NF1").toDouble(), 7);
    // No cost is given, so grava sends 0. The procedure takes that as no new cost and the stored 5
    // remains; a nonzero cost, as in the next alteration, replaces it.
    grava({.quantidade = 2.0, .operacao = "A"});
    EXPECT_DOUBLE_EQ(mv("QUANTIDADE", "NF1").toDouble(), 2);
    EXPECT_DOUBLE_EQ(mv("PRECOCUSTO", "NF1").toDouble(), 5) << "an entry without cost keeps the stored cost";
    grava({.quantidade = 2.0, .custo = 8, .operacao = "A"});
    EXPECT_DOUBLE_EQ(mv("PRECOCUSTO", "NF1").toDouble(), 8);
    // The stock follows the altered quantity, 2, and not the sum of what was sent.
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 2);

    // An unknown operation changes nothing.
    grava({.quantidade = 50.0, .operacao = "X"});
    EXPECT_DOUBLE_EQ(mv("QUANTIDADE", "NF1").toDouble(), 2);

    // Excluding a smaller quantity leaves the difference; the same one removes it.
    grava({.quantidade = 0.5, .operacao = "E"});
    EXPECT_DOUBLE_EQ(mv("QUANTIDADE", "NF1").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 1.5);
    // The quantity equals what is left, 2 - 0.5 = 1.5, so the row is deleted rather than kept at
    // zero.
    grava({.quantidade = 1.5, .operacao = "E"});
    EXPECT_EQ(linhasMv(), 0);

    // Excluding a movement that does not exist is an error, unlike altering one, which falls back
    // to an inclusion below.
    const QString erro = falha([&] { grava({.quantidade = 1.0, .operacao = "E"}); });
    EXPECT_TRUE(erro.contains("ENAO_ACHOU_MVGERAL", Qt::CaseInsensitive)) << erro.toStdString();

    // Altering a missing movement logs it and inserts it.
    grava({.documento = "NF9", .quantidade = 6.0, .operacao = "A"});
    EXPECT_DOUBLE_EQ(mv("QUANTIDADE", "NF9").toDouble(), 6);
    // CHAVE joins the key fields without separators: 01, 000001, 0000, 10.03.2026, C, 0001, 01 and
    // NF9. A NULL in one of the joined columns would make the whole text NULL, so this also checks
    // that the columns are filled.
    EXPECT_EQ(banco.valor("SELECT ACAO || '|' || OBSERVACAO || '|' || USUARIO || '|' || SISTEMA || '|' || HORA || "
                          "'|' || CHAVE FROM MOVLOG WHERE NOMETAB = 'MVGeral'")
                  .toString().toStdString(),
              "Alteracao|Registro nao localizado !|ERRO|KWA|00:00|01000001000010.03.2026C000101NF9");
}

TEST_F(Estoque, ComIdSeparaItensDoMesmoDocumento)
{
    grava({.quantidade = 3.0, .custo = 5, .item = 1});
    // The item number is the one key field that differs from the line above, which is enough to
    // open a second row instead of adding to the first.
    grava({.quantidade = 4.0, .custo = 5, .item = 2});
    EXPECT_EQ(linhasMv(), 2);
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 7);
    // A null item is item 0, the one of the rows written without an item.
    grava({.documento = "NF2", .quantidade = 1.0});
    // Written by hand because grava cannot send a NULL item: an unset item makes it choose the
    // other procedure, and a set one is sent as an integer.
    TSQLQuery q(conexao.get());
    q.SQL() << "EXECUTE PROCEDURE PGRAVA_MVGERAL_COM_ID ('01', '000001', '0000', '10.03.2026', 'C', '0001', '01', "
               "'NF2', 2, 0, 0, 0, '', '', 'N', 'N', 'I', NULL)";
    q.ExecSQL();
    // 1 + 2 = 3 in a single row: the NULL item landed on the row written by the procedure without
    // an item.
    EXPECT_DOUBLE_EQ(mv("QUANTIDADE", "NF2").toDouble(), 3);

    // Removes the 3 units of item 1. Item 2 with 4 and NF2 with 3 remain, which gives the two rows
    // and the stock of 7 below.
    grava({.quantidade = QVariant(), .operacao = "E", .item = 1});
    EXPECT_EQ(linhasMv(), 2);
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 7);
    // Item 2 of the same document still exists, so the error shows that the search goes by item
    // and not by document alone.
    const QString erro = falha([&] { grava({.quantidade = 1.0, .operacao = "E", .item = 1}); });
    EXPECT_TRUE(erro.contains("ENAO_ACHOU_MVGERAL", Qt::CaseInsensitive)) << erro.toStdString();

    grava({.documento = "NF9", .quantidade = 6.0, .operacao = "A", .item = 7});
    // The key is built as in the procedure without an item, with the item added at the end: NF9
    // followed by 7. The action and note are accented here and unaccented there, so code that
    // searches MOVLOG by these texts has to accept both spellings.
    EXPECT_EQ(banco.valor("SELECT ACAO || '|' || OBSERVACAO || '|' || CHAVE FROM MOVLOG").toString().toStdString(),
              std::string("Alteração|Registro não localizado !|01000001000010.03.2026C000101NF97"));
    EXPECT_EQ(mv("ID_ITEM", "NF9").toInt(), 7);
}

TEST_F(Estoque, ConversaoDeUnidadeEProdutoBase)
{
    // One CX is 12 of the product's own unit; with 'M' the quantity is multiplied by the factor
    // and the price divided by it.
    banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, FATORCONVERSAO, MULTDIVIDE) VALUES ('000001', 'CX', 12, "
                   "'M')");
    // Product 000002 draws its stock from 000001, two base units for each unit sold.
    banco.executar("INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA, CODPRODBAIXA, FATORCONVBAIXA, MULTDIVBAIXA) VALUES "
                   "('000002', 'UN', '000001', 2, 'M')");
    // The same link with a factor of 0, which stands for having no conversion to the base product.
    banco.executar("INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA, CODPRODBAIXA, FATORCONVBAIXA, MULTDIVBAIXA) VALUES "
                   "('000003', 'UN', '000001', 0, 'M')");

    // A sale of 2 boxes of 12 at 24 is 24 units at 2.
    grava({.tipo = "51", .documento = "P1", .quantidade = 2.0, .venda = 24, .unidade = "CX", .converter = "S"});
    // 2 * 12 = 24 units and 24 / 12 = 2 each, so the total of 48 is the same before and after the
    // conversion.
    EXPECT_DOUBLE_EQ(mv("QUANTIDADE", "P1").toDouble(), 24);
    EXPECT_DOUBLE_EQ(mv("PRECOVENDA", "P1").toDouble(), 2);
    grava({.tipo = "51", .documento = "P2", .quantidade = 2.0, .venda = 24, .unidade = "CX", .converter = "N"});
    EXPECT_DOUBLE_EQ(mv("QUANTIDADE", "P2").toDouble(), 2);
    EXPECT_DOUBLE_EQ(mv("PRECOVENDA", "P2").toDouble(), 24);

    // A sale of a derived product falls on its base product, converted.
    grava({.tipo = "51", .documento = "P3", .quantidade = 3.0, .venda = 10, .prod = "000002", .outroProduto = "S"});
    EXPECT_EQ(mv("CODPROD", "P3").toString(), "000001");
    // 3 * 2 = 6 base units at 10 / 2 = 5, again keeping the total, here 30.
    EXPECT_DOUBLE_EQ(mv("QUANTIDADE", "P3").toDouble(), 6);
    EXPECT_DOUBLE_EQ(mv("PRECOVENDA", "P3").toDouble(), 5);
    // Without a base factor the movement stays on the product.
    grava({.tipo = "51", .documento = "P4", .quantidade = 3.0, .venda = 10, .prod = "000003", .outroProduto = "S"});
    EXPECT_EQ(mv("CODPROD", "P4").toString(), "000003");
    EXPECT_DOUBLE_EQ(mv("QUANTIDADE", "P4").toDouble(), 3);

    // The product is looked up even when no conversion is asked for, so an unregistered code stops
    // the movement.
    const QString erro = falha([&] { grava({.tipo = "51", .documento = "P5", .quantidade = 1.0, .prod = "999999"}); });
    EXPECT_TRUE(erro.contains("ENAO_ACHOU_CODPROD", Qt::CaseInsensitive)) << erro.toStdString();
}

// A movement that keeps its unit and product only takes the product's loss
// off a purchase, and keeps the price of its side (entry or exit) only.
TEST_F(Estoque, PerdaDaCompraEPrecosSemConversao)
{
    // PERCPERDA is a percentage: a purchase of 10 is stored as 10 - 10% = 9.
    banco.executar("INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA, PERCPERDA) VALUES ('000004', 'UN', 10)");
    // Each case sends a sale price of 3 and an entry price of 4, so an expected 0 means the
    // procedure dropped the price of the other side. The last case sends a NULL quantity, which is
    // stored as 0.
    struct Caso {
        const char* tipo;
        const char* converter;
        QVariant quantidade;
        double esperada, venda, entrada;
    } const casos[] = {
        {"01", "N", 10.0, 9, 0, 4},   // a purchase loses 10%
        {"02", "N", 10.0, 10, 0, 4},  // another entry does not
        {"51", "N", 10.0, 10, 3, 0},
        {"51", "S", 10.0, 10, 3, 0},  // an exit in the product's own unit converts nothing
        {"01", "N", QVariant(), 0, 0, 4},
    };
    int n = 0;
    for (const Caso& c : casos) {
        // A new document for each case, L1 to L5, keeps the rows apart for mv. The array has to
        // stay alive through the call, because Mov holds just a pointer to its text.
        const QByteArray documento = QByteArray("L") + QByteArray::number(++n);
        grava({.tipo = c.tipo, .documento = documento.constData(), .quantidade = c.quantidade, .venda = 3,
               .entrada = 4, .prod = "000004", .converter = c.converter});
        SCOPED_TRACE(documento.constData());
        EXPECT_DOUBLE_EQ(mv("QUANTIDADE", documento.constData()).toDouble(), c.esperada);
        EXPECT_DOUBLE_EQ(mv("PRECOVENDA", documento.constData()).toDouble(), c.venda);
        EXPECT_DOUBLE_EQ(mv("PRECOENTRADA", documento.constData()).toDouble(), c.entrada);
    }
}

// ------------------------------------------------------------- triggers

TEST_F(Estoque, BloqueioDeMovimentoESequencia)
{
    grava({.documento = "NF1", .data = "10.03.2026", .quantidade = 10.0, .custo = 5});
    // Kept to show further down that neither the alteration nor a direct update changes the
    // number.
    const int seq = mv("SEQUENCIA", "NF1").toInt();

    // The block date is the movement's own date, which shows that the limit is inclusive:
    // movements up to and including that day are closed.
    banco.executar("UPDATE PARAFAT SET DT_MOVBLOQUEIO = '10.03.2026'");
    // An UPDATE on an empty table succeeds without changing a row, so this confirms that the block
    // is really stored before its effect is tested.
    ASSERT_EQ(banco.valor("SELECT COUNT(*) FROM PARAFAT WHERE DT_MOVBLOQUEIO IS NOT NULL").toInt(), 1);
    QString erro = falha([&] { grava({.documento = "NF1", .quantidade = 3.0, .operacao = "A"}); });
    EXPECT_TRUE(erro.contains("EBLOQUEA_MOV", Qt::CaseInsensitive)) << erro.toStdString();
    // The refused alteration leaves the row as it was.
    EXPECT_DOUBLE_EQ(mv("QUANTIDADE", "NF1").toDouble(), 10);

    // One day before the movement, so 10 March is open again and the same alteration passes.
    banco.executar("UPDATE PARAFAT SET DT_MOVBLOQUEIO = '09.03.2026'");
    grava({.documento = "NF1", .quantidade = 3.0, .operacao = "A"});
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 3);

    // NULL lifts the block, which would otherwise be one more influence on the direct updates that
    // follow.
    banco.executar("UPDATE PARAFAT SET DT_MOVBLOQUEIO = NULL");
    // One statement changes a protected column and an ordinary one: the new SEQUENCIA is discarded
    // while the new QUANTIDADE is kept.
    banco.executar("UPDATE MVGERAL SET SEQUENCIA = SEQUENCIA + 100, QUANTIDADE = 4");
    EXPECT_EQ(mv("SEQUENCIA", "NF1").toInt(), seq);
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 4) << "a direct update reprocesses the stock";

    // TURNO "%" changes nothing and reprocesses nothing.
    banco.executar("UPDATE MVGERAL SET TURNO = 'X'");
    // 99 is a deliberately wrong stock. A reprocessing would put it back to 4, so finding 99
    // afterwards proves that none took place.
    banco.executar("UPDATE COMPPROD SET ESTOQUE = 99");
    banco.executar("UPDATE MVGERAL SET TURNO = '%'");
    EXPECT_EQ(mv("TURNO", "NF1").toString(), "X");
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 99);
}

TEST_F(Estoque, NovoMovimentoRecebeSequenciaDoGerador)
{
    grava({.documento = "NF1", .quantidade = 1.0});
    grava({.documento = "NF2", .quantidade = 1.0});
    const int s1 = mv("SEQUENCIA", "NF1").toInt();
    const int s2 = mv("SEQUENCIA", "NF2").toInt();
    // Only the order is checked, since a generator may skip values. Movements of the same date are
    // put in order by this number.
    EXPECT_GT(s2, s1);
}

TEST_F(Estoque, GatilhosDeEstoqueAtivosComoOLoginConfere)
{
    // Looks for disabled triggers, so a trigger that does not exist at all would also give 0. The
    // next query closes that gap by counting the six names as present and active.
    EXPECT_EQ(banco.valor("select count(T.RDB$TRIGGER_NAME) as QuantTrigDesat from RDB$TRIGGERS T where "
                          "(T.RDB$TRIGGER_NAME IN ('MVGERAL_AD0','MVGERAL_AI0','MVGERAL_AU0','MVGERAL_BI0')) and "
                          "(T.RDB$TRIGGER_INACTIVE = 1)")
                  .toInt(),
              0);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN ('MVGERAL_AD0', "
                          "'MVGERAL_AI0', 'MVGERAL_AU0', 'MVGERAL_BI0', 'MVGERAL_BU0', 'MOVIREC_BI0') AND "
                          "RDB$TRIGGER_INACTIVE = 0")
                  .toInt(),
              6);
}

TEST_F(Estoque, LiquidacaoDeDocumentoJaPago)
{
    // D1 is paid in full, 100 of 100, and D2 below in part, 40 of 100. That difference decides
    // whether a further settlement is refused.
    banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO, VALORPAGO) VALUES "
                   "('01', 'C1', 'DP', 'D1', 100, 100)");
    banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO, VALORPAGO) VALUES "
                   "('01', 'C1', 'DP', 'D2', 100, 40)");
    // The failure of the settlement, empty when it is taken.
    const auto liquida = [&](const char* doc, const char* tipo, const char* estornado) -> QString {
        try {
            // estornado goes into the SQL without quotes so that a caller can pass NULL; a text
            // value has to bring its own, as "'S'" does.
            banco.executar(QStringLiteral("INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, "
                                          "TIPOMOV, ESTORNADO) VALUES ('01', 'DP', '%1', 'C1', '%2', %3)")
                               .arg(doc, tipo, estornado));
        } catch (const EMovanta& e) {
            // Returning the message lets accepted and refused settlements be compared in the same
            // way. An exception of another type goes through and fails the test.
            return e.Message();
        }
        return {};
    };
    // The calls on D1 build on one another, because an accepted row stays in MOVIREC for the next
    // one. Their order is part of the test.
    EXPECT_EQ(liquida("D1", "04", "'S'"), "");
    EXPECT_EQ(liquida("D1", "04", "NULL"), "") << "a reversed settlement does not count";
    const QString erro = liquida("D1", "04", "'N'");
    EXPECT_TRUE(erro.contains("EJALIQUIDOU", Qt::CaseInsensitive)) << erro.toStdString();
    EXPECT_EQ(liquida("D1", "02", "NULL"), "") << "other movements pass";
    EXPECT_EQ(liquida("D2", "04", "NULL"), "");
    // Repeated on purpose: the first call leaves a settlement of D2 behind, and the second still
    // passes because the document is not fully paid.
    EXPECT_EQ(liquida("D2", "04", "NULL"), "") << "a receivable not paid in full";
}

// ---------------------------------------------------------------- kardex

TEST_F(Estoque, KardexListaMovimentosComSaldoAgenteEPrecoDaNota)
{
    // F1 is registered as a supplier and F9, used by NF2 below, is not, so both forms of the agent
    // text appear.
    banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('F1', 'DISTRIBUIDORA')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA) VALUES ('100', 'N')");
    banco.executar("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, CODOPER) VALUES ('01', 'NF1', 'F1', '100')");
    // The invoice item gives NF1 its PRECONF: the price less the discount, divided by the factor.
    // NF2 has no invoice and lists 0.
    banco.executar("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM, PRECONF, DESCVLR, "
                   "FATORCONVERSAO, FATCONV_OPERACAO) VALUES ('01', 'NF1', 'F1', '000001', '0000', 0, 60, 12, 12, 'M')");
    banco.executar("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL NORTE')");
    // Gives the destination branch of TR1. The movement itself carries an agent code of zeros, so
    // the branch shown comes from this row.
    banco.executar("INSERT INTO TRANSFESTOQUE (EMPRESAORIGEM, EMPRESADESTINO, DOCUMENTO, CODPROD, CODGRADE) VALUES "
                   "('01', '02', 'TR1', '000001', '0000')");
    // Inserts straight into MVGERAL because grava fixes the agent as customer "0001" and this
    // listing needs other agents. The triggers still run on such an insert.
    const auto mov = [&](const char* data, const char* agente, const char* codigo, const char* tipo, const char* doc,
                         double qt, double custo) {
        // The first arg call fills %1 to %5; each later one takes the lowest placeholder left, so
        // the quantity has to come before the cost.
        banco.executar(QStringLiteral("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, "
                                      "CODIGOAGENTE, TIPOMOV, DOCUMENTO, QUANTIDADE, PRECOCUSTO) VALUES ('01', "
                                      "'000001', '0000', '%1', '%2', '%3', '%4', '%5', %6, %7)")
                           .arg(data, agente, codigo, tipo, doc)
                           .arg(qt)
                           .arg(custo));
    };
    mov("10.03.2026", "F", "F1", "01", "NF1", 10, 5);
    mov("11.03.2026", "F", "F9", "01", "NF2", 10, 7);
    mov("12.03.2026", "A", "0000000000", "64", "TR1", 4, 0);
    // Dated after the end of the period asked for below, so it must not be listed.
    mov("20.03.2026", "C", "0001", "51", "PED1", 1, 0);

    TSQLQuery q(conexao.get());
    q.SQL() << "SELECT * FROM PKARDEX('01', '000001', '0000', '10.03.2026', '12.03.2026')";
    q.Open();
    // One expected line of the listing. estoque is the running balance and valor is that balance
    // times the average: 10*5 = 50, then 20*6 = 120, then 16*6 = 96 after the transfer takes out
    // 4.
    struct Linha {
        const char* documento;
        double entrada, saida, estoque, valor, precoNf;
        const char* agente;
    } const esperado[] = {
        {"NF1", 10, 0, 10, 50, 4, "F1 - DISTRIBUIDORA"},   // (60 - 12) / 12
        {"NF2", 10, 0, 20, 120, 0, "F9 - Fornecedor Sem Cadastro"},
        {"TR1", 0, 4, 16, 96, 0, "02 -- FILIAL NORTE"},
    };
    for (const auto& e : esperado) {
        // Stops the test if the listing ends early, before the fields of a missing row are read.
        ASSERT_FALSE(q.Eof()) << e.documento;
        EXPECT_EQ(q.FieldByName("DOCUMENTO").AsString(), e.documento);
        EXPECT_DOUBLE_EQ(q.FieldByName("ENTRADA").AsFloat(), e.entrada) << e.documento;
        EXPECT_DOUBLE_EQ(q.FieldByName("SAIDA").AsFloat(), e.saida) << e.documento;
        EXPECT_DOUBLE_EQ(q.FieldByName("ESTOQUE").AsFloat(), e.estoque) << e.documento;
        EXPECT_DOUBLE_EQ(q.FieldByName("VLRESTOQUE").AsFloat(), e.valor) << e.documento;
        EXPECT_DOUBLE_EQ(q.FieldByName("PRECONF").AsFloat(), e.precoNf) << e.documento;
        EXPECT_EQ(q.FieldByName("AGENTE").AsString().toStdString(), e.agente);
        q.Next();
    }
    EXPECT_TRUE(q.Eof()) << "the movement after the end date is not listed";
}

} // namespace

}  // namespace teste_dbupgrade_estoque_test
