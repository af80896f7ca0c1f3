// The certificate-chain updater over a fake integration service and
// document server on 127.0.0.1: the version comparison decides whether the
// user is asked, the archive's certificates go into the authorities folder
// and nothing else of it does, and the version is recorded only after that.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_query.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/dialogs/electronic/integrador_web_model_controller.h"
#include "support/banco_teste.h"
#include "support/certificados_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/servidor_http_falso.h"
#include "support/sessao_teste.h"

#include <QDir>
#include <QFile>
#include <QSslCertificate>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

namespace teste_invoicing_dialogs_electronic_integrador_web_model_controller_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

// Drives the updater against a test database, two ini files and a local HTTP server, all prepared
// by the fixture before each test. The server answers a POST with a SOAP envelope made from
// nomeArquivo and versao, and other requests with the bytes in arquivo, so a test steers the
// exchange by changing those members before it calls controlador. Archives are built here with
// libzip and read back as bytes. Results are checked from outside the controller: the version
// rows, the files in the authorities folder and the requests the server received.
QByteArray zipCom(const QList<QPair<QByteArray, QByteArray>>& Entradas, const QString& Arquivo)
{
    int erro = 0;
    // ZIP_TRUNCATE starts from an empty archive even when the path already exists, so entries of
    // an earlier call cannot leak into this one.
    zip_t* z = zip_open(QFile::encodeName(Arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    for (const auto& [nome, dados] : Entradas) {
        // The last argument 0 means libzip neither copies nor frees the data. The buffers must
        // therefore live until zip_close, which holds because Entradas belongs to the caller.
        zip_source_t* s = zip_source_buffer(z, dados.constData(), zip_uint64_t(dados.size()), 0);
        // The name is stored as given, which lets a test put entries such as ../fora.cer into the
        // archive.
        zip_file_add(z, nome.constData(), s, ZIP_FL_ENC_UTF_8);
    }
    // libzip reads the sources and writes the file here; reading it back any earlier would miss
    // the entries.
    zip_close(z);
    QFile f(Arquivo);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class CadeiaCertificado : public TesteComBanco {
protected:
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};
    DialogosRoteirizados dialogos;
    ServidorHttpFalso servidor;
    QString versao = u"CadeiaCertificadoSP5"_s;
    QByteArray arquivo;  // the archive served
    QString nomeArquivo = u"cadeia_sp.zip"_s;

    void SetUp() override
    {
        // The state is lower case on purpose of the checks below: the request carries sp as
        // stored, while the installed file names carry SP.
        banco.executar(u"UPDATE FILIAIS SET ESTADO = 'sp' WHERE CODEMPRESA = '01'"_s);
        TSessao::get()->DefineFilial(u"01"_s);
        // The service address comes from this row and the document address from
        // MovantaInstalacao.ini; both must point at the same fake server.
        banco.executar(u"INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES ('URLWSINTEGRADORWEB', 'S', "
                       "'%1/integrador')"_s.arg(servidor.endereco()));
        banco.pasta().escrever(u"MovantaECF.Ini"_s, u"[IMPORTACAO]\nIGNORAWSDL=S\n"_s);
        banco.pasta().escrever(u"MovantaInstalacao.ini"_s,
                               u"[Instalacao]\nEnderecoDocumentosFabricante=%1/\n"_s.arg(servidor.endereco()));
        // The handler captures the fixture and reads its members at each request, so a value
        // changed between two calls is already in the next answer.
        servidor.definirTratador([this](const ServidorHttpFalso::Requisicao& r) {
            ServidorHttpFalso::Resposta resposta;
            if (r.metodo == "POST") {
                resposta.corpo = (u"<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/"
                                  "soap/envelope/\"><soap:Body><ns:retornaVersaoResponse xmlns:ns=\"http://services."
                                  "integradorweb\"><return><arquivoCabecalho><descricao>CADEIAS</descricao>"
                                  "</arquivoCabecalho><nome>%1</nome><versao>%2</versao></return>"
                                  "</ns:retornaVersaoResponse></soap:Body></soap:Envelope>"_s)
                                     .arg(nomeArquivo, versao)
                                     .toUtf8();
                resposta.cabecalhos = {{"Content-Type", "text/xml; charset=utf-8"}};
            } else {
                resposta.corpo = arquivo;
                resposta.cabecalhos = {{"Content-Type", "application/zip"}};
            }
            return resposta;
        });
    }
    // Seeds the recorded version for this computer. The description must stay letter for letter as
    // it is: a row that is not found counts as version 0, and the SP7 case would then report 5 as
    // pending.
    void gravada(const QString& Versao)
    {
        banco.executar(u"INSERT INTO INTEGRADOR_WEB (DESCRICAO, VERSAO, NOME_MAQUINA) VALUES ('CADEIACERTICADOSP', "
                       "'%1', '%2')"_s.arg(Versao, sessaoAtual::nomeComputador()));
    }
    // Reads over a separate connection, so the rows checked are those the controller's connection
    // has committed, not its pending work.
    QStringList versoes()
    {
        QStringList v;
        auto cn = banco.novaConexao();
        TSQLQuery q(cn.get());
        q.SQL() << u"SELECT VERSAO FROM INTEGRADOR_WEB ORDER BY ID"_s;
        q.Open();
        for (; !q.Eof(); q.Next())
            v << q.FieldByName(u"VERSAO"_s).AsString();
        return v;
    }
    // Built with the fixture, before SetUp runs, so it gets its connection from TConexao before
    // the rows and ini files above exist.
    TIntegradorWebModelController controlador{TConexao::get()->GetConexao()};
    // Lists plain files sorted by name. A folder that does not exist gives an empty list, so a
    // check for no installed files also holds when it was not created.
    QStringList autoridades()
    {
        return QDir(TIntegradorWebModelController::FPastaAutoridades()).entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(CadeiaCertificado, VersaoPendentePorComparacaoDosNumeros)
{
    struct Caso {
        QString gravada;  // empty: no row yet
        QString disponivel;
        QString pendente;
    };
    // The trailing numbers decide: 3 against 5 gives 5, while 5 against 5 and 7 against 5 give
    // nothing. The suffix xx is no number and gives nothing, and a missing row counts as 0, so 1
    // is pending.
    const QList<Caso> casos = {
        {u"CadeiaCertificadoSP3"_s, u"CadeiaCertificadoSP5"_s, u"5"_s},
        {u"CadeiaCertificadoSP5"_s, u"CadeiaCertificadoSP5"_s, {}},
        {u"CadeiaCertificadoSP7"_s, u"CadeiaCertificadoSP5"_s, {}},
        {u"CadeiaCertificadoSP3"_s, u"CadeiaCertificadoSPxx"_s, {}},
        {{}, u"CadeiaCertificadoSP1"_s, u"1"_s},
    };
    for (const Caso& c : casos) {
        // Each case needs an empty table, or the row of the case before would be compared. It also
        // leaves just the last case's row for the check after the loop.
        banco.executar(u"DELETE FROM INTEGRADOR_WEB"_s);
        if (!c.gravada.isEmpty())
            gravada(c.gravada);
        versao = c.disponivel;
        EXPECT_EQ(controlador.FVersaoPendente(), c.pendente) << c.gravada.toStdString();
    }
    // The first check recorded version 0 in upper case description.
    EXPECT_THAT(versoes(), ElementsAre(u"CadeiaCertificadoSP0"_s));
    // The state goes to the service as stored.
    EXPECT_TRUE(servidor.requisicoes().last().corpo.contains("<complemento>sp</complemento>"));
}

TEST_F(CadeiaCertificado, AceiteInstalaSoCertificadosEGravaAVersao)
{
    CertificadosTeste certificados(banco.pasta().arquivo(u"certs/"_s));
    ASSERT_TRUE(certificados.valido());
    QFile ca(certificados.autoridade());
    ASSERT_TRUE(ca.open(QIODevice::ReadOnly));
    const QByteArray pem = ca.readAll();
    // The same certificate goes in once as DER and once as PEM, so both encodings have to be
    // recognised.
    const QByteArray der = QSslCertificate(pem, QSsl::Pem).toDer();
    // The first two entries are to be installed. The next two hold a valid certificate but have a
    // path in their name, and the last two are no certificates.
    arquivo = zipCom({{"raiz.cer", der}, {"intermediaria.crt", pem}, {"../fora.cer", pem},
                      {"pasta/dentro.cer", pem}, {"leia.txt", "nada"}, {"instalar.bat", "certutil -addstore"}},
                     banco.pasta().arquivo(u"servido.zip"_s));
    gravada(u"CadeiaCertificadoSP3"_s);
    dialogos.responder(true);
    controlador.PAtualizaCadeia();
    // The installed name is the prefix cadeia_SP_, the entry's base name and the extension pem,
    // whatever the extension was in the archive.
    EXPECT_THAT(autoridades(), ElementsAre(u"cadeia_SP_intermediaria.pem"_s, u"cadeia_SP_raiz.pem"_s));
    for (const QString& a : autoridades()) {
        QFile f(QDir(TIntegradorWebModelController::FPastaAutoridades()).filePath(a));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The DER entry must also have become PEM. A file without a certificate yields a null one,
        // whose PEM text is empty and fails the comparison.
        EXPECT_EQ(QSslCertificate::fromData(f.readAll(), QSsl::Pem).value(0).toPem(), pem) << a.toStdString();
    }
    // This is where ../fora.cer would land if it were unpacked relative to tmp/CadeiasCertificado.
    EXPECT_FALSE(QFile::exists(banco.pasta().arquivo(u"tmp/fora.cer"_s)));
    EXPECT_FALSE(QFile::exists(banco.pasta().arquivo(u"tmp/CadeiasCertificado/cadeia_sp.zip"_s)));
    // One element means the SP3 row gave way to the new version instead of gaining a second row.
    // The text joins the state as stored, sp, with the number 5.
    EXPECT_THAT(versoes(), ElementsAre(u"CadeiaCertificadosp5"_s));
}

TEST_F(CadeiaCertificado, RecusaOuArquivoSemCertificadoNaoGravaVersao)
{
    gravada(u"CadeiaCertificadoSP3"_s);
    // Refused: nothing downloaded, asked again next time.
    dialogos.responder(false);
    controlador.PAtualizaCadeia();
    // The single request is the version query; a download would have made it two.
    EXPECT_EQ(servidor.requisicoes().size(), 1);
    EXPECT_THAT(versoes(), ElementsAre(u"CadeiaCertificadoSP3"_s));
    // Accepted, but the archive has nothing to install.
    arquivo = zipCom({{"../x.cer", "-----BEGIN CERTIFICATE-----"}, {"leia.txt", "nada"}},
                     banco.pasta().arquivo(u"servido.zip"_s));
    dialogos.responder(true);
    // No entry can be installed, as one has a path in its name and the other is a text file. The
    // call ends in an exception, and the version stays at 3.
    EXPECT_THROW(controlador.PAtualizaCadeia(), std::exception);
    EXPECT_THAT(versoes(), ElementsAre(u"CadeiaCertificadoSP3"_s));
    EXPECT_TRUE(autoridades().isEmpty());
    // A file name with a folder in it is never downloaded.
    nomeArquivo = u"../../cadeia.zip"_s;
    dialogos.responder(true);
    EXPECT_THROW(controlador.PAtualizaCadeia(), std::exception);
    // The list holds the requests of all three calls, so the check also covers the accepted
    // download before this one.
    for (const auto& r : servidor.requisicoes())
        EXPECT_FALSE(r.alvo.contains("..")) << r.alvo.toStdString();
}

}  // namespace

}  // namespace teste_invoicing_dialogs_electronic_integrador_web_model_controller_test
