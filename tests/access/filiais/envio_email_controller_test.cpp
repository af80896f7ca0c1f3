// The periodic XML mailer: the period due, the branch's run downloading
// from a fake invoice store, zipping and mailing to a fake mail server, and
// the runs that must not happen.
#include "access/filiais/envio_email_controller.h"
#include "core/funcoes/relogio.h"
#include "core/log/log_arquivo.h"
#include "core/rede/config_mail.h"
#include "core/rede/tarefas_segundo_plano.h"
#include "support/banco_teste.h"
#include "support/logs_teste.h"
#include "support/servidor_http_falso.h"
#include "support/servidor_smtp_falso.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <zip.h>

namespace teste_access_filiais_envio_email_controller_test {

namespace {

// Opens an archive held in memory and returns its entries by name. The map sorts its keys, so
// callers list the expected names alphabetically, not in archive order. Data that cannot be opened
// gives an empty map, which makes the caller's comparison fail.
QMap<QString, QByteArray> conteudoZip(const QByteArray& dados)
{
    QMap<QString, QByteArray> r;
    zip_error_t erro;
    zip_error_init(&erro);
    // The 0 after the size tells libzip not to free the buffer. It reads straight from dados,
    // which therefore has to outlive the archive.
    zip_source_t* fonte = zip_source_buffer_create(dados.constData(), static_cast<zip_uint64_t>(dados.size()), 0, &erro);
    zip_t* z = fonte ? zip_open_from_source(fonte, ZIP_RDONLY, &erro) : nullptr;
    if (!z) {
        // A successful open takes over the source, and zip_close releases it. It is freed by hand
        // only when the open failed; doing so after a success would release it twice.
        if (fonte)
            zip_source_free(fonte);
        return r;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        QByteArray conteudo(static_cast<qsizetype>(st.size), '\0');
        zip_fread(f, conteudo.data(), st.size);
        zip_fclose(f);
        r.insert(QString::fromUtf8(st.name), conteudo);
    }
    zip_close(z);
    return r;
}

// Builds one note as the store would return it. The number is used twice, bare as id and quoted as
// numNF, so it must be digits. The XML texts go in unescaped and so must not hold double quotes or
// backslashes.
QByteArray notaJson(const QString& numero, const QString& xml, const QString& canc)
{
    return QStringLiteral(R"({"id": %1, "tipoNFe": "NF_E", "numNF": "%1", "serie": "1", "xml": "%2", "xmlCancelamento": "%3"})")
        .arg(numero, xml, canc)
        .toUtf8();
}

// Prepares a branch whose mailing is due and can succeed, with both servers faked. Each test then
// changes the one condition it is about.
class EnvioXml : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        LiberarLogArquivo();
        // The fake store's address is known only once it is running, so the installation file is
        // written here, before the controller reads it.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nChaveCredenciais=4321\nTempoEsperaServicos=5\n"
                                              "EnderecoRecepcaoNF=")
                                   + loja.endereco() + QStringLiteral("/RecepcaoNF\n"));
        TConfigEmail conta;
        conta.NomeEmpresa = QStringLiteral("Loja Teste");
        conta.De = QStringLiteral("loja@exemplo.com.br");
        conta.Servidor = QStringLiteral("127.0.0.1");
        // The user and password are stored encoded. The mail test later finds them in plain form
        // at the fake server, so the sender has to decode them.
        conta.Usuario = configMail::codificar(QStringLiteral("loja"));
        conta.Senha = configMail::codificar(QStringLiteral("segredo"));
        conta.SSL = false;
        // A fatal failure here keeps the test body from running, instead of letting it fail later
        // for lack of a mail account.
        ASSERT_TRUE(configMail::gravar(conta));

        banco.executar(QStringLiteral("UPDATE PARACAD SET PORTACOMUNICACAO = %1").arg(correio.porta()));
        // Only the NF-e type is switched on. The recipients hold a blank entry between two
        // semicolons, which must not produce a mail: two messages are expected, not three.
        banco.executar(QStringLiteral(
            "UPDATE PARANF SET ENVXML_ATIVO = 1, ENVXML_CODEMPRESAS = '01;02', ENVXML_TIPOENVIO = 0, "
            "ENVXML_INTERVALODIAS = 5, ENVXML_TPNFE = 1, ENVXML_TPNFCE = 0, ENVXML_TPNFSE = 0, "
            "ENVXML_EMAILDESTINATARIOS = 'contador@exemplo.com.br; ;fiscal@exemplo.com.br'"));
        banco.executar(QStringLiteral(
            "UPDATE FILIAIS SET CGC = '12345678000195', RAZAOSOCIAL = 'Loja Teste Ltda', "
            "ENVXML_DATA_ULT_DISPARO = '2024-03-10', ENVXML_EMPROCESSAMENTO = 'N' WHERE CODEMPRESA = '01'"));
        banco.executar(QStringLiteral("UPDATE CADUSUA SET DISPARAENVIOXML = 1 WHERE USUARIO = 'ADMIN'"));
        // The last dispatch was on 10/03/2024 and the interval is 5, so 5 April is the first day
        // on which March is due. With the real clock the result would depend on the day the tests
        // run.
        relogio::fixar(QDateTime(QDate(2024, 4, 5), QTime(9, 0)));
    }
    void TearDown() override
    {
        // The fixed time is shared by the process and would otherwise stay in force for later
        // tests.
        relogio::fixar({});
        LiberarLogArquivo();
    }

    bool executar() { return TEnvioEmailController(cn.get(), QStringLiteral("ADMIN"), QStringLiteral("01")).Executar(); }


    // Reads through the test database object and not through cn, so it still works in the test
    // that drops that connection.
    QVariant filial(const QString& coluna)
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM FILIAIS WHERE CODEMPRESA = '01'").arg(coluna));
    }

    ServidorHttpFalso loja;
    ServidorSmtpFalso correio;
};

}  // namespace

// The calculation takes the current date as an argument and writes the period into the
// configuration, so it needs neither clock nor database. 30/12/1899 in both dates stands for
// nothing due.
TEST(EnvioXmlPeriodo, PeriodoDevidoConformeTipoEIntervalo)
{
    // Type 0 sends the whole previous month from the given day on: with 5, 4 April gives nothing
    // and 5 April gives March, and 2 January gives December of the year before. Type 1 counts days
    // from the last dispatch: 1 April plus 7 is 8 April, and the period closes the day before, on
    // the 7th. Type 2 yields no period.
    struct Caso {
        int tipo;
        int intervalo;
        QDate ultimo;
        QDate hoje;
        const char* inicial;
        const char* final_;
    } casos[] = {
        {0, 5, {2024, 3, 10}, {2024, 4, 4}, "30/12/1899", "30/12/1899"},
        {0, 5, {2024, 3, 10}, {2024, 4, 5}, "01/03/2024", "31/03/2024"},
        {0, 5, {2024, 4, 1}, {2024, 4, 20}, "30/12/1899", "30/12/1899"},  // same month
        {0, 1, {2023, 12, 20}, {2024, 1, 2}, "01/12/2023", "31/12/2023"},
        {1, 7, {2024, 4, 1}, {2024, 4, 8}, "01/04/2024", "07/04/2024"},
        {1, 7, {2024, 4, 1}, {2024, 4, 7}, "30/12/1899", "30/12/1899"},
        {2, 7, {2024, 4, 1}, {2024, 5, 8}, "30/12/1899", "30/12/1899"},
    };
    for (const Caso& c : casos) {
        TConfgEnvioEmail config;
        config.TipoEnvio = c.tipo;
        config.IntervaloDias = c.intervalo;
        config.DataUltimoDisparo = c.ultimo;
        TEnvioEmailController::CalcularPeriodo(config, c.hoje);
        EXPECT_EQ(config.DataInicial, QString::fromLatin1(c.inicial)) << c.hoje.toString().toStdString();
        EXPECT_EQ(config.DataFinal, QString::fromLatin1(c.final_)) << c.hoje.toString().toStdString();
    }
}

TEST_F(EnvioXml, NotasDoPeriodoSaoZipadasEEnviadasACadaDestinatarioEDisparoRegistrado)
{
    // Three notes over two pages: totalPages makes the run ask for the second one. Note 12 also
    // has a cancellation XML, which becomes a file of its own, so the archive ends with four
    // files.
    loja.responder(200, "{\"content\": [" + notaJson("11", "<NFe>onze</NFe>", "") + ", "
                            + notaJson("12", "<NFe>doze</NFe>", "<cancNFe>doze</cancNFe>")
                            + "], \"totalPages\": 2, \"totalElements\": 3}");
    loja.responder(200, "{\"content\": [" + notaJson("13", "<NFe>treze São</NFe>", "")
                            + "], \"totalPages\": 2, \"totalElements\": 3}");

    // The run returns just true or false, so the log is printed to tell why it failed.
    ASSERT_TRUE(executar()) << textoDosLogs().toStdString();

    const auto pedidos = loja.requisicoes();
    ASSERT_EQ(pedidos.size(), 2);
    // The query has its own formats: dates as 2024-03-01 and pages counted from 0. The same period
    // appears as 01/03/2024 in the message text and as 01032024 in the file name.
    EXPECT_EQ(pedidos[0].alvo,
              "/RecepcaoNF/v1/nota?cnpj=12345678000195&tipoAmbiente=PRODUCAO&tipoNFe=NF_E"
              "&dataEmissaoInicial=2024-03-01&dataEmissaoFinal=2024-03-31&numNfInicial=00000001"
              "&numNfFinal=99999999&serieInicial=01&serieFinal=99&page=0&size=10&sort=numNF");
    EXPECT_TRUE(pedidos[1].alvo.contains("&page=1&"));

    const auto mensagens = correio.mensagens();
    // One message per recipient instead of one addressed to both, so neither sees the other's
    // address.
    ASSERT_EQ(mensagens.size(), 2);
    EXPECT_EQ(mensagens[0].para, QList<QByteArray>{"<contador@exemplo.com.br>"});
    EXPECT_EQ(mensagens[1].para, QList<QByteArray>{"<fiscal@exemplo.com.br>"});
    EXPECT_EQ(mensagens[0].usuario, "loja");
    EXPECT_EQ(mensagens[0].senha, "segredo");
    EXPECT_EQ(mensagens[0].assunto(), QStringLiteral("Notas Fiscais Eletrônicas"));
    const auto partes = mensagens[0].partes();
    ASSERT_EQ(partes.size(), 2);
    EXPECT_TRUE(partes[0].tipo.startsWith("text/html"));
    EXPECT_TRUE(QString::fromUtf8(partes[0].conteudo)
                    .contains(QStringLiteral("Segue anexo as notas fiscais eletrônicas emitidas pela empresa Loja "
                                             "Teste Ltda, CNPJ 12.345.678/0001-95, no período de 01/03/2024 a "
                                             "31/03/2024.\r\n")));
    EXPECT_EQ(partes[1].nomeArquivo, QStringLiteral("XMLS_NF_E_12345678000195_01032024_31032024.zip"));
    const auto arquivos = conteudoZip(partes[1].conteudo);
    EXPECT_EQ(arquivos.keys(), (QStringList{QStringLiteral("CANC_NF_E_12_1.xml"), QStringLiteral("NF_E_AUT_11_1.xml"),
                                            QStringLiteral("NF_E_AUT_12_1.xml"), QStringLiteral("NF_E_AUT_13_1.xml")}));
    // The accent is gone ("São" became "Sao") and a line end was added, so the attached file is
    // not byte for byte what the store returned.
    EXPECT_EQ(arquivos.value(QStringLiteral("NF_E_AUT_13_1.xml")), "<NFe>treze Sao</NFe>\r\n");
    EXPECT_EQ(arquivos.value(QStringLiteral("CANC_NF_E_12_1.xml")), "<cancNFe>doze</cancNFe>\r\n");

    // The date recorded is the day of the run, not the end of the period sent; the next due date
    // is counted from it.
    EXPECT_EQ(filial(QStringLiteral("ENVXML_DATA_ULT_DISPARO")).toDateTime().date(), QDate(2024, 4, 5));
    EXPECT_EQ(filial(QStringLiteral("ENVXML_USUARIO_DISPARO")).toString(), QStringLiteral("ADMIN"));
    EXPECT_EQ(filial(QStringLiteral("ENVXML_EMPROCESSAMENTO")).toString(), QStringLiteral("N"));
    EXPECT_FALSE(QDir(banco.pasta().arquivo(QStringLiteral("tmp_xml_01"))).exists());
}

TEST_F(EnvioXml, RunsQueNaoAcontecemDeixamAFilialLiberadaESemDisparo)
{
    // Each row breaks one condition of an otherwise valid setup, so the refusal can be put down to
    // that condition alone.
    struct Caso {
        const char* nome;
        QString sql;
        QString configMail;
    } casos[] = {
        {"outra estação processando", QStringLiteral("UPDATE FILIAIS SET ENVXML_EMPROCESSAMENTO = 'S'"), {}},
        {"filial fora da lista", QStringLiteral("UPDATE PARANF SET ENVXML_CODEMPRESAS = '02;03'"), {}},
        {"usuário sem permissão", QStringLiteral("UPDATE CADUSUA SET DISPARAENVIOXML = 0"), {}},
        {"sem destinatários", QStringLiteral("UPDATE PARANF SET ENVXML_EMAILDESTINATARIOS = '  '"), {}},
        {"período não devido", QStringLiteral("UPDATE FILIAIS SET ENVXML_DATA_ULT_DISPARO = '2024-04-01'"), {}},
        {"envio pelo programa de e-mail", {}, QStringLiteral("[Email]\nOpcaoEnvio=1\n")},
    };
    for (const Caso& c : casos) {
        // Run again for each row to undo the change made by the one before. The fake servers are
        // not renewed, so the two checks after the loop speak for all the rows together.
        SetUp();
        if (!c.sql.isEmpty())
            banco.executar(c.sql);
        if (!c.configMail.isEmpty())
            banco.pasta().escrever(QStringLiteral("ConfigMail.ini"), c.configMail);
        // In the first row the flag is already 'S', set by another station, and must stay so: a
        // run that did not take the branch may not release it.
        const QString antes = filial(QStringLiteral("ENVXML_EMPROCESSAMENTO")).toString();
        EXPECT_FALSE(executar()) << c.nome;
        EXPECT_EQ(filial(QStringLiteral("ENVXML_EMPROCESSAMENTO")).toString(), antes) << c.nome;
        // The row about the period moves the last dispatch to 1 April itself, so that date is
        // expected there and the fixture's 10 March in the others.
        EXPECT_EQ(filial(QStringLiteral("ENVXML_DATA_ULT_DISPARO")).toDateTime().date(),
                  c.sql.contains(QStringLiteral("2024-04-01")) ? QDate(2024, 4, 1) : QDate(2024, 3, 10))
            << c.nome;
    }
    EXPECT_TRUE(loja.requisicoes().isEmpty());
    EXPECT_TRUE(correio.mensagens().isEmpty());
}

TEST_F(EnvioXml, CodigoDaFilialBastaEstarContidoNaLista)
{
    // The match is by text, not by whole code: "01" is found inside "101", so branch 01 is served
    // although it is not listed by itself.
    banco.executar(QStringLiteral("UPDATE PARANF SET ENVXML_CODEMPRESAS = '101;11'"));
    loja.responder(200, "{\"content\": [" + notaJson("1", "<NFe/>", "") + "], \"totalPages\": 1, \"totalElements\": 1}");
    EXPECT_TRUE(executar());
}

TEST_F(EnvioXml, FalhaDaLojaOuDoCorreioNaoAvancaADataEDeixaRegistroNoLog)
{
    // The status is 200, so the failure shows up only when the body turns out not to be the
    // expected JSON.
    loja.responder(200, "<html>manutenção</html>", "text/html");
    EXPECT_FALSE(executar());
    EXPECT_TRUE(textoDosLogs().contains(QStringLiteral("Falha ao realizar download da(s) NF_E(s). Motivo:Erro ao obter "
                                                     "os dados da nota:")));

    // The second run gets past the download and fails at the mail server. It can start because the
    // first failure left both the date and the processing flag as they were.
    correio.recusarMensagens(true);
    loja.responder(200, "{\"content\": [" + notaJson("1", "<NFe/>", "") + "], \"totalPages\": 1, \"totalElements\": 1}");
    EXPECT_FALSE(executar());
    const QString log = textoDosLogs();
    EXPECT_TRUE(log.contains(QStringLiteral("Erro ao enviar e-mail. Motivo:")));
    EXPECT_TRUE(log.contains(QStringLiteral("Falha ao enviar e-mail NF_E")));
    EXPECT_FALSE(log.contains(QStringLiteral("segredo")));
    // With the date still at 10 March, a later run finds the same period due and tries again, and
    // the flag at 'N' lets it start.
    EXPECT_EQ(filial(QStringLiteral("ENVXML_DATA_ULT_DISPARO")).toDateTime().date(), QDate(2024, 3, 10));
    EXPECT_EQ(filial(QStringLiteral("ENVXML_EMPROCESSAMENTO")).toString(), QStringLiteral("N"));
}

TEST_F(EnvioXml, NomeDeArquivoDaLojaNaoSaiDaPastaDeTrabalho)
{
    // The type sent by the store forms the start of the file name, so separators in it would
    // change the folder written to. Such a note makes the whole run fail, and no mail is sent.
    loja.responder(200, R"({"content": [{"tipoNFe": "../../fora", "numNF": "1", "serie": "1", "xml": "<x/>"}],
        "totalPages": 1, "totalElements": 1})");
    EXPECT_FALSE(executar());
    EXPECT_FALSE(QFile::exists(banco.pasta().arquivo(QStringLiteral("fora_AUT_1_1.xml"))));
    EXPECT_TRUE(correio.mensagens().isEmpty());
}

TEST_F(EnvioXml, RunEmSegundoPlanoUsaConexaoPropria)
{
    loja.responder(200, "{\"content\": [" + notaJson("1", "<NFe/>", "") + "], \"totalPages\": 1, \"totalElements\": 1}");
    // Dropped before the run starts, so the background job has to open a connection of its own to
    // finish.
    cn.reset();
    // The branch comes first and the user second, the reverse of the controller's constructor.
    // Both are strings, so a swap would compile.
    TThreadEnvioXML::Iniciar(QStringLiteral("01"), QStringLiteral("ADMIN"));
    // Waits up to 60 seconds for the job. The checks below read what it leaves behind and would
    // race with it if the test went on after a timeout.
    ASSERT_TRUE(segundoPlano::aguardar(60000));
    EXPECT_EQ(correio.mensagens().size(), 2);
    EXPECT_EQ(filial(QStringLiteral("ENVXML_DATA_ULT_DISPARO")).toDateTime().date(), QDate(2024, 4, 5));
}

}  // namespace teste_access_filiais_envio_email_controller_test
