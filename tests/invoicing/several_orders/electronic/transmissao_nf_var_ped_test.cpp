/*
 * Checks how TTransmissaoNfVarPed sends the documents of one run, the goods invoice as an NF-e and
 * the service invoice as an RPS, and how it reports, undoes and prints them. SetUp registers fakes
 * for the NF-e sending, the NFS-e services and the cancellation, and they write down their calls
 * for the tests to compare. The invoices, customers and parameters are real rows of the test
 * database. A test first sets the rows, docs and the fakes' answers, then calls the transmission,
 * which reads them during the call.
 */
#include "invoicing/several_orders/electronic/transmissao_nf_var_ped.h"

#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/fiscal/emissao/obj_rps.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/retorno_envio_nfe_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_electronic_transmissao_nf_var_ped_test {

namespace {

// A text in resposta makes the NF-e come back refused with it; left unset, the send goes through.
// A refused send is noted in enviadas as well, because the note is taken before the answer.
class EnvioNFeFalso : public IEnvioNFe {
public:
    QString resposta;
    QStringList enviadas;
    TRetornoEnvioNFe EnviaNFe(const TEnvioNFe& Envio) override
    {
        enviadas << Envio.NumNF + QLatin1Char('/') + Envio.Serie;
        return retornoEnvioNFeTeste(resposta);
    }
    QStringList danfes;
    QString GeraDanfe(const QString& NumNF, const QString& Serie, bool, bool) override
    {
        danfes << NumNF + QLatin1Char('/') + Serie;
        return {};
    }
};

// The registered factory builds a new instance whenever a canceller is asked for, so the calls go
// to a list of the fixture, which must outlive them.
class CancelaFaturFalso : public ICancelaFatur {
public:
    explicit CancelaFaturFalso(QStringList& Chamadas) : chamadas_(Chamadas) {}
    void PEstornaMvGeral(const QString&, const QString&, const QString&, const QString&, const QString&,
                         const QString&) override
    {
    }
    bool FCancelaFaturamento(const QString& CodEmpresa, const QString&, const QString&, const QString& NumNF,
                             const QString& Serie, const QString& Motivo,
                             const TOpcoesCancelaFaturamento& Opcoes) override
    {
        // The reason is cut to 24 characters, "Cancelamento automatico" and the space after it.
        // With CancelaNaSefaz off the last field is empty but the format's own space remains,
        // hence the two spaces that end the expected texts.
        chamadas_ << QStringLiteral("%1 %2/%3 %4 %5").arg(CodEmpresa, NumNF, Serie, Motivo.left(24),
                                                         Opcoes.CancelaNaSefaz ? QStringLiteral("sefaz") : QString());
        return true;
    }

private:
    QStringList& chamadas_;
};

class GeradorNFSeFalso : public IGeradorNFSe {
public:
    explicit GeradorNFSeFalso(std::vector<std::unique_ptr<TObjRPS>>& Lote, QString Falha)
        : lote_(Lote), falha_(std::move(Falha))
    {
    }
    // Ownership moves to the list in ServicosNFSeFalsos, so a test can still read the RPS after
    // the generator is gone.
    void AdicionaRPS(std::unique_ptr<TObjRPS> RPS) override { lote_.push_back(std::move(RPS)); }
    bool ModoComponente() override { return false; }
    bool UsaIntegracaoG2KA() override { return false; }
    void ProcessarEmissao() override
    {
        if (!falha_.isEmpty())
            throw Exception(falha_);
    }
    void Transmitir(TVendaNF&, QString&, QString&) override {}
    void GerarXMLCancelamentoNFSe(const QString&, const QString&, const QString&, const QString&) override {}

private:
    std::vector<std::unique_ptr<TObjRPS>>& lote_;
    QString falha_;
};

class ServicosNFSeFalsos : public IServicosNFSe {
public:
    std::vector<std::unique_ptr<TObjRPS>> lote;
    QString falha;
    // The generators share one lote, so the RPS of successive transmissions pile up until a test
    // clears it. falha is copied here and has to be set before the transmission asks for a
    // generator.
    std::unique_ptr<IGeradorNFSe> GeradorNFSe(TSQLConnection*, const QString&) override
    {
        return std::make_unique<GeradorNFSeFalso>(lote, falha);
    }
    QStringList impressas;
    QStringList emails;
    void ImprimeNFSe(const QString&, const QString&, const QString& Serie, const QString& NumNF,
                     const QString& Identificacao) override
    {
        impressas << NumNF + QLatin1Char('/') + Serie + QLatin1Char(' ') + Identificacao;
    }
    void EnviarEmailNFSe(TSQLConnection*, const QString&, const QString& NumeroNFSe, const QString& NumNF,
                         const QString& SerieNF) override
    {
        emails << NumNF + QLatin1Char('/') + SerieNF + QLatin1Char(' ') + NumeroNFSe;
    }
};

// A mixed run of branch "01": goods invoice 000010 series "1" and service
// invoice 000011 series "A" (two service lines) stored.
class TransmissaoNfVarPed : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The registry gets the addresses of fixture members, not copies, so a test may still
        // change envio and nfse after this point.
        Registro<IEnvioNFe>::registrar(&envio);
        Registro<IServicosNFSe>::registrar(&nfse);
        Registro<TFabricaCancelaFatur>::registrar(
            [this](TSQLConnection*, bool) { return std::make_shared<CancelaFaturFalso>(cancelamentos); });
        // The figures fit together: the lines of 60 and 40 below make the ISS base of 100, the ISS
        // is 5% of it, and the total of 95 is 100 less the IRRF of 5.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TOTALNF, IRRF, VALORISSRETIDO, "
                                      "TOTALISS, BASEISS) VALUES ('01', '000011', 'A', 95, 5, 0, 5, 100)"));
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('S00001', 'MAO DE OBRA')"));
        // Each text fills three columns through the single %1: ID_ITEM, QUANTIDADE and
        // TOTALRATEADO. So "1, 2, 60" is item 1 with 2 units for 60 in all.
        for (const char* linha : {"1, 2, 60", "2, 1, 40"})
            banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                          "QUANTIDADE, TOTALRATEADO, ALIQISS, UNIDADESAIDA) VALUES ('01', '000011', "
                                          "'A', 'S00001', '0000', %1, 5, 'HR')")
                               .arg(QLatin1String(linha)));
        docs.CodEmpresa = QStringLiteral("01");
        docs.CodCliente = QStringLiteral("00000001");
        docs.DataMovimento = QStringLiteral("19/12/2026");
        docs.Notas = {{QStringLiteral("000010"), QStringLiteral("1")}, {QStringLiteral("000011"), QStringLiteral("A")}};
        docs.NumNFProdutos = QStringLiteral("000010");
        docs.SerieProdutos = QStringLiteral("1");
        docs.SerieServico = QStringLiteral("A");
        docs.UsaNFe = docs.UsaNFSe = docs.GerouServico = true;
    }
    // Without this the registry would keep pointers to envio and nfse, and a factory that captured
    // the fixture, after the fixture is destroyed.
    void TearDown() override
    {
        Registro<IEnvioNFe>::registrar(nullptr);
        Registro<IServicosNFSe>::registrar(nullptr);
        Registro<TFabricaCancelaFatur>::registrar({});
    }

    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    EnvioNFeFalso envio;
    ServicosNFSeFalsos nfse;
    QStringList cancelamentos;
    // Counts the calls of the callback given to transmissao, which comes once for an undone run
    // and not once for each invoice.
    int limpezas = 0;
    TDocumentosEletronicosNfVarPed docs;
    // docs is still blank when this is built. SetUp and the tests fill it later and the
    // transmission follows those changes, so it works on this very object and docs must stay
    // declared before it.
    TTransmissaoNfVarPed transmissao{TConexao::getInstancia()->GetConexao(), docs, [this] { ++limpezas; }};
};

// A refused NF-e undoes every document of the run, the service invoice
// too, with the automatic reason; the refusal is raised after it and no
// RPS is made.
TEST_F(TransmissaoNfVarPed, ARefusedNFeCancelsEveryDocumentOfTheRun)
{
    envio.resposta = QStringLiteral("Rejeicao: 539 Duplicidade de NF-e");
    // A try block instead of EXPECT_THROW, because the text is compared too: the refusal must
    // reach the caller word for word.
    try {
        transmissao.FTransmiteDocumentosEletronicos();
        FAIL() << "the refusal was not raised";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), envio.resposta);
    }
    EXPECT_EQ(envio.enviadas, QStringList{QStringLiteral("000010/1")});
    // One entry for each of docs.Notas, in that order, although only the goods invoice had been
    // sent.
    EXPECT_EQ(cancelamentos, (QStringList{QStringLiteral("01 000010/1 Cancelamento automatico  "),
                                          QStringLiteral("01 000011/A Cancelamento automatico  ")}));
    EXPECT_EQ(limpezas, 1);
    EXPECT_TRUE(nfse.lote.empty());
}

// The closing message names the NF-e's protocol (the contingency one when
// it has none) and each service invoice's lot: sent, or in processing while
// the city has not numbered it.
TEST_F(TransmissaoNfVarPed, TheClosingMessageNamesTheProtocolsAndTheServiceLots)
{
    // The lot has no NUMERONFSE, so the message leaves the city's number blank, which gives the
    // two spaces after "prefeitura". The protocol is not here but in COMPLNFSE, under the same lot
    // 7.
    banco.executar(QStringLiteral("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, NUMNF, "
                                  "SERIENF, STATUS) VALUES ('01', 7, '000011', 'A', '1', '000011', 'A', 1)"));
    banco.executar(QStringLiteral("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, PROTOCOLO) VALUES ('01', 7, 'L77')"));
    docs.UsaNFe = false;
    ASSERT_TRUE(transmissao.FTransmiteDocumentosEletronicos());
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Nota(s) fiscal(is) em processamento.\rNFS-e 000011 - "
                                                            "número prefeitura  - com protocolo L77.\r")});

    dialogos.limpar();
    docs.UsaNFe = true;
    // STATUS stays 1, so it is the city's number that moves the invoice from processing to sent.
    banco.executar(QStringLiteral("UPDATE LOTENFSE SET NUMERONFSE = '321'"));
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '000010', '1')"));
    banco.executar(QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, PROTOCOLO, PROTOCOLOCONTING) "
                                  "VALUES ('01', '000010', '1', '', 'C55')"));
    ASSERT_TRUE(transmissao.FTransmiteDocumentosEletronicos()) << dialogos.textos().join(u'|').toStdString();
    ASSERT_FALSE(dialogos.textos().isEmpty());
    // Only the last text is compared, so anything shown earlier in the run does not count here.
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Nota(s) fiscal(is) transmitida(s) com sucesso.\rNF-e 000010 "
                                                       "com o protocolo C55.\rNFS-e 000011 - número prefeitura 321 - "
                                                       "com protocolo L77.\r"));
}

// With the NF-e authorised the service invoice becomes one RPS of its two
// lines, the values read from the stored invoice.
TEST_F(TransmissaoNfVarPed, TheServiceInvoiceBecomesAnRpsOfItsLines)
{
    EXPECT_TRUE(transmissao.FTransmiteDocumentosEletronicos());
    ASSERT_EQ(nfse.lote.size(), 1u);
    const TObjRPS& rps = *nfse.lote[0];
    EXPECT_EQ(rps.GetNumeroRPS(), QStringLiteral("000011"));
    // NFSAIDC stores the total after the IRRF, while the RPS carries the gross value: 95 + 5 =
    // 100.00.
    EXPECT_EQ(rps.GetValorServicos(), QStringLiteral("100.00"));
    EXPECT_EQ(rps.GetValorIr(), QStringLiteral("5.00"));
    // Each line gives its quantity, description and line total, not the unit price, and " /// "
    // joins the lines.
    EXPECT_EQ(rps.GetDiscriminacao(), QStringLiteral(" 2 MAO DE OBRA - R$60,00 ///  1 MAO DE OBRA - R$40,00"));
    ASSERT_EQ(rps.Itens.size(), 2);
    // 60 over 2 units. Item values are written with a decimal comma, the totals above with a
    // point.
    EXPECT_EQ(rps.Itens[0].ValorUnitario, QStringLiteral("30,00"));
    EXPECT_TRUE(cancelamentos.isEmpty());
}

// The RPS names the taker from the customer (its address for electronic
// documents when it has one), the provider and the place of service from
// the branch; PIS, COFINS and CSLL are withheld at the rates of the
// parameters for a customer outside the simplified regime, the ISS as the
// branch and the customer say; the clerk's free description and the order
// line's CNAE and CFPS code go with the lines.
TEST_F(TransmissaoNfVarPed, TheRpsNamesTakerProviderAndWithholdings)
{
    // Branch and customer get different cities, so the checks can tell the place of service
    // (4113700) from the taker's city (4115200).
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO, CODSIAFI) VALUES "
                                  "('0001', 'LONDRINA', 'PR', '4113700', '7667')"));
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES "
                                  "('0002', 'MARINGA', 'PR', '4115200')"));
    // CODCNAE differs from the order line's 4520002, so the check shows that the order line wins
    // over the branch. The telephone is split at its space into 43 and 33334444, and the CEP loses
    // its dash.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET CGC = '11222333000181', INSCMUNICIPAL = '998877', RAZAOSOCIAL "
                                  "= 'OFICINA MODELO LTDA', TELEFONE = '43 33334444', CEP = '86010-000', CODCIDADE = "
                                  "'0001', CODCNAE = '4520001', GERARETENCAOISS = 1 WHERE CODEMPRESA = '01'"));
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, PESSOA_FJ, CGCCPF, CODCIDADE, ENDERECO, "
                                  "RETEMPISCONFIS, OPTANTESIMPLES, RETEMISS) VALUES ('00000001', 'TRANSPORTES SUL', "
                                  "'J', '44555666000199', '0002', 'RUA DO CADASTRO', 'S', 'N', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE) VALUES ('00000001', "
                                  "'AV DAS NOTAS', '120')"));
    // The withheld amounts go back into the gross value: 95 + 5 of IRRF + 10 + 5 = 115.00. The
    // rates below apply to that: 0.65% gives 0.7475, rounded to 0.75, 3% gives 3.45 and 1% gives
    // 1.15.
    banco.executar(QStringLiteral("UPDATE NFSAIDC SET VLRRETPISCOFINS = 10, VALORISSRETIDO = 5"));
    banco.executar(QStringLiteral("UPDATE PARATLM SET PERCPIS = 0.65, PERCCOFINS = 3, PERCCSLL = 1"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, OPTANTESIMPLES) VALUES "
                                  "('01', 4, '2') MATCHING (CODEMPRESA)"));
    // This ties the invoice lines to the order, and through it to the free description and the
    // codes stored below.
    banco.executar(QStringLiteral("UPDATE NFSAIDI SET TIPOPEDIDO = '51', CODPEDIDO = '00000007'"));
    // The row names the product but no item, and its text serves both invoice lines, so it appears
    // twice in the expected description.
    banco.executar(QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, DESCLIVRE) VALUES "
                                  "('01', '51', '00000007', 'S00001', 'REVISAO DO FREIO')"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                                  "ID_ITEM, QUANTIDADE, CODCNAE, CODCFPS) VALUES ('01', '51', '00000007', 'S00001', "
                                  "'0000', 1, 3, '4520002', '123')"));
    // The parameters live in a single instance; dropping it makes the next use read the changed
    // PARATLM and PARANFSE rows.
    TParametrosBO::destruirInstancia();

    ASSERT_TRUE(transmissao.FTransmiteDocumentosEletronicos());
    ASSERT_EQ(nfse.lote.size(), 1u);
    const TObjRPS& rps = *nfse.lote[0];
    const std::pair<QString, const char*> campos[] = {
        {rps.GetValorServicos(), "115.00"},
        {rps.GetValorPis(), "0.75"},
        {rps.GetValorCofins(), "3.45"},
        {rps.GetValorCsll(), "1.15"},
        {rps.GetIssRetido(), "1"},
        {rps.GetValorIssRetido(), "5.00"},
        {rps.GetCodigoMunicipioServico(), "4113700"},
        {rps.GetNomeMunicipioFilial(), "LONDRINA"},
        {rps.GetCNPJTomador(), "44555666000199"},
        {rps.GetRazaoSocialTomador(), "TRANSPORTES SUL"},
        {rps.GetEnderecoTomador(), "AV DAS NOTAS"},
        {rps.GetNumeroTomador(), "120"},
        {rps.GetCodigoMunicipioTomador(), "4115200"},
        {rps.GetCNPJPrestador(), "11222333000181"},
        {rps.GetRazaoSocialPrestador(), "OFICINA MODELO LTDA"},
        {rps.GetDDDPrestador(), "43"},
        {rps.GetTelefonePrestador(), "33334444"},
        {rps.GetCEPPrestador(), "86010000"},
        {rps.GetSeriePrestador(), "A"},
        {rps.GetCodigoCNAE(), "4520002"},
        {rps.GetCodigoCFPS(), "123"},
        {rps.GetOptanteSimplesNacional(), "2"},
        {rps.GetDiscriminacao(), " 2 REVISAO DO FREIO - R$60,00 ///  1 REVISAO DO FREIO - R$40,00"},
    };
    for (const auto& [obtido, esperado] : campos)
        EXPECT_EQ(obtido, QString::fromUtf8(esperado));

    // A taker who does not withhold: no withheld ISS, PIS or COFINS.
    nfse.lote.clear();
    // The invoice still stores 5 of withheld ISS and 10 of the other withholdings, so the empty
    // values below come from the customer's flags alone.
    banco.executar(QStringLiteral("UPDATE CLIENTE SET RETEMISS = 'N', OPTANTESIMPLES = 'S'"));
    ASSERT_TRUE(transmissao.FTransmiteDocumentosEletronicos());
    EXPECT_EQ(nfse.lote[0]->GetIssRetido(), QStringLiteral("2"));
    EXPECT_TRUE(nfse.lote[0]->GetValorIssRetido().isEmpty());
    EXPECT_TRUE(nfse.lote[0]->GetValorPis().isEmpty());
}

// A lot the city refuses undoes every document and tells why.
TEST_F(TransmissaoNfVarPed, ARefusedLotCancelsEveryDocument)
{
    // Unlike a refused NF-e, which is raised to the caller, this refusal ends in a false return
    // with its text shown. The goods invoice is undone too, although its NF-e had gone through.
    nfse.falha = QStringLiteral("Lote recusado");
    EXPECT_FALSE(transmissao.FTransmiteDocumentosEletronicos());
    EXPECT_EQ(cancelamentos.size(), 2);
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Lote recusado")));
}

// The city's refusal of the activity's ISS rate shows the rate alert
// before the run is undone, and no other text; without a window for the
// alert the run is undone all the same.
TEST_F(TransmissaoNfVarPed, TheIssRateRefusalAlertsBeforeUndoingTheRun)
{
    // Notes how many cancellations had been made when the alert was shown. The list comes through
    // a pointer because a local struct cannot reach the fixture's members by itself.
    struct AlertaFalso : IDialogosNfVarPed {
        const QStringList* cancelados = nullptr;
        QList<qsizetype> alertas;
        bool FLiberaParametro(const QString&) override { return false; }
        void AlertaAliquotaISS() override { alertas << cancelados->size(); }
    } alerta;
    alerta.cancelados = &cancelamentos;
    nfse.falha = QStringLiteral("E116 - A alíquota de ISS referente ao código da atividade 1.07 está incorreta.");
    transmissao.DefinirDialogos(&alerta);

    EXPECT_FALSE(transmissao.FTransmiteDocumentosEletronicos());
    // One alert, shown while the count was still 0; a 2 here would mean the documents were
    // cancelled first.
    EXPECT_EQ(alerta.alertas, QList<qsizetype>{0});
    EXPECT_EQ(cancelamentos.size(), 2);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();

    cancelamentos.clear();
    transmissao.DefinirDialogos(nullptr);
    // With no window the call ends in an exception instead of a false return, and both
    // cancellations are already done when it gets out.
    EXPECT_THROW(transmissao.FTransmiteDocumentosEletronicos(), Exception);
    EXPECT_EQ(cancelamentos.size(), 2);
}

// After the send the goods invoice's DANFE is printed, but not in the
// NF-e special state; each service invoice the city numbered is printed,
// and mailed when the clerk says so, asked once for the run.
TEST_F(TransmissaoNfVarPed, TheIssuedDocumentsArePrintedAndTheNfseMailedOnRequest)
{
    transmissao.PImprimeDanfe();
    EXPECT_EQ(envio.danfes, QStringList{QStringLiteral("000010/1")});
    transmissao.DefinirEstadoEspecialNFe(true);
    transmissao.PImprimeDanfe();
    EXPECT_EQ(envio.danfes.size(), 1);

    // With these there are three service invoices; 000013 gets a lot without a city number and
    // must be neither printed nor mailed.
    docs.Notas.push_back({QStringLiteral("000012"), QStringLiteral("A")});
    docs.Notas.push_back({QStringLiteral("000013"), QStringLiteral("A")});
    // Each text fills LOTE, NUMNF, SERIENF and NUMERONFSE. The three rows share the same RPS
    // number, so the invoice number and series are what tie a row to its document.
    for (const char* linha : {"1, '000011', 'A', '2026000000011'", "2, '000012', 'A', '2026000000012'",
                              "3, '000013', 'A', NULL"})
        banco.executar(QStringLiteral("INSERT INTO LOTENFSE (CODEMPRESA, NUMERORPS, SERIERPS, TIPORPS, LOTE, "
                                      "NUMNF, SERIENF, NUMERONFSE) VALUES ('01', '1', 'A', '1', %1)")
                           .arg(QLatin1String(linha)));
    dialogos.responder(true);
    transmissao.PImprimeEnviaNFSe();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Deseja enviar a nota fiscal de serviço por e-mail?")});
    EXPECT_EQ(nfse.impressas,
              (QStringList{QStringLiteral("000011/A 2026000000011"), QStringLiteral("000012/A 2026000000012")}));
    // Both fakes write "invoice/series city number", which lets the two lists be compared
    // directly.
    EXPECT_EQ(nfse.emails, nfse.impressas);
}

}  // namespace

}  // namespace teste_invoicing_several_orders_electronic_transmissao_nf_var_ped_test
