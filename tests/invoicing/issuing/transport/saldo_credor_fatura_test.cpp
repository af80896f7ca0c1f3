// Credit-reversal invoices on the issuing form: the credit-balance option,
// its legal texts and observation lines, the checks and the NF-e preview
// rule of adjustment invoices.
#include "core/texto/extenso.h"
#include "invoicing/issuing/transport/transporte_fatura.h"
#include "invoicing/issuing/motor_fatura_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_transport_saldo_credor_fatura_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Spells an amount in words with TVlrExtenso, so the tests compare the sentence around the amount
// without repeating the spelled-out wording.
QString porExtenso(double Valor)
{
    TVlrExtenso e;
    e.setValor(Valor);
    return e.Texto();
}

// A credit reversal ("C", ICMS adjustment 3) of 1500,00 on an NF-e branch.
class SaldoCredorFatura : public MotorFaturaTeste {
protected:
    // Starts every test from a valid reversal in MG with no special regime and no option chosen;
    // tests then change the state, add a regime or pick an option.
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(1);
        criaMotor();
        definirUsaNFe(*motor, true);
        entrada.cdOperc->SetTpoperacao(u"C"_s);
        entrada.cdOperc->SetNfajusteicmsst(3);
        // The form's text uses a decimal comma, while the legal text built from it shows the same
        // amount as R$1500.00.
        visao.textos[u"VlrNota"_s] = u"1500,00"_s;
        visao.textos[u"Dt_Emissao"_s] = u"19/12/2026"_s;
        estado(u"MG"_s);
    }
    // Changes every row of FILIAIS, as there is no filter. It may be called in mid-test, because
    // the next option chosen reads the state again.
    void estado(const QString& Uf) { banco.executar(u"UPDATE FILIAIS SET ESTADO = '%1'"_s.arg(Uf)); }
    void regime()
    {
        // The period from 2026-01-01 to 2027-12-31 contains the issue date 19/12/2026 set on the
        // form, which puts the regime in force for these invoices.
        banco.executar(u"INSERT INTO REGIMEESPECIAL (ID, CODEMPRESA, CODREGIMEESPECIAL, TIPO, PERIODOINICIAL, "
                       "PERIODOFINAL, EMBASAMENTOFISCAL) VALUES (1, '01', '45.000012345', 1, '2026-01-01', "
                       "'2027-12-31', 'Art. 75 RICMS')"_s);
    }
    void escolhe(int Opcao)
    {
        // The index is set before the handler is called because the handler works from the option
        // it finds selected.
        visao.indices[u"cmbSaldoCredor"_s] = Opcao;
        transporte().cmbSaldoCredorClick();
    }
    TTransporteFatura& transporte() { return motor->Transporte(); }
    // A copy of the additional-data lines at this moment, or an empty list if none were written;
    // call it again after each choice.
    QStringList dadosAdic() { return visao.linhas.value(u"DadosAdic"_s); }
};

TEST_F(SaldoCredorFatura, SemRegimeCitaAResolucaoDoEstado)
{
    // Without a regime, option 0 in MG cites the state's resolution and adds the amount in figures
    // and in words.
    escolhe(0);
    EXPECT_THAT(dialogos.textos(), IsEmpty());  // no guidance for option 0 in MG
    EXPECT_THAT(dadosAdic(),
                ElementsAre(QString(), u"Estorno de crédito - Estoque - Crédito Presumido - Art. 6 da Resolução nº "
                                       "5029/2017."_s,
                            u"Estorno de crédito presumido no valor R$1500.00 - "_s + porExtenso(1500) + u" "_s));
    EXPECT_THAT(visao.linhas.value(u"Observacao"_s),
                ElementsAre(u"NF-e de Estorno de Crédito emitida sem saldo credor"_s));
    // After the texts are written the focus moves to the invoice value, although it is already
    // filled.
    EXPECT_EQ(visao.foco, u"VlrNota"_s);

    estado(u"SP"_s);
    // The texts of option 3 replace those of option 0; if they were appended, the exact list below
    // would not match.
    escolhe(3);
    // The choice made in MG showed no dialog, so the one counted here is the guidance given in SP.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(u"Para emissão de NF-e do tipo \"Estorno de Crédito\""_s));
    EXPECT_THAT(dadosAdic(),
                ElementsAre(QString(),
                            u"Saldo credor utilizado para compensação com estorno de crédito - Estoque - Crédito "
                            "Presumido "_s,
                            u"Art. 11 da Resolução nº 4929/2016. Estorno de crédito presumido no valor R$1500.00 - "_s
                                + porExtenso(1500) + u" "_s));
    EXPECT_THAT(visao.linhas.value(u"Observacao"_s),
                ElementsAre(u"NF-e de Estorno de Crédito emitida com saldo credor igual/superior ao valor do estorno "
                            "de crédito"_s));
}

TEST_F(SaldoCredorFatura, ComRegimeEspecialSoAOpcaoZeroDaOValor)
{
    regime();
    // With a regime in force the text cites its number and legal basis instead of the resolution,
    // and for option 1 has no line with the amount.
    escolhe(1);
    EXPECT_THAT(dadosAdic(),
                ElementsAre(QString(),
                            u"Saldo  credor  utilizado  para  compensação  com  estorno de crédito - Estoque - "
                            "Crédito Presumido,"_s,
                            u"nos  termos  do  regime  especial  e-PTA nº .45.000012345"_s, u"Art. 75 RICMS"_s));
    // Option 0 also cites the regime but still ends with the amount line.
    escolhe(0);
    EXPECT_THAT(dadosAdic(),
                ElementsAre(QString(), u"Estorno de crédito - Estoque - Crédito Presumido, nos termos do regime "_s,
                            u"especial e-PTA nº 45.000012345 Art. 75 RICMS"_s,
                            u"Estorno de crédito presumido no valor R$1500.00 - "_s + porExtenso(1500) + u" "_s));
    // With a regime in force the balance is confirmed (No by default).
    visao.indices[u"cmbSaldoCredor"_s] = 1;
    // The answer must be queued before the check, which asks its question while it runs; a "No"
    // makes the whole check fail.
    dialogos.responder(false);
    EXPECT_FALSE(transporte().FValidaSaldoCredor());
    dialogos.responder(true);
    EXPECT_TRUE(transporte().FValidaSaldoCredor());
}

TEST_F(SaldoCredorFatura, DiferencaAbreACampoDeOrigemEVoltarFecha)
{
    // Option 2 bills the difference between balance and reversal, so it needs the earlier invoice:
    // that field opens and the ones tried below close.
    escolhe(2);
    for (const char* c : {"NumNotaFiscal", "lblDescNota", "DescontoPerc", "DescontoVlr", "DescRec", "CBxBanco"})
        EXPECT_FALSE(visao.Habilitado(QString::fromLatin1(c))) << c;
    EXPECT_TRUE(visao.Habilitado(u"NotaComplemento"_s));
    EXPECT_EQ(visao.foco, u"NotaComplemento"_s);
    EXPECT_THAT(visao.linhas.value(u"Observacao"_s), ElementsAre(u"NF-e de Estorno de Crédito emitida com saldo "
                                                                 "credor inferior ao valor do estorno de crédito - "
                                                                 "Vlr Nota "_s,
                                                                 u"com a diferença entre saldo e o estorno"_s));
    // Stands for a number typed before the user changes his mind; it must not survive the change
    // of option.
    visao.textos[u"NotaComplemento"_s] = u"77"_s;
    escolhe(1);
    EXPECT_EQ(visao.textos[u"NotaComplemento"_s], QString());
    EXPECT_FALSE(visao.Habilitado(u"NotaComplemento"_s));
    // Leaving option 2 closes the origin field but does not reopen this one.
    EXPECT_FALSE(visao.Habilitado(u"NumNotaFiscal"_s));
}

TEST_F(SaldoCredorFatura, NotaDaDiferencaPrecisaSerDoSaldo)
{
    // The index is set without running the click handler, so only the check itself is tested.
    visao.indices[u"cmbSaldoCredor"_s] = 2;
    // The check goes in order, number, then series, then the search in NFSAIDC, and stops at the
    // first failure with its own message.
    EXPECT_FALSE(transporte().FConfereNotaSaldoCredor());
    EXPECT_EQ(dialogos.textos().last(), u"Número de nota fiscal de entrada original não pode ficar em branco."_s);
    visao.textos[u"NotaComplemento"_s] = u"55"_s;
    EXPECT_FALSE(transporte().FConfereNotaSaldoCredor());
    EXPECT_EQ(dialogos.textos().last(), u"Série da nota fiscal de entrada original não pode ficar em branco."_s);
    visao.textos[u"edSerieNfOrigem"_s] = u"01"_s;
    const QString recusa = u"Número da NF-e não corresponde a uma NF-e de ajuste do \"Estorno de Crédito\" emitida "
                           "no valor do saldo credor."_s;
    // Each row differs from the wanted invoice in one value: the first has TIPOSALDOCREDOR 0, the
    // second series '02', the third another customer. Any one of them is enough for a refusal.
    for (const char* linha : {"'00000055', '01', '00000001', 0", "'00000055', '02', '00000001', 1",
                              "'00000055', '01', '00000002', 1"}) {
        // Leaves just the row under test, so that no earlier one can be found in its place.
        banco.executar(u"DELETE FROM NFSAIDC"_s);
        banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, TIPOSALDOCREDOR) VALUES ('01', "
                       "%1)"_s.arg(QLatin1String(linha)));
        EXPECT_FALSE(transporte().FConfereNotaSaldoCredor()) << linha;
        EXPECT_EQ(dialogos.textos().last(), recusa);
        // The number typed as 55 is padded to eight digits to match the table, and the padded form
        // stays in the field even when the invoice is refused.
        EXPECT_EQ(visao.textos[u"NotaComplemento"_s], u"00000055"_s);
    }
    // The row left is the third one, with TIPOSALDOCREDOR 1; correcting the customer is what makes
    // it match on every point.
    banco.executar(u"UPDATE NFSAIDC SET SERIE = '01', CODCLIENTE = '00000001'"_s);
    EXPECT_TRUE(transporte().FConfereNotaSaldoCredor());
}

// Leaving the combo goes to the first empty field the option needs, else
// to OK; a difference invoice is not billed without its reference.
TEST_F(SaldoCredorFatura, SaidaDaOpcaoEReferenciaDaDiferenca)
{
    // Each entry gives the option, the three field texts and the field expected to take the focus.
    // Option 1 needs only the value; option 2 needs number, series and value, in that order. With
    // "55" and no series, for example, the focus goes to edSerieNfOrigem.
    const struct {
        int opcao;
        const char* numero;
        const char* serie;
        const char* valor;
        const char* foco;
    } casos[] = {
        {1, "", "", "", "VlrNota"},           {1, "", "", "1500,00", "btOk"},
        {2, "", "", "", "NotaComplemento"},   {2, "55", "", "", "edSerieNfOrigem"},
        {2, "55", "01", "", "VlrNota"},       {2, "55", "01", "1500,00", "btOk"},
    };
    for (const auto& c : casos) {
        visao.indices[u"cmbSaldoCredor"_s] = c.opcao;
        visao.textos[u"NotaComplemento"_s] = QLatin1String(c.numero);
        visao.textos[u"edSerieNfOrigem"_s] = QLatin1String(c.serie);
        visao.textos[u"VlrNota"_s] = QLatin1String(c.valor);
        // Cleared so that the focus left by the previous case cannot pass for this one's result.
        visao.foco.clear();
        transporte().cmbSaldoCredorExit();
        EXPECT_EQ(visao.foco, QLatin1String(c.foco)) << c.opcao << " " << c.numero << " " << c.serie << " " << c.valor;
    }
    // A field that cannot take the focus is passed over.
    visao.textos[u"VlrNota"_s] = QString();
    // The last case left option 2 with number and series filled, so the empty value would be next;
    // being disabled, it gives way to OK.
    visao.Habilitar(u"VlrNota"_s, false);
    transporte().cmbSaldoCredorExit();
    EXPECT_EQ(visao.foco, u"btOk"_s);

    visao.indices[u"cmbSaldoCredor"_s] = 2;
    visao.textos[u"NotaComplemento"_s] = QString();
    // Option 2 without a number is refused with a message, and the focus goes to the field to be
    // filled.
    EXPECT_FALSE(transporte().FValidaNotaDiferencaSaldo());
    EXPECT_TRUE(dialogos.textos().last().startsWith(u"Para emissão de NF-e no valor da \"Diferença\""_s));
    EXPECT_EQ(visao.foco, u"NotaComplemento"_s);
    visao.indices[u"cmbSaldoCredor"_s] = 1;
    // The reference is still empty, but option 1 does not need one.
    EXPECT_TRUE(transporte().FValidaNotaDiferencaSaldo());
    visao.indices[u"cmbSaldoCredor"_s] = 2;
    visao.textos[u"NotaComplemento"_s] = u"00000055"_s;
    // A filled number is enough here. Whether that invoice exists and fits is left to
    // FConfereNotaSaldoCredor, as this test inserts no invoice.
    EXPECT_TRUE(transporte().FValidaNotaDiferencaSaldo());
}

TEST_F(SaldoCredorFatura, ValorZeroOuNegativo)
{
    visao.indices[u"cmbSaldoCredor"_s] = 0;
    visao.textos[u"VlrNota"_s] = u"0,00"_s;
    // Zero is refused and the field is emptied, so the next check meets a blank value and asks for
    // it.
    EXPECT_FALSE(transporte().FValorEstornoPositivo());
    EXPECT_EQ(dialogos.textos().last(),
              u"Para NF-e de \"Estorno de Crédito de ICMS\" o valor deve ser maior que zero."_s);
    EXPECT_EQ(visao.textos[u"VlrNota"_s], QString());
    EXPECT_FALSE(transporte().FValidaSaldoCredor());
    EXPECT_EQ(dialogos.textos().last(), u"Informe o valor da nota no campo \"Valor Nota\" antes de prosseguir."_s);
    visao.textos[u"VlrNota"_s] = u"-5,00"_s;
    // This check asks only that an option and a value be given; the sign is left to
    // FValorEstornoPositivo, which refuses the same -5,00 next. One does not replace the other.
    EXPECT_TRUE(transporte().FValidaSaldoCredor());
    EXPECT_FALSE(transporte().FValorEstornoPositivo());
    // No option: refused before the value.
    visao.indices[u"cmbSaldoCredor"_s] = -1;
    EXPECT_FALSE(transporte().FValidaSaldoCredor());
    EXPECT_EQ(dialogos.textos().last(), u"Selecione a opção de \"Saldo credor\" desejado."_s);
}

TEST_F(SaldoCredorFatura, OkEmMinasEscolheSemSaldoCredor)
{
    visao.indices[u"cmbSaldoCredor"_s] = -1;
    // In MG a missing option does not stop the billing: option 0 is selected in the combo and the
    // preparation goes on.
    EXPECT_TRUE(transporte().FPreparaEstornoCredito());
    EXPECT_EQ(visao.indices[u"cmbSaldoCredor"_s], 0);
    // Choosing by default has the effects of a choice by hand: the origin field is closed and the
    // observation is written.
    EXPECT_FALSE(visao.Habilitado(u"NotaComplemento"_s));
    EXPECT_THAT(visao.linhas.value(u"Observacao"_s),
                ElementsAre(u"NF-e de Estorno de Crédito emitida sem saldo credor"_s));
    estado(u"SP"_s);
    visao.indices[u"cmbSaldoCredor"_s] = -1;
    // Outside MG no option is assumed, so the user has to choose one before the billing can
    // continue.
    EXPECT_FALSE(transporte().FPreparaEstornoCredito());
    EXPECT_EQ(dialogos.textos().last(), u"Selecione a opção de \"Saldo credor\" desejado."_s);
}

TEST_F(SaldoCredorFatura, PreVisualizacaoSoParaVendasComuns)
{
    parametros(u"PARANFE"_s, u"TIPOAMBIENTE = '2'"_s);
    const QString codoper = cenario.codoper;
    // Updates the operation's row and then asks the rule. The object in memory is not touched
    // between calls, so the changing answers show that the row is read anew. Columns not named
    // keep the value of the previous call.
    auto regra = [&](const QString& Atribuicoes) {
        banco.executar(u"UPDATE CDOPERC SET %1 WHERE CODOPER = '%2'"_s.arg(Atribuicoes, codoper));
        return transporte().FPermitePrevisualizacaoNFe();
    };
    entrada.cdOperc->SetTpoperacao(u"2"_s);
    entrada.campos.CodOper = codoper;
    EXPECT_TRUE(regra(u"NFEAJUSTE = '0', TPOPERACAO = '2', NFAJUSTEICMSST = 0"_s));
    // From here each call spoils one column: NFEAJUSTE, then TPOPERACAO, then NFAJUSTEICMSST. The
    // next call restores the spoiled one, so two faults never overlap.
    EXPECT_FALSE(regra(u"NFEAJUSTE = '1'"_s));
    EXPECT_FALSE(regra(u"NFEAJUSTE = '0', TPOPERACAO = 'D'"_s));
    EXPECT_FALSE(regra(u"TPOPERACAO = '2', NFAJUSTEICMSST = 3"_s));
    // With every column back at its first value the preview is allowed again, which shows that the
    // refusals came from the values and not from the order of the calls.
    EXPECT_TRUE(regra(u"NFAJUSTEICMSST = 0"_s));
    entrada.campos.CodOper = u"999"_s;  // no such row: an adjustment
    EXPECT_FALSE(transporte().FPermitePrevisualizacaoNFe());
}

}  // namespace

}  // namespace teste_invoicing_issuing_transport_saldo_credor_fatura_test
