/*
 * Tests the DAV import of the invoice entry form against a test database, with the search dialog
 * and the order selections replaced by in-memory fakes. The fixture puts both fakes in the static
 * registry and takes them out again at teardown. The selection tests run PImportaDAV and then read
 * the pending origin back from the import object; the others call the header filling or the origin
 * check directly, with no DAV chosen. The engine holds its own copy of the operation row, so a
 * test that changes CDOPERC has to reload that copy before calling the import.
 */
#include "invoicing/entryform/header/gravacao_cabecalho_fixture.h"

#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/documents/pedidos_selecionados.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "params/faturamento/cdoperc.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_imports_importacao_dav_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The DAV search hands over the DAV 00000888 of branch "01"; its check
// refuses when a reason is given.
class DialogosDavFalsos : public IDialogosDigEmNf {
public:
    // Ignores both search arguments and builds a new sale on every call, so one case cannot alter
    // the sale seen by the next.
    std::shared_ptr<TVenda> PesquisaImportacaoDAV(const QString&, const QString&) override
    {
        auto venda = std::make_shared<TVenda>();
        // A header is created only when the sale's constructor left none; the setters below need
        // one.
        if (!venda->vCabecalho)
            venda->vCabecalho = std::make_shared<TPedidoc>();
        venda->vCabecalho->SetCodempresa(QStringLiteral("01"));
        venda->vCabecalho->SetTipopedido(QStringLiteral("55"));
        venda->vCabecalho->SetCodpedido(QStringLiteral("00000888"));
        return venda;
    }
    bool ValidaDocumentoDAV(TVenda&, QString& Motivo) override
    {
        // The reason is written on acceptance too, which clears whatever text the caller had in
        // it.
        Motivo = motivo;
        return motivo.isEmpty();
    }
    // Empty means the check accepts the DAV; any other text refuses it and becomes part of the
    // warning.
    QString motivo;
};

// The selections of the several-orders billing, in memory.
class SelecaoFalsa : public IPedidosSelecionados {
public:
    // Does nothing, so registrados keeps its entries until a test clears it.
    void LimpaPedidosSelecionados(const QString&) override {}
    bool PedidoSelecionadoOutroUsuario(const QString& Usuario, const QString&, const QString&,
                                       const QString& CodPedido) override
    {
        // True needs a holder, a holder other than the asking user, and the code the fake search
        // hands over. With an empty donoDoPedido the DAV is free for everyone.
        return !donoDoPedido.isEmpty() && donoDoPedido != Usuario && CodPedido == QLatin1String("00000888");
    }
    void RegistraPedidoSelecionado(const QString& Usuario, const QString& CodEmpresa, const QString& TipoPedido,
                                   const QString& CodPedido) override
    {
        // An entry reads as user, colon, then branch, type and code run together, ending in
        // "015500000888" for the fake DAV.
        registrados << Usuario + QLatin1Char(':') + CodEmpresa + TipoPedido + CodPedido;
    }
    QString donoDoPedido;
    QStringList registrados;
};

class ImportacaoDav : public GravacaoCabecalhoTeste {
protected:
    void SetUp() override
    {
        // The base goes first because the lines below use the engine and the connection it
        // prepares.
        GravacaoCabecalhoTeste::SetUp();
        Registro<IDialogosDigEmNf>::registrar(&dialogosDav);
        Registro<IPedidosSelecionados>::registrar(&selecao);
        // Operation 007 must already be in the test database, since the result of the lookup is
        // dereferenced at once.
        motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("007"));
    }
    void TearDown() override
    {
        // The registry was given the addresses of this fixture's members, so they are withdrawn
        // before the members are destroyed.
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        Registro<IPedidosSelecionados>::registrar(nullptr);
        GravacaoCabecalhoTeste::TearDown();
    }
    TImportacaoDigEmNf& importacao() { return motor->Importacao(); }

    // Separate from the inherited dialogos, from which the tests read the message texts shown to
    // the clerk.
    DialogosDavFalsos dialogosDav;
    SelecaoFalsa selecao;
};

// A chosen DAV is left pending for the activation and registered for the
// clerk; one another clerk holds, or one its check refuses, leaves
// nothing pending and registers nothing.
TEST_F(ImportacaoDav, SelecaoDoDav)
{
    // dono is the user holding the DAV and motivo the reason its check gives; pendente tells
    // whether an origin and its sale should remain afterwards.
    struct Caso {
        const char* nome;
        const char* dono;
        const char* motivo;
        bool pendente;
        QStringList avisos;
    };
    const Caso casos[] = {
        {"livre", "", "", true, {}},
        {"de outro usuario", "MARIA", "", false,
         {QStringLiteral("O DAV/Pré-venda selecionado já foi importado por outro usuário.\rO DAV/Pré-venda não "
                         "poderá ser importado.")}},
        {"recusado", "", "Vencido", false,
         {QStringLiteral("A importação do pedido \"00000888\" não será realizada.\r\nVencido")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        selecao.donoDoPedido = QString::fromLatin1(c.dono);
        selecao.registrados.clear();
        dialogosDav.motivo = QString::fromLatin1(c.motivo);
        // Drops the code left by the previous case; otherwise the "00000888" of the accepted case
        // could pass for a result of the refused ones.
        motor->Importacao().DefinirCodPedidoImp({});
        // Starts as true so that the false expected after an accepted DAV proves that the import
        // reset it.
        importacao().DefinirImportacaoPreVendaPendente(true);
        dialogos.limpar();
        importacao().PImportaDAV();
        EXPECT_EQ(dialogos.textos(), c.avisos);
        EXPECT_EQ(!motor->Importacao().CodPedidoImp().isEmpty(), c.pendente);
        // The loop never clears the sale held since the accepted case, so the refused cases also
        // require PImportaDAV to let an earlier sale go.
        EXPECT_EQ(bool(importacao().VendaImportacao()), c.pendente);
        if (c.pendente) {
            // Branch "01", type "55" and code "00000888" joined in that order give "015500000888".
            EXPECT_EQ(importacao().EmpresaPedidoImp() + importacao().TipoPedidoImp()
                          + motor->Importacao().CodPedidoImp(),
                      QStringLiteral("015500000888"));
            EXPECT_FALSE(importacao().ImportacaoPreVendaPendente());
            EXPECT_EQ(selecao.registrados.size(), 1);
        } else {
            EXPECT_THAT(selecao.registrados, IsEmpty());
        }
    }
}

// Without the several-orders billing installed the DAV import is refused
// before anything is pending, with the wrapper's text.
TEST_F(ImportacaoDav, SemSelecaoDePedidosNaoImporta)
{
    // Undoes the registration made in SetUp for this test alone; the null registered again in
    // TearDown changes nothing.
    Registro<IPedidosSelecionados>::registrar(nullptr);
    try {
        importacao().PImportaDAV();
        // Reached only if the import returns normally, which would mean the missing selection went
        // unnoticed.
        FAIL() << "sem exceção";
    } catch (const std::exception& e) {
        // The text has accented letters, so the bytes of the exception are decoded as UTF-8 before
        // comparing.
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Não foi possível importar DAV.\rRotina não implementada!"));
    }
}

// A DAV whose freight is the sender's ("1") lands without freight; any
// other origin keeps it.
TEST_F(ImportacaoDav, FreteDoCabecalhoImportado)
{
    struct Caso {
        const char* tipoImportado;
        const char* tipoFrete;
        double frete;
    };
    // Freight is dropped only when both conditions meet: the second case changes the freight type,
    // the third the origin type, and both keep 12.5.
    const Caso casos[] = {{"55", "1", 0}, {"55", "0", 12.5}, {"51", "1", 12.5}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipoImportado) + "/" + c.tipoFrete);
        TImportacaoDigEmNf::TCabecalhoImportado d;
        d.TipoPedidoImportado = QString::fromLatin1(c.tipoImportado);
        d.TipoFrete = QString::fromLatin1(c.tipoFrete);
        d.Frete = 12.5;
        // Day 19 cannot be a month, so reading the date in month-first order would fail the check
        // below.
        d.DataPedido = QStringLiteral("19/12/2026");
        TPedidoc p;
        importacao().PPreencheCabecalhoImportado(p, d);
        EXPECT_DOUBLE_EQ(p.GetFrete(), c.frete);
        EXPECT_EQ(p.GetDatapedido().date(), QDate(2026, 12, 19));
    }
}

// A PDV order of services only may carry no freight, other expenses or
// insurance; the first of them found names the refusal.
TEST_F(ImportacaoDav, PdvSoDeServicosSemDespesas)
{
    // Kind "4" lets services through, as the goods and services test shows, so what is left to
    // refuse here is the extra values.
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = '4' WHERE CODOPER = '007'");
    // Reloads the engine's copy, which still has the kind read in SetUp.
    motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("007"));
    // TIPOPROD 'S' makes the product a service; as the order's single item, it makes this an order
    // of services only.
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, UNIDADEENT, CODTIPOPRODUTO) "
                   "VALUES ('S00001', 'MONTAGEM', 'S', 'UN', 'UN', '09')");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) VALUES ('01', '55', "
                   "'00000999', '00000001', 'N')");
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, ID_ITEM, "
                   "QUANTIDADE, PRECOUNIT, CANCELADO) VALUES ('01', '55', '00000999', '00000001', 'S00001', '0000', 1, "
                   "1, 50, 'N')");
    // Common start of the three refusals; each case adds the name of the value found.
    const QString inicio = QStringLiteral("Não é permitido selecionar esse pedido pois o mesmo possui apenas serviços e "
                                          "possui valor de");
    struct Caso {
        double frete, outras, seguro;
        QStringList avisos;
    };
    // Each row adds a value that is checked earlier than the previous ones: with 0, 2 and 3 the
    // other expenses are named and the insurance is not, and with 1, 2 and 3 only the freight is.
    // This fixes the order as freight, other expenses, insurance.
    const Caso casos[] = {
        {0, 0, 0, {}},
        {0, 0, 3, {inicio + QStringLiteral(" seguro.")}},
        {0, 2, 3, {inicio + QStringLiteral(" outras despesas.")}},
        {1, 2, 3, {inicio + QStringLiteral(" frete.")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.avisos.join(QString()).toStdString());
        // Rewrites all three values on the same order, so nothing carries over from the case
        // before.
        banco.executar(QStringLiteral("UPDATE PEDIDOC SET FRETE = %1, OUTRASDESPESAS = %2, SEGURO = %3 "
                                      "WHERE CODPEDIDO = '00000999'")
                           .arg(c.frete)
                           .arg(c.outras)
                           .arg(c.seguro));
        dialogos.limpar();
        // The result must agree with the messages: true with no warning, false with exactly one.
        EXPECT_EQ(importacao().FValidaItensOrigem(QStringLiteral("01"), QStringLiteral("00000999"),
                                                  QStringLiteral("55"), QStringLiteral("PDV"), QString()),
                  c.avisos.isEmpty());
        EXPECT_EQ(dialogos.textos(), c.avisos);
    }
}

// Goods after a service in one origin are refused unless the operation
// is of kind "4".
TEST_F(ImportacaoDav, OrigemComProdutosEServicos)
{
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, UNIDADEENT, CODTIPOPRODUTO) "
                   "VALUES ('000010', 'CADEIRA', 'P', 'UN', 'UN', '00')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, UNIDADEENT, CODTIPOPRODUTO) "
                   "VALUES ('S00001', 'MONTAGEM', 'S', 'UN', 'UN', '09')");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) VALUES ('01', '55', "
                   "'00000999', '00000001', 'N')");
    // Incremented before use, so the items are numbered 1 and 2.
    int id = 0;
    // The order matters: the service becomes item 1 and the goods item 2, which is the mix the
    // check has to notice.
    for (const char* produto : {"S00001", "000010"})
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, ID_ITEM, QUANTIDADE, PRECOUNIT, CANCELADO) VALUES ('01', '55', "
                                      "'00000999', '00000001', '%1', '0000', %2, 1, 50, 'N')")
                           .arg(QLatin1String(produto))
                           .arg(++id));
    // Both kinds run over the same stored order, so the operation alone decides between refusal
    // and acceptance.
    for (const char* tipo : {"A", "4"}) {
        SCOPED_TRACE(tipo);
        banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = '%1' WHERE CODOPER = '007'").arg(QLatin1String(tipo)));
        // Without this reload both rounds would be judged by the kind read in SetUp.
        motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("007"));
        dialogos.limpar();
        const bool aceito = importacao().FValidaItensOrigem(QStringLiteral("01"), QStringLiteral("00000999"),
                                                            QStringLiteral("55"), QStringLiteral("DAV/PREVENDA"), {});
        EXPECT_EQ(aceito, QLatin1String(tipo) == QLatin1String("4"));
        // The text is checked only on refusal; an accepted origin is judged by the return value
        // alone.
        if (!aceito) {
            EXPECT_THAT(dialogos.textos(),
                        ElementsAre(QStringLiteral("A digitação de N.F. estando configurado com NFS-e não suporta a "
                                                   "importação de pedido com produtos e serviços.")));
        }
    }
}

}  // namespace

}  // namespace teste_invoicing_entryform_imports_importacao_dav_test
