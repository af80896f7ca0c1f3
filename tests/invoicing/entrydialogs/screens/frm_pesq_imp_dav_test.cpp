// "Importação de DAV" driven headless: a code typed and searched with
// Enter, OK through the DAV's findings, and Esc clearing or closing.
#include "access/sessao.h"
#include "core/conexao/conexao.h"
#include "core/datas/relogio.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "invoicing/entrydialogs/screens/frm_pesq_imp_dav.h"
#include "invoicing/entryform/dialogos_dig_em_nf.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pedidos/dav/documentos_dav.h"
#include "model/pedidos/pedido/pedido_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using Tela = TfrmPesqImpDav;

class AlcadaLiberada : public IDialogosDigEmNf {
public:
    bool SenhaAlcada() override { return true; }
};

// DAV 55/00000001 of customer 00000001, issued on 19/12/2026 (the movement
// date), billed.
class PesqImpDavTela : public TesteComBanco {
protected:
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};
    DialogosRoteirizados dialogos;
    AlcadaLiberada alcada;
    Registro<IDialogosDigEmNf>::Substituicao registroAlcada{&alcada};

    void SetUp() override
    {
        liberar();
        RegistrarDocumentosDav();
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::get()->GetConexao(); });
        TSessao::get()->DefineFilial(u"01"_s);
        TSessao::get()->DefineUsuario(u"ADMIN"_s);
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().DataMovimento = u"19/12/2026"_s;
        relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')");
        // The branch uses DAVs: the chosen one goes through the list of
        // import checks.
        banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('01', "
                       "'UTILIZADAV', 'I', 1)");
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, ID_DAVPV, DATAPEDIDO, "
                       "TIPODAV, FATURADO, TOTALPEDIDO) VALUES ('01', '55', '00000001', '00000001', "
                       "'0000000000001', '2026-12-19', 'D', 'S', 10)");
        banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                       "SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) VALUES ('01', '55', "
                       "'00000001', '00000001', '000001', '0000', 1, 1, 1, 10, 10, 'N')");
    }
    void TearDown() override
    {
        RemoverDocumentosDav();
        Registro<dialogoModal::Executor>::registrar({});
        liberar();
        TSessao::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        ValoresLogin() = TValoresLogin();
        relogio::fixar(QDateTime());
    }
    static void liberar()
    {
        TParametrosBO::destruirInstancia();
        TVendaBO::destruirInstancia();
        TVendaBC::destruirInstancia();
        TFormaPagamentoBO::destruirInstancia();
        TPedidoBO::destruirInstancia();
    }
    int inconsistencias = 0;
    std::shared_ptr<TVenda> executa(const std::function<void(Tela&)>& Passos)
    {
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            if (auto* t = dynamic_cast<Tela*>(&d)) {
                Passos(*t);
                return d.result();
            }
            ++inconsistencias;  // the window of the DAV's findings, closed
            return int(QDialog::Rejected);
        });
        return Tela::SelecionaDAV(TConexao::get()->GetConexao(), u"01"_s, {}, false);
    }
};

TEST_F(PesqImpDavTela, CodigoDigitadoPesquisadoComEnterEOkPassaPelosAchados)
{
    const auto venda = executa([&](Tela& t) {
        EXPECT_EQ(t.DataIni->text(), u"16/12/2026"_s);
        EXPECT_EQ(t.DataFim->text(), u"19/12/2026"_s);
        t.btOk->click();
        EXPECT_EQ(dialogos.textos(), QStringList{u"Selecione um pedido."_s});
        dialogos.limpar();
        // A code nothing matches: the message, and the filters cleared.
        t.CodDAVPV->setText(u"0077"_s);
        QTest::keyClick(t.CodDAVPV, Qt::Key_Return);
        EXPECT_EQ(dialogos.textos(), QStringList{u"Nenhum DAV encontrado."_s});
        EXPECT_EQ(t.CodDAVPV->text(), QString());
        dialogos.limpar();
        t.CodDAVPV->setText(u"1"_s);
        QTest::keyClick(t.CodDAVPV, Qt::Key_Return);
        ASSERT_EQ(t.GridPedidos->rowCount(), 1);
        EXPECT_EQ(t.GridPedidos->item(0, 0)->text(), u"00000001"_s);
        EXPECT_EQ(t.GridPedidos->item(0, 6)->text(), u"10,00"_s);
        EXPECT_FALSE(t.BtConfPesq->isEnabled());
        EXPECT_FALSE(t.CodDAVPV->isEnabled());
        // Without payments the DAV has findings; the window of findings
        // (no bonus operation here) leaves the search open.
        t.btOk->click();
        EXPECT_TRUE(t.isVisible() || t.result() != QDialog::Accepted);
        t.reject();
    });
    EXPECT_FALSE(venda);
    EXPECT_EQ(inconsistencias, 1);
}

TEST_F(PesqImpDavTela, EscLimpaOsFiltrosOuFechaSemEscolha)
{
    const auto venda = executa([&](Tela& t) {
        t.show();
        t.CodVendedor->setText(u"7"_s);
        QTest::keyClick(&t, Qt::Key_Escape);
        EXPECT_EQ(t.CodVendedor->text(), QString());
        EXPECT_FALSE(t.isHidden());
        // Only the dates filled: Esc closes.
        QTest::keyClick(&t, Qt::Key_Escape);
        EXPECT_EQ(t.result(), QDialog::Rejected);
    });
    EXPECT_FALSE(venda);
}

}  // namespace
