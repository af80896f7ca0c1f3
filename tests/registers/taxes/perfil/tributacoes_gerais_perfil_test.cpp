// The IPI, PIS and COFINS settings of a tax profile's taxation without their
// panel: the rate-against-code checks of each direction, the CST ranges, the
// IPI code made whole and looked up, the S.T. boxes, the whole group's check
// on confirmation, and the filling from and into the taxation model.
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "registers/taxes/perfil/tributacoes_gerais_perfil.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_perfil_tributacoes_gerais_perfil_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Stands in for the panel: it keeps the numbers, the CST IPI list and the combo's key in plain
// members, so a test can set a field and read back what the engine left there. Texts, focus,
// enabled and visible states come from the base class, which is given the panel's control names.
class VisaoGerais : public VisaoControlesFalsa<IVisaoTributacoesGerais> {
public:
    VisaoGerais() : VisaoControlesFalsa<IVisaoTributacoesGerais>(controlesTributacoesGerais::Nomes) {}
    // The comma runs Confere on the name first, then reads the hash. A control whose number was
    // never set reads as 0.0, so an untouched rate and a rate of zero look the same to a test.
    double Valor(const QString& C) const override { return Confere(C), valores.value(C); }
    void DefinirValor(const QString& C, double V) override
    {
        Confere(C);
        valores[C] = V;
    }
    void DefinirListaCSTIPI(const QList<QPair<QString, QString>>& L) override { lista = L; }
    void DefinirChaveCSTIPI(const QString& Codigo) override { chave = Codigo; }
    // Resolves the key against the loaded list, as a combo would, and gives an empty text when no
    // code matches. A test that expects a description therefore proves two things at once: the
    // list was loaded and the key was set.
    QString DescricaoCSTIPI() const override
    {
        for (const auto& [codigo, descricao] : lista)
            if (codigo == chave)
                return descricao;
        return {};
    }
    void AbrirListaCSTIPI() override { ++listasAbertas; }
    void MostrarAbaTributacoes() override { ++abas; }

    QHash<QString, double> valores;
    QList<QPair<QString, QString>> lista;
    QString chave;
    int listasAbertas = 0;
    int abas = 0;
};

class TributacoesGerais : public TesteComBanco {
protected:
    // The two codes must be in the table before CarregaCSTsIPI reads it, and the context is in
    // place before that first call on the engine. 02 stands for a code without taxation and 50 for
    // a taxed one.
    void SetUp() override
    {
        banco.executar("DELETE FROM CST_IPI");
        banco.executar("DELETE FROM CST_IPI");  // the test's own codes only
        banco.executar("INSERT INTO CST_IPI (CODCSTIPI, DESCRICAO) VALUES ('02', 'ENTRADA ISENTA')");
        banco.executar("INSERT INTO CST_IPI (CODCSTIPI, DESCRICAO) VALUES ('50', 'SAIDA TRIBUTADA')");
        ctx.ModoPerfil = 1;
        ctx.ModoTributacao = 1;
        ctx.Regime = QStringLiteral("R");
        // The engine gets a function, not a value: each call returns ctx as it stands at that
        // moment. That is why tests can change the regime or the marks halfway through and see the
        // next check follow.
        motor.DefinirContexto([this] { return ctx; });
        motor.CarregaCSTsIPI();
    }
    // Writes straight into the fake's texts, so no exit, change or click handler runs; a test
    // calls the handler itself afterwards. Check boxes go through here as well, with "S" for
    // checked and "N" for unchecked.
    void define(const char* Controle, const char* Texto)
    {
        visao.textos[QLatin1String(Controle)] = QLatin1String(Texto);
    }
    // An integer such as 10 converts to double here, but a literal 0 would be ambiguous, since it
    // also converts to a null const char* of the other overload. Write 0.0 for a zero rate.
    void define(const char* Controle, double Valor) { visao.valores[QLatin1String(Controle)] = Valor; }
    QString texto(const char* Controle) const { return visao.textos.value(QLatin1String(Controle)); }
    // A whole group that passes: IPI 50 at 10%, exit codes 01 at their rates.
    void grupoValido()
    {
        define("edtAliqIPI", 10);
        define("edtCodCSTIPI", "50");
        define("edtCSTPISSaida", "01");
        define("edtAliqPisSaida", 1.65);
        define("edtCSTCofinsSaida", "01");
        define("edtAliqCofinsSaida", 7.6);
    }

    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    TContextoTributacaoPerfil ctx;
    VisaoGerais visao;
    // Declared after visao because it holds a pointer to it: members are built in order and
    // destroyed in reverse, so the view exists for as long as the engine does.
    TTributacoesGeraisPerfil motor{&visao};
};

// The rate against the code, for each direction and label.
TEST_F(TributacoesGerais, TheRateMustAgreeWithTheCodeOfItsDirection)
{
    const QString zerada = QStringLiteral("mas está com a alíquota zerada.");
    const QString maior = QStringLiteral("mas está com a alíquota maior que zero.");
    // One row is one pair of code and rate with the exact dialogue it must raise. For exit, 01
    // wants a rate above zero while 06 and 04 want zero; for entry, 50 wants a rate and 70 wants
    // none. The line break inside the messages is part of the expectation and differs: \r for
    // exit, \r\n for entry.
    struct Caso {
        bool entrada;
        const char* cst;
        double aliquota;
        QString mensagem;  // empty: passes
    } casos[] = {
        {false, "49", 0.0, {}},
        {false, "01", 1.65, {}},
        {false, "06", 0, {}},
        {false, "01", 0, QStringLiteral("O código CST \"01\" informado para PIS de saída é tributável, \r") + zerada},
        {false, "06", 1.65,
         QStringLiteral("O código CST \"06\" informado para PIS de saída é tributável a alíquota zero, \r") + maior},
        {false, "04", 1,
         QStringLiteral("O código CST \"04\" informado para PIS de saída não é tributável, \r") + maior},
        {false, "00", 0, QStringLiteral("CST de PIS de saída não permitido.")},
        {false, "", 1, QStringLiteral("Informe o CST de PIS de saída não cumulativo.")},
        {false, "01", -1, QStringLiteral("Alíquota de PIS de saída não pode ser menor que zero.")},
        {true, "50", 1.65, {}},
        {true, "70", 0, {}},
        {true, "50", 0,
         QStringLiteral("O código CST \"50\" informado para PIS de entrada é suposto a gerar crédito, \r\n") + zerada},
        {true, "70", 1,
         QStringLiteral("O código CST \"70\" informado para PIS de entrada não é suposto a gerar crédito,\r\n") +
             maior},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.entrada << c.cst << " " << c.aliquota);
        dialogos.limpar();
        // The names are hash keys and case counts: the exit rate is spelled edtAliqPisSaida, the
        // entry rate edtAliqPISEntrada. A key with the wrong case would read back as 0 instead of
        // the rate just set.
        const char* cst = c.entrada ? "edtCSTPISEntrada" : "edtCSTPISSaida";
        const char* aliq = c.entrada ? "edtAliqPISEntrada" : "edtAliqPisSaida";
        define(cst, c.cst);
        define(aliq, c.aliquota);
        // The expected result comes from the message column: an empty message means the pair is
        // accepted and no dialogue appears, anything else means false and exactly that one
        // dialogue.
        EXPECT_EQ(motor.FValidaCSTAliquota(QLatin1String(cst), QLatin1String(aliq), c.entrada, QStringLiteral("PIS")),
                  c.mensagem.isEmpty());
        EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
    }
    // A negative rate is zeroed, with the rate focused.
    EXPECT_EQ(visao.valores.value(QStringLiteral("edtAliqPISEntrada")), 1);
    // The table's last row, 70 at rate 1, was refused yet its 1 is still in the field, so a
    // mismatch leaves the rate as typed. Only the negative one is replaced: -2 becomes 0.
    define("edtAliqCofinsEntrada", -2);
    define("edtCSTCofinsEntrada", "50");
    EXPECT_FALSE(motor.FValidaCSTAliquota(QStringLiteral("edtCSTCofinsEntrada"), QStringLiteral("edtAliqCofinsEntrada"),
                                          true, QStringLiteral("Cofins")));
    EXPECT_EQ(visao.valores.value(QStringLiteral("edtAliqCofinsEntrada")), 0);
    EXPECT_EQ(visao.foco, QStringLiteral("edtAliqCofinsEntrada"));
}

// 10 is refused as an exit code and 57 as an entry code. The refusal happens on leaving the field,
// before any rate is looked at, and the field is emptied.
TEST_F(TributacoesGerais, ACodeOutsideItsDirectionsRangeIsClearedWithItsMessage)
{
    define("edtCSTPISSaida", "10");
    EXPECT_FALSE(motor.edtCSTPISSaidaExit());
    define("edtCSTCofinsEntrada", "57");
    EXPECT_FALSE(motor.edtCSTCofinsEntradaExit());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Favor preencher um CST PIS de SAÍDA válido.\rEm caso de dúvida, entre em "
                                           "contato com sua contabilidade."),
                            QStringLiteral("Favor preencher um CST Cofins de ENTRADA válido.\rEm caso de dúvida, entre "
                                           "em contato com sua contabilidade.")));
    EXPECT_EQ(texto("edtCSTPISSaida"), QString());
    EXPECT_EQ(texto("edtCSTCofinsEntrada"), QString());
    // The fake keeps a single focus, so this shows where the second refusal put it: back on the
    // field that was just cleared.
    EXPECT_EQ(visao.foco, QStringLiteral("edtCSTCofinsEntrada"));
}

TEST_F(TributacoesGerais, TheIPICodeIsMadeWholeAndLookedUp)
{
    // The column fica is what the code field holds afterwards. "2" turns into "02" and stays so
    // even when the rate of 5 is refused, while "9", which is not in the table, is wiped. For a
    // blank code the rate picks the message: 5 gives the one about blanks, 0 the one about an
    // invalid code.
    struct Caso {
        const char* codigo;
        double aliquota;
        const char* fica;
        QString mensagem;
    } casos[] = {
        {"2", 5, "02",
         QStringLiteral("CST IPI informado não tem tributação, mas foi informado valor para alíquota de IPI.\rAltere o "
                        "CST ou remova a alíquota de IPI.")},
        {"2", 0, "02", {}},
        {"50", 5, "50", {}},
        {"9", 0, "", QStringLiteral("CST IPI não cadastrado.")},
        {"", 5, "", QStringLiteral("Código do CST IPI não pode ficar em branco.")},
        {"", 0, "", QStringLiteral("CST IPI inválido.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        dialogos.limpar();
        define("edtCodCSTIPI", c.codigo);
        define("edtAliqIPI", c.aliquota);
        EXPECT_EQ(motor.edtCodCSTIPIExit(), c.mensagem.isEmpty());
        EXPECT_EQ(texto("edtCodCSTIPI"), QLatin1String(c.fica));
        EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
    }
    // One value just outside each end of 0 to 100. The dialogues are not cleared after the loop
    // above, so its last message comes first in the list checked next.
    for (double aliquota : {-1.0, 101.0}) {
        define("edtAliqIPI", aliquota);
        EXPECT_FALSE(motor.edtAliqIPIExit());
    }
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("CST IPI inválido."),
                                               QStringLiteral("Alíquota IPI não pode ser menor 0%."),
                                               QStringLiteral("Alíquota IPI não pode ser maior que 100%.")));
    EXPECT_EQ(visao.foco, QStringLiteral("edtAliqIPI"));

    // The combo follows the code, and a chosen entry goes into the code.
    define("edtCodCSTIPI", "50");
    motor.edtCodCSTIPIChange();
    EXPECT_EQ(visao.DescricaoCSTIPI(), QStringLiteral("SAIDA TRIBUTADA"));
    // Imitates a user's pick: the combo already shows the new key when the click handler receives
    // it. The text field still holds 50, so reading 02 from it proves the handler wrote it.
    visao.chave = QStringLiteral("02");
    motor.cmbCSTIPIClick(QStringLiteral("02"));
    EXPECT_EQ(texto("edtCodCSTIPI"), QStringLiteral("02"));
}

TEST_F(TributacoesGerais, AnSTBoxPutsCode99AndLocksUncheckedItEmptiesAndUnlocks)
{
    // A rate other than zero goes in first; without it the zeroing checked below would pass even
    // if the click did nothing to the rate.
    define("edtAliqPisSaida", 1.65);
    define("chkSTPISSaida", "S");
    motor.chkSTPISSaidaClick();
    EXPECT_EQ(texto("edtCSTPISSaida"), QStringLiteral("99"));
    EXPECT_EQ(visao.Valor(QStringLiteral("edtAliqPisSaida")), 0);
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("edtCSTPISSaida")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("edtAliqPisSaida")));
    // Unchecking does not leave the 99 behind: the code ends up empty and both fields open again,
    // so the user has to type a code.
    define("chkSTPISSaida", "N");
    motor.chkSTPISSaidaClick();
    EXPECT_EQ(texto("edtCSTPISSaida"), QString());
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("edtCSTPISSaida")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("edtAliqPisSaida")));
}

TEST_F(TributacoesGerais, TheConfirmationChecksTheEntriesOnlyWithAnEntryKindMarked)
{
    grupoValido();
    define("edtCSTPISEntrada", "50");  // a credit code without a rate
    int classificacao = 0;
    // Counts its calls and returns true each time, since the counter is above zero after the first
    // increment. One confirmation must ask the host exactly once.
    motor.ValidaClassificacaoSegmento = [&] { return ++classificacao > 0; };
    EXPECT_TRUE(motor.FValidaTributacao());
    EXPECT_EQ(classificacao, 1);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // Nothing in the fields changes here. The entry code 50 with rate 0 was there during the
    // accepted run too; marking the entry operation is what makes it count.
    ctx.OperacaoEntrada = true;
    EXPECT_FALSE(motor.FValidaTributacao());
    EXPECT_TRUE(motor.FalhaImposto());
    EXPECT_GE(visao.abas, 1);
    ASSERT_FALSE(dialogos.textos().isEmpty());

    // The host's own checks come first and stop the rest.
    dialogos.limpar();
    motor.ValidaClassificacaoSegmento = [] { return false; };
    EXPECT_FALSE(motor.FValidaTributacao());
    // The faulty entry pair is still in place and the entry kind still marked, so the silence
    // shows that the group's own checks were not reached.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(TributacoesGerais, BlankExitCodesAreRequiredOnlyOutsideTheSimples)
{
    define("edtAliqIPI", 0.0);
    define("edtCodCSTIPI", "50");
    // The PIS and COFINS exit codes are both left blank. With regime S the group passes even with
    // a branch marked; the same fields under R are refused.
    ctx.Regime = QStringLiteral("S");
    ctx.FilialMarcada = true;
    EXPECT_TRUE(motor.FValidaTributacao());
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    ctx.Regime = QStringLiteral("R");
    EXPECT_FALSE(motor.FValidaTributacao());
    // COFINS is blank as well, yet only PIS is reported: the check stops at the first refusal and
    // leaves the focus there.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("CST PIS de saída não pode ficar em branco.")));
    EXPECT_EQ(visao.foco, QStringLiteral("edtCSTPISSaida"));

    // No branch marked: a blank PIS passes while COFINS is blank too.
    dialogos.limpar();
    ctx.FilialMarcada = false;
    EXPECT_TRUE(motor.FValidaPisSaida(true, false, false));
    // With 01 in COFINS, the blank PIS that passed a moment ago is refused: without a marked
    // branch the two may be blank together, but not one alone.
    define("edtCSTCofinsSaida", "01");
    EXPECT_FALSE(motor.FValidaPisSaida(true, false, false));
}

TEST_F(TributacoesGerais, TheTaxationModelFillsTheControlsAndIsFilledBack)
{
    // PIS carries the S.T. mark with 99 and COFINS does not, so the filling has to lock one pair
    // of exit fields and leave the other open. The values differ between fields so that a swapped
    // one would show.
    TPerfilimposto_tributacao t;
    t.SetAliqipi(10);
    t.SetCstipi(QStringLiteral("50"));
    t.SetStpis(1);
    t.SetCstpis(QStringLiteral("99"));
    t.SetStcofins(0);
    t.SetCstcofins(QStringLiteral("01"));
    t.SetAliqcofins(7.6);
    t.SetCstpisEntrada(QStringLiteral("50"));
    t.SetAliqpisEntrada(1.65);
    t.SetStcofinsEntrada(1);
    t.SetBloquearAlteracaoEmissaoNF(true);
    t.SetAlteraValorTagICMSUFDest(true);
    ctx.ModoTributacao = 2;
    motor.PreencheControles(t);
    EXPECT_EQ(texto("chkSTPISSaida"), QStringLiteral("S"));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("edtCSTPISSaida")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("edtCSTCofinsSaida")));
    EXPECT_EQ(visao.DescricaoCSTIPI(), QStringLiteral("SAIDA TRIBUTADA"));

    // A fresh model, so whatever is read from it came through the controls and not from t. The
    // rates can be compared exactly because they are carried over without arithmetic.
    TPerfilimposto_tributacao volta;
    motor.PreencheModelo(volta);
    EXPECT_EQ(volta.GetAliqipi(), 10);
    EXPECT_EQ(volta.GetCstipi(), QStringLiteral("50"));
    EXPECT_EQ(volta.GetStpis(), 1);
    EXPECT_EQ(volta.GetCstcofins(), QStringLiteral("01"));
    EXPECT_EQ(volta.GetAliqcofins(), 7.6);
    EXPECT_EQ(volta.GetAliqpisEntrada(), 1.65);
    EXPECT_EQ(volta.GetStcofinsEntrada(), 1);
    EXPECT_TRUE(volta.GetBloquearAlteracaoEmissaoNF());
    EXPECT_TRUE(volta.GetAlteraValorTagICMSUFDest());

    // Clearing: boxes unchecked, codes empty, rates 0; hiding the ICMSUFDest
    // box unchecks it.
    motor.Limpar();
    EXPECT_EQ(texto("chkSTPISSaida"), QStringLiteral("N"));
    EXPECT_EQ(texto("edtCSTCofinsSaida"), QString());
    EXPECT_EQ(visao.Valor(QStringLiteral("edtAliqIPI")), 0);
    EXPECT_EQ(visao.chave, QString());
    // The box is checked again first, because Limpar has just run and the hiding needs something
    // to undo. The help button goes out of sight together with the box.
    define("chkAlteraValorTagICMSUFDest", "S");
    motor.MostrarICMSUFDest(false);
    EXPECT_FALSE(visao.Visivel(QStringLiteral("btnAjuda")));
    EXPECT_EQ(texto("chkAlteraValorTagICMSUFDest"), QStringLiteral("N"));
}

}  // namespace

}  // namespace teste_registers_taxes_perfil_tributacoes_gerais_perfil_test
