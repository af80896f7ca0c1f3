// The bank-deposit and digital-wallet tabs of the payment-forms engine on a
// fresh database: their checks against the registers and configurations,
// inclusion, alteration and exclusion of the right row, and what goes back
// into the composite.
#include "core/funcoes/relogio.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/abas_forma_pagamento.h"
#include "sales/payment_forms/forma_pagamento_teste.h"
#include "sales/payment_forms/motor_forma_pagamento.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_payment_forms_deposito_carteira_forma_pagamento_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class AbasDepositoCarteira : public FormaPagamentoTeste {
protected:
    VisaoFormaPagamentoFalsa visao;
    TFormaPagamentoMovanta forma;
    std::unique_ptr<TMotorFormaPagamento> motor;

    void SetUp() override
    {
        FormaPagamentoTeste::SetUp();
        relogio::fixar(QDateTime(QDate(2026, 12, 11), QTime(9, 30, 15)));
        banco.executar("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO UM')");
        banco.executar("INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0001', '00012', 'CENTRO')");
        banco.executar("INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0002', '00012', 'OUTRO')");
        banco.executar("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) "
                       "VALUES ('0001', '00012', '55', '01')");
        banco.executar("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) "
                       "VALUES ('0001', '00012', '77', 'ZZ')");
        banco.executar("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) "
                       "VALUES ('0001', '00012', '99', '02')");
        // Two wallets of branch "01" offered on invoices, one that is not,
        // and one of another branch.
        banco.executar("INSERT INTO CONFIGCARTEIRADIGITAL (ID, CODEMPRESA, BANCO, AGENCIA, CONTA, IDCARTEIRADIGITAL, "
                       "DESCRICAOCARTEIRA, TIPOCHAVEPIX, CHAVEPIX, IMAGEMQRCODEPIX, NFE) VALUES (3, '01', '0001', "
                       "'00012', '55', 7, 'PIX LOJA', 4, 'abc-123', 'QR3', 1)");
        banco.executar("INSERT INTO CONFIGCARTEIRADIGITAL (ID, CODEMPRESA, BANCO, AGENCIA, CONTA, IDCARTEIRADIGITAL, "
                       "DESCRICAOCARTEIRA, TIPOCHAVEPIX, CHAVEPIX, NFE) VALUES (5, '01', '0001', '00012', '55', 8, "
                       "'PIX CNPJ', 0, '12345678000199', 1)");
        banco.executar("INSERT INTO CONFIGCARTEIRADIGITAL (ID, CODEMPRESA, BANCO, AGENCIA, CONTA, DESCRICAOCARTEIRA, "
                       "NFE) VALUES (6, '01', '0001', '00012', '55', 'SO PDV', 0)");
        banco.executar("INSERT INTO CONFIGCARTEIRADIGITAL (ID, CODEMPRESA, BANCO, AGENCIA, CONTA, DESCRICAOCARTEIRA, "
                       "NFE) VALUES (9, '02', '0001', '00012', '55', 'OUTRA FILIAL', 1)");
    }
    void TearDown() override
    {
        relogio::fixar(QDateTime());
        FormaPagamentoTeste::TearDown();
    }

    void abre(double Total)
    {
        forma.CodEmpresa = u"01"_s;
        forma.CodCliente = u"00000001"_s;
        forma.CodOper = u"001"_s;
        forma.CodPedido = u"00000010"_s;
        TEntradaFormaPagamento e;
        e.Conexao = cn.get();
        e.ValorTotal = Total;
        e.DtEmissao = QDate(2026, 12, 10);
        motor = std::make_unique<TMotorFormaPagamento>(visao, e);
        motor->Create();
        motor->PPreparaEdicao(forma);
        motor->FormShow();
    }
    QString texto(const char* Controle) const { return visao.textos.value(QString::fromLatin1(Controle)); }
    void digita(const char* Controle, const QString& Valor) { visao.textos[QString::fromLatin1(Controle)] = Valor; }
    void deposito(const QString& Banco, const QString& Agencia, const QString& Conta, const QString& Doc,
                  const QString& Valor)
    {
        motor->Banco().PInclusao();
        digita("CodBancoDep", Banco);
        digita("CodAgenDep", Agencia);
        digita("ContaDep", Conta);
        digita("NumDoc", Doc);
        digita("ValorDeposito", Valor);
        motor->Banco().POk();
    }
    void pagamento(int Carteira, const QString& Valor)
    {
        motor->CarteiraDigital().PInclusao();
        digita("MostraCartDigital", QString::number(Carteira));
        digita("ValorCartDigital", Valor);
        motor->CarteiraDigital().POk();
    }
    // The composite's lists after OK.
    void confirma()
    {
        motor->BtConfirmarClick();
        ASSERT_TRUE(motor->Confirmado());
        motor->PConcluiEdicao(forma);
    }
};

// Each check of the deposit's OK in its order, with the box it focuses; an
// unregistered code is cleared. The bank and agency are zero-padded, the
// account is taken as typed and must belong to the document's branch or to
// every branch.
TEST_F(AbasDepositoCarteira, ChecagensDoDeposito)
{
    abre(100);
    const struct {
        const char *banco, *agencia, *conta, *doc, *valor, *historico;
        const char* mensagem;
        const char* foco;
        const char* limpo;
    } casos[] = {
        {"", "12", "55", "D", "1,00", "H", "O código do banco não pode ficar em branco.", "CodBancoDep", nullptr},
        {"1", "", "55", "D", "1,00", "H", "O código da agência deverá ser informado.", "CodAgenDep", nullptr},
        {"1", "12", "", "D", "1,00", "H", "A conta deverá ser informada.", "ContaDep", nullptr},
        {"1", "12", "55", "", "1,00", "H", "O documento deverá ser informado.", "NumDoc", nullptr},
        {"1", "12", "55", "D", "0,00", "H", "O valor do depósito deverá ser informado.", "ValorDeposito", nullptr},
        {"1", "12", "55", "D", "1,00", "", "O histórico deverá ser informado.", "Historico", nullptr},
        {"3", "12", "55", "D", "1,00", "H", "Código do banco informado não cadastrado.", "CodBancoDep", "CodBancoDep"},
        {"1", "13", "55", "D", "1,00", "H", "Agência não cadastrada para este banco.", "CodAgenDep", "CodAgenDep"},
        {"1", "12", "99", "D", "1,00", "H", "Conta não cadastrada.", "ContaDep", "ContaDep"},
        {"1", "12", "055", "D", "1,00", "H", "Conta não cadastrada.", "ContaDep", "ContaDep"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        dialogos.limpar();
        motor->Banco().PInclusao();
        digita("CodBancoDep", QString::fromUtf8(c.banco));
        digita("CodAgenDep", QString::fromUtf8(c.agencia));
        digita("ContaDep", QString::fromUtf8(c.conta));
        digita("NumDoc", QString::fromUtf8(c.doc));
        digita("ValorDeposito", QString::fromUtf8(c.valor));
        digita("Historico", QString::fromUtf8(c.historico));
        motor->Banco().POk();
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        EXPECT_EQ(visao.foco, QString::fromLatin1(c.foco));
        if (c.limpo)
            EXPECT_TRUE(texto(c.limpo).isEmpty());
        // Still editing, nothing stored.
        EXPECT_EQ(motor->Operacao(), u"I"_s);
        EXPECT_TRUE(motor->Banco().Linhas().isEmpty());
        motor->Banco().PCancelar();
    }

    // The account of every branch passes; the codes come back padded with
    // the register names.
    dialogos.limpar();
    motor->Banco().PInclusao();
    EXPECT_EQ(texto("Historico"), u"REF. PAGAMENTO VIA BANCO "_s);
    digita("CodBancoDep", u"1"_s);
    digita("CodAgenDep", u"12"_s);
    digita("ContaDep", u"77"_s);
    digita("NumDoc", u"TED1"_s);
    digita("ValorDeposito", u"25,00"_s);
    motor->Banco().POk();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_EQ(motor->Banco().Linhas().size(), 1);
    EXPECT_THAT(visao.grades.value(u"DBGridBanco"_s).at(0),
                ElementsAre(u"0001"_s, u"BANCO UM"_s, u"00012"_s, u"CENTRO"_s, u"77"_s, u"TED1"_s, u"25,00"_s,
                            u"REF. PAGAMENTO VIA BANCO"_s));
}

// Leaving the bank box with Enter pads and checks it and narrows the
// agencies to the bank; leaving the agency narrows the accounts to the
// bank, agency and branch.
TEST_F(AbasDepositoCarteira, LookupsDoDepositoSeguemOQueSeDigita)
{
    abre(100);
    motor->Banco().PInclusao();
    digita("CodBancoDep", u"1"_s);
    motor->Banco().CodBancoDepExit(true);
    EXPECT_EQ(texto("CodBancoDep"), u"0001"_s);
    EXPECT_EQ(texto("MostraBancoDep"), u"0001"_s);
    EXPECT_EQ(visao.foco, u"CodAgenDep"_s);
    EXPECT_THAT(visao.listas.value(u"MostraAgenciaDep"_s), ElementsAre(qMakePair(u"00012"_s, u"CENTRO"_s)));
    digita("CodAgenDep", u"12"_s);
    motor->Banco().CodAgenDepExit(true);
    EXPECT_EQ(visao.foco, u"ContaDep"_s);
    EXPECT_THAT(visao.listas.value(u"MostraContaDep"_s),
                ElementsAre(qMakePair(u"55"_s, u"55"_s), qMakePair(u"77"_s, u"77"_s)));
    // A click in the account lookup puts its key in the box.
    digita("MostraContaDep", u"77"_s);
    motor->Banco().MostraContaDepClick();
    EXPECT_EQ(texto("ContaDep"), u"77"_s);
    motor->Banco().ContaDepExit(true);
    EXPECT_EQ(visao.foco, u"NumDoc"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// A second deposit into the same account is refused even with another
// document; alteration keeps the row's own key, is refused another row's,
// and goes on the document; exclusion removes the selected row; a deposit
// that came with the composite shows its names and keeps its cash-movement
// number on screen, and every deposit goes back without one.
TEST_F(AbasDepositoCarteira, DepositosIdaEVolta)
{
    auto* antigo = new TFormaBanco;
    antigo->SetCodBanco(u"0001"_s);
    antigo->SetCodAgen(u"00012"_s);
    antigo->SetConta(u"55"_s);
    antigo->SetNumDoc(u"OLD"_s);
    antigo->SetValorMov(40);
    antigo->SetHistorico(u"ANTIGO"_s);
    antigo->SetNumOrd(u"000123"_s);
    forma.Bancos().Adicionar(antigo);
    abre(100);
    ASSERT_EQ(motor->Banco().Linhas().size(), 1);
    EXPECT_EQ(motor->Banco().Linhas().at(0).value(u"NumOrd"_s).toString(), u"000123"_s);
    EXPECT_EQ(visao.grades.value(u"DBGridBanco"_s).at(0).at(3), u"CENTRO"_s);

    deposito(u"1"_s, u"12"_s, u"55"_s, u"OUTRO"_s, u"5,00"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Banco, agência e conta já foram informados."_s));
    EXPECT_EQ(visao.foco, u"CodBancoDep"_s);
    motor->Banco().PCancelar();
    dialogos.limpar();
    deposito(u"1"_s, u"12"_s, u"77"_s, u"NOVO"_s, u"10,00"_s);
    ASSERT_EQ(motor->Banco().Linhas().size(), 2);

    // The new deposit altered into the old one's account, then kept.
    visao.linhas[u"DBGridBanco"_s] = 1;
    motor->Banco().PAlteracao();
    EXPECT_EQ(visao.foco, u"NumDoc"_s);
    EXPECT_EQ(texto("MostraContaDep"), u"77"_s);
    digita("ContaDep", u"55"_s);
    motor->Banco().POk();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Banco, agência e conta já foram informados."_s));
    dialogos.limpar();
    digita("ContaDep", u"77"_s);
    digita("ValorDeposito", u"15,00"_s);
    motor->Banco().POk();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_EQ(motor->Banco().Linhas().size(), 2);
    EXPECT_EQ(motor->Banco().Linhas().at(1).value(u"ValorDep"_s).toDouble(), 15);
    EXPECT_EQ(motor->Banco().Linhas().at(0).value(u"NumDoc"_s).toString(), u"OLD"_s);

    confirma();
    ASSERT_EQ(forma.Bancos().Count(), 2);
    EXPECT_EQ(forma.Bancos().GetItem(0)->GetNumDoc(), u"OLD"_s);
    EXPECT_TRUE(forma.Bancos().GetItem(0)->GetNumOrd().isEmpty());
    EXPECT_EQ(forma.Bancos().GetItem(1)->GetConta(), u"77"_s);
    EXPECT_EQ(forma.Bancos().GetItem(1)->GetValorMov(), 15);
    EXPECT_EQ(forma.Bancos().GetItem(1)->GetHistorico(), u"REF. PAGAMENTO VIA BANCO"_s);
}

// The branch's wallets offered on invoices fill the lookup; a chosen
// wallet shows its key type, key and picture; inclusion starts on the first
// wallet; a payment is stored as an offline PIX already received, on the
// document's date at the current time, and goes back into the composite.
TEST_F(AbasDepositoCarteira, CarteirasEInclusao)
{
    abre(100);
    EXPECT_THAT(visao.listas.value(u"MostraCartDigital"_s),
                ElementsAre(qMakePair(u"3"_s, u"PIX LOJA"_s), qMakePair(u"5"_s, u"PIX CNPJ"_s)));
    TAbaCarteiraDigital& aba = motor->CarteiraDigital();
    aba.PInclusao();
    EXPECT_EQ(motor->Operacao(), u"I"_s);
    EXPECT_EQ(visao.status, u"Inclusão"_s);
    EXPECT_EQ(texto("MostraCartDigital"), u"3"_s);
    EXPECT_EQ(texto("lblTipoChave"), u"Tipo de chave: Aleatória"_s);
    EXPECT_EQ(texto("lblChavePIX"), u"abc-123"_s);
    EXPECT_TRUE(visao.Visivel(u"lblChavePIX"_s));
    EXPECT_EQ(visao.imagens.value(u"imgQRCode"_s), u"QR3"_s);
    EXPECT_EQ(visao.foco, u"MostraCartDigital"_s);
    EXPECT_FALSE(visao.Habilitado(u"BtConfirmar"_s));

    digita("MostraCartDigital", u"5"_s);
    aba.MostraCartDigitalClick();
    EXPECT_EQ(texto("lblTipoChave"), u"Tipo de chave: CNPJ"_s);
    EXPECT_TRUE(visao.imagens.value(u"imgQRCode"_s).isEmpty());

    // The value is asked for.
    aba.POk();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O valor da carteira digital deve ser informado."_s));
    EXPECT_EQ(visao.foco, u"ValorCartDigital"_s);
    dialogos.limpar();
    digita("ValorCartDigital", u"30,00"_s);
    aba.POk();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_TRUE(motor->Operacao().isEmpty());
    EXPECT_TRUE(texto("lblChavePIX").isEmpty());
    EXPECT_FALSE(visao.Visivel(u"lblChavePIX"_s));
    EXPECT_EQ(texto("edtCartDigital"), u"30,00"_s);
    EXPECT_EQ(visao.grades.value(u"DBGridCartDigital"_s).at(0).at(0), u"PIX CNPJ"_s);

    confirma();
    ASSERT_EQ(forma.CarteiraDigital().Count(), 1);
    const TPagamentoDigital* p = forma.CarteiraDigital().GetItem(0);
    EXPECT_EQ(p->GetIdConfigCarteiraDigital(), 5);
    EXPECT_EQ(p->GetIdCarteiraDigital(), 8);
    EXPECT_EQ(p->GetValor(), 30);
    EXPECT_EQ(p->GetStatus(), 2);
    EXPECT_EQ(p->GetPixOffline(), 1);
    EXPECT_EQ(p->GetTipoPedido(), u"51"_s);
    EXPECT_EQ(p->GetCodPedido(), u"00000010"_s);
    EXPECT_EQ(p->GetCodEmpresa(), u"01"_s);
    EXPECT_EQ(p->GetData(), QDateTime(QDate(2026, 12, 10), QTime(9, 30, 15)));
}

// With no wallet for the branch the inclusion still opens and its OK asks
// for the wallet.
TEST_F(AbasDepositoCarteira, SemCarteiraNaoHaPagamento)
{
    banco.executar("DELETE FROM CONFIGCARTEIRADIGITAL");
    abre(100);
    EXPECT_THAT(visao.listas.value(u"MostraCartDigital"_s), IsEmpty());
    motor->CarteiraDigital().PInclusao();
    EXPECT_EQ(motor->Operacao(), u"I"_s);
    digita("ValorCartDigital", u"10,00"_s);
    motor->CarteiraDigital().POk();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"A carteira digital não pode ficar em branco."_s));
    EXPECT_EQ(visao.foco, u"MostraCartDigital"_s);
    EXPECT_TRUE(motor->CarteiraDigital().Linhas().isEmpty());
}

// The same wallet and value again asks before a second row is added; the
// alteration replaces the row being altered even when its new wallet and
// value are another row's, and the exclusion removes the selected row.
TEST_F(AbasDepositoCarteira, RepetidosAlteracaoEExclusaoDaLinhaCerta)
{
    auto* recebido = new TPagamentoDigital;
    recebido->SetID_DAVPV(u"D1"_s);
    recebido->SetValor(10);
    recebido->SetStatus(2);
    recebido->SetIdConfigCarteiraDigital(3);
    forma.CarteiraDigital().Adicionar(recebido);
    abre(100);
    TAbaCarteiraDigital& aba = motor->CarteiraDigital();
    ASSERT_EQ(aba.Linhas().size(), 1);
    EXPECT_EQ(aba.Linhas().at(0).value(u"DESCRICAO"_s).toString(), u"PIX LOJA"_s);

    const QString pergunta = u"Já existe um pagamento digital no valor de R$ 10,00 para a chave PIX LOJA.\r"
                             "Deseja realizar novamente a inclusão?"_s;
    dialogos.responder(false);
    pagamento(3, u"10,00"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(pergunta));
    EXPECT_EQ(aba.Linhas().size(), 1);
    EXPECT_EQ(motor->Operacao(), u"I"_s);
    aba.PCancelar();
    dialogos.limpar();
    pagamento(3, u"20,00"_s);
    ASSERT_EQ(aba.Linhas().size(), 2);

    // The 20,00 row altered into 10,00: the received row D1 stays.
    visao.linhas[u"DBGridCartDigital"_s] = 1;
    aba.PAlteracao();
    EXPECT_EQ(visao.status, u"Alteração"_s);
    EXPECT_EQ(texto("ValorCartDigital"), u"20,00"_s);
    EXPECT_FALSE(visao.Habilitado(u"MostraCartDigital"_s));
    EXPECT_EQ(visao.foco, u"ValorCartDigital"_s);
    digita("ValorCartDigital", u"10,00"_s);
    dialogos.responder(true);
    aba.POk();
    EXPECT_THAT(dialogos.textos(), ElementsAre(pergunta));
    ASSERT_EQ(aba.Linhas().size(), 2);
    EXPECT_EQ(aba.Linhas().at(0).value(u"ID_DAVPV"_s).toString(), u"D1"_s);
    EXPECT_EQ(aba.Linhas().at(1).value(u"VALOR"_s).toDouble(), 10);
    EXPECT_TRUE(aba.Linhas().at(1).value(u"ID_DAVPV"_s).toString().isEmpty());
    EXPECT_EQ(texto("edtCartDigital"), u"20,00"_s);

    // Two equal rows: the selected second one is the one excluded.
    dialogos.limpar();
    dialogos.responder(true);
    visao.linhas[u"DBGridCartDigital"_s] = 1;
    aba.PExclusao();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma a exclusão deste pagamento digital?"_s));
    ASSERT_EQ(aba.Linhas().size(), 1);
    EXPECT_EQ(aba.Linhas().at(0).value(u"ID_DAVPV"_s).toString(), u"D1"_s);
    EXPECT_TRUE(visao.status.isEmpty());
    EXPECT_EQ(visao.foco, u"btnInclusaoCartDigital"_s);

    confirma();
    ASSERT_EQ(forma.CarteiraDigital().Count(), 1);
    EXPECT_EQ(forma.CarteiraDigital().GetItem(0)->GetID_DAVPV(), u"D1"_s);
}

}  // namespace

}  // namespace teste_sales_payment_forms_deposito_carteira_forma_pagamento_test
