// Service taxes and retentions: each step called on service items of an
// invoicing sale prepared in memory, the engine's state set by hand, the
// service list, cities, branch and NFS-e settings in a real database.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfse.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "support/falha.h"
#include "support/filial_tributaria_teste.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>
#include <functional>

namespace teste_model_impostos_motor_imposto_bo_servicos_test {

namespace {

// Cities: the branch's, the federal district's (no ISS the customer does not
// withhold) and another with an IRRF rate of its own.
const QString kCidadeFilial = QStringLiteral("00001");
const QString kCidadeDF = QStringLiteral("00002");
const QString kOutraCidade = QStringLiteral("00003");

// Fixture with two sides that a case has to keep in step: rows in a real database, which the
// engine reads through its own connection, and a sale, customer and parameter objects held in
// memory. The base class supplies the database and the logged branch. SetUp leaves a company
// customer, not in Simples, that withholds ISS and PIS/COFINS and lives in the branch's city, so a
// case changes just the condition it is about.
class ImpostoServicos : public TesteFilialTributaria {
protected:
    // The base SetUp comes first because it provides banco. The cities are written before the
    // branch is pointed at one of them, and the connection is opened before novoMotor, which hands
    // its raw pointer to the engine. Two cities carry an IRRF rate of 0, so they fall back to the
    // default rate, while the third has 1.2.
    void SetUp() override
    {
        TesteFilialTributaria::SetUp();
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO, ALIQIRRF) "
                                      "VALUES ('00001', 'SAO PAULO', 'SP', '3550308', 0)"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO, ALIQIRRF) "
                                      "VALUES ('00002', 'BRASILIA', 'DF', '5300108', 0)"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO, ALIQIRRF) "
                                      "VALUES ('00003', 'RIO DE JANEIRO', 'RJ', '3304557', 1.2)"));
        filialNaCidade(kCidadeFilial);
        conexao = banco.novaConexao();
        novoMotor();

        // This branch object belongs to the sale and is separate from the FILIAIS row of the
        // logged branch. The ISS credit cases change the tax regime here, not in the table.
        auto filialDoPedido = std::make_shared<TFiliais>();
        filialDoPedido->SetCodempresa(QStringLiteral("01"));
        filialDoPedido->SetRegimetributario(QStringLiteral("N"));
        cliente = std::make_shared<TCliente>();
        cliente->SetCodcliente(QStringLiteral("C1"));
        cliente->SetPessoa_fj(QStringLiteral("J"));
        cliente->SetOptantesimples(QStringLiteral("N"));
        cliente->SetRetemiss(QStringLiteral("S"));
        cliente->SetRetempisconfis(QStringLiteral("S"));
        cliente->SetCodcidade(kCidadeFilial);
        venda.vCabecalho->SetFilial(filialDoPedido);
        venda.vCabecalho->SetCliente(cliente);
        venda.vCabecalho->SetCodempresa(QStringLiteral("01"));
    }
    // The engine holds a raw pointer to conexao, so it is destroyed here, before the base class
    // tears down its part and before the fixture's members go away.
    void TearDown() override
    {
        TImpostoBO::destruirInstancia();
        TesteFilialTributaria::TearDown();
    }

    // The logged branch "01" in that city.
    void filialNaCidade(const QString& CodCidade)
    {
        // The row must exist before its city can be updated, and the session's branch is set last,
        // once the row carries the wanted city. Calling this again moves the branch to another
        // city in the middle of a test.
        filial(QStringLiteral("SP"));
        banco.executar(QStringLiteral("UPDATE FILIAIS SET CODCIDADE = '%1' WHERE CODEMPRESA = '01'").arg(CodCidade));
        TSessao::get()->DefineFilial(QStringLiteral("01"));
    }

    // A new engine (nothing read yet) with a service operation, no NFS-e
    // settings and the parameters the cases change.
    void novoMotor()
    {
        // Destroying the old instance invalidates the previous bo and drops the parameters set on
        // it. A case must therefore call novoMotor first and adjust Cdoperc, Paranf, Paratlm or
        // Paranfse afterwards.
        TImpostoBO::destruirInstancia();
        bo = TImpostoBO::getInstancia(conexao.get(), QStringLiteral("01"));
        bo->Cdoperc = std::make_shared<TCdoperc>();
        bo->Cdoperc->SetTpoperacao(QStringLiteral("1"));
        bo->Cdoperc->SetDevcmp(QStringLiteral("N"));
        bo->Cdoperc->SetIsencaoiss(QStringLiteral("N"));
        bo->Paracad = std::make_unique<TParacad>();
        // The fallback ISS rate, reached when neither the service list nor the product gives one.
        // The IRRF default of 1.5 and the CSLL rate of 1 below likewise come back as expected
        // results in the rate tests.
        bo->Paracad->SetIsspadrao(5);
        bo->Paranf = std::make_unique<TParanf>();
        bo->Paratlm = std::make_unique<TParatlm>();
        bo->Paratlm->SetAliqirrf(1.5);
        bo->Paratlm->SetPerccsll(1);
        // The engine starts without NFS-e settings in memory. Cases that depend on them either
        // create the object themselves or write the table row with nfse().
        bo->Paranfse.reset();
    }

    // The branch issues NFS-e through that city hall.
    void nfse(int Prefeitura = 0)
    {
        // Matching on CODEMPRESA keeps one row for the branch, so a repeated call changes the city
        // hall instead of adding a second row.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE, PREFEITURA) "
                                      "VALUES ('01', '2', %1) MATCHING (CODEMPRESA)")
                           .arg(Prefeitura));
    }

    // The service list's row of product S1 in a municipality.
    void servicoNaLista(const QString& CodMunicipio, double Aliquota, const QString& Isento = QStringLiteral("N"))
    {
        // Two rows are needed: this one holds the rate and the exemption of an activity in a
        // municipality, and the one below ties product S1 to that activity. They meet through
        // municipality, activity A1 and list code 7.02. An exempt row gives a rate of 0 even if
        // Aliquota is 3.
        banco.executar(QStringLiteral("INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, "
                                      "CODIGOLISTASERVICO, ALIQUOTAISS, ISENTO) VALUES ('%1', 'A1', '7.02', %2, '%3')")
                           .arg(CodMunicipio)
                           .arg(Aliquota)
                           .arg(Isento));
        banco.executar(QStringLiteral("INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODIGOATIVIDADE, CODMUNICIPIO, "
                                      "CODIGOLISTASERVICO) VALUES ('S1', 'A1', '%1', '7.02')")
                           .arg(CodMunicipio));
    }

    // A service item (product S1) of the sale.
    TItem& servico(double Quantidade, double Preco, double AliqissProduto = 0, const char* Tipoprod = "S")
    {
        // Each call adds a further item to the sale, so items pile up within a test. The item
        // points back to the sale, which is how the engine reaches the customer and the branch
        // from an item alone. The returned reference is the object held in the list: what the
        // engine writes through the sale can be read through it.
        auto produto = std::make_shared<TProduto>();
        produto->SetCodprod(QStringLiteral("S1"));
        produto->SetTipoprod(QLatin1String(Tipoprod));
        produto->SetAliqiss(AliqissProduto);
        auto i = std::make_shared<TItem>();
        i->SetProduto(produto);
        i->SetVenda(&venda);
        i->SetQuantidade(Quantidade);
        i->SetPrecoVenda(Preco);
        venda.vItens->Adiciona(i);
        return *i;
    }
    static TImposto& imp(TItem& Item) { return *Item.GetImpostos(); }

    std::unique_ptr<TSQLConnection> conexao;
    // Not owned. It is replaced by novoMotor, and the lambdas in the case tables capture this
    // instead of bo so that they reach the engine current when they run.
    TImpostoBO* bo = nullptr;
    TVendaNF venda;
    std::shared_ptr<TCliente> cliente;
};

// ---- rates ---------------------------------------------------------------------

TEST_F(ImpostoServicos, AliquotaDeISSPelaPrimeiraRegraQueSeAplica)
{
    // The two -1 values differ from 0: a list rate of 0 writes a row whose rate is zero, and a
    // city hall option of 0 creates the settings object with that option.
    struct Caso {
        const char* nome;
        const char* isencao;
        const char* retemiss;
        const char* somenteRetido;
        bool filialNoDF;
        int aliqIssPrefeitura;  // -1: the branch has no NFS-e settings
        bool usaNFSe;
        double lista;  // -1: no row of the service list
        const char* isento;
        double aliqProduto;
        double esperada;
    };
    // The rows follow the order of precedence. List rate 3, product rate 2 and default 5 are
    // distinct, so the result shows which source answered. City hall option 1 gives 0 even to a
    // customer that withholds, option 2 gives 0 just to one that does not, and option 0 goes on to
    // the list. In the federal district row with a withholding customer the answer is 2, because
    // the list row is for municipality 3550308 and the branch is then in 5300108.
    const Caso casos[] = {
        {"operação isenta", "S", "S", "N", false, -1, true, 3, "N", 2, 0},
        {"ISS só destacado quando retido", "N", "N", "S", false, -1, true, 3, "N", 2, 0},
        {"filial no DF, cliente que não retém", "N", "N", "N", true, -1, true, 3, "N", 2, 0},
        {"filial no DF, cliente que retém: a escolha de sempre", "N", "S", "N", true, -1, true, 3, "N", 2, 2},
        {"prefeitura sem alíquota", "N", "S", "N", false, 1, true, 3, "N", 2, 0},
        {"prefeitura sem alíquota ao cliente que não retém", "N", "N", "N", false, 2, true, 3, "N", 2, 0},
        {"prefeitura sem alíquota, cliente que retém", "N", "S", "N", false, 2, true, 3, "N", 2, 3},
        {"alíquota da lista", "N", "S", "N", false, 0, true, 3, "N", 2, 3},
        {"serviço isento na lista", "N", "S", "N", false, -1, true, 3, "S", 2, 0},
        {"fora da lista: a do produto", "N", "S", "N", false, -1, true, -1, "N", 2, 2},
        {"lista com zero: a do produto", "N", "S", "N", false, -1, true, 0, "N", 2, 2},
        {"sem alíquota no produto: a padrão", "N", "S", "N", false, -1, true, -1, "N", 0, 5},
        {"sem NFS-e a lista não conta", "N", "S", "N", false, -1, false, 3, "N", 2, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so rows left by the previous case would answer for this
        // one. The "fora da lista" cases in particular depend on the list being empty.
        banco.executar(QStringLiteral("DELETE FROM LISTASERVICOSNFSE"));
        banco.executar(QStringLiteral("DELETE FROM SERVICO_CODATIVIDADE"));
        banco.executar(QStringLiteral("DELETE FROM PARANFSE"));
        filialNaCidade(c.filialNoDF ? kCidadeDF : kCidadeFilial);
        if (c.lista >= 0)
            servicoNaLista(QStringLiteral("3550308"), c.lista, QLatin1String(c.isento));
        if (c.usaNFSe)
            nfse();
        // The engine is renewed once the tables and the branch's city are in place, and before the
        // in-memory parameters are set, since renewing it replaces them.
        novoMotor();
        bo->Cdoperc->SetIsencaoiss(QLatin1String(c.isencao));
        bo->Paranf->SetDestacaisssomenteretido(QLatin1String(c.somenteRetido));
        if (c.aliqIssPrefeitura >= 0) {
            bo->Paranfse = std::make_unique<TParanfse>();
            bo->Paranfse->SetALIQISSPREFEITURA(c.aliqIssPrefeitura);
        }
        cliente->SetRetemiss(QLatin1String(c.retemiss));
        EXPECT_DOUBLE_EQ(bo->RetornaAliquotaISS(servico(1, 100, c.aliqProduto)), c.esperada);
    }
}

// The city whose list applies is the one where the item's service is rendered, else the sale's
// NFS-e municipality, else the branch's. The two list rows have different rates, 3 and 2, so the
// rate tells which city was used.
TEST_F(ImpostoServicos, CidadeDoServicoParaAListaDeServicos)
{
    nfse();
    servicoNaLista(QStringLiteral("3550308"), 3);  // the branch's city
    servicoNaLista(QStringLiteral("3304557"), 2);  // the other city

    TItem& naFilial = servico(1, 100);
    EXPECT_DOUBLE_EQ(bo->RetornaAliquotaISS(naFilial), 3);

    TItem& prestadoNoutra = servico(1, 100);
    prestadoNoutra.SetCodCidadeServPrest(kOutraCidade);
    EXPECT_DOUBLE_EQ(bo->RetornaAliquotaISS(prestadoNoutra), 2);

    // A new engine, so that nothing read for the earlier lookups can answer now. The same item
    // that gave 3 from the branch's city must give 2 once the sale names another municipality.
    novoMotor();
    auto municipio = std::make_shared<TMunicipionfse>();
    municipio->SetCodcidade(kOutraCidade);
    venda.SetMunicipioNFSe(municipio);
    EXPECT_DOUBLE_EQ(bo->RetornaAliquotaISS(naFilial), 2);

    // Product S2 has no row in the list. The lookup reports that as -1, which keeps "not listed"
    // apart from a listed rate of 0.
    EXPECT_DOUBLE_EQ(bo->RetornaAliquotaISSListaServico(QStringLiteral("S2"), QStringLiteral("01"), {}), -1);
}

// The credit rate depends on the NFS-e settings, the regime of the sale's branch and the kind of
// customer. The five configured rates run from 1 to 5 without repeats, so the expected number
// identifies the setting that was chosen.
TEST_F(ImpostoServicos, AliquotaDeCreditoDeISS)
{
    struct Caso {
        const char* nome;
        const char* integg2ka;
        int prefeitura;
        const char* gerar;
        const char* regimeFilial;
        const char* regimeEspecial;
        const char* tipocliente;
        const char* pessoa;
        const char* optante;
        double esperada;
    };
    // The first three rows each break one condition for having a credit at all: no file
    // integration, city hall 1 and credit generation on. After that a branch in Simples with
    // special regime 6 comes first, giving 5 although the customer is also type 8 and a person.
    // Type 8 then comes before the person test, giving 4 and not 1. A company in Simples gets 3 if
    // it is type 1 or 2, otherwise the ordinary company rate of 2.
    const Caso casos[] = {
        {"integração por arquivo", "S", 1, "S", "N", "", "3", "J", "N", 0},
        {"outra prefeitura", "N", 2, "S", "N", "", "3", "J", "N", 0},
        {"sem crédito", "N", 1, "N", "N", "", "3", "J", "N", 0},
        {"ME/EPP no Simples", "N", 1, "S", "S", "6", "8", "F", "S", 5},
        {"Simples sem regime especial", "N", 1, "S", "S", "1", "3", "J", "N", 2},
        {"tipo 8", "N", 1, "S", "N", "", "8", "F", "N", 4},
        {"pessoa física", "N", 1, "S", "N", "", "3", "F", "N", 1},
        {"jurídica no Simples, tipo 1", "N", 1, "S", "N", "", "1", "J", "S", 3},
        {"jurídica no Simples, tipo 2", "N", 1, "S", "N", "", "2", "J", "S", 3},
        {"jurídica no Simples, outro tipo", "N", 1, "S", "N", "", "3", "J", "S", 2},
        {"jurídica", "N", 1, "S", "N", "", "3", "J", "N", 2},
    };
    nfse();
    TItem& item = servico(1, 100);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novoMotor();
        // The settings are built anew for each case because novoMotor has just cleared them. All
        // the fields that choose the rate are set, so no case leans on a default.
        bo->Paranfse = std::make_unique<TParanfse>();
        bo->Paranfse->SetIntegg2ka(QLatin1String(c.integg2ka));
        bo->Paranfse->SetPrefeitura(c.prefeitura);
        bo->Paranfse->SetGerarcreditoiss(QLatin1String(c.gerar));
        bo->Paranfse->SetRegimeespecialtributacao(QLatin1String(c.regimeEspecial));
        bo->Paranfse->SetAliqcreditoisspf(1);
        bo->Paranfse->SetAliqcreditoisspj(2);
        bo->Paranfse->SetAliqcreditoisssn(3);
        bo->Paranfse->SetAliqcreditoissce(4);
        bo->Paranfse->SetAliqcreditoissmeepp(5);
        venda.vCabecalho->GetFilial()->SetRegimetributario(QLatin1String(c.regimeFilial));
        cliente->SetTipocliente(QLatin1String(c.tipocliente));
        cliente->SetPessoa_fj(QLatin1String(c.pessoa));
        cliente->SetOptantesimples(QLatin1String(c.optante));
        EXPECT_DOUBLE_EQ(bo->RetornaAliquotaCreditoISS(item), c.esperada);
    }
}

// One engine and one item serve the whole table and only the customer changes. The rate must
// therefore follow the customer on each call: a city rate found for one case may not be carried
// over to the next.
TEST_F(ImpostoServicos, AliquotaDeIRRFDoClienteDaCidadeOuPadrao)
{
    struct Caso {
        const char* nome;
        const char* pessoa;
        const char* optante;
        double aliqCliente;
        QString cidade;
        double esperada;
    };
    // A person or a customer in Simples gets 0 even with a rate of 2 on the customer and 1.2 on
    // the city. Otherwise the customer's rate wins, then the city's. A city rate of 0 and a city
    // that is not registered both lead to the default of 1.5.
    const Caso casos[] = {
        {"pessoa física", "F", "N", 2, kOutraCidade, 0},
        {"cliente no Simples", "J", "S", 2, kOutraCidade, 0},
        {"a do cliente", "J", "N", 2, kOutraCidade, 2},
        {"a da cidade", "J", "N", 0, kOutraCidade, 1.2},
        {"a padrão", "J", "N", 0, kCidadeFilial, 1.5},
        {"cidade que não existe: a padrão", "J", "N", 0, QStringLiteral("99999"), 1.5},
    };
    TItem& item = servico(1, 100);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        cliente->SetPessoa_fj(QLatin1String(c.pessoa));
        cliente->SetOptantesimples(QLatin1String(c.optante));
        cliente->SetAliqIRRF(c.aliqCliente);
        cliente->SetCodcidade(c.cidade);
        EXPECT_DOUBLE_EQ(bo->RetornaAliquotaIRRF(item), c.esperada);
    }
}

TEST_F(ImpostoServicos, FalhaAoLerAAliquotaDaCidadeEErro)
{
    // A city register that cannot be read is not a city without a rate.
    banco.executar(QStringLiteral("ALTER TABLE CIDADES DROP CODSIAFI"));
    // The customer has no IRRF rate of its own here, so the lookup goes on to the city. Falling
    // back to the default of 1.5 would hide the broken read, so an error is expected instead. Its
    // text is compared up to the first line break, and the detail after that is left open.
    cliente->SetCodcidade(kOutraCidade);
    EXPECT_TRUE(falha([&] { bo->RetornaAliquotaIRRF(servico(1, 100)); })
                    .startsWith(QStringLiteral("Erro ao buscar Aliq IRRF da Cidade.\r")));
}

TEST_F(ImpostoServicos, AliquotaDeCSLL)
{
    struct Caso {
        const char* nome;
        double aliqPis, aliqCofins;
        const char* tpoperacao;
        const char* optante;
        const char* retem;
        const char* tipoprod;
        double esperada;
    };
    // The conditions must hold together: operation type 1, 3 or 4, a PIS or COFINS rate on the
    // item, a customer outside Simples that withholds, and a service product. One of the two
    // contributions is enough, as the rows with 0 and 3 and with 0.65 and 0 show. From the fourth
    // row on, each row breaks a single condition.
    const Caso casos[] = {
        {"serviço retido", 0.65, 3, "1", "N", "S", "S", 1},
        {"revenda", 0, 3, "3", "N", "S", "S", 1},
        {"revenda e serviço", 0.65, 0, "4", "N", "S", "S", 1},
        {"venda não retém", 0.65, 3, "2", "N", "S", "S", 0},
        {"sem PIS nem COFINS", 0, 0, "1", "N", "S", "S", 0},
        {"cliente no Simples", 0.65, 3, "1", "S", "S", "S", 0},
        {"cliente que não retém", 0.65, 3, "1", "N", "N", "S", 0},
        {"mercadoria", 0.65, 3, "1", "N", "S", "P", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TItem& item = servico(1, 100, 0, c.tipoprod);
        // The CSLL rate is decided from the PIS and COFINS rates already on the item, so those
        // have to be filled in before it is asked for.
        imp(item).GetPIS()->SetAliquota(c.aliqPis);
        imp(item).GetCOFINS()->SetAliquota(c.aliqCofins);
        bo->Cdoperc->SetTpoperacao(QLatin1String(c.tpoperacao));
        cliente->SetOptantesimples(QLatin1String(c.optante));
        cliente->SetRetempisconfis(QLatin1String(c.retem));
        EXPECT_DOUBLE_EQ(bo->RetornaAliquotaCSLL(item), c.esperada);
    }
}

// ---- values ----------------------------------------------------------------------

// The figures of the service taxes: each case prepares one service item,
// runs one step and reads the base and value of the tax it wrote.
TEST_F(ImpostoServicos, ValoresDosServicosERetencoes)
{
    using Tributo = std::function<std::pair<double, double>(TItem&)>;
    const Tributo iss = [](TItem& i) { return std::pair{imp(i).GetISS()->GetBase(), imp(i).GetISS()->GetValor()}; };
    const Tributo irrf = [](TItem& i) { return std::pair{imp(i).GetIRRF()->GetBase(), imp(i).GetIRRF()->GetValor()}; };
    const Tributo csll = [](TItem& i) { return std::pair{imp(i).GetCSLL()->GetBase(), imp(i).GetCSLL()->GetValor()}; };
    const Tributo inss = [](TItem& i) { return std::pair{imp(i).GetINSS()->GetBase(), imp(i).GetINSS()->GetValor()}; };
    const Tributo pis = [](TItem& i) { return std::pair{imp(i).GetPIS()->GetBase(), imp(i).GetPIS()->GetValor()}; };
    const Tributo cofins = [](TItem& i) {
        return std::pair{imp(i).GetCOFINS()->GetBase(), imp(i).GetCOFINS()->GetValor()};
    };
    // Truncation takes both settings: the operation must be a purchase return and must have the
    // option on. They last until novoMotor replaces Cdoperc.
    auto devolucaoTruncada = [this] {
        bo->Cdoperc->SetDevcmp(QStringLiteral("S"));
        bo->Cdoperc->SetTruncaValoresDevCompra(1);
    };
    // The ABNT rule needs the option in the NFS-e settings and a sale with TipoNota 1. Passing 0
    // keeps the option on and shows that it then has no effect.
    auto abnt = [this](uint8_t TipoNota) {
        bo->Paranfse = std::make_unique<TParanfse>();
        bo->Paranfse->SetUSAARREDONDAMENTOABNT(true);
        venda.TipoNota = TipoNota;
    };
    struct Caso {
        const char* nome;
        double quantidade, preco, aliquota;
        std::function<void(TItem&)> prepara;
        void (TImpostoBO::*passo)(TItem&);
        Tributo tributo;
        double base, valor;
    };
    // Base is quantity times price less deductions and apportioned discount, and value is the rate
    // over it. With the deduction, 4 x 50 - 20 = 180 and 5% of it is 9. For 33.33 at 5% the raw
    // value is 1.6665, which rounds to 1.67 and truncates to 1.66. For 42.50 it is 2.125, a tie:
    // 2.12 by the ABNT rule, which goes to the even digit, and 2.13 by ordinary rounding.
    const Caso casos[] = {
        {"ISS com dedução de 20,00", 4, 50, 5,
         [](TItem& i) {
             imp(i).GetISS()->SetAliquota(5);
             imp(i).GetISS()->SetVlrDeducaoBase(20);
         },
         &TImpostoBO::CalcularISS, iss, 180, 9},
        {"ISS sobre o desconto do cabeçalho", 1, 100, 5,
         [](TItem& i) {
             imp(i).GetISS()->SetAliquota(5);
             i.SetDescontoRateado(10);
         },
         &TImpostoBO::CalcularISS, iss, 90, 4.5},
        {"ISS na prefeitura 7: base sem valor", 4, 50, 5,
         [this](TItem& i) {
             // The city hall is written to the table while bo->Paranfse stays empty. It has to be
             // there before the step runs, and for this one the base of 200 is kept while the
             // value becomes 0.
             nfse(7);
             imp(i).GetISS()->SetAliquota(5);
         },
         &TImpostoBO::CalcularISS, iss, 200, 0},
        {"ISS sem alíquota apaga a base e o valor anteriores", 4, 50, 0,
         [](TItem& i) {
             // Old figures are planted to show that a missing rate clears them. A recalculated
             // item must not keep the tax of an earlier run.
             imp(i).GetISS()->SetBase(200);
             imp(i).GetISS()->SetValor(10);
         },
         &TImpostoBO::CalcularISS, iss, 0, 0},
        {"ISS arredondado", 1, 33.33, 5, [](TItem& i) { imp(i).GetISS()->SetAliquota(5); }, &TImpostoBO::CalcularISS,
         iss, 33.33, 1.67},
        {"ISS truncado na devolução de compra", 1, 33.33, 5,
         [&](TItem& i) {
             devolucaoTruncada();
             imp(i).GetISS()->SetAliquota(5);
         },
         &TImpostoBO::CalcularISS, iss, 33.33, 1.66},
        {"ISS da NFS-e pela regra ABNT", 1, 42.5, 5,
         [&](TItem& i) {
             abnt(1);
             imp(i).GetISS()->SetAliquota(5);
         },
         &TImpostoBO::CalcularISS, iss, 42.5, 2.12},
        {"ABNT só na NFS-e", 1, 42.5, 5,
         [&](TItem& i) {
             abnt(0);
             imp(i).GetISS()->SetAliquota(5);
         },
         &TImpostoBO::CalcularISS, iss, 42.5, 2.13},
        {"IRRF de 1,5% sobre 600,00", 1, 600, 1.5, [](TItem& i) { imp(i).GetIRRF()->SetAliquota(1.5); },
         &TImpostoBO::CalcularIRRF, irrf, 600, 9},
        {"IRRF abaixo do mínimo", 1, 600, 1.5,
         [this](TItem& i) {
             // 1.5% of 600 is 9, below the minimum of 10, so base and value are both dropped. The
             // next case sets the minimum to exactly 9 and the tax stays: the comparison is
             // strict.
             bo->Paratlm->SetVlrminimoirrf(10);
             imp(i).GetIRRF()->SetAliquota(1.5);
         },
         &TImpostoBO::CalcularIRRF, irrf, 0, 0},
        {"IRRF igual ao mínimo fica", 1, 600, 1.5,
         [this](TItem& i) {
             bo->Paratlm->SetVlrminimoirrf(9);
             imp(i).GetIRRF()->SetAliquota(1.5);
         },
         &TImpostoBO::CalcularIRRF, irrf, 600, 9},
        {"IRRF de pessoa física não muda", 1, 600, 1.5,
         [this](TItem& i) {
             // For a person the step leaves the item as it found it. The planted 1 and 2 survive,
             // unlike the case below the minimum, where base and value are set to 0.
             cliente->SetPessoa_fj(QStringLiteral("F"));
             imp(i).GetIRRF()->SetAliquota(1.5);
             imp(i).GetIRRF()->SetBase(1);
             imp(i).GetIRRF()->SetValor(2);
         },
         &TImpostoBO::CalcularIRRF, irrf, 1, 2},
        {"CSLL de 1% retida", 1, 600, 1, [](TItem& i) { imp(i).GetCSLL()->SetAliquota(1); },
         &TImpostoBO::CalcularCSLL, csll, 600, 6},
        {"CSLL em venda não retida", 1, 600, 1,
         [this](TItem& i) {
             bo->Cdoperc->SetTpoperacao(QStringLiteral("2"));
             imp(i).GetCSLL()->SetAliquota(1);
         },
         &TImpostoBO::CalcularCSLL, csll, 0, 0},
        {"CSLL em operação sem PIS/COFINS", 1, 600, 1,
         [this](TItem& i) {
             bo->Cdoperc->SetNaogerapiscofins(1);
             imp(i).GetCSLL()->SetAliquota(1);
         },
         &TImpostoBO::CalcularCSLL, csll, 0, 0},
        {"INSS de 11% sem mínimo", 1, 1000, 11, [](TItem& i) { imp(i).GetINSS()->SetAliquota(11); },
         &TImpostoBO::CalcularINSS, inss, 1000, 110},
        {"PIS de serviço", 1, 1000, 0.65, [](TItem& i) { imp(i).GetPIS()->SetAliquota(0.65); },
         &TImpostoBO::CalcularPISServico, pis, 1000, 6.5},
        {"PIS de serviço em venda não retida", 1, 1000, 0.65,
         [this](TItem& i) {
             bo->Cdoperc->SetTpoperacao(QStringLiteral("2"));
             imp(i).GetPIS()->SetAliquota(0.65);
         },
         &TImpostoBO::CalcularPISServico, pis, 0, 0},
        {"COFINS de serviço", 1, 1000, 3, [](TItem& i) { imp(i).GetCOFINS()->SetAliquota(3); },
         &TImpostoBO::CalcularCOFINSServico, cofins, 1000, 30},
        {"COFINS de cliente no Simples", 1, 1000, 3,
         [this](TItem& i) {
             // COFINS is 0 for a customer in Simples unless the installation option tested further
             // down turns it on.
             cliente->SetOptantesimples(QStringLiteral("S"));
             imp(i).GetCOFINS()->SetAliquota(3);
         },
         &TImpostoBO::CalcularCOFINSServico, cofins, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The city hall 7 case writes a settings row, which would otherwise reach the cases after
        // it.
        banco.executar(QStringLiteral("DELETE FROM PARANFSE"));
        novoMotor();
        // The engine is new but the customer and the sale are shared by the whole table. What a
        // case may have changed on them is put back before its own preparation runs, and prepara
        // comes after novoMotor because it alters the engine's parameters.
        cliente->SetPessoa_fj(QStringLiteral("J"));
        cliente->SetOptantesimples(QStringLiteral("N"));
        venda.TipoNota = 0;
        TItem& item = servico(c.quantidade, c.preco);
        c.prepara(item);
        // Not bo->*c.passo: GCC 12's vptr check miscompiles a call through a
        // member function pointer on a member of a polymorphic object, which
        // then reads the fixture from a slot only the virtual branch wrote.
        std::invoke(c.passo, *bo, item);
        const auto [base, valor] = c.tributo(item);
        EXPECT_DOUBLE_EQ(base, c.base);
        EXPECT_DOUBLE_EQ(valor, c.valor);
    }
}

// Without a rate, the steps must overwrite whatever the item carried: CST 01 becomes 49 and the
// planted PIS value of 5 becomes 0. The CST is replaced even though the operation is not one of
// the withholding types.
TEST_F(ImpostoServicos, ContribuicaoSemAliquotaFicaComCST49)
{
    bo->Cdoperc->SetTpoperacao(QStringLiteral("9"));  // an entry
    TItem& item = servico(1, 100);
    imp(item).GetPIS()->SetCST(QStringLiteral("01"));
    imp(item).GetPIS()->SetValor(5);
    imp(item).GetCOFINS()->SetCST(QStringLiteral("01"));
    bo->CalcularPISServico(item);
    bo->CalcularCOFINSServico(item);
    for (TContribuicao* c : {static_cast<TContribuicao*>(imp(item).GetPIS()),
                             static_cast<TContribuicao*>(imp(item).GetCOFINS())}) {
        EXPECT_EQ(c->GetCST(), QLatin1String("49"));
        EXPECT_DOUBLE_EQ(c->GetBase(), 0);
        EXPECT_DOUBLE_EQ(c->GetValor(), 0);
    }
}

// The installation file turns on COFINS for services to customers in Simples, which is otherwise
// 0. The engine was created in SetUp, before this file was written, so the option cannot have been
// fixed at its creation.
TEST_F(ImpostoServicos, CofinsDeClienteNoSimplesPelaOpcaoDaInstalacao)
{
    PastaProgramaTemporaria pasta;
    pasta.escrever(QStringLiteral("MovantaInstalacao.ini"),
                   QStringLiteral("[Instalacao]\nCofinsServicoClienteSimples=S\n"));
    cliente->SetOptantesimples(QStringLiteral("S"));
    // The same conditions that give an ISS of 2.12 on 42.50 are set up on purpose, to show that
    // COFINS ignores them.
    venda.TipoNota = 1;
    bo->Paranfse = std::make_unique<TParanfse>();
    bo->Paranfse->SetUSAARREDONDAMENTOABNT(true);
    TItem& item = servico(1, 42.5);
    imp(item).GetCOFINS()->SetAliquota(5);  // 2.125: rounded up, never by the ABNT rule
    bo->CalcularCOFINSServico(item);
    EXPECT_DOUBLE_EQ(imp(item).GetCOFINS()->GetBase(), 42.5);
    EXPECT_DOUBLE_EQ(imp(item).GetCOFINS()->GetValor(), 2.13);
}

// The credit is taken from the ISS base and value already on the item, so in a real run it comes
// after the ISS step. Here both are set by hand.
TEST_F(ImpostoServicos, CreditoDeISSSobreOValorOuABase)
{
    struct Caso {
        const char* nome;
        const char* optante;
        bool truncar;
        double esperado;
    };
    const Caso casos[] = {
        {"sobre o valor", "N", false, 0.37},     // 2% of 18.33 = 0.3666
        {"cliente no Simples: sobre a base", "S", false, 7.33},  // 2% of 366.6 = 7.332
        {"devolução de compra truncada", "N", true, 0.36},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The engine is the same for the three cases, so both truncation settings are written each
        // time, including when they are off.
        bo->Cdoperc->SetDevcmp(QLatin1String(c.truncar ? "S" : "N"));
        bo->Cdoperc->SetTruncaValoresDevCompra(c.truncar ? 1 : 0);
        cliente->SetOptantesimples(QLatin1String(c.optante));
        TItem& item = servico(1, 366.6);
        imp(item).GetISS()->SetBase(366.6);
        imp(item).GetISS()->SetValor(18.33);
        imp(item).GetISS()->SetAliqCredito(2);
        bo->CalcularCreditoISS(item);
        EXPECT_DOUBLE_EQ(imp(item).GetISS()->GetValorCredito(), c.esperado);
    }
    // Without a credit rate the step returns leaving the earlier credit of 3 in place. This
    // differs from the ISS step, which clears its figures when the rate is missing.
    TItem& semCredito = servico(1, 100);
    imp(semCredito).GetISS()->SetValorCredito(3);
    bo->CalcularCreditoISS(semCredito);
    EXPECT_DOUBLE_EQ(imp(semCredito).GetISS()->GetValorCredito(), 3);
}

// Three service items withholding 9.99 in all, a cancelled one that would
// lift the total over the minimum, and a goods item the rule leaves alone.
TEST_F(ImpostoServicos, MinimoDeRetencaoDoDocumentoSemItensCancelados)
{
    // Builds an item as the earlier steps would leave it, with the three contributions already
    // calculated. The minimum check works on these stored values and does not need the steps to
    // run first.
    auto retencao = [this](double Pis, double Cofins, double Csll, const char* Tipoprod = "S") -> TItem& {
        TItem& i = servico(1, 100, 0, Tipoprod);
        imp(i).GetPIS()->SetCST(QStringLiteral("01"));
        imp(i).GetPIS()->SetAliquota(0.65);
        imp(i).GetPIS()->SetValor(Pis);
        imp(i).GetPIS()->SetBase(100);
        imp(i).GetPIS()->SetST(true);
        imp(i).GetCOFINS()->SetCST(QStringLiteral("01"));
        imp(i).GetCOFINS()->SetAliquota(3);
        imp(i).GetCOFINS()->SetValor(Cofins);
        imp(i).GetCSLL()->SetAliquota(1);
        imp(i).GetCSLL()->SetValor(Csll);
        return i;
    };
    // The counted items withhold 3 x (1.00 + 2.00 + 0.33) = 9.99. A minimum of 9.99 is met and
    // everything stays, while 10.00 is not and the retentions are cleared. The cancelled item's 30
    // would bring the total to 39.99, and the goods item's 9.25 to 19.24, so counting either would
    // show up as a failure at 10.00.
    for (const double minimo : {9.99, 10.0}) {
        SCOPED_TRACE(minimo);
        // A fresh list for each pass, because the items of the pass before would add to the total.
        // References taken from the old list must not be used after this.
        venda.vItens = std::make_shared<TColItens>(&venda);
        TItem& a = retencao(1.00, 2.00, 0.33);
        retencao(1.00, 2.00, 0.33);
        retencao(1.00, 2.00, 0.33);
        retencao(10, 10, 10).SetStatus(pedidos::tsCancelado);
        TItem& mercadoria = retencao(1.65, 7.6, 0, "P");
        bo->Paratlm->SetVlrminpiscofins(minimo);

        const bool abaixo = minimo > 9.99;
        // The check both reports and acts: it returns true when the document falls short and has
        // by then changed the items. The expectations below depend on this call having run.
        EXPECT_EQ(bo->VerificaMinimoRetencaoPisCofins(venda), abaixo);
        EXPECT_EQ(imp(a).GetPIS()->GetCST(), QLatin1String(abaixo ? "49" : "01"));
        EXPECT_DOUBLE_EQ(imp(a).GetPIS()->GetValor(), abaixo ? 0 : 1);
        EXPECT_DOUBLE_EQ(imp(a).GetPIS()->GetBase(), abaixo ? 0 : 100);
        EXPECT_EQ(imp(a).GetPIS()->GetST(), !abaixo);
        EXPECT_DOUBLE_EQ(imp(a).GetCOFINS()->GetAliquota(), abaixo ? 0 : 3);
        EXPECT_DOUBLE_EQ(imp(a).GetCSLL()->GetValor(), abaixo ? 0 : 0.33);
        EXPECT_DOUBLE_EQ(venda.GetTotalRetencaoPisCofins(), abaixo ? 0 : 9.99);
        EXPECT_DOUBLE_EQ(imp(mercadoria).GetPIS()->GetValor(), 1.65);
    }
    // A customer that does not withhold is left out of the rule, so the answer is false even with
    // a minimum of 1000.
    cliente->SetRetempisconfis(QStringLiteral("N"));
    bo->Paratlm->SetVlrminpiscofins(1000);
    EXPECT_FALSE(bo->VerificaMinimoRetencaoPisCofins(venda));
}

// The figures of one service document after every service step: the
// invoice's totals of ISS and retentions.
TEST_F(ImpostoServicos, TotaisDeUmDocumentoDeServicos)
{
    bo->Paratlm->SetVlrminimoirrf(10);
    // The ISS step goes before the credit, which uses its base and value. The minimum for PIS,
    // COFINS and CSLL is not part of this sequence, since it needs the sum over the document and
    // is checked once after both items are done.
    auto calcular = [this](TItem& i) {
        bo->CalcularISS(i);
        bo->CalcularCreditoISS(i);
        bo->CalcularIRRF(i);
        bo->CalcularCSLL(i);
        bo->CalcularINSS(i);
        bo->CalcularPISServico(i);
        bo->CalcularCOFINSServico(i);
    };
    TItem& grande = servico(4, 150);  // 600.00: IRRF 9.00, below the minimum
    TItem& maior = servico(1, 1000);  // IRRF 15.00
    for (TItem* i : {&grande, &maior}) {
        imp(*i).GetISS()->SetAliquota(5);
        imp(*i).GetIRRF()->SetAliquota(1.5);
        imp(*i).GetCSLL()->SetAliquota(1);
        imp(*i).GetPIS()->SetAliquota(0.65);
        imp(*i).GetCOFINS()->SetAliquota(3);
        calcular(*i);
    }
    bo->VerificaMinimoRetencaoPisCofins(venda);
    // Bases 600 + 1000, and 5% of them is 30 + 50. The IRRF total counts just the second item,
    // because the minimum of 10 is applied per item: 9 is dropped and 15 stays.
    EXPECT_DOUBLE_EQ(venda.GetTotalBaseISS(), 1600);
    EXPECT_DOUBLE_EQ(venda.GetTotalISS(), 80);
    EXPECT_DOUBLE_EQ(venda.GetTotalIRRF(), 15);
    // Falling below the minimum also clears the rate on the item, not just the base and the value.
    EXPECT_DOUBLE_EQ(imp(grande).GetIRRF()->GetAliquota(), 0);
    EXPECT_DOUBLE_EQ(venda.GetTotalCSLL(), 16);
    EXPECT_DOUBLE_EQ(venda.GetTotalPISRetido(), 3.9 + 6.5);
    EXPECT_DOUBLE_EQ(venda.GetTotalCOFINSRetido(), 18 + 30);
    // CSLL 6 + 10, PIS 3.90 + 6.50 and COFINS 18 + 30 come to 74.40. This total covers the three
    // contributions and leaves IRRF out.
    EXPECT_DOUBLE_EQ(venda.GetTotalRetencaoPisCofins(), 16 + 10.4 + 48);
}

// Errors come out with a prefix naming the step and then the reason, so the full text is compared.
// The first item has lost its sale and with it the way to the customer.
TEST_F(ImpostoServicos, FalhasLevamOPrefixoDoPasso)
{
    TItem& semVenda = servico(1, 100);
    semVenda.SetVenda(nullptr);
    imp(semVenda).GetIRRF()->SetAliquota(1.5);
    EXPECT_EQ(falha([&] { bo->CalcularIRRF(semVenda); }),
              QStringLiteral("Ocorreu um erro ao realizar o cálculo de IRRF:\rMotivo: "
                             "O cliente da venda não foi informado."));
    // The item still has no sale, yet the message is about the operation type: that is checked
    // before the customer is needed.
    bo->Cdoperc.reset();
    EXPECT_EQ(falha([&] { bo->RetornaAliquotaISS(semVenda); }),
              QStringLiteral("Ocorreu um erro ao retornar alíquota de ISS:\rMotivo: "
                             "O tipo de operação da venda não foi carregado."));
}

}  // namespace

}  // namespace teste_model_impostos_motor_imposto_bo_servicos_test
