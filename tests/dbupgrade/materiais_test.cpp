// The materials objects a new database gets from the schema files: the unit
// conversion of the materials register, the materials stock journal
// (MVGERALMAT) with its procedures and triggers keeping COMPMATERIAL, the
// delivered quantity of the materials purchase orders, and the integration
// journal writer, run against a real database.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

namespace teste_dbupgrade_materiais_test {

namespace {

// Replays movements of one material through PGRAVA_MVGERALMAT and compares what the database then
// holds with figures worked out by hand. SetUp opens a connection and registers material M00001,
// on which the tests build. Writes go out through grava, or as direct SQL when a trigger itself is
// the subject; comp then reads the branch totals and mv a single journal row. Expected values
// build on the earlier movements of the same test, so the order of the calls inside a test
// matters.
class Materiais : public TesteComBanco {
protected:
    void SetUp() override
    {
        conexao = banco.novaConexao();
        banco.executar("INSERT INTO MATERIAIS (CODMAT, DESCRICAO, UNIDADESAIDA) VALUES ('M00001', 'CIMENTO', 'KG')");
    }

    // One call of PGRAVA_MVGERALMAT for material M00001, grade "000" and
    // supplier agent F1.
    struct Mov {
        // Calls name only the fields that differ from these defaults, which describe an inclusion
        // of entry NF1 in branch 01. Designated initializers must follow declaration order, so
        // moving a field here breaks the calls that name it together with its neighbours.
        const char* tipo = "01";
        const char* documento = "NF1";
        const char* data = "10.03.2026";
        // A QVariant rather than a double, because NULL and 0 mean different things to the
        // procedure: an exclusion with a NULL quantity removes the whole movement, whatever is
        // left of it.
        QVariant quantidade = 0.0;
        QVariant custo = 0.0;
        QVariant entrada = QVariant();
        const char* operacao = "I";
        const char* empresa = "01";
        const char* turno = "T";
    };
    void grava(const Mov& m)
    {
        TSQLQuery q(conexao.get());
        // Material, grade and agent are fixed in the text, so only branch, date, type and document
        // tell one movement from another. A test that needs another material or grade has to
        // insert its row directly.
        q.SQL() << "EXECUTE PROCEDURE PGRAVA_MVGERALMAT (:EMP, 'M00001', '000', :DT, 'F', 'F1', :TIPO, :DOC, :QT, "
                   ":CUSTO, :ENTRADA, :TURNO, :OP)";
        q.ParamByName("EMP").SetAsString(m.empresa);
        q.ParamByName("DT").SetAsString(m.data);
        q.ParamByName("TIPO").SetAsString(m.tipo);
        q.ParamByName("DOC").SetAsString(m.documento);
        const auto numero = [&](const char* nome, const QVariant& v) {
            if (v.isNull())
                q.ParamByName(nome).Clear();
            else
                q.ParamByName(nome).SetAsFloat(v.toDouble());
        };
        numero("QT", m.quantidade);
        numero("CUSTO", m.custo);
        numero("ENTRADA", m.entrada);
        q.ParamByName("TURNO").SetAsString(m.turno);
        q.ParamByName("OP").SetAsString(m.operacao);
        q.ExecSQL();
    }

    // Column and branch are pasted into the SQL as text, since a column name cannot be a bound
    // parameter; pass literals only. A NULL value converts to 0, so an expected 0 does not tell a
    // stored zero from an absent value.
    double comp(const char* coluna, const char* empresa = "01")
    {
        return banco
            .valor(QStringLiteral("SELECT %1 FROM COMPMATERIAL WHERE CODEMPRESA = '%2' AND CODMAT = 'M00001'")
                       .arg(coluna, empresa))
            .toDouble();
    }
    // Searches by document number alone, without branch, type or material, so a test must keep its
    // document numbers distinct for this to read the intended row. The QVariant is returned
    // unconverted because callers read numbers as well as text such as TURNO.
    QVariant mv(const char* coluna, const char* documento)
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM MVGERALMAT WHERE DOCUMENTO = '%2'").arg(coluna, documento));
    }

    // Queries take the raw pointer from here, so each must go out of scope before the fixture
    // does. As a member of the derived class, the connection is destroyed before the TesteComBanco
    // base.
    std::unique_ptr<TSQLConnection> conexao;
};

// ------------------------------------------------------- stock and average

// A new database as it is built: a material is stored by its code, and its
// branch stock by material and branch.
class MateriaisBancoNovo : public TesteComBanco {};

// Uses the fixture without a registered material, because the insertion of the material is itself
// under test here.
TEST_F(MateriaisBancoNovo, BancoNovoGuardaMaterialPeloCodigo)
{
    // The lambda runs at once and turns an EMovanta into its message, so a failed insert or
    // procedure call shows the database's own text in the comparison below instead of ending the
    // test with an exception.
    const QString erro = [&]() -> QString {
        try {
            banco.executar("INSERT INTO MATERIAIS (CODMAT, DESCRICAO) VALUES ('M00001', 'CIMENTO')");
            banco.executar("EXECUTE PROCEDURE PGRAVA_EST_PC_PM_COMPMAT ('M00001', '01', 5, 2, 2, '01')");
        } catch (const EMovanta& e) {
            return e.Message();
        }
        return {};
    }();
    EXPECT_EQ(erro.toStdString(), "");
    EXPECT_DOUBLE_EQ(banco.valor("SELECT ESTOQUE FROM COMPMATERIAL WHERE CODMAT = 'M00001' AND CODEMPRESA = '01'")
                         .toDouble(),
                     5);
}

TEST_F(Materiais, EntradasESaidaMovemEstoqueEPrecoMedioDaFilial)
{
    // The cost price of the branch follows the entries by invoice only when
    // the materials parameters ask for it.
    for (const char* atualizarPc : {"S", "N"}) {
        SCOPED_TRACE(atualizarPc);
        // The journal is emptied before COMPMATERIAL because deleting movements recalculates the
        // branch stock. In the opposite order, the deletions could write stock rows again and the
        // second pass would start from leftovers.
        banco.executar("DELETE FROM MVGERALMAT");
        banco.executar("DELETE FROM COMPMATERIAL");
        banco.executar(QStringLiteral("UPDATE PARAMAT SET ATUALIZARPC = '%1'").arg(atualizarPc));
        // Used as a factor on the expected cost price: after NF1 it gives 5 * 1 = 5 with "S" and 5
        // * 0 = 0 with "N". Stock and average take no factor, as they must come out alike under
        // both settings.
        const double custo = QString(atualizarPc) == "S" ? 1 : 0;

        grava({.tipo = "01", .documento = "NF1", .data = "10.03.2026", .quantidade = 10.0, .custo = 5.0,
               .entrada = 5.5});
        EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 10);
        EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 5);
        EXPECT_DOUBLE_EQ(comp("PRECOCUSTO"), 5 * custo);
        EXPECT_DOUBLE_EQ(mv("PRECOENTRADA", "NF1").toDouble(), 5.5);

        grava({.tipo = "01", .documento = "NF2", .data = "11.03.2026", .quantidade = 10.0, .custo = 7.0});
        EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 20);
        // Weighted average of both entries: (10*5 + 10*7) / 20 = 6. The cost price, when it is
        // kept, is simply that of the latest entry, 7.
        EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 6);
        EXPECT_DOUBLE_EQ(comp("PRECOCUSTO"), 7 * custo);

        grava({.tipo = "51", .documento = "REQ1", .data = "12.03.2026", .quantidade = 4.0});
        EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 16);
        EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 6);
        EXPECT_DOUBLE_EQ(comp("PRECOCUSTO"), 7 * custo) << "an exit leaves the cost price";
        // The exit carries the stock and average before it and the cost in force.
        EXPECT_DOUBLE_EQ(mv("ESTOQANT", "REQ1").toDouble(), 20);
        EXPECT_DOUBLE_EQ(mv("PRECMEDANT", "REQ1").toDouble(), 6);
        // There is no factor here on purpose: the exit row records 7, the cost of NF2, under both
        // settings, even when the branch's own PRECOCUSTO stays at 0.
        EXPECT_DOUBLE_EQ(mv("PRECOCUSTO", "REQ1").toDouble(), 7);
        EXPECT_DOUBLE_EQ(mv("PRECOMEDIO", "REQ1").toDouble(), 6);
        // "%" in TURNO is the mark that makes the update trigger skip reprocessing, as the trigger
        // test below shows. A row left with it would stop reacting to later updates.
        EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVGERALMAT WHERE TURNO = '%'").toInt(), 0)
            << "the reprocessing leaves the shift of the rows as it was";
    }

    // Another branch has its own stock.
    grava({.documento = "NF9", .quantidade = 3.0, .custo = 2.0, .empresa = "02"});
    EXPECT_DOUBLE_EQ(comp("ESTOQUE", "02"), 3);
    EXPECT_DOUBLE_EQ(comp("PRECOMEDIO", "02"), 2);
    // Branch 01 still has the 16 left by the last pass of the loop (10 + 10 - 4), so the movement
    // in branch 02 did not leak into it.
    EXPECT_DOUBLE_EQ(comp("ESTOQUE", "01"), 16);
}

TEST_F(Materiais, GravacaoIncluiAlteraExclui)
{
    // Two inclusions of one key add up; an alteration replaces the quantity.
    grava({.quantidade = 3.0, .custo = 5.0});
    // Same key as the call before, so the quantities become 3 + 4 = 7 in one row. The cost of 0
    // does not overwrite the stored 5.
    grava({.quantidade = 4.0, .custo = 0.0});
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVGERALMAT").toInt(), 1);
    EXPECT_DOUBLE_EQ(mv("QUANTIDADE", "NF1").toDouble(), 7);
    EXPECT_DOUBLE_EQ(mv("PRECOCUSTO", "NF1").toDouble(), 5) << "an entry without cost keeps the stored cost";
    grava({.quantidade = 2.0, .custo = 8.0, .operacao = "A"});
    EXPECT_DOUBLE_EQ(mv("QUANTIDADE", "NF1").toDouble(), 2);
    EXPECT_DOUBLE_EQ(mv("PRECOCUSTO", "NF1").toDouble(), 8);
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 2);
    // As the only movement, with no stock before it, the altered entry gives its own cost of 8 as
    // the average; nothing of the former 7 units at 5 remains.
    EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 8);

    grava({.quantidade = 50.0, .operacao = "X"});
    EXPECT_DOUBLE_EQ(mv("QUANTIDADE", "NF1").toDouble(), 2) << "an unknown operation changes nothing";

    // Excluding part of a movement reduces it; the rest removes it.
    grava({.quantidade = 0.5, .operacao = "E"});
    EXPECT_DOUBLE_EQ(mv("QUANTIDADE", "NF1").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 1.5);
    // The row still holds 1.5; the NULL quantity removes it whole without the caller knowing the
    // balance.
    grava({.quantidade = QVariant(), .operacao = "E"});
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVGERALMAT").toInt(), 0);

    // The previous exclusion removed the row, so this one has nothing to reduce and must raise an
    // error rather than pass silently or store a negative quantity.
    const QString erro = falha([&] { grava({.quantidade = 1.0, .operacao = "E"}); });
    EXPECT_TRUE(erro.contains("NAO_ENCONTROU_MVGERALMAT", Qt::CaseInsensitive)) << erro.toStdString();
}

TEST_F(Materiais, ReprocessaAposMudarOuExcluirMovimentoAnterior)
{
    grava({.tipo = "01", .documento = "NF1", .data = "10.03.2026", .quantidade = 10.0, .custo = 5.0});
    grava({.tipo = "01", .documento = "NF2", .data = "11.03.2026", .quantidade = 10.0, .custo = 7.0});
    grava({.tipo = "51", .documento = "REQ1", .data = "12.03.2026", .quantidade = 4.0});

    // An entry dated before the others recalculates the later ones.
    grava({.tipo = "01", .documento = "NF0", .data = "01.03.2026", .quantidade = 20.0, .custo = 2.0});
    // 20 + 10 + 10 - 4 = 36. NF0 is written last but dated first, so the chain follows the
    // movement date and not the order of insertion.
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 36);
    EXPECT_DOUBLE_EQ(mv("ESTOQANT", "NF1").toDouble(), 20);
    EXPECT_DOUBLE_EQ(mv("PRECOMEDIO", "NF1").toDouble(), 3);   // (20*2 + 10*5) / 30
    EXPECT_DOUBLE_EQ(mv("PRECOMEDIO", "NF2").toDouble(), 4);   // (30*3 + 10*7) / 40
    EXPECT_DOUBLE_EQ(mv("ESTOQANT", "REQ1").toDouble(), 40);
    EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 4);

    // Changing it does too.
    grava({.tipo = "01", .documento = "NF0", .data = "01.03.2026", .quantidade = 10.0, .operacao = "A"});
    // 10 + 10 + 10 - 4 = 26. The alteration gave no cost, and the average expected next still
    // values NF0 at 2, so an alteration without cost keeps the stored one, as an inclusion does.
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 26);
    EXPECT_DOUBLE_EQ(mv("PRECOMEDIO", "NF1").toDouble(), 3.5);   // (10*2 + 10*5) / 20
    // 140 / 30 has no exact binary form and is reached through several divisions in the database,
    // hence the tolerance instead of an exact comparison.
    EXPECT_NEAR(comp("PRECOMEDIO"), 14.0 / 3, 1e-9);             // (20*3.5 + 10*7) / 30

    // Deleting it takes it out of the chain.
    grava({.tipo = "01", .documento = "NF0", .data = "01.03.2026", .quantidade = QVariant(), .operacao = "E"});
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 16);
    EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 6);
    // With NF0 gone, NF1 is the first movement again, so the stock before it has to fall back to
    // 0, and not only the branch totals.
    EXPECT_DOUBLE_EQ(mv("ESTOQANT", "NF1").toDouble(), 0);

    // Deleting the last movement leaves the values in force before it;
    // deleting the only one leaves nothing.
    grava({.tipo = "51", .documento = "REQ1", .data = "12.03.2026", .quantidade = 4.0, .operacao = "E"});
    // REQ1 was the last in the chain, so no later row exists to carry the recalculation. The
    // totals must come from the movement before it: 16 + 4 = 20, average still 6.
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 20);
    EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 6);
    grava({.tipo = "01", .documento = "NF2", .data = "11.03.2026", .quantidade = 10.0, .operacao = "E"});
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 10);
    EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 5);
    grava({.tipo = "01", .documento = "NF1", .data = "10.03.2026", .quantidade = 10.0, .operacao = "E"});
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 0);
    EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 0);
    EXPECT_DOUBLE_EQ(comp("PRECOCUSTO"), 0);
}

TEST_F(Materiais, PrecoMedioDaEntradaSemEstoqueAnteriorPositivo)
{
    // An exit without stock leaves -4; the next entry brings the stock to 6 and
    // takes its own cost as the average.
    grava({.tipo = "51", .documento = "REQ1", .data = "10.03.2026", .quantidade = 4.0});
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), -4);
    grava({.tipo = "01", .documento = "NF1", .data = "11.03.2026", .quantidade = 10.0, .custo = 8.0});
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 6);
    // The negative balance takes no part in the average. Spreading the entry's value over the
    // resulting stock would give 10*8 / 6 = 13.33 instead of 8.
    EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 8);
    // An entry that brings the stock back to exactly 0 has no average.
    grava({.tipo = "51", .documento = "REQ2", .data = "12.03.2026", .quantidade = 16.0});
    // The stock goes 6 - 16 = -10 and then -10 + 10 = 0. A weighted average would divide by that
    // zero, so 0 is expected, and not the entry's cost of 9.
    grava({.tipo = "01", .documento = "NF2", .data = "13.03.2026", .quantidade = 10.0, .custo = 9.0});
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 0);
    EXPECT_DOUBLE_EQ(comp("PRECOMEDIO"), 0);
}

TEST_F(Materiais, Tipo50EntraNoSaldoCorrenteMasSaiNoSaldoAnterior)
{
    // The running stock of the reprocessing counts types up to "50" as
    // entries; the stock before a movement, derived from the movement before
    // it, counts only types below 50 as entries.
    const struct {
        // Types 49 and 50 sit on either side of the limit. Both leave 10 after the first movement,
        // but the exit that follows sees 10 before it for type 49 and -10 for type 50.
        const char* tipo;
        double estoqueDepois, estoqueAntesDaSaida;
    } casos[] = {{"49", 10, 10}, {"50", 10, -10}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        banco.executar("DELETE FROM MVGERALMAT");
        grava({.tipo = c.tipo, .documento = "AJ1", .data = "10.03.2026", .quantidade = 10.0});
        EXPECT_DOUBLE_EQ(comp("ESTOQUE"), c.estoqueDepois);
        grava({.tipo = "51", .documento = "REQ1", .data = "11.03.2026", .quantidade = 1.0});
        EXPECT_DOUBLE_EQ(mv("ESTOQANT", "REQ1").toDouble(), c.estoqueAntesDaSaida);
        // The branch stock continues from the stock before the exit, not from the total read a
        // moment earlier: 10 - 1 = 9 for type 49, and -10 - 1 = -11 for type 50.
        EXPECT_DOUBLE_EQ(comp("ESTOQUE"), c.estoqueAntesDaSaida - 1);
    }
}

// ------------------------------------------------------ the movements filter

TEST_F(Materiais, FiltroDoReprocessamento)
{
    grava({.tipo = "01", .documento = "NF1", .data = "10.03.2026", .quantidade = 1.0});
    grava({.tipo = "01", .documento = "NF2", .data = "11.03.2026", .quantidade = 1.0});
    grava({.tipo = "51", .documento = "REQ1", .data = "12.03.2026", .quantidade = 1.0});
    grava({.tipo = "01", .documento = "NF5", .data = "11.03.2026", .quantidade = 1.0, .empresa = "02"});
    // Inserted directly because grava fixes the material and the grade. NF6 shares date and branch
    // with NF2 but has another grade and a later sequence, so it shows how the filter separates
    // both.
    banco.executar("INSERT INTO MVGERALMAT (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODMAT, CODGRADE, "
                   "DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('01', 'F', 'F1', 'NF6', 'M00001', '001', '11.03.2026', "
                   "'01', 1)");
    banco.executar("INSERT INTO MATERIAIS (CODMAT, DESCRICAO) VALUES ('M00002', 'AREIA')");
    banco.executar("INSERT INTO MVGERALMAT (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODMAT, CODGRADE, "
                   "DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('01', 'F', 'F1', 'NF7', 'M00002', '000', '09.03.2026', "
                   "'01', 1)");
    // The sequence is assigned by the database, so it is read back instead of assumed. The cases
    // use it, and offsets from it, as the position where recalculation starts.
    const int seqNf2 = mv("SEQUENCIA", "NF2").toInt();

    // Documents in the order listed; "#" is the row that says there is
    // nothing to recalculate.
    const struct {
        // "A" starts at the changed movement itself: NF2 and then REQ1. "E" starts after the
        // removed position; on 12.03 with a sequence 1000 past NF2, REQ1 already lies behind it,
        // so only the "#" row comes back.
        const char* operacao;
        const char* empresa;
        const char* material;
        const char* grade;
        const char* data;
        // Gives another way to point at a movement: the case with "NF2" and sequence 0 must list
        // the same rows as the one that passes NF2's sequence.
        const char* documento;   // the rest of the key (agent F1, type 01) when given
        // Separates movements of one date. With date 11.03 and a start one past NF2, NF2 drops
        // out, while NF6 of the same day stays because it was inserted later.
        int sequencia;
        const char* esperado;
    } casos[] = {
        {"X", "01", "M00001", "000", "11.03.2026", "", seqNf2, ""},
        {"I", "01", "M00001", "000", nullptr, "", seqNf2, ""},
        {"I", "01", "M00001", "000", "11.03.2026", "", 0, ""},
        {"A", "01", "M00001", "000", "11.03.2026", "", seqNf2, "NF2,REQ1"},
        {"A", "01", "M00001", "000", "11.03.2026", "NF2", 0, "NF2,REQ1"},
        {"E", "01", "M00001", "000", "12.03.2026", "", seqNf2 + 1000, "#"},
        {"R", "", "", "", nullptr, "", 0, "NF1,NF2,REQ1,NF6,NF7,NF5"},
        {"R", "01", "", "", nullptr, "", 0, "NF1,NF2,REQ1,NF6,NF7"},
        {"R", "09", "", "", nullptr, "", 0, "#"},
        {"R", "01", "M00001", "", nullptr, "", 0, "NF1,NF2,REQ1,NF6"},
        {"R", "01", "M00001", "", "11.03.2026", "", 0, "NF2,REQ1,NF6"},
        {"R", "01", "M00001", "", "11.03.2026", "", seqNf2 + 1, "REQ1,NF6"},
        {"R", "01", "M00009", "", nullptr, "", 0, ""},
        {"R", "01", "M00001", "000", nullptr, "", 0, "NF1,NF2,REQ1"},
        {"R", "01", "M00001", "000", "11.03.2026", "", 0, "REQ1"},
        {"R", "01", "M00001", "000", "13.03.2026", "", 0, ""},
    };
    for (const auto& c : casos) {
        TSQLQuery q(conexao.get());
        q.SQL() << "SELECT PSDOCUMENTO, PSSAIR, PSCODMAT FROM PFILTRO_REPROCESSA_MVGERALMAT (:EMP, :MAT, :GRADE, :DT, "
                   ":TA, 'F1', :TIPO, :DOC, :SEQ, :OP)";
        q.ParamByName("EMP").SetAsString(c.empresa);
        q.ParamByName("MAT").SetAsString(c.material);
        q.ParamByName("GRADE").SetAsString(c.grade);
        // A date cannot be bound as a blank text, so a case without one sends NULL.
        if (c.data)
            q.ParamByName("DT").SetAsString(c.data);
        else
            q.ParamByName("DT").Clear();
        const bool chave = *c.documento != '\0';
        q.ParamByName("TA").SetAsString(chave ? "F" : "");
        q.ParamByName("TIPO").SetAsString(chave ? "01" : "");
        q.ParamByName("DOC").SetAsString(c.documento);
        q.ParamByName("SEQ").SetAsInteger(c.sequencia);
        q.ParamByName("OP").SetAsString(c.operacao);
        q.Open();
        QStringList docs;
        for (; !q.Eof(); q.Next()) {
            // The row with PSSAIR = 1 is a signal and not a movement, so its material must be
            // NULL. It goes into the list as "#" to tell it apart from a result without rows.
            if (q.FieldByName("PSSAIR").AsInteger() == 1) {
                EXPECT_TRUE(q.FieldByName("PSCODMAT").IsNull());
                docs << "#";
            } else {
                docs << q.FieldByName("PSDOCUMENTO").AsString().trimmed();
            }
        }
        // Joining the documents in fetch order makes the comparison cover the order too, which
        // matters because the running stock and average are carried from one row to the next.
        EXPECT_EQ(docs.join(',').toStdString(), c.esperado)
            << c.operacao << " " << c.empresa << " " << c.material << " " << c.grade << " "
            << (c.data ? c.data : "-") << " " << c.documento << " " << c.sequencia;
    }
}

// ------------------------------------------------------------- triggers

TEST_F(Materiais, GatilhosDoDiarioSequenciaETurno)
{
    grava({.documento = "NF1", .quantidade = 10.0, .custo = 5.0, .turno = "T"});
    const int s1 = mv("SEQUENCIA", "NF1").toInt();
    banco.executar("INSERT INTO MVGERALMAT (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODMAT, CODGRADE, "
                   "DT_MOVIMENTO, TIPOMOV, QUANTIDADE, SEQUENCIA) VALUES ('01', 'F', 'F1', 'NF2', 'M00001', '000', "
                   "'11.03.2026', '01', 1, 999999)");
    const int s2 = mv("SEQUENCIA", "NF2").toInt();
    EXPECT_GT(s2, s1);
    EXPECT_NE(s2, 999999) << "the sequence comes from the generator";
    // 10 + 1 = 11: a row inserted directly reaches the stock just as one written by the procedure
    // does, because the triggers do that work.
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 11);

    // A direct update reprocesses.
    banco.executar("UPDATE MVGERALMAT SET QUANTIDADE = 20 WHERE DOCUMENTO = 'NF1'");
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 21);
    EXPECT_EQ(mv("TURNO", "NF1").toString(), "T");

    // TURNO "%" keeps the old shift and reprocesses nothing.
    banco.executar("UPDATE MVGERALMAT SET TURNO = '%', QUANTIDADE = 50 WHERE DOCUMENTO = 'NF1'");
    EXPECT_EQ(mv("TURNO", "NF1").toString(), "T");
    // The new quantity is stored although the stock stays at 21; with reprocessing it would have
    // become 50 + 1 = 51. Journal and stock are therefore out of step from here on.
    EXPECT_DOUBLE_EQ(mv("QUANTIDADE", "NF1").toDouble(), 50);
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), 21);

    // Neither does any update of a row whose shift is "%".
    grava({.documento = "NF3", .data = "12.03.2026", .quantidade = 1.0, .turno = "%"});
    // Stops the test if the mark was not stored, since the check below would then be about an
    // ordinary row.
    ASSERT_EQ(mv("TURNO", "NF3").toString(), "%");
    // Read instead of written as a number: only the update that follows must leave the stock
    // alone, whatever the insertion of NF3 did to it.
    const double antes = comp("ESTOQUE");
    banco.executar("UPDATE MVGERALMAT SET QUANTIDADE = 30 WHERE DOCUMENTO = 'NF3'");
    EXPECT_DOUBLE_EQ(comp("ESTOQUE"), antes);

    // Counts the four triggers by name and only while active, so one that is missing or switched
    // off lowers the result.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN ('MVGERALMAT_BI0', "
                          "'MVGERALMAT_AI0', 'MVGERALMAT_AU0', 'MVGERALMAT_AD0') AND RDB$TRIGGER_INACTIVE = 0")
                  .toInt(),
              4);
}

TEST_F(Materiais, FichaTecnicaSemGradeFicaComGradePadrao)
{
    banco.executar("INSERT INTO FICHATECC (CODPROD, CODGRADE) VALUES ('000001', NULL)");
    banco.executar("INSERT INTO FICHATECI (CODPROD, CODGRADE, CODITEM, TIPOITEM) VALUES ('000001', NULL, 'M00001', "
                   "'M')");
    banco.executar("INSERT INTO FICHATECC (CODPROD, CODGRADE) VALUES ('000002', '0102')");
    // The NULL grade is filled in on the header and on the item alike, so the two still match by
    // product and grade; a grade that was given, such as 0102, is kept.
    EXPECT_EQ(banco.valor("SELECT CODGRADE FROM FICHATECC WHERE CODPROD = '000001'").toString(), "0000");
    EXPECT_EQ(banco.valor("SELECT CODGRADE FROM FICHATECI WHERE CODPROD = '000001'").toString(), "0000");
    EXPECT_EQ(banco.valor("SELECT CODGRADE FROM FICHATECC WHERE CODPROD = '000002'").toString(), "0102");
}

TEST_F(Materiais, NotaDeEntradaEntregaOPedidoDeCompra)
{
    banco.executar("INSERT INTO NFENTRCMAT (CODEMPRESA, CODFORNEC, NUMERONF, NUMEROOC) VALUES ('01', 'F1', 'NF1', "
                   "'OC1')");
    banco.executar("INSERT INTO NFENTRCMAT (CODEMPRESA, CODFORNEC, NUMERONF, NUMEROOC) VALUES ('01', 'F1', 'NF2', '')");
    banco.executar("INSERT INTO OCITENSMAT (NUMEROOC, CODEMPRESA, CODITEM, TIPOITEM, CODGRADE, DT_ENTREGA, "
                   "QUANTIDADE) VALUES ('OC1', '01', 'M00001', 'M', '0000', '20.03.2026', 10)");
    // Payables forecast of the order (and documents that are not).
    for (const char* doc : {"'01', 'OM', 'OC1/1'", "'01', 'OM', 'OC1/2'", "'01', 'OM', 'OC12/1'",
                            "'01', 'DP', 'OC1/1'", "'02', 'OM', 'OC1/1'"}) {
        // Each text fills the first three columns: branch, document type and document number. The
        // same five keys go into both tables, so one expected list serves for both.
        banco.executar(QStringLiteral("INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, "
                                      "DT_VENCIMENTO) VALUES (%1, 'F1', '30.03.2026')")
                           .arg(doc));
        banco.executar(QStringLiteral("INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, "
                                      "TIPOMOV) VALUES (%1, 'F1', '000000000001', '1')")
                           .arg(doc));
    }
    const auto entregue = [&] { return banco.valor("SELECT QUANTENTREGUE FROM OCITENSMAT").toDouble(); };
    // Joins the keys of the surviving rows into one text. The inner ORDER BY is there to give a
    // steady order, and TRIM removes padding that would spoil the comparison.
    const char* const restantes = "SELECT LIST(TRIM(CODEMPRESA) || TRIM(TIPODOCTO) || TRIM(CODDOCTO), ',') FROM "
                                  "(SELECT * FROM %1 ORDER BY CODEMPRESA, TIPODOCTO, CODDOCTO)";

    banco.executar("INSERT INTO NFENTRIMAT (CODEMPRESA, CODFORNEC, NUMERONF, CODMAT, QUANTIDADE) VALUES ('01', 'F1', "
                   "'NF1', 'M00001', 4)");
    // Besides delivering 4 of the 10 ordered, this insertion removes the forecasts OC1/1 and OC1/2
    // of type OM in branch 01. OC12/1 must survive, so the match cannot be on the bare prefix
    // "OC1"; another type or branch is left alone too.
    EXPECT_DOUBLE_EQ(entregue(), 4);
    for (const char* tabela : {"DOCUPAG", "MOVIPAG"})
        EXPECT_EQ(banco.valor(QString(restantes).arg(tabela)).toString().toStdString(),
                  "01DPOC1/1,01OMOC12/1,02OMOC1/1")
            << tabela;

    banco.executar("UPDATE NFENTRIMAT SET PRECONF = 3 WHERE NUMERONF = 'NF1'");
    EXPECT_DOUBLE_EQ(entregue(), 4) << "the quantity did not change";
    banco.executar("UPDATE NFENTRIMAT SET QUANTIDADE = 6 WHERE NUMERONF = 'NF1'");
    // The delivered quantity follows the change and does not add the new value on top: 4 - 4 + 6 =
    // 6, not 10. Deleting the item then takes the 6 back out.
    EXPECT_DOUBLE_EQ(entregue(), 6);
    banco.executar("DELETE FROM NFENTRIMAT WHERE NUMERONF = 'NF1'");
    EXPECT_DOUBLE_EQ(entregue(), 0);

    // An invoice that receives no order touches no order item.
    banco.executar("INSERT INTO NFENTRIMAT (CODEMPRESA, CODFORNEC, NUMERONF, CODMAT, QUANTIDADE) VALUES ('01', 'F1', "
                   "'NF2', 'M00001', 5)");
    EXPECT_DOUBLE_EQ(entregue(), 0);
}

// ---------------------------------------------------------- unit conversion

TEST_F(Materiais, ConversaoDaQuantidadeParaAUnidadeDeEstoque)
{
    // Factor 12 with "M" multiplies, so 2 becomes 24; the next material has factor 4 with "D" and
    // divides, so 8 becomes 2. The zero and NULL factors further down must leave the quantity as
    // it is.
    banco.executar("INSERT INTO MATERIAIS (CODMAT, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES ('M00012', 'CAIXA', "
                   "12, 'M')");
    banco.executar("INSERT INTO MATERIAIS (CODMAT, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES ('M00004', 'FARDO', "
                   "4, 'D')");
    banco.executar("INSERT INTO MATERIAIS (CODMAT, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES ('M00000', 'ZERO', 0, "
                   "'M')");
    banco.executar("INSERT INTO MATERIAIS (CODMAT, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES ('M0000N', 'NULO', "
                   "NULL, 'M')");
    const struct {
        const char* material;
        QVariant quantidade;
        // Conversion applies to types below 50: 2 becomes 24 for "01" and "49" but stays 2 for
        // "50" and "51". Type 50 is thus not an entry here, unlike in the running stock.
        const char* tipo;
        const char* converter;
        double esperado;
    } casos[] = {
        {"M00012", 2.0, "01", "S", 24},      {"M00004", 8.0, "01", "S", 2},   {"M00012", 2.0, "49", "S", 24},
        {"M00012", 2.0, "50", "S", 2},       {"M00012", 2.0, "51", "S", 2},   {"M00012", 2.0, "01", "N", 2},
        {"M00000", 2.0, "01", "S", 2},       {"M0000N", 2.0, "01", "S", 2},   {"M00012", QVariant(), "01", "S", 0},
        {"", 5.0, "01", "S", 5},             {"M00012", 5.0, "", "S", 5},     {"M99999", 5.0, "", "S", 5},
    };
    for (const auto& c : casos) {
        TSQLQuery q(conexao.get());
        q.SQL() << "SELECT PSCODMAT, PSQUANTIDADE, PSUNIDADESAIDA FROM PCONV_QUANT_UNID (:MAT, :QT, 'CX', :TIPO, "
                   ":CONV)";
        q.ParamByName("MAT").SetAsString(c.material);
        if (c.quantidade.isNull())
            q.ParamByName("QT").Clear();
        else
            q.ParamByName("QT").SetAsFloat(c.quantidade.toDouble());
        q.ParamByName("TIPO").SetAsString(c.tipo);
        q.ParamByName("CONV").SetAsString(c.converter);
        q.Open();
        const std::string caso = std::string(c.material) + " " + c.tipo + " " + c.converter;
        // The fields below can only be read from a row, so a case that returns none ends the test
        // here with its name.
        ASSERT_FALSE(q.Eof()) << caso;
        EXPECT_DOUBLE_EQ(q.FieldByName("PSQUANTIDADE").AsFloat(), c.esperado) << caso;
        EXPECT_EQ(q.FieldByName("PSCODMAT").AsString(), c.material) << caso;
        EXPECT_EQ(q.FieldByName("PSUNIDADESAIDA").AsString(), "CX") << caso;
    }

    // An unknown material is an error once a conversion is really needed, here for entry type 01
    // with "S".
    const QString erro = falha([&] {
        TSQLQuery q(conexao.get());
        q.SQL() << "SELECT PSQUANTIDADE FROM PCONV_QUANT_UNID ('M99999', 1, 'CX', '01', 'S')";
        q.Open();
    });
    // The exception name is compared without regard to case, but the message must match letter by
    // letter, accents included, so this also fails if the text is damaged by a wrong character
    // set.
    EXPECT_TRUE(erro.contains("NAO_ACHOU_CODMAT", Qt::CaseInsensitive)) << erro.toStdString();
    EXPECT_TRUE(erro.contains("Exceção Materiais01: Código do Material não cadastrado !")) << erro.toStdString();
}

// ------------------------------------------------------ integration journal

TEST_F(Materiais, DiarioDeIntegracaoRegistraAlteracao)
{
    // Only the action and the first key vary; the first key is what the checks use to find each
    // call's row. The other keys are distinct constants, so swapped columns would show up.
    const auto registra = [&](const char* acao, const char* chave0) {
        TSQLQuery q(conexao.get());
        q.SQL() << "EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL (:ACAO, 'CLIENTE', :C0, 'K1', 'K2', 'K3', 'K4', 'K5', 'K6', "
                   "'K7', 'K8', '')";
        q.ParamByName("ACAO").SetAsString(acao);
        q.ParamByName("C0").SetAsString(chave0);
        q.ExecSQL();
    };
    const auto linhas = [&] { return banco.valor("SELECT COUNT(*) FROM MVINTEGGERAL").toInt(); };
    // The test needs the parameter row to exist with INTEGGERAL at 0, the value that leaves the
    // journal on. Without this check, a missing row would give the same counts and hide the
    // difference tested at the end.
    ASSERT_EQ(banco.valor("SELECT COUNT(*) FROM PARATLM WHERE INTEGGERAL = 0").toInt(), 1);

    registra("A", "000123");
    registra("E", "000124");
    ASSERT_EQ(linhas(), 2);
    EXPECT_EQ(banco.valor("SELECT ACAO || '|' || TABELA || '|' || CHAVE0 || '|' || CHAVE1 || '|' || CHAVE8 || '|' || "
                          "CHAVE9 FROM MVINTEGGERAL WHERE CHAVE0 = '000123'")
                  .toString()
                  .toStdString(),
              "A|CLIENTE|000123|K1|K8|");
    // Two calls must take neighbouring numbers, so a difference of 1 proves that none was skipped
    // or repeated; the next check proves the direction.
    EXPECT_EQ(banco.valor("SELECT MAX(ORDEM) - MIN(ORDEM) FROM MVINTEGGERAL").toInt(), 1);
    EXPECT_GT(banco.valor("SELECT ORDEM FROM MVINTEGGERAL WHERE CHAVE0 = '000124'").toInt(),
              banco.valor("SELECT ORDEM FROM MVINTEGGERAL WHERE CHAVE0 = '000123'").toInt())
        << "the order follows the calls";

    // Switched off, nothing is queued; without the parameter row it is on.
    banco.executar("UPDATE PARATLM SET INTEGGERAL = 1");
    registra("I", "000125");
    EXPECT_EQ(linhas(), 2);
    banco.executar("DELETE FROM PARATLM");
    registra("I", "000126");
    // The count goes from 2 to 3: the call made while switched off was dropped and not queued for
    // later, and only the one made without a parameter row was added.
    EXPECT_EQ(linhas(), 3);
}

} // namespace

}  // namespace teste_dbupgrade_materiais_test
