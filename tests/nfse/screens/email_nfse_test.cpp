// The NFS-e e-mail through the program's e-mail form to a local mail
// server: the PDF and the XML to each address once.
#include "nfse/engine/transmission/transmite_nfse.h"

#include "access/sessao/sessao.h"

#include "core/interface/formulario_email.h"
#include "core/screens/radio_group.h"
#include "rotinas/screens/enviar_email.h"
#include "rotinas/screens/formulario_email_registro.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/servidor_smtp_falso.h"
#include "support/sessao_teste.h"

#include <QDir>
#include <QLineEdit>
#include <QCheckBox>
#include <gtest/gtest.h>

namespace teste_nfse_screens_email_nfse_test {

namespace {

// Holds one invoice with what the e-mail needs: branch, customer, contacts, batch and a mail
// account. The members are built before SetUp runs, so the fake server already has its port when
// the set-up stores it.
class EmailNFSe : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nChaveCredenciais=777\n"));
        // The port is known at run time and goes into PARACAD, while host, user and password are
        // saved through the form further down; the two have to name the same server for a message
        // to arrive.
        banco.executar(QStringLiteral("UPDATE PARACAD SET PORTACOMUNICACAO = %1").arg(correio.porta()));
        banco.executar("UPDATE FILIAIS SET RAZAOSOCIAL = 'PRESTADORA LTDA', CGC = '12345678000195' WHERE CODEMPRESA = "
                       "'01'");
        banco.executar("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE, PORTALFISCAL) VALUES ('01', '2', "
                       "'https://portal.exemplo')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, EMAIL) VALUES ('00000007', 'TOMADORA SA', "
                       "'cliente@exemplo.com')");
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO, TOTALNF, NUMERONFSE) "
                       "VALUES ('01', '00000123', 'A', '00000007', '2024-03-05', 250, '45')");
        banco.executar("INSERT INTO COMPLNF (CODEMPRESA, NUMNF, SERIE, NOME, EMAIL) VALUES ('01', '00000123', 'A', "
                       "'TOMADORA SA', 'antigo@exemplo.com')");
        banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, CODCLIENTE, NUMNF, "
                       "SERIENF, NUMERONFSE, CODIGOVERIFICACAO, STATUS) VALUES ('01', 1, '123', 'A', '1', "
                       "'00000007', '00000123', 'A', '45', 'AB12', 5)");
        banco.executar("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, NFSEGERADA) VALUES ('01', 1, '<CompNfse>45</CompNfse>')");
        // The codes run 1, 2, 3. The first contact repeats the customer's address to provoke a
        // duplicate and the third is switched off, so customer and contacts together leave two
        // addresses to send to.
        int codigo = 0;
        // "S" as the register stores it, "1" as a database whose switches were
        // integers keeps it after its upgrade.
        for (const char* contato : {"'cliente@exemplo.com', 'S'", "'contato@exemplo.com', '1'",
                                    "'nao@exemplo.com', 'N'"})
            banco.executar(QStringLiteral("INSERT INTO CLIENTECONTATOS (CODCLIENTECONTATOS, CODCLIENTE, EMAIL, "
                                          "ENVIAREMAILNFE) VALUES (%1, '00000007', %2)")
                               .arg(++codigo)
                               .arg(QLatin1String(contato)));
        // The installation's account, pointing at the local server.
        TfEnviarEmail f(nullptr, cn.get());
        f.edtNomeEmpresa->setText(QStringLiteral("Prestadora"));
        f.edtDe->setText(QStringLiteral("loja@exemplo.com.br"));
        f.edtSMTP->setText(QStringLiteral("127.0.0.1"));
        f.edtUsuario->setText(QStringLiteral("loja"));
        f.edtSenha->setText(QStringLiteral("s3nh@"));
        f.chkSSL->setChecked(false);
        f.chkProvedor->setChecked(false);
        f.SalvarConfiguracao();
        // Drops whatever the saving of the account may have reported; the test counts dialogs from
        // zero.
        dialogos.limpar();
        formularioEmail::registrar();
    }
    // Puts an empty factory back, so that the form registered in SetUp does not stay in the
    // registry for later tests.
    void TearDown() override { Registro<TFabricaFormularioEmail>::registrar({}); }

    SessaoDeTeste sessao{QStringLiteral("01")};
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    ServidorSmtpFalso correio;
};

// Sends once and reads the result from the server's side, then from the database and the disk, and
// last repeats the call with a blank invoice number.
TEST_F(EmailNFSe, CadaEnderecoUmaVez)
{
    TClassTransmiteNFSe t(cn.get(), QStringLiteral("01"));
    t.EnviarEmailNFSe(QStringLiteral("45"), QStringLiteral("00000123"), QStringLiteral("A"));
    // A dialog here means a failed send; its text becomes the failure message.
    for (const auto& d : dialogos.mensagens())
        ADD_FAILURE() << d.texto.toStdString();
    const auto mensagens = correio.mensagens();
    ASSERT_EQ(mensagens.size(), 2);
    QStringList para;
    for (const auto& m : mensagens) {
        // A message with two recipients would give a joined entry with a comma, so the comparison
        // of the list further down also shows that each address got a message of its own.
        para << QString::fromLatin1(m.para.join(','));
        EXPECT_EQ(m.assunto(), QStringLiteral("NFS-e: 45"));
        QStringList anexos;
        for (const auto& p : m.partes())
            if (!p.nomeArquivo.isEmpty())
                anexos << p.nomeArquivo;
        // The PDF is named after the NFS-e number, 45, and the XML after the invoice number,
        // 00000123; the PDF comes first.
        EXPECT_EQ(anexos, (QStringList{QStringLiteral("nfse_45.pdf"), QStringLiteral("XML_NFSE00000123.XML")}));
        EXPECT_TRUE(m.dados.contains("12345678000195"));
        // Beside the HTML body, the plain part tells a text-only reader what
        // the message holds.
        const auto partes = m.partes();
        // Stops here when a part is missing, since both are read by index.
        ASSERT_GE(partes.size(), 2);
        EXPECT_TRUE(partes[0].tipo.startsWith("text/html"));
        EXPECT_TRUE(QString::fromLatin1(partes[0].conteudo).contains(QStringLiteral("Portal Fiscal")));
        EXPECT_TRUE(partes[1].tipo.startsWith("text/plain"));
        EXPECT_EQ(QString::fromLatin1(partes[1].conteudo), QStringLiteral("Este e-mail contém Anexos e HTML"));
    }
    // The invoice's address was brought up to the customer's: it goes once.
    EXPECT_EQ(para, (QStringList{QStringLiteral("<cliente@exemplo.com>"), QStringLiteral("<contato@exemplo.com>")}));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT EMAIL FROM COMPLNF")).toString(), QStringLiteral("cliente@exemplo.com"));
    // No PDF may be left behind in the schema folder once the messages are out.
    EXPECT_TRUE(QDir(banco.pasta().arquivo(QStringLiteral("nfse_xsd"))).entryList({QStringLiteral("*.pdf")}).isEmpty());

    // Without the invoice's number nothing goes.
    t.EnviarEmailNFSe(QStringLiteral("45"), QString(), QStringLiteral("A"));
    // The first send left no dialog, so the one found belongs to this call.
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).texto, QStringLiteral("Informe ao menos uma NFS-e a ser enviada por e-mail"));
    EXPECT_EQ(correio.mensagens().size(), 2);
}

}  // namespace

}  // namespace teste_nfse_screens_email_nfse_test
