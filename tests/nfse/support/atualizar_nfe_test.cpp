/*
 * Runs TAtualizarNFe on a temporary program folder and a test database, then checks the files
 * written, the rows and flags left behind and the text of the errors. The fixture fills the
 * resource folder and answers the version lookup itself, so no real executable is needed. Tests
 * compare a written file's content with a resource name, because different resources can end up
 * under the same file name.
 */
#include "nfse/support/atualizar_nfe.h"

#include "core/funcoes/excecao.h"
#include "platform/win1252.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/consultas_teste.h"
#include "support/sessao_teste.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The installer writes the fiscal support files out of the resource folder
// of the program folder ("recursos/<kind>/<name>"); each resource file here
// holds its own name, so a written file tells which resource it came from.

namespace teste_nfse_support_atualizar_nfe_test {

namespace {

class AtualizarNFe : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01")};
    ConexaoDosParametros parametros;
    // File names whose version was asked for, in call order. Declared before the substitute that
    // fills it, so it is destroyed after it.
    QStringList versoesPedidas;
    Registro<TVersaoProgramaFiscal>::Substituicao versao{[this](const QString& Arquivo) {
        versoesPedidas << QFileInfo(Arquivo).fileName();
        return QStringLiteral("1.0.0.0");
    }};

    // Lays down the signers and the NFS-e schemas. The CEST table and the CT-e schemas are added
    // by the tests that need them, and the NF-e schemas stay out, which the last test relies on.
    void SetUp() override
    {
        TesteComConexao::SetUp();
        recursos(QStringLiteral("EXEFILE"), QStringLiteral("NFEEXE NFSEEXE NFCEEXE"));
        recursos(QStringLiteral("TEXT"),
                 QStringLiteral("BHXSDNfse BHXSDxmldsigcoreschema BHXSDxmldsigcoreschema20020212 "
                                "SPXSDxmldsigcoreschema SPXSDTiposNFe SPXSDPedidoEnvioRPS SPXSDPedidoEnvioLoteRPS "
                                "MOCXSDxmldsigcoreschema MOCXSDtipossimples MOCXSDtiposcomplexos "
                                "PRONIMXSDxmldsigcoreschema20020212 PRONIMXSDnfsev202 "
                                "IssSPXSDPedidoCancelamentoLotev01 IssSPXSDPedidoCancelamentoNFev01 "
                                "IssSPXSDPedidoConsultaCNPJv01 IssSPXSDPedidoConsultaLotev01 "
                                "IssSPXSDPedidoConsultaNFev01 IssSPXSDPedidoConsultaNFePeriodov01 "
                                "IssSPXSDPedidoEnvioLoteRPSv01 IssSPXSDPedidoEnvioRPSv01 "
                                "IssSPXSDPedidoInformacoesLotev01 IssSPXSDRetornoCancelamentoNFev01 "
                                "IssSPXSDRetornoConsultav01 IssSPXSDRetornoConsultaCNPJv01 "
                                "IssSPXSDRetornoEnvioLoteRPSv01 IssSPXSDRetornoEnvioRPSv01 "
                                "IssSPXSDRetornoInformacoesLotev01 IssSPXSDTiposNFev01 IssSPXSDxmldsigcoreschemav01"));
    }

    // Names are appended to this path without a separator, so it has to end in a slash.
    QString programa() { return banco.pasta().caminho(); }
    // Writes one file per blank-separated name: the kind TEXT with the name ctev400 gives
    // recursos/TEXT/ctev400 holding the text ctev400. A further call adds to the folder, as mkpath
    // accepts one that exists and nothing is cleared.
    void recursos(const QString& Tipo, const QString& Nomes)
    {
        const QString pasta = programa() + QStringLiteral("recursos/") + Tipo + QLatin1Char('/');
        QDir().mkpath(pasta);
        for (const QString& nome : Nomes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QFile f(pasta + nome);
            f.open(QIODevice::WriteOnly);
            f.write(nome.toLatin1());
        }
    }
    static QString conteudo(const QString& Arquivo)
    {
        QFile f(Arquivo);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // Sorted names of the files directly in the folder. A folder that does not exist gives an
    // empty list, which serves the cases that expect no file at all.
    QStringList arquivos(const QString& Pasta)
    {
        return QDir(programa() + Pasta).entryList(QDir::Files, QDir::Name);
    }
    // Joins the rows with commas, one column per row, so a query over several columns glues them
    // together itself and needs an ORDER BY when more than one row may come.
    QString coluna(const QString& Sql) { return consultaTeste::coluna(cn.get(), Sql).join(QLatin1Char(',')); }
    // Runs the step and returns the message of an Exception, or an empty string when none was
    // thrown. Other exception types pass through and make gtest fail the test.
    QString falha(const std::function<void()>& Passo)
    {
        try {
            Passo();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
};

TEST_F(AtualizarNFe, ConjuntoDaPrefeitura)
{
    struct Caso {
        int prefeitura;  // -1: the branch has no NFS-e settings
        const char* g2ka;
        int arquivos;
        const char* exemplo;  // a file written, and its resource
        const char* recurso;
    };
    // TiposNFe_v01.xsd shows why the content matters: provider 1 writes that name from
    // SPXSDTiposNFe with INTEGG2KA at S and from IssSPXSDTiposNFev01 at N. The counts are the
    // sizes of the sets, such as 17 for the IssSPXSD names in the fixture. A branch without
    // settings gets the three BHXSD files.
    const Caso casos[] = {
        {-1, "", 3, "nfse.xsd", "BHXSDNfse"},
        {1, "S", 4, "TiposNFe_v01.xsd", "SPXSDTiposNFe"},
        {1, "N", 17, "TiposNFe_v01.xsd", "IssSPXSDTiposNFev01"},
        {4, "S", 3, "tipos_simples.xsd", "MOCXSDtipossimples"},
        {4, "N", 2, "nfse.xsd", "PRONIMXSDnfsev202"},
        {13, "N", 0, "", ""},
        {1000, "N", 0, "", ""},
    };
    for (const Caso& c : casos) {
        banco.executar("DELETE FROM PARANFSE");
        if (c.prefeitura >= 0)
            banco.executar(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, INTEGG2KA) VALUES ('01', %1, '%2')")
                               .arg(c.prefeitura)
                               .arg(QLatin1String(c.g2ka)));
        // The parameter object outlives a case; without dropping it the next one could still see
        // the settings of the one before.
        TParametrosBO::destruirInstancia();
        // Files of earlier cases would add to the count: 17 from provider 1 would still lie there
        // when provider 4 expects 3.
        QDir(programa() + QStringLiteral("nfse_xsd")).removeRecursively();
        EXPECT_EQ(falha([&] { TAtualizarNFe(cn.get(), QStringLiteral("01")).AtualizarArquivos(); }), QString())
            << c.prefeitura << c.g2ka;
        const QStringList escritos = arquivos(QStringLiteral("nfse_xsd"));
        EXPECT_EQ(escritos.size(), c.arquivos) << c.prefeitura << c.g2ka;
        if (*c.exemplo) {
            EXPECT_EQ(conteudo(programa() + QStringLiteral("nfse_xsd/") + QLatin1String(c.exemplo)),
                      QLatin1String(c.recurso))
                << c.prefeitura << c.g2ka;
        }
    }
    // The signers are installed whatever the provider, and "Temp" is there.
    EXPECT_EQ(conteudo(programa() + QStringLiteral("QVD_Assinatura_NFS-e.exe")), QStringLiteral("NFSEEXE"));
    EXPECT_EQ(conteudo(programa() + QStringLiteral("QVD_Assinatura_NF-e.exe")), QStringLiteral("NFEEXE"));
    EXPECT_EQ(conteudo(programa() + QStringLiteral("QVD_Assinatura_NFC-e.exe")), QStringLiteral("NFCEEXE"));
    EXPECT_TRUE(QDir(programa() + QStringLiteral("Temp")).exists());
}

// With InstalacaoInterna at S the folder name takes the branch code, nfse_xsd01 for branch 01,
// while branch 00 keeps the plain nfse_xsd. Both get the three files of a branch without settings.
TEST_F(AtualizarNFe, PastaPorFilialNaInstalacaoInterna)
{
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nInstalacaoInterna=S\n"));
    TAtualizarNFe(cn.get(), QStringLiteral("01")).AtualizarArquivos();
    EXPECT_EQ(arquivos(QStringLiteral("nfse_xsd01")).size(), 3);
    TAtualizarNFe(cn.get(), QStringLiteral("00")).AtualizarArquivos();
    EXPECT_EQ(arquivos(QStringLiteral("nfse_xsd")).size(), 3);
}

TEST_F(AtualizarNFe, AssinadoresEVersaoDoBanco)
{
    // A program of another version than the database expects is replaced,
    // one of that version is kept unless forced; a missing resource fails.
    banco.executar("INSERT INTO VERSAOEXEQVD (VERSAOEXENFE, VERSAOEXENFSE, VERSAOEXENFCE) VALUES ('1.0.0.0', "
                   "'1.0.0.0', '2.0.0.0')");
    TAtualizarNFe a(cn.get(), QStringLiteral("01"));
    banco.pasta().escrever(QStringLiteral("QVD_Assinatura_NFC-e.exe"), QStringLiteral("ANTIGO"));
    a.AtualizarAssinador(QStringLiteral("NFCe"), QStringLiteral("NFCEEXE"),
                         programa() + QStringLiteral("QVD_Assinatura_NFC-e.exe"), false);
    EXPECT_EQ(conteudo(programa() + QStringLiteral("QVD_Assinatura_NFC-e.exe")), QStringLiteral("NFCEEXE"));
    banco.pasta().escrever(QStringLiteral("QVD_Assinatura_NF-e.exe"), QStringLiteral("ATUAL"));
    a.AtualizarAssinador(QStringLiteral("NFe"), QStringLiteral("NFEEXE"),
                         programa() + QStringLiteral("QVD_Assinatura_NF-e.exe"), false);
    EXPECT_TRUE(conteudo(programa() + QStringLiteral("QVD_Assinatura_NF-e.exe")).startsWith(QStringLiteral("ATUAL")));
    EXPECT_EQ(versoesPedidas, (QStringList{QStringLiteral("QVD_Assinatura_NFC-e.exe"),
                                           QStringLiteral("QVD_Assinatura_NF-e.exe")}));
    // Forced, with neither a resource nor a file in place, the call has nothing to fall back on
    // and raises the error.
    EXPECT_EQ(falha([&] {
                  a.AtualizarAssinador(QStringLiteral("NFe"), QStringLiteral("OUTROEXE"),
                                       programa() + QStringLiteral("outro.exe"), true);
              }),
              QStringLiteral("Resource OUTROEXE not found"));
    // A program in place is kept when there is no copy to write over it.
    banco.pasta().escrever(QStringLiteral("outro.exe"), QStringLiteral("EM USO"));
    // The same call as before, the difference being that outro.exe now exists.
    EXPECT_EQ(falha([&] {
                  a.AtualizarAssinador(QStringLiteral("NFe"), QStringLiteral("OUTROEXE"),
                                       programa() + QStringLiteral("outro.exe"), true);
              }),
              QString());
    EXPECT_EQ(conteudo(programa() + QStringLiteral("outro.exe")), QStringLiteral("EM USO"));

    // A database without the version table is taken as not yet upgraded, and the user is told so.
    banco.executar("DROP TABLE VERSAOEXEQVD");
    const auto outra = banco.novaConexao();
    EXPECT_EQ(falha([&] { TAtualizarNFe(outra.get(), QStringLiteral("01")).AtualizarArquivos(); }),
              QStringLiteral("Efetue a atualização da base de dados."));
}

TEST_F(AtualizarNFe, CESTDuasVezesNaoInsereNada)
{
    const QString pasta = programa() + QStringLiteral("recursos/TEXT/");
    QFile tabela(pasta + QStringLiteral("TABCEST"));
    tabela.open(QIODevice::WriteOnly);
    // The sample is in Windows-1252, and its accented words match below if it is decoded as such.
    // The first description contains a semicolon: only the first one in a line separates, giving
    // 0100100 and 'Catalisadores; em colmeia'.
    tabela.write(plataforma::win1252::codificarComPerda(
        QStringLiteral("CEST;DESCRIÇÃO\r\n0100100;Catalisadores; em colmeia\r\n0100200;Pneumáticos\r\n")));
    tabela.close();
    banco.executar("INSERT INTO CODCEST (CODIGO, DESCRICAO, VERSION, IDCESTJAVA) VALUES ('0100200', 'ANTIGA', "
                   "'2020-01-01', 7)");
    // COALESCE makes a null id show as -1, apart from the 0 that an inserted row gets.
    const QString sql = QStringLiteral("SELECT CODIGO || '|' || CAST(DESCRICAO AS VARCHAR(100)) || '|' || "
                                       "COALESCE(IDCESTJAVA, -1) FROM CODCEST ORDER BY CODIGO");
    TAtualizarNFe a(cn.get(), QStringLiteral("01"));
    a.ImportarCEST();
    const QString depois = coluna(sql);
    // The existing row takes the new description and keeps its id 7 and, as the next check shows,
    // its version year; the missing code is inserted with id 0.
    EXPECT_EQ(depois, QStringLiteral("0100100|Catalisadores; em colmeia|0,0100200|Pneumáticos|7"));
    EXPECT_EQ(coluna(QStringLiteral("SELECT EXTRACT(YEAR FROM VERSION) FROM CODCEST WHERE CODIGO = '0100200'")),
              QStringLiteral("2020"));
    a.ImportarCEST();
    EXPECT_EQ(coluna(sql), depois);
    EXPECT_FALSE(QFile::exists(programa() + QStringLiteral("CEST.CSV")));

    QFile::remove(pasta + QStringLiteral("TABCEST"));
    EXPECT_EQ(falha([&] { a.ImportarCEST(); }),
              QStringLiteral("Falha ao importar dados do CEST.Resource TABCEST not found Contate o Suporte Técnico da QVD"));
}

TEST_F(AtualizarNFe, CTeGuardaAsOutrasFiliais)
{
    recursos(QStringLiteral("TEXT"),
             QStringLiteral(
                 "consReciCTeTiposBasicov300 consReciCTev300 consSitCTeTiposBasicov300 consSitCTev300 consStatServCTev300 "
                 "consStatServTiposBasicov300 cteModalAereov300 cteModalAquaviariov300 cteModalDutoviariov300 "
                 "cteModalFerroviariov300 cteModalRodoviarioOSv300 cteModalRodoviariov300 cteMultiModalv300 cteOSv300 "
                 "cteTiposBasicov300 ctev300 enviCTev300 evCancCECTev300 evCancCTev300 evCCeCTev300 evCECTev300 "
                 "eventoCTeTiposBasicov300 eventoCTev300 evEPECCTev300 evGTVv300 evPrestDesacordov300 "
                 "evRegMultimodalv300 GTVev300 inutCTeTiposBasicov300 inutCTev300 procCTeOSv300 procCTev300 "
                 "procEventoCTev300 procGTVev300 procInutCTev300 retConsReciCTev300 retConsSitCTev300 "
                 "retConsStatServCTev300 retCTeOSv300 retCTev300 retEnviCTev300 retEventoCTev300 retGTVev300 "
                 "retInutCTev300 tiposGeralCTev300 xmldsigcoreschemav1013 consSitCTeTiposBasicov400 consSitCTev400 "
                 "consStatServCTev400 consStatServTiposBasicov400 cteModalAereov400 cteModalAquaviariov400 "
                 "cteModalDutoviariov400 cteModalFerroviariov400 cteModalRodoviarioOSv400 cteModalRodoviariov400 "
                 "cteMultiModalv400 cteOSv400 cteTiposBasicov400 ctev400 evCancCECTev400 evCancCTev400 "
                 "evCancIECTev400 evCancPrestDesacordov400 evCCeCTev400 evCECTev400 eventoCTeTiposBasicov400 "
                 "eventoCTev400 evEPECCTev400 evGTVv400 evIECTev400 evPrestDesacordov400 evRegMultimodalv400 "
                 "GTVev400 inutCTeTiposBasicov400 inutCTev400 procCTeOSv400 procCTev400 procEventoCTev400 "
                 "procGTVev400 procInutCTev400 retConsSitCTev400 retConsStatServCTev400 retCTeOSv400 retCTev400 "
                 "retEventoCTev400 retGTVev400 retInutCTev400 tiposGeralCTev400 xmldsigcoreschemav1014"));
    banco.executar("INSERT INTO CONFCTEIMPORTACAO (CODIGO, CODEMPRESA, VERSAOLAYOUT, DIRETORIOXSD, ATUALIZOUXSD) "
                   "VALUES (1, '02', '4.00', '/outra', 1)");
    // The branch's old row, pending and with another folder. It is replaced: the branch ends with
    // code 1 for 4.00 and code 2 for 3.00, while the row of branch 02 stays as it was.
    banco.executar("INSERT INTO CONFCTEIMPORTACAO (CODIGO, CODEMPRESA, VERSAOLAYOUT, DIRETORIOXSD, ATUALIZOUXSD) "
                   "VALUES (1, '01', '3.00', '/velha', 0)");
    const QString anterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(programa()));
    TAtualizarNFe(cn.get(), QStringLiteral("01")).AtualizarXSDCTe();
    QDir::setCurrent(anterior);
    // The list holds 90 resources but gives 89 files: xmldsigcoreschemav1013 and
    // xmldsigcoreschemav1014 go to the same name, and the content checked next shows that v1014 is
    // the one that remains.
    EXPECT_EQ(arquivos(QStringLiteral("CTe/XSD")).size(), 89);
    EXPECT_EQ(conteudo(programa() + QStringLiteral("CTe/XSD/xmldsig-core-schema_v1.01.xsd")),
              QStringLiteral("xmldsigcoreschemav1014"));
    const QString pasta = QDir(programa() + QStringLiteral("CTe/XSD")).absolutePath();
    EXPECT_EQ(coluna(QStringLiteral("SELECT CODEMPRESA || ':' || CODIGO || ':' || VERSAOLAYOUT || ':' || DIRETORIOXSD "
                                    "|| ':' || ATUALIZOUXSD FROM CONFCTEIMPORTACAO ORDER BY CODEMPRESA, CODIGO")),
              QStringLiteral("01:1:4.00:%1:1,01:2:3.00:%1:1,02:1:4.00:/outra:1").arg(pasta));
    // Each new configuration lists two schemas in a fixed order, the CT-e first and its procCTe
    // second, with the version of its own layout in the name.
    EXPECT_EQ(coluna(QStringLiteral("SELECT CODIGOCONFCTEIMPORTACAO || ':' || ORDEM || ':' || NOMEXSD FROM "
                                    "CONFCTEIMPORTACAOXSD ORDER BY CODIGO")),
              QStringLiteral("1:1:cte_v4.00.xsd,1:2:procCTe_v4.00.xsd,2:1:cte_v3.00.xsd,2:2:procCTe_v3.00.xsd"));
}

// An installation without a fiscal resources folder (the program ships
// none): the login's and the send's refreshes write nothing and fail
// nothing, and the schemas stay pending for when the folder comes.
TEST_F(AtualizarNFe, SemPastaDeRecursosNadaEGravadoNemFalha)
{
    // The schema folder exists and the flag is pending, so the resource folder is the one thing
    // that is absent.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, DIRETORIOXSD, ATUALIZOUXSD) VALUES "
                                  "('01', '%1', 'N') MATCHING (CODEMPRESA)")
                       .arg(programa()));
    ASSERT_TRUE(QDir(programa() + QStringLiteral("recursos")).removeRecursively());
    TAtualizarNFe a(cn.get(), QStringLiteral("01"));
    EXPECT_EQ(falha([&] { a.AtualizarXSDNFe(false); }), QString());
    EXPECT_EQ(falha([&] { a.AtualizarXSDNFCe(false); }), QString());
    EXPECT_EQ(falha([&] { a.AtualizarArquivos(); }), QString());
    EXPECT_FALSE(QFile::exists(programa() + QStringLiteral("QVD_Assinatura_NF-e.exe")));
    EXPECT_TRUE(arquivos(QString()).filter(QStringLiteral(".xsd")).isEmpty());
    EXPECT_EQ(coluna(QStringLiteral("SELECT ATUALIZOUXSD FROM PARANFE WHERE CODEMPRESA = '01'")), QStringLiteral("N"));
}

TEST_F(AtualizarNFe, NFeSoComPastaEPendente)
{
    // Without a folder nothing is written and the flag stays pending; once
    // written, a pending-only call does nothing, not even the signer.
    banco.executar("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, DIRETORIOXSD, ATUALIZOUXSD) VALUES ('01', "
                   "'/nao/existe', 'N') MATCHING (CODEMPRESA)");
    TAtualizarNFe a(cn.get(), QStringLiteral("01"));
    // True limits the call to pending schemas, false runs it regardless of the flag.
    EXPECT_EQ(falha([&] { a.AtualizarXSDNFe(true); }), QString());
    EXPECT_EQ(coluna(QStringLiteral("SELECT ATUALIZOUXSD FROM PARANFE WHERE CODEMPRESA = '01'")), QStringLiteral("N"));
    EXPECT_FALSE(QFile::exists(programa() + QStringLiteral("QVD_Assinatura_NF-e.exe")));
    banco.executar("UPDATE PARANFE SET ATUALIZOUXSD = 'S'");
    a.AtualizarXSDNFe(true);
    // A version lookup would have left a name here; neither of the two calls got that far.
    EXPECT_TRUE(versoesPedidas.isEmpty());
    // Forced, with a folder but without the schemas: the missing resource.
    banco.executar(QStringLiteral("UPDATE PARANFE SET DIRETORIOXSD = '%1'").arg(programa()));
    // Unlike in the previous test the resource folder is there, so a schema not found in it is an
    // error instead of a silent skip.
    EXPECT_EQ(falha([&] { a.AtualizarXSDNFe(false); }), QStringLiteral("Resource cancNFev200 not found"));
    // The signer is written before the schemas, so it is in place although the call failed.
    EXPECT_TRUE(QFile::exists(programa() + QStringLiteral("QVD_Assinatura_NF-e.exe")));
}

}  // namespace

}  // namespace teste_nfse_support_atualizar_nfe_test
