// The convênio tab of the payment-forms engine on a fresh database: the
// covenant list the TEF switch narrows, the entries and their key, the
// refusals of the code, the value and the card operator's client, the
// authorization boxes, card rows of a card transaction, and the payment
// forms the client may use.
#include "sales/payment_forms/motor_forma_pagamento.h"

#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/abas_forma_pagamento.h"
#include "sales/payment_forms/forma_pagamento_teste.h"
#include "sales/tef/cartao.h"
#include "sales/tef/motor_tef.h"
#include "support/pasta_temporaria.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>

#include <optional>

namespace teste_sales_payment_forms_convenio_forma_pagamento_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr int kF2 = 113, kF3 = 114, kF4 = 115;

// Covenants: 0012 a covenant of client 00000002 (legal person, its own
// CNPJ) with term 030; 0020 a card operator (kind 2) of the same client;
// 0030 deactivated. The branch's CNPJ is 11111111000191.
class AbaConvenio : public FormaPagamentoTeste {
protected:
    PastaProgramaTemporaria pasta;
    VisaoFormaPagamentoFalsa visao;
    TFormaPagamentoMovanta forma;
    std::unique_ptr<TMotorFormaPagamento> motor;

    void SetUp() override
    {
        FormaPagamentoTeste::SetUp();
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, PESSOA_FJ, CGCCPF) VALUES ('00000002', "
                       "'CONVENIO LTDA', 'S', 'J', '22222222000191')");
        banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, CODCLIENTE, CODPRAZO, DESATIVADO) VALUES ('0012', 1, "
                       "'ACME CONVENIO', '00000002', '030', 'N')");
        banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, CODCLIENTE, CODPRAZO, DESATIVADO) VALUES ('0020', 2, "
                       "'BANDEIRA CARTOES', '00000002', '001', 'N')");
        banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, DESATIVADO) VALUES ('0030', 1, 'ANTIGO', 'S')");
        banco.executar("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, CGC) VALUES ('01', '11111111000191') "
                       "MATCHING (CODEMPRESA)");
    }
    void layout(const char* Versao)
    {
        banco.executar("DELETE FROM PARANFE");
        banco.executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, VERSAOLAYOUT) VALUES ('01', '%1')")
                           .arg(QString::fromLatin1(Versao))
                           .toStdString()
                           .c_str());
    }
    void conciliacao()
    {
        banco.executar("DELETE FROM PARAMECF");
        banco.executar("INSERT INTO PARAMECF (CODEMPRESA, USACONCILIACAOCARTAO) VALUES ('01', 'S')");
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
        motor->PMostraAba(u"TabConvenio"_s);
    }
    QString texto(const char* Controle) const { return visao.textos.value(QString::fromLatin1(Controle)); }
    void tecla(int Codigo) { motor->FormKeyDown(Codigo); }
    void digita(const char* Codigo, const char* Matricula, const char* Valor)
    {
        visao.textos[u"CodConvenio"_s] = QString::fromLatin1(Codigo);
        motor->Convenio().CodConvenioChange();
        visao.textos[u"Matricula"_s] = QString::fromLatin1(Matricula);
        visao.textos[u"ValorConv"_s] = QString::fromLatin1(Valor);
    }
    // F2, the fields typed, the tab's OK.
    void inclui(const char* Codigo, const char* Matricula, const char* Valor)
    {
        tecla(kF2);
        digita(Codigo, Matricula, Valor);
        motor->Convenio().POk();
    }
    QStringList codigosOferecidos() const
    {
        QStringList c;
        for (const auto& [codigo, nome] : visao.listas.value(u"MostraConvenio"_s))
            c << codigo;
        return c;
    }
};

// TIPOTEF above zero narrows the lookup to the card operators; no file,
// no key or 0 offer every active covenant.
TEST_F(AbaConvenio, TefConfiguradoRestringeALista)
{
    struct Caso {
        std::optional<QString> ini;
        bool tef;
        QStringList codigos;
    };
    const QStringList todos{u"0012"_s, u"0020"_s};
    for (const Caso& c : {Caso{std::nullopt, false, todos}, Caso{u"[TEF]\nOUTRA=1\n"_s, false, todos},
                          Caso{u"[TEF]\nTIPOTEF=0\n"_s, false, todos}, Caso{u"[TEF]\nTIPOTEF=2\n"_s, true, {u"0020"_s}}}) {
        QFile::remove(pasta.arquivo(u"MovantaECF.Ini"_s));
        if (c.ini)
            pasta.escrever(u"MovantaECF.Ini"_s, *c.ini);
        EXPECT_EQ(TAbaConvenio::FUsaTEF(), c.tef) << c.ini.value_or(u"sem arquivo"_s).toStdString();
        visao.listas.clear();
        abre(100);
        EXPECT_EQ(codigosOferecidos(), c.codigos) << c.ini.value_or(u"sem arquivo"_s).toStdString();
    }
    // The card button is never offered, whatever the switch.
    EXPECT_FALSE(visao.Visivel(u"btTEF"_s));
}

// 12 becomes 0012 and is stored with its name and term; the same covenant
// and matrícula is refused, another matrícula accepted; an alteration into
// another row's key is refused too, and one of its own replaces the row.
TEST_F(AbaConvenio, EntradasEChave)
{
    abre(100);
    tecla(kF2);
    EXPECT_EQ(visao.foco, u"CodConvenio"_s);
    EXPECT_TRUE(visao.Habilitado(u"MostraConvenio"_s));
    digita("12", "a1", "60,00");
    EXPECT_TRUE(motor->Convenio().FValidaConvenio());
    EXPECT_EQ(texto("CodConvenio"), u"0012"_s);
    EXPECT_EQ(texto("MostraConvenio"), u"0012"_s);
    EXPECT_EQ(visao.foco, u"Matricula"_s);
    visao.textos[u"Matricula"_s] = u"A1"_s;
    motor->Convenio().POk();
    ASSERT_EQ(motor->Convenio().Linhas().size(), 1);
    const TLinhaGrade l = motor->Convenio().Linhas().at(0);
    EXPECT_EQ(l.value(u"CodConvenio"_s).toString(), u"0012"_s);
    EXPECT_EQ(l.value(u"Descricao"_s).toString(), u"ACME CONVENIO"_s);
    EXPECT_EQ(l.value(u"CodPrazo"_s).toString(), u"030"_s);
    EXPECT_EQ(l.value(u"FormaPagto"_s).toInt(), 2);
    EXPECT_FALSE(l.value(u"Processado"_s).toBool());
    EXPECT_EQ(texto("edtConvenio"), u"60,00"_s);
    EXPECT_EQ(texto("ValorRestante"), u"40,00"_s);
    EXPECT_FALSE(visao.Habilitado(u"MostraConvenio"_s));

    inclui("0012", "A1", "10,00");
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O convênio já foi informado."_s));
    EXPECT_EQ(visao.foco, u"CodConvenio"_s);
    EXPECT_EQ(motor->Convenio().Linhas().size(), 1);
    motor->Convenio().PCancelar();
    dialogos.limpar();
    inclui("0012", "B2", "30,00");
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_EQ(motor->Convenio().Linhas().size(), 2);

    // Altering the second row: the code is fixed, its value owed again.
    visao.linhas[u"DBGridConvenio"_s] = 1;
    tecla(kF3);
    ASSERT_EQ(motor->Operacao(), u"A"_s);
    EXPECT_FALSE(visao.Habilitado(u"CodConvenio"_s));
    EXPECT_EQ(visao.foco, u"Matricula"_s);
    EXPECT_EQ(texto("Matricula"), u"B2"_s);
    EXPECT_EQ(texto("ValorRestante"), u"40,00"_s);
    visao.textos[u"Matricula"_s] = u"A1"_s;
    motor->Convenio().POk();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O convênio já foi informado."_s));
    EXPECT_EQ(motor->Convenio().Linhas().at(1).value(u"Matricula"_s).toString(), u"B2"_s);
    visao.textos[u"Matricula"_s] = u"C3"_s;
    visao.textos[u"ValorConv"_s] = u"40,00"_s;
    motor->Convenio().POk();
    EXPECT_TRUE(motor->Operacao().isEmpty());
    ASSERT_EQ(motor->Convenio().Linhas().size(), 2);
    EXPECT_EQ(motor->Convenio().Linhas().at(1).value(u"Matricula"_s).toString(), u"C3"_s);
    EXPECT_EQ(texto("ValorRestante"), u"0,00"_s);

    // Handed back: both entries, with their terms.
    dialogos.limpar();
    motor->BtConfirmarClick();
    motor->PConcluiEdicao(forma);
    ASSERT_EQ(forma.Convenios().Count(), 2);
    EXPECT_EQ(forma.Convenios().Itens().at(1)->GetMatricula(), u"C3"_s);
    EXPECT_EQ(forma.Convenios().Itens().at(1)->GetCodPrazo(), u"030"_s);
    EXPECT_DOUBLE_EQ(forma.Convenios().Itens().at(1)->GetValor(), 40.0);
}

// Each refusal of the tab's OK with its text, the entry left unstored in
// edit mode with the field at fault focused; under layout 4.00 the
// covenant's client is checked.
TEST_F(AbaConvenio, RecusasDoCodigoEDoValor)
{
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, PESSOA_FJ, CGCCPF) VALUES ('00000003', "
                   "'JOSE', 'S', 'F', '12345678909')");
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, PESSOA_FJ) VALUES ('00000004', 'SEM CNPJ', 'S', "
                   "'J')");
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, PESSOA_FJ, CGCCPF) VALUES ('00000005', "
                   "'A PROPRIA LOJA', 'S', 'J', '11111111000191')");
    banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, CODCLIENTE, DESATIVADO) VALUES ('0041', 1, 'SEM CLIENTE', "
                   "'00000099', 'N')");
    banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, CODCLIENTE, DESATIVADO) VALUES ('0042', 1, 'FISICA', "
                   "'00000003', 'N')");
    banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, CODCLIENTE, DESATIVADO) VALUES ('0043', 1, 'SEM CNPJ', "
                   "'00000004', 'N')");
    banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, CODCLIENTE, DESATIVADO) VALUES ('0044', 1, 'LOJA', "
                   "'00000005', 'N')");
    layout("4.00");
    abre(100);
    struct Caso {
        const char *codigo, *valor, *mensagem, *foco;
        bool limpa;
    };
    for (const Caso& c : {
             Caso{"", "10,00", "O código do convênio não pode ficar em branco.", "CodConvenio", false},
             Caso{"30", "10,00", "Código do convênio não cadastrado.", "CodConvenio", true},
             Caso{"9", "10,00", "Código do convênio não cadastrado.", "CodConvenio", true},
             Caso{"12", "", "O valor do convênio deverá ser informado.", "ValorConv", false},
             Caso{"12", "0,00", "O valor do convênio deverá ser informado.", "ValorConv", false},
             Caso{"41", "10,00", "O convênio deve estar vinculado a um cliente.", "CodConvenio", true},
             Caso{"42", "10,00", "O cliente do convênio deve ser pessoa jurídica.", "CodConvenio", true},
             Caso{"43", "10,00", "O cliente vinculado ao convênio deve possuir CNPJ.", "CodConvenio", true},
             Caso{"44", "10,00", "O cliente vinculado ao convênio não pode possuir o mesmo CNPJ da filial", "CodConvenio",
                  true},
         }) {
        dialogos.limpar();
        inclui(c.codigo, "M", c.valor);
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem))) << c.codigo;
        EXPECT_EQ(motor->Operacao(), u"I"_s) << c.codigo;
        EXPECT_EQ(visao.foco, QString::fromLatin1(c.foco)) << c.codigo;
        EXPECT_EQ(visao.paginas.value(u"PageControl"_s), u"TabConvenio"_s) << c.codigo;
        if (c.limpa)
            EXPECT_TRUE(texto("CodConvenio").isEmpty()) << c.codigo;
        EXPECT_THAT(motor->Convenio().Linhas(), IsEmpty()) << c.codigo;
        motor->Convenio().PCancelar();
    }
    // The client checks are information boxes; the others warnings.
    dialogos.limpar();
    inclui("42", "M", "10,00");
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Informacao);
    motor->Convenio().PCancelar();
    // A valid covenant under 4.00 passes.
    dialogos.limpar();
    inclui("12", "M", "10,00");
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(motor->Convenio().Linhas().size(), 1);
}

// The card administrator's client under layout 4.00, as the entry's OK
// checks it when the code box is not the one checking (alter mode); any
// other layout checks nothing.
TEST_F(AbaConvenio, AdministradoraDeCartao)
{
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, PESSOA_FJ, CGCCPF) VALUES ('00000003', "
                   "'JOSE', 'S', 'F', '12345678909')");
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, PESSOA_FJ) VALUES ('00000004', 'SEM CNPJ', 'S', "
                   "'J')");
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, PESSOA_FJ, CGCCPF) VALUES ('00000005', "
                   "'A PROPRIA LOJA', 'S', 'J', '11111111000191')");
    struct Caso {
        const char* layout;
        const char* cliente;
        const char* mensagem;
    };
    for (const Caso& c : {
             Caso{"4.00", "00000002", nullptr},
             Caso{"4.00", "00000099", "A administradora de cartão utilizada, deve estar associada a um cliente."},
             Caso{"4.00", "00000003",
                  "O cliente associado a administradora de cartão deve ser pessoa jurídica.\r\n\r\nPara realizar a "
                  "alteração acesse:\r\nCadastro de cliente > Tipo Pessoa = \"J\"."},
             Caso{"4.00", "00000004", "O cliente associado a administradora de cartão deve possuir um CNPJ válido."},
             Caso{"4.00", "00000005",
                  "O cliente associado a administradora de cartão deve possuir um CNPJ diferente do CNPJ da filial."},
             Caso{"3.10", "00000003", nullptr},
         }) {
        layout(c.layout);
        TParametrosBO::destruirInstancia();
        banco.executar(QStringLiteral("UPDATE CARTCON SET CODCLIENTE = '%1' WHERE CODIGO = '0020'")
                           .arg(QString::fromLatin1(c.cliente))
                           .toStdString()
                           .c_str());
        abre(100);
        dialogos.limpar();
        visao.textos[u"CodConvenio"_s] = u"0020"_s;
        EXPECT_EQ(motor->Convenio().FValidaAdministradoraCartao(), c.mensagem == nullptr) << c.cliente;
        if (c.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem))) << c.cliente;
            EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Alerta);
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty()) << c.cliente;
        }
    }
    // A blank code checks nothing.
    visao.textos[u"CodConvenio"_s] = QString();
    EXPECT_TRUE(motor->Convenio().FValidaAdministradoraCartao());
}

// Under card reconciliation a card operator shows the authorization boxes
// (the grid shorter); its OK without an authorization code is refused and
// the box turns cream until it is typed in; a covenant hides them.
TEST_F(AbaConvenio, AutorizacaoDoCartao)
{
    conciliacao();
    abre(100);
    const QStringList autorizacao{u"CodAutorizacao"_s, u"DoctoAutorizacao"_s, u"Label30"_s,
                                  u"Label31"_s,        u"Label34"_s,         u"Label35"_s};
    for (const QString& c : autorizacao)
        EXPECT_FALSE(visao.Visivel(c)) << c.toStdString();
    EXPECT_EQ(visao.alturas.value(u"DBGridConvenio"_s), 237);

    inclui("0020", "", "50,00");
    for (const QString& c : autorizacao)
        EXPECT_TRUE(visao.Visivel(c)) << c.toStdString();
    EXPECT_EQ(visao.alturas.value(u"DBGridConvenio"_s), 170);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"É necessário informar o Código de Autorização do Cartão."_s));
    EXPECT_EQ(visao.foco, u"CodAutorizacao"_s);
    EXPECT_EQ(visao.fundos.value(u"CodAutorizacao"_s), QColor(255, 251, 240));
    visao.textos[u"CodAutorizacao"_s] = u"123456"_s;
    motor->Convenio().CodAutorizacaoChange();
    EXPECT_EQ(visao.fundos.value(u"CodAutorizacao"_s), QColor(Qt::white));
    visao.textos[u"DoctoAutorizacao"_s] = u"987"_s;
    motor->Convenio().POk();
    ASSERT_EQ(motor->Convenio().Linhas().size(), 1);
    EXPECT_EQ(motor->Convenio().Linhas().at(0).value(u"CodAutorizacao"_s).toString(), u"123456"_s);
    // Edit mode over: the boxes hidden again.
    EXPECT_FALSE(visao.Visivel(u"CodAutorizacao"_s));

    // Altering it brings the authorization back into its boxes.
    tecla(kF3);
    EXPECT_EQ(texto("CodAutorizacao"), u"123456"_s);
    EXPECT_EQ(texto("DoctoAutorizacao"), u"987"_s);
    motor->Convenio().PCancelar();

    // A covenant (kind 1) never asks for one.
    dialogos.limpar();
    tecla(kF2);
    digita("0012", "X", "10,00");
    EXPECT_FALSE(visao.Visivel(u"CodAutorizacao"_s));
    motor->Convenio().POk();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Every approved card of a card transaction is a row of its own, even of
// the same operator; such a row cannot be altered, only deleted.
TEST_F(AbaConvenio, CartoesDaTransacao)
{
    abre(100);
    motor->Convenio().PGravaCartaoTef({u"0020"_s, u"A1"_s, u"D1"_s, 60.0, 1});
    motor->Convenio().PGravaCartaoTef({u"0020"_s, u"A2"_s, u"D2"_s, 40.0, 1});
    ASSERT_EQ(motor->Convenio().Linhas().size(), 2);
    EXPECT_EQ(texto("edtConvenio"), u"100,00"_s);
    EXPECT_EQ(texto("ValorRestante"), u"0,00"_s);

    tecla(kF3);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Este registro é uma operação concretizada via TEF e não pode ser alterado."_s));
    EXPECT_TRUE(motor->Operacao().isEmpty());

    dialogos.limpar();
    dialogos.responder(true);
    tecla(kF4);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma a exclusão deste convênio?"_s));
    EXPECT_EQ(motor->Convenio().Linhas().size(), 1);

    motor->BtConfirmarClick();
    motor->PConcluiEdicao(forma);
    ASSERT_EQ(forma.Convenios().Count(), 1);
    const TFormaConvenio* c = forma.Convenios().Itens().at(0);
    EXPECT_EQ(c->GetFormaPagto(), 3);
    EXPECT_TRUE(c->GetProcessado());
    EXPECT_EQ(c->GetModeloCartao(), 2);
    EXPECT_EQ(c->GetCodAutorizacao(), u"A2"_s);
}

// A sale type that checks the covenant's term refuses a term it does not
// list; a sale type without terms allows every one.
TEST_F(AbaConvenio, PrazoDoTipoDeVenda)
{
    banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, VALIDAPRAZOCONVENIO) VALUES ('0001', 'S')");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODTVENDA) VALUES ('01', '51', "
                   "'00000010', '1', '0001')");
    abre(100);
    inclui("0012", "M", "10,00");
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(motor->Convenio().Linhas().size(), 1);

    banco.executar("INSERT INTO PRAZOSTIPOVENDA (CODTVENDA, CODPRAZO) VALUES ('0001', '001')");
    inclui("0012", "N", "10,00");
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O tipo de venda usado não permite este prazo de pagamento."_s));
    EXPECT_TRUE(texto("CodConvenio").isEmpty());
    EXPECT_EQ(visao.foco, u"CodConvenio"_s);
    EXPECT_EQ(motor->Convenio().Linhas().size(), 1);
}

// The screen's OK names every form the client may not pay with and empties
// its total; a total below 1.00 passes; a client without a list passes.
TEST_F(AbaConvenio, FormasLiberadasDoCliente)
{
    banco.executar("INSERT INTO FORPGTO (CODFORMA, DESCFORMA, TIPOPAGTO) VALUES ('01', 'DINHEIRO', 1)");
    banco.executar("INSERT INTO FORPGTO (CODFORMA, DESCFORMA, TIPOPAGTO) VALUES ('02', 'CONVENIO', 2)");
    banco.executar("INSERT INTO FORPGTO (CODFORMA, DESCFORMA, TIPOPAGTO) VALUES ('09', 'TODAS', 0)");
    struct Caso {
        const char* liberadas;
        const char *dinheiro, *convenio, *cheque, *financiamento;
        const char* mensagem;
    };
    for (const Caso& c : {
             Caso{"01", "0,00", "120,00", "30,00", "0,00",
                  "O cliente não tem autorização para pagar com Convênio ou Cheque."},
             Caso{"04", "10,00", "120,00", "0,00", "5,00",
                  "O cliente não tem autorização para pagar com Dinheiro, Convênio ou Financiamento."},
             Caso{"01", "0,00", "0,00", "0,99", "0,00", nullptr},
             Caso{"01;02", "10,00", "20,00", "0,00", "0,00", nullptr},
             Caso{"09", "10,00", "20,00", "30,00", "5,00", nullptr},
             Caso{"", "10,00", "20,00", "30,00", "5,00", nullptr},
         }) {
        banco.executar(QStringLiteral("UPDATE CLIENTE SET FORMAPGTOLIBERADO = '%1' WHERE CODCLIENTE = '00000001'")
                           .arg(QString::fromLatin1(c.liberadas))
                           .toStdString()
                           .c_str());
        abre(1000);
        visao.textos[u"edtDinheiro"_s] = QString::fromLatin1(c.dinheiro);
        visao.textos[u"edtConvenio"_s] = QString::fromLatin1(c.convenio);
        visao.textos[u"edtCheque"_s] = QString::fromLatin1(c.cheque);
        visao.textos[u"edtFinanciamento"_s] = QString::fromLatin1(c.financiamento);
        dialogos.limpar();
        visao.fechada = false;
        motor->BtConfirmarClick();
        if (c.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem))) << c.liberadas;
            EXPECT_FALSE(visao.fechada) << c.liberadas;
            EXPECT_TRUE(texto("edtConvenio").isEmpty()) << c.liberadas;
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty()) << c.liberadas;
            EXPECT_TRUE(visao.fechada) << c.liberadas;
        }
    }
}

}  // namespace

}  // namespace teste_sales_payment_forms_convenio_forma_pagamento_test

namespace teste_sales_payment_forms_convenio_forma_pagamento_test {

// The TEF button pays what remains on the TEF transaction screen and records
// every card it approved as its own row; with nothing owed it only tells so.
TEST_F(AbaConvenio, BotaoTefGravaCadaCartao)
{
    abre(100);
    QList<double> pedidos;
    Registro<TTelaTef>::Substituicao tela{
        [&pedidos](TColCartoes& Cartoes, TSQLConnection*, const QString& Cupom, double Valor) {
            pedidos << Valor;
            EXPECT_TRUE(Cupom.isEmpty());
            for (const auto& [valor, aut] : {std::pair{60.0, u"A1"_s}, std::pair{40.0, u"A2"_s}}) {
                TCartao* c = Cartoes.Add();
                c->Codigo = u"0020"_s;
                c->Valor = valor;
                c->CodigoAutorizacao = aut;
                c->NumeroComprovante = u"D"_s + aut;
            }
        }};
    motor->Convenio().btnTEFClick();
    EXPECT_THAT(pedidos, ElementsAre(100.0));
    ASSERT_EQ(motor->Convenio().Linhas().size(), 2);
    EXPECT_EQ(motor->Convenio().Linhas().at(1).value(u"CodAutorizacao"_s).toString(), u"A2"_s);
    EXPECT_EQ(motor->Convenio().Linhas().at(1).value(u"FormaPagto"_s).toInt(), 3);
    EXPECT_EQ(texto("ValorRestante"), u"0,00"_s);

    motor->Convenio().btnTEFClick();
    EXPECT_EQ(pedidos.size(), 1);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Valor restante igual a zero."_s));
}

}  // namespace teste_sales_payment_forms_convenio_forma_pagamento_test
