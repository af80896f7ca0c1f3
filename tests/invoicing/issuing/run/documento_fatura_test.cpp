// The document header the issuing form copies into the sale before it is
// numbered and recorded, and the small steps of the billing run that write
// or read one table each.
#include "core/conexao/conexao.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/documents/documento_bo.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/complementos/complnfe.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/produto/precos/valoresdescontoatacado.h"
#include "invoicing/issuing/motor_fatura_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_run_documento_fatura_test {

namespace {

// Runs the billing steps of TExecucaoFatura one at a time and reads back what each left in the
// sale, in the form or in the tables. Form values go in through visao and entrada,
// PPreencheDocumento or a smaller step moves them on, and the checks look at venda() or query the
// database. SetUp has already given the sale its number and series, because the copy spreads both
// to the attached records. Some steps also write back to the form, so the tests check visao after
// the call as well.
class DocumentoFatura : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(1);
        criaMotor();
        // The operation is handed to the engine itself, so criaMotor must have run first.
        motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
        venda().Numnf = QStringLiteral("00000005");
        venda().Serie = QStringLiteral("1");
    }
    void TearDown() override
    {
        // Singletons outlive a test, so one left standing would carry this test's state into the
        // next. This one goes before the base teardown and the connection singleton after it.
        TCodigoBeneficioController::destruirInstancia();
        MotorFaturaTeste::TearDown();
        TConexao::destruirInstancia();
    }
    TVendaNF& venda() { return *entrada.venda; }
    // Valid only once criaMotor has built the engine, since the reference is taken from it.
    TExecucaoFatura& execucao() { return motor->Execucao(); }
};

TEST_F(DocumentoFatura, CopiaOCabecalhoDoFormularioEDaOMesmoResultadoDuasVezes)
{
    // Several lines of a form memo end up as one text joined by CR LF, as the check on the
    // header's note shows.
    visao.DefinirLinhas(QStringLiteral("Observacao"), {QStringLiteral("OBS 1"), QStringLiteral("OBS 2")});
    visao.DefinirLinhas(QStringLiteral("DadosAdic"), {QStringLiteral("DADOS")});
    visao.DefinirTexto(QStringLiteral("Anotacoes"), QStringLiteral("ANOTA"));
    // The blanks around this and some other inputs are deliberate: the copy has to trim them.
    visao.DefinirTexto(QStringLiteral("edtObsContribCampo"), QStringLiteral("CAMPO "));
    visao.DefinirTexto(QStringLiteral("edtObsContribTexto"), QStringLiteral(" TEXTO"));
    visao.DefinirTexto(QStringLiteral("edtNumeroPedido"), QStringLiteral(" PC-9 "));
    visao.DefinirTexto(QStringLiteral("MostraEstado"), QStringLiteral("SP"));
    visao.DefinirTexto(QStringLiteral("LocalEmbarque"), QStringLiteral("PORTO"));
    visao.DefinirTexto(QStringLiteral("NotaComplemento"), QStringLiteral("123"));
    visao.DefinirTexto(QStringLiteral("edSerieNfOrigem"), QStringLiteral("2"));
    visao.DefinirTexto(QStringLiteral("edtNumeroArt"), QStringLiteral(" ART1 "));
    entrada.campos.CodPrazo = QStringLiteral("030");

    execucao().PPreencheDocumento();
    // Holding the first record in a shared_ptr keeps it alive, so the second one cannot be
    // allocated at the same address and the inequality check below stays meaningful.
    const std::shared_ptr<TComplnfe> primeiro = venda().GetComplnfe();
    execucao().PPreencheDocumento();

    // Each run replaces the record instead of adding to the old one, so a repeated copy leaves
    // nothing behind from the previous pass.
    EXPECT_NE(venda().GetComplnfe(), primeiro);
    const TComplnfe& nfe = *venda().GetComplnfe();
    EXPECT_EQ(nfe.GetNumnf(), QStringLiteral("00000005"));
    EXPECT_EQ(nfe.GetSerie(), QStringLiteral("1"));
    EXPECT_EQ(nfe.GetCodempresa(), QStringLiteral("01"));
    EXPECT_EQ(nfe.GetUflocembarque(), QStringLiteral("SP"));
    EXPECT_EQ(nfe.GetNomelocembarque(), QStringLiteral("PORTO"));
    EXPECT_EQ(nfe.GetNumnforigcompl(), QStringLiteral("123"));
    EXPECT_EQ(nfe.GetSerieNfOrigem(), QStringLiteral("2"));
    EXPECT_EQ(venda().GetComplnf()->GetNumnf(), QStringLiteral("00000005"));
    EXPECT_EQ(venda().GetTranspnf()->GetSerie(), QStringLiteral("1"));
    EXPECT_EQ(venda().vCabecalho->GetObservacao(), QStringLiteral("OBS 1\r\nOBS 2"));
    EXPECT_EQ(venda().DadosAdicionais, QStringLiteral("DADOS"));
    EXPECT_EQ(venda().Anotacoes, QStringLiteral("ANOTA"));
    EXPECT_EQ(venda().GetObsCampo(), QStringLiteral("CAMPO"));
    EXPECT_EQ(venda().GetObsTexto(), QStringLiteral("TEXTO"));
    EXPECT_EQ(venda().NumeroPedido, QStringLiteral("PC-9"));
    // A blank issue date is today's, blank delivery and departure none.
    EXPECT_EQ(venda().DtEmissao.date(), QDate(2026, 12, 19));
    EXPECT_EQ(venda().HoraEmissao, QStringLiteral("10:00:00"));
    EXPECT_FALSE(venda().DataEntrega.isValid());
    EXPECT_FALSE(venda().DataSaida.isValid());
    EXPECT_EQ(venda().GetNumeroArt(), QStringLiteral("ART1"));
    // Nothing in this test fills this value, and it is expected as fifteen zeros, not as an empty
    // text.
    EXPECT_EQ(venda().GetMatriculaCei(), QStringLiteral("000000000000000"));
    // The number also travels back: the form shows the one already set on the sale in SetUp.
    EXPECT_EQ(visao.Texto(QStringLiteral("NumNotaFiscal")), QStringLiteral("00000005"));
    EXPECT_EQ(venda().vCabecalho->GetCodprazo(), QStringLiteral("030"));

    // The third entry of the credit-balance option leaves the complemented
    // invoice out.
    visao.DefinirIndice(QStringLiteral("cmbSaldoCredor"), 2);
    // NotaComplemento still holds 123 here, so the empty number checked next comes from the chosen
    // option alone.
    execucao().PPreencheDocumento();
    EXPECT_EQ(venda().GetComplnfe()->GetNumnforigcompl(), QString());
}

TEST_F(DocumentoFatura, HoraDeSaida)
{
    // The clock of these tests reads 10:00 on 19/12/2026. Without a departure date the document
    // gets no time; with a date but a blank time it takes the current one while the field stays
    // blank. On the current day an earlier time such as 09:30 is raised to 10:00 in both places,
    // whereas 11:00, or 09:30 on the following day, is kept.
    struct Caso {
        const char* dataSaida;
        const char* horaSaida;
        const char* campo;     // HoraSaida after the copy
        const char* documento; // the document's departure time
    } casos[] = {
        {"", "  :  ", "  :  ", ""},
        {"20/12/2026", "  :  ", "  :  ", "10:00"},
        {"19/12/2026", "09:30", "10:00", "10:00"},
        {"19/12/2026", "11:00", "11:00", "11:00"},
        {"20/12/2026", "09:30", "09:30", "09:30"},
    };
    for (const Caso& c : casos) {
        // The same sale serves all the cases, so the time of the previous one is cleared first and
        // cannot pass for a result of this one.
        venda().HoraSaida.clear();
        visao.DefinirTexto(QStringLiteral("DataSaida"), QLatin1String(c.dataSaida));
        visao.DefinirTexto(QStringLiteral("HoraSaida"), QLatin1String(c.horaSaida));
        execucao().PPreencheDocumento();
        EXPECT_EQ(visao.Texto(QStringLiteral("HoraSaida")), QLatin1String(c.campo)) << c.dataSaida << c.horaSaida;
        EXPECT_EQ(venda().HoraSaida, QLatin1String(c.documento)) << c.dataSaida << c.horaSaida;
    }
}

TEST_F(DocumentoFatura, VendaSoEmDinheiroTomaOPrazo000)
{
    // The payment form is moved into the financial part, which owns it from here on; the next line
    // therefore reaches it through FFormaPagamento().
    motor->Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
    motor->Financeiro().FFormaPagamento()->ValorDinheiro = 50;
    // A different term is chosen on the form so that the 000 checked below can only come from the
    // cash rule overriding it.
    entrada.campos.CodPrazo = QStringLiteral("030");
    execucao().PPreencheDocumento();
    EXPECT_EQ(venda().vCabecalho->GetCodprazo(), QStringLiteral("000"));
}

TEST_F(DocumentoFatura, DescontoDeAtacadoSubstituiAsLinhasESomaAoDesconto)
{
    // An older line of the same order with another product. It must be gone after the call, which
    // shows that the lines are replaced and not merged.
    banco.executar(QStringLiteral("INSERT INTO VALORESDESCONTOATACADO (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODPROD, "
                                  "CODGRADE, ID_ITEM, QUANTIDADE) VALUES ('01', '00000001', '51', '000009', '0000', 9, 1)"));
    TColValoresdescontoatacado lista;
    auto v = std::make_unique<TValoresdescontoatacado>();
    v->SetCodempresa(QStringLiteral("01"));
    v->SetCodpedido(QStringLiteral("00000001"));
    v->SetTipopedido(QStringLiteral("51"));
    v->SetCodprod(QStringLiteral("000001"));
    v->SetCodgrade(QStringLiteral("0000"));
    v->SetId_item(1);
    v->SetQuantidade(1);
    // release() gives up the unique_ptr's hold as the raw pointer goes to the list; v is null
    // afterwards and must not be used again.
    lista.Adicionar(v.release());
    entrada.valorDescontoAtacado = 2.5;
    visao.DefinirTexto(QStringLiteral("DescontoVlr"), QStringLiteral("1,00"));

    // A null list returns false and leaves the discount alone: had it been added here too, the
    // field would end at 6,00 instead of 3,50.
    EXPECT_FALSE(execucao().FGravaDescontoAtacado(nullptr, cn.get()));
    EXPECT_TRUE(execucao().FGravaDescontoAtacado(&lista, cn.get()));
    // LIST joins the products of all remaining rows, so this single value also proves that 000009
    // is no longer there.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODPROD) FROM VALORESDESCONTOATACADO")).toString(),
              QStringLiteral("000001"));
    EXPECT_DOUBLE_EQ(venda().vCabecalho->GetDescontoAtacado(), 2.5);
    // The wholesale discount is added to what the form already held: 1,00 + 2,50.
    EXPECT_EQ(visao.Texto(QStringLiteral("DescontoVlr")), QStringLiteral("3,50"));
}

TEST_F(DocumentoFatura, ReservaDoPedidoImportadoEDuplicata)
{
    // The order type is left NULL on purpose: the lookup for type 55 must still find this
    // reservation, and the deletion further down must remove it.
    banco.executar(QStringLiteral("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODPEDIDO, TIPOPEDIDO) "
                                  "VALUES (7, '01', '00000042', NULL)"));
    EXPECT_TRUE(execucao().FExisteReservaPedidoImportado(QStringLiteral("01"), QStringLiteral("00000042"),
                                                         QStringLiteral("55")));
    EXPECT_FALSE(execucao().FExisteReservaPedidoImportado(QStringLiteral("01"), QStringLiteral("00000043"),
                                                          QStringLiteral("55")));
    venda().vCabecalho->SetCodpedidoimportado(QStringLiteral("00000042"));
    venda().vCabecalho->SetTipopedidoimportado(QStringLiteral("55"));
    // The deletion takes its order from the imported-order fields set on the header just above,
    // and runs inside a transaction opened by the caller.
    cn->ExecutarEmTransacao([&] { execucao().PExcluiReservaPedidoImportado(); });
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM RESERVASC")).toInt(), 0);
    // Removing the reservation also leaves one entry in the log table under the name of the table
    // it came from.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'RESERVASC'")).toInt(), 1);

    banco.executar(QStringLiteral("DELETE FROM PARAFAT"));
    // The table is emptied and given a single row, so the update has exactly one row to change and
    // the later query one value to return.
    banco.executar(QStringLiteral("INSERT INTO PARAFAT (NUMERDP) VALUES (0)"));
    // The prefix and the leading zeros drop out: NF/00001234 is stored as the number 1234.
    visao.DefinirTexto(QStringLiteral("CodDocto"), QStringLiteral("NF/00001234"));
    execucao().PAtualizaNumeroDuplicata();
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMERDP FROM PARAFAT")).toInt(), 1234);
}

TEST_F(DocumentoFatura, DocumentosAReceberEAliquotaDeISS)
{
    banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, NUMORD) "
                                  "VALUES ('01', 'DP', '00000001/1', '00000001', '000000000001')"));
    EXPECT_TRUE(execucao().FExistemDocumentosReceber(QStringLiteral("01"), QStringLiteral("DP"),
                                                     QStringLiteral("000000000001"), QStringLiteral("00000001")));
    // The lookup also stores how many documents it found, so this count belongs to the latest
    // call; the search for type NF below sets it back to 0.
    EXPECT_EQ(motor->Execucao().QtdeDocumentosReceber(), 1);
    EXPECT_FALSE(execucao().FExistemDocumentosReceber(QStringLiteral("01"), QStringLiteral("NF"),
                                                      QStringLiteral("000000000001"), QStringLiteral("00000001")));
    EXPECT_EQ(motor->Execucao().QtdeDocumentosReceber(), 0);

    banco.executar(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, PERMITEALTERARISS) VALUES ('01', 'N')"));
    // The order of these three calls matters. The first and the last pass the same arguments and
    // expect opposite answers, with the call passing true between them, so they cannot be swapped
    // or split into separate tests.
    EXPECT_FALSE(execucao().FPermiteAlterarISS(cn.get(), false));
    EXPECT_FALSE(execucao().FPermiteAlterarISS(cn.get(), true));
    EXPECT_TRUE(execucao().FPermiteAlterarISS(cn.get(), false));
}

TEST_F(DocumentoFatura, CancelaReservasDoPedido)
{
    banco.executar(QStringLiteral("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODPEDIDO, TIPOPEDIDO) "
                                  "VALUES (8, '01', '00000042', '55')"));
    // A serial number held for the same order. Cancelling must release it as well as delete the
    // reservation header.
    banco.executar(QStringLiteral("INSERT INTO CONTSER (CODEMPRESA, CODPROD, NUMSERIE, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                                  "ID_ITEM, TIPODOCRESERVA, DOCTORESERVA, ID_ITEM_RESERVA) VALUES ('01', '000001', 'S1', "
                                  "'01', '00000009', 'F00001', 1, '55', '00000042', 1)"));
    // Another order type keeps its reservation.
    TDocumentoBO::getInstancia()->CancelaReservas(cn.get(), QStringLiteral("01"), QStringLiteral("51"),
                                                  QStringLiteral("00000042"), false, true);
    // Company and order number match and only the type differs, so the count of 1 shows that the
    // type is part of the key.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM RESERVASC")).toInt(), 1);
    TDocumentoBO::getInstancia()->CancelaReservas(cn.get(), QStringLiteral("01"), QStringLiteral("55"),
                                                  QStringLiteral("00000042"), false, true);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM RESERVASC")).toInt(), 0);
    // COALESCE lets a link cleared to NULL and one cleared to an empty text both count as
    // released.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COALESCE(DOCTORESERVA, '') FROM CONTSER")).toString(), QString());
}

}  // namespace

}  // namespace teste_invoicing_issuing_run_documento_fatura_test
