// The serial button of an item, the captions that count its serials and the
// statement builders of the serial checks.
#include "invoicing/entryform/items/regras_item_teste.h"

#include "model/pedidos/pedido/pedidoc.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_items_seriais_botoes_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The serial dialog of a test: records how it was opened and answers the
// serials queued.
class SeriaisRoteirizados : public SenhasRoteirizadas {
public:
    void DevEntSeriais(QList<TSerialSelecionado>& Seriais, const TAberturaSeriais& Abertura) override
    {
        aberturas.append(Abertura);
        for (const QString& s : digitados)
            Seriais.append({s, {}, 0, 0});
    }
    bool ReservaSeriais(QList<TSerialSelecionado>& Seriais, const TAberturaReservaSeriais& Abertura) override
    {
        reservas.append(Abertura);
        for (const QString& s : digitados)
            Seriais.append({s, {}, 0, 0});
        return true;
    }
    QList<TAberturaSeriais> aberturas;
    QList<TAberturaReservaSeriais> reservas;
    QStringList digitados;
};

class SeriaisBotoes : public TesteRegrasItem {
protected:
    void SetUp() override
    {
        TesteRegrasItem::SetUp();
        banco.executar("INSERT INTO PARAFAT (CONTROLESERIE) SELECT 'S' FROM RDB$DATABASE "
                       "WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)");
        banco.executar("UPDATE PARAFAT SET CONTROLESERIE = 'S'");
        TParametrosBO::destruirInstancia();
        produto(QStringLiteral("000020"), 10, 0, 0, 0, QStringLiteral("CONTROLESERIE"), QStringLiteral("'S'"));
        produto(QStringLiteral("000021"), 10);
        visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000020");
        visao.textos[QStringLiteral("Quantidade")] = QStringLiteral("2,7");
        motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
        motor->Itens().DefinirIdItemAtual(3);
    }
    TSeriaisItemDigEmNf& seriais() { return regras().Seriais(); }

    SeriaisRoteirizados dialogo;
    Registro<IDialogosDigEmNf>::Substituicao dialogos2{&dialogo};
};

// A quantity of 2,7 asks for 2 serials of an entry; the serials come back
// for the item and the sale's reservation caption counts them.
TEST_F(SeriaisBotoes, AbreEntradaComQuantidadeInteira)
{
    dialogo.digitados = {QStringLiteral("S1"), QStringLiteral("S2")};
    seriais().BtSerieClick();
    ASSERT_EQ(dialogo.aberturas.size(), 1);
    const auto& a = dialogo.aberturas.first();
    EXPECT_EQ(a.Tipo, QStringLiteral("E"));
    EXPECT_EQ(a.Quantidade, 2);
    EXPECT_EQ(a.CodProd, QStringLiteral("000020"));
    EXPECT_EQ(a.CodPedido, QStringLiteral("00000010"));
    EXPECT_EQ(a.TipoPedido, QStringLiteral("51"));
    EXPECT_FALSE(a.SomenteLeitura);
    ASSERT_TRUE(motor->SeriaisSel());
    ASSERT_EQ(motor->SeriaisSel()->size(), 2);
    EXPECT_EQ(motor->SeriaisSel()->at(1).idItem, 3);
    EXPECT_EQ(visao.textos.value(QStringLiteral("BtReservaSerie")), QStringLiteral("&Reserva Série (2)"));
    EXPECT_EQ(visao.foco, QStringLiteral("BtOkItem"));

    // A sales return counts on the serial button; in consultation the dialog
    // is read only and runs in return mode.
    banco.executar("UPDATE CDOPERC SET DEVVENDA = 'S'");
    operacao(QStringLiteral("001"));
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("C"));
    seriais().BtSerieClick();
    EXPECT_EQ(dialogo.aberturas.last().Tipo, QStringLiteral("D"));
    EXPECT_TRUE(dialogo.aberturas.last().SomenteLeitura);
    EXPECT_EQ(visao.textos.value(QStringLiteral("BtSerie")), QStringLiteral("Sé&rie (4)"));
    motor->SeriaisSel().reset();
    seriais().SeriaisSelAfterPost();
    EXPECT_EQ(visao.textos.value(QStringLiteral("BtSerie")), QStringLiteral("Sé&rie"));
    EXPECT_EQ(visao.textos.value(QStringLiteral("BtReservaSerie")), QStringLiteral("&Reserva Série"));
}

// The reservation: free serials while a plain item is typed; by document
// in consultation (the item's own) and for an order imported from a DAV
// that may not be altered (the origin's serials for the document).
TEST_F(SeriaisBotoes, ReservaLivreOuPorDocumento)
{
    dialogo.digitados = {QStringLiteral("S1"), QStringLiteral("S2")};
    seriais().BtReservaSerieClick();
    ASSERT_EQ(dialogo.reservas.size(), 1);
    EXPECT_FALSE(dialogo.reservas.last().PorDocumento);
    EXPECT_EQ(dialogo.reservas.last().Quantidade, 2);
    EXPECT_EQ(dialogo.reservas.last().IdItem, 3);
    EXPECT_EQ(dialogo.reservas.last().CodDestino, QStringLiteral("00000010"));
    EXPECT_EQ(visao.textos.value(QStringLiteral("BtReservaSerie")), QStringLiteral("&Reserva Série (2)"));
    EXPECT_EQ(visao.foco, QStringLiteral("BtOkItem"));

    motor->Quadro().DefinirOpcaoItem(QStringLiteral("C"));
    motor->SeriaisSel().reset();
    seriais().BtReservaSerieClick();
    EXPECT_TRUE(dialogo.reservas.last().PorDocumento);
    EXPECT_EQ(dialogo.reservas.last().Modo, 3);
    EXPECT_EQ(dialogo.reservas.last().TipoOrigem + dialogo.reservas.last().CodOrigem, QStringLiteral("5100000010"));

    TPedidoc cab;
    cab.SetTipopedidoimportado(QStringLiteral("55"));
    cab.SetCodpedidoimportado(QStringLiteral("00000777"));
    cab.SetFaturado(QStringLiteral("N"));
    motor->PedidoC() = cab;
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    banco.executar("INSERT INTO PARANF (PERMITEALTERARPDVIMPORTADO) SELECT 'N' FROM RDB$DATABASE "
                   "WHERE NOT EXISTS (SELECT 1 FROM PARANF)");
    banco.executar("UPDATE PARANF SET PERMITEALTERARPDVIMPORTADO = 'N'");
    TParametrosBO::destruirInstancia();
    seriais().BtReservaSerieClick();
    const auto& porDav = dialogo.reservas.last();
    EXPECT_TRUE(porDav.PorDocumento);
    EXPECT_EQ(porDav.Modo, 5);
    EXPECT_EQ(porDav.TipoOrigem + porDav.CodOrigem + ">" + porDav.TipoDestino + porDav.CodDestino,
              QStringLiteral("5500000777>5100000010"));
    // Once the document came from a quote its own serials are shown.
    motor->Importacao().DefinirOrcamentoImportado(true);
    seriais().BtReservaSerieClick();
    EXPECT_EQ(dialogo.reservas.last().Modo, 3);
}

// Purchase returns never open the dialog here; a product without serials is
// refused only while the billing controls serials on a stock operation.
TEST_F(SeriaisBotoes, RecusasDoBotao)
{
    banco.executar("UPDATE CDOPERC SET DEVCMP = 'S'");
    operacao(QStringLiteral("001"));
    seriais().BtSerieClick();
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("Para produtos com controle de série, é necessário "
                                                               "informar os documentos de origem.")));
    banco.executar("UPDATE CDOPERC SET DEVCMP = 'N'");
    operacao(QStringLiteral("001"));
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000021");
    mensagens.limpar();
    seriais().BtSerieClick();
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("O produto atual não possui controle de série.")));
    EXPECT_THAT(dialogo.aberturas, IsEmpty());
    banco.executar("UPDATE PARAFAT SET CONTROLESERIE = 'N'");
    TParametrosBO::destruirInstancia();
    seriais().BtSerieClick();
    EXPECT_EQ(dialogo.aberturas.size(), 1);
}

// A sale return by item takes its serials only with the item's origin
// documents, unless the operation returns several orders; the serials are
// then shown, not typed.
TEST_F(SeriaisBotoes, DevolucaoPorItemPedeOsDocumentosDeOrigem)
{
    banco.executar("UPDATE CDOPERC SET DEVVENDA = 'S'");
    banco.executar("UPDATE PARANF SET USADEVOLUCAOPORITEM = 1");
    TParametrosBO::destruirInstancia();
    operacao(QStringLiteral("001"));
    seriais().BtSerieClick();
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("Para produtos com controle de série, é necessário "
                                                               "informar os documentos de origem.")));
    EXPECT_THAT(dialogo.aberturas, IsEmpty());

    banco.executar("UPDATE CDOPERC SET DEVOLUCAOVARIOSPEDIDOS = 'S'");
    operacao(QStringLiteral("001"));
    seriais().BtSerieClick();
    ASSERT_EQ(dialogo.aberturas.size(), 1);
    EXPECT_EQ(dialogo.aberturas.first().Tipo, QStringLiteral("D"));
    EXPECT_TRUE(dialogo.aberturas.first().SomenteLeitura);
}

// The builders bind every value and take only the filled ones; without a
// supplier's invoice an empty number matches rows that have none.
TEST_F(SeriaisBotoes, ConsultasDeSeriaisEPermutas)
{
    banco.executar("INSERT INTO CONTSER (CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, NUMERONF, CODFORNEC, "
                   "CODPEDIDO, CODPROD, ID_ITEM, NUMSERIE, MOVATUAL) VALUES ('01', '51', '00000010', '00000001', "
                   "NULL, '', '00000010', '000020', 3, 'A''1', 'S')");
    banco.executar("INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, CODPRODUSADO, NUMSERIE) "
                   "VALUES ('01', '51', '00000010', '000020', '000021', 'U1')");
    struct Caso {
        QString numero, serie;
        bool semNota;
        int idItem;
        bool achou;
    };
    const QList<Caso> casos = {
        {{}, QStringLiteral("A'1"), true, 3, true},
        {{}, QStringLiteral("A'1"), false, 0, true},
        {QStringLiteral("000123"), QStringLiteral("A'1"), true, 3, false},
        {{}, QStringLiteral("A'1"), true, 4, false},
        {{}, QStringLiteral("X' OR '1'='1"), false, 0, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(seriais().FMontaSqlContSer(QStringLiteral("01"), QStringLiteral("51"), c.numero, {},
                                             QStringLiteral("00000010"), QStringLiteral("000020"), c.serie, c.semNota,
                                             c.idItem),
                  c.achou)
            << c.serie.toStdString() << " " << c.idItem;
    EXPECT_TRUE(seriais().FMontaSqlCtPermu(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000010"),
                                           QStringLiteral("000020")));
    EXPECT_FALSE(seriais().FMontaSqlCtPermu(QStringLiteral("01"), {}, {}, QStringLiteral("000021")));
}

}  // namespace

}  // namespace teste_invoicing_entryform_items_seriais_botoes_test
