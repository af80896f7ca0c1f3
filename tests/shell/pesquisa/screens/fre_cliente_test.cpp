// The customer picker frame: a typed code padded, read and checked.
#include "shell/pesquisa/screens/fre_cliente.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_shell_pesquisa_screens_fre_cliente_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Customer 1 is valid, 2 blocked, 3 deactivated, 4 has an invalid CPF.
class FreClienteTela : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;
    void SetUp() override
    {
        TesteComConexao::SetUp();
        cliente(u"00000001"_s, u"MARIA"_s, u"N"_s, u"S"_s, u"123.456.789-09"_s);
        cliente(u"00000002"_s, u"JOSÉ"_s, u"S"_s, u"S"_s, u"12345678909"_s);
        cliente(u"00000003"_s, u"ANA"_s, u"N"_s, u"N"_s, u"12345678909"_s);
        cliente(u"00000004"_s, u"RUI"_s, u"N"_s, u"S"_s, u"12345678900"_s);
    }
    void cliente(const QString& Codigo, const QString& Nome, const QString& Bloqueado, const QString& Ativo,
                 const QString& Cpf)
    {
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CLIBLOQUEADO, ATIVO, CGCCPF, PESSOA_FJ) VALUES "
                       "('%1', '%2', '%3', '%4', '%5', 'F')"_s.arg(Codigo, Nome, Bloqueado, Ativo, Cpf));
    }
    QString digita(TFreCliente& Frame, const QString& Codigo)
    {
        dialogos.limpar();
        Frame.edCodCliente->setText(Codigo);
        Frame.edCodCliente->setFocus();
        QTest::keyClick(Frame.edCodCliente, Qt::Key_Return);
        return dialogos.textos().value(0);
    }
};

TEST_F(FreClienteTela, CodigoDigitadoEVerificacoes)
{
    TFreCliente frame;
    QPushButton foco;
    quint16 ultima = 0;
    frame.Configura(cn.get(), &foco, true, &ultima);
    QSignalSpy validado(&frame, &TFreCliente::ClienteValidado);

    const QList<QPair<QString, QString>> casos = {{u"9"_s, u"Cliente não cadastrado."_s},
                                                  {u"2"_s, u"Cliente bloqueado."_s},
                                                  {u"3"_s, u"Cliente desativado."_s},
                                                  {u"4"_s, u"O CPF deste cliente está inválido."_s},
                                                  {u"1"_s, QString()}};
    for (const auto& [codigo, mensagem] : casos)
        EXPECT_EQ(digita(frame, codigo), mensagem) << codigo.toStdString();
    EXPECT_EQ(ultima, 13);
    EXPECT_EQ(frame.edCodCliente->text(), u"00000001"_s);
    EXPECT_EQ(frame.edMostraCliente->text(), u"MARIA"_s);
    ASSERT_EQ(validado.count(), 1);
    EXPECT_EQ(validado.at(0).at(0).toString(), u"00000001"_s);

    // An unknown code is cleared.
    digita(frame, u"9"_s);
    EXPECT_TRUE(frame.edCodCliente->text().isEmpty());

    // Without the checks a blocked customer passes.
    TFreCliente livre;
    livre.Configura(cn.get(), nullptr, false, nullptr);
    EXPECT_EQ(digita(livre, u"2"_s), QString());
    EXPECT_EQ(livre.edMostraCliente->text(), u"JOSÉ"_s);
}

}  // namespace

}  // namespace teste_shell_pesquisa_screens_fre_cliente_test
