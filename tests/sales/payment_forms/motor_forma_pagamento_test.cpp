// The payment-forms engine on a fresh database: loading and totals, the
// hand-back into the composite, the edit protocol of the entry tabs, the
// keys and the checks of OK.
#include "sales/payment_forms/motor_forma_pagamento.h"

#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/abas_forma_pagamento.h"
#include "sales/payment_forms/forma_pagamento_teste.h"
#include "sales/payment_forms/receber_forma_pagamento.h"
#include "sales/payment_forms/totais_forma_pagamento.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_payment_forms_motor_forma_pagamento_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class MotorFormaPagamento : public FormaPagamentoTeste {
protected:
    VisaoFormaPagamentoFalsa visao;
    TFormaPagamentoMovanta forma;
    std::unique_ptr<TMotorFormaPagamento> motor;

    // The screen made and loaded with the composite, an invoice of Total,
    // and shown.
    void abre(double Total, const std::function<void(TEntradaFormaPagamento&)>& Ajuste = {})
    {
        forma.CodEmpresa = u"01"_s;
        forma.CodCliente = u"00000001"_s;
        if (forma.CodOper.isEmpty())
            forma.CodOper = u"001"_s;
        forma.CodPedido = u"00000010"_s;
        TEntradaFormaPagamento e;
        e.Conexao = cn.get();
        e.ValorTotal = Total;
        e.DtEmissao = QDate(2026, 12, 10);
        if (Ajuste)
            Ajuste(e);
        motor = std::make_unique<TMotorFormaPagamento>(visao, e);
        motor->Create();
        motor->PPreparaEdicao(forma);
        motor->FormShow();
    }
    QString texto(const char* Controle) const { return visao.textos.value(QString::fromLatin1(Controle)); }
    void tecla(int Codigo) { motor->FormKeyDown(Codigo); }
    // The bank tab's inclusion typed and confirmed.
    void deposito(const char* Banco, const char* Agencia, const char* Conta, const char* Valor)
    {
        motor->PMostraAba(u"TabBanco"_s);
        tecla(113);
        visao.textos[u"CodBancoDep"_s] = QString::fromLatin1(Banco);
        visao.textos[u"CodAgenDep"_s] = QString::fromLatin1(Agencia);
        visao.textos[u"ContaDep"_s] = QString::fromLatin1(Conta);
        visao.textos[u"ValorDeposito"_s] = QString::fromLatin1(Valor);
        visao.textos[u"NumDoc"_s] = u"DOC1"_s;
        motor->Banco().POk();
    }
    // Two banks with one agency and one account of branch "01" each.
    void registrosBancarios()
    {
        banco.executar("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO UM')");
        banco.executar("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0002', 'BANCO DOIS')");
        banco.executar("INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0001', '0001X', 'CENTRO')");
        banco.executar("INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0002', '00002', 'NORTE')");
        banco.executar("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) "
                       "VALUES ('0001', '0001X', '123', '01')");
        banco.executar("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) "
                       "VALUES ('0002', '00002', '9', 'ZZ')");
    }
};

// The total box deducts the withheld taxes when the invoice reports them,
// except for a service invoice whose retentions are still to be
// apportioned; the change is added before the forms are taken off.
TEST_F(MotorFormaPagamento, TotalRetencaoETroco)
{
    banco.executar("DELETE FROM PARANF");
    banco.executar("INSERT INTO PARANF (INFVALORESRETENCAOIMPOSTOSNFE) VALUES (1)");
    struct Caso {
        const char* nome;
        double retencao;
        int tipoItens;
        bool pendente;
        double troco, dinheiro;
        const char* total;
        const char* restante;
    } casos[] = {
        {"retenção deduzida", 10, 3, false, 0, 0, "90,00", "90,00"},
        {"serviços com retenção a ratear", 10, 2, true, 0, 0, "100,00", "100,00"},
        {"troco somado ao total", 0, 3, false, 5, 105, "100,00", "0,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        forma.ValorTroco = c.troco;
        forma.ValorDinheiro = c.dinheiro;
        abre(100, [&c](TEntradaFormaPagamento& e) {
            e.ValorRetencao = c.retencao;
            e.TipoItens = c.tipoItens;
            e.RetencaoPendente = c.pendente;
        });
        EXPECT_EQ(texto("ValorTotal"), QString::fromLatin1(c.total));
        EXPECT_EQ(texto("ValorRestante"), QString::fromLatin1(c.restante));
    }
    EXPECT_EQ(texto("MostraCliente"), u"MARIA"_s);
    EXPECT_FALSE(visao.Visivel(u"MsgReceber"_s));
    EXPECT_FALSE(visao.Visivel(u"btTEF"_s));
}

// An operation that generates no receivables says so beneath the tabs.
TEST_F(MotorFormaPagamento, OperacaoSemReceberAvisa)
{
    forma.CodOper = u"002"_s;
    abre(50);
    EXPECT_TRUE(visao.Visivel(u"MsgReceber"_s));
    EXPECT_EQ(texto("MsgReceber"),
              u"Atenção: O tipo de operação 002 - REMESSA PARA CONSERTO\n, não gera contas a receber."_s);
}

// OK with forms short of the total closes the screen, rewrites the
// composite from the screen and warns; the composite's old lists are gone.
TEST_F(MotorFormaPagamento, FormasAbaixoDoTotalAvisamEDevolvem)
{
    auto* antigo = new TFormaBanco;
    antigo->SetCodBanco(u"001"_s);
    antigo->SetValorMov(5);
    forma.Bancos().Adicionar(antigo);
    abre(100);
    EXPECT_EQ(texto("edtBancos"), u"5,00"_s);
    visao.textos[u"edtDinheiro"_s] = u"60,00"_s;
    motor->edtDinheiroExit();
    EXPECT_EQ(texto("ValorRestante"), u"35,00"_s);
    dialogos.limpar();
    motor->BtConfirmarClick();
    EXPECT_TRUE(visao.fechada);
    ASSERT_TRUE(motor->Confirmado());
    motor->PConcluiEdicao(forma);
    EXPECT_EQ(forma.ValorDinheiro, 60);
    // The old deposit comes back rebuilt, as a new one.
    ASSERT_EQ(forma.Bancos().Count(), 1);
    EXPECT_EQ(forma.Bancos().GetItem(0)->GetValorMov(), 5);
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).texto,
              u"Atenção: O valor das formas de pagamento deverá ser igual ao valor total da nota fiscal."_s);
    EXPECT_EQ(dialogos.mensagens().at(0).titulo, u"Atenção"_s);
}

// Every list of the composite goes through the screen and comes back as
// it was; leaving without OK hands back the composite untouched.
TEST_F(MotorFormaPagamento, ComposicaoIdaEVolta)
{
    auto* cheque = new TFormaCheque;
    cheque->SetDtEmissao(QDate(2026, 12, 10));
    cheque->SetDtEntrada(QDate(2027, 1, 10));
    cheque->SetCodBanco(u"001"_s);
    cheque->SetNumCheque(u"123"_s);
    cheque->SetVlrCheque(20);
    forma.Cheques().Adicionar(cheque);
    forma.Convenios().Adicionar(TFormaConvenio::CreatePreenchido(u"0001"_s, u"M1"_s, u"ANA"_s, u"030"_s, {}, {}, 30,
                                                                 false, 2, 3)
                                    .release());
    auto* pix = new TPagamentoDigital;
    pix->SetValor(10);
    pix->SetIdConfigCarteiraDigital(4);
    forma.CarteiraDigital().Adicionar(pix);
    auto parcelas = std::make_unique<TColParcelas>();
    parcelas->Adicionar(new TParcelas(u"DP"_s, 0, 25, QDate(2027, 1, 9), {}));
    parcelas->Adicionar(new TParcelas(u"DP"_s, 0, 15, QDate(2027, 2, 8), {}));
    forma.GetCondicao().SetParcelas(std::move(parcelas));
    forma.ValorCredito = 0;

    abre(100);
    EXPECT_EQ(texto("edtCheque"), u"20,00"_s);
    EXPECT_EQ(texto("edtConvenio"), u"30,00"_s);
    EXPECT_EQ(texto("edtReceber"), u"40,00"_s);
    EXPECT_EQ(texto("edtCartDigital"), u"10,00"_s);
    EXPECT_EQ(texto("ValorRestante"), u"0,00"_s);

    tecla(27);
    EXPECT_FALSE(motor->Confirmado());
    motor->PConcluiEdicao(forma);
    EXPECT_EQ(forma.Cheques().Count(), 1);

    motor->BtConfirmarClick();
    motor->PConcluiEdicao(forma);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_EQ(forma.Cheques().Count(), 1);
    EXPECT_EQ(forma.Cheques().GetItem(0)->GetDtEntrada(), QDate(2027, 1, 10));
    EXPECT_EQ(forma.Cheques().GetItem(0)->GetVlrCheque(), 20);
    ASSERT_EQ(forma.Convenios().Count(), 1);
    EXPECT_EQ(forma.Convenios().GetItem(0)->GetCodPrazo(), u"030"_s);
    EXPECT_EQ(forma.Convenios().GetItem(0)->GetModeloCartao(), 3);
    ASSERT_EQ(forma.CarteiraDigital().Count(), 1);
    EXPECT_EQ(forma.CarteiraDigital().GetItem(0)->GetIdConfigCarteiraDigital(), 4);
    const TColParcelas* devolvidas = forma.GetCondicao().GetParcelas();
    ASSERT_EQ(devolvidas->Count(), 2);
    EXPECT_EQ(devolvidas->GetItem(1)->GetVencimento(), QDate(2027, 2, 8));
    EXPECT_EQ(forma.GetCondicao().GetValorTotal(), 40);
    EXPECT_EQ(forma.GetCondicao().GetDtEmissao(), QDate(2026, 12, 10));
    EXPECT_FALSE(forma.UsarCredito);
}

// F2 edits the active tab with every other page closed and the mode in the
// status bar; its OK stores the row; a second row with the same bank,
// agency and account is refused, in alteration too; another page asked
// for while editing is refused.
TEST_F(MotorFormaPagamento, ProtocoloDeEdicaoDoBanco)
{
    registrosBancarios();
    abre(100);
    // F3 on an empty grid does nothing.
    tecla(114);
    EXPECT_TRUE(motor->Operacao().isEmpty());
    tecla(113);
    EXPECT_EQ(motor->Operacao(), u"I"_s);
    EXPECT_EQ(visao.status, u"Inclusão"_s);
    EXPECT_EQ(visao.foco, u"CodBancoDep"_s);
    for (const char* p : {"TabCheque", "TabConvenio", "TabFinanciamento", "TabReceber", "tabCartDigital",
                          "edtDinheiro", "BtConfirmar"})
        EXPECT_FALSE(visao.Habilitado(QString::fromLatin1(p))) << p;
    EXPECT_TRUE(visao.Habilitado(u"TabBanco"_s));

    tecla(119);  // F8 while editing
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirme a gravação das informações na aba selecionada."_s));
    EXPECT_EQ(visao.paginas.value(u"PageControl"_s), u"TabBanco"_s);
    dialogos.limpar();

    visao.textos[u"CodBancoDep"_s] = u"001"_s;
    visao.textos[u"CodAgenDep"_s] = u"0001X"_s;
    visao.textos[u"ContaDep"_s] = u"123"_s;
    visao.textos[u"ValorDeposito"_s] = u"30,00"_s;
    visao.textos[u"NumDoc"_s] = u"DOC1"_s;
    motor->Banco().POk();
    EXPECT_TRUE(motor->Operacao().isEmpty());
    EXPECT_TRUE(visao.status.isEmpty());
    EXPECT_TRUE(visao.Habilitado(u"TabCheque"_s));
    EXPECT_EQ(texto("edtBancos"), u"30,00"_s);
    EXPECT_EQ(texto("ValorRestante"), u"70,00"_s);
    EXPECT_TRUE(visao.Habilitado(u"btAlteracaoBanco"_s));

    deposito("001", "0001X", "123", "5,00");
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Banco, agência e conta já foram informados."_s));
    motor->Banco().PCancelar();
    EXPECT_EQ(motor->Operacao(), u"C"_s);
    EXPECT_TRUE(visao.Habilitado(u"BtConfirmar"_s));
    dialogos.limpar();

    deposito("002", "0002", "9", "5,00");
    ASSERT_EQ(motor->Banco().Linhas().size(), 2);
    // The second deposit altered into the first one's account.
    visao.linhas[u"DBGridBanco"_s] = 1;
    tecla(114);
    ASSERT_EQ(motor->Operacao(), u"A"_s);
    EXPECT_EQ(texto("CodBancoDep"), u"0002"_s);
    visao.textos[u"CodBancoDep"_s] = u"001"_s;
    visao.textos[u"CodAgenDep"_s] = u"0001X"_s;
    visao.textos[u"ContaDep"_s] = u"123"_s;
    motor->Banco().POk();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Banco, agência e conta já foram informados."_s));
    EXPECT_EQ(motor->Banco().Linhas().at(1).value(u"CodBanco"_s).toString(), u"0002"_s);
    // Its own key it keeps.
    visao.textos[u"CodBancoDep"_s] = u"002"_s;
    visao.textos[u"CodAgenDep"_s] = u"0002"_s;
    visao.textos[u"ContaDep"_s] = u"9"_s;
    visao.textos[u"ValorDeposito"_s] = u"7,50"_s;
    motor->Banco().POk();
    EXPECT_TRUE(motor->Operacao().isEmpty());
    EXPECT_EQ(texto("edtBancos"), u"37,50"_s);

    // A title click orders the rows by its column: by value, then back by bank.
    motor->Banco().POrdenaPorColuna(6);
    EXPECT_EQ(visao.grades.value(u"DBGridBanco"_s).at(0).at(6), u"7,50"_s);
    motor->Banco().POrdenaPorColuna(0);
    EXPECT_EQ(visao.grades.value(u"DBGridBanco"_s).at(0).at(0), u"0001"_s);
    visao.linhas[u"DBGridBanco"_s] = 1;

    // F4: the question, and the row deleted on Yes.
    dialogos.limpar();
    dialogos.responder(true);
    tecla(115);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma a exclusão deste depósito?"_s));
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).titulo, u"Confirmação"_s);
    EXPECT_EQ(motor->Banco().Linhas().size(), 1);
    EXPECT_EQ(texto("edtBancos"), u"30,00"_s);
    EXPECT_TRUE(visao.status.isEmpty());
}

// F6 to F12 show their pages, Esc leaves unconfirmed, and both keyboard
// pastes are refused with the clipboard emptied; a paste with more keys
// held is not one.
TEST_F(MotorFormaPagamento, TeclasEColar)
{
    abre(100);
    const struct {
        int tecla;
        const char* pagina;
        const char* interna;
    } paginas[] = {{117, "tabCartDigital", nullptr}, {118, "TabBanco", nullptr},   {119, "TabCheque", nullptr},
                   {120, "TabConvenio", nullptr},    {121, "TabFinanciamento", nullptr},
                   {122, "TabReceber", "TabParcelas"}, {123, "TabReceber", "TabPrazo"}};
    for (const auto& p : paginas) {
        tecla(p.tecla);
        EXPECT_EQ(visao.paginas.value(u"PageControl"_s), QString::fromLatin1(p.pagina)) << p.tecla;
        if (p.interna)
            EXPECT_EQ(visao.paginas.value(u"PageControlReceber"_s), QString::fromLatin1(p.interna));
    }
    EXPECT_EQ(motor->FormKeyDown(13), TMotorFormaPagamento::TAcaoTecla::Proximo);
    EXPECT_EQ(motor->FormKeyDown(38), TMotorFormaPagamento::TAcaoTecla::Anterior);
    visao.foco = u"StrGrdRec"_s;
    EXPECT_EQ(motor->FormKeyDown(38), TMotorFormaPagamento::TAcaoTecla::Segue);

    EXPECT_FALSE(motor->FBloqueiaColar('V', false, false));
    EXPECT_FALSE(dialogos.mensagens().size());
    EXPECT_TRUE(motor->FBloqueiaColar('V', true, false));
    EXPECT_TRUE(motor->FBloqueiaColar(45, false, true));
    EXPECT_FALSE(motor->FBloqueiaColar(45, true, false));  // Ctrl+Insert copies
    EXPECT_TRUE(visao.areaLimpa);
    const QString colar =
        u"Não é permitido fazer uso da função colar (Ctrl + V, Shift + Insert ou botão direito do mouse)."_s;
    EXPECT_THAT(dialogos.textos(), ElementsAre(colar, colar));

    tecla(27);
    EXPECT_TRUE(visao.fechada);
    EXPECT_FALSE(motor->Confirmado());
}

// OK checks the installments, then the finance company.
TEST_F(MotorFormaPagamento, ChecagensDoOk)
{
    banco.executar("INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, CODCLIENTE, CODPRAZO) VALUES ('01', 'FINAN', '00000001', '030')");
    abre(100, [](TEntradaFormaPagamento& e) { e.TodasFinanceiras = true; });
    motor->Receber().DefinirParcela(1, u"09/01/2027"_s, u"0,00"_s);
    motor->BtConfirmarClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O valor da parcela deve ser maior que zero."_s));
    EXPECT_EQ(visao.paginas.value(u"PageControlReceber"_s), u"TabParcelas"_s);
    EXPECT_EQ(visao.foco, u"StrGrdRec"_s);
    EXPECT_FALSE(motor->Confirmado());

    dialogos.limpar();
    motor->Receber().DefinirParcela(1, u"09/01/2027"_s, u"40,00"_s);
    visao.textos[u"CodFinanc"_s] = u"7"_s;
    motor->BtConfirmarClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código de financeira não cadastrado."_s));
    EXPECT_TRUE(texto("CodFinanc").isEmpty());
    EXPECT_EQ(visao.paginas.value(u"PageControl"_s), u"TabFinanciamento"_s);

    dialogos.limpar();
    visao.textos[u"CodFinanc"_s] = u"1"_s;
    visao.textos[u"VlrFinanciar"_s] = u"60,00"_s;
    motor->BtConfirmarClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_TRUE(motor->Confirmado());
    // Typed installments without "Gerar" make the receivables value.
    EXPECT_EQ(motor->Receber().ValorReceberParcela(), 40);
    motor->PConcluiEdicao(forma);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(forma.Financiamento().GetCodFinanceira(), u"01"_s);
    EXPECT_EQ(forma.Financiamento().GetValorFinanciado(), 60);
    EXPECT_EQ(forma.Financiamento().GetDescFormaPgto(), u"Carnet"_s);
    EXPECT_EQ(forma.GetCondicao().GetValorTotal(), 40);
}

// The cheque's CPF/CNPJ: empty or valid passes, a wrong digit is cleared.
TEST_F(MotorFormaPagamento, CpfCnpjDoCheque)
{
    abre(100);
    for (const auto& [documento, valido] : {std::pair{"", true}, {"52998224725", true}, {"11222333000181", true},
                                            {"52998224726", false}}) {
        SCOPED_TRACE(documento);
        dialogos.limpar();
        visao.textos[u"CGCCPFcli"_s] = QString::fromLatin1(documento);
        EXPECT_EQ(motor->Cheque().FValidaCPFCNPJCheque(), valido);
        EXPECT_EQ(dialogos.textos().size(), valido ? 0 : 1);
        if (!valido) {
            EXPECT_TRUE(texto("CGCCPFcli").isEmpty());
            EXPECT_EQ(visao.paginas.value(u"PageControl"_s), u"TabCheque"_s);
        }
    }
}

// A branch in the presumed-profit cash regime offers neither bank, cheque
// nor wallet pages, says so, and hands back none of the cheques, deposits
// or credit the composite held.
TEST_F(MotorFormaPagamento, RegimeDeCaixa)
{
    banco.executar("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, REGIMETRIBUTARIO, FORMAAPURACAOLPRESUMIDO) "
                   "VALUES ('01', 'P', 0) MATCHING (CODEMPRESA)");
    auto* cheque = new TFormaCheque;
    cheque->SetVlrCheque(20);
    forma.Cheques().Adicionar(cheque);
    forma.ValorCredito = 15;
    abre(100);
    for (const char* p : {"TabBanco", "TabCheque", "tabCartDigital"})
        EXPECT_FALSE(visao.Visivel(QString::fromLatin1(p))) << p;
    EXPECT_TRUE(visao.Visivel(u"TabConvenio"_s));
    EXPECT_TRUE(visao.Visivel(u"MsgReceber"_s));
    EXPECT_EQ(texto("MsgReceber"), u"A filial utilizada possui configuração de lucro presumido em regime de caixa. "
                                   "Somente ficarão disponíveis as formas de pagamento Convênio, Dinheiro, "
                                   "Financiamento e Receber."_s);
    EXPECT_EQ(texto("ValorRestante"), u"100,00"_s);
    motor->BtConfirmarClick();
    dialogos.limpar();
    motor->PConcluiEdicao(forma);
    EXPECT_EQ(forma.Cheques().Count(), 0);
    EXPECT_EQ(forma.ValorCredito, 0);
}

// Receivables only: the other pages and the cash box are closed, the term
// and installments open as the caller allows.
TEST_F(MotorFormaPagamento, SomenteReceber)
{
    struct Caso {
        bool prazo, parcelas;
        bool paginaParcelas, codPrazo, valorRec, detalhe;
    } casos[] = {{false, false, false, false, false, false},
                 {true, false, false, true, false, true},
                 {false, true, true, true, true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.prazo << c.parcelas);
        visao = VisaoFormaPagamentoFalsa();
        abre(100, [&c](TEntradaFormaPagamento& e) {
            e.ApenasReceber = true;
            e.PermitePrazo = c.prazo;
            e.PermiteParcelas = c.parcelas;
        });
        EXPECT_EQ(visao.paginas.value(u"PageControl"_s), u"TabReceber"_s);
        for (const char* p : {"TabBanco", "TabCheque", "TabConvenio", "TabFinanciamento", "tabCartDigital"})
            EXPECT_FALSE(visao.Visivel(QString::fromLatin1(p))) << p;
        EXPECT_FALSE(visao.Habilitado(u"edtDinheiro"_s));
        EXPECT_EQ(visao.Visivel(u"TabParcelas"_s), c.paginaParcelas);
        EXPECT_EQ(visao.Habilitado(u"CodPrazo"_s), c.codPrazo);
        EXPECT_EQ(visao.Habilitado(u"ValorRec"_s), c.valorRec);
        EXPECT_EQ(visao.Habilitado(u"btnDetalheParcelas"_s), c.detalhe);
    }
}

}  // namespace

}  // namespace teste_sales_payment_forms_motor_forma_pagamento_test
