// The receivables tab of the payment-forms engine on a fresh database: the
// installments "Gerar" builds, its refusals, the grid's due dates and sum,
// and the payment-term checks with the client's and sale type's terms.
#include "sales/payment_forms/receber_forma_pagamento.h"

#include "core/funcoes/registro.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/detalhamento_parcelas.h"
#include "sales/payment_forms/forma_pagamento_teste.h"
#include "sales/payment_forms/motor_forma_pagamento.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_payment_forms_receber_forma_pagamento_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ReceberFormaPagamento : public FormaPagamentoTeste {
protected:
    VisaoFormaPagamentoFalsa visao;
    TFormaPagamentoMovanta forma;
    std::unique_ptr<TMotorFormaPagamento> motor;

    void SetUp() override
    {
        FormaPagamentoTeste::SetUp();
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', 'A VISTA')");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('002', '30 DIAS')");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('003', '60 DIAS')");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('005', '90 DIAS')");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, DESATIVADO) VALUES ('009', 'VELHO', 'S')");
    }

    // An invoice of Total issued on Emissao, opened on the receivables page.
    void abre(double Total, const QDate& Emissao = QDate(2025, 7, 1))
    {
        forma.CodEmpresa = u"01"_s;
        forma.CodCliente = u"00000001"_s;
        forma.CodOper = u"001"_s;
        forma.CodPedido = u"00000010"_s;
        TEntradaFormaPagamento e;
        e.Conexao = cn.get();
        e.ValorTotal = Total;
        e.DtEmissao = Emissao;
        e.EmiteNF = true;
        motor = std::make_unique<TMotorFormaPagamento>(visao, e);
        motor->Create();
        motor->PPreparaEdicao(forma);
        motor->FormShow();
        motor->PMostraAbaReceber(u"TabParcelas"_s);
        dialogos.limpar();
    }
    TReceberFormaPagamento& receber() { return motor->Receber(); }
    QString texto(const char* Controle) const { return visao.textos.value(QString::fromLatin1(Controle)); }
    void define(const char* Controle, const QString& Valor) { visao.textos[QString::fromLatin1(Controle)] = Valor; }
    void gera(const char* Valor, const char* Quantidade, const char* DataInicial, const char* Intervalo,
              const char* Taxa = "", const char* Entrada = "", const char* DtEntrada = "")
    {
        define("ValorReceberParcela", QString::fromLatin1(Valor));
        define("QuantParc", QString::fromLatin1(Quantidade));
        define("DataInicial", QString::fromLatin1(DataInicial));
        define("NeIntervalo", QString::fromLatin1(Intervalo));
        define("TxJuros", QString::fromLatin1(Taxa));
        define("Entrada", QString::fromLatin1(Entrada));
        define("DtEntrada", QString::fromLatin1(DtEntrada));
        receber().BtGeraParcelaClick();
    }
    // The due date and value of grid rows 1 to N.
    QList<QStringList> linhas(int N)
    {
        QList<QStringList> l;
        for (const auto& p : receber().Parcelas().mid(0, N))
            l << QStringList{p.Vencimento, p.Valor};
        return l;
    }
};

// Without interest the last installment takes the rounding difference.
TEST_F(ReceberFormaPagamento, GeraSemJurosAcertaAUltima)
{
    abre(100);
    gera("100,00", "3", "01/07/2025", "30", "0");
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(linhas(4), ElementsAre(QStringList{u"31/07/2025"_s, u"33,33"_s}, QStringList{u"30/08/2025"_s, u"33,33"_s},
                                       QStringList{u"29/09/2025"_s, u"33,34"_s}, QStringList{QString(), QString()}));
    EXPECT_EQ(texto("TotalParcelas"), u"0,00"_s);
    EXPECT_EQ(texto("TotalJuros"), u"100,00"_s);
    EXPECT_TRUE(receber().FParcelasGeradas());
    EXPECT_TRUE(visao.Habilitado(u"StrGrdRec"_s));
    // They add up to the amount; one cent short does not.
    EXPECT_TRUE(receber().FValidaParcelas());
    receber().DefinirParcela(3, u"29/09/2025"_s, u"33,33"_s);
    EXPECT_FALSE(receber().FValidaParcelas());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"A soma das parcelas deverá ser igual ao valor do receber."_s));
}

// The entry comes first; the rest is an annuity at the monthly rate, and the
// grid's sum less the interest is the amount.
TEST_F(ReceberFormaPagamento, GeraComEntradaEJuros)
{
    abre(1000);
    gera("1.000,00", "4", "01/07/2025", "30", "2", "200,00", "01/07/2025");
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(linhas(6),
                ElementsAre(QStringList{u"01/07/2025"_s, u"200,00"_s}, QStringList{u"31/07/2025"_s, u"210,10"_s},
                            QStringList{u"30/08/2025"_s, u"210,10"_s}, QStringList{u"29/09/2025"_s, u"210,10"_s},
                            QStringList{u"29/10/2025"_s, u"210,10"_s}, QStringList{QString(), QString()}));
    EXPECT_EQ(texto("ParJuros"), u"210,10"_s);
    EXPECT_EQ(texto("ParcelaFix"), u"200,00"_s);
    EXPECT_EQ(texto("TotalParcelas"), u"40,40"_s);
    EXPECT_EQ(texto("TotalJuros"), u"1.040,40"_s);
    EXPECT_TRUE(receber().FValidaParcelas());
}

// A zero interval keeps the issue date's day, or the month's last one.
TEST_F(ReceberFormaPagamento, IntervaloZeroTomaODiaDaEmissao)
{
    abre(100, QDate(2025, 1, 31));
    gera("100,00", "1", "15/02/2025", "0");
    EXPECT_THAT(linhas(1), ElementsAre(QStringList{u"28/02/2025"_s, u"100,00"_s}));
}

// The checks of "Gerar", in their order; each refusal leaves the grid as it
// was and focuses the field at fault.
TEST_F(ReceberFormaPagamento, RecusasDoGerar)
{
    struct Caso {
        const char* valor;
        const char* quantidade;
        const char* intervalo;
        const char* entrada;
        QString mensagem;
        QString foco;
    };
    const QList<Caso> casos{
        {"1.000,00", "24", "30", "", QString(), QString()},
        {"1.000,00", "24", "30", "100,00", u"Número de parcelas tem que ser menor que 24."_s, u"QuantParc"_s},
        {"1.000,00", "25", "30", "", u"Número de parcelas tem que ser menor que 25."_s, u"QuantParc"_s},
        {"1.000,00", "0", "30", "", u"Número de parcelas tem que ser maior que 0."_s, u"QuantParc"_s},
        {"1.000,00", "2", "30", "5.000,00", u"Valor da entrada tem que ser inferior ao valor total."_s,
         u"QuantParc"_s},
        {"1.000,00", "2", "0", "",
         u"Valor do intervalo deve ser maior que zero quando o numero de parcelas for maior que 1."_s,
         u"NeIntervalo"_s},
        {"0,05", "6", "30", "", u"Valor receber deverá ser maior que o número de parcelas."_s, u"QuantParc"_s},
        {"5,00", "6", "30", "", QString(), QString()},
        {"", "2", "30", "", u"Informe o valor a ser parcelado."_s, u"ValorReceberParcela"_s},
    };
    abre(1000);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.quantidade) + " " + c.valor + " " + c.entrada);
        dialogos.limpar();
        visao.foco.clear();
        receber().PIniciaGrade();
        gera(c.valor, c.quantidade, "01/07/2025", c.intervalo, "", c.entrada, "01/07/2025");
        if (c.mensagem.isEmpty()) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            EXPECT_TRUE(receber().FParcelasGeradas());
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
            EXPECT_FALSE(receber().FParcelasGeradas());
            EXPECT_EQ(visao.foco, c.foco);
        }
    }
}

// The first date: the movement date passes, a day before only when
// retroactive dates are allowed; an empty one becomes the movement date.
TEST_F(ReceberFormaPagamento, DataInicialEMovimento)
{
    banco.executar("UPDATE PARANF SET PERMITEDATARECEBERRETROATIVA = 'N'");
    abre(100);
    define("DataInicial", u"01/07/2025"_s);
    EXPECT_TRUE(receber().FValidaDataInicial());
    define("DataInicial", u"30/06/2025"_s);
    EXPECT_FALSE(receber().FValidaDataInicial());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Data inicial não pode ser menor que a data do movimento."_s));
    EXPECT_TRUE(texto("DataInicial").isEmpty());
    EXPECT_EQ(visao.foco, u"DataInicial"_s);
    define("DataInicial", u"  /  /    "_s);
    EXPECT_TRUE(receber().FValidaDataInicial());
    EXPECT_EQ(texto("DataInicial"), u"01/07/2025"_s);

    banco.executar("UPDATE PARANF SET PERMITEDATARECEBERRETROATIVA = 'S'");
    define("DataInicial", u"30/06/2025"_s);
    EXPECT_TRUE(receber().FValidaDataInicial());
}

// Due dates typed in the grid: in order, and not before the issue date when
// the invoice is issued and retroactive dates are not allowed.
TEST_F(ReceberFormaPagamento, VencimentosDaGrade)
{
    banco.executar("UPDATE PARANF SET PERMITEDATARECEBERRETROATIVA = 'N'");
    abre(100);
    receber().DefinirParcela(1, u"31/07/2025"_s, u"50,00"_s);
    receber().DefinirParcela(2, u"30/08/2025"_s, u"25,00"_s);
    receber().DefinirParcela(3, u"30/08/2025"_s, u"25,00"_s);
    EXPECT_FALSE(receber().FValidaParcelas());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Data vencimento não pode ser menor ou igual a data anterior."_s));
    EXPECT_EQ(visao.LinhaAtual(u"StrGrdRec"_s), 3);
    EXPECT_EQ(visao.foco, u"StrGrdRec"_s);

    dialogos.limpar();
    receber().DefinirParcela(3, u"29/09/2025"_s, u"25,00"_s);
    receber().DefinirParcela(1, u"30/06/2025"_s, u"50,00"_s);
    EXPECT_FALSE(receber().FValidaVencimento(1));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Data vencimento não pode ser menor que a data atual."_s));

    // Typed installments make the amount.
    dialogos.limpar();
    receber().DefinirParcela(1, u"31/07/2025"_s, u"50,00"_s);
    EXPECT_TRUE(receber().FValidaParcelas());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(receber().ValorReceberParcela(), 100);
}

// Enter in the grid's cells: an empty or zero value is refused, a good one
// rewritten and the next row's date selected.
TEST_F(ReceberFormaPagamento, EnterNasCelulas)
{
    abre(100);
    receber().DefinirParcela(1, u"31/07/2025"_s, QString());
    int linha = 1, coluna = 1;
    EXPECT_TRUE(receber().EnterVencimento(linha, coluna));
    EXPECT_EQ(coluna, 2);
    EXPECT_FALSE(receber().EnterValor(linha, coluna));
    receber().DefinirParcela(1, u"31/07/2025"_s, u"0"_s);
    EXPECT_FALSE(receber().EnterValor(linha, coluna));
    EXPECT_TRUE(receber().Parcelas().value(0).Valor.isEmpty());
    receber().DefinirParcela(1, u"31/07/2025"_s, u"12,5"_s);
    EXPECT_TRUE(receber().EnterValor(linha, coluna));
    EXPECT_EQ(receber().Parcelas().value(0).Valor, u"12,50"_s);
    EXPECT_EQ(linha, 2);
    EXPECT_EQ(coluna, 1);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Informe valor da parcela."_s, u"O valor da parcela deve ser maior que zero."_s));
}

// The term code: padded, active, in the client's allowed terms and in the
// order's sale type.
TEST_F(ReceberFormaPagamento, CodigoDoPrazo)
{
    banco.executar("UPDATE CLIENTE SET PRAZOPGTOLIBERADO = '001;002;' WHERE CODCLIENTE = '00000001'");
    abre(100);
    EXPECT_EQ(visao.listas.value(u"MostraPrazo"_s).size(), 2);
    const struct {
        const char* codigo;
        QString mensagem;
    } casos[] = {
        {"2", QString()},
        {"9", u"Código do prazo não cadastrado ou desativado."_s},
        // Outside the client's terms, so not in the list either.
        {"3", u"Prazo não cadastrado."_s},
        {"", u"O código do prazo não pode ficar em branco."_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        dialogos.limpar();
        define("CodPrazo", QString::fromLatin1(c.codigo));
        const bool passou = receber().FValidaPrazo();
        EXPECT_EQ(passou, c.mensagem.isEmpty());
        if (passou) {
            EXPECT_EQ(texto("CodPrazo"), u"002"_s);
            EXPECT_EQ(texto("MostraPrazo"), u"002"_s);
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
            EXPECT_TRUE(texto("CodPrazo").isEmpty());
            EXPECT_EQ(visao.paginas.value(u"PageControlReceber"_s), u"TabPrazo"_s);
        }
    }

    define("CodPrazo", u"003"_s);
    EXPECT_FALSE(receber().FPrazoPermitido());

    // A sale type with terms of its own allows only those.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODTVENDA) VALUES ('01', '51', "
                   "'00000010', '0001')");
    banco.executar("INSERT INTO PRAZOSTIPOVENDA (CODTVENDA, CODPRAZO) VALUES ('0001', '001')");
    dialogos.limpar();
    define("CodPrazo", u"002"_s);
    EXPECT_FALSE(receber().FValidaPrazo());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O tipo de venda usado não permite este prazo de pagamento."_s));
    define("CodPrazo", u"1"_s);
    EXPECT_TRUE(receber().FValidaPrazo());
}

// The walk-in client settles at once only, on term "000" with documents
// settled on receipt.
TEST_F(ReceberFormaPagamento, ClienteAvulso)
{
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('000', 'NA HORA')");
    banco.executar("UPDATE PARAFAT SET GERANFCLIENTEAV = 'S', CLIENTEAV = '00000001'");
    abre(100);
    const QString msg = u"Você não pode gerar pedido que gere contas \na receber para cliente avulso."_s;
    for (const char* codigo : {"001", "000"}) {
        define("CodPrazo", QString::fromLatin1(codigo));
        EXPECT_FALSE(receber().FValidaPrazo()) << codigo;
    }
    EXPECT_THAT(dialogos.textos(), ElementsAre(msg, msg));
    banco.executar("UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = '2'");
    TParametrosBO::destruirInstancia();
    define("CodPrazo", u"000"_s);
    EXPECT_TRUE(receber().FValidaPrazo());
}

// OK refuses a term value without a code and unknown document types or
// accounts; the installment detail gets the condition built from the page.
TEST_F(ReceberFormaPagamento, PrazoNoOkENoDetalhe)
{
    banco.executar("INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DM', 'DUPLICATA')");
    abre(100);
    motor->PMostraAbaReceber(u"TabPrazo"_s);
    define("ValorRec", u"100,00"_s);
    motor->BtConfirmarClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código do prazo de pagamento deverá ser informado."_s));
    EXPECT_FALSE(motor->Confirmado());

    dialogos.limpar();
    define("CodPrazo", u"002"_s);
    define("TipoDocto", u"XX"_s);
    motor->BtConfirmarClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Tipo de documento não cadastrado."_s));
    EXPECT_EQ(visao.foco, u"TipoDocto"_s);

    QString prazo;
    double valor = 0;
    Registro<TDialogoDetalhamentoParcelas>::Substituicao detalhe([&](TCondicaoPagamento& c) {
        prazo = c.GetCodPrazo();
        valor = c.GetValorTotal();
    });
    dialogos.limpar();
    define("TipoDocto", u"DM"_s);
    receber().btnDetalhamentoParcelasClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(prazo, u"002"_s);
    EXPECT_EQ(valor, 100);

    motor->BtConfirmarClick();
    EXPECT_TRUE(motor->Confirmado());
}

// A term code locks the installment fields; a first installment empties and
// locks the term fields.
TEST_F(ReceberFormaPagamento, ParcelasEPrazoSeExcluem)
{
    abre(100);
    define("CodPrazo", u"002"_s);
    receber().PHabilitaParcelas();
    EXPECT_FALSE(visao.Habilitado(u"BtGeraParcela"_s));
    EXPECT_FALSE(visao.Habilitado(u"ValorReceberParcela"_s));
    define("CodPrazo", QString());
    receber().PHabilitaParcelas();
    EXPECT_TRUE(visao.Habilitado(u"BtGeraParcela"_s));

    gera("100,00", "2", "01/07/2025", "30");
    define("CodPrazo", u"002"_s);
    define("ValorRec", u"10,00"_s);
    receber().PHabilitaPrazo();
    EXPECT_TRUE(texto("CodPrazo").isEmpty());
    EXPECT_TRUE(texto("ValorRec").isEmpty());
    EXPECT_FALSE(visao.Habilitado(u"CodPrazo"_s));

    receber().PLimpaParcelas();
    EXPECT_FALSE(receber().FParcelasGeradas());
    EXPECT_FALSE(visao.Habilitado(u"StrGrdRec"_s));
    EXPECT_EQ(texto("DataInicial"), u"01/07/2025"_s);
    receber().PHabilitaPrazo();
    EXPECT_TRUE(visao.Habilitado(u"CodPrazo"_s));
}

}  // namespace

}  // namespace teste_sales_payment_forms_receber_forma_pagamento_test
