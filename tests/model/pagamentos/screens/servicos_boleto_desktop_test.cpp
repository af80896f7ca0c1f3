// The slips of an invoice run through the desktop's slip screens: the
// bank-choice dialog and the destination dialog driven through their
// widgets, the slips previewed, and the PDF e-mailed through the e-mail form
// registered for the test.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/formulario_email.h"
#include "core/screens/dialogo_modal.h"
#include "model/pagamentos/boleto/acbr_boleto_controller.h"
#include "model/pagamentos/boleto/imprime_boleta.h"
#include "model/pagamentos/boleto/servicos_boleto.h"
#include "model/pagamentos/screens/servicos_boleto_desktop.h"
#include "params/parametros_bo.h"
#include "printing/screens/tela_imp.h"
#include "support/banco_dbmovanta.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

namespace teste_model_pagamentos_screens_servicos_boleto_desktop_test {

namespace {

// What the e-mail form was asked, as the user's mail would show it.
struct EmailEnviado {
    // Address the slips were sent to; the tests compare it in sending order, customer first and
    // contact second.
    QString para;
    QString assunto;
    QString corpo;
    // Starts as true so that the check for a plain-text message holds only if the form was really
    // told false.
    bool html = true;
    QString anexo;
    bool anexoPdf = false;  // the file existed and held a PDF when it was sent
};

// Shared by the test and each form the factory makes. The test sets servidor and recusar before
// the run, and the form writes the counters and the sent messages. It lives outside the form
// because the factory hands the form over in a unique_ptr, so the test keeps no hold on it for its
// checks afterwards.
struct RegistroEmail {
    int opcao = 0;
    QString servidor;
    QString recusar;  // the address whose send raises
    int configurou = 0;
    int criados = 0;
    QList<EmailEnviado> enviados;
};

// Stands in for the mail form and records into the RegistroEmail it is given. One message is built
// in two steps, DefinirMensagem and then DefinirAnexo, and Enviar either raises or files a copy of
// it.
class FormularioEmailFalso : public IFormularioEmail {
public:
    // Counting in the constructor lets a test tell one form reused for two addresses from a new
    // form for each address.
    explicit FormularioEmailFalso(RegistroEmail& r) : r_(r) { ++r_.criados; }
    int OpcaoEnvio() const override { return r_.opcao; }
    QString ServidorSMTP() const override { return r_.servidor; }
    // Fills in a server as the user would, so a later question for ServidorSMTP gets an answer and
    // the account need not be configured again. The counter shows whether that happened.
    void Configurar() override
    {
        ++r_.configurou;
        r_.servidor = QStringLiteral("smtp.loja.com.br");
    }
    void DefinirMensagem(const QString& Para, const QString& Assunto, const QString& Corpo, bool Html,
                         bool) override
    {
        // Replaces the whole message, attachment included, so nothing of the previous address is
        // carried over. It follows that DefinirAnexo has to come after this call, or its path
        // would be lost.
        atual_ = EmailEnviado{Para, Assunto, Corpo, Html, {}, false};
    }
    void DefinirAnexo(const QString& Arquivo) override { atual_.anexo = Arquivo; }
    void Enviar() override
    {
        // Raised before the message is recorded, so a refused address does not appear in enviados.
        // With recusar left unset, an empty address compares equal to it and is refused too.
        if (atual_.para == r_.recusar)
            throw Exception(QStringLiteral("Caixa postal cheia"));
        // The file is opened here and not in the test, because after a successful run it has been
        // deleted. A file that cannot be opened, or whose first five bytes differ, leaves anexoPdf
        // false.
        QFile f(atual_.anexo);
        atual_.anexoPdf = f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
        r_.enviados << atual_;
    }

private:
    // A reference to the fixture's record, which therefore has to outlive each form made from it.
    RegistroEmail& r_;
    EmailEnviado atual_;
};

class BoletosNaTela : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        conexao = banco.novaConexao();
        // The parameters are a singleton: dropping the instance first makes the next line create
        // it on this test's connection instead of keeping one bound to another database.
        TParametrosBO::destruirInstancia();
        TParametrosBO::getInstancia(conexao.get());
        TTelaImp::CriarTelaImp(conexao.get());
        servicos = std::make_unique<TServicosBoletoDesktop>(conexao.get());
        // Registering returns the services that were in place before, kept here so TearDown can
        // put them back.
        anteriores = Registro<IServicosBoleto>::registrar(servicos.get());
        // The lambda captures the fixture, so it may not stay registered after the test ends.
        Registro<TFabricaFormularioEmail>::registrar([this] { return std::make_unique<FormularioEmailFalso>(email); });

        banco.executar(QStringLiteral("UPDATE PARAFAT SET IMPBOLETAPP = 1, TIPOIMPBOLETA = 'L', TIPOMENSAGEMBOLETA = 3"));
        banco.executar(QStringLiteral("UPDATE PARAREC SET TAXAJUROS = 3, TIPOVALORIMP = 0"));
        banco.executar(QStringLiteral("INSERT INTO BANCOS (CODBANCO, NOMEBANCO, INTEGRACAO_BOLETO) VALUES ('0237', "
                                      "'BRADESCO', 0)"));
        banco.executar(QStringLiteral("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, DIGAGEN, CONTA, DIGCONTA, "
                                      "MODELO, CODBENEFICIARIO, NOCONVENIO) VALUES ('01', '0237', '1234', '5', "
                                      "'0012345', '6', '1', '998877', '1234567')"));
        // The code '09' is the one typed into the bank-choice dialog further down.
        banco.executar(QStringLiteral("INSERT INTO CARTEIR (CODCART, COMREGIS) VALUES ('09', 'S')"));
        banco.executar(QStringLiteral("INSERT INTO IDENMOE (CODMOEDA, SIMBOLO, MULTDIV) VALUES ('01', 'R$', 'M')"));
        banco.executar(QStringLiteral(
            "INSERT INTO CLIENTE (CODCLIENTE, NOME, CONTATO, ENDERECOCOB, BAIRROCOB, CEPCOB, ESTADOCOB, CGCCPF, "
            "PESSOA_FJ, EMAIL) VALUES ('00000001', 'CLIENTE BOLETO LTDA', 'MARIA', 'RUA DAS FLORES 10', 'CENTRO', "
            "'13010000', 'SP', '12345678000195', 'J', 'financeiro@cliente.com.br')"));
        // The two contacts differ in ENVIAREMAILBOLETO: this one has 1 and gets the slips, the
        // next has 0 and must not appear among the messages sent.
        banco.executar(QStringLiteral("INSERT INTO CLIENTECONTATOS (CODCLIENTECONTATOS, CODCLIENTE, EMAIL, "
                                      "ENVIAREMAILBOLETO) VALUES (1, '00000001', 'contas@cliente.com.br', 1)"));
        banco.executar(QStringLiteral("INSERT INTO CLIENTECONTATOS (CODCLIENTECONTATOS, CODCLIENTE, EMAIL, "
                                      "ENVIAREMAILBOLETO) VALUES (2, '00000001', 'vendas@cliente.com.br', 0)"));
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE) VALUES ('01', "
                                      "'1000123', '1', '00000001')"));
        // Makes one document per instalment: parcela 1 gives '1000123/1' due 2026-04-09, and
        // parcela 2 gives '1000123/2' due 2026-05-09. The month is written after a fixed zero, so
        // the pattern holds up to parcela 6.
        for (int parcela = 1; parcela <= 2; ++parcela)
            banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, "
                                          "NUMDOCORIG, NUMORD, SITUACAO, DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, "
                                          "VALORDESC, VALORPAGO, VALORDEVOL, CODMOEDA) VALUES ('01', '00000001', "
                                          "'NF', '1000123/%1', '1000123', '1000123', '1', '2026-03-10', "
                                          "'2026-0%2-09', 100, 0, 0, 0, '01')")
                               .arg(parcela)
                               .arg(parcela + 3));

        // The user picks the account, asks for the preview and closes it.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            // Shown without a modal loop, which would wait for a user. The events are processed so
            // that the widgets are ready before the code below drives them.
            d.show();
            QApplication::processEvents();
            // Tested by type before the searches by widget name, since the last branch takes the
            // dialog for the destination one without checking.
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&d)) {
                auto* paginas = preview->findChild<QPrintPreviewWidget*>();
                // Has the pages generated now, so that pageCount gives the number of this
                // document's pages.
                paginas->updatePreview();
                paginasVistas = paginas->pageCount();
                d.reject();
                return d.result();
            }
            if (auto* grade = d.findChild<QTableWidget*>(QStringLiteral("GrdContas"))) {
                // The row and the wallet code have to be set before BtOk is clicked, as the click
                // reads what the dialog holds. The dialog's own result is returned, as a modal run
                // would do.
                grade->selectRow(0);
                d.findChild<QLineEdit*>(QStringLiteral("EdCarteira"))->setText(QStringLiteral("09"));
                d.findChild<QPushButton*>(QStringLiteral("BtOk"))->click();
                return d.result();
            }
            // Whatever reaches this line is expected to have a BtVisualizar button. A further kind
            // of dialog needs a branch of its own above.
            d.findChild<QPushButton*>(QStringLiteral("BtVisualizar"))->click();
            return d.result();
        });
    }
    void TearDown() override
    {
        // Undone before the fixture's members go. The first two registrations hold lambdas that
        // use this object, and the third holds a raw pointer to servicos. The singletons are
        // dropped next, while the connection they were given is still open, and the database goes
        // last.
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFabricaFormularioEmail>::registrar({});
        Registro<IServicosBoleto>::registrar(anteriores);
        TTelaImp::DestruirTelaImp();
        TACBrBoletoController::destruirInstancia();
        TParametrosBO::destruirInstancia();
        TesteComDbMovanta::TearDown();
    }

    void imprimirBoletos()
    {
        TFImprimeBoleta modulo(conexao.get());
        // The PDF goes to the test's own folder, where pdfsNaPasta can look for it.
        modulo.PastaPDF = banco.pasta().caminho();
        // The document pattern ends in a percent sign so that it takes in both '1000123/1' and
        // '1000123/2', while the last argument is the plain invoice number.
        modulo.ImprimeBoleta(QStringLiteral("NF"), QStringLiteral("1000123%"), QStringLiteral("00000001"), 0,
                             QStringLiteral("1"), QStringLiteral("1000123"));
    }
    QStringList pdfsNaPasta()
    {
        // Filtered by name because other files may share the folder with the slips.
        return QDir(banco.pasta().caminho()).entryList({QStringLiteral("Boleto*.pdf")});
    }

    // Declared before servicos so that it is destroyed after it: the services were built on this
    // connection.
    std::unique_ptr<TSQLConnection> conexao;
    std::unique_ptr<TServicosBoletoDesktop> servicos;
    IServicosBoleto* anteriores = nullptr;
    RegistroEmail email;
    // Starts at -1 to tell a preview that was not shown from one that had no pages.
    int paginasVistas = -1;
};

}  // namespace

// An account without an SMTP server is configured once for the run; the
// customer and the contact who takes slips get the slips' PDF, which is
// deleted afterwards; the preview shows one slip a page.
TEST_F(BoletosNaTela, PdfDosBoletosVaiPorEmailAoClienteEAosContatosPeloFormulario)
{
    imprimirBoletos();

    EXPECT_EQ(paginasVistas, 2);
    // One form and one configuration for two messages: the server entered for the first address is
    // still known for the second.
    EXPECT_EQ(email.criados, 1);
    EXPECT_EQ(email.configurou, 1);
    // Fatal, because the lines below index both messages. The texts of the dialogs raised during
    // the run are printed to explain a shortfall.
    ASSERT_EQ(email.enviados.size(), 2) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(email.enviados[0].para, QStringLiteral("financeiro@cliente.com.br"));
    EXPECT_EQ(email.enviados[1].para, QStringLiteral("contas@cliente.com.br"));
    for (const EmailEnviado& e : email.enviados) {
        SCOPED_TRACE(e.para.toStdString());
        EXPECT_EQ(e.assunto, QStringLiteral("Boleto referente a nota fiscal de número: 1000123"));
        EXPECT_TRUE(e.corpo.startsWith(QStringLiteral("Sr(a) MARIA\r\n\r\n\r\nSegue anexo o boleto")));
        EXPECT_FALSE(e.html);
        EXPECT_TRUE(e.anexoPdf) << e.anexo.toStdString();
        EXPECT_EQ(QFileInfo(e.anexo).absolutePath(), QDir(banco.pasta().caminho()).absolutePath());
    }
    // Both messages carry the same path, so the file could not be deleted until the second one had
    // gone.
    EXPECT_EQ(email.enviados[0].anexo, email.enviados[1].anexo);
    EXPECT_TRUE(pdfsNaPasta().isEmpty());
}

// A configured account is not shown; an address the mail server refuses is
// listed with its reason after the others were sent, and the file stays.
TEST_F(BoletosNaTela, EnderecoRecusadoListadoComOMotivo)
{
    // With a server already known, Configurar should not be called, which the count of zero below
    // confirms.
    email.servidor = QStringLiteral("smtp.loja.com.br");
    // The first address is the one refused, so the contact's message shows that the run went on
    // after a failure.
    email.recusar = QStringLiteral("financeiro@cliente.com.br");
    try {
        imprimirBoletos();
        // Does not throw or return, so the checks after the catch block still run when no
        // exception came.
        ADD_FAILURE() << "no failure raised";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Falha ao enviar e-mail para \"financeiro@cliente.com.br\". Motivo: Caixa postal cheia"));
    }
    EXPECT_EQ(email.configurou, 0);
    ASSERT_EQ(email.enviados.size(), 1);
    EXPECT_EQ(email.enviados[0].para, QStringLiteral("contas@cliente.com.br"));
    EXPECT_EQ(pdfsNaPasta().size(), 1);
}

// Without a mail subsystem every address fails with the reason, and the
// customer without an address is listed too.
TEST_F(BoletosNaTela, SemFormularioDeEmailCadaEnderecoFalha)
{
    // Takes back the factory SetUp registered, leaving an empty one in its place.
    Registro<TFabricaFormularioEmail>::registrar({});
    banco.executar(QStringLiteral("UPDATE CLIENTE SET EMAIL = NULL"));
    try {
        imprimirBoletos();
        ADD_FAILURE() << "no failure raised";
    } catch (const std::exception& e) {
        // One line per address, joined by CR LF in sending order. The customer fails for having no
        // address, and the contact, whose address is good, fails for want of a form.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Falha ao enviar e-mail para \"\". Motivo: Endereço de e-mail não informado.\r\n"
                                 "Falha ao enviar e-mail para \"contas@cliente.com.br\". Motivo: Rotina não "
                                 "implementada!"));
    }
}

}  // namespace teste_model_pagamentos_screens_servicos_boleto_desktop_test
