#include "finance/history/arquivo_cartao_webservice.h"

#include "platform/ini_file.h"
#include "support/pasta_temporaria.h"
#include "support/servidor_http_falso.h"

#include <gtest/gtest.h>

namespace teste_finance_history_arquivo_cartao_webservice_test {

using namespace Qt::Literals::StringLiterals;
using namespace arquivoCartao;

namespace {

// The client against a local stand-in of the service, its address in the
// installation settings.
class ArquivoCartao : public ::testing::Test {
protected:
    void SetUp() override
    {
        TIniFile ini(pasta.arquivo(u"MovantaInstalacao.ini"_s));
        ini.WriteString(u"Instalacao"_s, u"EnderecoServicoArquivoCartao"_s, servidor.endereco() + u"/ArquivoCartao"_s);
        ini.WriteString(u"Instalacao"_s, u"TempoEsperaServicos"_s, u"5"_s);
    }

    static QByteArray envelope(const QByteArray& corpo)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
               "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>" +
               corpo + "</S:Body></S:Envelope>";
    }
    QByteArray enviado() const { return servidor.requisicoes().value(0).corpo; }

    PastaProgramaTemporaria pasta;
    ServidorHttpFalso servidor;
};

// A statement read with the second version: each payment of the answer
// with its fields, an element the answer leaves out staying unset.
TEST_F(ArquivoCartao, LeituraArquivoV2Decodificada)
{
    servidor.responder(200, envelope("<ns2:leituraArquivoV2Response xmlns:ns2=\"urn:movanta:arquivocartao:v1\">"
                                     "<return><codigoBandeira>VISA</codigoBandeira>"
                                     "<codigoProdutoOperadora>CR</codigoProdutoOperadora>"
                                     "<dataMovimento>2026-03-10T00:00:00-03:00</dataMovimento>"
                                     "<numeroAutorizacao>123456</numeroAutorizacao><numeroParcela>2</numeroParcela>"
                                     "<operadora>CIELO</operadora><quantidadeParcelas>3</quantidadeParcelas>"
                                     "<taxaComissao>2.35</taxaComissao><tipoMovimento>PAGAMENTO</tipoMovimento>"
                                     "<valorBruto>150.00</valorBruto><valorLiquido>146.47</valorLiquido>"
                                     "<dataVencimento>2026-04-10T00:00:00-03:00</dataVencimento></return>"
                                     "<return><numeroAutorizacao>654321</numeroAutorizacao>"
                                     "<tipoMovimento>ANTECIPACAO</tipoMovimento></return>"
                                     "</ns2:leituraArquivoV2Response>"),
                       "text/xml; charset=utf-8");
    leituraArquivoV2 pedido;
    pedido.operadora = tipoOperadoraCartao::CIELO;
    pedido.dados = u"0;EXTRATO"_s;
    pedido.cnpjsContratos = QStringList{u"11222333000181"_s, u"44555666000199"_s};
    const leituraArquivoV2Response r = ArquivoCartaoWebservice().leituraArquivoV2(pedido);

    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].codigoBandeira.Valor(), u"VISA"_s);
    EXPECT_EQ(r[0].codigoProdutoOperadora.Valor(), u"CR"_s);
    EXPECT_EQ(r[0].dataMovimento.Valor().date(), QDate(2026, 3, 10));
    EXPECT_EQ(r[0].numeroAutorizacao.Valor(), u"123456"_s);
    EXPECT_EQ(r[0].numeroParcela.Valor(), 2);
    EXPECT_EQ(r[0].operadora.Valor(), tipoOperadoraCartao::CIELO);
    EXPECT_EQ(r[0].quantidadeParcelas.Valor(), 3);
    EXPECT_DOUBLE_EQ(r[0].taxaComissao.Valor(), 2.35);
    EXPECT_EQ(r[0].tipoMovimento.Valor(), tipoMovimentoCartao::PAGAMENTO);
    EXPECT_DOUBLE_EQ(r[0].valorBruto.Valor(), 150.0);
    EXPECT_DOUBLE_EQ(r[0].valorLiquido.Valor(), 146.47);
    EXPECT_EQ(r[0].dataVencimento.Valor().date(), QDate(2026, 4, 10));
    EXPECT_FALSE(r[0].valorOriginal.Definido());
    EXPECT_FALSE(r[0].numeroRO.Definido());
    EXPECT_EQ(r[1].tipoMovimento.Valor(), tipoMovimentoCartao::ANTECIPACAO);
    EXPECT_FALSE(r[1].operadora.Definido());

    const auto req = servidor.requisicoes().value(0);
    EXPECT_EQ(req.metodo, "POST");
    EXPECT_EQ(req.alvo, "/ArquivoCartao");
    EXPECT_EQ(req.cabecalho("SOAPAction"), "\"\"");
    EXPECT_EQ(req.cabecalho("Content-Type"), "text/xml; charset=UTF-8");
    EXPECT_TRUE(enviado().contains("<ns:leituraArquivoV2><operadora>CIELO</operadora><dados>0;EXTRATO</dados>"
                                   "<cnpjsContratos>11222333000181</cnpjsContratos>"
                                   "<cnpjsContratos>44555666000199</cnpjsContratos></ns:leituraArquivoV2>"))
        << enviado().constData();
    EXPECT_TRUE(enviado().contains("xmlns:ns=\"urn:movanta:arquivocartao:v1\""));
}

// Optional elements go only once set: the third version without its flag
// sends no ignoraContratosInexistentes, with it the flag's value.
TEST_F(ArquivoCartao, ElementoOpcionalNaoDefinidoNaoEEnviado)
{
    const QByteArray resposta = envelope("<ns2:leituraArquivoV3Response xmlns:ns2=\"urn:movanta:arquivocartao:v1\"/>");
    servidor.responder(200, resposta, "text/xml");
    servidor.responder(200, resposta, "text/xml");
    leituraArquivoV3 pedido;
    pedido.operadora = tipoOperadoraCartao::STONE;
    EXPECT_TRUE(ArquivoCartaoWebservice().leituraArquivoV3(pedido).isEmpty());
    EXPECT_TRUE(enviado().contains("<ns:leituraArquivoV3><operadora>STONE</operadora></ns:leituraArquivoV3>"))
        << enviado().constData();
    pedido.ignoraContratosInexistentes = false;
    ArquivoCartaoWebservice().leituraArquivoV3(pedido);
    EXPECT_TRUE(servidor.requisicoes().value(1).corpo.contains(
        "<operadora>STONE</operadora><ignoraContratosInexistentes>false</ignoraContratosInexistentes>"));
}

// The service's fault comes back as its own exception with the fault's
// text.
TEST_F(ArquivoCartao, FalhaSoapLevantadaComSeuTexto)
{
    servidor.responder(500, envelope("<S:Fault><faultcode>S:Server</faultcode>"
                                     "<faultstring>Arquivo da operadora inválido</faultstring>"
                                     "<detail><ns2:ArquivoCartaoException xmlns:ns2=\"urn:movanta:arquivocartao:v1\">"
                                     "<message>Arquivo da operadora inválido</message>"
                                     "</ns2:ArquivoCartaoException></detail></S:Fault>"),
                       "text/xml; charset=utf-8");
    try {
        ArquivoCartaoWebservice().listaOperadoras();
        FAIL() << "sem exceção";
    } catch (const ArquivoCartaoException& e) {
        EXPECT_EQ(e.Message(), u"Arquivo da operadora inválido"_s);
    }
    EXPECT_TRUE(enviado().contains("<ns:listaOperadoras/>")) << enviado().constData();
}

// The acquirers with their tables, the counts, and the settlement answer.
TEST_F(ArquivoCartao, DemaisOperacoes)
{
    servidor.responder(200, envelope("<ns2:listaOperadorasResponse xmlns:ns2=\"urn:movanta:arquivocartao:v1\">"
                                     "<return><descricao>Rede</descricao><numero>1</numero>"
                                     "<operadora>REDECARD</operadora>"
                                     "<tabelas><codigo>1</codigo><descricao>Visa</descricao><tipo>BANDEIRA</tipo>"
                                     "</tabelas><tabelas><codigo>2</codigo><tipo>PRODUTO</tipo></tabelas>"
                                     "<tamanhoAutorizacao>6</tamanhoAutorizacao><tamanhoDocumento>9</tamanhoDocumento>"
                                     "</return></ns2:listaOperadorasResponse>"),
                       "text/xml");
    const listaOperadorasResponse operadoras = ArquivoCartaoWebservice().listaOperadoras();
    ASSERT_EQ(operadoras.size(), 1);
    EXPECT_EQ(operadoras[0].operadora.Valor(), tipoOperadoraCartao::REDECARD);
    EXPECT_EQ(operadoras[0].tamanhoDocumento, 9);
    ASSERT_EQ(operadoras[0].tabelas.Valor().size(), 2);
    EXPECT_EQ(operadoras[0].tabelas.Valor()[0].tipo.Valor(), tipoProdutoBandeira::BANDEIRA);
    EXPECT_FALSE(operadoras[0].tabelas.Valor()[1].descricao.Definido());

    servidor.responder(200, envelope("<ns2:quantidadeProcessadaResponse xmlns:ns2=\"urn:movanta:arquivocartao:v1\">"
                                     "<return><cnpj>11222333000181</cnpj><quantidade>42</quantidade></return>"
                                     "</ns2:quantidadeProcessadaResponse>"),
                       "text/xml");
    quantidadeProcessada periodo;
    periodo.inicioPeriodo = u"01/03/2026"_s;
    periodo.finalPeriodo = u"31/03/2026"_s;
    const quantidadeProcessadaResponse q = ArquivoCartaoWebservice().quantidadeProcessada(periodo);
    ASSERT_EQ(q.size(), 1);
    EXPECT_EQ(q[0].quantidade.Valor(), 42);

    servidor.responder(200, envelope("<ns2:baixaArquivoConciliacaoResponse xmlns:ns2=\"urn:movanta:arquivocartao:v1\">"
                                     "<return>CONTEUDO</return></ns2:baixaArquivoConciliacaoResponse>"),
                       "text/xml");
    baixaArquivoConciliacao baixa;
    baixa.operadora = tipoOperadoraCartao::GETNET;
    baixa.dataReferencia = u"2026-03-10"_s;
    baixa.tokenAutorizacao = u"segredo"_s;
    EXPECT_EQ(ArquivoCartaoWebservice().baixaArquivoConciliacao(baixa), u"CONTEUDO"_s);
    EXPECT_TRUE(servidor.requisicoes().value(2).corpo.contains(
        "<operadora>GETNET</operadora><dataReferencia>2026-03-10</dataReferencia>"
        "<tokenAutorizacao>segredo</tokenAutorizacao>"));
}

// Not configured: a clear error and nothing sent; an answer with a DOCTYPE
// is refused before it is read.
TEST_F(ArquivoCartao, SemEnderecoEDoctypeRecusado)
{
    try {
        ArquivoCartaoWebservice(QString()).listaOperadoras();
        FAIL() << "sem exceção";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"O serviço de conciliação de arquivos de cartão não está configurado "
                               u"(EnderecoServicoArquivoCartao)."_s);
    }
    EXPECT_TRUE(servidor.requisicoes().isEmpty());

    servidor.responder(200,
                       "<!DOCTYPE x [<!ENTITY a \"b\">]><S:Envelope "
                       "xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body/></S:Envelope>",
                       "text/xml");
    EXPECT_THROW(ArquivoCartaoWebservice().listaOperadoras(), Exception);
    EXPECT_FALSE(servidor.requisicoes().isEmpty());
}

}  // namespace

}  // namespace teste_finance_history_arquivo_cartao_webservice_test
