// Fetching an insurer's service order on a real database with the services
// on a fake HTTP server: the branch's insurer fields, the token's answers, an
// open order, and the checks of the order's client, lines and payment.
#include "access/sessao/sessao.h"
#include "invoicing/dialogs/imports/busca_os_porto_seguro_bo.h"
#include "support/banco_teste.h"
#include "params/parametros_bo.h"
#include "support/servidor_http_falso.h"
#include "support/sessao_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_imports_busca_os_porto_seguro_bo_test {

namespace {

// Wraps the content in a SOAP envelope and body, so that each test writes only the part of the
// answer it is about.
QByteArray envelopeSoap(const QByteArray& Conteudo)
{
    return "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>" + Conteudo
           + "</S:Body></S:Envelope>";
}

// A client that passes every check, so a test can spoil one field and know which message must
// follow. The city code has the required 7 digits.
PortoCAPS::cliente clienteCompleto()
{
    PortoCAPS::cliente c;
    c.CPF = QStringLiteral("12345678909");
    c.xNome = QStringLiteral("Maria");
    c.xLgr = QStringLiteral("Rua A");
    c.nro = QStringLiteral("10");
    c.cMun = 3550308;
    c.xMun = QStringLiteral("São Paulo");
    c.UF = QStringLiteral("SP");
    c.CEP = QStringLiteral("01001000");
    c.xBairro = QStringLiteral("Centro");
    c.email = QStringLiteral("m@x.com");
    return c;
}

// A product line that passes every check. Its value is 2 x 10 = 20, the figure the discount cases
// are measured against. The CST has 3 characters with origin 0 in front, and the CFOP belongs to
// the 5000 group.
PortoCAPS::produto produtoCompleto()
{
    PortoCAPS::produto p;
    p.clas = QStringLiteral("P");
    p.cProd = QStringLiteral("P1");
    p.xProd = QStringLiteral("Filtro");
    p.qCom = 2;
    p.vUnVen = 10;
    p.CST = QStringLiteral("000");
    p.VBC = 20;
    p.pICMS = 18;
    p.uCom = p.uVen = QStringLiteral("UN");
    p.NCM = QStringLiteral("84212300");
    p.CFOP = QStringLiteral("5102");
    p.CSOSN = QStringLiteral("102");
    return p;
}

PortoCAPS::produto servicoCompleto()
{
    PortoCAPS::produto s;
    s.clas = QStringLiteral("S");
    s.cProd = QStringLiteral("S1");
    s.xProd = QStringLiteral("Mão de obra");
    s.qCom = 1;
    s.vUnVen = 50;
    s.ISS = 5;
    // The blanks and the dot are there on purpose: validation strips them and leaves 1401.
    s.codServico = QStringLiteral(" 14.01 ");
    s.descServico = QStringLiteral("Conserto");
    return s;
}

PortoCAPS::buscarDAV ordemCompleta()
{
    PortoCAPS::buscarDAV d;
    d.DAV = QStringLiteral("1234");
    d.cliente = clienteCompleto();
    d.produto = QList<PortoCAPS::produto>{produtoCompleto(), servicoCompleto()};
    // An empty payment that is present is enough to count as informed. Only a missing one is
    // reported.
    d.formpag = PortoCAPS::formPag{};
    return d;
}

// Ends in a carriage return, and the cases below add another before the first fault, so the list
// of faults is set off by a blank line.
const QString kCabecalho =
    QStringLiteral("A importação da OS não poderá ser concluída, pois ocorreram os seguintes erros:\r");

TEST(ValidaDadosOsPortoSeguro, CompleteOrderPassesAndIsCleaned)
{
    // Not const, because ValidarDados cleans the order it checks as well as judging it.
    PortoCAPS::buscarDAV d = ordemCompleta();
    d.cliente->IE = QStringLiteral("  isento ");
    EXPECT_TRUE(TBuscaOsPortoSeguroBO::ValidarDados(d, true, true).isEmpty());
    // The exemption word is recognised in lower case and with blanks around it, and the field is
    // emptied. The order passes with it.
    EXPECT_TRUE(d.cliente->IE.isEmpty());
    EXPECT_EQ(d.produto->at(1).codServico, QStringLiteral("1401"));
}

// Each case spoils one thing in an order that would pass, and the whole text is compared, so an
// extra or missing message fails as well. Items are numbered from 1: index 0 of the list is "Item
// 1".
TEST(ValidaDadosOsPortoSeguro, EachFaultGivesItsNumberedMessage)
{
    struct Caso {
        const char* nome;
        std::function<void(PortoCAPS::buscarDAV&)> mudar;
        QString esperado;
    };
    // Some edges to keep: a discount of 20 on a value of 2 x 10 = 20 is already refused. A blank
    // CSOSN gives two messages, one for its length and one for its absence. The code 14.A1 is
    // cleaned to 14A1 before it is judged. Missing parts are reported together, in the order
    // client, products, payment.
    const QList<Caso> casos{
        {"cst origem", [](auto& d) { (*d.produto)[0].CST = QStringLiteral("300"); },
         QStringLiteral("Item 1 do produto, com origem diferente de 0, 1 ou 2. CST: 300")},
        {"cst tamanho", [](auto& d) { (*d.produto)[0].CST = QStringLiteral("00"); },
         QStringLiteral("Item 1 do produto, com CST: 00 diferente de 3 caracteres.")},
        {"desconto igual", [](auto& d) { (*d.produto)[0].vDesc = 20; },
         QStringLiteral("Item 1 desconto concedido maior ou igual ao preço de venda  do produto.")},
        {"cfop grupo", [](auto& d) { (*d.produto)[0].CFOP = QStringLiteral("1102"); },
         QStringLiteral("Item 1 do produto, com CFOP: 1102 diferente do grupo 5000 ou 6000.")},
        {"csosn simples", [](auto& d) { (*d.produto)[0].CSOSN = QStringLiteral(" "); },
         QStringLiteral("Item 1 do produto, com CSOSN diferente de 3 caracteres.\rItem 1 do produto, com CSOSN "
                        "não informado. Optante pelo simples nacional.")},
        {"codigo servico", [](auto& d) { (*d.produto)[1].codServico = QStringLiteral("14.A1"); },
         QStringLiteral("Item 2 código do serviço 14A1 deverá conter apenas numeros.")},
        {"sem classe", [](auto& d) { (*d.produto)[1].clas.clear(); },
         QStringLiteral("Item 2 classificação produto/serviço não informado.")},
        {"municipio", [](auto& d) { d.cliente->cMun = 355030; },
         QStringLiteral("Código do município do cliente difere de 7 caracteres.")},
        {"cep", [](auto& d) { d.cliente->CEP = QStringLiteral("0100"); },
         QStringLiteral("CEP do cliente (\"0100\") não é válido.")},
        {"partes ausentes", [](auto& d) { d.cliente.reset(); d.produto.reset(); d.formpag.reset(); },
         QStringLiteral("Dados do cliente não informados.\rDados dos produtos não informados.\rNenhuma forma de "
                        "pagamento foi informada.")},
    };
    for (const Caso& c : casos) {
        // A new order for every case, since both the change and the validation alter it.
        PortoCAPS::buscarDAV d = ordemCompleta();
        c.mudar(d);
        EXPECT_EQ(TBuscaOsPortoSeguroBO::ValidarDados(d, true, true), kCabecalho + QStringLiteral("\r") + c.esperado)
            << c.nome;
    }

    PortoCAPS::buscarDAV d = ordemCompleta();
    (*d.produto)[0].vDesc = 19.99;
    (*d.produto)[1].ISS = 0;
    (*d.produto)[1].codServico = QStringLiteral("X");
    // A discount of 19.99 is just below the value of 20 and passes. With the second argument false
    // the service checks are skipped, so neither the zero ISS nor the code X is reported.
    EXPECT_TRUE(TBuscaOsPortoSeguroBO::ValidarDados(d, false, true).isEmpty()) << "services not tested";
}

TEST(ValidaDadosOsPortoSeguro, InsurersErrorIsTheOnlyMessage)
{
    // Client, products and payment are all missing here, yet none of that is reported: an error
    // sent by the insurer is returned alone, without the heading.
    PortoCAPS::buscarDAV d;
    d.erro = PortoCAPS::erro{3, QStringLiteral("OS não encontrada")};
    EXPECT_EQ(TBuscaOsPortoSeguroBO::ValidarDados(d, true, false), QStringLiteral("OS não encontrada"));
}

// The branch starts with valid insurer fields, and both service addresses point to the fake
// server. Its answers are queued, so a test has to line them up in the order in which the search
// will make its calls.
class BuscaOsPortoSeguro : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};
    ServidorHttpFalso servidor;

    void SetUp() override
    {
        // Runs before the rest because the lines below already write to the test database.
        TesteComConexao::SetUp();
        // The parameters object is shared between tests. It is dropped before the rows are written
        // and again in TearDown, so no test works with an instance left by another.
        TParametrosBO::destruirInstancia();
        filial(321, QStringLiteral("CLI-9"), 7);
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, BUSCARDAVWS) VALUES ('01', '%1') "
                                      "MATCHING (CODEMPRESA)")
                           .arg(servidor.endereco() + QStringLiteral("/dav?wsdl")));
        // The token service has its address in a general parameter, while the order service has
        // its own in the branch's PARANFE row. A test can therefore redirect one without the
        // other.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES "
                                      "('WEBSERVICE_TOKEN_CAPS', 'S', '%1') MATCHING (ID_DESCRICAO)")
                           .arg(servidor.endereco() + QStringLiteral("/token?wsdl")));
    }
    // The session's branch is set after the update, so that the changed fields are already in the
    // row when the branch is defined. Calling it again in a test changes the fields set by SetUp.
    void filial(int Codcaps, const QString& ClientId, int Emissao)
    {
        banco.executar(QStringLiteral("UPDATE FILIAIS SET CODCAPS = %1, CLIENT_ID_CAPS = '%2', "
                                      "EMPRESA_EMISSAO_FISCAL_CAPS = %3 WHERE CODEMPRESA = '01'")
                           .arg(Codcaps)
                           .arg(ClientId)
                           .arg(Emissao));
        TSessao::get()->DefineFilial(QStringLiteral("01"));
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }
    // Queues a service description whose address points back to the fake server at the given path.
    // The search asks for this description first and then sends its request to the address found
    // in it.
    void descricao(const QString& Caminho)
    {
        servidor.responder(200,
                           "<definitions><service><port><address location=\"" + servidor.endereco().toUtf8()
                               + Caminho.toUtf8() + "\"/></port></service></definitions>",
                           "text/xml");
    }
    // Queues two answers, the description and then the token envelope, so each call to it covers
    // two requests.
    void token(const QByteArray& Token, const QByteArray& Erro = {})
    {
        descricao(QStringLiteral("/token"));
        servidor.responder(200, envelopeSoap("<R><Token>" + Token + "</Token><Erro>" + Erro + "</Erro></R>"),
                           "text/xml");
    }
    // Works with a new object on each call, so two searches in one test share only the database,
    // the session and the queue of answers.
    TResultadoBuscaOs buscar(const QString& Numero = QStringLiteral("1234"))
    {
        return TBuscaOsPortoSeguroBO(cn.get()).FBuscarOS(Numero);
    }
};

TEST_F(BuscaOsPortoSeguro, BranchWithoutInsurerFieldsIsWarnedBeforeAnyCall)
{
    // Only the CAPS code is missing, and 0 counts as missing. The client ID stays valid, so the
    // message can have just one cause.
    filial(0, QStringLiteral("CLI-9"), 7);
    TResultadoBuscaOs r = buscar();
    ASSERT_TRUE(r.Mensagem.has_value());
    EXPECT_EQ(r.Mensagem->Texto,
              QStringLiteral("No cadastro de filiais informar o código CAPS para integração com o CAPS."));
    // Now the code is valid again and the client ID holds only blanks, which count as not filled
    // in.
    filial(321, QStringLiteral("  "), 7);
    r = buscar();
    EXPECT_EQ(r.Mensagem->Texto,
              QStringLiteral("No cadastro de filiais informar o ClientID para integração com o CAPS."));
    // Both refusals come before any request, not even the token's description is asked for.
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
}

TEST_F(BuscaOsPortoSeguro, TokenAnswersDecideWhetherTheSearchRuns)
{
    // An error text in the token's answer ends the search and is quoted after the fixed first line
    // of the message.
    token("", "Client inválido");
    TResultadoBuscaOs r = buscar();
    ASSERT_TRUE(r.Mensagem.has_value());
    EXPECT_TRUE(r.Mensagem->Erro);
    EXPECT_EQ(r.Mensagem->Texto, QStringLiteral("Erro ao gerar o token de acesso.\rMotivo: Client inválido"));

    // A blank token without an error ends the search too, but without words: the message exists
    // with an empty text and there is no order.
    token(" ");
    r = buscar();
    EXPECT_FALSE(r.Dados.has_value());
    EXPECT_TRUE(r.Mensagem->Texto.isEmpty()) << "silent end";
    // Two searches with a description and a token request each make 4. A search that went on to
    // the order service would raise this number.
    EXPECT_EQ(servidor.requisicoes().size(), 4) << "no search after either";
}

TEST_F(BuscaOsPortoSeguro, OpenOrderAndUnreachableServiceEndWithoutResult)
{
    // The queue follows the sequence of calls: token description, token, order description, order.
    token("tk");
    descricao(QStringLiteral("/dav"));
    servidor.responder(200, envelopeSoap("<R><Buscardav><DAV>1234</DAV><DAVSts>1</DAVSts></Buscardav></R>"),
                       "text/xml");
    // 2147483648 is one more than a signed 32-bit integer can hold, and the request carries 0 in
    // its place. The answer has status 1, which is reported as an open order.
    TResultadoBuscaOs r = buscar(QStringLiteral("2147483648"));
    EXPECT_EQ(r.Mensagem->Texto, QStringLiteral("DAV-OS em Aberto!"));
    EXPECT_TRUE(servidor.requisicoes().last().corpo.contains("<Dav>0</Dav>"));
    EXPECT_TRUE(servidor.requisicoes().last().corpo.contains("<Tokendav>tk</Tokendav>"));

    // Points the token service to a local port where no service is expected, so the connection
    // itself fails.
    banco.executar(QStringLiteral("UPDATE PARADIV SET CAMPOSTRING = 'http://127.0.0.1:1/x' "
                                  "WHERE ID_DESCRICAO = 'WEBSERVICE_TOKEN_CAPS'"));
    r = buscar();
    ASSERT_TRUE(r.Mensagem.has_value());
    EXPECT_TRUE(r.Mensagem->Erro);
    // Only the beginning is compared, since the reason that follows comes from the failed
    // connection and may differ between systems.
    EXPECT_TRUE(r.Mensagem->Texto.startsWith(QStringLiteral("Não foi possivel comunicar com o web service.\rMotivo: ")));
}

TEST_F(BuscaOsPortoSeguro, VerifiedOrderIsReturnedAndTheWorkstationMayIgnoreTheDescriptions)
{
    // With this setting in the workstation's file no description is fetched. Only two answers are
    // queued below, one for the token and one for the order.
    banco.pasta().escrever(QStringLiteral("MovantaECF.Ini"), QStringLiteral("[IMPORTACAO]\nIGNORAWSDL=S\n"));
    // Without descriptions the request goes straight to the configured address, so the order
    // service gets one without the query part. The token address keeps its query part from SetUp,
    // and the request goes out with it.
    banco.executar(QStringLiteral("UPDATE PARANFE SET BUSCARDAVWS = '%1' WHERE CODEMPRESA = '01'")
                       .arg(servidor.endereco() + QStringLiteral("/dav")));
    servidor.responder(200, envelopeSoap("<R><Token>tk</Token><Erro/></R>"), "text/xml");
    // Status 3 lets the order through. It has a single service line of 1 x 50, a payment of the
    // same total, and no postal code, which does not stop it.
    servidor.responder(
        200,
        envelopeSoap("<R><Buscardav><DAV>1234</DAV><DAVSts>3</DAVSts><cliente><CPF>12345678909</CPF><xNome>Maria"
                     "</xNome><xLgr>Rua A</xLgr><nro>10</nro><cMun>3550308</cMun><xMun>SP</xMun><UF>SP</UF>"
                     "<xBairro>Centro</xBairro><email>m@x.com</email><IE>ISENTO</IE></cliente><produto><produto>"
                     "<clas>S</clas><cProd>S1</cProd><xProd>MO</xProd><qCom>1</qCom><vUnVen>50</vUnVen><ISS>5</ISS>"
                     "<codServico>14.01</codServico><descServico>Conserto</descServico></produto></produto>"
                     "<formpag><totalPed>50</totalPed></formpag></Buscardav></R>"),
        "text/xml");
    const TResultadoBuscaOs r = buscar();
    // On failure the message of the search is printed, as it tells which check refused the order.
    ASSERT_TRUE(r.Dados.has_value()) << (r.Mensagem ? r.Mensagem->Texto.toStdString() : std::string());
    // The returned order is the cleaned one: the exemption word is gone and the service code has
    // lost its dot, as when ValidarDados is called directly.
    EXPECT_TRUE(r.Dados->cliente->IE.isEmpty());
    EXPECT_EQ(r.Dados->produto->first().codServico, QStringLiteral("1401"));
    const auto pedidos = servidor.requisicoes();
    // Exactly two requests prove that no description was asked for, and the size is settled before
    // the entries are read by position.
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos.at(0).alvo, "/token?wsdl");
    EXPECT_EQ(pedidos.at(1).alvo, "/dav");
}

}  // namespace

}  // namespace teste_invoicing_dialogs_imports_busca_os_porto_seguro_bo_test
