// The invoice issuer's NFS-e hand-off through the registered generators:
// the component path issues with a component and fails without one; the
// cities with documents of their own go to their generators.
#include "access/sessao/sessao.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "model/fiscal/emissao/emissor_nf_teste.h"
#include "model/fiscal/emissao/servicos_emissao_falsos.h"
#include "nfse/engine/registrar_nfse.h"
#include "nfse/engine/common/espera_nfse.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "support/autoridade_nfe_falsa.h"
#include "support/dialogos_roteirizados.h"
#include "support/esquemas_nfse.h"
#include "support/nfse_componente_roteirizado.h"
#include "support/sincronizacao_nfse_falsa.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_nfse_engine_emissao_nfse_despacho_test {

namespace {

using ::testing::HasSubstr;
using vendaImpostos::ProdutoImpostos;

// Prepares one service sale whose product, activity code, city and invoice rows agree with each
// other, so that a test only has to choose the city with prefeitura and call EmiteNFSe. The sale
// object and the invoice rows describe the same document and must be changed together.
class EmissaoNFSeDespacho : public TesteEmissorNF {
protected:
    void SetUp() override
    {
        TesteEmissorNF::SetUp();
        // Dropped so that the certificate object is built again from the rows inserted below, not
        // from an earlier state.
        TCertificadoDigitalBO::destruirInstancia();
        banco.executar("CREATE SEQUENCE G_NUMERORPS01");
        banco.executar("INSERT INTO NFECERT (CODEMPRESA, SERIALHD, SERIECERTIFICADO) VALUES ('01', 'X', '5A3F')");
        novaVenda();
        // There is no WHERE, so all the city rows present get this municipality code, and it does
        // not matter which one FIRST 1 picks for the branch below.
        banco.executar("UPDATE CIDADES SET CODMUNICIPIO = '3170107'");
        banco.executar("UPDATE FILIAIS SET CODCIDADE = (SELECT FIRST 1 CODCIDADE FROM CIDADES) WHERE CODEMPRESA = "
                       "'01'");
        // The service is resolved in two steps: product 000010 leads to activity 0107, and that
        // leads to list item 01.07. Both rows carry municipality 3170107 and must match the
        // branch's city.
        banco.executar("INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO) VALUES "
                       "('3170107', '0107', '01.07')");
        banco.executar("INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODIGOATIVIDADE, CODMUNICIPIO) VALUES ('000010', "
                       "'0107', '3170107')");
        // Number, series and total repeat those of novaVenda. The single item of 1 x 100 adds up
        // to the header's 100.
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, TIPOPEDIDO, TOTALNF) VALUES "
                       "('01', '00000123', 'A', '00000001', 'VP', 100)");
        banco.executar("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, CODGRADE, QUANTIDADE, "
                       "PRECOUNIT, TIPOPEDIDO) VALUES ('01', '00000123', 'A', '000010', 1, '0000', 1, 100, 'VP')");
        // Selected after the branch has its city, so the session cannot hold the older row.
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        registrarNFSe();
    }
    // The sale of one service, invoice 00000123, as loaded now.
    void novaVenda()
    {
        ProdutoImpostos conserto;
        conserto.codigo = QStringLiteral("000010");
        conserto.descricao = QStringLiteral("CONSERTO");
        // Type S marks the product as a service, which is what makes this sale a matter for an
        // NFS-e.
        conserto.tipo = QStringLiteral("S");
        venda_ = venda({conserto});
        venda_->TipoNota = 1;
        venda_->Numnf = QStringLiteral("00000123");
        venda_->Serie = QStringLiteral("A");
        venda_->TotalNFSe = 100;
    }
    // The certificate object goes before the base fixture releases what it holds.
    void liberar() override
    {
        TCertificadoDigitalBO::destruirInstancia();
        TesteEmissorNF::liberar();
    }
    void prefeitura(int Codigo)
    {
        // Matching on CODEMPRESA keeps a single parameter row for the branch: the first call
        // inserts it, and later calls change only the city and leave the other columns alone.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA) VALUES ('01', %1) "
                                      "MATCHING (CODEMPRESA)")
                           .arg(Codigo));
        // The parameters are cached in a singleton. Without dropping it, the next issue could
        // still go to the previous city.
        TParametrosBO::destruirInstancia();
    }
    // COALESCE turns a missing number into an empty text, so "not issued" can be compared
    // directly.
    QString numeroNFSe() { return valor("SELECT COALESCE(NUMERONFSE, '') FROM NFSAIDC").toString(); }
    // One text for all batches, joined with commas, so it shows their number as well as their
    // statuses.
    QString statusLotes() { return valor("SELECT LIST(STATUS) FROM LOTENFSE").toString(); }

    // Registered before the engine's generators, given back after them.
    ServicosEmissaoFalsos servicos_;
    std::unique_ptr<TVendaNF> venda_;
    DialogosRoteirizados dialogos_;
};

TEST_F(EmissaoNFSeDespacho, ComponenteEmiteEOutraCidadeNaoEstaImplementada)
{
    prefeitura(6);
    // Without a component: a failed attempt, nothing issued.
    EXPECT_TRUE(emissor()->EmiteNFSe(*venda_));
    // EmiteNFSe returns true even for this failed attempt, so the outcome has to be read from
    // MensagemErro.
    EXPECT_THAT(emissor()->MensagemErro.toStdString(), HasSubstr("Rotina não implementada!"));
    EXPECT_EQ(numeroNFSe(), QString());
    EXPECT_EQ(statusLotes(), QStringLiteral("0"));
    EXPECT_TRUE(servicos_.impressoes.isEmpty());

    // Created only now, so the first attempt ran without a component and the same call can succeed
    // from here on.
    NfseComponenteRoteirizado componente;
    componente.resposta.NumeroNFSe = QStringLiteral("2026000042");
    venda_->Imprimir = false;
    // The issuer keeps its message between calls. Without clearing it, the text of the failed
    // attempt would still be there for the check below.
    emissor()->MensagemErro.clear();
    EXPECT_TRUE(emissor()->EmiteNFSe(*venda_));
    EXPECT_EQ(emissor()->MensagemErro, QString());
    EXPECT_EQ(numeroNFSe(), QStringLiteral("2026000042"));
    // The failed attempt left its batch at 0 and the second attempt opened a new one that reached
    // 5; the old batch is not reused.
    EXPECT_EQ(statusLotes(), QStringLiteral("0,5"));
    ASSERT_EQ(componente.emitidas.size(), 1u);
    // The description is built from the sale item: quantity 1, the product's name and the price of
    // 100.
    EXPECT_EQ(componente.emitidas[0].Discriminacao, QStringLiteral("1 CONSERTO  - R$100,00"));

    // Cities 2 and 5 issue through their own documents (here they stop at
    // the branch's missing CNPJ). The invoice already carries its NFS-e, so
    // either failure is a warning that keeps the billing.
    for (const int codigo : {2, 5}) {
        prefeitura(codigo);
        emissor()->MensagemErro.clear();
        EXPECT_TRUE(emissor()->EmiteNFSe(*venda_)) << codigo;
        EXPECT_THAT(emissor()->MensagemErro.toStdString(), HasSubstr("CNPJ da FILIAL está em branco!"));
        EXPECT_EQ(numeroNFSe(), QStringLiteral("2026000042"));
        // The count stays at the one earlier issue, which shows that these cities do not go
        // through the component.
        EXPECT_EQ(componente.emitidas.size(), 1u);
    }
}

TEST_F(EmissaoNFSeDespacho, CidadeNLEmiteContraACidadeFalsa)
{
    // The branch's certificate and the signer stand-in beside the program,
    // the fake ABRASF 2.04 city, its schemas and addresses.
    AutoridadeNFeFalsa cidade(banco.pasta().arquivo(QStringLiteral("autoridade")));
    ASSERT_TRUE(cidade.valido());
    QDir().mkpath(banco.pasta().arquivo(QStringLiteral("Certificados")));
    ASSERT_TRUE(QFile::copy(cidade.clientePfx(), banco.pasta().arquivo(QStringLiteral("Certificados/loja.pfx"))));
    ASSERT_TRUE(QFile::link(QStringLiteral(MOVANTA_ASSINADOR_NFSE), FAssinadorNFSe()));
    qputenv("MOVANTA_SENHA_CERTIFICADO", AutoridadeNFeFalsa::senhaPfx().toUtf8());
    qputenv("MOVANTA_AUTORIDADES", cidade.pastaAutoridades().toUtf8());
    esquemasNFSe::instalaEsquemasV204(FDiretorioExecutavel() + QStringLiteral("nfse_xsd"));
    SincronizacaoFalsa sincronizacao;
    // Waits return at once, so querying the batch costs no real time.
    Registro<TEsperaNFSe>::Substituicao espera{[](int) {}};

    // Fills in the CNPJ whose absence stops city 5 in the previous test.
    banco.executar("UPDATE FILIAIS SET CGC = '12345678000195', INSCMUNICIPAL = '998877', INDEXIGIBILIDADEISS = '2' "
                   "WHERE CODEMPRESA = '01'");
    banco.executar("UPDATE CLIENTE SET ENDERECO = 'RUA UM', BAIRRO = 'CENTRO', CEP = '38400000', ESTADO = 'MG', "
                   "CODCIDADE = (SELECT FIRST 1 CODCIDADE FROM CIDADES) WHERE CODCLIENTE = '00000001'");
    banco.executar("UPDATE OR INSERT INTO COMPCLIE (CODCLIENTE, NUMERONFE) VALUES ('00000001', '10') MATCHING "
                   "(CODCLIENTE)");
    // Must come before the UPDATE below, which needs the branch's PARANFSE row to exist.
    prefeitura(5);
    banco.executar("UPDATE PARANFSE SET TIPOAMBIENTE = '2', EXIBIRJANELACERTIFICADO = 'N', SERIERPS = 'NF', "
                   "TIPORPS = '1', REGIMEESPECIALTRIBUTACAO = '6' WHERE CODEMPRESA = '01'");
    // The three service types all point to the same fake address. ID_PREFEITURA is 5 to match the
    // city just chosen, and the type also serves as a unique ID.
    for (int tipo : {2, 5, 6}) {
        TSQLQuery w(cn());
        w.SQL() << QStringLiteral("INSERT INTO PARANFSEWS (ID, ID_PREFEITURA, TIPOWEBSERVICE, URLWSHOMOLOGACAO) VALUES "
                                  "(:ID, 5, :TIPO, :URL)");
        w.ParamByName(QStringLiteral("ID")).SetAsInteger(tipo);
        w.ParamByName(QStringLiteral("TIPO")).SetAsInteger(tipo);
        w.ParamByName(QStringLiteral("URL")).SetAsString(cidade.urlNFSe204());
        w.ExecSQL();
    }
    banco.executar("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, LOG, CERTIFICADOA3) VALUES ('01', 'N', 'N') "
                   "MATCHING (CODEMPRESA)");
    TSQLQuery c(cn());
    c.SQL() << QStringLiteral("INSERT INTO NFECERT (CODEMPRESA, SERIALHD, TEXTOCERTIFICADO) VALUES ('01', :S, :T)");
    // SetUp's certificate row has serial 'X'. This one carries the machine's own serial and names
    // the fake authority's client certificate.
    c.ParamByName(QStringLiteral("S")).SetAsString(TSessao::get()->RetornaSerialHD());
    c.ParamByName(QStringLiteral("T")).SetAsMemo(QStringLiteral("[NFe]\r\nnomeCertificado=")
                                                 + AutoridadeNFeFalsa::nomeCliente() + QStringLiteral("\r\n"));
    c.ExecSQL();
    // The certificate object is dropped and the branch selected again, because SetUp did both
    // before the rows above were changed.
    TCertificadoDigitalBO::destruirInstancia();
    TSessao::get()->DefineFilial(QStringLiteral("01"));
    // Loaded again so that the sale is built after the customer's address was filled in.
    novaVenda();
    venda_->DtEmissao = QDateTime(QDate(2026, 3, 10), QTime(10, 20, 30));
    venda_->Imprimir = false;
    EXPECT_TRUE(emissor()->EmiteNFSe(*venda_));
    EXPECT_EQ(emissor()->MensagemErro, QString());
    EXPECT_EQ(statusLotes(), QStringLiteral("5"));
    // The expected number is looked up by the RPS number stored in the batch, so the test does not
    // depend on where the sequence starts.
    EXPECT_EQ(numeroNFSe(), cidade.nfseDoRps(valor("SELECT FIRST 1 NUMERORPS FROM LOTENFSE").toString()));
    EXPECT_EQ(cidade.documentosNFSe(QStringLiteral("RecepcionarLoteRps")).size(), 1);
    // These were set for the whole process, so they are removed before other tests run.
    qunsetenv("MOVANTA_SENHA_CERTIFICADO");
    qunsetenv("MOVANTA_AUTORIDADES");
    LiberarLogNFSe();
}

}  // namespace

}  // namespace teste_nfse_engine_emissao_nfse_despacho_test
