// The checks a DAV or pre-sale goes through before it is imported into a
// document, on a real database: the list way's findings and the exception
// way's first refusal.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "invoicing/dialogs/imports/valida_importacao_dav.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pagamentos/fechamento/dav_encerramento.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pedidos/pedido/pedido_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_imports_valida_importacao_dav_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class AlcadaFalsa : public IDialogosDigEmNf {
public:
    bool libera = true;
    // Counts the requests, so a test can tell a release that was refused from one that was not
    // asked for.
    int pedidos = 0;
    bool SenhaAlcada() override
    {
        ++pedidos;
        return libera;
    }
};

// The movement date and the clock are both fixed at 2026-12-19, the date the order also carries,
// which keeps the expiry cases independent of the day the tests run.
class ValidaImportacaoDav : public TesteComBanco {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};
    DialogosRoteirizados dialogos;
    AlcadaFalsa alcada;
    // Declared after alcada, so it is destroyed before the object it points to.
    Registro<IDialogosDigEmNf>::Substituicao registroAlcada{&alcada};

    void SetUp() override
    {
        // The singletons go first, before the connection source and the session are set, so that
        // none built under an earlier test's settings is used.
        liberar();
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::get()->GetConexao(); });
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
        TSessao::get()->DefineDataMovimento(QDateTime(QDate(2026, 12, 19), QTime()));
        ValoresLogin().FilialLogada = QStringLiteral("01");
        relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
        // UPDATE OR INSERT works whether or not the test database already has branch 01; a plain
        // INSERT would depend on that.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP') "
                                      "MATCHING (CODEMPRESA)"));
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'CLIENTE')"));
    }
    void TearDown() override
    {
        liberar();
        TSessao::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        ValoresLogin() = TValoresLogin();
        relogio::fixar(QDateTime());
    }
    // Called at both ends of a test, because these objects outlive the fixture and could otherwise
    // carry data of one database into the next test.
    static void liberar()
    {
        TParametrosBO::destruirInstancia();
        TVendaBO::destruirInstancia();
        TVendaBC::destruirInstancia();
        TFormaPagamentoBO::destruirInstancia();
        TPedidoBO::destruirInstancia();
    }

    // Order 55/00000042 of branch 01 with the columns given (SQL values)
    // and one line per price, quantity 1.
    void pedido(const QString& Colunas, const QString& Valores, const QList<double>& Precos,
                const QString& Cancelado = QStringLiteral("N"))
    {
        // Colunas and Valores are spliced in right after the last fixed column, so they must begin
        // with a comma or be empty. Passing both to one arg call fills them in a single pass, so a
        // percent sign in the first is not taken for a place marker.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, ID_DAVPV, "
                                      "DATAPEDIDO%1) VALUES ('01', '55', '00000042', '00000001', '0000000042', "
                                      "'2026-12-19'%2)")
                           .arg(Colunas, Valores));
        int seq = 0;
        for (double preco : Precos) {
            ++seq;
            // The second value serves as both SEQUENCIA and ID_ITEM, and the third as unit price
            // and line total, which agree since the quantity is 1. Product codes are padded to six
            // digits: prices {10, 20} give 000001 at 10 and 000002 at 20.
            banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                          "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) "
                                          "VALUES ('01', '55', '00000042', '00000001', '%1', '0000', %2, %2, 1, %3, %3, "
                                          "'%4')")
                               .arg(QStringLiteral("%1").arg(seq, 6, 10, QLatin1Char('0')))
                               .arg(seq)
                               .arg(preco)
                               .arg(Cancelado));
        }
    }
    // The sale as the DAV search holds it before the checks: only its key.
    std::unique_ptr<TVenda> venda()
    {
        // Built anew for each check, so nothing that one run leaves on the sale can affect the
        // next.
        auto v = std::make_unique<TVenda>();
        v->vCabecalho = std::make_shared<TPedidoc>();
        v->vCabecalho->SetCodempresa(QStringLiteral("01"));
        v->vCabecalho->SetTipopedido(QStringLiteral("55"));
        v->vCabecalho->SetCodpedido(QStringLiteral("00000042"));
        v->vCabecalho->SetCodcliente(QStringLiteral("00000001"));
        return v;
    }
    // Runs the list way and returns the titles alone; the descriptions stay in ultimas for the
    // test to read. Cancelado may be null when the test has no interest in the flag.
    QStringList titulos(const TCdoperc* Operacao = nullptr, const QString& Usuario = {}, bool* Cancelado = nullptr)
    {
        auto v = venda();
        bool cancelado = false;
        // The same list object is passed on each call, and the tests expect just the latest
        // findings in it, so the check has to start it afresh and not append.
        TValidaImportacaoDAV::ValidaImportacao(*v, Operacao, Usuario, 1, ultimas, cancelado);
        if (Cancelado)
            *Cancelado = cancelado;
        return ultimas.Titulos;
    }
    // Turns the exception way into a text that can be compared: empty when the order passes,
    // otherwise the message of the exception.
    QString validaDAV()
    {
        auto v = venda();
        try {
            EXPECT_TRUE(TValidaImportacaoDAV::ValidaDAV(TConexao::get()->GetConexao(), *v, QStringLiteral("01")));
            return {};
        } catch (const Exception& e) {
            return e.Message();
        }
    }
    TInconsistenciasImportacao ultimas;
};

TEST_F(ValidaImportacaoDav, DestinosPorTipo)
{
    // Type 0 gets a general wording in place of a named destination. The phrases hold accented
    // letters, hence the decoding from UTF-8 in the comparison.
    const QList<QPair<int, const char*>> casos = {{1, "a Digitação e Emissão de Nota Fiscal"},
                                                  {2, "a NFC-E"},
                                                  {6, "a Transferência de Estoque Simples"},
                                                  {7, "a NFS-E"},
                                                  {0, "o pedido em questão"}};
    for (const auto& [tipo, frase] : casos)
        EXPECT_EQ(TValidaImportacaoDAV::DescricaoDestino(tipo), QString::fromUtf8(frase)) << tipo;
    EXPECT_EQ(TValidaImportacaoDAV::DescricaoDAV(), QStringLiteral("o DAV"));
}

TEST_F(ValidaImportacaoDav, PedidoLimpoNaoTemInconsistencia)
{
    // The stated total of 100 equals the single line, and the validity ends twelve days after the
    // movement date, so neither check has anything to report.
    pedido(QStringLiteral(", TOTALPEDIDO, DTVALIDADEDOCTO"), QStringLiteral(", 100, '2026-12-31'"), {100});
    EXPECT_THAT(titulos(), IsEmpty());
    EXPECT_EQ(validaDAV(), QString());
    // Billed by an invoice meanwhile: the exception way refuses it.
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODEMPRESADAV, CODPEDIDODAV) VALUES "
                                  "('01', '00000700', '1', '01', '00000042')"));
    // The link is the pair CODEMPRESADAV and CODPEDIDODAV on the invoice, 01 and 00000042; the
    // order's own row was not touched.
    EXPECT_EQ(validaDAV(), QStringLiteral("Este DAV já foi importado."));
}

TEST_F(ValidaImportacaoDav, TransferenciaFeitaDoOrcamento)
{
    banco.executar(QStringLiteral("INSERT INTO TRANSF_ESTOQUE (DOCUMENTO, ORCAMENTO, CODEMPRESA_ORIGEM, SITUACAO) "
                                  "VALUES ('T0001', '00000042', '01', 1)"));
    banco.executar(QStringLiteral("INSERT INTO TRANSF_ESTOQUE (DOCUMENTO, ORCAMENTO, CODEMPRESA_ORIGEM, SITUACAO) "
                                  "VALUES ('T0002', '00000043', '01', 0)"));
    // The transfer is found by order and origin branch together: 00000042 matches in branch 01 but
    // not in 02. T0002 matches on both and is still left out, because its SITUACAO is 0.
    const QList<QPair<QStringList, QString>> casos = {
        {{QStringLiteral("00000042"), QStringLiteral("01")}, QStringLiteral("T0001")},
        {{QStringLiteral("00000042"), QStringLiteral("02")}, QString()},
        {{QStringLiteral("00000043"), QStringLiteral("01")}, QString()},  // no longer open
    };
    for (const auto& [chave, documento] : casos) {
        // Starting from a text that is no document proves that the method itself empties the
        // result when it finds nothing.
        QString achado = QStringLiteral("x");
        TValidaImportacaoDAV::RetornaTransferenciaOrcamento(chave.at(0), chave.at(1), achado);
        EXPECT_EQ(achado, documento) << chave.join(QLatin1Char('/')).toStdString();
    }
}

TEST_F(ValidaImportacaoDav, SemItensOuTodosCancelados)
{
    // A header without lines and a header whose lines are all cancelled are told apart: each gives
    // its own finding, and just that one.
    pedido({}, {}, {});
    EXPECT_THAT(titulos(), ElementsAre(QStringLiteral("O pedido não possui itens.")));
    // The header has to go because the next call inserts the same key again; no lines were written
    // yet, so none need deleting.
    banco.executar(QStringLiteral("DELETE FROM PEDIDOC"));
    pedido({}, {}, {10, 20}, QStringLiteral("S"));
    EXPECT_THAT(titulos(), ElementsAre(QStringLiteral("Todos os itens deste pedido estão cancelados.")));
}

TEST_F(ValidaImportacaoDav, ImportadoPorNotaMostraTipoDeDocumento)
{
    pedido({}, {}, {10});
    // The later document, 51/00000007, points back at the order through its three IMPORTADO
    // columns. Its TIPODOCUMENTOPEDIDO of 4 is what the description shows as NF.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, "
                                  "CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO, TIPODOCUMENTOPEDIDO) "
                                  "VALUES ('01', '51', '00000007', '00000001', '2026-12-19', '01', '55', '00000042', 4)"));
    EXPECT_THAT(titulos(), ElementsAre(QStringLiteral("O pedido selecionado já foi importado anteriormente.")));
    EXPECT_TRUE(ultimas.Descricoes.at(0).endsWith(QStringLiteral("Código do Pedido: 00000007 \rTipo de Documento: NF")))
        << ultimas.Descricoes.at(0).toStdString();

    // Imported by another DAV: not a finding.
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET TIPOPEDIDO = '55' WHERE CODPEDIDO = '00000007'"));
    EXPECT_THAT(titulos(), IsEmpty());
}

TEST_F(ValidaImportacaoDav, EmUsoPorOutroUsuario)
{
    // The user is stored in lower case while both messages show it in capitals.
    pedido(QStringLiteral(", REGISTROEMUSO, USADOPOR"), QStringLiteral(", 'S', 'maria'"), {10});
    EXPECT_THAT(titulos(), ElementsAre(QStringLiteral("O pedido está sendo utilizado pelo usuário \"MARIA\".")));
    // An order held by the very user who is importing it is no obstacle.
    EXPECT_THAT(titulos(nullptr, QStringLiteral("maria")), IsEmpty());
    // The exception way names the order by its ten-digit ID_DAVPV, not by the eight-digit
    // CODPEDIDO.
    EXPECT_EQ(validaDAV(), QStringLiteral("O pedido \"0000000042\" está sendo utilizado pelo usuário \"MARIA\" na tela de "
                                          "DAV/Pré-Venda. \rNão poderá ser importado."));
}

TEST_F(ValidaImportacaoDav, TotalPagoComToleranciaDeDoisCentavos)
{
    // Paid 120.00 in cash with 20.00 change: 100.00 against the lines.
    const QList<QPair<double, bool>> casos = {{100.00, false}, {100.01, false}, {100.05, true}, {99.95, true}};
    // The difference counts in both directions: 100.01 against 100.00 paid is off by 0.01 and
    // passes, while 100.05 and 99.95 are each off by 0.05 and fail.
    for (const auto& [total, falha] : casos) {
        // Each pass inserts the same order again, so the last one is removed first, lines before
        // header, an order that also suits a foreign key between them.
        banco.executar(QStringLiteral("DELETE FROM PEDIDOI"));
        banco.executar(QStringLiteral("DELETE FROM PEDIDOC"));
        pedido(QStringLiteral(", FATURADO, TIPODAV, TOTALPEDIDO"), QStringLiteral(", 'S', 'F', %1").arg(total), {total});
        // The titulos helper cannot serve here: it builds its own sale, and this one needs
        // payments attached before the check.
        auto v = venda();
        v->vPagamentos = std::make_shared<TColPagamentos>();
        v->vPagamentos->SetDinheiro(120);
        v->vPagamentos->Encerramento().SetTrocoGerado(20);
        bool cancelado = false;
        TValidaImportacaoDAV::ValidaImportacao(*v, nullptr, {}, 1, ultimas, cancelado);
        if (falha) {
            EXPECT_THAT(ultimas.Titulos, ElementsAre(QStringLiteral("O total pago difere do total do pedido."))) << total;
        } else {
            EXPECT_THAT(ultimas.Titulos, IsEmpty()) << total;
        }
    }
}

TEST_F(ValidaImportacaoDav, ValidadeExpirada)
{
    // With ACAODOCTOEXPIRADO at 0 an expired order is simply listed as a finding; no question is
    // asked.
    banco.executar(QStringLiteral("INSERT INTO PARAMDAV (CODEMPRESA, VALIDADEDAVPREVENDA, ACAODOCTOEXPIRADO) VALUES "
                                  "('01', 5, 0)"));
    // Valid until the 18th, one day before the movement date.
    pedido(QStringLiteral(", DTVALIDADEDOCTO"), QStringLiteral(", '2026-12-18'"), {10});
    EXPECT_THAT(titulos(), ElementsAre(QStringLiteral("A data de validade do pedido já expirou.")));
    EXPECT_EQ(ultimas.Descricoes.at(0), QStringLiteral("Conforme sua parâmetrização do DAV, este pedido já expirou."));

    // Asking for the release: declined, the import is cancelled.
    banco.executar(QStringLiteral("UPDATE PARAMDAV SET ACAODOCTOEXPIRADO = 1"));
    // The parameters were already read by the check above; without this the new ACAODOCTOEXPIRADO
    // could go unnoticed.
    TParametrosBO::destruirInstancia();
    dialogos.responder(false);
    bool cancelado = false;
    // A cancelled import leaves the list empty as well, so callers must look at the flag and not
    // take an empty list for consent.
    EXPECT_THAT(titulos(nullptr, {}, &cancelado), IsEmpty());
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Importação cancelada."));
    // Declining the question ends the matter before the release password is requested.
    EXPECT_EQ(alcada.pedidos, 0);

    // Yes and released: nothing added, not cancelled.
    dialogos.responder(true);
    // The flag still holds true from the declined run; titulos overwrites it with this run's
    // outcome.
    EXPECT_THAT(titulos(nullptr, {}, &cancelado), IsEmpty());
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(alcada.pedidos, 1);

    // Valid until the movement date: no finding.
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET DTVALIDADEDOCTO = '2026-12-19'"));
    EXPECT_THAT(titulos(), IsEmpty());
}

TEST_F(ValidaImportacaoDav, AguardandoLiberacaoEConferenciaCega)
{
    banco.executar(QStringLiteral("INSERT INTO PARAMDAV (CODEMPRESA, UTILIZACONFERENCIACEGA) VALUES ('01', 'S')"));
    // The validity lies in the next year so that expiry adds no finding to the two under test.
    pedido(QStringLiteral(", STATUSPEDIDO, DTVALIDADEDOCTO"), QStringLiteral(", '88', '2027-01-31'"), {10});
    EXPECT_THAT(titulos(), ElementsAre(QStringLiteral("O pedido possui inconsistências, o mesmo está aguardando liberação "
                                                      "remota."),
                                       QStringLiteral("O pedido não passou pela Conferência Cega do DAV.")));
    // Both obstacles are present, but the exception way reports just the one about the release.
    EXPECT_EQ(validaDAV(), QStringLiteral("O pedido \"0000000042\" possui inconsistências e está bloqueado aguardando "
                                          "liberação. \rNão poderá ser importado."));
    // Changing the status alone clears both findings, so the blind check is also judged by
    // STATUSPEDIDO.
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET STATUSPEDIDO = '09'"));
    EXPECT_THAT(titulos(), IsEmpty());
}

TEST_F(ValidaImportacaoDav, OperacaoSemAtualizarEstoque)
{
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('500', 'VENDA', 'N')"));
    pedido(QStringLiteral(", FATURADO"), QStringLiteral(", 'N'"), {10});
    auto op = TCdopercDaoImpl(TConexao::get()->GetConexao()).BuscaPorCodigo(QStringLiteral("500"));
    // ASSERT and not EXPECT, because a null operation would make the run below test something
    // else.
    ASSERT_TRUE(op);
    const QStringList t = titulos(op.get());
    // Only the first title is compared, so further findings do not fail the test; the list must
    // hold something before first() may be called.
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t.first(), QStringLiteral("O Tipo de Operação da Digitação e Emissão de Nota Fiscal não tem o parâmetro "
                                        "\"Atualizar estoque\" marcado."));
}

}  // namespace

}  // namespace teste_invoicing_dialogs_imports_valida_importacao_dav_test
