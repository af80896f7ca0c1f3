// The NFS-e of a service invoice the older billing run stored: the RPS it
// fills from the stored invoice, the taker and the branch, and what a
// failed issue undoes.
#include "invoicing/issuing/run/nfse_formularios_fatura.h"

#include "invoicing/issuing/base/dialogos_fatura.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/fiscal/emissao/servicos_emissao_falsos.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "refdata/filiais/filiais.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_run_nfse_formularios_fatura_test {

namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Stands in for the billing cancellation and records it as text instead of touching the tables.
// Each cancellation becomes one string in the fixture's list, so a test can check the arguments,
// the options and the number of calls with a single comparison.
class CancelaFaturNFSeFalso : public ICancelaFatur {
public:
    // Holds the list by reference and owns nothing. The list must outlive this object, because the
    // engine creates it through the registered factory and the test reads the list afterwards.
    explicit CancelaFaturNFSeFalso(QStringList& Chamadas) : chamadas_(Chamadas) {}
    void PEstornaMvGeral(const QString&, const QString&, const QString&, const QString&, const QString&,
                         const QString&) override
    {
    }
    // Answers true whatever it is given, so the tests cover a cancellation that went through.
    bool FCancelaFaturamento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                             const QString& NumNF, const QString& Serie, const QString& Motivo,
                             const TOpcoesCancelaFaturamento& Opcoes) override
    {
        // Starts from the default options and raises the three flags expected of an automatic
        // undo. The whole structure is compared, so one flag too many or too few turns the last
        // field into "outras".
        TOpcoesCancelaFaturamento esperadas;
        esperadas.PreVenda = esperadas.SemPermissao = esperadas.Regerar = true;
        // A matching call for the fixture's invoice gives "01|51|00000001|00000007|U||opcoes". The
        // two bars in a row are the empty reason.
        chamadas_ << QStringList{CodEmpresa, TipoPedido, CodPedido, NumNF, Serie, Motivo,
                                 Opcoes == esperadas ? QStringLiteral("opcoes") : QStringLiteral("outras")}
                         .join(QLatin1Char('|'));
        return true;
    }

private:
    QStringList& chamadas_;
};

// Keeps the mode of each wrong-rate alert in the order shown, which is how the tests tell the
// first alert ("DF") from the following one ("DT").
struct AlertaISSFalso : IDialogosFatura {
    QStringList modos;
    void AlertaAliquotaISS(const QString& Modo) override { modos << Modo; }
};

// A service invoice 00000007/U of three lines (1 x 30,00, 2 x 20,00 and
// 1,5 x 20,00) of the order 00000001, as the older run stored it, with the
// NFS-e counter on its number.
class NFSeFormularios : public MotorFaturaTeste {
protected:
    // The base set-up and pedido(3) come first because the UPDATE statements below change rows
    // that must already exist. The engine is created last, once the tables and parameters hold
    // their final values.
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(3);
        banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S', DESCRICAO = 'SERVICO ' || CODPROD"));
        banco.executar(QStringLiteral("UPDATE PEDIDOI SET CODCFPS = '112'"));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO, CODSIAFI) "
                                      "VALUES ('00100', 'CAMPINAS', 'SP', '3509502', '6291') MATCHING (CODCIDADE)"));
        // Telephone and postal code are stored with a hyphen on purpose: the RPS must carry 19 and
        // 32345678 as separate fields and 13010000 without the hyphen.
        banco.executar(QStringLiteral("UPDATE FILIAIS SET CGC = '11222333000144', INSCMUNICIPAL = '998877', "
                                      "RAZAOSOCIAL = 'PRESTADORA LTDA', TELEFONE = '19-32345678', CEP = '13010-000', "
                                      "BAIRRO = 'CENTRO', ENDERECO = 'RUA B', NUMERO = '20', CODCIDADE = '00100'"));
        banco.executar(QStringLiteral("UPDATE CLIENTE SET FONE = '1933334444', EMAIL = 'c@x.com', CODCIDADE = '00100', "
                                      "INSCMUNICIPAL = '5544', BAIRRO = 'JARDIM', CEP = '13020000'"));
        // The customer object is loaded again because changing the CLIENTE row does not change one
        // already in memory.
        entrada.cliente = TClienteDao(cn.get()).RetornaCliente(QStringLiteral("00000001"));
        banco.executar(QStringLiteral("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, COMPLEMENTONFE) "
                                      "VALUES ('00000001', 'AV CADASTRO', '300', 'SALA 2')"));
        // The stored total is net of what was withheld. The gross value is 90 + 3 (IRRF) + 5 (ISS)
        // + 0 (PIS/COFINS) + 2 (INSS) = 100, which is also the ISS base.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, "
                                      "TOTALNF, IRRF, VALORISSRETIDO, VLRRETPISCOFINS, INSSRETIDO, TOTALISS, BASEISS, "
                                      "CODCNAE) VALUES ('01', '00000007', 'U', '00000001', '51', '00000001', 90, 3, 5, "
                                      "0, 2, 5, 100, '6201501')"));
        // The last column is quantity times price, for instance 1.5 x 20 = 30. The three lines add
        // up to the gross value of 100.
        const struct {
            int id;
            double qtd, preco, rateado;
        } linhas[] = {{1, 1, 30, 30}, {2, 2, 20, 40}, {3, 1.5, 20, 30}};
        // Each arg() fills the lowest marker left, so the id is passed twice: padded to six digits
        // as the product code ('000001') and plain as ID_ITEM. Numbers are written with a decimal
        // point, as SQL needs. Each line carries 0.2 of PIS and 0.9 of COFINS.
        for (const auto& l : linhas)
            banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                          "CODPEDIDO, TIPOPEDIDO, QUANTIDADE, PRECOUNIT, TOTALRATEADO, TOTDESCITEM, "
                                          "ALIQISS, VLRPIS, VLRCOFINS, UNIDADESAIDA) VALUES ('01', '00000007', 'U', "
                                          "'%1', '0000', %2, '00000001', '51', %3, %4, %5, 0, 5, 0.2, 0.9, 'UN')")
                               .arg(l.id, 6, 10, QLatin1Char('0'))
                               .arg(l.id)
                               .arg(l.qtd)
                               .arg(l.preco)
                               .arg(l.rateado));
        // NUMNFA equals the number of the stored invoice, so a failed issue finds the counter
        // still on it and can step back to 6.
        banco.executar(QStringLiteral("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) VALUES ('01', 0, 0, 7)"));
        banco.executar(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, OPTANTESIMPLES, INTEGG2KA) VALUES "
                                      "('01', 2, '2', 'N')"));
        // These rates reach the RPS when the matching tax was withheld. The CSLL value is worked
        // out from its rate: 1% of a gross 104 is 1.04.
        parametros(QStringLiteral("PARATLM"), QStringLiteral("PERCPIS = 0.65, PERCCOFINS = 3, PERCCSLL = 1, ALIQIRRF = 1.5"));
        criaMotor();
        definirUsaNFSe(*motor, true);
        // The factory captures the fixture to reach its list, so it must be unregistered before
        // the fixture goes away.
        Registro<TFabricaCancelaFatur>::registrar(
            [this](TSQLConnection*, bool) { return std::make_shared<CancelaFaturNFSeFalso>(cancelamentos); });
        Registro<IDialogosFatura>::registrar(&alerta);
    }
    // Clears the registrations while the alert and the list still exist. The registry holds a bare
    // pointer and a lambda into this fixture, which would dangle in the next test.
    void TearDown() override
    {
        Registro<IDialogosFatura>::registrar(nullptr);
        Registro<TFabricaCancelaFatur>::registrar({});
        MotorFaturaTeste::TearDown();
    }

    // Fills an RPS without issuing anything. The shared parameters are dropped first so that a
    // fill sees parameter rows the test changed since the last one.
    TObjRPS preenche()
    {
        TParametrosBO::destruirInstancia();
        TObjRPS rps;
        TListaServicosNfe servico;
        TNFSeFormulariosFatura(*motor).PPreencheRPSNota(rps, QStringLiteral("00000007"), servico);
        return rps;
    }
    // Makes the invoice one with 4 of PIS, COFINS and CSLL withheld and the customer one that
    // withholds them. It reloads the customer, so calling it again with another regime takes
    // effect at once.
    void clienteRetem(const QString& OptanteSimples)
    {
        banco.executar(QStringLiteral("UPDATE NFSAIDC SET VLRRETPISCOFINS = 4"));
        banco.executar(QStringLiteral("UPDATE CLIENTE SET RETEMPISCONFIS = 'S', OPTANTESIMPLES = '%1'").arg(OptanteSimples));
        entrada.cliente = TClienteDao(cn.get()).RetornaCliente(QStringLiteral("00000001"));
    }
    int numnfa() { return banco.valor(QStringLiteral("SELECT NUMNFA FROM NUMERNF")).toInt(); }

    QStringList cancelamentos;
    AlertaISSFalso alerta;
    // The fake issuing service keeps the RPS it receives and fails with the text put in
    // falhaEmissao.
    ServicosEmissaoFalsos servicos;
    // The internet check reads the flag when it is called, so a test can change comInternet
    // between two issues without registering again.
    Registro<TVerificaInternetFatura>::Substituicao internet{[this] { return comInternet; }};
    bool comInternet = true;
};

TEST_F(NFSeFormularios, OsValoresEAsLinhasDaNotaGravadaVaoParaORPS)
{
    const TObjRPS rps = preenche();

    // The gross value: the invoice total and what was withheld from it.
    EXPECT_EQ(rps.GetValorServicos(), QStringLiteral("100.00"));
    // Amounts meant for the RPS fields have a decimal point, unlike the comma used in the
    // description and in the item list below.
    EXPECT_EQ(rps.GetValorIr(), QStringLiteral("3.00"));
    EXPECT_EQ(rps.GetValorInss(), QStringLiteral("2.00"));
    EXPECT_EQ(rps.GetValorIss(), QStringLiteral("5.00"));
    EXPECT_EQ(rps.GetBaseCalculo(), QStringLiteral("100.00"));
    EXPECT_EQ(rps.GetCodigoCFPS(), QStringLiteral("112"));
    EXPECT_EQ(rps.GetCodigoCNAE(), QStringLiteral("6201501"));
    EXPECT_EQ(rps.GetStatusRPS(), QStringLiteral("1"));
    EXPECT_EQ(rps.NumNF, QStringLiteral("00000007"));
    EXPECT_EQ(rps.CodPedido, QStringLiteral("00000001"));
    // Each line: a blank, the quantity, a blank, the description and its
    // amount; the lines joined by " /// ".
    EXPECT_EQ(rps.GetDiscriminacao(), QStringLiteral(" 1 SERVICO 000001 - R$30,00 ///  2 SERVICO 000002 - R$40,00 ///  "
                                                     "1,5 SERVICO 000003 - R$30,00"));
    // Stops the test here if lines are missing, since the next checks index into the list.
    ASSERT_EQ(rps.Itens.size(), 3);
    // The second stored line: 2 x 20,00 = 40,00, formatted with a comma and without trailing zeros
    // in the quantity.
    EXPECT_EQ(rps.Itens[1].Quantidade, QStringLiteral("2"));
    EXPECT_EQ(rps.Itens[1].ValorUnitario, QStringLiteral("20,00"));
    EXPECT_EQ(rps.Itens[1].ValorTotal, QStringLiteral("40,00"));
    EXPECT_EQ(rps.Itens[1].Unidade, QStringLiteral("UN"));
    // The provider and the service city are the branch's.
    EXPECT_EQ(rps.GetCNPJPrestador(), QStringLiteral("11222333000144"));
    EXPECT_EQ(rps.GetDDDPrestador(), QStringLiteral("19"));
    EXPECT_EQ(rps.GetTelefonePrestador(), QStringLiteral("32345678"));
    EXPECT_EQ(rps.GetCEPPrestador(), QStringLiteral("13010000"));
    // The RPS carries the municipality code from CIDADES and not the internal key '00100' the
    // branch points to.
    EXPECT_EQ(rps.GetCodigoMunicipioServico(), QStringLiteral("3509502"));
    EXPECT_EQ(rps.GetNomeMunicipioFilial(), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(rps.GetOptanteSimplesNacional(), QStringLiteral("2"));
    // Nothing withheld: no PIS, COFINS or CSLL and none of their rates.
    EXPECT_EQ(rps.GetValorPis(), QStringLiteral("0.00"));
    // The lines do hold PIS and COFINS amounts (0.2 and 0.9 each), yet they stay out because the
    // invoice's VLRRETPISCOFINS is zero. PIS then reads "0.00" while its rate and the CSLL value
    // are empty strings.
    EXPECT_TRUE(rps.AliquotaPis.isEmpty());
    EXPECT_TRUE(rps.GetValorCsll().isEmpty());
    // Income tax was withheld (3,00), so its rate is still sent.
    EXPECT_EQ(rps.AliquotaIr, QStringLiteral("1.50"));
}

TEST_F(NFSeFormularios, ORetidoDePisCofinsECsllDependeDoCliente)
{
    clienteRetem(QStringLiteral("N"));
    TObjRPS rps = preenche();
    // The 4 withheld joins the gross value: 90 + 3 + 5 + 4 + 2 = 104.
    EXPECT_EQ(rps.GetValorServicos(), QStringLiteral("104.00"));
    EXPECT_EQ(rps.GetValorCsll(), QStringLiteral("1.04"));
    // PIS and COFINS are summed from the lines: 3 x 0.2 = 0.60 and 3 x 0.9 = 2.70.
    EXPECT_EQ(rps.GetValorPis(), QStringLiteral("0.60"));
    EXPECT_EQ(rps.GetValorCofins(), QStringLiteral("2.70"));
    EXPECT_EQ(rps.AliquotaPis, QStringLiteral("0.65"));
    EXPECT_EQ(rps.AliquotaCofins, QStringLiteral("3.00"));
    EXPECT_EQ(rps.AliquotaCsll, QStringLiteral("1.00"));

    // An optant of the Simples Nacional withholds none of them: their
    // values are zero and take no rate.
    clienteRetem(QStringLiteral("S"));
    // The invoice still has 4 in VLRRETPISCOFINS, so the change of the customer's regime alone
    // empties these fields.
    rps = preenche();
    EXPECT_TRUE(rps.GetValorCsll().isEmpty());
    EXPECT_EQ(rps.GetValorPis(), QStringLiteral("0.00"));
    EXPECT_EQ(rps.GetValorCofins(), QStringLiteral("0.00"));
    EXPECT_TRUE(rps.AliquotaPis.isEmpty());
    EXPECT_TRUE(rps.AliquotaCofins.isEmpty());
    EXPECT_TRUE(rps.AliquotaCsll.isEmpty());
}

TEST_F(NFSeFormularios, OIssRetidoLevaOValorSoNaPrefeituraQuatro)
{
    banco.executar(QStringLiteral("UPDATE CLIENTE SET RETEMISS = 'S'"));
    entrada.cliente = TClienteDao(cn.get()).RetornaCliente(QStringLiteral("00000001"));
    // Retention is "1" when the branch generates it and "2" when it does not. The 5.00 stored on
    // the invoice is sent in the first case alone; with city hall 2 the retention is flagged but
    // its value stays empty.
    const struct {
        int geraRetencao;
        int prefeitura;
        const char* retido;
        const char* valor;
    } casos[] = {{1, 4, "1", "5.00"}, {1, 2, "1", ""}, {0, 4, "2", ""}};
    for (const auto& c : casos) {
        // The branch flag is set on the session's object in memory, while the city hall is a table
        // value that the next fill reads.
        TSessao::getInstancia()->RetornaFilial()->SetGeraRetencaoISS(c.geraRetencao);
        banco.executar(QStringLiteral("UPDATE PARANFSE SET PREFEITURA = %1").arg(c.prefeitura));
        const TObjRPS rps = preenche();
        EXPECT_EQ(rps.GetIssRetido(), QLatin1String(c.retido)) << c.geraRetencao << " " << c.prefeitura;
        EXPECT_EQ(rps.GetValorIssRetido(), QLatin1String(c.valor)) << c.geraRetencao << " " << c.prefeitura;
    }
}

TEST_F(NFSeFormularios, OTomadorVemDoComplementoDaNotaSenaoDoCadastro)
{
    // Without recipient data: the customer register and its NF-e address.
    TObjRPS rps = preenche();
    EXPECT_EQ(rps.GetCNPJTomador(), QStringLiteral("12345678000199"));
    EXPECT_EQ(rps.GetRazaoSocialTomador(), QStringLiteral("CLIENTE DE TESTE"));
    EXPECT_EQ(rps.GetEnderecoTomador(), QStringLiteral("AV CADASTRO"));
    EXPECT_EQ(rps.GetNumeroTomador(), QStringLiteral("300"));
    EXPECT_EQ(rps.GetComplementoTomador(), QStringLiteral("SALA 2"));
    EXPECT_EQ(rps.GetBairroTomador(), QStringLiteral("JARDIM"));
    EXPECT_EQ(rps.GetCodigoMunicipioTomador(), QStringLiteral("3509502"));
    // The taker's telephone goes whole, area code included, whereas the provider's is split.
    EXPECT_EQ(rps.GetTelefoneTomador(), QStringLiteral("1933334444"));
    EXPECT_EQ(rps.GetEmailTomador(), QStringLiteral("c@x.com"));

    // The invoice's recipient data win; phone and e-mail stay the
    // customer's.
    banco.executar(QStringLiteral("INSERT INTO COMPLNF (CODEMPRESA, NUMNF, SERIE, NOME, CGCCPF, PESSOA_FJ, ENDERECO, "
                                  "NUMERONFE, BAIRRO, CODCIDADE, ESTADO, CEP) VALUES ('01', '00000007', 'U', "
                                  "'FULANO', '12345678901', 'F', 'RUA DA NOTA', '5', 'VILA', '00100', 'SP', '13030000')"));
    rps = preenche();
    // PESSOA_FJ 'F' sends the document to the CPF field, and the CNPJ must then be empty so that
    // the taker has one identity.
    EXPECT_EQ(rps.GetCPFTomador(), QStringLiteral("12345678901"));
    EXPECT_TRUE(rps.GetCNPJTomador().isEmpty());
    EXPECT_EQ(rps.GetRazaoSocialTomador(), QStringLiteral("FULANO"));
    EXPECT_EQ(rps.GetEnderecoTomador(), QStringLiteral("RUA DA NOTA"));
    EXPECT_EQ(rps.GetBairroTomador(), QStringLiteral("VILA"));
    EXPECT_EQ(rps.GetCEPTomador(), QStringLiteral("13030000"));
    EXPECT_EQ(rps.GetTelefoneTomador(), QStringLiteral("1933334444"));
}

TEST_F(NFSeFormularios, ComIntegracaoG2KAALinhaComDescontoMostraOValorBruto)
{
    banco.executar(QStringLiteral("UPDATE PARANFSE SET INTEGG2KA = 'S'"));
    // The second line is worth 2 x 20,00 = 40,00; a discount of 4 brings it to 36,00.
    banco.executar(QStringLiteral("UPDATE NFSAIDI SET TOTDESCITEM = 4, TOTALRATEADO = 36 WHERE ID_ITEM = 2"));
    const TObjRPS rps = preenche();
    EXPECT_THAT(rps.GetDiscriminacao().toStdString(), ::testing::HasSubstr("SERVICO 000002 - R$36,00"));
    // TOTALRATEADO still holds 36 here, so the 40,00 expected next has to come from quantity and
    // price.
    banco.executar(QStringLiteral("UPDATE NFSAIDI SET TOTDESCITEM = 0 WHERE ID_ITEM = 2"));
    EXPECT_THAT(preenche().GetDiscriminacao().toStdString(), ::testing::HasSubstr("SERVICO 000002 - R$40,00"));
}

TEST_F(NFSeFormularios, EmitidaANotaGuardaONumeroDaNFSe)
{
    // The hook writes the NFS-e number into the invoice, as a successful issue would leave it.
    servicos.aoProcessar = [this] { banco.executar(QStringLiteral("UPDATE NFSAIDC SET NUMERONFSE = '2026000000000123'")); };
    EXPECT_TRUE(TNFSeFormulariosFatura(*motor).FGeraNFSeNota(QStringLiteral("00000007")));
    // One RPS and no more must reach the service; the next line relies on that element being
    // there.
    ASSERT_EQ(servicos.rps.size(), 1u);
    EXPECT_EQ(servicos.rps[0]->NumNF, QStringLiteral("00000007"));
    EXPECT_THAT(cancelamentos, IsEmpty());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // A successful issue leaves the counter on the invoice's number.
    EXPECT_EQ(numnfa(), 7);
}

// A failed issue undoes the billing; the number goes back (only while the
// counter still holds it) and the text is shown, except for a wrong ISS
// rate, which shows the alert instead and keeps the number.
TEST_F(NFSeFormularios, AFalhaDaEmissaoCancelaOFaturamento)
{
    // From 7 the counter steps back to 6. From 8 a later invoice already took a number, so
    // stepping back would hand out 8 again and it stays. The rate error keeps 7, and a missing
    // connection behaves like a refusal with its own text.
    const struct {
        const char* falha;
        bool internet;
        int numnfaAntes;
        int numnfaDepois;
        bool alerta;
    } casos[] = {
        {"Lote recusado pela prefeitura", true, 7, 6, false},
        {"Lote recusado pela prefeitura", true, 8, 8, false},
        {"A alíquota de ISS referente ao código da atividade 0107 está errada", true, 7, 7, true},
        {"", false, 7, 6, false},
    };
    // The fixture lives through all the cases, so the recorded calls, alerts and dialogs are
    // emptied each time.
    for (const auto& c : casos) {
        const QString falha = QString::fromUtf8(c.falha);
        SCOPED_TRACE(falha.toStdString());
        servicos.falhaEmissao = falha;
        comInternet = c.internet;
        banco.executar(QStringLiteral("UPDATE NUMERNF SET NUMNFA = %1").arg(c.numnfaAntes));
        cancelamentos.clear();
        alerta.modos.clear();
        dialogos.limpar();
        TNFSeFormulariosFatura nfse(*motor);

        EXPECT_FALSE(nfse.FGeraNFSeNota(QStringLiteral("00000007")));
        EXPECT_TRUE(nfse.Cancelado());
        // The cancellation is requested exactly once, with the order type and number read from the
        // stored invoice and an empty reason.
        EXPECT_THAT(cancelamentos, ElementsAre(QStringLiteral("01|51|00000001|00000007|U||opcoes")));
        EXPECT_EQ(numnfa(), c.numnfaDepois);
        if (c.alerta) {
            EXPECT_THAT(alerta.modos, ElementsAre(QStringLiteral("DF")));
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        } else {
            EXPECT_THAT(alerta.modos, IsEmpty());
            const QString semInternet = QStringLiteral(
                "Não foi encontrada conexão com a internet.               \r"
                "Verifique as configurações de seus adaptadores de rede   \r"
                "e do seu provedor de internet.");
            // The service's refusal is shown word for word. The connection text must match down to
            // its padding and carriage returns.
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.internet ? falha : semInternet));
        }
    }
    // The first alert turned the change of the rate on: the next one is
    // shown in that mode.
    servicos.falhaEmissao = QStringLiteral("A alíquota de ISS referente ao código da atividade 0107 está errada");
    comInternet = true;
    alerta.modos.clear();
    EXPECT_FALSE(TNFSeFormulariosFatura(*motor).FGeraNFSeNota(QStringLiteral("00000007")));
    // A new object is used here and still gets "DT", so the mode outlives the object that showed
    // the first alert.
    EXPECT_THAT(alerta.modos, ElementsAre(QStringLiteral("DT")));
}

// The counter that cannot take the number back is told, with the
// database's reason, before the failure of the issue itself; the number
// stays taken.
TEST_F(NFSeFormularios, ANumeracaoQueNaoVoltaEAvisada)
{
    // The trigger makes the database refuse every UPDATE of the counter, which forces the return
    // of the number to fail while the rest of the undo goes on.
    banco.executar("CREATE EXCEPTION E_NUMERNF_TESTE 'contador em uso'");
    banco.executar("CREATE TRIGGER T_NUMERNF_TESTE FOR NUMERNF BEFORE UPDATE AS BEGIN "
                   "EXCEPTION E_NUMERNF_TESTE; END");
    servicos.falhaEmissao = QStringLiteral("Lote recusado pela prefeitura");

    EXPECT_FALSE(TNFSeFormulariosFatura(*motor).FGeraNFSeNota(QStringLiteral("00000007")));
    EXPECT_EQ(numnfa(), 7);
    ASSERT_EQ(dialogos.textos().size(), 2);
    // The database adds its own details around the exception text, so just the opening and the
    // reason are compared.
    EXPECT_THAT(dialogos.textos()[0].toStdString(),
                AllOf(StartsWith("Não foi possível devolver a numeração da NFS-e.\rMotivo: exception"),
                      HasSubstr("contador em uso")));
    EXPECT_EQ(dialogos.textos()[1], QStringLiteral("Lote recusado pela prefeitura"));
}

}  // namespace

}  // namespace teste_invoicing_issuing_run_nfse_formularios_fatura_test
