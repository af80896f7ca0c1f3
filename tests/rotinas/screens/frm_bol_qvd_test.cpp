/*
 * Drives the screen that lists a customer's open payment slips and downloads the ticked ones,
 * against a local HTTP server. The fixture writes that server's address to the installation file,
 * fixes the clock the request token depends on, and swaps the save dialog and the document opener
 * for functions that record their calls. A test sets the server's reply before the step that needs
 * it, since the list is fetched as the screen opens and the zip on the download click. It then
 * compares the requests, the dialogs and the files left in the folder. The replaced services are
 * global, so TearDown restores them.
 */
#include "rotinas/screens/frm_bol_qvd.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/funcoes.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_arquivo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/servidor_http_falso.h"
#include "support/tela_ativa.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QQueue>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

namespace teste_rotinas_screens_frm_bol_qvd_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

const QString kCliente = QStringLiteral("000123");
const QString kCnpj = QStringLiteral("12345678000199");
// MD5 of client, CNPJ and "1812202609", the hour the clock is fixed at.
const QByteArray kToken = "95692C84F86A74B9374A3BB29452E4E7";

// Shared by the tests because a bad status, an unreadable reply and an absent address must all end
// in this same text.
const QString kFalhaConsulta = QStringLiteral(
    "Não foi possível consultar os boletos devido a problemas de comunicação com nossos servidores.\rTente "
    "novamente mais tarde.\r\rCaso o problema persista entre em contato com a Central de Atendimento.");

// One entry as the service sends it, with ISO dates. dt_vencimentoold is the due date the grid
// shows as "Vencimento", and dt_vencimento the updated one, the same for all entries. The bank
// number follows from the document: "000020" gives "NN000020".
QJsonObject tituloJson(const char* documento, const char* vencimento, double valor)
{
    return QJsonObject{{"codcliente", "000123"},       {"nome", "LOJA CENTRO LTDA"},
                       {"cgccpf", "12345678000199"},    {"enderecocob", "RUA A, 10"},
                       {"bairrocob", "CENTRO"},         {"cidade", "SÃO PAULO"},
                       {"estado", "SP"},                {"cepcob", "01001000"},
                       {"dt_emissao", "2026-11-05"},    {"dt_vencimentoold", vencimento},
                       {"dt_vencimento", "2026-12-22"}, {"nossonumero", QStringLiteral("NN%1").arg(documento)},
                       {"coddocto", documento},         {"valordocto", valor},
                       {"naocobrartarifaboleto", "N"},  {"email", "financeiro@loja.com.br"},
                       {"codempresa", "01"},            {"codbanco", "0341"},
                       {"codcart", "109"}};
}

// Builds a real zip through a temporary file and returns its bytes, or an empty array if the file
// can't be created. Entry names are passed on untouched, so a test can include one that points
// outside the folder.
QByteArray zipComPdfs(const QList<QPair<const char*, QByteArray>>& itens)
{
    const QString caminho = QDir(raizTemporariaTestes()).filePath(QStringLiteral("resposta-boletos.zip"));
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!z)
        return {};
    // libzip does not copy these buffers and reads them in zip_close, so they must stay alive
    // until then. QByteArray shares its data, so the pointers remain good when the list grows.
    QList<QByteArray> guardados;
    for (const auto& [nome, conteudo] : itens) {
        guardados << conteudo;
        zip_source_t* fonte = zip_source_buffer(z, guardados.last().constData(), guardados.last().size(), 0);
        zip_file_add(z, nome, fonte, ZIP_FL_OVERWRITE);
    }
    // The archive is written here, not when the entries are added, so the file can only be read
    // back after this call.
    zip_close(z);
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    f.remove();
    return bytes;
}

class BoletosFabricante : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Without a network route the tests are skipped rather than failed. TearDown still runs
        // after a skip, so it must cope with a screen that was never created.
        if (!TFuncoes::VerificarConexaoInternet(false))
            GTEST_SKIP() << "sem rota de rede nesta máquina";
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaServicos=2\nEnderecoBoletosFabricante=%1/"
                                              "wsBoleto/rest/titulos\n")
                                   .arg(servidor.endereco()));
        // The token takes the date and the hour, so 09:41 counts as 09 and the minutes have no
        // part in it. Changing the day or the hour here means computing kToken again.
        relogio::fixar(QDateTime(QDate(2026, 12, 18), QTime(9, 41)));
        QDir().mkpath(pasta());
        // Answers come from a queue, and an empty queue returns an empty name, which is how a
        // cancelled dialog looks. A test that queues nothing therefore cancels.
        Registro<dialogoArquivo::Salvador>::registrar([this](const dialogoArquivo::PedidoSalvar& p) {
            pedidosSalvar << p;
            return respostasSalvar.isEmpty() ? QString() : respostasSalvar.dequeue();
        });
        servicosDesktop::definirAbridorDocumento([this](const QString& arquivo) {
            abertos << arquivo;
            return true;
        });
    }
    void TearDown() override
    {
        // A screen that closed itself has already set the QPointer to null, and deleting null does
        // nothing. The screen goes before the services it may still call are reset.
        delete tela.data();
        relogio::fixar({});
        Registro<dialogoArquivo::Salvador>::registrar({});
        servicosDesktop::definirAbridorDocumento({});
    }
    // Shows the screen as the login does, once the list came.
    void abrir(const QByteArray& lista)
    {
        // The reply has to be in place before the screen exists, because showing it starts the
        // request.
        servidor.responder(200, lista);
        tela = new TfrmBolQVD(kCliente, kCnpj);
        mostrarAtiva(*tela);
        QCoreApplication::processEvents();
        // processEvents() doesn't carry out deferred deletions, so they are delivered by hand.
        // After this a screen that gave up is really gone and tela is null, which is what the
        // tests check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void abrirComDois()
    {
        // The entries are sent in reverse, 000020 first, so finding 000010 in row 0 proves that
        // the screen orders them. In the grid 000020 is row 1.
        abrir(QJsonDocument(QJsonArray{tituloJson("000020", "2026-12-10", 150.5),
                                       tituloJson("000010", "2026-11-10", 99.9)})
                  .toJson());
    }
    QString pasta() { return banco.pasta().arquivo(QStringLiteral("Boletos")); }
    // Folders are listed as well as files, so a work folder left behind by the download shows up
    // as an extra entry.
    QStringList arquivosEm(const QString& p) const
    {
        return QDir(p).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    ServidorHttpFalso servidor;
    QPointer<TfrmBolQVD> tela;
    QQueue<QString> respostasSalvar;
    QList<dialogoArquivo::PedidoSalvar> pedidosSalvar;
    QStringList abertos;
};

}  // namespace

TEST_F(BoletosFabricante, ListaOsTitulosAbertosPeloDocumentoComOTokenDaHora)
{
    abrirComDois();
    ASSERT_FALSE(tela.isNull());
    ASSERT_EQ(servidor.requisicoes().size(), 1);
    const auto pedido = servidor.requisicoes().first();
    EXPECT_EQ(pedido.metodo, "GET");
    // The path ends in the client code and the token, so this fails if the clock, the client or
    // the CNPJ enters the token differently.
    EXPECT_EQ(pedido.alvo, "/wsBoleto/rest/titulos/000123/" + kToken);
    EXPECT_EQ(pedido.cabecalho("accept"), "text/html, */*");
    EXPECT_EQ(pedido.cabecalho("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");

    QTableWidget* grade = tela->grdTitulos;
    ASSERT_EQ(grade->rowCount(), 2);
    QStringList cabecalhos;
    for (int c = 0; c < grade->columnCount(); ++c)
        cabecalhos << grade->horizontalHeaderItem(c)->text();
    EXPECT_THAT(cabecalhos, ElementsAre("Baixar?", "Documento", "Vencimento", "Vencimento Atualizado",
                                        "Nosso Numero", "Valor Atualizado"));
    QStringList primeira;
    // Starts at column 1 because column 0 is the tick box, checked on its own below. The row shows
    // the conversions: 2026-11-10 becomes 10/11/2026 and 99.9 becomes "99,90".
    for (int c = 1; c < grade->columnCount(); ++c)
        primeira << grade->item(0, c)->text();
    EXPECT_THAT(primeira, ElementsAre("000010", "10/11/2026", "22/12/2026", "NN000010", "99,90"));
    EXPECT_EQ(grade->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // nothing ticked: nothing asked for
    tela->btnBaixar->click();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Nenhum boleto selecionado!"));
    // The selection is checked before the save dialog opens, so the user isn't asked for a file
    // name in vain.
    EXPECT_TRUE(pedidosSalvar.isEmpty());

    // closing with slips on the list asks first
    dialogos.limpar();
    // Answering no must keep the screen open and leave the question to be asked again, hence the
    // same text twice in the last check.
    dialogos.responder(false);
    tela->close();
    EXPECT_TRUE(tela->isVisible());
    dialogos.responder(true);
    tela->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tela.isNull());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Deseja abortar esta operação?", "Deseja abortar esta operação?"));
}

TEST_F(BoletosFabricante, SemTitulosOuSemRespostaValidaAvisaEFecha)
{
    struct Caso {
        const char* nome;
        int status;
        QByteArray corpo;
        QString mensagem;
    };
    // An empty list is a valid answer and gets its own message. The other replies are failures of
    // different kinds: a body cut short, JSON that is an object instead of a list, and a 500
    // status.
    const QList<Caso> casos{
        {"lista vazia", 200, "[]", QStringLiteral("Não há boletos disponíveis para baixar no momento!")},
        {"JSON malformado", 200, "[{\"coddocto\":", kFalhaConsulta},
        {"não é uma lista", 200, "{\"erro\":\"cliente\"}", kFalhaConsulta},
        {"erro do serviço", 500, "falha", kFalhaConsulta},
    };
    // The screen is built by hand and not through abrir because each case also sets the status.
    // Each round must end with the screen deleted, as the next one reuses tela.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogos.limpar();
        servidor.responder(caso.status, caso.corpo);
        tela = new TfrmBolQVD(kCliente, kCnpj);
        mostrarAtiva(*tela);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(tela.isNull());  // no screen stays open, and no question on closing
        EXPECT_THAT(dialogos.textos(), ElementsAre(caso.mensagem));
    }
}

TEST_F(BoletosFabricante, SemEnderecoOServicoEstaDesligado)
{
    // Replaces the file written by SetUp before the screen is created, leaving the section without
    // an address. The user gets the usual failure text and the server no request at all.
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\n"));
    tela = new TfrmBolQVD(kCliente, kCnpj);
    mostrarAtiva(*tela);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tela.isNull());
    EXPECT_THAT(dialogos.textos(), ElementsAre(kFalhaConsulta));
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
}

TEST_F(BoletosFabricante, BaixaOsMarcadosEDescompactaOsPdfsNaPastaEscolhida)
{
    abrirComDois();
    ASSERT_FALSE(tela.isNull());
    // The view gets its mouse events through the viewport, and visualItemRect gives coordinates in
    // that same space, so this is a real click in the middle of the tick cell.
    QTest::mouseClick(tela->grdTitulos->viewport(), Qt::LeftButton, {},
                      tela->grdTitulos->visualItemRect(tela->grdTitulos->item(1, 0)).center());
    // Titulos() follows the order of the grid: index 1 is the row clicked, 000020.
    ASSERT_TRUE(tela->Titulos().at(1).Marcar);
    // a PDF of the same name already there is replaced
    QFile velho(QDir(pasta()).filePath(QStringLiteral("000020.pdf")));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("antigo");
    velho.close();

    // The second entry tries to climb one level up with "../". The good PDF must still be
    // extracted and the other must not appear in the parent folder, which is checked below.
    servidor.responder(200,
                       zipComPdfs({{"000020.pdf", "%PDF-1.4 boleto 20"}, {"../fora.pdf", "%PDF-1.4 invasor"}}),
                       "application/zip");
    // Two answers for one click: the first lies in the root of the disk and is refused with a
    // message, so the dialog opens again and takes the second. Only the folder of that answer
    // counts for the PDFs; "lote" names the zip.
    respostasSalvar << QStringLiteral("/boletos.zip") << QDir(pasta()).filePath(QStringLiteral("lote"));
    dialogos.responder(true);  // open them
    tela->btnBaixar->click();

    ASSERT_EQ(pedidosSalvar.size(), 2);  // the root of the disk was refused
    EXPECT_EQ(pedidosSalvar.first().NomeArquivo, QStringLiteral("BoletosQVD.zip"));
    EXPECT_EQ(pedidosSalvar.first().Filtro, QStringLiteral("Arquivos ZIP|*.zip"));
    ASSERT_EQ(servidor.requisicoes().size(), 2);
    const auto pedido = servidor.requisicoes().at(1);
    EXPECT_EQ(pedido.metodo, "POST");
    EXPECT_EQ(pedido.alvo, "/wsBoleto/rest/titulos/baixarboletos/000123/" + kToken);
    EXPECT_EQ(pedido.cabecalho("content-type"), "application/json;charset=UTF-8");
    // Compared as text, so the order of the keys matters as well. Just the ticked entry goes, its
    // dates turn from 2026-11-05 into 05/11/2026, dt_vencimentoold is left out and the value stays
    // a number.
    EXPECT_EQ(QString::fromUtf8(pedido.corpo),
              QStringLiteral(
                  "[{\"codcliente\":\"000123\",\"nome\":\"LOJA CENTRO LTDA\",\"cgccpf\":\"12345678000199\","
                  "\"enderecocob\":\"RUA A, 10\",\"bairrocob\":\"CENTRO\",\"cidade\":\"SÃO PAULO\",\"estado\":\"SP\","
                  "\"cepcob\":\"01001000\",\"dt_emissao\":\"05/11/2026\",\"dt_vencimento\":\"22/12/2026\","
                  "\"nossonumero\":\"NN000020\",\"coddocto\":\"000020\",\"valordocto\":150.5,"
                  "\"naocobrartarifaboleto\":\"N\",\"email\":\"financeiro@loja.com.br\",\"codempresa\":\"01\","
                  "\"codbanco\":\"0341\",\"codcart\":\"109\"}]"));

    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Não é possível salvar o(s) Boleto(s) na raiz de uma partição.\rAponte uma outra pasta "
                            "para o download do(s) Boleto(s).",
                            QStringLiteral("Boleto(s) baixado(s) com sucesso no diretório ") + pasta()
                                + QStringLiteral(".\r\rDeseja visualizar o(s) boleto(s)?")));
    // only the PDFs reach the chosen folder; the zip and the work folder are gone
    EXPECT_THAT(arquivosEm(pasta()), UnorderedElementsAre("000020.pdf"));
    QFile novo(QDir(pasta()).filePath(QStringLiteral("000020.pdf")));
    ASSERT_TRUE(novo.open(QIODevice::ReadOnly));
    EXPECT_EQ(novo.readAll(), "%PDF-1.4 boleto 20");
    EXPECT_FALSE(QFile::exists(banco.pasta().arquivo(QStringLiteral("fora.pdf"))));
    // The PDF may be opened after the click has returned, so the test waits for it in steps of 20
    // ms, 50 at most, or about one second.
    for (int i = 0; i < 50 && abertos.isEmpty(); ++i)
        QTest::qWait(20);
    EXPECT_THAT(abertos, ElementsAre(QDir(pasta()).filePath(QStringLiteral("000020.pdf"))));
    // The button and the progress bar have to be back in their resting state, or a second download
    // could not be started.
    EXPECT_TRUE(tela->btnBaixar->isEnabled());
    EXPECT_FALSE(tela->gauProgresso->isVisible());
}

TEST_F(BoletosFabricante, RespostaVaziaOuFalhaNaoDeixaNadaNaPasta)
{
    abrirComDois();
    ASSERT_FALSE(tela.isNull());
    // Ticked once for the whole test: the later clicks reach the service without ticking again, so
    // a failed download keeps the selection.
    tela->MarcarTitulo(0, true);

    // zero bytes: no success question, nothing left
    servidor.responder(200, {}, "application/zip");
    respostasSalvar << QDir(pasta()).filePath(QStringLiteral("BoletosQVD.zip"));
    tela->btnBaixar->click();
    // An empty reply is passed over in silence: it is neither reported as a failure nor announced
    // as a success.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(arquivosEm(pasta()), IsEmpty());

    // the service fails the download
    servidor.responder(500, "falha");
    respostasSalvar << QDir(pasta()).filePath(QStringLiteral("BoletosQVD.zip"));
    tela->btnBaixar->click();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não foi possível baixar os boletos devido a problemas de comunicação com "
                                           "nossos servidores.\rTente novamente mais tarde.\r\rCaso o problema "
                                           "persista entre em contato com a Central de Atendimento.")));
    EXPECT_THAT(arquivosEm(pasta()), IsEmpty());

    // not a zip
    dialogos.limpar();
    servidor.responder(200, "isto não é um zip", "application/zip");
    respostasSalvar << QDir(pasta()).filePath(QStringLiteral("BoletosQVD.zip"));
    tela->btnBaixar->click();
    ASSERT_EQ(dialogos.textos().size(), 1);
    // The reason after "Motivo: " describes this particular failure, so only the fixed start is
    // compared.
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Erro ao descompactar os arquivos!\rMotivo: ")));
    EXPECT_TRUE(QDir(pasta()).entryList({QStringLiteral("*.pdf"), QStringLiteral("*.zip")}, QDir::Files).isEmpty());
    EXPECT_TRUE(abertos.isEmpty());

    // cancelling the dialog asks nothing of the service
    const auto antes = servidor.requisicoes().size();
    // The three queued names have been used up by the three downloads above, so the save dialog
    // now returns an empty name. Queuing an extra one earlier would turn this cancel into a
    // download.
    tela->btnBaixar->click();
    EXPECT_EQ(servidor.requisicoes().size(), antes);
}

}  // namespace teste_rotinas_screens_frm_bol_qvd_test
