/*
 * Checks what happens to the invoices of a run when they are sent electronically: the goods
 * invoice as an NF-e, then the service invoice as an RPS in a lot. Fakes registered in SetUp stand
 * for the two services and the cancellation, and record what they are given in lists owned by the
 * fixture. A refusal at either stage must cancel every invoice of the run, but an NF-e refusal
 * reaches the caller as an exception and a lot refusal as a false result with a message.
 */
#include "invoicing/several_orders/transmissao_nf_var_ped.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/fiscal/emissao/obj_rps.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <gtest/gtest.h>

namespace {

// Notes each invoice sent as number/series and gives back the reply set by the test. Left unset,
// the reply is empty, and the transmission takes that as authorised.
class EnvioNFeFalso : public IEnvioNFe {
public:
    QString resposta;
    QStringList enviadas;
    QString EnviaNFe(const TEnvioNFe& Envio) override
    {
        enviadas << Envio.NumNF + QLatin1Char('/') + Envio.Serie;
        return resposta;
    }
};

// Writes one line per cancelled invoice and reports success, touching no table.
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
        // The reason is cut to 24 characters, which keeps the blank after "Cancelamento
        // automatico" (23 characters). With the format's own blank before an empty last field, the
        // line ends in two blanks, and the expected texts rely on that.
        chamadas_ << QStringLiteral("%1 %2/%3 %4 %5").arg(CodEmpresa, NumNF, Serie, Motivo.left(24),
                                                         Opcoes.CancelaNaSefaz ? QStringLiteral("sefaz") : QString());
        return true;
    }

private:
    // A reference to the fixture's list, because the factory builds a new object at each call and
    // the record must outlive it.
    QStringList& chamadas_;
};

class GeradorNFSeFalso : public IGeradorNFSe {
public:
    explicit GeradorNFSeFalso(std::vector<std::unique_ptr<TObjRPS>>& Lote, QString Falha)
        : lote_(Lote), falha_(std::move(Falha))
    {
    }
    // Takes ownership and moves the RPS into the outer list, so the test can still read it after
    // the generator is gone.
    void AdicionaRPS(std::unique_ptr<TObjRPS> RPS) override { lote_.push_back(std::move(RPS)); }
    bool ModoComponente() override { return false; }
    bool UsaIntegracaoG2KA() override { return false; }
    void ProcessarEmissao() override
    {
        // An empty text means the lot is accepted; any other is thrown as the city's refusal.
        if (!falha_.isEmpty())
            throw Exception(falha_);
    }
    void Transmitir(TVendaNF&, QString&, QString&) override {}

private:
    std::vector<std::unique_ptr<TObjRPS>>& lote_;
    QString falha_;
};

class ServicosNFSeFalsos : public IServicosNFSe {
public:
    std::vector<std::unique_ptr<TObjRPS>> lote;
    QString falha;
    std::unique_ptr<IGeradorNFSe> GeradorNFSe(TSQLConnection*, const QString&) override
    {
        // The refusal text is copied here, so a test must set it before the transmission asks for
        // a generator.
        return std::make_unique<GeradorNFSeFalso>(lote, falha);
    }
    void ImprimeNFSe(const QString&, const QString&, const QString&, const QString&, const QString&) override {}
};

// A mixed run of branch "01": goods invoice 000010 series "1" and service
// invoice 000011 series "A" (two service lines) stored.
class TransmissaoNfVarPed : public TesteComBanco {
protected:
    void SetUp() override
    {
        Registro<IEnvioNFe>::registrar(&envio);
        Registro<IServicosNFSe>::registrar(&nfse);
        Registro<TFabricaCancelaFatur>::registrar(
            [this](TSQLConnection*, bool) { return std::make_shared<CancelaFaturFalso>(cancelamentos); });
        // The stored total is 95, the base of 100 less the 5 of IRRF. As the two differ, the
        // 100.00 expected on the RPS shows that its service value is not the invoice total.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TOTALNF, IRRF, VALORISSRETIDO, "
                                      "TOTALISS, BASEISS) VALUES ('01', '000011', 'A', 95, 5, 0, 5, 100)"));
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('S00001', 'MAO DE OBRA')"));
        // Each text fills three columns through the single placeholder: item id, quantity and line
        // total. So "1, 2, 60" is item 1, two units, 60 in all.
        for (const char* linha : {"1, 2, 60", "2, 1, 40"})
            banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                          "QUANTIDADE, TOTALRATEADO, ALIQISS, UNIDADESAIDA) VALUES ('01', '000011', "
                                          "'A', 'S00001', '0000', %1, 5, 'HR')")
                               .arg(QLatin1String(linha)));
        // Filled after the transmission object was built from it, so that object has to see these
        // later changes through the fixture's own member.
        docs.CodEmpresa = QStringLiteral("01");
        docs.CodCliente = QStringLiteral("00000001");
        docs.DataMovimento = QStringLiteral("19/12/2026");
        docs.Notas = {{QStringLiteral("000010"), QStringLiteral("1")}, {QStringLiteral("000011"), QStringLiteral("A")}};
        docs.NumNFProdutos = QStringLiteral("000010");
        docs.SerieProdutos = QStringLiteral("1");
        docs.SerieServico = QStringLiteral("A");
        docs.UsaNFe = docs.UsaNFSe = docs.GerouServico = true;
    }
    void TearDown() override
    {
        // The registry holds plain pointers to members of this fixture, so they are withdrawn
        // before the members are destroyed.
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
    int limpezas = 0;
    TDocumentosEletronicosNfVarPed docs;
    // Declared after the documents and the counter it uses, as members are built in the order of
    // declaration. The callback only counts its calls.
    TTransmissaoNfVarPed transmissao{TConexao::getInstancia()->GetConexao(), docs, [this] { ++limpezas; }};
};

// A refused NF-e undoes every document of the run, the service invoice
// too, with the automatic reason; the refusal is raised after it and no
// RPS is made.
TEST_F(TransmissaoNfVarPed, ARefusedNFeCancelsEveryDocumentOfTheRun)
{
    envio.resposta = QStringLiteral("Rejeicao: 539 Duplicidade de NF-e");
    // Caught by hand rather than by a throw assertion, so that the message can be compared with
    // the service's reply.
    try {
        transmissao.FTransmiteDocumentosEletronicos();
        FAIL() << "the refusal was not raised";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), envio.resposta);
    }
    EXPECT_EQ(envio.enviadas, QStringList{QStringLiteral("000010/1")});
    // Both invoices are cancelled in the order of the run, and the empty last field shows that
    // cancellation at the Sefaz is not asked for.
    EXPECT_EQ(cancelamentos, (QStringList{QStringLiteral("01 000010/1 Cancelamento automatico  "),
                                          QStringLiteral("01 000011/A Cancelamento automatico  ")}));
    EXPECT_EQ(limpezas, 1);
    EXPECT_TRUE(nfse.lote.empty());
}

// With the NF-e authorised the service invoice becomes one RPS of its two
// lines, the values read from the stored invoice.
TEST_F(TransmissaoNfVarPed, TheServiceInvoiceBecomesAnRpsOfItsLines)
{
    // No reply and no refusal were set, so both stages succeed.
    EXPECT_TRUE(transmissao.FTransmiteDocumentosEletronicos());
    ASSERT_EQ(nfse.lote.size(), 1u);
    const TObjRPS& rps = *nfse.lote[0];
    EXPECT_EQ(rps.GetNumeroRPS(), QStringLiteral("000011"));
    EXPECT_EQ(rps.GetValorServicos(), QStringLiteral("100.00"));
    EXPECT_EQ(rps.GetValorIr(), QStringLiteral("5.00"));
    // Each line gives its quantity padded to two places, the product and the line total, and " ///
    // " joins them; the padding of the second line explains the two blanks after the slashes.
    EXPECT_EQ(rps.GetDiscriminacao(), QStringLiteral(" 2 MAO DE OBRA - R$60,00 ///  1 MAO DE OBRA - R$40,00"));
    ASSERT_EQ(rps.Itens.size(), 2);
    // Unit value derived from the line: 60 for 2 units is 30,00.
    EXPECT_EQ(rps.Itens[0].ValorUnitario, QStringLiteral("30,00"));
    EXPECT_TRUE(cancelamentos.isEmpty());
}

// A lot the city refuses undoes every document and tells why.
TEST_F(TransmissaoNfVarPed, ARefusedLotCancelsEveryDocument)
{
    nfse.falha = QStringLiteral("Lote recusado");
    EXPECT_FALSE(transmissao.FTransmiteDocumentosEletronicos());
    // The goods invoice is cancelled too, although its NF-e had already been accepted.
    EXPECT_EQ(cancelamentos.size(), 2);
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Lote recusado")));
}

}  // namespace
