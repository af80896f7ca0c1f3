// The taxation per state of the tax-profile screen without its grid: the
// field checks of the cells against the registered codes, the completeness
// check of a confirmation with its two lists, the store of the taxations'
// rows with its ICMS warning, and the model rows built for the save.
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"
#include "registers/taxes/perfil/tributacao_uf_perfil.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_perfil_tributacao_uf_perfil_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The grid's panel as the engine sees it: where it put the grid.
class VisaoGrade : public IVisaoTributacaoUF {
public:
    // Nothing is drawn here; the tests read the cells from the engine instead.
    void AtualizarGrade() override {}
    void PosicionarGrade(int L, TColunaUF C) override
    {
        linha = L;
        coluna = C;
    }
    void FocarGrade() override { focada = true; }
    void MostrarAbaTributacoes() override { aba = true; }
    void AbrirListaMotivos() override { ++listas; }
    // Starts at -1, which is no row, so a test can tell that the grid was not moved.
    int linha = -1;
    TColunaUF coluna = TColunaUF::UF;
    bool focada = false;
    bool aba = false;
    int listas = 0;
};

// Gives the engine a known set of registered codes, and a context that each test adjusts before
// acting.
class TributacaoUF : public TesteComBanco {
protected:
    void SetUp() override
    {
        for (const char* cst : {"000", "040", "060", "020"})
            banco.executar(QStringLiteral("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('%1') MATCHING (CODTRIBUT)")
                               .arg(QLatin1String(cst)));
        // CSOSN 0102 is registered and 0900 is removed, so that a well-formed code can still be
        // refused as not registered. CFOP 5999 and CST 090 play the same part below.
        banco.executar("UPDATE OR INSERT INTO CSOSN (CODCSOSN) VALUES ('0102') MATCHING (CODCSOSN)");
        banco.executar("DELETE FROM CSOSN WHERE CODCSOSN = '0900'");
        for (const char* cfop : {"5102", "6102", "5405"})
            banco.executar(QStringLiteral("UPDATE OR INSERT INTO CFOP (CFOP) VALUES ('%1') MATCHING (CFOP)")
                               .arg(QLatin1String(cfop)));
        banco.executar("DELETE FROM CFOP WHERE CFOP = '5999'");
        banco.executar("DELETE FROM CST WHERE CODTRIBUT = '090'");
        // The pairs are emptied first, so that the three inserted below are the whole set: 000
        // goes with 5102 and 6102, and 060 with 5405.
        banco.executar("DELETE FROM CST_CFOP");
        banco.executar("DELETE FROM MOTIVO_DESONERACAO");
        banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5102')");
        banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '6102')");
        banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('060', '5405')");
        // The reason lists two-digit codes while the cells hold three digits: its 40 has to match
        // CST 040. The second reason, for 30, matches none of the CSTs used here.
        banco.executar("INSERT INTO MOTIVO_DESONERACAO (CODIGO_MOTIVO, DESCRICAO_MOTIVO, CODIGOS_TRIBUTARIOS) "
                       "VALUES (5, 'ORGAO PUBLICO', '20,40')");
        banco.executar("INSERT INTO MOTIVO_DESONERACAO (CODIGO_MOTIVO, DESCRICAO_MOTIVO, CODIGOS_TRIBUTARIOS) "
                       "VALUES (9, 'OUTROS', '30')");
        // The starting point is both modes at 1, regime R and an outgoing operation, in which the
        // CST is editable and the CSOSN is not.
        ctx.ModoPerfil = 1;
        ctx.ModoTributacao = 1;
        ctx.Regime = QStringLiteral("R");
        ctx.OperacaoSaida = true;
        ctx.CfopsOperacoes = {QStringLiteral("5102"), QStringLiteral("6102"), QStringLiteral("5405")};
        ctx.IdTributacaoAtual = 1;
        // The engine gets a function, not a value, so a change a test makes to ctx is seen without
        // handing the context over again.
        motor.DefinirContexto([this] { return ctx; });
        // Has to come after the inserts above, or the reasons would not be there to load.
        motor.PCarregaMotivosDesoneracao();
    }
    // Frees the reasons' controller, so that the next test does not meet an instance made with
    // this test's rows.
    void TearDown() override { TMotivoDesoneracaoController::destruirInstancia(); }

    int linha(const char* Uf) const { return motor.LinhaDaUF(QLatin1String(Uf)); }
    // A row typed as the user would, every check passing.
    void digita(const char* Uf, const char* Cst, const char* Cfop, const char* Aliq, const char* Base,
                const char* Csosn = "")
    {
        // Empty arguments are typed as well and so clear their cells. The CFOP goes in before the
        // CST, so the pair is checked when the CST is typed; a pair missing from CST_CFOP would
        // open a dialog and leave the CST empty.
        const int l = linha(Uf);
        motor.AlteraCelula(l, TColunaUF::CFOP, QLatin1String(Cfop));
        motor.AlteraCelula(l, TColunaUF::CST, QLatin1String(Cst));
        motor.AlteraCelula(l, TColunaUF::CSOSN, QLatin1String(Csosn));
        motor.AlteraCelula(l, TColunaUF::AliquotaICMS, QLatin1String(Aliq));
        motor.AlteraCelula(l, TColunaUF::BaseICMS, QLatin1String(Base));
    }

    DialogosRoteirizados dialogos;
    TContextoTributacaoPerfil ctx;
    VisaoGrade visao;
    // Keeps the address of visao, which is declared earlier and therefore outlives it. Assigning a
    // new value to visao resets the recorded state without breaking that pointer.
    TTributacaoUFPerfil motor{&visao};
};

// The 26 states and the Federal District, ordered by their two-letter codes and not by their
// names.
TEST_F(TributacaoUF, TheGridHoldsTheTwentySevenStatesInAlphabeticalOrder)
{
    ASSERT_EQ(motor.QuantidadeLinhas(), 27);
    EXPECT_EQ(motor.Linha(0).UF, QStringLiteral("AC"));
    EXPECT_EQ(motor.Linha(3).UF, QStringLiteral("AP"));  // AM before AP
    EXPECT_EQ(motor.Linha(26).UF, QStringLiteral("TO"));
}

// Each cell's check: the text typed, what the cell keeps, the message.
TEST_F(TributacaoUF, TheFieldChecksKeepOrRefuseTheTypedValue)
{
    const QString listaCfops = QStringLiteral(
        "O CFOP \"6102\" não corresponde a um dos CFOPs do(s) tipo de operação selecionado(s).\r"
        "Informe um dos seguintes CFOPs listados abaixo:\r\r5102\r5405");
    // A refused value empties the cell and does not bring back the former one: after "2" is kept,
    // "2,01" leaves the cell blank. The format is checked before the registration, so "00" is
    // invalid while "090" is merely not registered. An ICMS rate of 150 passes here, because rates
    // above 100% are reported when the rows are stored.
    struct Caso {
        TColunaUF coluna;
        const char* texto;
        const char* mantido;
        QString mensagem;
    } casos[] = {
        {TColunaUF::AliquotaFCPST, "2", "2", {}},
        {TColunaUF::AliquotaFCPST, "2,01", "",
         QStringLiteral("O valor percentual da alíquota FCP ST não poder ser superior a 2%.")},
        {TColunaUF::AliquotaFCPST, "-1", "", QStringLiteral("Alíquota FCP ST não pode ser menor 0%.")},
        {TColunaUF::AliquotaICMS, "-0,5", "", QStringLiteral("Alíquota ICMS não pode ser menor 0%.")},
        {TColunaUF::BaseICMS, "-1", "", QStringLiteral("Base de ICMS não pode ser menor 0%.")},
        {TColunaUF::AliquotaST, "-1", "", QStringLiteral("Alíquota ICMS ST não pode ser menor 0%.")},
        {TColunaUF::BaseST, "-1", "", QStringLiteral("Base de ICMS ST não pode ser menor 0%.")},
        {TColunaUF::MVAST, "-1", "", QStringLiteral("MVA do ST não pode ser menor 0%.")},
        {TColunaUF::AliquotaFCP, "-1", "", QStringLiteral("Alíquota FCP não pode ser menor 0%.")},
        {TColunaUF::AliquotaICMS, "150", "150", {}},
        {TColunaUF::CST, "00", "", QStringLiteral("CST inválido.")},
        {TColunaUF::CST, "090", "", QStringLiteral("CST não cadastrado.")},
        {TColunaUF::CST, "000", "000", {}},
        {TColunaUF::CSOSN, "102", "", QStringLiteral("CSOSN inválido.")},
        {TColunaUF::CSOSN, "0900", "", QStringLiteral("CSOSN não cadastrado.")},
        {TColunaUF::CSOSN, "0102", "0102", {}},
        {TColunaUF::CFOP, "510", "", QStringLiteral("CFOP inválido.")},
        {TColunaUF::CFOP, "5999", "", QStringLiteral("CFOP não cadastrado.")},
        {TColunaUF::CFOP, "5102", "5102", {}},
    };
    // The cases share one row, so their order matters. CST 000 is still there when the CFOPs are
    // typed, and the last one, 5102, is accepted because that pair is registered.
    const int sp = linha("SP");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // Without this, a message from an earlier case would be counted in this one.
        dialogos.limpar();
        motor.AlteraCelula(sp, c.coluna, QLatin1String(c.texto));
        EXPECT_EQ(motor.Celula(sp, c.coluna), QLatin1String(c.mantido));
        // A case without a message demands that no dialog was opened at all.
        EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
    }

    // Not among the marked operation types' CFOPs: the list of them follows.
    dialogos.limpar();
    // The pair of 000 and 6102 is registered, so leaving 6102 out of this list is the one reason
    // for the refusal that follows.
    ctx.CfopsOperacoes = {QStringLiteral("5102"), QStringLiteral("5405")};
    EXPECT_FALSE(motor.AlteraCelula(sp, TColunaUF::CFOP, QStringLiteral("6102")));
    EXPECT_THAT(dialogos.textos(), ElementsAre(listaCfops));

    // Browsing, nothing is checked.
    dialogos.limpar();
    // With the profile mode at 0, a rate of 5 passes although the limit is 2.
    ctx.ModoPerfil = 0;
    EXPECT_TRUE(motor.AlteraCelula(sp, TColunaUF::AliquotaFCPST, QStringLiteral("5")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Whichever cell is typed last, it is the CST that ends up empty. CST 000 with CFOP 5405 is the
// clashing pair, though each code is registered by itself.
TEST_F(TributacaoUF, ACSTAndACFOPThatDoNotGoTogetherAreRefusedByTheCellTypedLast)
{
    const int mg = linha("MG");
    motor.AlteraCelula(mg, TColunaUF::CFOP, QStringLiteral("5405"));
    // The CST is the cell being typed, so the call returns false.
    EXPECT_FALSE(motor.AlteraCelula(mg, TColunaUF::CST, QStringLiteral("000")));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("CFOP \"5405\" não cadastrado para o CST \"000\".")));
    EXPECT_EQ(motor.Linha(mg).CST, QString());

    // Typed the other way round, the CFOP stays and the CST goes.
    dialogos.limpar();
    // The CFOP is cleared first, so that CST 000 has nothing to clash with when it is typed.
    motor.AlteraCelula(mg, TColunaUF::CFOP, QString());
    motor.AlteraCelula(mg, TColunaUF::CST, QStringLiteral("000"));
    // Returns true because the typed CFOP is kept, even though the dialog appears and the CST is
    // lost. The return value alone does not show that the row changed elsewhere.
    EXPECT_TRUE(motor.AlteraCelula(mg, TColunaUF::CFOP, QStringLiteral("5405")));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("CFOP \"5405\" não cadastrado para o CST \"000\".")));
    EXPECT_EQ(motor.Linha(mg).CFOP, QStringLiteral("5405"));
    EXPECT_EQ(motor.Linha(mg).CST, QString());
}

TEST_F(TributacaoUF, EditingRightsFollowTheModesTheOperationKindsAndTheRegime)
{
    const int sp = linha("SP");
    // The first six fields are the context and the last three the expected rights. Regime R opens
    // the CST; regime S opens the CSOSN, and the CST as well when an incoming operation is marked
    // or the sub-limit is exceeded. If either mode is 0, all three columns are closed.
    struct Caso {
        int modo, submodo;
        const char* regime;
        bool saida, entrada, sublimite;
        bool cst, csosn, aliquota;
    } casos[] = {
        {1, 1, "R", true, false, false, true, false, true},
        {2, 2, "S", true, false, false, false, true, true},
        {1, 2, "S", true, true, false, true, true, true},
        {1, 1, "S", true, false, true, true, true, true},  // over the sub-limit both codes are needed
        {0, 1, "R", true, false, false, false, false, false},
        {1, 0, "R", true, false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.modo << c.submodo << c.regime << c.saida << c.entrada);
        ctx.ModoPerfil = c.modo;
        ctx.ModoTributacao = c.submodo;
        ctx.Regime = QLatin1String(c.regime);
        ctx.OperacaoSaida = c.saida;
        ctx.OperacaoEntrada = c.entrada;
        ctx.FilialExcessoSublimite = c.sublimite;
        EXPECT_EQ(motor.ColunaEditavel(sp, TColunaUF::CST), c.cst);
        EXPECT_EQ(motor.ColunaEditavel(sp, TColunaUF::CSOSN), c.csosn);
        EXPECT_EQ(motor.ColunaEditavel(sp, TColunaUF::AliquotaICMS), c.aliquota);
        // The state identifies its row, so it stays closed in every one of these cases.
        EXPECT_FALSE(motor.ColunaEditavel(sp, TColunaUF::UF));
    }
}

TEST_F(TributacaoUF, TheReliefReasonFollowsTheCSTOfItsRow)
{
    const int sp = linha("SP");
    // The row has no CST yet, so there is no reason to choose from.
    EXPECT_FALSE(motor.ColunaEditavel(sp, TColunaUF::MostraMotivoDesoneracao));
    // The column is entered before each typing, as happens on the screen, so the engine receives
    // the events in their real order.
    motor.dbgTributacaoPorUFColEnter(sp, TColunaUF::CST);
    motor.AlteraCelula(sp, TColunaUF::CST, QStringLiteral("040"));
    ASSERT_TRUE(motor.ColunaEditavel(sp, TColunaUF::MostraMotivoDesoneracao));
    QList<int> codigos;
    for (const auto& m : motor.MotivosDaLinha(sp))
        codigos << m.Codigo;
    // Code 0 stands beside the matching reason as the choice of none. Reason 5 is offered because
    // its list "20,40" covers CST 040; reason 9, for 30, is left out.
    EXPECT_THAT(codigos, ElementsAre(0, 5));
    motor.dbgTributacaoPorUFColEnter(sp, TColunaUF::MostraMotivoDesoneracao);
    // Entering the reason column is enough to open the list, and it must open once.
    EXPECT_EQ(visao.listas, 1);
    motor.DefinirMotivo(sp, 5);
    // The row stores the code 5, while the cell shows its description.
    EXPECT_EQ(motor.Celula(sp, TColunaUF::MostraMotivoDesoneracao), QStringLiteral("ORGAO PUBLICO"));

    // The same CST again keeps the reason; another one resets it.
    motor.dbgTributacaoPorUFColEnter(sp, TColunaUF::CST);
    motor.AlteraCelula(sp, TColunaUF::CST, QStringLiteral("040"));
    EXPECT_EQ(motor.Linha(sp).MotivoDesoneracao, 5);
    motor.dbgTributacaoPorUFColEnter(sp, TColunaUF::CST);
    motor.AlteraCelula(sp, TColunaUF::CST, QStringLiteral("060"));
    // Reason 5 does not cover CST 060, so keeping it would leave a reason that the row could not
    // offer.
    EXPECT_EQ(motor.Linha(sp).MotivoDesoneracao, 0);
}

TEST_F(TributacaoUF, LeavingTheCSTWhileAlteringSetsTheICMSDefaults)
{
    // Mode 2 replaces the 1 set in SetUp; the defaults are tested in this mode.
    ctx.ModoPerfil = 2;
    const int sp = linha("SP");
    const int mg = linha("MG");
    motor.AlteraCelula(sp, TColunaUF::CST, QStringLiteral("000"));
    // The defaults are set by leaving the column, so typing the CST is not enough. For 000 the
    // base becomes 100.
    motor.dbgTributacaoPorUFColExit(sp, TColunaUF::CST);
    // The rate is typed before the CST to show that leaving the column overwrites it: with CST
    // 060, the 18 becomes 0.
    motor.AlteraCelula(mg, TColunaUF::AliquotaICMS, QStringLiteral("18"));
    motor.AlteraCelula(mg, TColunaUF::CST, QStringLiteral("060"));
    motor.dbgTributacaoPorUFColExit(mg, TColunaUF::CST);
    EXPECT_EQ(motor.Linha(sp).BaseICMS, QStringLiteral("100"));
    EXPECT_EQ(motor.Linha(mg).BaseICMS, QStringLiteral("0"));
    EXPECT_EQ(motor.Linha(mg).AliquotaICMS, QStringLiteral("0"));
}

// The completeness check for each regime: which rows count as incomplete.
TEST_F(TributacaoUF, ATypedRowNeedsTheCodesOfTheRegime)
{
    // %1 takes the name of the code that the regime demands. The list holds just MG, the row each
    // case fills in.
    const QString incompleto = QStringLiteral(
        "Existe(m) estado(s) (UF) com alíquota e base de ICMS sem o %1 e/ou CFOP.\r"
        "Abaixo segue a lista dos estados(s) que não estão preenchidos.\r\rMG\r"
        "Atenção: Serão exibidos até 10 estados incorretos por vez.");
    // Regime S needs the CSOSN and regime R the CST. Above the sub-limit regime S needs both, so
    // either one alone is reported as "CST/CSOSN".
    struct Caso {
        const char* regime;
        bool sublimite;
        const char* cst;
        const char* csosn;
        const char* nome;  // empty: the row passes
    } casos[] = {
        {"S", false, "", "0102", ""},     {"S", false, "000", "", "CSOSN"},
        {"R", false, "000", "", ""},      {"R", false, "", "0102", "CST"},
        {"S", true, "000", "", "CST/CSOSN"}, {"S", true, "", "0102", "CST/CSOSN"},
        {"S", true, "000", "0102", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.regime << c.sublimite << c.cst << c.csosn);
        ctx.Regime = QLatin1String(c.regime);
        ctx.FilialExcessoSublimite = c.sublimite;
        ctx.OperacaoEntrada = true;  // both code columns open
        // Clears what the case before typed, which could otherwise complete this row or add
        // another state to the list.
        motor.LimparGrade();
        digita("MG", c.cst, "5102", "12", "100", c.csosn);
        dialogos.limpar();
        // Resets the recorded position, so that the checks below cannot pass on what an earlier
        // case left.
        visao = VisaoGrade{};
        const bool passou = motor.FValidaTributacaoUF();
        // An empty nome turns into an expected true, any other text into an expected false.
        EXPECT_EQ(passou, !*c.nome);
        if (*c.nome) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(incompleto.arg(QLatin1String(c.nome))));
            // A failed check also leads the user to the row: the tab is shown, the grid gets the
            // focus and the first incomplete state is selected.
            EXPECT_EQ(visao.linha, linha("MG"));
            EXPECT_TRUE(visao.aba && visao.focada);
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        }
    }

    // A typed row without CFOP is incomplete too.
    ctx.Regime = QStringLiteral("R");
    ctx.FilialExcessoSublimite = false;
    motor.LimparGrade();
    digita("MG", "000", "", "12", "100");
    dialogos.limpar();
    EXPECT_FALSE(motor.FValidaTributacaoUF());
    // The CST is filled in, yet the message still names it: the text is chosen by the regime and
    // says "and/or CFOP", so it does not tell which of the two is missing.
    EXPECT_THAT(dialogos.textos(), ElementsAre(incompleto.arg(QStringLiteral("CST"))));
}

// CST 000 with CFOP 6102 is a registered pair within the operations' list, so the zero rate is the
// sole fault of these rows. All 26 are wrong, but the message stops at the tenth, MA.
TEST_F(TributacaoUF, ATaxedCSTWithZeroRateIsListedApartAndOnlyTenStatesAreNamed)
{
    // Every state but SP with CST 000 and rate 0: the "000" list, ten states,
    // the grid on the first.
    for (int i = 0; i < motor.QuantidadeLinhas(); ++i)
        if (motor.Linha(i).UF != QStringLiteral("SP"))
            digita(motor.Linha(i).UF.toLatin1().constData(), "000", "6102", "0", "0");
    dialogos.limpar();
    EXPECT_FALSE(motor.FValidaTributacaoUF());
    // Read after the validation, this tells that the zero-rate check was the one that failed.
    EXPECT_TRUE(motor.FalhaImposto());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral(
                    "Existe(m) estado(s) (UF) com CST tributado \"000\" e a \"Alíquota e Base de ICMS\" igual a zero.\r"
                    "Informe a \"Alíquota e Base de ICMS\" para a lista de estados abaixo.\r\r"
                    "AC\rAL\rAM\rAP\rBA\rCE\rDF\rES\rGO\rMA\r"
                    "Atenção: Serão exibidos até 10 estados incorretos por vez.")));
    // Row 0 is AC, the first state of the list.
    EXPECT_EQ(visao.linha, 0);
}

TEST_F(TributacaoUF, TheRowsOfTheMarkedBranchesStatesAreNotExamined)
{
    // MG would fail twice, for its missing CFOP and for CST 000 with a zero rate. Being a marked
    // branch's state, it is left out of both checks.
    ctx.UFsFiliaisMarcadas = {QStringLiteral("MG")};
    digita("MG", "000", "", "0", "0");  // incomplete and zero: its branch's own state
    // A complete row, so that the confirmation has a typed rate to accept outside MG.
    digita("SP", "000", "6102", "12", "100");
    EXPECT_TRUE(motor.FValidaTributacaoUF());
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // Another state in the same shape is examined.
    digita("RJ", "000", "", "12", "100");
    // MG is still incomplete, but the grid goes to RJ, the first row that is examined and fails.
    EXPECT_FALSE(motor.FValidaTributacaoUF());
    EXPECT_EQ(visao.linha, linha("RJ"));
}

TEST_F(TributacaoUF, NoTypedRateOrACFOPOutsideTheOperationsFailsTheConfirmation)
{
    // A CFOP alone does not count as a typed rate. With no rate or base in any row, the
    // confirmation fails as a whole and names no state.
    motor.AlteraCelula(linha("SP"), TColunaUF::CFOP, QStringLiteral("5102"));
    EXPECT_FALSE(motor.FValidaTributacaoUF());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral(
                    "As colunas de \"Alíquota ICMS\" e \"% Base ICMS\" de pelo menos um estado(s) correspondente(s) "
                    "\rao(s) estado(s) de cada filial selecionada não podem ficar em branco. \rInforme um valor "
                    "igual ou maior que 0% (zero).")));

    // The operation types changed after the CFOP was typed.
    digita("SP", "000", "5102", "18", "100");
    // The row was valid when it was typed. The confirmation checks it again against the present
    // list, so a later change of operation types cannot leave an old CFOP behind.
    ctx.CfopsOperacoes = {QStringLiteral("6102")};
    dialogos.limpar();
    EXPECT_FALSE(motor.FValidaTributacaoUF());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O CFOP \"5102\" não corresponde a um dos CFOPs do(s) tipo de operação "
                                           "selecionado(s).\rInforme um dos seguintes CFOPs listados abaixo:\r\r"
                                           "6102")));
    EXPECT_EQ(visao.linha, linha("SP"));
    // The grid goes to the cell at fault, not merely to its row.
    EXPECT_EQ(visao.coluna, TColunaUF::CFOP);
}

// A row needs a rate or base to be stored. A rate above 100% is reported but stored all the same.
TEST_F(TributacaoUF, TheStoreKeepsOnlyRowsWithARateAndWarnsAboveAHundredPercent)
{
    digita("SP", "000", "5102", "150", "100");
    // Stored as 100.0005 yet absent from the warning, so an excess this small is not reported.
    digita("MG", "000", "6102", "100,0005", "100");
    // Codes but no rate: not stored.
    motor.AlteraCelula(linha("RJ"), TColunaUF::CFOP, QStringLiteral("6102"));
    motor.AlteraCelula(linha("RJ"), TColunaUF::CST, QStringLiteral("000"));
    dialogos.limpar();
    // Without an argument the rows go to the taxation in ctx.IdTributacaoAtual, which is 1 here.
    motor.PGravaTributacaoUF();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Foi informado uma alíquota de ICMS maior que 100% para o(s) "
                                           "estado(s):\rSP.")));
    QStringList ufs;
    // Ten significant digits are asked for because the default of six could not show 100.0005
    // exactly. MG comes before SP although SP was typed first: the rows are stored in the grid's
    // order.
    for (const auto& a : motor.ArmazenadasDe(1))
        ufs << a.UF + QLatin1Char('=') + QString::number(a.AliquotaICMS, 'g', 10);
    EXPECT_THAT(ufs, ElementsAre(QStringLiteral("MG=100.0005"), QStringLiteral("SP=150")));

    // Its rates emptied, a state leaves the taxation at the next confirmation.
    for (auto c : {TColunaUF::AliquotaICMS, TColunaUF::BaseICMS})
        motor.AlteraCelula(linha("SP"), c, QString());
    // Storing again replaces the taxation's rows instead of adding to them, so SP disappears and
    // its warning with it.
    dialogos.limpar();
    motor.PGravaTributacaoUF();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_EQ(motor.ArmazenadasDe(1).size(), 1);
    EXPECT_EQ(motor.ArmazenadasDe(1).at(0).UF, QStringLiteral("MG"));

    // Stored for another taxation, the first keeps its row.
    motor.PGravaTributacaoUF(2);
    EXPECT_EQ(motor.ArmazenadasDe(1).size(), 1);
    // The grid still holds MG, so taxation 2 receives its own row for that state.
    EXPECT_EQ(motor.ArmazenadasDe(2).size(), 1);
}

// Follows the rows along their whole path: from the model into the store, from there to the grid,
// and back into new model rows for saving.
TEST_F(TributacaoUF, TaxationsMoveBetweenTheModelTheStoreAndTheGrid)
{
    TColPerfilimposto_tributacao_uf lidas;
    auto* sp = new TPerfilimposto_tributacao_uf;
    sp->SetUf(QStringLiteral("SP"));
    // CST 060 with a rate of 12 is contradictory on purpose, so that the save below has something
    // to zero.
    sp->SetCst(QStringLiteral("060"));
    sp->SetCfop(QStringLiteral("5405"));
    sp->SetAliqicms(12);
    sp->SetBaseicms(100);
    sp->SetMvaicmsst(40.5);
    sp->SetAliqfcpst(2);
    // Reason 9 does not cover CST 060; loading keeps it anyway, and the save passes it on.
    sp->SetMotivoDesoneracao(9);
    lidas.Adiciona(sp);
    auto* mg = new TPerfilimposto_tributacao_uf;
    mg->SetUf(QStringLiteral("MG"));
    mg->SetCst(QStringLiteral("000"));
    // MG has neither CFOP nor base. Loading does not demand complete rows; that is left to the
    // confirmation.
    mg->SetAliqicms(18);
    lidas.Adiciona(mg);
    // The same rows are loaded under two taxations, so that deleting 7 can be shown to leave 8
    // alone.
    motor.CarregaDoModelo(7, QStringLiteral("Padrão"), lidas);
    motor.CarregaDoModelo(8, QStringLiteral("Classificação"), lidas);

    motor.PMostraTributacaoUF(7);
    const int l = linha("SP");
    // The columns are formatted differently: the ICMS rate has two fixed decimals, giving "12,00",
    // while the MVA and the FCP ST rate drop trailing zeros, giving "40,5" and "2".
    EXPECT_EQ(motor.Linha(l).AliquotaICMS, QStringLiteral("12,00"));
    EXPECT_EQ(motor.Linha(l).MVAST, QStringLiteral("40,5"));
    EXPECT_EQ(motor.Linha(l).AliquotaFCPST, QStringLiteral("2"));
    EXPECT_EQ(motor.Linha(l).MotivoDesoneracao, 9);
    EXPECT_EQ(motor.ArmazenadasDe(7).at(0).TipoTributacao, QStringLiteral("Padrão"));

    // Saving: CST 060 bears no ICMS, zeroed with one warning for the taxation.
    dialogos.limpar();
    // The first argument selects the stored taxation and the second is the profile's id, which is
    // written into each new row.
    const auto linhas = motor.PreencheLinhasModelo(7, 33);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("A alíquota e a base de ICMS devem ser zero para os "
                                                              "CSTs 040, 041 e 060. \rEsses campos serão zerados.")));
    ASSERT_EQ(linhas->Count(), 2);
    // SP comes first because the model rows follow the order of loading, unlike rows stored from
    // the grid.
    const TPerfilimposto_tributacao_uf* m = linhas->GetItem(0);
    EXPECT_EQ(m->GetId_perfilimposto(), 33);
    EXPECT_EQ(m->GetId_perfilimposto_tributacao(), 7);
    EXPECT_EQ(m->GetCfop(), QStringLiteral("5405"));
    // The rate of 12 and the base of 100 both become 0. The MVA checked below keeps its 40.5, as
    // the zeroing touches just the ICMS rate and base.
    EXPECT_EQ(m->GetAliqicms(), 0);
    EXPECT_EQ(m->GetBaseicms(), 0);
    EXPECT_EQ(m->GetMvaicmsst(), 40.5);
    EXPECT_EQ(m->GetMotivoDesoneracao(), 9);
    // CST 000 is not among the CSTs to be zeroed, so MG keeps its 18.
    EXPECT_EQ(linhas->GetItem(1)->GetAliqicms(), 18);

    // Deleting a taxation takes its rows and leaves the other's.
    motor.ExcluiTributacao(7);
    EXPECT_THAT(motor.ArmazenadasDe(7), IsEmpty());
    EXPECT_EQ(motor.ArmazenadasDe(8).size(), 2);
    motor.LimparGrade();
    // The row number found before the clearing is still valid: LimparGrade empties the cells but
    // keeps the states in place.
    EXPECT_EQ(motor.Linha(l).CST, QString());
    EXPECT_EQ(motor.Linha(l).MotivoDesoneracao, 0);
}

}  // namespace

}  // namespace teste_registers_taxes_perfil_tributacao_uf_perfil_test
