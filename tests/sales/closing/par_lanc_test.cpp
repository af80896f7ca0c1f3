// "Financiamento" through its engine: the split of the value to finance
// with and without interest, the due dates month after month, the checks of
// the split and of the dates, and what the OK hands to the closing (the
// goods and freight installments, the value received, the observation).
#include "fechamento_teste.h"
#include "sales/closing/controles_par_lanc.h"
#include "sales/closing/liberacoes_pdv_enc.h"
#include "sales/closing/motor_par_lanc.h"

#include <gtest/gtest.h>

namespace teste_sales_closing_par_lanc_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Stands in for the financing screen: the base keeps the texts, the enabled state and the focus of
// the controls named in controlesParLanc::Nomes, and closing is merely recorded.
class VisaoParLancFalsa : public VisaoControlesFalsa<IVisaoParLanc> {
public:
    VisaoParLancFalsa() : VisaoControlesFalsa(controlesParLanc::Nomes) {}
    void Fechar() override { fechada = true; }
    // Set by Fechar and not put back by abre, so a test that reopens the screen must check it
    // before doing so.
    bool fechada = false;
};

// Runs TMotorParLanc between two fake views: tela is the financing screen itself, visaoEnc the
// closing it was opened from. A test calls abre, then divide, then BtOkClick, and reads what was
// handed over in enc->Estado().
class ParLanc : public FechamentoTeste {
protected:
    VisaoParLancFalsa tela;
    // Declared after tela, so it is destroyed before the screen it was built on.
    std::unique_ptr<TMotorParLanc> par;

    void SetUp() override
    {
        FechamentoTeste::SetUp();
        cria();
        enc = std::make_unique<TMotorPDVEnc>(visaoEnc, *motor);
    }
    // The screen opened for a sale of Total of which Pago was received.
    void abre(const QString& Total, const QString& Pago = u"0,00"_s)
    {
        // Both boxes must be filled before FormCreate, which takes the value to finance from them:
        // 1100,00 with 100,00 received gives 1000,00. The engine is new at each opening, while
        // tela stays the same object.
        visaoEnc.textos[u"TotalVenda"_s] = Total;
        visaoEnc.textos[u"ValorPago"_s] = Pago;
        par = std::make_unique<TMotorParLanc>(tela, *enc);
        par->FormCreate();
    }
    // Rate, entry and number typed; the number left.
    void divide(const QString& Taxa, const QString& Entrada, const QString& Quantas)
    {
        tela.textos[u"TxJuros"_s] = Taxa;
        tela.textos[u"Entrada"_s] = Entrada;
        tela.textos[u"QuantParc"_s] = Quantas;
        // Leaving the number is what makes the split, so rate and entry have to be in their boxes
        // by now.
        par->QuantParcExit();
    }
    // Lists the values of the installments in use, the entry first when there is one. The due date
    // box tells whether an installment is in use, because the value box can be locked while its
    // date is open, as with the separately financed freight.
    QStringList valores() const
    {
        QStringList l;
        for (int i = 1; i <= 12; ++i)
            if (tela.Habilitado(TMotorParLanc::NomeVencimento(i)))
                l << tela.textos.value(TMotorParLanc::NomeValor(i));
        return l;
    }
    QStringList vencimentos() const
    {
        QStringList l;
        for (int i = 1; i <= 12; ++i)
            if (tela.Habilitado(TMotorParLanc::NomeVencimento(i)))
                l << tela.textos.value(TMotorParLanc::NomeVencimento(i));
        return l;
    }
    // Writes each installment as date, value and type. QString::number uses a point, so the
    // expected texts here read 300.00 where the boxes read 300,00.
    static QStringList parcelas(const QList<TParcelaVenda>& L)
    {
        QStringList r;
        for (const TParcelaVenda& p : L)
            r << p.Vencimento + u' ' + QString::number(p.Valor, 'f', 2) + u' ' + p.Tipo;
        return r;
    }
};

// The last case has 2 % a month over 12: 1000 / 12 is 83,33 without interest and 94,56 with it.
// The total is 12 × 94,56 = 1134,72, and the interest agrees with 12 × (94,56 − 83,33) = 134,76,
// so the two differ by a few cents from each other when compared through the 1000,00. With
// interest the last installment takes no remainder.
TEST_F(ParLanc, ODivideOValorAFinanciarComESemJuros)
{
    const struct {
        const char *Total, *Taxa, *Entrada, *Quantas;
        const char *Fixa, *ComJuros, *Juros, *TotalComJuros;
        QStringList Valores;
    } casos[] = {
        {"1000,00", "0,00", "100,00", "3", "300,00", "300,00", "0,00", "1000,00",
         {u"100,00"_s, u"300,00"_s, u"300,00"_s, u"300,00"_s}},
        // Without interest the last takes the remainder of the rounding.
        {"100,00", "0,00", "0,00", "3", "33,33", "33,33", "0,00", "100,00", {u"33,33"_s, u"33,33"_s, u"33,34"_s}},
        {"1000,00", "2,00", "0,00", "12", "83,33", "94,56", "134,76", "1134,72", QStringList(12, u"94,56"_s)},
    };
    for (const auto& c : casos) {
        abre(QString::fromLatin1(c.Total));
        divide(QString::fromLatin1(c.Taxa), QString::fromLatin1(c.Entrada), QString::fromLatin1(c.Quantas));
        EXPECT_EQ(tela.textos.value(u"ParcelaFix"_s), QString::fromLatin1(c.Fixa)) << c.Total;
        EXPECT_EQ(tela.textos.value(u"ParJuros"_s), QString::fromLatin1(c.ComJuros)) << c.Total;
        EXPECT_EQ(tela.textos.value(u"TotalParcelas"_s), QString::fromLatin1(c.Juros)) << c.Total;
        EXPECT_EQ(tela.textos.value(u"TotalJuros"_s), QString::fromLatin1(c.TotalComJuros)) << c.Total;
        // In the first case the entry of 100,00 fills the first box, so three installments give
        // four values: (1000 − 100) / 3 = 300 follows it.
        EXPECT_EQ(valores(), c.Valores) << c.Total;
        EXPECT_EQ(tela.foco, u"BtOk"_s);
    }
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // A new rate asks for a new split.
    par->TxJurosChange();
    EXPECT_EQ(tela.textos.value(u"QuantParc"_s), u"0"_s);
}

// Due dates are counted from the movement, not from the previous installment: 31/01 gives 28/02
// and then 31/03 again. Counting from the shortened February date would give 28/03. The leap year
// moves the first one to 29/02.
TEST_F(ParLanc, OsVencimentosCaemNoDiaDoMovimentoOuNoUltimoDiaDoMes)
{
    const struct {
        const char* Movimento;
        const char* Entrada;
        QStringList Vencimentos;
    } casos[] = {
        {"31/01/2027", "0,00", {u"28/02/2027"_s, u"31/03/2027"_s, u"30/04/2027"_s}},
        {"31/01/2028", "0,00", {u"29/02/2028"_s, u"31/03/2028"_s, u"30/04/2028"_s}},
        // The entry falls on its own date, the installments from the movement.
        {"10/12/2026", "10,00", {u"10/12/2026"_s, u"10/01/2027"_s, u"10/02/2027"_s, u"10/03/2027"_s}},
    };
    for (const auto& c : casos) {
        // Set before the screen opens, because FormCreate copies it into the entry date.
        ValoresLogin().DataMovimento = QString::fromLatin1(c.Movimento);
        abre(u"300,00"_s);
        EXPECT_EQ(tela.textos.value(u"DtEntrada"_s), QString::fromLatin1(c.Movimento));
        divide(u"0,00"_s, QString::fromLatin1(c.Entrada), u"3"_s);
        EXPECT_EQ(vencimentos(), c.Vencimentos) << c.Movimento;
        EXPECT_TRUE(par->FVerificaDatas()) << dialogos.textos().join(u'|').toStdString();
    }
}

// There are twelve boxes and an entry takes one of them, so the limit is eleven installments with
// an entry and twelve without. An entry equal to the total is refused too, as it leaves nothing to
// split.
TEST_F(ParLanc, UmaDivisaoForaDasRegrasERecusadaSemAbrirParcelas)
{
    const struct {
        const char *Entrada, *Quantas, *Mensagem;
    } casos[] = {
        {"500,00", "3", "Valor da entrada tem que ser inferior ao valor total"},
        {"0,00", "0", "Número de parcelas tem que ser maior que 0 (Zero)"},
        {"10,00", "12", "Número de parcelas tem que ser menor que 12 (Doze)"},
        {"0,00", "13", "Número de parcelas tem que ser menor que 13 (Treze)"},
    };
    for (const auto& c : casos) {
        abre(u"500,00"_s);
        // Cleared after the opening, so that the one message expected below comes from the split.
        dialogos.limpar();
        divide(u"0,00"_s, QString::fromLatin1(c.Entrada), QString::fromLatin1(c.Quantas));
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.Mensagem)});
        EXPECT_EQ(tela.foco, u"QuantParc"_s);
        EXPECT_FALSE(tela.Habilitado(u"VencParc01"_s));
    }
    // Eleven after an entry and twelve without pass.
    abre(u"500,00"_s);
    dialogos.limpar();
    divide(u"0,00"_s, u"10,00"_s, u"11"_s);
    divide(u"0,00"_s, u"0,00"_s, u"12"_s);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(ParLanc, AsDatasSaoConferidasNaSaidaENoOk)
{
    abre(u"300,00"_s);
    // Left with Enter only.
    tela.textos[u"DtEntrada"_s] = u"01/12/2026"_s;
    // The date lies before the movement of 10/12/2026, yet leaving without Enter raises no
    // message; the same exit after FormKeyDown(13) refuses it and empties the box.
    par->DtEntradaExit();
    EXPECT_TRUE(dialogos.textos().isEmpty());
    par->FormKeyDown(13);
    par->DtEntradaExit();
    EXPECT_EQ(dialogos.textos(), QStringList{u"A data de entrada não pode ser menor que data de movimento"_s});
    EXPECT_EQ(tela.textos.value(u"DtEntrada"_s), QString());
    // A valid entry date goes back in, since the refusal emptied the box and the split below has
    // an entry.
    tela.textos[u"DtEntrada"_s] = u"10/12/2026"_s;

    divide(u"0,00"_s, u"10,00"_s, u"3"_s);
    dialogos.limpar();
    tela.textos[u"VencParc02"_s] = u"31/02/2027"_s;
    // The Enter pressed above has not been released yet; FormKeyUp comes after this check.
    par->VencParcExit(2);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Data Inválida !"_s});
    EXPECT_EQ(tela.foco, u"VencParc02"_s);
    par->FormKeyUp();

    // With an entry on 10/12/2026 the boxes hold 10/12, 10/01, 10/02 and 10/03. The third case
    // date equals the one in box 02, which shows that equal dates are refused and not just earlier
    // ones.
    const struct {
        const char *Campo, *Data, *Mensagem;
    } casos[] = {
        {"VencParc01", "09/12/2026", "A data da Parcela 01 não pode ser menor que a data do movimento!"},
        {"VencParc03", "10/01/2027",
         "A data da Parcela 03 não pode ser menor que a data do movimento ou menor / igual que a data de uma "
         "parcela anterior!"},
        {"VencParc02", "", "A data inválida!"},
    };
    for (const auto& c : casos) {
        // Splitting again restores the proposed dates, so each case has one wrong date and not
        // those of the cases before it.
        divide(u"0,00"_s, u"10,00"_s, u"3"_s);
        tela.textos[QString::fromLatin1(c.Campo)] = QString::fromLatin1(c.Data);
        dialogos.limpar();
        EXPECT_FALSE(par->BtOkClick()) << c.Campo;
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.Mensagem)});
        EXPECT_EQ(tela.foco, QString::fromLatin1(c.Campo));
        EXPECT_FALSE(tela.fechada);
        // A refused OK hands nothing over and leaves the screen open for the correction.
        EXPECT_TRUE(enc->Estado().ArrayParcelas.isEmpty());
    }
}

TEST_F(ParLanc, OOkEntregaAsParcelasAoFechamento)
{
    // An installment left from before: the OK must replace the list, not add to it.
    enc->Estado().ArrayParcelas = {{u"01/01/2020"_s, 5, u"AV"_s}};
    abre(u"1100,00"_s, u"100,00"_s);
    EXPECT_EQ(tela.textos.value(u"TotalDoPedido"_s), u"1000,00"_s);
    visaoEnc.textos[u"CodCliente"_s] = u"00000002"_s;
    visaoEnc.textos[u"Observacao"_s] = u"ENTREGAR CEDO"_s;
    divide(u"0,00"_s, u"100,00"_s, u"3"_s);
    ASSERT_TRUE(par->BtOkClick()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(parcelas(enc->Estado().ArrayParcelas),
              (QStringList{u"10/12/2026 100.00 AV"_s, u"10/01/2027 300.00 AV"_s, u"10/02/2027 300.00 AV"_s,
                           u"10/03/2027 300.00 AV"_s}));
    EXPECT_TRUE(enc->Estado().ArrayParcelasFrete.isEmpty());
    EXPECT_TRUE(enc->Estado().ReceberInformado);
    // The financed 1000,00 is the entry of 100 plus 3 × 300, and it is added to the 100,00 already
    // received, which makes the 1100,00 below.
    EXPECT_DOUBLE_EQ(enc->Estado().ValorReceber, 1000);
    EXPECT_EQ(visaoEnc.textos.value(u"ValorPago"_s), u"1100,00"_s);
    // The customer typed in the closing's box is carried back to the order's own view.
    EXPECT_EQ(visao.textos.value(u"CodCliente"_s), u"00000002"_s);
    const QString resumo = u"ENTRADA DE R$ 100,00 + 3 DE R$ 300,00"_s;
    EXPECT_EQ(visaoEnc.textos.value(u"Observacao"_s), u"ENTREGAR CEDO / "_s + resumo);
    EXPECT_TRUE(tela.fechada);

    // The same split confirmed again leaves an observation that holds it.
    for (const QString& antes : {QString(), resumo}) {
        visaoEnc.textos[u"Observacao"_s] = antes;
        // The previous OK raised ValorPago to 1100,00; opening with 100,00 again brings back the
        // same 1000,00 to finance.
        abre(u"1100,00"_s, u"100,00"_s);
        divide(u"0,00"_s, u"100,00"_s, u"3"_s);
        ASSERT_TRUE(par->BtOkClick());
        EXPECT_EQ(visaoEnc.textos.value(u"Observacao"_s), resumo);
    }
}

TEST_F(ParLanc, OFreteFinanciadoAParteTemParcelasProprias)
{
    // The value is an SQL literal, so a text carries its own quotes.
    parametro(u"PARAPED"_s, u"FINANCEIRODIFFRETE"_s, u"'S'"_s);
    visao.textos[u"Frete"_s] = u"50,00"_s;
    abre(u"330,00"_s);
    divide(u"0,00"_s, u"30,00"_s, u"3"_s);
    // With the freight split apart the values are locked, while the dates can still be changed.
    EXPECT_FALSE(tela.Habilitado(u"VlrParc02"_s));
    EXPECT_TRUE(tela.Habilitado(u"VencParc02"_s));
    ASSERT_TRUE(par->BtOkClick()) << dialogos.textos().join(u'|').toStdString();
    // The entry of 30 is taken from the freight of 50, and the remaining 20 over three gives 6.67.
    // The goods are 330 − 50 = 280, or 93.33 a month, so goods and freight together come to 100.00
    // each month.
    EXPECT_EQ(parcelas(enc->Estado().ArrayParcelasFrete),
              (QStringList{u"10/12/2026 30.00 AV"_s, u"10/01/2027 6.67 AV"_s, u"10/02/2027 6.67 AV"_s,
                           u"10/03/2027 6.67 AV"_s}));
    // The entry went wholly to the freight.
    EXPECT_EQ(parcelas(enc->Estado().ArrayParcelas),
              (QStringList{u"10/01/2027 93.33 AV"_s, u"10/02/2027 93.33 AV"_s, u"10/03/2027 93.33 AV"_s}));
}

TEST_F(ParLanc, OLimiteDeCreditoEALiberacaoPendenteSeguramOOk)
{
    parametro(u"PARAFAT"_s, u"CHECALIMITECLIENTE"_s, u"'P'"_s);
    banco.executar(u"UPDATE CLIENTE SET LIMITECREDITO = 500 WHERE CODCLIENTE = '00000001'"_s);
    banco.executar(u"UPDATE PARACAD SET SENHALIB = 'LIBERA'"_s);
    TParametrosBO::destruirInstancia();
    // The limit is looked up for the customer of the order's view, the one given a limit of 500
    // above.
    visao.textos[u"CodCliente"_s] = u"00000001"_s;

    abre(u"600,00"_s);
    divide(u"0,00"_s, u"0,00"_s, u"2"_s);
    EXPECT_FALSE(par->BtOkClick());
    EXPECT_EQ(dialogos.textos(), QStringList{u"O valor deste documento ultrapassou o limite de crédito do cliente\r"
                                             "Seu limite total é de R$ 500,00\rSeu limite disponivel é de R$ 500,00"_s});
    EXPECT_EQ(tela.foco, u"TxJuros"_s);

    // Within the limit, the receivables' release password is still asked.
    abre(u"400,00"_s);
    divide(u"0,00"_s, u"0,00"_s, u"2"_s);
    dialogos.limpar();
    visaoEnc.textos[u"SenhaLibRec"_s] = u"OUTRA"_s;
    EXPECT_FALSE(par->BtOkClick());
    EXPECT_EQ(dialogos.textos(), QStringList{u"Senha inválida!"_s});
    EXPECT_EQ(visaoEnc.textos.value(u"SenhaLibRec"_s), QString());
    // The password box belongs to the closing's page, so the focus goes there and not to the
    // financing screen.
    EXPECT_EQ(visaoEnc.foco, u"SenhaLibRec"_s);
    EXPECT_TRUE(enc->Estado().ArrayParcelas.isEmpty());

    // The page's request approved: the release takes the password's place.
    TLiberacoesPDVEnc& lib = enc->Liberacoes();
    // The refusal emptied the password box, so the OK below can pass only through this request.
    // Using the approval fills in LIBERA and empties CodSenha.
    lib.BtLibRecClick();
    banco.executar(u"UPDATE LIBERAPEDIDO SET STATUS = 'A'"_s);
    dialogos.limpar();
    ASSERT_TRUE(par->BtOkClick()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(visaoEnc.textos.value(u"SenhaLibRec"_s), u"LIBERA"_s);
    EXPECT_EQ(lib.CodSenha, QString());
    EXPECT_EQ(enc->Estado().ArrayParcelas.size(), 2);
}

}  // namespace

}  // namespace teste_sales_closing_par_lanc_test
