/*
 * Checks a proposed price for a sale at its closing, from the typed value to the discount it turns
 * into. A test opens the proposal page with abre, types a value with propoe, and then accepts or
 * cancels it. Parameters that affect the opening are set before abre. Results are read from the
 * texts, focus and visibility kept by visaoEnc, from the accepted discount in enc->Estado() and
 * from the messages in dialogos. When the profit falls below the minimum, or is not shown at all,
 * acceptance also depends on a password.
 */
#include "fechamento_teste.h"

#include "sales/closing/proposta_pdv_enc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace propostaFechamento {

// The closing made over a counter order, its totals typed in the frame's
// boxes as the hand-over leaves them.
class Proposta : public FechamentoTeste {
protected:
    // Builds a new engine at each call, so a loop can open several sales. An empty TotalGeral
    // takes the value of TotalVenda. The totals and the cost must be in place before
    // btPropostaClick, which shows the order's value and profit from them.
    void abre(const QString& TotalVenda, const QString& TotalGeral = {}, double Custo = 0)
    {
        cria();
        enc = std::make_unique<TMotorPDVEnc>(visaoEnc, *motor);
        regFechamento.emplace(enc.get());
        visaoEnc.textos[u"TotalVenda"_s] = TotalVenda;
        visaoEnc.textos[u"TotalGeral"_s] = TotalGeral.isEmpty() ? TotalVenda : TotalGeral;
        visaoEnc.textos[u"Desconto"_s] = u"0,00"_s;
        enc->Estado().CustoTotal = Custo;
        enc->Proposta().btPropostaClick();
    }
    // The value typed and left with Enter.
    void propoe(const QString& Valor)
    {
        visaoEnc.textos[u"VlrProposta"_s] = Valor;
        // The exit handler looks at the last key; 13 is Enter.
        enc->Estado().UltimaTecla = 13;
        enc->Proposta().VlrPropostaExit();
    }
    QString t(const QString& Controle) { return visaoEnc.textos.value(Controle); }
    // True when the label, the box and the button are all visible, so a false result means that at
    // least one of them is hidden.
    bool grupoVisivel()
    {
        return visaoEnc.Visivel(u"lbSenhaProposta"_s) && visaoEnc.Visivel(u"SenhaProposta"_s) &&
               visaoEnc.Visivel(u"BtLibProposta"_s);
    }
};

TEST_F(Proposta, DiferencaEPercentualAceitosViramDescontoEOCancelarDesfaz)
{
    struct Caso {
        QString pedido, proposta, diferenca, percentual;
    };
    // An order of no value has a 0 % discount, not a division by zero.
    for (const Caso& c : {Caso{u"1000,00"_s, u"900,00"_s, u"100,00"_s, u"10,00"_s},
                          Caso{u"0,00"_s, u"50,00"_s, u"-50,00"_s, u"0,00"_s}}) {
        SCOPED_TRACE(c.pedido.toStdString());
        abre(c.pedido);
        EXPECT_EQ(visaoEnc.pagina, u"TabProposta"_s);
        EXPECT_EQ(visaoEnc.foco, u"VlrProposta"_s);
        EXPECT_EQ(t(u"VlrPedido"_s), c.pedido);
        propoe(c.proposta);
        // The difference is order minus proposal and the percentage is taken on the order: 100 of
        // 1000 is 10. A proposal above the order gives a negative difference and raises no
        // message.
        EXPECT_EQ(t(u"VlrDiferencaP"_s), c.diferenca);
        EXPECT_EQ(t(u"PercDescontoP"_s), c.percentual);
        EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    }

    enc->Estado().Limpar();
    enc->Proposta().Limpar();
    abre(u"1000,00"_s);
    propoe(u"900,00"_s);
    enc->Proposta().brPropostaOkClick();
    EXPECT_EQ(t(u"Desconto"_s), u"100,00"_s);
    EXPECT_EQ(t(u"TotalVenda"_s), u"900,00"_s);
    EXPECT_DOUBLE_EQ(enc->Estado().DescontoProposta, 100);
    EXPECT_DOUBLE_EQ(enc->Proposta().ValorProposta(), 900);
    EXPECT_DOUBLE_EQ(enc->Proposta().PercDescontoProposta(), 10);
    EXPECT_EQ(visaoEnc.pagina, u"TabEncerra"_s);
    EXPECT_FALSE(visaoEnc.Visivel(u"TabProposta"_s));

    // A second proposal starts from the reduced total; its difference
    // alone is kept, and cancelling takes that one back out.
    enc->Proposta().btPropostaClick();
    EXPECT_EQ(t(u"VlrPedido"_s), u"900,00"_s);
    propoe(u"850,00"_s);
    enc->Proposta().brPropostaOkClick();
    EXPECT_EQ(t(u"Desconto"_s), u"150,00"_s);
    EXPECT_DOUBLE_EQ(enc->Estado().DescontoProposta, 50);
    enc->Proposta().btCancelarPropostaClick();
    // Of the 150,00 only the last 50 is taken back, which leaves the 100 of the first proposal;
    // the total goes from 850 to 900.
    EXPECT_EQ(t(u"Desconto"_s), u"100,00"_s);
    EXPECT_EQ(t(u"TotalVenda"_s), u"900,00"_s);
    EXPECT_DOUBLE_EQ(enc->Estado().DescontoProposta, 0);
    // Cancelling leaves a dot in the profit box, while the value box becomes empty.
    EXPECT_EQ(t(u"LucroP"_s), u"."_s);
    EXPECT_EQ(t(u"VlrProposta"_s), QString());
    EXPECT_EQ(visaoEnc.pagina, u"TabEncerra"_s);
}

// The difference of 100 was shown but not accepted, so there is no kept discount for the cancel to
// take back.
TEST_F(Proposta, CancelarSemPropostaAceitaNaoMudaOsTotais)
{
    abre(u"1000,00"_s);
    propoe(u"900,00"_s);
    enc->Proposta().btCancelarPropostaClick();
    EXPECT_EQ(t(u"Desconto"_s), u"0,00"_s);
    EXPECT_EQ(t(u"TotalVenda"_s), u"1000,00"_s);
}

TEST_F(Proposta, ValorZeroOuNegativoRecusadoAntesDeTudo)
{
    for (const QString& valor : {u"0,00"_s, u"-5,00"_s}) {
        SCOPED_TRACE(valor.toStdString());
        dialogos.limpar();
        abre(u"1000,00"_s);
        propoe(valor);
        // Cleared after the exit, so the focus found below was set by the OK itself.
        visaoEnc.foco.clear();
        enc->Proposta().brPropostaOkClick();
        // The same text comes twice: once on leaving the box and once from the OK, which repeats
        // the check.
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Valor da proposta não pode ser menor ou igual a 0(zero)."_s,
                                                   u"Valor da proposta não pode ser menor ou igual a 0(zero)."_s));
        EXPECT_EQ(dialogos.mensagens().first().titulo, u"Alerta"_s);
        EXPECT_EQ(visaoEnc.foco, u"VlrProposta"_s);
        EXPECT_EQ(t(u"Desconto"_s), u"0,00"_s);
        EXPECT_EQ(t(u"TotalVenda"_s), u"1000,00"_s);
        EXPECT_EQ(visaoEnc.pagina, u"TabProposta"_s);
    }
}

TEST_F(Proposta, LucroAbaixoDoMinimoPedeASenhaDaProposta)
{
    parametro(u"PARAFAT"_s, u"EXIBIRLUCROPDV"_s, u"1"_s);
    parametro(u"PARAFAT"_s, u"LUCROMINIMOPROPOSTA"_s, u"60"_s);
    parametro(u"PARACAD"_s, u"SENHAPROPOSTA"_s, u"'XYZ'"_s);
    abre(u"1000,00"_s, u"1200,00"_s, 600);
    // Profit is measured on the cost and, for the order, from TotalGeral: (1200 − 600) / 600 is
    // 100 %. The proposal of 900 gives (900 − 600) / 600 = 50 %, below the minimum of 60.
    EXPECT_EQ(t(u"LucroPedido"_s), u"100,00"_s);
    EXPECT_FALSE(grupoVisivel());
    propoe(u"900,00"_s);
    EXPECT_EQ(t(u"LucroP"_s), u"50,00"_s);
    EXPECT_DOUBLE_EQ(enc->Proposta().LucroProposta(), 50);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O lucro da proposta é menor que o mínimo permitido.\rPara confimar "
                                               u"esta operação é necessário que digite a senha de acesso."_s));
    EXPECT_TRUE(grupoVisivel());
    EXPECT_EQ(visaoEnc.foco, u"SenhaProposta"_s);

    struct Caso {
        QString senha, aviso;
    };
    // Blanks count as no password typed and get a different message from a wrong one. Neither
    // changes the total or the kept discount.
    for (const Caso& c : {Caso{u"  "_s, u"Digite a senha de acesso."_s}, Caso{u"XY"_s, u"Senha inválida."_s}}) {
        SCOPED_TRACE(c.senha.toStdString());
        dialogos.limpar();
        visaoEnc.textos[u"SenhaProposta"_s] = c.senha;
        enc->Proposta().brPropostaOkClick();
        // The last message is the one compared, whatever came before it; value() gives an empty
        // text on an empty list instead of reading outside it.
        EXPECT_EQ(dialogos.textos().value(dialogos.textos().size() - 1), c.aviso);
        EXPECT_EQ(visaoEnc.foco, u"SenhaProposta"_s);
        EXPECT_EQ(t(u"TotalVenda"_s), u"1000,00"_s);
        EXPECT_DOUBLE_EQ(enc->Estado().DescontoProposta, 0);
    }
    EXPECT_EQ(t(u"SenhaProposta"_s), QString());

    dialogos.limpar();
    visaoEnc.textos[u"SenhaProposta"_s] = u"XYZ"_s;
    enc->Proposta().brPropostaOkClick();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(t(u"TotalVenda"_s), u"900,00"_s);
    EXPECT_EQ(t(u"Lucro"_s), u"50,00"_s);
    EXPECT_FALSE(visaoEnc.Visivel(u"SenhaProposta"_s));
}

// With the profit not shown, leaving the box gives no warning, but the OK still wants the
// password, even for a proposal just 1,00 below the order.
TEST_F(Proposta, SemLucroExibidoTodaPropostaPedeSenhaECustoZeroDaLucroZero)
{
    parametro(u"PARAFAT"_s, u"LUCROMINIMOPROPOSTA"_s, u"10"_s);
    parametro(u"PARACAD"_s, u"SENHAPROPOSTA"_s, u"'XYZ'"_s);
    abre(u"1000,00"_s);
    propoe(u"999,00"_s);
    EXPECT_EQ(t(u"LucroP"_s), QString());
    EXPECT_TRUE(dialogos.textos().isEmpty());
    visaoEnc.textos[u"SenhaProposta"_s] = u"ABC"_s;
    enc->Proposta().brPropostaOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Senha inválida."_s));
    EXPECT_TRUE(grupoVisivel());

    // Profit shown over a sale of no cost: 0.00, below the minimum.
    parametro(u"PARAFAT"_s, u"EXIBIRLUCROPDV"_s, u"1"_s);
    dialogos.limpar();
    // The parameter changed after the page was opened, and typing the value again is enough for it
    // to take effect.
    propoe(u"999,00"_s);
    EXPECT_EQ(t(u"LucroP"_s), u"0,00"_s);
    EXPECT_EQ(dialogos.textos().size(), 1);
}

TEST_F(Proposta, LucroCodificadoDigitoADigito)
{
    EXPECT_EQ(TPropostaPDVEnc::TextoLucro(50, {}), u"50,00"_s);
    // The formatted value is replaced character by character, sign and comma included: the six of
    // -12,50 give six letters, with 1 becoming B and 2 becoming C.
    EXPECT_EQ(TPropostaPDVEnc::TextoLucro(-12.5, u"ABCDEFGHIJKL"_s), u"LBCKFA"_s);
}

}  // namespace propostaFechamento
