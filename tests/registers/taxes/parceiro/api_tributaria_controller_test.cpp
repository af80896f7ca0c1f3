/*
 * Runs the partner's tax query against a scripted server and a real database, and checks what is
 * sent, what is returned and what is stored. A test may first store profiles that compete with the
 * answer, then queues the answer, calls the query and reads the tables back by SQL. The answers
 * are JSON text built from the inside out: state rows go into a profile and profiles into the
 * reply. The answer has to be queued before the query, as the call returns with the result already
 * filled. Refusals and failures are also checked in the partner's log.
 */
#include "core/funcoes/registro.h"
#include "invoicing/entrydialogs/imports/consulta_parceiro_tributario.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/pis.h"
#include "registers/taxes/parceiro/consulta_parceiro_tributario_bo.h"
#include "registers/taxes/parceiro/json_envio_parceiro.h"
#include "registers/taxes/parceiro/parceiro_tributario_teste.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace teste_registers_taxes_parceiro_api_tributaria_controller_test {

namespace {

const QString kReferencia = QStringLiteral("7891000100103");

// Products 000001 (reference 7891000100103, a valid GTIN) and 000002 (no
// reference), each with its stock row in branch 01; operation 001 "VENDA".
class ControllerParceiro : public TesteParceiroTributario {
protected:
    // The base class is set up first, since the inserts below rely on the database and session it
    // prepares.
    void SetUp() override
    {
        TesteParceiroTributario::SetUp();
        banco.executar(
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA) VALUES ('000001', 'PARAFUSO', "
            "'7891000100103')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'PORCA')");
        // The mark for a product sent by its own code, INTERNOINTEGTRIBUT, lives in this
        // per-branch row, so each product needs one for the mark to be stored and checked.
        for (const char* p : {"000001", "000002"})
            banco.executar(
                QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE) VALUES ('%1', '01', '0000')")
                    .arg(QLatin1String(p)));
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, NOP) VALUES ('001', 'VENDA', '5102/6102')");
        // Branches of the login: 02 of the logged branch's kind; 03 of
        // another state and 04 inactive never get its profiles.
        for (const char* f : {"'02', 'SP', 'S'", "'03', 'MG', 'S'", "'04', 'SP', 'N'"})
            banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, ESTADO, FILIALATIVA, REGIMETRIBUTARIO) "
                                          "VALUES (%1, 'S')")
                               .arg(QLatin1String(f)));
        // Loads the login's branches again after 02, 03 and 04 were inserted; called any earlier,
        // the collection could not hold them.
        TSessao::get()->DefineColecaoFiliais();
        // The state given here picks the row of the answer that becomes the returned tax. The
        // characteristic must be a configured one: 99 is refused before anything is sent.
        destinatario.ufs = {QStringLiteral("SP")};
        destinatario.caracTrib = 1;
    }

    // A stored profile: active, branch 01, operation 001, one standard
    // taxation with an MG row of that CST, linked to the products given.
    void perfil(int Id, const char* CstMG, QStringList Produtos = {})
    {
        // The taxation's ID is ten times the profile's, so profile 2 owns taxation 20 and the
        // state row can name both without reading anything back.
        banco.executar(
            QStringLiteral("INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (%1, 1, 'P%1')").arg(Id));
        banco.executar(
            QStringLiteral("INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (%1, '01')")
                .arg(Id));
        banco.executar(
            QStringLiteral("INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER) VALUES (%1, '001')")
                .arg(Id));
        banco.executar(
            QStringLiteral("INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO) VALUES (%1, %2, 1)")
                .arg(Id * 10)
                .arg(Id));
        // CSOSN and CFOP are the same for every stored profile, so CST is what sets one apart from
        // another. The rates are left out, so a rate found here later came from an answer.
        banco.executar(
            QStringLiteral("INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID_PERFILIMPOSTO, ID_PERFILIMPOSTO_TRIBUTACAO, "
                           "UF, CST, CSOSN, CFOP) VALUES (%1, %2, 'MG', '%3', '0102', '6102')")
                .arg(Id)
                .arg(Id * 10)
                .arg(QLatin1String(CstMG)));
        for (const QString& p : Produtos)
            banco.executar(
                QStringLiteral("INSERT INTO PERFILIMPOSTO_ITENS (ID_PERFILIMPOSTO, CODPROD) VALUES (%1, '%2')")
                    .arg(Id)
                    .arg(p));
        // Moves both sequences far beyond the IDs written by hand (profiles 1 to 3, taxations 10
        // to 30), so a profile created by the import cannot collide with them and has the highest
        // ID.
        banco.executar("ALTER SEQUENCE G_PERFILIMPOSTO RESTART WITH 100");
        banco.executar("ALTER SEQUENCE G_PERFILIMPOSTO_TRIBUTACAO RESTART WITH 1000");
    }

    // One answer profile for the products (JSON members of "produtos") with
    // the federal taxation and the state rows given.
    static QByteArray resposta(const QString& Perfis,
                               const QString& SemRetorno = {},
                               const QString& Mensagem = QStringLiteral("ok"))
    {
        // The three texts go into a single arg call, which fills the places in one pass, so a
        // percent sign inside the nested JSON is not taken for a place. The header's counts stay
        // fixed whatever products are passed.
        return QStringLiteral(R"({"perfis":[%1],"produtosSemRetorno":[%2],)"
                              R"("cabecalho":{"amb":1,"mensagem":"%3","prodEnv":1,"prodRet":1,"prodNaoRet":0}})")
            .arg(Perfis, SemRetorno, Mensagem)
            .toUtf8();
    }
    static QString perfilJson(const QString& Produtos,
                              const QString& UFs,
                              const QString& Cest = QStringLiteral("01.001.00"))
    {
        // There is no PIS CST in this answer, just the COFINS one, and the tests expect 01 in
        // both. The blanks around the description and the dots in the CEST are there to be
        // removed: 01.001.00 is stored as 0100100.
        return QStringLiteral(R"({"codigo":"1","descricao":" Parafusos ","uf":"SP","produtos":[%1],)"
                              R"("tributacoes":{"aliqIpi":"5","cstIpi":"50","aliqPis":"1.65","aliqCofins":"7.6",)"
                              R"("cstCofins":"01","ncm":"12345678","cest":"%3","nri":"101"},"tributacoesUF":[%2]})")
            .arg(Produtos, UFs, Cest);
    }
    static QString uf(const char* Uf, const char* Cst, const char* Csosn, const char* Aliq = "18")
    {
        // Rates travel as strings. The base is always 100 and FCP always 2, even for a CST without
        // ICMS, so a zero found in the database shows that the import dropped the value.
        return QStringLiteral(R"({"uf":"%1","cst":"%2","csosn":"%3","cfop":"5102","aliqIcms":"%4","baseIcms":"100",)"
                              R"("aliqIcmsSt":"0","baseIcmsSt":"0","mvaIcmsSt":"40","aliqFcp":"2"})")
            .arg(QLatin1String(Uf), QLatin1String(Cst), QLatin1String(Csosn), QLatin1String(Aliq));
    }

    // The taxes are asked for as the invoicing callers ask: outside
    // query-only mode and never for an entry.
    TConsultaPerfilImpostoRetorno consultar(const QStringList& Produtos,
                                            bool ApenasConsulta = false,
                                            const QString& CodOper = QStringLiteral("001"),
                                            bool Entrada = false,
                                            const QStringList& Referencias = {},
                                            const QStringList& Descricoes = {})
    {
        // The result is an output argument and starts empty on each call. Its Imposto is requested
        // just for a plain exit, so check the pointer before reading it in other modes.
        TConsultaPerfilImpostoRetorno r;
        TAPITributariaController::get()->PConsultaPerfilImposto(destinatario, Produtos, CodOper, Entrada, Referencias,
                                                                Descricoes, ApenasConsulta, !ApenasConsulta && !Entrada,
                                                                r);
        return r;
    }
    // Trimming removes the blanks that pad fixed-width columns. A NULL comes back as empty text,
    // and as 0 from the integer helper, so neither can tell NULL from an empty value.
    QString texto(const QString& Sql) const { return banco.valor(Sql).toString().trimmed(); }
    int inteiro(const QString& Sql) const { return banco.valor(Sql).toInt(); }
    // Requests are counted from 0 in order of arrival. The one asked for must already have been
    // received, since at() accepts no index outside the list.
    QJsonArray produtosEnviados(int Requisicao) const
    {
        return QJsonDocument::fromJson(servidor.requisicoes().at(Requisicao).corpo)
            .object()
            .value("produtos")
            .toArray();
    }

    TJSONDestinatario destinatario;
};

}  // namespace

TEST_F(ControllerParceiro, ImportacaoCriaOPerfilEAtualizaOsProdutos)
{
    // The partner answers the reference with three extra leading zeros.
    const QByteArray r = resposta(
        perfilJson(R"({"codInterno":"N","codProduto":"0007891000100103"},{"codInterno":"S","codProduto":"000002"})",
                   uf("SP", "00", "102") + u',' + uf("MG", "40", "400", "12")),
        R"({"codInterno":"S","codProduto":"000003"})");
    servidor.responder(200, r);
    const auto retorno = consultar({QStringLiteral("000001"), QStringLiteral("000002")});

    // Sent: the GTIN reference as itself, the product without one by code.
    const QJsonArray enviados = produtosEnviados(0);
    // Stops the test if the count is wrong, because the two elements are indexed below.
    ASSERT_EQ(enviados.size(), 2);
    EXPECT_EQ(enviados[0].toObject().value("codigo").toString(), kReferencia);
    EXPECT_EQ(enviados[0].toObject().value("interno"), QJsonValue(false));
    EXPECT_EQ(enviados[0].toObject().value("descricao").toString(), QStringLiteral("PARAFUSO"));
    EXPECT_EQ(enviados[1].toObject().value("codigo").toString(), QStringLiteral("000002"));
    EXPECT_EQ(enviados[1].toObject().value("interno"), QJsonValue(true));
    // The product sent by its own code is marked as internal in its branch row, while the one sent
    // by its GTIN keeps 0.
    EXPECT_EQ(inteiro("SELECT INTERNOINTEGTRIBUT FROM COMPPROD WHERE CODPROD = '000002'"), 1);
    EXPECT_EQ(inteiro("SELECT COALESCE(INTERNOINTEGTRIBUT, 0) FROM COMPPROD WHERE CODPROD = '000001'"), 0);

    ASSERT_TRUE(retorno.Sucesso);
    // The pointer is followed in the next lines, so a missing tax must end the test here.
    ASSERT_TRUE(retorno.Imposto);
    EXPECT_EQ(retorno.Imposto->GetICMS()->GetCST(), QStringLiteral("000"));
    EXPECT_EQ(retorno.Imposto->GetICMS()->GetCSOSN(), QStringLiteral("0102"));
    // The recipient is in SP, so the rate is the 18 of that row and not the 12 given for MG.
    EXPECT_EQ(retorno.Imposto->GetICMS()->GetAliquota(), 18);
    // The answer brings no CST for PIS; it takes the 01 given for COFINS.
    EXPECT_EQ(retorno.Imposto->GetPIS()->GetCST(), QStringLiteral("01"));
    EXPECT_EQ(retorno.Imposto->GetCFOP(), QStringLiteral("5102"));

    // One new profile of the operation; both products linked to it.
    EXPECT_EQ(inteiro("SELECT COUNT(*) FROM PERFILIMPOSTO"), 1);
    const int id = inteiro("SELECT ID FROM PERFILIMPOSTO");
    EXPECT_EQ(texto("SELECT DESCRICAO FROM PERFILIMPOSTO"), QStringLiteral("VENDA"));
    EXPECT_EQ(texto("SELECT CODOPER FROM PERFILIMPOSTO_OPERACAO"), QStringLiteral("001"));
    // The inner query sorts the rows before LIST joins them, so that the text compared has a
    // steady order.
    EXPECT_EQ(texto("SELECT LIST(CODEMPRESA) FROM (SELECT CODEMPRESA FROM PERFILIMPOSTO_FILIAL ORDER BY 1)"),
              QStringLiteral("01,02"));
    EXPECT_EQ(texto("SELECT LIST(CODPROD) FROM (SELECT CODPROD FROM PERFILIMPOSTO_ITENS ORDER BY CODPROD)"),
              QStringLiteral("000001,000002"));
    EXPECT_EQ(inteiro(QStringLiteral("SELECT COUNT(*) FROM PERFILIMPOSTO_ITENS WHERE ID_PERFILIMPOSTO = %1").arg(id)),
              2);
    EXPECT_EQ(texto("SELECT CSTPIS || '/' || CSTCOFINS || '/' || CSTIPI FROM PERFILIMPOSTO_TRIBUTACAO"),
              QStringLiteral("01/01/50"));
    // CST "00" is stored as "000", CSOSN "102" as "0102"; CST 40 carries no ICMS.
    EXPECT_EQ(texto("SELECT CST || '/' || CSOSN FROM PERFILIMPOSTO_TRIBUTACAO_UF WHERE UF = 'SP'"),
              QStringLiteral("000/0102"));
    EXPECT_EQ(banco.valor("SELECT ALIQICMS FROM PERFILIMPOSTO_TRIBUTACAO_UF WHERE UF = 'SP'").toDouble(), 18);
    EXPECT_EQ(texto("SELECT CST || '/' || CSOSN FROM PERFILIMPOSTO_TRIBUTACAO_UF WHERE UF = 'MG'"),
              QStringLiteral("040/0400"));
    // The MG row was answered with rate 12 and base 100, but CST 40 clears both. A NULL would read
    // as 0 here as well.
    EXPECT_EQ(banco.valor("SELECT ALIQICMS + BASEICMS FROM PERFILIMPOSTO_TRIBUTACAO_UF WHERE UF = 'MG'").toDouble(), 0);
    // The single FCP rate of 2 fills both the normal and the ST column, 2 + 2 = 4. If either were
    // NULL, the sum would be NULL and read as 0.
    EXPECT_EQ(banco.valor("SELECT ALIQFCP + ALIQFCPST FROM PERFILIMPOSTO_TRIBUTACAO_UF WHERE UF = 'MG'").toDouble(), 4);
    // The product's classification, CEST and revenue nature.
    const QString clasfis = texto("SELECT CODCLASFIS FROM CLASFISC WHERE CODIGONCM = '12345678'");
    // The import has to create the classification for the NCM; its code is read back because it is
    // not known beforehand.
    EXPECT_FALSE(clasfis.isEmpty());
    EXPECT_EQ(
        texto("SELECT CODCLASFIS || '/' || CODCEST || '/' || CODNATRECEITA FROM PRODUTO WHERE CODPROD = '000001'"),
        clasfis + QStringLiteral("/0100100/101"));
    // The product keeps the revenue nature both as a code and as an ID, and the two must lead to
    // the same row.
    EXPECT_EQ(inteiro("SELECT IDNATRECEITA FROM PRODUTO WHERE CODPROD = '000001'"),
              inteiro("SELECT ID FROM NATRECEITA WHERE CODRECEITA = '101'"));
    EXPECT_EQ(texto("SELECT DESCRICAO FROM CODCEST WHERE CODIGO = '0100100'"), QStringLiteral("Parafusos"));

    // The product without answer gets one note, however often it comes.
    EXPECT_EQ(texto("SELECT CODPROD || '/' || TIPO FROM ALTERACOESTRIBPARCEIRO"), QStringLiteral("000003/P"));
    // The same answer again: the import must find the profile it created and the note it wrote,
    // and add neither a second time.
    servidor.responder(200, r);
    EXPECT_TRUE(consultar({QStringLiteral("000001"), QStringLiteral("000002")}).Sucesso);
    EXPECT_EQ(inteiro("SELECT COUNT(*) FROM ALTERACOESTRIBPARCEIRO"), 1);
    EXPECT_EQ(inteiro("SELECT COUNT(*) FROM PERFILIMPOSTO"), 1);
    EXPECT_TRUE(logParceiro().contains(QStringLiteral("Produtos que não tiveram retorno: 000003")));
}

TEST_F(ControllerParceiro, PerfilDoProdutoQueDiscordaPerdeOVinculoEOsOutrosSaoTentados)
{
    // The answer brings CST 20 for MG, stored as 020. Profile 1, linked to the product, has 000
    // and disagrees; profile 2 has 020 and agrees, but is not linked yet.
    perfil(1, "000", {QStringLiteral("000001")});
    perfil(2, "020");
    const QByteArray r =
        resposta(perfilJson(R"({"codInterno":"S","codProduto":"000001"})", uf("MG", "20", "102", "12")));

    // Query-only mode leaves the product's links alone: its own profile
    // disagrees.
    servidor.responder(200, r);
    const auto consulta = consultar({QStringLiteral("000001")}, true);
    EXPECT_FALSE(consulta.Sucesso);
    EXPECT_EQ(consulta.Mensagem,
              QStringLiteral("Já existe um perfil vinculado ao produto 000001 para a operação 001 mas os dados da "
                             "tributação por UF são diferentes. Logo não será possível realizar a integração do "
                             "produto nesta operação."));
    EXPECT_EQ(inteiro("SELECT COUNT(*) FROM PERFILIMPOSTO_ITENS WHERE ID_PERFILIMPOSTO = 1"), 1);

    servidor.responder(200, r);
    // With importing allowed, the link to profile 1 is removed and the search goes on to profile
    // 2, which takes the product. No new profile is needed, so the count stays at two.
    EXPECT_TRUE(consultar({QStringLiteral("000001")}).Sucesso);
    EXPECT_EQ(texto("SELECT LIST(ID_PERFILIMPOSTO) FROM PERFILIMPOSTO_ITENS WHERE CODPROD = '000001'"),
              QStringLiteral("2"));
    EXPECT_EQ(inteiro("SELECT COUNT(*) FROM PERFILIMPOSTO"), 2);
    // Agreement does not depend on the rate: the stored row had none and now holds the 12 of the
    // answer.
    EXPECT_EQ(texto("SELECT ALIQICMS FROM PERFILIMPOSTO_TRIBUTACAO_UF WHERE ID_PERFILIMPOSTO = 2 AND UF = 'MG'"),
              QStringLiteral("12"));
    // The agreeing profile gets the branches of the logged branch's kind it lacked.
    EXPECT_EQ(texto("SELECT LIST(CODEMPRESA) FROM (SELECT CODEMPRESA FROM PERFILIMPOSTO_FILIAL "
                    "WHERE ID_PERFILIMPOSTO = 2 ORDER BY 1)"),
              QStringLiteral("01,02"));
}

TEST_F(ControllerParceiro, EntradaUsaOPerfilDaOperacaoENuncaCriaUm)
{
    // An entry may just link the product to a profile the operation already has. With none stored,
    // the query is refused and nothing is created.
    const QByteArray r = resposta(perfilJson(R"({"codInterno":"S","codProduto":"000001"})", uf("MG", "00", "102")));
    servidor.responder(200, r);
    const auto semPerfil = consultar({QStringLiteral("000001")}, false, QStringLiteral("001"), true);
    EXPECT_FALSE(semPerfil.Sucesso);
    EXPECT_EQ(semPerfil.Mensagem,
              QStringLiteral("Não existe um perfil relacionado com a operação informada para vincular ao produto."));
    EXPECT_EQ(inteiro("SELECT COUNT(*) FROM PERFILIMPOSTO"), 0);

    // An agreeing profile of the operation: the entry's PIS/COFINS columns
    // take the answer, the exit's stay.
    perfil(1, "000");
    servidor.responder(200, r);
    EXPECT_TRUE(consultar({QStringLiteral("000001")}, false, QStringLiteral("001"), true).Sucesso);
    // CSTPIS is still NULL, and joining a NULL would turn the whole text into NULL, hence the
    // COALESCE. The empty last part shows that the exit column was not touched.
    EXPECT_EQ(texto("SELECT CSTPISENTRADA || '/' || CSTCOFINSENTRADA || '/' || COALESCE(CSTPIS, '') "
                    "FROM PERFILIMPOSTO_TRIBUTACAO WHERE ID_PERFILIMPOSTO = 1"),
              QStringLiteral("01/01/"));
    EXPECT_EQ(banco.valor("SELECT ALIQCOFINSENTRADA FROM PERFILIMPOSTO_TRIBUTACAO").toDouble(), 7.6);
    EXPECT_EQ(inteiro("SELECT ID_PERFILIMPOSTO FROM PERFILIMPOSTO_ITENS WHERE CODPROD = '000001'"), 1);
}

TEST_F(ControllerParceiro, CandidatosQueSempreDiscordamTerminamEmUmPerfilNovo)
{
    // The answer's 020 matches none of 000, 010 and 041. Two of these profiles are linked to the
    // product and the third is not, so both kinds of candidate are used up before a new one is
    // made.
    perfil(1, "000", {QStringLiteral("000001")});
    perfil(2, "010", {QStringLiteral("000001")});
    perfil(3, "041");
    servidor.responder(200, resposta(perfilJson(R"({"codInterno":"S","codProduto":"000001"})", uf("MG", "20", "102"))));
    EXPECT_TRUE(consultar({QStringLiteral("000001")}).Sucesso);
    EXPECT_EQ(inteiro("SELECT COUNT(*) FROM PERFILIMPOSTO"), 4);
    // One link in all means that both disagreeing profiles lost theirs; the next check shows that
    // the one left belongs to the new profile, the highest ID.
    EXPECT_EQ(inteiro("SELECT COUNT(*) FROM PERFILIMPOSTO_ITENS WHERE CODPROD = '000001'"), 1);
    EXPECT_EQ(inteiro("SELECT ID_PERFILIMPOSTO FROM PERFILIMPOSTO_ITENS WHERE CODPROD = '000001'"),
              inteiro("SELECT MAX(ID) FROM PERFILIMPOSTO"));
}

TEST_F(ControllerParceiro, FalhaNoMeioDaImportacaoNaoDeixaNada)
{
    // The second profile's CEST does not fit its column: the insert fails
    // after the first profile was written.
    servidor.responder(200,
                       resposta(perfilJson(R"({"codInterno":"S","codProduto":"000001"})", uf("SP", "00", "102")) + u','
                                + perfilJson(R"({"codInterno":"S","codProduto":"000002"})", uf("SP", "00", "102"),
                                             QStringLiteral("123456789012"))));
    const auto retorno = consultar({QStringLiteral("000001"), QStringLiteral("000002")});
    EXPECT_FALSE(retorno.Sucesso);
    // The first profile alone would have filled several of these tables, so zero rows in each show
    // that its writes were undone together with the failed one.
    for (const char* tabela : {"PERFILIMPOSTO", "PERFILIMPOSTO_ITENS", "PERFILIMPOSTO_TRIBUTACAO_UF", "CODCEST",
                               "NATRECEITA", "ALTERACOESTRIBPARCEIRO"})
        EXPECT_EQ(inteiro(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))), 0) << tabela;
    EXPECT_EQ(inteiro("SELECT COUNT(*) FROM CLASFISC WHERE CODIGONCM = '12345678'"), 0);
    EXPECT_EQ(texto("SELECT COALESCE(CODCLASFIS, '') FROM PRODUTO WHERE CODPROD = '000001'"), QString());
    // Product 000002 goes out by its own code and would be marked 1 by a successful import. The
    // mark is undone with the rest.
    EXPECT_EQ(inteiro("SELECT COALESCE(INTERNOINTEGTRIBUT, 0) FROM COMPPROD WHERE CODPROD = '000002'"), 0);
    EXPECT_TRUE(logParceiro().contains(QStringLiteral("Erro ao tentar consultar perfil de imposto. Motivo: ")));
}

TEST_F(ControllerParceiro, RecusasSemConsultarOParceiro)
{
    // Each case changes one condition through preparar, then gives the operation and direction to
    // ask with and the two texts expected: the one returned to the caller and the one logged,
    // which may differ.
    struct Caso {
        const char* nome;
        std::function<void()> preparar;
        QString codOper;
        bool entrada;
        QString mensagem;
        QString log;
    };
    const Caso casos[] = {
        {"sem parceiro", [&] { banco.executar("UPDATE PARCEIROTRIBUTARIO SET CODIGO_PARCEIRO_TRIBUTARIO = 0"); },
         QStringLiteral("001"), false, QStringLiteral("Não existe parceiro configurado"),
         QStringLiteral("Não existe parceiro configurado")},
        {"entrada sem operação", [] {}, QString(), true, QStringLiteral("Não foi informado um tipo de operação"),
         QStringLiteral("Erro ao consultar perfil de imposto para uma entrada. Motivo: Não foi informado um tipo de "
                        "operação")},
        {"característica 99", [&] { destinatario.caracTrib = 99; }, QStringLiteral("001"), false,
         QStringLiteral("Característica tributária do destinatário não foi configurada"),
         QStringLiteral("Não foi possível realizar a Integração Tributária. Motivo: Movanta - Característica "
                        "tributária do destinatário não foi configurada.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The partner's settings are held by a singleton. It is destroyed before each case so that
        // a change made by preparar, or undone after the case before, is not hidden by an older
        // instance.
        TParceiroTributarioBO::destruirInstancia();
        c.preparar();
        const auto r = consultar({QStringLiteral("000001")}, false, c.codOper, c.entrada);
        EXPECT_FALSE(r.Sucesso);
        EXPECT_EQ(r.Mensagem, c.mensagem);
        EXPECT_TRUE(logParceiro().contains(c.log));
        // Puts the partner back for the next case. The checks above use EXPECT, which does not
        // leave the loop, so this line is reached even when one fails.
        banco.executar("UPDATE PARCEIROTRIBUTARIO SET CODIGO_PARCEIRO_TRIBUTARIO = 1");
    }
    // No answer was queued for any case, and the server saw no request: each refusal comes before
    // the sending.
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
}

TEST_F(ControllerParceiro, MensagemDoParceiroSemPerfilCortadaEm190)
{
    // The two letters make the cut visible: of these 300 characters the result keeps the 150 a's
    // and the first 40 b's.
    const QString longa = QString(150, u'a') + QString(150, u'b');
    servidor.responder(200, resposta({}, {}, longa));
    const auto r = consultar({QStringLiteral("000001")});
    EXPECT_FALSE(r.Sucesso);
    EXPECT_EQ(r.Mensagem, longa.left(190));
}

TEST_F(ControllerParceiro, ConsultaSemImportarCriaOsCadastrosMasNaoMudaOProduto)
{
    servidor.responder(
        200, resposta(perfilJson(R"({"codInterno":"N","codProduto":"7891000100103"})", uf("SP", "00", "102"))));
    // The product register: one product with its reference and description,
    // the partner's operation.
    const auto r = consultar({QStringLiteral("000001")}, true, QString(), false, {kReferencia},
                             {QStringLiteral("PARAFUSO SEXTAVADO")});
    EXPECT_TRUE(r.Sucesso);
    EXPECT_EQ(produtosEnviados(0)[0].toObject().value("descricao").toString(), QStringLiteral("PARAFUSO SEXTAVADO"));
    EXPECT_EQ(r.CodClasFis, texto("SELECT CODCLASFIS FROM CLASFISC WHERE CODIGONCM = '12345678'"));
    EXPECT_FALSE(r.CodClasFis.isEmpty());
    EXPECT_EQ(r.CodCEST, QStringLiteral("0100100"));
    EXPECT_EQ(r.CodNatReceita, QStringLiteral("101"));
    EXPECT_EQ(r.IdPerfilImposto, inteiro("SELECT ID FROM PERFILIMPOSTO"));
    EXPECT_GT(r.IdPerfilImposto, 0);
    // Query-only mode hands back the codes and the profile's ID for the caller to use, but no
    // calculated tax.
    EXPECT_FALSE(r.Imposto);
    EXPECT_EQ(inteiro("SELECT COUNT(*) FROM CODCEST WHERE CODIGO = '0100100'"), 1);
    EXPECT_EQ(inteiro("SELECT COUNT(*) FROM NATRECEITA WHERE CODRECEITA = '101'"), 1);
    // The profile and the lookup rows exist by now, but the product is neither linked nor changed.
    // The three COALESCEs keep a single NULL from hiding a code that was written.
    EXPECT_EQ(inteiro("SELECT COUNT(*) FROM PERFILIMPOSTO_ITENS"), 0);
    EXPECT_EQ(texto("SELECT COALESCE(CODCLASFIS, '') || COALESCE(CODCEST, '') || COALESCE(CODNATRECEITA, '') "
                    "FROM PRODUTO WHERE CODPROD = '000001'"),
              QString());
}

TEST_F(ControllerParceiro, ItemDaNotaPeloCodigoDeBarrasDaGrade)
{
    // Registers the implementation behind IConsultaParceiroTributario, which exigido() then
    // fetches, so the query runs through the interface the invoicing side uses.
    TConsultaParceiroTributarioBO::Registrar();
    servidor.responder(
        200, resposta(perfilJson(R"({"codInterno":"N","codProduto":"7891234567895"})", uf("SP", "40", "102"))));
    TDestinatarioParceiroTributario d;
    d.ufs = {QStringLiteral("SP")};
    d.caracTrib = 1;
    // The item pairs a barcode with a product code. The barcode is what the partner receives,
    // though product 000002 has no reference of its own, and the link is still written for 000002.
    const TTributacaoParceiro t = Registro<IConsultaParceiroTributario>::exigido().PConsultaPerfilImposto(
        d, {QStringLiteral("7891234567895"), QStringLiteral("000002")}, false, QStringLiteral("001"));
    // Cleared right after the call and before the checks, so that the registration does not stay
    // behind for other tests.
    Registro<IConsultaParceiroTributario>::registrar(nullptr);
    EXPECT_TRUE(t.Sucesso) << logParceiro().toStdString();
    EXPECT_EQ(t.CST, QStringLiteral("040"));
    // CST 40 clears the answered rate of 18, while the FCP rate of 2 and the ST margin of 40 still
    // reach the caller.
    EXPECT_EQ(t.AliquotaICMS, 0);
    EXPECT_EQ(t.CSOSN, QStringLiteral("0102"));
    EXPECT_EQ(t.AliquotaFCP, 2);
    EXPECT_EQ(t.PercMVAICMSST, 40);
    EXPECT_EQ(produtosEnviados(0)[0].toObject().value("codigo").toString(), QStringLiteral("7891234567895"));
    EXPECT_EQ(texto("SELECT CODPROD FROM PERFILIMPOSTO_ITENS"), QStringLiteral("000002"));
}

}  // namespace teste_registers_taxes_parceiro_api_tributaria_controller_test
