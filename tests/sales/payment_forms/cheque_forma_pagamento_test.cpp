// The cheque tab of the payment-forms engine on a fresh database: the term
// of the two dates, the overdue-client rule with its release, the blocked
// cheques of the safety days, the reader's capture and the tab's OK.
#include "invoicing/issuing/money/liberacao_pedido.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/dialogs/captura_cheque.h"
#include "sales/payment_forms/abas_forma_pagamento.h"
#include "sales/payment_forms/forma_pagamento_teste.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/release/dialogo_liberacao_senha.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_payment_forms_cheque_forma_pagamento_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QString kAtraso = u"Não é possível gerar contas a receber para este cliente,\r"
                        "pois o mesmo possui documento(s) e/ou cheque(s) em atraso."_s;

// The issuing form as the release dialog sees it: its release flag.
class FaturaAberta : public ILiberacaoPedido {
public:
    QString FMontaDadosRequis() override { return {}; }
    int NumeroLiberacao() const override { return 0; }
    bool SenhaLiberada() const override { return liberada; }
    void DefinirSenhaLiberada(bool L) override { liberada = L; }
    int GravaRequisicaoLiberacao(const QString&) override { return 1; }
    bool LiberacaoRemotaAprovada() override { return false; }
    bool SenhaConfere(const QString&) const override { return false; }
    bool liberada = false;
};

class AbaCheque : public FormaPagamentoTeste {
protected:
    VisaoFormaPagamentoFalsa visao;
    TFormaPagamentoMovanta forma;
    std::unique_ptr<TMotorFormaPagamento> motor;

    // The screen of an invoice of 100.00 issued on 30/06/2025 by branch 01
    // to client 00000001, on the cheque page; the parameters read afresh.
    void abre()
    {
        TParametrosBO::destruirInstancia();
        visao = VisaoFormaPagamentoFalsa();
        forma.CodEmpresa = u"01"_s;
        forma.CodCliente = u"00000001"_s;
        forma.CodOper = u"001"_s;
        TEntradaFormaPagamento e;
        e.Conexao = cn.get();
        e.ValorTotal = 100;
        e.DtEmissao = QDate(2025, 6, 30);
        motor = std::make_unique<TMotorFormaPagamento>(visao, e);
        motor->Create();
        motor->PPreparaEdicao(forma);
        motor->FormShow();
        motor->PMostraAba(u"TabCheque"_s);
    }
    TAbaCheque& cheque() { return motor->Cheque(); }
    QString texto(const char* Controle) const { return visao.textos.value(QString::fromLatin1(Controle)); }
    void define(const char* Controle, const QString& Valor) { visao.textos[QString::fromLatin1(Controle)] = Valor; }
    // F2 on the cheque page with every box typed.
    void inclui(const QString& Emissao, const QString& Entrada, const QString& Numero = u"000123"_s,
                const QString& Valor = u"50,00"_s)
    {
        motor->FormKeyDown(113);
        define("Dt_Emissao", Emissao);
        define("Dt_Entrada", Entrada);
        define("CodBanco", u"001"_s);
        define("CodAgen", u"1234"_s);
        define("Conta", u"998877"_s);
        define("NumCheque", Numero);
        define("ValorCh", Valor);
    }
    void atrasado(const char* Filial = "01")
    {
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, "
                                      "DT_VENCIMENTO) VALUES ('%1', '00000001', 'DP', '1', '1', '2025-06-01')")
                           .arg(QString::fromLatin1(Filial)));
    }
};

// The term counts the days from issue to entry; none is a cash cheque.
// The entry date rule refuses dates before the sale or the issue, and a
// blank entry date confirmed with Enter becomes the sale date.
TEST_F(AbaCheque, PrazoEDatas)
{
    abre();
    struct Caso {
        const char* nome;
        QString emissao, entrada;
        bool aceita;
        QString prazo, pagamento, mensagem, entradaFinal;
    } casos[] = {
        {"mesmo dia", u"30/06/2025"_s, u"30/06/2025"_s, true, u"000 DIAS."_s, u"A VISTA"_s, {}, u"30/06/2025"_s},
        {"30 dias", u"30/06/2025"_s, u"30/07/2025"_s, true, u"030 DIAS."_s, u"A PRAZO"_s, {}, u"30/07/2025"_s},
        {"mais de 999 dias", u"30/06/2025"_s, u"01/04/2028"_s, true, u"006 DIAS."_s, u"A PRAZO"_s, {},
         u"01/04/2028"_s},
        {"em branco vira a data da venda", u"20/06/2025"_s, u"  /  /    "_s, true, u"010 DIAS."_s, u"A PRAZO"_s, {},
         u"30/06/2025"_s},
        {"antes da venda", u"20/06/2025"_s, u"29/06/2025"_s, false, {}, {},
         u"A data de entrada não pode ser menor que a data de venda."_s, {}},
        {"antes da emissão", u"05/07/2025"_s, u"01/07/2025"_s, false, {}, {},
         u"Data de entrada não pode ser menor que a data de emissão."_s, {}},
        {"não é data", u"30/06/2025"_s, u"31/02/2026"_s, false, {}, {}, u"Data inválida."_s, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        inclui(c.emissao, c.entrada);
        dialogos.limpar();
        EXPECT_EQ(cheque().FValidaDtEntradaCheque(), c.aceita);
        EXPECT_EQ(texto("Dt_Entrada"), c.entradaFinal);
        if (c.aceita) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            EXPECT_EQ(texto("Prazo"), c.prazo);
            EXPECT_EQ(texto("Pagamento"), c.pagamento);
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
            EXPECT_EQ(visao.foco, u"Dt_Entrada"_s);
        }
        cheque().PCancelar();
    }
}

// The issue date: entered blank it takes the sale date, blank it is
// refused, and it may not come after the entry date.
TEST_F(AbaCheque, DataDeEmissao)
{
    abre();
    inclui(u"  /  /    "_s, u"  /  /    "_s);
    cheque().Dt_EmissaoEnter();
    EXPECT_EQ(texto("Dt_Emissao"), u"30/06/2025"_s);
    EXPECT_TRUE(cheque().FValidaDtEmissaoCheque());

    define("Dt_Emissao", u"//"_s);
    EXPECT_FALSE(cheque().FValidaDtEmissaoCheque());
    define("Dt_Emissao", u"10/07/2025"_s);
    define("Dt_Entrada", u"05/07/2025"_s);
    EXPECT_FALSE(cheque().FValidaDtEmissaoCheque());
    EXPECT_TRUE(texto("Dt_Emissao").isEmpty());
    EXPECT_EQ(visao.foco, u"Dt_Emissao"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"A data de emissão não pode ficar em branco."_s,
                                               u"A data de emissão não pode ser maior que a data de entrada."_s));
}

// ClienteAtrasoNF with a client owing a document due before the sale:
// 1 refuses the post-dated cheque and clears its entry date, 2 warns and
// takes it, 0 says nothing; a cash cheque is never checked. Documents of
// another branch count only when every branch is checked.
TEST_F(AbaCheque, ClienteEmAtraso)
{
    atrasado("02");
    struct Caso {
        int regra;
        const char* todasFiliais;
        bool aceita;
        QStringList mensagens;
    } casos[] = {
        {1, "N", true, {}},
        {1, "S", false, {kAtraso}},
        {2, "S", true, {u"Atenção: cliente possui documento(s) e/ou cheque(s) em atraso."_s}},
        {0, "S", true, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.regra << c.todasFiliais);
        banco.executar(QStringLiteral("UPDATE PARAFAT SET CLIENTEATRASONF = %1").arg(c.regra));
        banco.executar(QStringLiteral("UPDATE PARAPDV SET VERIFICAATRASOTODASFILIAIS = '%1'")
                           .arg(QString::fromLatin1(c.todasFiliais)));
        abre();
        inclui(u"30/06/2025"_s, u"30/07/2025"_s);
        dialogos.limpar();
        EXPECT_EQ(cheque().FValidaDtEntradaCheque(), c.aceita);
        EXPECT_EQ(dialogos.textos(), c.mensagens);
        EXPECT_EQ(texto("Dt_Entrada"), c.aceita ? u"30/07/2025"_s : QString());
        if (c.aceita)
            EXPECT_EQ(texto("Pagamento"), u"A PRAZO"_s);
        // A cash cheque goes through without the check.
        dialogos.limpar();
        define("Dt_Entrada", u"30/06/2025"_s);
        EXPECT_TRUE(cheque().FValidaDtEntradaCheque());
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
}

// ClienteAtrasoNF 3: No leaves the cheque refused; Yes opens the release
// dialog for reason "05" with the issuing form's release, whose raised
// flag lets this cheque and every later one of the screen through.
TEST_F(AbaCheque, LiberacaoDoAtrasoPelaSenha)
{
    atrasado();
    banco.executar("UPDATE PARAFAT SET CLIENTEATRASONF = 3");
    FaturaAberta fatura;
    Registro<ILiberacaoPedido>::Substituicao formulario(&fatura);
    QStringList pedidos;
    bool concede = false;
    Registro<TDialogoLiberacaoSenha>::Substituicao dialogo([&](const QString& Cod, ILiberacaoPedido* Liberacao) {
        pedidos << Cod;
        EXPECT_EQ(Liberacao, &fatura);
        Liberacao->DefinirSenhaLiberada(concede);
        return concede;
    });
    const QString pergunta = kAtraso + u"\rDeseja informar a senha de liberação?"_s;
    abre();

    inclui(u"30/06/2025"_s, u"30/07/2025"_s);
    dialogos.responder(false);
    EXPECT_FALSE(cheque().FValidaDtEntradaCheque());
    EXPECT_THAT(pedidos, IsEmpty());

    dialogos.responder(true);
    define("Dt_Entrada", u"30/07/2025"_s);
    EXPECT_FALSE(cheque().FValidaDtEntradaCheque());
    EXPECT_THAT(pedidos, ElementsAre(u"05"_s));
    EXPECT_TRUE(texto("Dt_Entrada").isEmpty());

    concede = true;
    dialogos.responder(true);
    define("Dt_Entrada", u"30/07/2025"_s);
    EXPECT_TRUE(cheque().FValidaDtEntradaCheque());
    EXPECT_EQ(texto("Pagamento"), u"A PRAZO"_s);
    EXPECT_TRUE(cheque().LiberadoAtraso());
    EXPECT_THAT(dialogos.textos(), ElementsAre(pergunta, pergunta, pergunta));

    // Granted once, no question again.
    dialogos.limpar();
    define("Dt_Entrada", u"15/08/2025"_s);
    EXPECT_TRUE(cheque().FValidaDtEntradaCheque());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(pedidos.size(), 2);
}

// Without an invoicing form that keeps requests the dialog's own answer
// decides.
TEST_F(AbaCheque, LiberacaoSemFormularioAberto)
{
    atrasado();
    banco.executar("UPDATE PARAFAT SET CLIENTEATRASONF = 3");
    Registro<ILiberacaoPedido>::Substituicao nenhum(nullptr);
    Registro<TDialogoLiberacaoSenha>::Substituicao dialogo([](const QString&, ILiberacaoPedido* Liberacao) {
        EXPECT_EQ(Liberacao, nullptr);
        return true;
    });
    abre();
    inclui(u"30/06/2025"_s, u"30/07/2025"_s);
    dialogos.responder(true);
    EXPECT_TRUE(cheque().FValidaDtEntradaCheque());
    EXPECT_TRUE(cheque().LiberadoAtraso());
}

// DiasSegurancaBloqCheque: a returned or unsettled cheque of the client
// at this branch blocks when it entered more than that many days before
// the sale; 0 never blocks.
TEST_F(AbaCheque, ChequesBloqueados)
{
    struct Caso {
        const char* nome;
        int dias;
        const char* entrada;
        const char* devolvido;
        const char* lancado;
        const char* filial;
        bool bloqueia;
    } casos[] = {
        {"devolvido em 18/06", 10, "2025-06-18", "S", "S", "01", true},
        {"devolvido em 19/06", 10, "2025-06-19", "S", "S", "01", false},
        {"não liquidado", 10, "2025-06-18", "N", "N", "01", true},
        {"sem marca de lançamento", 10, "2025-06-18", "N", nullptr, "01", true},
        {"liquidado", 10, "2025-06-18", "N", "S", "01", false},
        {"de outra filial", 10, "2025-06-18", "S", "S", "02", false},
        {"sem dias de segurança", 0, "2025-01-18", "S", "S", "01", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.executar("DELETE FROM PRETERC");
        banco.executar(QStringLiteral("UPDATE PARAPDV SET DIASSEGURANCABLOQCHEQUE = %1").arg(c.dias));
        banco.executar(QStringLiteral("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, "
                                      "CODCLIENTE, DT_ENTRADA, CHDEVOLVIDO, LANCADO) VALUES ('%1', '001', '1', '2', "
                                      "'3', '00000001', '%2', '%3', %4)")
                           .arg(QString::fromLatin1(c.filial), QString::fromLatin1(c.entrada),
                                QString::fromLatin1(c.devolvido),
                                c.lancado ? u"'"_s + QString::fromLatin1(c.lancado) + u"'"_s : u"NULL"_s));
        abre();
        EXPECT_EQ(cheque().FChequesBloqueados(u"00000001"_s), c.bloqueia);
    }
    // The entry date rule refuses the cheque of a blocked client, cash or
    // not; with ClienteAtrasoNF 1 a blocked client is an overdue one too.
    banco.executar("UPDATE PRETERC SET DT_ENTRADA = '2025-06-18'");
    banco.executar("UPDATE PARAPDV SET DIASSEGURANCABLOQCHEQUE = 10");
    banco.executar("UPDATE PARAFAT SET CLIENTEATRASONF = 1");
    abre();
    EXPECT_TRUE(cheque().FClienteEmAtraso(u"00000001"_s));
    inclui(u"30/06/2025"_s, u"30/06/2025"_s);
    dialogos.limpar();
    EXPECT_FALSE(cheque().FValidaDtEntradaCheque());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Cliente possui cheques devolvidos ou não liquidados.\r"
                            "Não será possível encerrar o faturamento com pagamento em cheque."_s));
    EXPECT_TRUE(texto("Dt_Entrada").isEmpty());
    EXPECT_EQ(visao.foco, u"Dt_Entrada"_s);
}

// "Ca&pturar" answers only while a cheque is edited; a confirmed capture
// replaces the boxes, a cancelled one leaves them; the focus goes to the
// page's OK either way.
TEST_F(AbaCheque, CapturaDoLeitor)
{
    std::optional<TChequeCapturado> lido;
    int chamadas = 0;
    Registro<TCapturaChequeLeitor>::Substituicao captura([&] {
        ++chamadas;
        return lido;
    });
    abre();
    EXPECT_FALSE(visao.Habilitado(u"btCapturar"_s));
    cheque().PCapturaCheque();
    EXPECT_EQ(chamadas, 0);

    inclui(u"01/07/2025"_s, u"  /  /    "_s);
    EXPECT_TRUE(visao.Habilitado(u"btCapturar"_s));
    cheque().PCapturaCheque();
    EXPECT_EQ(texto("Dt_Emissao"), u"01/07/2025"_s);
    EXPECT_EQ(texto("CodBanco"), u"001"_s);
    EXPECT_EQ(visao.foco, u"btOkCheque"_s);

    lido = TChequeCapturado{u"237"_s,        u"01234"_s,       u"000456"_s, u"1234567"_s, u"30/06/2025"_s,
                            u"15/07/2025"_s, 80.5,             u"JOSE"_s,   u"cmc7"_s,    u"52998224725"_s,
                            u"Bradesco"_s};
    cheque().PCapturaCheque();
    EXPECT_EQ(chamadas, 2);
    for (const auto& [controle, valor] :
         {std::pair{"Dt_Emissao", "30/06/2025"}, {"Dt_Entrada", "15/07/2025"}, {"CGCCPFcli", "52998224725"},
          {"Sacado", "JOSE"}, {"CodBanco", "237"}, {"NomeBanco", "BRADESCO"}, {"CodAgen", "01234"},
          {"Conta", "1234567"}, {"NumCheque", "000456"}, {"ValorCh", "80,50"}})
        EXPECT_EQ(texto(controle), QString::fromLatin1(valor)) << controle;

    // What the capture brought is stored by the page's OK.
    cheque().POk();
    ASSERT_EQ(cheque().Linhas().size(), 1);
    EXPECT_EQ(cheque().Linhas().at(0).value(u"NumCheque"_s).toString(), u"000456"_s);
    EXPECT_EQ(cheque().Linhas().at(0).value(u"CodCliente"_s).toString(), u"00000001"_s);
    EXPECT_FALSE(visao.Habilitado(u"btCapturar"_s));
    EXPECT_TRUE(texto("Prazo").isEmpty());
    EXPECT_EQ(texto("edtCheque"), u"80,50"_s);
}

// The page's OK checks each box in order, focusing the one at fault;
// the same bank, agency, account and number is refused in inclusion and
// in alteration into another cheque's key, while a cheque keeps its own.
TEST_F(AbaCheque, OkDaPaginaEChaveDoCheque)
{
    abre();
    inclui(u"  /  /    "_s, u"  /  /    "_s);
    const struct {
        const char* controle;
        QString valor;
        QString mensagem;
    } passos[] = {
        {"Dt_Emissao", u"30/06/2025"_s, u"A data de emissão deverá ser informada."_s},
        {"Dt_Entrada", u"30/07/2025"_s, u"A data da entrada deverá ser informada."_s},
        {"CodBanco", u"001"_s, u"O código do banco deverá ser informado."_s},
        {"CodAgen", u"1234"_s, u"O código da agência deverá ser informada."_s},
        {"Conta", u"998877"_s, u"A conta deverá ser informada."_s},
        {"NumCheque", u"000123"_s, u"Número do cheque deverá ser informado."_s},
        {"ValorCh", u"60,00"_s, u"O valor do cheque deverá ser informado."_s},
        {"CGCCPFcli", u"52998224725"_s, u"Este número não é válido como CPF/CNPJ."_s},
    };
    for (const char* c : {"CodBanco", "CodAgen", "Conta", "NumCheque", "ValorCh"})
        define(c, {});
    define("CGCCPFcli", u"52998224726"_s);
    for (const auto& p : passos) {
        SCOPED_TRACE(p.controle);
        dialogos.limpar();
        cheque().POk();
        EXPECT_THAT(dialogos.textos(), ElementsAre(p.mensagem));
        EXPECT_EQ(visao.foco, QString::fromLatin1(p.controle));
        EXPECT_EQ(motor->Operacao(), u"I"_s);
        define(p.controle, p.valor);
    }
    dialogos.limpar();
    cheque().POk();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_EQ(cheque().Linhas().size(), 1);
    EXPECT_EQ(cheque().Linhas().at(0).value(u"DT_Entrada"_s).toDate(), QDate(2025, 7, 30));

    const QString repetido = u"Banco, agência, conta e número do cheque já foram informados."_s;
    inclui(u"30/06/2025"_s, u"30/06/2025"_s, u"000123"_s);
    cheque().POk();
    EXPECT_THAT(dialogos.textos(), ElementsAre(repetido));
    EXPECT_EQ(visao.foco, u"NumCheque"_s);
    define("NumCheque", u"000124"_s);
    cheque().POk();
    ASSERT_EQ(cheque().Linhas().size(), 2);

    // The second cheque altered into the first one's number: refused. Its
    // term shows again as the alteration starts.
    dialogos.limpar();
    visao.linhas[u"DBGridCheque"_s] = 1;
    motor->FormKeyDown(114);
    ASSERT_EQ(motor->Operacao(), u"A"_s);
    EXPECT_EQ(texto("Prazo"), u"000 DIAS."_s);
    EXPECT_EQ(texto("Pagamento"), u"A VISTA"_s);
    define("NumCheque", u"000123"_s);
    cheque().POk();
    EXPECT_THAT(dialogos.textos(), ElementsAre(repetido));
    EXPECT_EQ(cheque().Linhas().at(1).value(u"NumCheque"_s).toString(), u"000124"_s);
    define("NumCheque", u"000124"_s);
    define("ValorCh", u"40,00"_s);
    cheque().POk();
    EXPECT_TRUE(motor->Operacao().isEmpty());
    EXPECT_EQ(cheque().Linhas().size(), 2);
    EXPECT_EQ(texto("edtCheque"), u"100,00"_s);
}

}  // namespace

}  // namespace teste_sales_payment_forms_cheque_forma_pagamento_test
