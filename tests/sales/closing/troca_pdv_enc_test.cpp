#include "troca_pdv_venda_teste.h"

#include "core/texto/formato_br.h"
#include "sales/closing/dialogo_troca_pdv_venda.h"
#include "sales/closing/troca_pdv_enc.h"

#include <gtest/gtest.h>

namespace teste_sales_closing_troca_pdv_enc_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class DialogoTrocaFalso : public IDialogoTrocaPdvVenda {
public:
    void Executar(TMotorLancamento&, IFechamentoTroca* F) override { fechamentos << F; }
    QList<IFechamentoTroca*> fechamentos;
};

// The closing over a counter sale of customer 00000001 in the include
// option, its boxes as the fake view holds them.
class TrocaFechamento : public TrocaTeste {
protected:
    VisaoPDVEncFalsa visaoEnc;
    std::unique_ptr<TMotorPDVEnc> fech;
    DialogoTrocaFalso dialogo;
    std::optional<Registro<IDialogoTrocaPdvVenda>::Substituicao> regDialogo;

    void SetUp() override
    {
        TrocaTeste::SetUp();
        cria();
        visao.textos[u"CodCliente"_s] = u"00000001"_s;
        fech = std::make_unique<TMotorPDVEnc>(visaoEnc, *motor);
        regDialogo.emplace(&dialogo);
    }
    void TearDown() override
    {
        regDialogo.reset();
        fech.reset();
        TrocaTeste::TearDown();
    }
    // An exchange of Valor attached to a sale of Total; the change shown.
    void vendaComTroca(double Total, double Valor, double Troco)
    {
        motor->Troca().Flag = 1;
        motor->Troca().Valor = Valor;
        visaoEnc.textos[u"TotalGeral"_s] = formatoBR::numero(Total, 2);
        visaoEnc.textos[u"Desconto"_s] = formatoBR::numero(Valor, 2);
        visaoEnc.textos[u"Troco"_s] = formatoBR::numero(Troco, 2);
    }
};

// An exchange larger than the sale: its change becomes the customer's
// credit without a question ("S"), after one ("X"), or not at all.
TEST_F(TrocaFechamento, CreditoDoTrocoDaTroca)
{
    struct Caso {
        QString regra, cliente;
        double valorTroca;
        std::optional<bool> resposta;  // the question asked, and its answer
        bool credito;
    };
    const Caso casos[] = {
        {u"S"_s, u"00000001"_s, 150, std::nullopt, true},
        {u"X"_s, u"00000001"_s, 150, true, true},
        {u"X"_s, u"00000001"_s, 150, false, false},
        {u"N"_s, u"00000001"_s, 150, std::nullopt, false},
        {u"S"_s, u"00000000"_s, 150, std::nullopt, false},
        {u"X"_s, u""_s, 150, std::nullopt, false},
        {u"X"_s, u"00000001"_s, 30, std::nullopt, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.regra + u' ' + c.cliente + u' ' + QString::number(c.valorTroca)).toStdString());
        parametro(u"PARATLM"_s, u"TROCOTROCAGERACREDITO"_s, u"'"_s + c.regra + u"'"_s);
        visao.textos[u"CodCliente"_s] = c.cliente;
        vendaComTroca(100, c.valorTroca, 50);
        dialogos.limpar();
        if (c.resposta)
            dialogos.responder(*c.resposta);
        EXPECT_TRUE(fech->Troca().PerguntasAntesDaGravacao());
        EXPECT_EQ(fech->Troca().GerarCreditoDoTroco(), c.credito);
        if (c.resposta) {
            ASSERT_EQ(dialogos.mensagens().size(), 1);
            EXPECT_EQ(dialogos.mensagens()[0].texto,
                      u"O valor da troca é maior do que o valor da venda.\rDeseja gerar crédito para o cliente?"_s);
            EXPECT_EQ(dialogos.mensagens()[0].titulo, u"Confirmação. "_s);
        } else {
            EXPECT_TRUE(dialogos.mensagens().isEmpty());
        }
    }
}

// The exchange form opens only with an operation for exchanges.
TEST_F(TrocaFechamento, SemOperacaoDeTrocaNaoAbre)
{
    parametro(u"PARAFAT"_s, u"TPOPTROCA"_s, u"'   '"_s);
    fech->Troca().BtTrocaClick();
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].texto,
              u"Não foi cadastrado um tipo de operação para troca.\rVerifique a sua configuração."_s);
    EXPECT_EQ(dialogos.mensagens()[0].titulo, u"Alerta"_s);
    EXPECT_TRUE(dialogo.fechamentos.isEmpty());
}

// Clearing the closing of a new sale drops its exchange.
TEST_F(TrocaFechamento, LimparDescartaATrocaNaInclusao)
{
    vendaComTroca(100, 30, 0);
    fech->Troca().Limpar();
    EXPECT_EQ(motor->Troca().Flag, 0);
}

// Clearing while an order without an exchange order of its own is altered
// keeps the exchange and gives its value back to the discount.
TEST_F(TrocaFechamento, LimparNaAlteracaoDevolveATrocaAoDesconto)
{
    motor->BtAltCabClick();
    ASSERT_EQ(motor->Opcao(), u"A"_s);
    vendaComTroca(300, 30, 0);
    visaoEnc.textos[u"Desconto"_s] = u"0,00"_s;
    visao.textos[u"TotalPedido"_s] = u"270,00"_s;
    fech->Troca().Limpar();
    EXPECT_EQ(motor->Troca().Flag, 1);
    EXPECT_EQ(visaoEnc.textos[u"Desconto"_s], u"30,00"_s);
    EXPECT_DOUBLE_EQ(motor->Troca().Percentual, 10);  // 30 of 270 + 30
}

// Closing the window while such an order is altered keeps the exchange
// as it is: nothing goes back into a discount that goes away.
TEST_F(TrocaFechamento, FecharNaAlteracaoNaoMexeNoDesconto)
{
    motor->BtAltCabClick();
    ASSERT_EQ(motor->Opcao(), u"A"_s);
    vendaComTroca(300, 30, 0);
    visaoEnc.textos[u"Desconto"_s] = u"0,00"_s;
    motor->Troca().Percentual = 12;
    fech->FormClose();
    EXPECT_EQ(motor->Troca().Flag, 1);
    EXPECT_EQ(visaoEnc.textos[u"Desconto"_s], u"0,00"_s);
    EXPECT_DOUBLE_EQ(motor->Troca().Percentual, 12);
}

// The exchange order's stock entries are checked as the counter order
// records it, under the exchange's lines and movement "09".
TEST_F(TrocaFechamento, ConfereEstoqueDaOrdemDeTroca)
{
    parametro(u"PARAFAT"_s, u"CHECAGRVESTPDV"_s, u"'S'"_s);
    parametro(u"PARAFAT"_s, u"TPOPTROCA"_s, u"'001'"_s);
    ASSERT_TRUE(digita(1, u"000002"_s, u"4"_s));
    motor->Troca().Flag = 1;
    motor->Troca().PedidoOrigem = u"00000123"_s;
    motor->Troca().Itens = {{u"000001"_s, 2, 45, u"0000"_s}};
    ASSERT_TRUE(fechamento.finalizar(*motor, cn.get())) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MVGERAL WHERE TIPOMOV = '09' AND CODPROD = '000001'"_s), 1);
}

}  // namespace

}  // namespace teste_sales_closing_troca_pdv_enc_test
