// The customer picker frame: a typed code padded, read and checked; the
// search opened on an empty code; Tab and the mouse check nothing.
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/fre_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace teste_shell_pesquisa_screens_fre_cliente_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Customer 1 is valid, 2 blocked, 3 deactivated, 4 has an invalid CPF,
// 5 is a company with an invalid CNPJ, 6 has no kind of person and a valid
// CPF (so it is checked as a CNPJ), 123 is valid.
class FreClienteTela : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;
    QStringList pesquisas;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        cliente(u"00000001"_s, u"MARIA"_s, u"N"_s, u"S"_s, u"123.456.789-09"_s, u"F"_s);
        cliente(u"00000002"_s, u"JOSÉ"_s, u"S"_s, u"S"_s, u"12345678909"_s, u"F"_s);
        cliente(u"00000003"_s, u"ANA"_s, u"N"_s, u"N"_s, u"12345678909"_s, u"F"_s);
        cliente(u"00000004"_s, u"RUI"_s, u"N"_s, u"S"_s, u"12345678900"_s, u"F"_s);
        cliente(u"00000005"_s, u"LOJA"_s, u"N"_s, u"S"_s, u"12345678000100"_s, u"J"_s);
        cliente(u"00000006"_s, u"SEM TIPO"_s, u"N"_s, u"S"_s, u"12345678909"_s, u""_s);
        cliente(u"00000123"_s, u"CARLOS"_s, u"N"_s, u"S"_s, u"12345678909"_s, u"F"_s);
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        delete TFPesqCliente::Instancia().data();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        ResultadoPesqCliente() = {};
    }
    void cliente(const QString& Codigo, const QString& Nome, const QString& Bloqueado, const QString& Ativo,
                 const QString& Cpf, const QString& Pessoa)
    {
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CLIBLOQUEADO, ATIVO, CGCCPF, PESSOA_FJ) VALUES "
                       "('%1', '%2', '%3', '%4', '%5', '%6')"_s.arg(Codigo, Nome, Bloqueado, Ativo, Cpf, Pessoa));
    }
    // The search stands in for the user: it notes that it opened and
    // leaves Escolha as the chosen code (empty: closed without a choice).
    void pesquisaEscolhe(const QString& Escolha)
    {
        Registro<dialogoModal::Executor>::registrar([this, Escolha](QDialog& d) {
            pesquisas << d.windowTitle();
            ResultadoPesqCliente().CodClientePesq = Escolha;
            return int(Escolha.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        });
    }
    // Types the code and presses Enter; the message shown, if any.
    DialogosRoteirizados::Mensagem digita(TFreCliente& Frame, const QString& Codigo)
    {
        dialogos.limpar();
        Frame.edCodCliente->setText(Codigo);
        Frame.edCodCliente->setFocus();
        QTest::keyClick(Frame.edCodCliente, Qt::Key_Return);
        return dialogos.mensagens().value(0, {TipoMensagem::Informacao, {}});
    }
};

using Msg = DialogosRoteirizados::Mensagem;

TEST_F(FreClienteTela, CodigoDigitadoComAsVerificacoes)
{
    pesquisaEscolhe({});
    TFreCliente frame;
    EXPECT_EQ(frame.lbCliente->text(), u"Cliente:"_s);
    QPushButton foco;
    frame.Configura(cn.get(), &foco, true, nullptr);
    QSignalSpy validado(&frame, &TFreCliente::ClienteValidado);

    const Msg nada{TipoMensagem::Informacao, {}};
    const QList<QPair<QString, Msg>> recusados = {
        {u"9"_s, {TipoMensagem::Alerta, u"Cliente não cadastrado."_s}},
        {u"2"_s, {TipoMensagem::Informacao, u"Cliente bloqueado."_s}},
        {u"3"_s, {TipoMensagem::Informacao, u"Cliente desativado."_s}},
        {u"4"_s, {TipoMensagem::Informacao, u"O CPF deste cliente está inválido."_s}},
        {u"5"_s, {TipoMensagem::Informacao, u"O CGC deste cliente está inválido."_s}},
        {u"6"_s, {TipoMensagem::Informacao, u"O CGC deste cliente está inválido."_s}},
    };
    for (const auto& [codigo, mensagem] : recusados) {
        EXPECT_EQ(digita(frame, codigo), mensagem) << codigo.toStdString();
        // A refused code is cleared, and nothing is shown for it.
        EXPECT_TRUE(frame.edCodCliente->text().isEmpty()) << codigo.toStdString();
        EXPECT_TRUE(frame.edMostraCliente->text().isEmpty()) << codigo.toStdString();
    }
    EXPECT_TRUE(validado.isEmpty());

    // Three digits are padded with five zeros before the look-up.
    EXPECT_EQ(digita(frame, u"123"_s), nada);
    EXPECT_EQ(frame.edCodCliente->text(), u"00000123"_s);
    EXPECT_EQ(frame.edMostraCliente->text(), u"CARLOS"_s);
    ASSERT_EQ(validado.count(), 1);
    EXPECT_EQ(validado.at(0).at(0).toString(), u"00000123"_s);

    // Erasing the code clears the name at once.
    frame.edCodCliente->clear();
    EXPECT_TRUE(frame.edMostraCliente->text().isEmpty());
    EXPECT_TRUE(pesquisas.isEmpty());
}

TEST_F(FreClienteTela, SemAsVerificacoesBloqueadoEDesativadoPassam)
{
    TFreCliente frame;
    frame.Configura(cn.get(), nullptr, false, nullptr);
    const QList<QPair<QString, QString>> casos = {
        {u"2"_s, u"JOSÉ"_s}, {u"3"_s, u"ANA"_s}, {u"4"_s, u"RUI"_s}, {u"5"_s, u"LOJA"_s}};
    for (const auto& [codigo, nome] : casos) {
        EXPECT_TRUE(digita(frame, codigo).texto.isEmpty()) << codigo.toStdString();
        EXPECT_EQ(frame.edCodCliente->text(), codigo.rightJustified(8, u'0'));
        EXPECT_EQ(frame.edMostraCliente->text(), nome);
    }
    // An unknown customer is refused all the same.
    EXPECT_EQ(digita(frame, u"77"_s).texto, u"Cliente não cadastrado."_s);
}

TEST_F(FreClienteTela, SoEnterVerificaOCodigo)
{
    QWidget tela;
    auto* layout = new QVBoxLayout(&tela);
    auto* frame = new TFreCliente(&tela);
    auto* depois = new QLineEdit(&tela);
    layout->addWidget(frame);
    layout->addWidget(depois);
    quint16 ultima = 0;
    frame->Configura(cn.get(), nullptr, false, &ultima);
    mostrarAtiva(tela);

    // Tab moves on without reading the customer.
    frame->edCodCliente->setFocus();
    frame->edCodCliente->setText(u"1"_s);
    QTest::keyClick(frame->edCodCliente, Qt::Key_Tab);
    EXPECT_TRUE(depois->hasFocus());
    EXPECT_EQ(frame->edCodCliente->text(), u"1"_s);
    EXPECT_TRUE(frame->edMostraCliente->text().isEmpty());
    EXPECT_EQ(ultima, 0);

    // The owner's exit: checked only when the last key was Enter, and the
    // key is forgotten either way.
    frame->edCodClienteExit();
    EXPECT_TRUE(frame->edMostraCliente->text().isEmpty());
    ultima = 13;
    frame->edCodClienteExit();
    EXPECT_EQ(frame->edCodCliente->text(), u"00000001"_s);
    EXPECT_EQ(frame->edMostraCliente->text(), u"MARIA"_s);
    EXPECT_EQ(ultima, 0);

    // Enter keeps its code for the owner until the key is released.
    frame->edCodCliente->setFocus();
    frame->edCodCliente->setText(u"2"_s);
    QTest::keyPress(frame->edCodCliente, Qt::Key_Return);
    EXPECT_EQ(ultima, 13);
    EXPECT_TRUE(depois->hasFocus());
    EXPECT_EQ(frame->edMostraCliente->text(), u"JOSÉ"_s);
    QTest::keyRelease(frame->edCodCliente, Qt::Key_Return);
    EXPECT_EQ(ultima, 0);
}

TEST_F(FreClienteTela, CodigoEmBranco)
{
    QWidget tela;
    auto* layout = new QVBoxLayout(&tela);
    auto* frame = new TFreCliente(&tela);
    auto* gravar = new QPushButton(u"Gravar"_s, &tela);
    layout->addWidget(frame);
    layout->addWidget(gravar);
    frame->Configura(cn.get(), gravar, true, nullptr);
    mostrarAtiva(tela);

    // Left with Enter, the search opens; closed without a choice, the code
    // stays blank and is accepted.
    pesquisaEscolhe({});
    EXPECT_TRUE(digita(*frame, {}).texto.isEmpty());
    EXPECT_EQ(pesquisas, QStringList{u"Pesquisa Cliente"_s});
    EXPECT_TRUE(frame->edCodCliente->text().isEmpty());
    EXPECT_TRUE(gravar->hasFocus());

    // A customer chosen in the search is read like a typed one.
    pesquisas.clear();
    pesquisaEscolhe(u"1"_s);
    EXPECT_TRUE(digita(*frame, {}).texto.isEmpty());
    EXPECT_EQ(pesquisas.size(), 1);
    EXPECT_EQ(frame->edCodCliente->text(), u"00000001"_s);
    EXPECT_EQ(frame->edMostraCliente->text(), u"MARIA"_s);

    // With the confirming button focused a blank code is refused and the
    // search stays closed.
    pesquisas.clear();
    frame->edCodCliente->clear();
    gravar->setFocus();
    ASSERT_TRUE(gravar->hasFocus());
    dialogos.limpar();
    EXPECT_FALSE(frame->Valida());
    EXPECT_EQ(dialogos.mensagens(),
              QList<Msg>{Msg(TipoMensagem::Informacao, u"O cliente não pode ficar em branco."_s)});
    EXPECT_TRUE(pesquisas.isEmpty());
    EXPECT_TRUE(frame->edCodCliente->hasFocus());

    // Without the checks the same blank code passes.
    frame->Configura(cn.get(), gravar, false, nullptr);
    gravar->setFocus();
    dialogos.limpar();
    EXPECT_TRUE(frame->Valida());
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
    EXPECT_TRUE(pesquisas.isEmpty());
}

TEST_F(FreClienteTela, CodigoDesabilitadoSempreAceito)
{
    pesquisaEscolhe({});
    TFreCliente frame;
    frame.Configura(cn.get(), nullptr, true, nullptr);
    for (const QString& codigo : {u"9"_s, u"2"_s, QString()}) {
        frame.edCodCliente->setText(codigo);
        frame.edCodCliente->setEnabled(false);
        dialogos.limpar();
        EXPECT_TRUE(frame.Valida()) << codigo.toStdString();
        EXPECT_EQ(frame.edCodCliente->text(), codigo);
        EXPECT_TRUE(dialogos.mensagens().isEmpty());
    }
    EXPECT_TRUE(pesquisas.isEmpty());
}

}  // namespace

}  // namespace teste_shell_pesquisa_screens_fre_cliente_test
