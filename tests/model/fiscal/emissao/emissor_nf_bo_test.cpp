// The invoice issuer: the kind of note of a sale, the invoice rows it
// writes from the sale, the one-transaction save with its rollback, and the
// hand-off to the NF-e send.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/conexao/transacoes.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/log/log.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/complementos/complnfe.h"
#include "model/fiscal/contabil/contabil_bo.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/emissao/execucao_emissao.h"
#include "model/fiscal/pdv/nfe_cupom.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "servicos_emissao_falsos.h"
#include "support/dialogos_roteirizados.h"
#include "support/venda_impostos_teste.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_emissao_emissor_nf_bo_test {

namespace {

using vendaImpostos::ProdutoImpostos;

// Runs the issuer against a real test database. The base class builds a sale from the cenario
// settings, the helpers here add the stored order and the invoice's own data, and the tests call
// the issuer and read the written rows back with SQL. Tests adjust cenario before building the
// sale.
class EmissorNF : public TesteVendaImpostos {
protected:
    // The scenario is changed after the base set-up has run. Operation columns are given as SQL
    // text, so the value carries its own quotes.
    void SetUp() override
    {
        TesteVendaImpostos::SetUp();
        cenario.operacao = {{QStringLiteral("TPOPERACAO"), QStringLiteral("'A'")}};
    }
    // The issuer and the accounting object are singletons and would otherwise keep this test's
    // connection and form for the next one. They go before the base class releases its own
    // objects.
    void liberar() override
    {
        TEmissorNFBO::destruirInstancia();
        TContabilBO::destruirInstancia();
        LiberarLog();
        TesteVendaImpostos::liberar();
    }

    TSQLConnection* cn() { return TConexao::get()->GetConexao(); }
    // No form is passed here; the accounting tests call getInstancia themselves to supply one.
    TEmissorNFBO* emissor() { return TEmissorNFBO::getInstancia(cn(), QStringLiteral("01"), nullptr); }
    QVariant valor(const QString& Sql) { return banco.valor(Sql); }
    // A table name cannot be a bound parameter, so it is placed in the SQL text; callers pass
    // literals.
    int linhas(const char* Tabela)
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(Tabela))).toInt();
    }

    // Invoice 00000123 series "1" of order 55/00000001 (stored, not yet
    // billed), one item per product.
    std::unique_ptr<TVendaNF> vendaDaNota(const QList<ProdutoImpostos>& Produtos)
    {
        auto v = venda(Produtos);
        // The order starts with FATURADO 'N' so that a test can see the save turn it into 'S', or
        // a rollback leave it alone. Each call inserts the same order number, so a test that calls
        // this twice must delete the row in between.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "FATURADO) VALUES ('01', '55', '00000001', '00000001', '%1', 'N')")
                           .arg(cenario.codoper));
        v->Numnf = QStringLiteral("00000123");
        v->Serie = QStringLiteral("1");
        v->DtEmissao = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
        v->HoraEmissao = QStringLiteral("10:30:00");
        // The total is taken from the items just built. A test that changes prices or discounts
        // afterwards has to adjust it itself.
        v->TotalNF = v->vItens->RetornaTotal();
        return v;
    }
    // The lines are worth 100, 50 x 2 = 100 and 10 x 3 = 30, which gives the invoice total of 230
    // that the tests expect. The first product keeps its default values.
    static QList<ProdutoImpostos> tresProdutos()
    {
        ProdutoImpostos a;
        ProdutoImpostos b;
        b.codigo = QStringLiteral("000002");
        b.preco = 50;
        b.quantidade = 2;
        ProdutoImpostos c;
        c.codigo = QStringLiteral("000003");
        c.preco = 10;
        c.quantidade = 3;
        return {a, b, c};
    }
    // The satellites a goods invoice carries: transport, recipient and
    // NF-e complements, two orders billed together and one coupon.
    static void satelites(TVendaNF& V)
    {
        // Each satellite repeats the invoice key, so number and series must already be set on the
        // sale when this runs.
        TTranspnf& t = *V.GetTranspnf();
        t.SetCodempresa(QStringLiteral("01"));
        t.SetNumnf(V.Numnf);
        t.SetSerie(V.Serie);
        t.SetQtdvolumes(4);
        TComplnf& c = *V.GetComplnf();
        c.SetCodempresa(QStringLiteral("01"));
        c.SetNumnf(V.Numnf);
        c.SetSerie(V.Serie);
        c.SetNome(QStringLiteral("ENTREGA"));
        TComplnfe& e = *V.GetComplnfe();
        e.SetCodempresa(QStringLiteral("01"));
        e.SetNumnf(V.Numnf);
        e.SetSerie(V.Serie);
        // Filling this list makes the sale one of several orders, which changes how the save
        // treats a missing order. Order 00000002 has no PEDIDOC row at all.
        V.Pedidos = std::make_shared<TColPedidoc>();
        for (const char* codigo : {"00000001", "00000002"}) {
            auto p = std::make_unique<TPedidoc>();
            p->SetCodempresa(QStringLiteral("01"));
            p->SetTipopedido(QStringLiteral("55"));
            p->SetCodpedido(QLatin1String(codigo));
            V.Pedidos->Add(std::move(p));
        }
        V.Cupons = std::make_shared<TColNFeCupom>();
        auto cupom = std::make_unique<TNFeCupom>();
        // The order kind is not set here, yet the stored NFECUPOM row is expected to hold "56".
        cupom->SetCodpedido(QStringLiteral("05000123"));
        cupom->SetCodempresapedido(QStringLiteral("01"));
        V.Cupons->Add(std::move(cupom));
    }
};

// The form that started the billing, whose data sets are gone when the
// accounting asks for them.
class FormularioSemDados : public QObject, public IFonteDadosContabil {
public:
    // Throwing here makes the accounting fail as soon as it asks this source to move to the
    // invoice, before a field is read.
    void PosicionaNota(const QString&, const QString&, const QString&) override
    {
        throw Exception(QStringLiteral("Conexão perdida"));
    }
    QVariant ValorCampo(const QString&, const QString&) override { return {}; }
};

}  // namespace

TEST_F(EmissorNF, TipoDaNotaPelaOperacaoDocumentosDaFilialEItens)
{
    filial(QStringLiteral("SP"));
    struct Caso {
        const char* tpoperacao;
        int complementoImportacao;
        bool nfe;
        bool nfse;
        const char* itens;  // "P", "S" or "PS"
        bool semDocumento;
        int tipoAntes;
        int esperado;
    };
    // The last column is the note kind expected. Kind "1" products give 1 with NFS-e and 0 without
    // it; services alone without NFS-e give 4. A mix under kind "4" gives 2 either way. "D" gives
    // 6 with the import complement and 3 without. A branch with no NF-e, or a sale marked as
    // having no document, gives 4.
    const Caso casos[] = {
        {"1", 0, true, true, "P", false, 0, 1},
        {"1", 0, true, false, "P", false, 0, 0},
        {"1", 0, true, false, "S", false, 0, 4},
        {"4", 0, true, false, "PS", false, 0, 2},
        {"4", 0, true, true, "PS", false, 0, 2},
        {"4", 0, true, true, "S", false, 0, 1},
        {"2", 0, true, true, "P", false, 9, 0},
        {"C", 0, true, false, "P", false, 0, 3},
        {"D", 1, true, false, "P", false, 0, 6},
        {"D", 0, true, false, "P", false, 0, 3},
        {"A", 0, false, false, "P", false, 0, 4},
        {"2", 0, true, true, "P", true, 0, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 NF-e %3 NFS-e %4 %5 sem %6")
                         .arg(QLatin1String(c.tpoperacao))
                         .arg(c.complementoImportacao)
                         .arg(c.nfe)
                         .arg(c.nfse)
                         .arg(QLatin1String(c.itens))
                         .arg(c.semDocumento)
                         .toStdString());
        // The one operation row is rewritten for each case, so no case inherits the kind or the
        // complement flag of the one before.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CDOPERC (CODOPER, TPOPERACAO, NOTACOMPLEMENTOIMPORTACAO) "
                                      "VALUES ('700', '%1', %2) MATCHING (CODOPER)")
                           .arg(QLatin1String(c.tpoperacao))
                           .arg(c.complementoImportacao));
        // The two documents are switched off differently: NF-e by a NULL environment in an
        // existing row, NFS-e by having no row.
        banco.executar(QStringLiteral("UPDATE PARANFE SET TIPOAMBIENTE = %1 WHERE CODEMPRESA = '01'")
                           .arg(c.nfe ? QStringLiteral("'2'") : QStringLiteral("NULL")));
        banco.executar(QStringLiteral("DELETE FROM PARANFSE"));
        if (c.nfse)
            banco.executar(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2')"));

        TVendaNF v;
        v.vCabecalho->SetCodoper(QStringLiteral("700"));
        // Each letter becomes one item, so "PS" builds a product and a service; a letter other
        // than 'S' is stored as product type "R".
        for (const QChar tipo : QString::fromLatin1(c.itens)) {
            auto produto = std::make_shared<TProduto>();
            produto->SetTipoprod(tipo == QLatin1Char('S') ? QStringLiteral("S") : QStringLiteral("R"));
            auto item = std::make_shared<TItem>();
            item->SetProduto(produto);
            v.vItens->Adiciona(item);
        }
        // Seeding the kind shows that it is overwritten: the case that starts at 9 must end at 0.
        v.TipoNota = static_cast<uint8_t>(c.tipoAntes);
        emissor()->DefineTipoNota(v, c.semDocumento);
        EXPECT_EQ(v.TipoNota, c.esperado);
    }
}

TEST_F(EmissorNF, MisturaDeItens)
{
    TVendaNF v;
    // Starting from "X" proves that an empty sale clears the result instead of leaving the
    // caller's text.
    QString tipo = QStringLiteral("X");
    emissor()->RetornaTipoItens(v, tipo);
    EXPECT_EQ(tipo, QString());
    // The service comes first and appears twice, yet the answer is "PS": each kind is reported
    // once, products first, and type "R" counts as a product.
    for (const char* t : {"S", "R", "S"}) {
        auto produto = std::make_shared<TProduto>();
        produto->SetTipoprod(QLatin1String(t));
        auto item = std::make_shared<TItem>();
        item->SetProduto(produto);
        v.vItens->Adiciona(item);
    }
    emissor()->RetornaTipoItens(v, tipo);
    EXPECT_EQ(tipo, QStringLiteral("PS"));
}

TEST_F(EmissorNF, NotaDeTresItensGravaTodasAsLinhasNumaTransacao)
{
    auto v = vendaDaNota(tresProdutos());
    satelites(*v);
    // The second line alone carries ICMS, 18% of its 100, so the header's TOTALICM must come out
    // at 18 as well.
    v->vItens->GetItem(1)->GetImpostos()->GetICMS()->SetAliquota(18);
    v->vItens->GetItem(1)->GetImpostos()->GetICMS()->SetValor(18);

    emissor()->GravaNota(*v);

    EXPECT_FALSE(cn()->InTransaction());
    EXPECT_EQ(valor("SELECT FATURADO FROM PEDIDOC WHERE CODPEDIDO = '00000001'").toString(), QStringLiteral("S"));
    // Joining the columns checks four of them at once: not cancelled, customer 00000001, operation
    // 500 and the multi-series flag 1.
    EXPECT_EQ(valor("SELECT CANCELADO || '/' || CODCLIENTE || '/' || CODOPER || '/' || FLAGMULTISERIES FROM NFSAIDC "
                    "WHERE CODEMPRESA = '01' AND NUMNF = '00000123' AND SERIE = '1'")
                  .toString(),
              QStringLiteral("N/00000001/500/1"));
    EXPECT_DOUBLE_EQ(valor("SELECT TOTALNF FROM NFSAIDC").toDouble(), 230);
    EXPECT_DOUBLE_EQ(valor("SELECT TOTALICM FROM NFSAIDC").toDouble(), 18);
    EXPECT_EQ(linhas("NFSAIDI"), 3);
    // The ordered subquery fixes the sequence, so the text shows that item ids follow the order of
    // the products.
    EXPECT_EQ(valor("SELECT LIST(CODPROD || ':' || ID_ITEM || ':' || CODGRADE, ',') FROM "
                    "(SELECT CODPROD, ID_ITEM, CODGRADE FROM NFSAIDI ORDER BY ID_ITEM)")
                  .toString(),
              QStringLiteral("000001:1:0000,000002:2:0000,000003:3:0000"));
    EXPECT_DOUBLE_EQ(valor("SELECT VLRICMS FROM NFSAIDI WHERE ID_ITEM = 2").toDouble(), 18);
    // The share is stored as a fraction despite the column's name: a line of 100 in an invoice of
    // 230 gives about 0.4348.
    EXPECT_DOUBLE_EQ(valor("SELECT PERCRATEIOITEM FROM NFSAIDI WHERE ID_ITEM = 2").toDouble(), 100.0 / 230);
    EXPECT_EQ(linhas("TRANSPNF"), 1);
    EXPECT_EQ(linhas("COMPLNF"), 1);
    EXPECT_EQ(linhas("COMPLNFE"), 1);
    EXPECT_EQ(linhas("NFEPEDI"), 2);
    // The text splits into kind 56, coupon order 05000123 and invoice 00000123.
    EXPECT_EQ(valor("SELECT TIPOPEDIDO || CODPEDIDO || NUMNF FROM NFECUPOM").toString(),
              QStringLiteral("560500012300000123"));
}

TEST_F(EmissorNF, FalhaNosItensNaoDeixaNenhumaLinhaNemAsDoChamador)
{
    auto v = vendaDaNota(tresProdutos());
    satelites(*v);
    // The third item repeats the first one's key: its insert fails.
    v->vItens->GetItem(2)->SetProduto(v->vItens->GetItem(0)->GetProduto());
    v->vItens->GetItem(2)->SetIdItem(1);
    // The billing form began transaction 1 and wrote a row of its own.
    PIniciaTransacao(cn(), 1);
    // The query uses the issuer's connection, so the caller's row and the invoice rows belong to
    // the same transaction.
    TSQLQuery doChamador(cn());
    doChamador.SQL() << QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000099', 'DO CHAMADOR')");
    doChamador.ExecSQL();

    try {
        emissor()->GravaNota(*v);
        FAIL() << "a nota foi gravada";
    } catch (const Exception& e) {
        // Just the start of the message is compared, since the reason after it comes from the
        // database error.
        EXPECT_TRUE(MensagemDe(e).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TNfsaidiDao.\rMotivo: ")))
            << MensagemDe(e).toStdString();
    }
    // The caller opened transaction 1 and ends it with the same number once the issuer's exception
    // has reached it.
    PCancelaTransacao(cn(), 1);

    EXPECT_FALSE(cn()->InTransaction());
    EXPECT_EQ(valor("SELECT FATURADO FROM PEDIDOC WHERE CODPEDIDO = '00000001'").toString(), QStringLiteral("N"));
    // Every table that a full save fills is checked, so a satellite row written outside the
    // transaction would show up here.
    for (const char* tabela : {"NFSAIDC", "NFSAIDI", "TRANSPNF", "COMPLNF", "COMPLNFE", "NFEPEDI", "NFECUPOM"})
        EXPECT_EQ(linhas(tabela), 0) << tabela;
    // The caller's own insert must be gone too, because it shared the transaction.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE = '00000099'").toInt(), 0);
}

TEST_F(EmissorNF, PedidoQueNaoExisteMaisFalhaASalvoNotaDeVariosPedidos)
{
    auto v = vendaDaNota(tresProdutos());
    // The sale still names order 00000001, but the row to be marked as billed is gone. With no
    // order list on the sale, that fails the save and no invoice header remains.
    banco.executar("DELETE FROM PEDIDOC");
    try {
        emissor()->GravaNota(*v);
        FAIL() << "a nota foi gravada";
    } catch (const Exception& e) {
        EXPECT_EQ(MensagemDe(e), QStringLiteral("Não foi possível atualizar os dados do Pedido: \r"
                                                "Não foi possível atualizar os dados do Pedido.\r"
                                                "Pedido não foi encotrado."));
    }
    EXPECT_EQ(linhas("NFSAIDC"), 0);

    // With the order list filled, the same missing row is tolerated. The second save also shows
    // that the failed one left nothing that blocks the invoice number.
    satelites(*v);
    emissor()->GravaNota(*v);
    EXPECT_EQ(linhas("NFSAIDC"), 1);
}

TEST_F(EmissorNF, LinhasDaNotaConformeOFreteOTipoEOCliente)
{
    // Freight paid by a third party ("3"), an import complement note, a
    // contributor of kind "0" and items without their own id.
    cenario.tipoCliente = QStringLiteral("0");
    auto v = vendaDaNota(tresProdutos());
    TPedidoc& cab = *v->vCabecalho;
    // Freight of 25 under type "3" is expected in FRETEAUTONOMO, leaving FRETE at 0.
    cab.SetTipofrete(QStringLiteral("3"));
    cab.SetFrete(25);
    v->FretePorConta = QStringLiteral("2");
    cab.GetCliente()->SetContribuinteICMS(1);
    v->TipoNota = 6;
    // An id of 0 leaves the numbering to the save, which must give 1, 2 and 3. The freight and
    // destination ICMS amounts are set to nonzero values so that their absence from the stored
    // rows means something.
    for (const auto& item : v->vItens->Itens()) {
        item->SetIdItem(0);
        item->SetFreteRateado(5);
        item->GetImpostos()->GetICMS()->SetVlrIcmsUfDest(3);
        item->GetImpostos()->GetICMS()->SetAliqIcmsUfDest(17);
    }

    emissor()->GravaNota(*v);

    EXPECT_DOUBLE_EQ(valor("SELECT FRETE FROM NFSAIDC").toDouble(), 0);
    EXPECT_DOUBLE_EQ(valor("SELECT FRETEAUTONOMO FROM NFSAIDC").toDouble(), 25);
    EXPECT_EQ(valor("SELECT FRETEPORCONTA FROM NFSAIDC").toString(), QStringLiteral("2"));
    // The three items hold 3 each, so a plain sum would store 9 here.
    EXPECT_DOUBLE_EQ(valor("SELECT TOTALICMSUFDEST FROM NFSAIDC").toDouble(), 0);
    EXPECT_EQ(valor("SELECT LIST(ID_ITEM, ',') FROM (SELECT ID_ITEM FROM NFSAIDI ORDER BY ID_ITEM)").toString(),
              QStringLiteral("1,2,3"));
    // The inputs are not negative, so amounts cannot cancel out. Copied freight alone would add
    // 15, and the rates would add 51.
    EXPECT_EQ(valor("SELECT SUM(PRECOUNIT) + SUM(VLRRATEIOFRETE) + SUM(VLRICMSUFDEST) + SUM(ALIQICMSUFDEST) "
                    "FROM NFSAIDI")
                  .toDouble(),
              0);
}

TEST_F(EmissorNF, NotaDeServicoSemTotalDeServicosRateiaPeloProprioTotal)
{
    ProdutoImpostos servico;
    servico.tipo = QStringLiteral("S");
    servico.preco = 80;
    auto v = vendaDaNota({servico});
    v->TipoNota = 1;
    // The header discount takes the whole service total.
    v->vItens->GetItem(0)->SetDescontoRateado(80);
    // A zero service total leaves nothing to divide by. The expected share is then 80, the line's
    // own amount before the discount, and not a fraction as on a goods invoice.
    v->TotalNFSe = 0;

    emissor()->GravaNotaServico(*v);

    EXPECT_DOUBLE_EQ(valor("SELECT PERCRATEIOITEM FROM NFSAIDI").toDouble(), 80);
    EXPECT_EQ(linhas("NFSAIDC"), 1);
    EXPECT_EQ(valor("SELECT FATURADO FROM PEDIDOC").toString(), QStringLiteral("S"));
}

// Inside a billing run the issue takes the run's commit point once, after
// the save and before the invoice leaves for the send.
TEST_F(EmissorNF, EmitirNotaNaExecucaoConfirmaAntesDoEnvio)
{
    filial(QStringLiteral("SP"));
    // Setting the environment turns NF-e on for the branch, so the invoice is one that goes to the
    // send.
    banco.executar("UPDATE PARANFE SET TIPOAMBIENTE = '2' WHERE CODEMPRESA = '01'");
    struct Execucao : IExecucaoEmissao {
        void PontoDeConfirmacao() override { ++confirmacoes; }
        int confirmacoes = 0;
    } execucao;
    // Notes how many confirmations had happened when the send was called. The initial -1 tells a
    // send that never ran from one that ran before the commit point.
    struct Envio : IEnvioNFe {
        explicit Envio(const Execucao& E) : execucao(E) {}
        TRetornoEnvioNFe EnviaNFe(const TEnvioNFe&) override
        {
            confirmacoesNoEnvio = execucao.confirmacoes;
            return {};
        }
        const Execucao& execucao;
        int confirmacoesNoEnvio = -1;
    } envio(execucao);
    const Registro<IEnvioNFe>::Substituicao registro(&envio);
    auto v = vendaDaNota(tresProdutos());
    // Starting at true shows that the issuer resets the flag when the send answers with its
    // default reply.
    bool contingencia = true;
    EXPECT_TRUE(emissor()->EmitirNota(*v, 0, contingencia, QString(), &execucao));
    EXPECT_FALSE(contingencia);
    // One confirmation at the time of the send and still one at the end means that it came before
    // the send and was not repeated.
    EXPECT_EQ(envio.confirmacoesNoEnvio, 1);
    EXPECT_EQ(execucao.confirmacoes, 1);
}

TEST_F(EmissorNF, EmitirNotaEntregaANFeAoEnvioEFalhaSemEnvioRegistrado)
{
    filial(QStringLiteral("SP"));
    banco.executar("UPDATE PARANFE SET TIPOAMBIENTE = '2' WHERE CODEMPRESA = '01'");
    {
        auto v = vendaDaNota(tresProdutos());
        bool contingencia = false;
        try {
            // Nothing is registered for the send, so the hand-off itself throws. By then the note
            // kind has been set to 0 and the invoice has been saved.
            emissor()->EmitirNota(*v, 1, contingencia, QStringLiteral("X"));
            FAIL() << "emitida sem envio";
        } catch (const Exception& e) {
            EXPECT_EQ(MensagemDe(e), QStringLiteral("Rotina não implementada!"));
        }
        EXPECT_EQ(v->TipoNota, 0);
    }
    // The first issue marked the order as billed although its send failed; the second invoice uses
    // the same order, so the flag is put back.
    banco.executar("UPDATE PEDIDOC SET FATURADO = 'N'");

    ServicosEmissaoFalsos servicos;
    // This exact spelling is the reply that the test expects to be read as contingency, giving a
    // false result with the flag set.
    servicos.resposta = QStringLiteral("Contigencia");
    TVendaNF v;
    v.vCabecalho->SetCodempresa(QStringLiteral("01"));
    v.vCabecalho->SetTipopedido(QStringLiteral("55"));
    v.vCabecalho->SetCodpedido(QStringLiteral("00000001"));
    v.vCabecalho->SetCodoper(cenario.codoper);
    v.Numnf = QStringLiteral("00000124");
    v.Serie = QStringLiteral("1");
    // Set to 1 so that the later check for 0 proves that issuing clears it.
    v.GetComplnfe()->Setnfsubstituidasvc(1);
    bool contingencia = false;
    EXPECT_FALSE(emissor()->EmitirNota(v, 2, contingencia, QStringLiteral("ENVIO")));
    EXPECT_TRUE(contingencia);
    EXPECT_EQ(v.GetComplnfe()->Getnfsubstituidasvc(), 0);
    // The size is an ASSERT because the next lines index the first send. They check that the
    // option and the text reach it unchanged.
    ASSERT_EQ(servicos.envios.size(), 1u);
    EXPECT_EQ(servicos.envios[0].NumNF, QStringLiteral("00000124"));
    EXPECT_EQ(servicos.envios[0].Opcao, 2);
    EXPECT_EQ(servicos.envios[0].Texto, QStringLiteral("ENVIO"));
    EXPECT_TRUE(servicos.cancelamentos.empty());
    // Two headers remain: 00000123 from the issue whose send was missing, and 00000124 from this
    // one.
    EXPECT_EQ(linhas("NFSAIDC"), 2);
}

TEST_F(EmissorNF, FalhaNaContabilizacaoDeixaANotaGravada)
{
    // The accounting flag must be in the scenario before the sale is built from it. The two
    // INTCONTABIL rows below give operation 500 an entry to post.
    cenario.operacao.append({QStringLiteral("GERACTB"), QStringLiteral("'S'")});
    auto v = vendaDaNota(tresProdutos());
    banco.executar("INSERT INTO INTCONTABILC (CODEMPRESA, CODOPER, TPCONTABPOSTERIOR) VALUES ('01', '500', '1')");
    banco.executar("INSERT INTO INTCONTABILI (CODEMPRESA, CODOPER, DEBITO, CREDITO, FORMULA) "
                   "VALUES ('01', '500', 'D', 'C', '1')");
    FormularioSemDados formulario;

    try {
        // The issuer is obtained with the failing form, because the accounting reads its data
        // through it.
        TEmissorNFBO::getInstancia(cn(), QStringLiteral("01"), &formulario)->GravaNota(*v);
        FAIL() << "a contabilização não falhou";
    } catch (const Exception& e) {
        EXPECT_EQ(MensagemDe(e), QStringLiteral("Conexão perdida"));
    }

    // The failure surfaces to the caller, but the invoice had been committed by then: header,
    // items and the billed flag stay, and no accounting entry is left.
    EXPECT_FALSE(cn()->InTransaction());
    EXPECT_EQ(linhas("NFSAIDC"), 1);
    EXPECT_EQ(linhas("NFSAIDI"), 3);
    EXPECT_EQ(valor("SELECT FATURADO FROM PEDIDOC").toString(), QStringLiteral("S"));
    EXPECT_EQ(linhas("LANCCTB"), 0);
}

// A billing run that lends its own rows is where the formulas read, in
// place of the starting form's; once it is gone the form's serves again.
TEST_F(EmissorNF, FonteDaExecucaoRegistradaValeSobreADoFormulario)
{
    cenario.operacao.append({QStringLiteral("GERACTB"), QStringLiteral("'S'")});
    auto v = vendaDaNota(tresProdutos());
    banco.executar("INSERT INTO INTCONTABILC (CODEMPRESA, CODOPER, TPCONTABPOSTERIOR) VALUES ('01', '500', '1')");
    // The formula names a table and a field, so posting needs a data source that can supply the
    // order's kind.
    banco.executar("INSERT INTO INTCONTABILI (CODEMPRESA, CODOPER, DEBITO, CREDITO, FORMULA) "
                   "VALUES ('01', '500', 'D', 'C', 'TAB_PEDIDOC.TIPOPEDIDO')");
    FormularioSemDados formulario;
    // The same issuer serves both saves, so the change of source comes from the registration and
    // not from a new instance.
    TEmissorNFBO* e = TEmissorNFBO::getInstancia(cn(), QStringLiteral("01"), &formulario);
    {
        TFonteDadosNota daExecucao(cn(), true);
        const Registro<IFonteDadosContabil>::Substituicao registro(&daExecucao);
        // The form throws as soon as it is asked to move to the invoice, so a save without an
        // exception shows that the registered source was read instead.
        EXPECT_NO_THROW(e->GravaNota(*v));
        EXPECT_EQ(daExecucao.ValorCampo(QStringLiteral("PEDIDOC"), QStringLiteral("TIPOPEDIDO")).toString(),
                  v->vCabecalho->GetTipopedido());
        EXPECT_EQ(daExecucao.ValorCampo(QStringLiteral("NFSAIDC"), QStringLiteral("NUMNF")).toString(), v->Numnf);
        // A table outside the billing rows gives an invalid value, not an error.
        EXPECT_FALSE(daExecucao.ValorCampo(QStringLiteral("CLIENTE"), QStringLiteral("NOME")).isValid());
    }
    // The first save's rows are removed so that the exception expected next cannot come from a
    // repeated invoice key. With the registration gone, the form is asked again.
    banco.executar("DELETE FROM NFSAIDI");
    banco.executar("DELETE FROM NFSAIDC");
    EXPECT_THROW(e->GravaNota(*v), Exception);
}

TEST_F(EmissorNF, DavImportadoSoEMarcadoFaturadoComOParametroDaFilial)
{
    // Each run needs its own invoice number, and the order is deleted at the end because the next
    // run inserts it again.
    const auto faturar = [this](const char* Numnf) {
        auto v = vendaDaNota(tresProdutos());
        v->Numnf = QLatin1String(Numnf);
        TPedidoc& cab = *v->vCabecalho;
        cab.SetTipopedidoimportado(QStringLiteral("55"));
        cab.SetCodpedidoimportado(QStringLiteral("00000077"));
        cab.SetCodEmpresaImportado(QStringLiteral("01"));
        emissor()->GravaNota(*v);
        banco.executar("DELETE FROM PEDIDOC WHERE CODPEDIDO = '00000001'");
    };
    // The user is set so that the USUARIO column of the imported order can be checked.
    TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, FATURADOPELANF) "
                   "VALUES ('01', '55', '00000077', 'N', 0)");

    faturar("00000201");
    EXPECT_EQ(valor("SELECT FATURADO FROM PEDIDOC WHERE CODPEDIDO = '00000077'").toString(), QStringLiteral("N"));

    // This row is the one difference between the two runs: without it the imported order stays at
    // 'N', with it the order is marked.
    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   "VALUES ('01', 'FATURADAVIMPORTARNF', 'I', 1)");
    faturar("00000202");
    // The joined text reads as billed 'S', billed by the invoice 1 and user ADMIN.
    EXPECT_EQ(valor("SELECT FATURADO || FATURADOPELANF || USUARIO FROM PEDIDOC WHERE CODPEDIDO = '00000077'").toString(),
              QStringLiteral("S1ADMIN"));
    // The billing date follows the sale's issue date of 10 March 2026, not the day the test runs.
    EXPECT_EQ(valor("SELECT DATAFATURA FROM PEDIDOC WHERE CODPEDIDO = '00000077'").toDateTime().date(),
              QDate(2026, 3, 10));
}

}  // namespace teste_model_fiscal_emissao_emissor_nf_bo_test
