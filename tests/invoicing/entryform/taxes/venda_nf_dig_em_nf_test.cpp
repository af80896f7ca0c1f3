/*
 * Checks how the entry form builds the sale that tax calculation works on. PCarregaVendaNF makes
 * it from the stored order and lays the PEDIDOI rows over the computed taxes, or only refreshes a
 * sale that is already there. FAtualizaImpostosItemAtual copies the item panel into the current
 * item, and FCriaDocumentoImpostos turns the rows held by the form into the issuing document.
 * Sale, current item and rows live in the shared motor, so a test that needs a fresh load first
 * sets the current sale to null.
 */
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include "invoicing/entryform/documento_tributado_teste.h"
#include "model/estoque/movimento/estoque.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/impostos/codigos/piscofins/valida_pis_cofins.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "support/venda_impostos_teste.h"

#include "model/impostos/ressarcimento/nfsaidcressarcimentost.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entryform_taxes_venda_nf_dig_em_nf_test {

namespace {

using vendaImpostos::Colunas;

// The taxed document with product 000001 stored as item 1 with tax columns
// of its own.
class VendaNFDigEmNf : public DocumentoTributadoTeste {
protected:
    void SetUp() override
    {
        // The base set-up comes first, then the operation's columns are added to the scenario, and
        // gravarDocumento writes it last; columns added after that would not be stored with it.
        DocumentoTributadoTeste::SetUp();
        cenario.operacao << Colunas{{QStringLiteral("IMPRIMENF"), QStringLiteral("'S'")},
                                    {QStringLiteral("PISCOFINSINCIDEFRETE"), QStringLiteral("'S'")},
                                    {QStringLiteral("IPIINCIDEFRETE"), QStringLiteral("'N'")}};
        // 2.5 is the credit rate that ItemTomaOsValoresDaLinhaGravada expects on the item's ICMS.
        // It is set here because itemGravado() has no such column.
        gravarDocumento({{QStringLiteral("ALIQCREDITO"), QStringLiteral("2.5")}});
    }

    // Item 1 of the order with the values every stored-row test reads and
    // the extra columns given.
    void itemGravado(const Colunas& Extras = {})
    {
        // The values are matched to the column names below by position, so both lists have to
        // change together. The last value, 7, is the exemption reason.
        QString valores = QStringLiteral(
            "'01', '51', '00000001', '00000001', '000001', '0000', 1, 2, 10, 0.5, 0.25, 'CX', '5405', '020', '0102', "
            "12, 80, 5, '50', '999', 3, '01', 1.65, '01', 7.6, '001 MENSAGEM', 100, 2, 18, 12, 4, 2, 6, 3, 50, 2, 1, "
            "7");
        // The extra values go onto the end of valores and the matching names are returned, so this
        // has to run before the statement is put together. A column already in the fixed list
        // cannot be passed as an extra, since an INSERT may name a column only once.
        const QString nomes = vendaImpostos::colunasInsert(Extras, valores);
        // Both texts are passed in a single arg() call, so a percent sign with a digit inside the
        // values is not taken for a placeholder.
        banco.executar(QStringLiteral(
                           "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                           "ID_ITEM, QUANTIDADE, PRECOUNIT, DESCONTOVLR, ACRESCIMOVLR, UNIDADESAIDA, CFOP, CODTRIBUT, "
                           "CODCSOSN, ALIQICM, BASEICM, ALIQIPI, CSTIPI, CODENQIPI, ALIQISS, CSTPIS, ALIQPIS, "
                           "CSTCOFINS, ALIQCOFINS, MENSAGEMTRIB, BASEDEST, ALIQFCPUFDEST, ALIQICMSUFDEST, "
                           "ALIQICMSINTER, ALIQICMSOPINTERESTADUAL, VLRFCPUFDEST, VLRICMSUFDEST, VLRICMSUFORIG, "
                           "BASEFCPST, ALIQFCPST, VALORFCPST, MOTIVODESONERACAO%1) VALUES (%2)")
                           .arg(nomes, valores));
    }

    TVendaNFDigEmNf& vendaNF() { return motor->VendaNF(); }
    // Writes straight into the view's texts, so no change handler runs and the test alone decides
    // which rule is called.
    void campo(const char* Controle, const char* Valor) { visao.textos[QLatin1String(Controle)] = QString::fromUtf8(Valor); }
    // Gives the only item of the current sale and reports a failure when there is not exactly one.
    // The check is an EXPECT because ASSERT cannot leave a function that returns a value. The item
    // belongs to the sale, so fetch it again after a new load.
    TItem& primeiroItem()
    {
        EXPECT_TRUE(motor->VendaNF().VendaAtual() && motor->VendaNF().VendaAtual()->vItens &&
                    motor->VendaNF().VendaAtual()->vItens->Count() == 1);
        return *motor->VendaNF().VendaAtual()->vItens->GetItem(0);
    }
    static TICMS& icms(TItem& Item) { return *Item.GetImpostos()->GetICMS(); }
};

// The sale is the stored order's; each item's computed taxes are overlaid
// with what its PEDIDOI row keeps.
TEST_F(VendaNFDigEmNf, ItemTomaOsValoresDaLinhaGravada)
{
    // The exemption mark is not among the fixed columns and is added here; the reason 7 that goes
    // with it is in each stored row.
    itemGravado({{QStringLiteral("ICMSDESONERADO"), QStringLiteral("1")}});
    vendaNF().PCarregaVendaNF(QStringLiteral("00000001"), true);

    ASSERT_TRUE(motor->VendaNF().VendaAtual());
    EXPECT_EQ(motor->VendaNF().VendaAtual()->vCabecalho->GetCodpedido(), QStringLiteral("00000001"));
    TItem& item = primeiroItem();
    // Neighbouring columns hold different amounts, such as discount 0.5 and surcharge 0.25, so two
    // that were swapped on the way would be noticed.
    EXPECT_EQ(item.GetQuantidade(), 2);
    EXPECT_EQ(item.GetPrecoVenda(), 10);
    EXPECT_EQ(item.GetDesconto(), 0.5);
    EXPECT_EQ(item.GetAcrescimo(), 0.25);
    EXPECT_EQ(item.GetUnidade(), QStringLiteral("CX"));
    EXPECT_EQ(item.GetMotivoDesoneracao(), 7);
    EXPECT_TRUE(item.GetTemICMSDesonerado());
    TImposto& impostos = *item.GetImpostos();
    EXPECT_EQ(impostos.GetCFOP(), QStringLiteral("5405"));
    const TICMS& i = icms(item);
    EXPECT_EQ(i.GetCST(), QStringLiteral("020"));
    EXPECT_EQ(i.GetCSOSN(), QStringLiteral("0102"));
    EXPECT_EQ(i.GetAliquota(), 12);
    EXPECT_EQ(i.GetBasePerc(), 80);
    EXPECT_EQ(i.GetAliquotaAprovCreditoICMS(), 2.5);
    EXPECT_EQ(i.GetMensagemTrib(), QStringLiteral("001 MENSAGEM"));
    EXPECT_EQ(i.GetBaseDest(), 100);
    EXPECT_EQ(i.GetAliqIcmsInter(), 12);
    // The two shares of the interstate ICMS are kept apart: 6 for the state of destination and 3
    // for the state of origin.
    EXPECT_EQ(i.GetVlrIcmsUfDest(), 6);
    EXPECT_EQ(i.GetVlrIcmsUfOrig(), 3);
    EXPECT_EQ(i.GetFCPST()->GetBase(), 50);
    EXPECT_EQ(i.GetFCPST()->GetValor(), 1);
    EXPECT_EQ(impostos.GetIPI()->GetAliquota(), 5);
    EXPECT_EQ(impostos.GetIPI()->GetCST(), QStringLiteral("50"));
    EXPECT_EQ(impostos.GetIPI()->GetCodEnq(), QStringLiteral("999"));
    EXPECT_EQ(impostos.GetISS()->GetAliquota(), 3);
    EXPECT_EQ(impostos.GetPIS()->GetCST(), QStringLiteral("01"));
    EXPECT_EQ(impostos.GetPIS()->GetAliquota(), 1.65);
    EXPECT_EQ(impostos.GetCOFINS()->GetAliquota(), 7.6);
    // The stored row names no city for the service, so the item's city has to stay empty.
    EXPECT_TRUE(item.GetCodCidadeServPrest().isEmpty());
}

// Only a row whose taxes were settled keeps its ST over what the engine
// computes for the item (here none).
TEST_F(VendaNFDigEmNf, TributacaoAtualizadaMantemOSTGravado)
{
    for (const int atualizada : {0, 1}) {
        SCOPED_TRACE(atualizada);
        // The row of the previous pass goes first, so that the sale again has the single item
        // primeiroItem() asks for.
        banco.executar(QStringLiteral("DELETE FROM PEDIDOI"));
        itemGravado({{QStringLiteral("TRIBUTACAOATUALIZADA"), QString::number(atualizada)},
                     {QStringLiteral("ALIQICMSST"), QStringLiteral("17")},
                     {QStringLiteral("VLRBASEICMSST"), QStringLiteral("123.456")},
                     {QStringLiteral("VLRICMSST"), QStringLiteral("4.2")},
                     {QStringLiteral("PERCIVASUBSTRIBSAIDA"), QStringLiteral("40")}});
        // Without this the second pass would only refresh the sale of the first one and not build
        // it from the new row.
        motor->VendaNF().DefinirVendaAtual(nullptr);
        vendaNF().PCarregaVendaNF(QStringLiteral("00000001"), true);
        const TICMS& i = icms(primeiroItem());
        // The stored base 123.456 arrives as 123.46, rounded to two places. The flag is true only
        // when all four ST values are the stored ones, so for an unsettled row one differing value
        // is enough.
        const bool gravado = i.GetAliquotaICMSST() == 17 && i.GetBaseICMSST() == 123.46 && i.GetValorICMSST() == 4.2
                             && i.GetPercMVAICMSST() == 40;
        EXPECT_EQ(gravado, atualizada == 1) << i.GetAliquotaICMSST() << " " << i.GetBaseICMSST() << " "
                                            << i.GetValorICMSST() << " " << i.GetPercMVAICMSST();
    }
}

// A sale that exists is only refreshed: its items are recomputed from the
// rows read again, and no item is made for a row added meanwhile.
TEST_F(VendaNFDigEmNf, SegundaCargaSoAtualizaAVendaExistente)
{
    itemGravado();
    vendaNF().PCarregaVendaNF(QStringLiteral("00000001"), false);
    ASSERT_TRUE(motor->VendaNF().VendaAtual());
    // Kept only to compare identity: the second load has to leave the same object in place. The
    // motor goes on owning it.
    const TVendaNF* primeira = motor->VendaNF().VendaAtual().get();

    // The change of price and rate runs before the second row is inserted, so it touches item 1
    // only. The new row keeps its price of 10.
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET PRECOUNIT = 25, ALIQIPI = 8"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                  "CODGRADE, ID_ITEM, QUANTIDADE, PRECOUNIT) VALUES ('01', '51', '00000001', "
                                  "'00000001', '000001', '0000', 2, 1, 10)"));
    vendaNF().PCarregaVendaNF(QStringLiteral("00000001"), false);
    EXPECT_EQ(motor->VendaNF().VendaAtual().get(), primeira);
    // primeiroItem() also checks that there is one item, which shows that the added row got none.
    TItem& item = primeiroItem();
    EXPECT_EQ(item.GetPrecoVenda(), 25);
    EXPECT_EQ(item.GetImpostos()->GetIPI()->GetAliquota(), 8);
}

// The data the special documents keep on the form go to the document's
// sale: the crediting month and total, the annulled CT-e (with its ICMS
// when its issuer pays ICMS) and the ST refund's entry document.
TEST_F(VendaNFDigEmNf, DadosDosDocumentosEspeciaisVaoParaAVenda)
{
    itemGravado();
    // Puts the operation into one special kind and loads the sale anew. The switches are cleared
    // first so that the kind tried before does not linger. The pointer returned belongs to the
    // motor and is good until the next call, which discards that sale.
    const auto operacao = [&](const char* Tipo, const char* Colunas) {
        banco.executar(QStringLiteral("UPDATE CDOPERC SET DEVVENDA = 'N', NFAJUSTEICMSST = 0, NOTAANULACAOFRETE = 0, "
                                      "NFAPURACAOICMSST = 0, NOTACREDITOICMS = 0, TPOPERACAO = '%1'")
                           .arg(QLatin1String(Tipo)));
        banco.executar(QStringLiteral("UPDATE CDOPERC SET %1").arg(QLatin1String(Colunas)));
        // The tables have changed, but the form works on its loaded operation, so that copy is
        // replaced before the sale is built.
        if (auto op = TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("500")))
            motor->CdOperc() = std::move(*op);
        motor->Cabecalho().DefinirTpOperacaoAtual(QLatin1String(Tipo));
        motor->VendaNF().DefinirVendaAtual(nullptr);
        vendaNF().PCarregaVendaNF(QStringLiteral("00000001"), true);
        return motor->VendaNF().VendaAtual().get();
    };

    // The form's data is set before the load, because it is copied into the sale while the sale is
    // being made.
    motor->Devolucao().DefinirDataCreditamentoIcmsOp(QDateTime(QDate(2026, 5, 1), QTime(0, 0)));
    motor->Devolucao().DefinirValorCreditoIcmsOp(80);
    TVendaNF* venda = operacao("A", "NFAJUSTEICMSST = 8");
    ASSERT_TRUE(venda);
    EXPECT_EQ(venda->DtCreditamentoIcmsOp.date(), QDate(2026, 5, 1));

    // Starts from a copy of the data held now, so fields not set here keep their values. The copy
    // has no effect until it is handed back.
    TChecagensDevolucaoDigEmNf::TNotaAnulada anulada = motor->Devolucao().NotaAnulada();
    anulada.Numero = QStringLiteral("000777");
    anulada.Serie = QStringLiteral("1");
    anulada.Valor = 150;
    anulada.ContribuinteIcms = QStringLiteral("1");
    anulada.TotalIcm = 18;
    anulada.BaseIcm = 150;
    motor->Devolucao().DefinirNotaAnulada(anulada);
    venda = operacao("B", "NOTAANULACAOFRETE = 1");
    ASSERT_TRUE(venda);
    EXPECT_EQ(venda->NumeroCTEAnulacao, QStringLiteral("000777"));
    EXPECT_EQ(venda->SerieCTEAnulacao, QStringLiteral("1"));
    EXPECT_EQ(venda->ValorCTEAnulacao, 150);

    motor->Devolucao().DefinirRessarcimentoST(std::make_shared<TNfsaidcressarcimentost>());
    venda = operacao("C", "NFAJUSTEICMSST = 6");
    ASSERT_TRUE(venda);
    // Compares the pointers: the sale shares the form's refund object and does not hold another
    // one with the same content.
    EXPECT_EQ(venda->RessarcimentoST, motor->Devolucao().RessarcimentoST());
}

// The fixture stored order 00000001 only. For a number without a stored order no sale is made, and
// the current sale stays null.
TEST_F(VendaNFDigEmNf, SemPedidoNaoHaVenda)
{
    vendaNF().PCarregaVendaNF(QStringLiteral("00000099"), true);
    EXPECT_FALSE(motor->VendaNF().VendaAtual());
}

// The issuing object of the document: the operation's switches, and the
// stored PIS/COFINS of each row, which a Simples Nacional branch never
// states.
TEST_F(VendaNFDigEmNf, DocumentoDeImpostosDasLinhas)
{
    // The row is made in memory and given to the motor, because the document is built from the
    // rows the form holds and not from a fresh read of PEDIDOI.
    TPedidoi linha;
    linha.SetCodprod(QStringLiteral("000001"));
    linha.SetCodgrade(QStringLiteral("0000"));
    linha.SetId_Item(1);
    linha.SetQuantidade(2);
    linha.SetPrecounit(10);
    linha.SetCstpis(QStringLiteral("01"));
    linha.SetAliqpis(1.65);
    linha.SetCstcofins(QStringLiteral("01"));
    linha.SetAliqcofins(7.6);
    linha.SetVlricmsst(4.2);
    motor->PedidoI() = {linha};
    campo("DescontoVlr", "1,50");

    for (const bool simples : {false, true}) {
        SCOPED_TRACE(simples);
        motor->GravacaoCab().DefinirCRTSimplesNacional(simples);
        const std::unique_ptr<TDigitacaoEmissaoNfBO> documento = vendaNF().FCriaDocumentoImpostos();
        // These switches mirror the operation's columns from SetUp: PIS/COFINS on freight is 'S'
        // and IPI on freight is 'N'.
        EXPECT_TRUE(documento->Incidencias.PisCofinsIncideFrete);
        EXPECT_FALSE(documento->Incidencias.PisCofinsIncideIpi);
        EXPECT_FALSE(documento->IpiIncideFrete);
        EXPECT_EQ(documento->DescontoVlr(), 1.5);
        EXPECT_EQ(documento->Nop, QStringLiteral("5102"));
        EXPECT_FALSE(documento->InfoImportacaoNFE);
        ASSERT_EQ(documento->Count(), 1);
        const documentoImpostos::TItemDocumento& item = *documento->Item(0);
        EXPECT_EQ(item.IdItem, 1);
        EXPECT_EQ(item.VlrIcmsST(), 4.2);
        // For a Simples Nacional branch the row's 01 with 1.65 and 7.6 gives way to CST 99 with a
        // rate of zero. The ST value of 4.2 is kept in both passes.
        EXPECT_EQ(item.CstPis, simples ? QStringLiteral("99") : QStringLiteral("01"));
        EXPECT_EQ(item.AliqPis, simples ? 0 : 1.65);
        EXPECT_EQ(item.CstCofins, simples ? QStringLiteral("99") : QStringLiteral("01"));
        EXPECT_EQ(item.AliqCofins, simples ? 0 : 7.6);
    }
}

// The item panel goes into the item being edited, made when missing.
TEST_F(VendaNFDigEmNf, PainelVaiParaOItemAtual)
{
    // There is no current item yet, so the one made by the call has to take this number, 3.
    motor->Itens().DefinirIdItemAtual(3);
    motor->ImpostosItem().DefinirCodEnqIPIItem(QStringLiteral("999"));
    // The first entry is spelled out as a pair so that the compiler can deduce the type of the
    // whole list. The spaces around CANETA are there on purpose: the description has to arrive
    // trimmed.
    for (const auto& [nome, valor] : {std::pair{"Quantidade", "2,00"}, {"PrecoNf", "10,00"}, {"DescVlr", "1,00"},
                                      {"CFOPItens", "5102"}, {"CT", "020"}, {"AliqIcm", "18,00"},
                                      {"BaseIcm", "50,00"}, {"CSTPis", "07"}, {"MostraProduto", " CANETA "},
                                      {"edtQtdAdic", "1,50"}})
        campo(nome, valor);
    ASSERT_TRUE(vendaNF().FAtualizaImpostosItemAtual());
    ASSERT_TRUE(motor->VendaNF().ItemAtual());
    TItem& item = *motor->VendaNF().ItemAtual();
    EXPECT_EQ(item.GetIdItem(), 3);
    EXPECT_EQ(item.GetQuantidade(), 2);
    EXPECT_EQ(item.GetDesconto(), 1);
    EXPECT_EQ(item.GetQuantidade_Adicional(), 1.5);
    EXPECT_EQ(item.GetImpostos()->GetCFOP(), QStringLiteral("5102"));
    EXPECT_EQ(icms(item).GetBasePerc(), 50);
    EXPECT_EQ(item.GetImpostos()->GetIPI()->GetCodEnq(), QStringLiteral("999"));
    EXPECT_EQ(item.GetImpostos()->GetPIS()->GetCST(), QStringLiteral("07"));
    ASSERT_TRUE(item.GetProduto());
    EXPECT_EQ(item.GetProduto()->GetDescricao(), QStringLiteral("CANETA"));

    // The DIFAL base follows the base percentage only when the interstate
    // rates are there and the percentage is above zero.
    icms(item).SetAliqIcmsInter(12);
    icms(item).SetAliqIcmsOpInterestadual(4);
    icms(item).SetBaseDest(77);
    ASSERT_TRUE(vendaNF().FAtualizaImpostosItemAtual());
    // 10 is 50 % of 2 × 10,00. Taking the discount of 1,00 off first would give a smaller base.
    EXPECT_EQ(icms(item).GetBaseDest(), 10);
    // With a percentage of zero the base is left alone, so the marker 77 survives even though both
    // interstate rates are set.
    campo("BaseIcm", "0,00");
    icms(item).SetBaseDest(77);
    ASSERT_TRUE(vendaNF().FAtualizaImpostosItemAtual());
    EXPECT_EQ(icms(item).GetBaseDest(), 77);
}

// The last two digits of the CST decide, as the first is the origin: 051 and 151 both take the
// deferral, while 510 does not, although it contains the digits 51.
TEST_F(VendaNFDigEmNf, DiferimentoSoParaCST51)
{
    motor->ImpostosItem().DefinirPercDiferimentoItem(12.5);
    for (const auto& [cst, diferimento] : {std::pair{"051", 12.5}, {"151", 12.5}, {"020", 0.0}, {"510", 0.0}}) {
        SCOPED_TRACE(cst);
        campo("CT", cst);
        ASSERT_TRUE(vendaNF().FAtualizaImpostosItemAtual());
        // The same item is used in every pass, so the zero for 020 right after 12.5 for 151 shows
        // that the percentage is reset and not merely left unset.
        EXPECT_EQ(icms(*motor->VendaNF().ItemAtual()).GetPercDiferimento(), diferimento);
    }
}

// A failure while the panel is copied is told to the clerk; the caller
// then keeps the item unsaved.
TEST_F(VendaNFDigEmNf, FalhaAoAtualizarOItemAvisa)
{
    visao.Mostrar(QStringLiteral("chkIcmsDesonerado"), false);
    // Without the session the copying fails, which is the failure wanted here.
    TSessao::destruirInstancia();
    EXPECT_FALSE(vendaNF().FAtualizaImpostosItemAtual());
    const QStringList alertas = dialogos.textos(TipoMensagem::Alerta);
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].startsWith(QStringLiteral("Erro ao atualizar dados de impostos. \r"))) << alertas[0].toStdString();
    // The text has to be longer than its fixed beginning, so that the clerk also sees the cause.
    EXPECT_GT(alertas[0].size(), QStringLiteral("Erro ao atualizar dados de impostos. \r").size());
}

// The grade of the item: the stock row of the chosen grade for a grade
// product; lots and serials take none of their own.
class GradesFalsas : public IEstoque {
public:
    explicit GradesFalsas(QStringList Codigos)
    {
        for (const QString& c : Codigos) {
            TCompprod g;
            g.SetCodprod(QStringLiteral("000001"));
            g.SetCodgrade(c);
            linhas.append(g);
        }
    }
    QString Codigo(int I) const override { return linhas[I].GetCodgrade(); }
    QString Descricao(int) const override { return {}; }
    double QuantidadeReservada(int) const override { return 0; }
    double QuantidadeDisponivel(int) const override { return 0; }
    double QuantidadeEstoque(int) const override { return 0; }
    double Preco(int) const override { return 0; }
    // Hands out the address of the row inside linhas, so the list must not change and this object
    // must stay alive while the result is in use.
    TObjetoRtti Item(int I) const override { return TObjetoRtti(&linhas[I]); }
    QString Fornecedor(int) const override { return {}; }
    int Count() const override { return static_cast<int>(linhas.size()); }
    QList<TCompprod> linhas;
};

// The combo shows code and description, and the code in front of the hyphen selects the grade.
TEST_F(VendaNFDigEmNf, GradeDoItemAtual)
{
    // A known grade brings its code and its stock row. An unknown one, 0009, leaves the code empty
    // and gives no row. For a lot product the choice in the combo is ignored and the code is 0000.
    const struct {
        uint8_t tipo;
        const char* escolhida;
        const char* codGrade;
        bool variacao;
    } casos[] = {
        {TProduto::EstoqueGradeComum, "0002 - AZUL", "0002", true},
        {TProduto::EstoqueGradeComum, "0009 - VERDE", "", false},
        {TProduto::EstoqueLote, "0002 - AZUL", "0000", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.escolhida);
        auto produto = std::make_shared<TProduto>();
        produto->SetTipoEstoque(c.tipo);
        // The grade chosen is the second of the two, so an answer that simply took the first row
        // would be noticed.
        produto->SetEstoqueGrade(std::make_shared<GradesFalsas>(QStringList{QStringLiteral("0001"), QStringLiteral("0002")}));
        motor->VendaNF().DefinirItemAtual(std::make_shared<TItem>());
        motor->VendaNF().ItemAtual()->SetProduto(produto);
        campo("ComboGrade", c.escolhida);
        vendaNF().PAtribuiGradeItemAtual();
        EXPECT_EQ(motor->VendaNF().ItemAtual()->GetCodGrade(), QLatin1String(c.codGrade));
        // An ASSERT, because the row is dereferenced just below when one is expected.
        ASSERT_EQ(motor->VendaNF().ItemAtual()->GetEstoqueVariacao() != nullptr, c.variacao);
        if (c.variacao) {
            EXPECT_EQ(motor->VendaNF().ItemAtual()->GetEstoqueVariacao()->Codgrade(), QStringLiteral("0002"));
        }
    }
}

// The validator of the form is made once, for the kind of the header CFOP.
TEST_F(VendaNFDigEmNf, ValidadorPisCofinsUmaVez)
{
    campo("CFOPCabec", "6102");
    vendaNF().PCriaValidaPisCofins();
    ASSERT_TRUE(motor->ValidaPisCofins());
    const TValidaPisCofins* primeiro = motor->ValidaPisCofins();
    EXPECT_EQ(primeiro->TipoOperacao(), 1);
    // The header now carries an incoming CFOP, yet the second call has to leave both the object
    // and its kind as they were first made.
    campo("CFOPCabec", "1102");
    vendaNF().PCriaValidaPisCofins();
    EXPECT_EQ(motor->ValidaPisCofins(), primeiro);
    EXPECT_EQ(primeiro->TipoOperacao(), 1);
}

}  // namespace

}  // namespace teste_invoicing_entryform_taxes_venda_nf_dig_em_nf_test
