/*
 * Checks the bank deposit page of the closing: which codes it accepts, how its lists narrow, when
 * it opens and how its amount enters the value paid. One fixture writes banks, agencies, an
 * account and the movement type. Tests of the fields work on an engine without a sale, made by
 * semVenda(), while DepositoNaVenda adds a sale and cash so that the money boxes hold real totals.
 * Tests type into the view's texts, call the event methods of the page by hand, and then compare
 * texts, lists, focus, page and dialogs. The confirmed amount is kept in the closing's state,
 * which lets a second confirmation replace it.
 */
#include "fechamento_teste.h"

#include "sales/closing/deposito_pdv_enc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace depositoPdvEncTeste {

using Mensagem = DialogosRoteirizados::Mensagem;

// Kind, text and title are compared together, so a right text shown as another kind of dialog, or
// under another title, still fails.
Mensagem alertaDeposito(const QString& Texto)
{
    return Mensagem(TipoMensagem::Alerta, Texto, u"Alerta"_s);
}

// Banks 0001 (agency 00012 with account 12345-6 of branch "01", reduced
// code 77) and 0002 (agency 00099, no account); the deposits' movement
// type "010" is a credit.
class DepositoPDVEncTeste : public FechamentoTeste {
protected:
    // The names are chosen so that BANCO DOIS sorts before BANCO UM, the reverse of their codes; a
    // list ordered by name can then be told from one ordered by code. The movement type is
    // configured here so that the page can open, and the tests on a bad setting overwrite it.
    void SetUp() override
    {
        FechamentoTeste::SetUp();
        banco.executar(u"INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO UM')"_s);
        banco.executar(u"INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0002', 'BANCO DOIS')"_s);
        banco.executar(u"INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0001', '00012', 'CENTRO')"_s);
        banco.executar(u"INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0002', '00099', 'NORTE')"_s);
        banco.executar(u"INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CONTAREDU, CODEMPRESA) "
                       "VALUES ('0001', '00012', '12345-6', 77, '01')"_s);
        banco.executar(u"INSERT INTO TIPOLAN (CODIGO, DESCRICAO, TIPO) VALUES ('010', 'DEPOSITO', 'C')"_s);
        parametro(u"PARAFAT"_s, u"TIPOLANDEPOSITOPDV"_s, u"'010'"_s);
    }
    // The closing's engine over a counter screen, without a sale.
    void semVenda()
    {
        // cria() has to come first, because the closing's engine is built over *motor.
        cria();
        enc = std::make_unique<TMotorPDVEnc>(visaoEnc, *motor);
    }
    // Goes through enc, so it may be called only after semVenda() or venda() has built the
    // closing.
    TDepositoPDVEnc& dep() { return enc->Deposito(); }
    void escreve(const char* Controle, const QString& Texto) { visaoEnc.textos[QString::fromLatin1(Controle)] = Texto; }
    QString texto(const char* Controle) const { return visaoEnc.textos.value(QString::fromLatin1(Controle)); }
    // Gives the codes in the order the list shows them and drops the descriptions. A list that was
    // never filled reads as empty, the same as one filled with no rows.
    QStringList codigos(const char* Lista) const
    {
        QStringList l;
        for (const auto& [codigo, descricao] : visaoEnc.listas.value(QString::fromLatin1(Lista)))
            l << codigo;
        return l;
    }
};

// --- the checks of the bank, agency, account and document

struct CasoCheck {
    const char* nome;
    // A pointer to a member lets one test body run the checks of all four fields; it is called on
    // dep() with the .* operator.
    bool (TDepositoPDVEnc::*check)();
    const char* campo;
    const char* digitado;
    bool okComFoco;         // the clerk is on the OK button
    bool aceito;
    const char* depois;     // the field's text afterwards
    const char* mensagem;   // "" none
    const char* foco;       // "" not moved
};

class ChecagemDeposito : public DepositoPDVEncTeste, public ::testing::WithParamInterface<CasoCheck> {};

// A valid bank and agency are typed first and the field under test is then overwritten, so the
// agency is checked against bank 0001 and the account against both codes.
TEST_P(ChecagemDeposito, AcceptsPadsOrRefuses)
{
    const CasoCheck& c = GetParam();
    semVenda();
    escreve("CodBancoDep", u"0001"_s);
    escreve("CodAgenDep", u"00012"_s);
    escreve(c.campo, QString::fromLatin1(c.digitado));
    if (c.okComFoco)
        visaoEnc.Focar(u"BtOkDeposito"_s);
    // Clears the focus moves made while setting up, so that what remains was done by the check
    // itself.
    visaoEnc.focos.clear();

    EXPECT_EQ((dep().*c.check)(), c.aceito);
    EXPECT_EQ(texto(c.campo), QString::fromUtf8(c.depois));
    // An empty string in the case means that nothing is expected, and the else branch then demands
    // that no dialog appeared, so an extra alert cannot pass unnoticed. The focus below is treated
    // the same way.
    if (*c.mensagem)
        EXPECT_THAT(dialogos.mensagens(), ElementsAre(alertaDeposito(QString::fromUtf8(c.mensagem))));
    else
        EXPECT_THAT(dialogos.mensagens(), IsEmpty());
    if (*c.foco)
        EXPECT_EQ(visaoEnc.focos, QStringList{QString::fromLatin1(c.foco)});
    else
        EXPECT_THAT(visaoEnc.focos, IsEmpty());
}

// Codes are padded with zeros, the bank to four digits ("1" to 0001) and the agency to five ("12"
// to 00012), but an account must match as typed: without its dash it is unknown. An accepted bank,
// agency or account moves the focus on, though not when the clerk is on OK, as the second case
// shows. A refusal blanks the field and brings the focus back. An empty bank may be left but not
// confirmed, while an empty document number is refused either way. Agency 99 exists, but under
// bank 0002.
INSTANTIATE_TEST_SUITE_P(
    Casos, ChecagemDeposito,
    ::testing::Values(
        CasoCheck{"BancoCompletado", &TDepositoPDVEnc::CodBancoDepExit2, "CodBancoDep", "1", false, true, "0001", "",
                  "CodAgenDep"},
        CasoCheck{"BancoComOkNaoMoveFoco", &TDepositoPDVEnc::CodBancoDepExit2, "CodBancoDep", "1", true, true, "0001",
                  "", ""},
        CasoCheck{"BancoDesconhecido", &TDepositoPDVEnc::CodBancoDepExit2, "CodBancoDep", "9", false, false, "",
                  "Código não cadastrado.", "CodBancoDep"},
        CasoCheck{"BancoVazioSaindo", &TDepositoPDVEnc::CodBancoDepExit2, "CodBancoDep", "", false, true, "", "", ""},
        CasoCheck{"BancoVazioNoOk", &TDepositoPDVEnc::CodBancoDepExit2, "CodBancoDep", "", true, false, "",
                  "Banco não pode ficar em branco.", "CodBancoDep"},
        CasoCheck{"AgenciaCompletada", &TDepositoPDVEnc::CodAgenDepExit2, "CodAgenDep", "12", false, true, "00012",
                  "", "ContaDep"},
        CasoCheck{"AgenciaDeOutroBanco", &TDepositoPDVEnc::CodAgenDepExit2, "CodAgenDep", "99", false, false, "",
                  "Agência não cadastrada para este banco.", "CodAgenDep"},
        CasoCheck{"AgenciaVaziaNoOk", &TDepositoPDVEnc::CodAgenDepExit2, "CodAgenDep", "", true, false, "",
                  "Agência não pode ficar em branco.", "CodAgenDep"},
        CasoCheck{"ContaComoDigitada", &TDepositoPDVEnc::ContaDepExit2, "ContaDep", "12345-6", false, true,
                  "12345-6", "", "NumDoc"},
        CasoCheck{"ContaDesconhecida", &TDepositoPDVEnc::ContaDepExit2, "ContaDep", "123456", false, false, "",
                  "Conta não cadastrada.", "ContaDep"},
        CasoCheck{"ContaVaziaNoOk", &TDepositoPDVEnc::ContaDepExit2, "ContaDep", "", true, false, "",
                  "Conta não pode ficar em branco.", "ContaDep"},
        CasoCheck{"DocumentoVazio", &TDepositoPDVEnc::NumDocExit2, "NumDoc", "", false, false, "",
                  "O número do documento não pode ficar em branco.", "NumDoc"},
        CasoCheck{"DocumentoInformado", &TDepositoPDVEnc::NumDocExit2, "NumDoc", "DOC1", false, true, "DOC1", "",
                  ""}),
    [](const auto& i) { return std::string(i.param.nome); });

// Follows one clerk through the page, each step starting from the codes and lists the last one
// left. The order of the calls matters.
TEST_F(DepositoPDVEncTeste, ExitsCheckOnlyWithEnterAndTheListsFollowTheCodesTyped)
{
    semVenda();
    escreve("CodBancoDep", u"1"_s);
    // No Enter has been recorded yet, so leaving the field neither pads the code nor fills the
    // agency list.
    dep().CodBancoDepExit();
    EXPECT_EQ(texto("CodBancoDep"), u"1"_s);
    EXPECT_THAT(codigos("MostraAgenciaDep"), IsEmpty());

    // 13 is the key code of Enter. It stays recorded for the rest of the test, so the later exit
    // from the agency is checked as well.
    enc->Estado().UltimaTecla = 13;
    dep().CodBancoDepExit();
    EXPECT_EQ(texto("CodBancoDep"), u"0001"_s);
    EXPECT_EQ(texto("MostraBancoDep"), u"0001"_s);
    EXPECT_EQ(codigos("MostraAgenciaDep"), QStringList{u"00012"_s});

    // Typing in the bank again lifts the narrowing of both lists.
    dep().CodBancoDepChange();
    EXPECT_EQ(codigos("MostraAgenciaDep"), (QStringList{u"00012"_s, u"00099"_s}));
    EXPECT_EQ(codigos("MostraContaDep"), QStringList{u"12345-6"_s});

    // An agency chosen in its list narrowed to the bank, then the accounts.
    escreve("CodBancoDep", u"0002"_s);
    // Opening the list narrows it by the bank code now in the field, without that field having
    // been left: only 00099 belongs to bank 0002.
    dep().MostraAgenciaDepDropDown();
    EXPECT_EQ(codigos("MostraAgenciaDep"), QStringList{u"00099"_s});
    escreve("MostraAgenciaDep", u"00099"_s);
    dep().MostraAgenciaDepClick();
    EXPECT_EQ(texto("CodAgenDep"), u"00099"_s);
    // Bank 0002 has no account, so the list of accounts ends up empty. That is not an error, and
    // no dialog is shown.
    dep().CodAgenDepExit();
    EXPECT_THAT(codigos("MostraContaDep"), IsEmpty());
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());

    // Enter into a lookup over an empty code drops it down.
    escreve("ContaDep", {});
    // The result says whether the list should drop down. Only an empty code matters: "1" is no
    // registered account, yet it keeps the list closed.
    EXPECT_TRUE(dep().MostraContaDepEnter());
    escreve("ContaDep", u"1"_s);
    EXPECT_FALSE(dep().MostraContaDepEnter());
}

// The three typed codes together pick the account row, which gives the branch and the reduced
// code. C comes from elsewhere: the type of movement 010, the one configured for deposits.
TEST_F(DepositoPDVEncTeste, TheChosenAccountGivesTheBankRowItsBranchReducedCodeAndDebitOrCredit)
{
    semVenda();
    escreve("CodBancoDep", u"0001"_s);
    escreve("CodAgenDep", u"00012"_s);
    escreve("ContaDep", u"12345-6"_s);
    const TDepositoPDVEnc::TConta conta = dep().ContaEscolhida();
    EXPECT_EQ(conta.CodEmpresa, u"01"_s);
    EXPECT_EQ(conta.ContaRedu, u"77"_s);
    EXPECT_EQ(conta.DC, u"C"_s);
}

// tipoLan goes into the SQL as written, so NULL stands without quotes and the code 099 brings its
// own.
struct CasoTipoLan {
    const char* nome;
    const char* tipoLan;  // PARAFAT.TIPOLANDEPOSITOPDV
    const char* mensagem;
};

class TipoLanDeposito : public DepositoPDVEncTeste, public ::testing::WithParamInterface<CasoTipoLan> {};

TEST_P(TipoLanDeposito, F11IsRefusedAndThePageStaysHidden)
{
    // Replaces the '010' set by the fixture before the engine is built and the button pressed.
    parametro(u"PARAFAT"_s, u"TIPOLANDEPOSITOPDV"_s, QString::fromLatin1(GetParam().tipoLan));
    semVenda();
    dep().BtDepositoClick();
    EXPECT_THAT(dialogos.mensagens(), ElementsAre(alertaDeposito(QString::fromUtf8(GetParam().mensagem))));
    EXPECT_NE(visaoEnc.pagina, u"TabDeposito"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TipoLanDeposito,
    ::testing::Values(CasoTipoLan{"NaoConfigurado", "NULL",
                                  "O tipo de lançamento não está configurado para depósito. Favor configurar na "
                                  "opção de configuração do PDV."},
                      CasoTipoLan{"NaoEncontrado", "'099'",
                                  "O tipo de lançamento que está configurado para depósito não foi encontrado, "
                                  "favor configurar novamente."}),
    [](const auto& i) { return std::string(i.param.nome); });

// --- on the closing's money boxes

class DepositoNaVenda : public DepositoPDVEncTeste {
protected:
    // Makes the counter screen only; the closing itself comes with venda(), so dep() cannot be
    // used before that.
    void SetUp() override
    {
        DepositoPDVEncTeste::SetUp();
        cria();
    }
    // A sale of 200,00 with 50,00 of cash, the deposit page opened.
    void abre()
    {
        // Dialogs raised while selling and paying are cleared before the page is opened, so the
        // tests see only those of the deposit.
        venda({{u"000001"_s, u"20"_s}});
        dinheiro(50);
        dialogos.limpar();
        dep().BtDepositoClick();
    }
    // Bank and agency are typed short on purpose: the OK button has to run the same checks as
    // leaving the fields, and complete them to 0001 and 00012.
    void preenche(double Valor)
    {
        escreve("CodBancoDep", u"1"_s);
        escreve("CodAgenDep", u"12"_s);
        escreve("ContaDep", u"12345-6"_s);
        escreve("NumDoc", u"DOC1"_s);
        enc->DefinirValor(u"ValorDeposito"_s, Valor);
    }
};

TEST_F(DepositoNaVenda, F11OpensThePageWithWhatIsLeftToPay)
{
    abre();
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());
    EXPECT_EQ(visaoEnc.pagina, u"TabDeposito"_s);
    EXPECT_EQ(visaoEnc.foco, u"CodBancoDep"_s);
    // 200 of sale less 50 of cash leaves 150, proposed as the deposit's amount.
    EXPECT_DOUBLE_EQ(enc->Valor(u"ValorDeposito"_s), 150);
    EXPECT_EQ(texto("Historico"), u"REF. PAGAMENTO VIA BANCO "_s);
    // The banks by name; agencies and accounts wait for the codes above them.
    EXPECT_EQ(codigos("MostraBancoDep"), (QStringList{u"0002"_s, u"0001"_s}));
    EXPECT_THAT(codigos("MostraAgenciaDep"), IsEmpty());
}

// Six units make 60 and the cash is exactly 60: being equal is enough to refuse the page, since
// nothing is left to pay.
TEST_F(DepositoNaVenda, F11WithTheSalePaidIsRefused)
{
    venda({{u"000001"_s, u"6"_s}});
    dinheiro(60);
    dialogos.limpar();
    dep().BtDepositoClick();
    EXPECT_THAT(dialogos.mensagens(), ElementsAre(alertaDeposito(u"Valor pago maior ou igual ao total da venda."_s)));
    EXPECT_NE(visaoEnc.pagina, u"TabDeposito"_s);
}

// The value paid goes 50 + 100 = 150, then 50 + 80 = 130 and not 230, because the earlier deposit
// is taken out before the new one counts. Cancelling brings it back to the 50 of cash.
TEST_F(DepositoNaVenda, ConfirmingAgainReplacesTheAmountAndCancellingTakesItOut)
{
    abre();
    preenche(100);
    dep().BtOkDepositoClick();
    ASSERT_THAT(dialogos.mensagens(), IsEmpty());
    EXPECT_EQ(texto("CodBancoDep"), u"0001"_s);
    EXPECT_EQ(texto("CodAgenDep"), u"00012"_s);
    EXPECT_TRUE(enc->Estado().DepositoInformado);
    EXPECT_DOUBLE_EQ(enc->Valor(u"ValorPago"_s), 150);
    EXPECT_EQ(visaoEnc.pagina, u"TabEncerra"_s);
    EXPECT_EQ(visaoEnc.foco, u"Entrada"_s);
    EXPECT_TRUE(visaoEnc.Visivel(u"TabDeposito"_s));

    // The bank, agency, account and document are not typed again; they are still there from the
    // first confirmation, and only the amount changes.
    dep().BtDepositoClick();
    enc->DefinirValor(u"ValorDeposito"_s, 80);
    dep().BtOkDepositoClick();
    EXPECT_DOUBLE_EQ(enc->Valor(u"ValorPago"_s), 130);
    EXPECT_DOUBLE_EQ(enc->Estado().ValorDepositoInformado, 80);

    // Cancelling also empties the codes and hides the page, which stays visible after a
    // confirmation so that the clerk can return to it.
    dep().BtCancelarDepositoClick();
    EXPECT_DOUBLE_EQ(enc->Valor(u"ValorPago"_s), 50);
    EXPECT_FALSE(enc->Estado().DepositoInformado);
    EXPECT_DOUBLE_EQ(enc->Estado().ValorDepositoInformado, 0);
    EXPECT_TRUE(texto("CodBancoDep").isEmpty());
    EXPECT_FALSE(visaoEnc.Visivel(u"TabDeposito"_s));
    EXPECT_EQ(visaoEnc.pagina, u"TabEncerra"_s);
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());
}

// preenche(0) overwrites the 150 proposed on opening. The other fields are valid, so the amount is
// the only reason for the refusal.
TEST_F(DepositoNaVenda, OkRefusesANilAmountAndCountsNothing)
{
    abre();
    preenche(0);
    dep().BtOkDepositoClick();
    EXPECT_THAT(dialogos.mensagens(), ElementsAre(alertaDeposito(u"Valor do depósito deve ser maior que zero."_s)));
    EXPECT_FALSE(enc->Estado().DepositoInformado);
    EXPECT_DOUBLE_EQ(enc->Valor(u"ValorPago"_s), 50);
}

}  // namespace depositoPdvEncTeste
