/*
 * Exercises the closing page where part of a sale is charged to an agreement card, from the check
 * of the card code to the rows recorded for the order. Accepted entries collect in
 * Estado().ListaConvenios, whose sum is kept in ValorConvenio and added to ValorPago; the
 * recording step later turns that list into CONVENCEFAT rows. The engine exists only after
 * preparaPedido() or vendaDe50(), so each test calls one of them, directly or through the macro,
 * before using cv().
 */
#include "cheques_teste.h"

#include "sales/closing/convenios_pdv_enc.h"

#include <gmock/gmock.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace conveniosPdvEncTeste {

// Cards 0001 (due on the 10th), 0002 (a term only), 0003 (neither) and
// 0004 (deactivated).
class PaginaConvenio : public FechamentoSemEntregaTeste {
protected:
    void SetUp() override
    {
        FechamentoSemEntregaTeste::SetUp();
        // The values are code, name, due day, term and the deactivated flag. A due day of 0 counts
        // as none, so card 0003 has nothing to work out a due date from.
        for (const char* c : {"('0001', 'SAUDE', 10, NULL, 'N')", "('0002', 'FARMA', 0, '030', 'N')",
                              "('0003', 'SEM PRAZO', 0, NULL, 'N')", "('0004', 'ANTIGO', 10, NULL, 'S')"})
            banco.executar(u"INSERT INTO CARTCON (CODIGO, NOME, DIAVENCIMENTO, CODPRAZO, DESATIVADO) VALUES "_s +
                           QString::fromUtf8(c));
    }
    TConveniosPDVEnc& cv() { return enc->Convenios(); }
    // Fills the page as a user would. The holder's name is always ANA, so two entries differ only
    // by card, registration and value.
    void digita(const QString& Codigo, const QString& Matricula, double Valor)
    {
        visaoEnc.textos[u"Codigo"_s] = Codigo;
        visaoEnc.textos[u"Matricula"_s] = Matricula;
        visaoEnc.textos[u"Conveniado"_s] = u"ANA"_s;
        enc->DefinirValor(u"ValorConv"_s, Valor);
    }
};

// One typed code and its outcome. The expected code is read only when the card is accepted and the
// message only when it is refused, so the unused one stays empty in each case.
struct CasoCartao {
    const char* codigo;
    const char* esperado;  // the code shown afterwards
    bool aceito;
    const char* mensagem;
};

// Adds the parameter to the page's fixture in a separate class, so that the plain TEST_F tests of
// PaginaConvenio run once and not once per card.
class CartaoDoConvenio : public PaginaConvenio, public ::testing::WithParamInterface<CasoCartao> {};

// The card check needs no sale: the engine over the counter screen is
// enough.
TEST_P(CartaoDoConvenio, CodigoConferidoNoCadastro)
{
    const CasoCartao c = GetParam();
    preparaPedido();
    visaoEnc.textos[u"Codigo"_s] = QString::fromUtf8(c.codigo);
    EXPECT_EQ(cv().CodigoExit2(), c.aceito);
    if (c.aceito) {
        EXPECT_TRUE(dialogos.mensagens().isEmpty());
        EXPECT_EQ(visaoEnc.textos[u"Codigo"_s], QString::fromUtf8(c.esperado));
        EXPECT_EQ(visaoEnc.foco, u"Matricula"_s);
    } else {
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        // Every refusal empties the box, whatever its reason.
        EXPECT_EQ(visaoEnc.textos[u"Codigo"_s], QString());
    }
}

// "1" is completed to 0001, and 0002 passes on its term alone. Card 3 exists but is refused for
// having neither due day nor term. The deactivated card 4 and the unknown 9 share one message,
// while an empty code has its own.
INSTANTIATE_TEST_SUITE_P(
    Casos, CartaoDoConvenio,
    ::testing::Values(CasoCartao{"1", "0001", true, ""}, CasoCartao{"0002", "0002", true, ""},
                      CasoCartao{"3", "", false,
                                 "Este cartão não tem dia de vencimento nem código de prazo cadastrado.\rFavor colocar "
                                 "o dia de vencimento ou prazo no cadastro de convênios, ou escolher outro cartão."},
                      CasoCartao{"4", "", false, "Convênio não cadastrado ou desativado."},
                      CasoCartao{"9", "", false, "Convênio não cadastrado ou desativado."},
                      CasoCartao{"", "", false, "O código do convênio não pode ficar em branco."}));

// A card picked with the mouse moves on; one picked with Enter or left with
// Esc leaves the focus to the key.
TEST_F(PaginaConvenio, CartaoEscolhidoNaListaVaiAoCodigo)
{
    preparaPedido();
    // Key code 0 is the mouse pick, 13 is Enter and 27 is Esc. The code is copied to the box in
    // all three; only the mouse pick moves the focus on.
    for (const auto& [tecla, movimentos] : {std::pair{0, 1}, {13, 0}, {27, 0}}) {
        visaoEnc.movimentos.clear();
        visaoEnc.textos[u"MostraConvenio"_s] = u"0002"_s;
        enc->Estado().UltimaTecla = tecla;
        cv().MostraConvenioClick();
        cv().MostraConvenioCloseUp();
        EXPECT_EQ(visaoEnc.textos[u"Codigo"_s], u"0002"_s);
        EXPECT_EQ(visaoEnc.movimentos.size(), movimentos) << tecla;
    }
}

// A macro and not a function because ASSERT_EQ returns from the function it stands in: inside a
// helper it would leave only the helper, and the test would go on with the page closed.
#define PAGINA_CONVENIO_ABERTA()                                                 \
    vendaDe50();                                           \
    cv().BtConvenioClick();                                \
    ASSERT_EQ(visaoEnc.pagina, u"TabConvenio"_s) << dialogos.textos().join(u'|').toStdString()

TEST_F(PaginaConvenio, AbreComOValorEmAbertoEOsCartoesEmUso)
{
    PAGINA_CONVENIO_ABERTA();
    EXPECT_DOUBLE_EQ(enc->Valor(u"ValorConv"_s), 50);
    // Three of the four cards: only the deactivated 0004 is left out. Card 0003 is listed although
    // choosing it would be refused.
    EXPECT_EQ(visaoEnc.listas[u"MostraConvenio"_s].size(), 3);
    EXPECT_EQ(visaoEnc.foco, u"Codigo"_s);
}

// A repeated card and registration is added to its entry only after a Yes: M1 goes from 10 to 10 +
// 15 = 25. M2 is a new entry of 5, and the No leaves it at 5 rather than 12, so the total and the
// paid amount end at 30.
TEST_F(PaginaConvenio, MesmaMatriculaSomadaOutraMatriculaNovaEntrada)
{
    PAGINA_CONVENIO_ABERTA();
    digita(u"0001"_s, u"M1"_s, 10);
    cv().BtOkConvClick();
    cv().BtConvenioClick();
    digita(u"0001"_s, u"M1"_s, 15);
    dialogos.responder(true);
    cv().BtOkConvClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Esta matrícula deste convênio já foi usada neste pedido.\rDeseja "
                                               "somá-la ao valor da atual?"_s));
    cv().BtConvenioClick();
    digita(u"0001"_s, u"M2"_s, 5);
    cv().BtOkConvClick();
    // Answered No: nothing changes.
    cv().BtConvenioClick();
    digita(u"0001"_s, u"M2"_s, 7);
    dialogos.responder(false);
    cv().BtOkConvClick();
    const TEstadoFechamento& e = enc->Estado();
    ASSERT_EQ(e.ListaConvenios.size(), 2);
    EXPECT_DOUBLE_EQ(e.ListaConvenios[0].Valor, 25);
    EXPECT_DOUBLE_EQ(e.ListaConvenios[1].Valor, 5);
    EXPECT_DOUBLE_EQ(e.ValorConvenio, 30);
    EXPECT_DOUBLE_EQ(enc->Valor(u"ValorPago"_s), 30);
    EXPECT_TRUE(e.ConvenioInformado);
}

// A value of zero adds no entry and sends the focus back to the value box.
TEST_F(PaginaConvenio, OkComValorZeroRecusado)
{
    PAGINA_CONVENIO_ABERTA();
    digita(u"0001"_s, u"M1"_s, 0);
    cv().BtOkConvClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Valor a receber não pode ser menor ou igual a 0."_s));
    EXPECT_TRUE(enc->Estado().ListaConvenios.isEmpty());
    EXPECT_FALSE(enc->Estado().ConvenioInformado);
    EXPECT_EQ(visaoEnc.foco, u"ValorConv"_s);
}

TEST_F(PaginaConvenio, CentesimaPrimeiraEntradaRecusada)
{
    PAGINA_CONVENIO_ABERTA();
    // Fills the list directly, up to its limit. The registrations run from "0" to "99", so "NOVA"
    // is not a repeat and the refusal comes from the count alone.
    for (int i = 0; i < TEstadoFechamento::kMaxEntradas; ++i)
        enc->Estado().ListaConvenios << TConvenioFechamento{u"0001"_s, QString::number(i), u"ANA"_s, 0.01};
    digita(u"0001"_s, u"NOVA"_s, 10);
    cv().BtOkConvClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Não é possível informar mais de 100 convênios neste encerramento."_s));
    EXPECT_EQ(enc->Estado().ListaConvenios.size(), TEstadoFechamento::kMaxEntradas);
}

// Cancel drops only what is being typed. The entry of M1 accepted before stays, unlike the
// receivables page, where cancel also takes back the accepted value.
TEST_F(PaginaConvenio, CancelarDeixaAsEntradasAceitas)
{
    PAGINA_CONVENIO_ABERTA();
    digita(u"0001"_s, u"M1"_s, 10);
    cv().BtOkConvClick();
    cv().BtConvenioClick();
    digita(u"0002"_s, u"M9"_s, 10);
    cv().BtCancConvClick();
    EXPECT_EQ(visaoEnc.textos[u"Codigo"_s], QString());
    EXPECT_DOUBLE_EQ(enc->Valor(u"ValorConv"_s), 0);
    EXPECT_EQ(visaoEnc.pagina, u"TabEncerra"_s);
    EXPECT_EQ(enc->Estado().ListaConvenios.size(), 1);
}

// Each entry a CONVENCEFAT row of the order, inside the closing's
// transaction.
TEST_F(PaginaConvenio, GravacaoUmaLinhaPorEntrada)
{
    // The card's receivables are the card holder company's.
    banco.executar(u"UPDATE CARTCON SET CODCLIENTE = '00000001' WHERE CODIGO = '0001'"_s);
    preparaPedido();
    // The entries are placed straight in the state, as recording works from the list and not from
    // what was typed on the page.
    enc->Estado().ListaConvenios = {TConvenioFechamento{u"0001"_s, u"M1"_s, u"ANA"_s, 25},
                                    TConvenioFechamento{u"0001"_s, u"M2"_s, u"ANA"_s, 5}};
    enc->Estado().ConvenioInformado = true;
    naTransacao([&] { cv().PGravaConvenios(); });
    // Sorted by registration so that r[0] is M1 and r[1] is M2, whatever order the rows were
    // written in.
    const QList<QVariantHash> r = tabela(
        u"SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, MATRICULA, CONVENIADO, VALOR FROM CONVENCEFAT "
        "ORDER BY MATRICULA"_s);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][u"CODEMPRESA"_s].toString(), u"01"_s);
    EXPECT_EQ(r[0][u"TIPOPEDIDO"_s].toString(), u"55"_s);
    EXPECT_EQ(r[0][u"CODPEDIDO"_s].toString(), u"00000042"_s);
    EXPECT_EQ(r[0][u"CONVENIO"_s].toString(), u"0001"_s);
    EXPECT_EQ(r[0][u"CONVENIADO"_s].toString(), u"ANA"_s);
    EXPECT_DOUBLE_EQ(r[0][u"VALOR"_s].toDouble(), 25);
    EXPECT_EQ(r[1][u"MATRICULA"_s].toString(), u"M2"_s);
    // The test typed nothing in this box: the recording itself leaves the last entry's
    // registration there.
    EXPECT_EQ(visaoEnc.textos[u"Matricula"_s], u"M2"_s);
}

}  // namespace conveniosPdvEncTeste
