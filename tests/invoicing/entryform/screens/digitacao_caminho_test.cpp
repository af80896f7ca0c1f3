// The clerk's road on the entry form, on a fresh database and through the
// form's own widgets: the menu opens the form, F2 starts a header, the
// fields are typed and left with Enter, OK saves the header and opens the
// items, two items are typed and confirmed, and "Faturar" leads to the
// issuing form and its payment forms.
#include "invoicing/entryform/screens/f_dig_em_nf.h"

#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/screens/f_fatura.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "invoicing/entryform/formulario_fatura_falso.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/pedidos/dav/documentos_dav.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/venda/venda_bo.h"
#include "refdata/fiscal/cst_cfop_dao.h"
#include "shell/menu/screens/menu_itens.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/tela_ativa.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_screens_digitacao_caminho_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class CaminhoDigEmNf : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Branch 01 in São Paulo, its fiscal period open, automatic order
        // numbers and the audit log on; the sale operation 007, the seller
        // 0012, the client 00000001 and two goods with their tax data; an
        // order 00000150 already saved while the generator stands lower.
        banco.executar("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, REGIMETRIBUTARIO, ESTADO, CGC, "
                       "ABERTOINIFISC, ABERTOFIMFISC) VALUES ('01', 'LOJA', 'N', 'SP', '11222333000181', "
                       "'2026-12-01', '2026-12-31') MATCHING (CODEMPRESA)");
        banco.executar("UPDATE PARAFAT SET NUMERARPEDAUTO = 'S'");
        banco.executar("UPDATE PARACAD SET USARLOG = 'S', USARDESCMAXPROD = 'N'");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, NOP2, ATIVO, GERAREC, ICMS, IPI, "
                       "ATUALEST, DEVVENDA, DEVCMP, GERALIVROS, SUBSTRIBMANUAL, NAOGERAPISCOFINS) VALUES ('007', "
                       "'VENDA', '2', '5102', '', 'S', 'S', 'S', 'N', 'N', 'N', 'N', '1', 'N', 0)");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, COMISSAO) VALUES ('0012', 'CARLOS', 'S', 3)");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO, ESTADO, ESTADOENT, TIPOCLIENTE, "
                       "PESSOA_FJ, CGCCPF, INSCEST) VALUES ('00000001', 'MARIA', 'S', 'N', 'SP', 'SP', '1', 'F', "
                       "'52998224725', '')");
        banco.executar("UPDATE CLIENTE SET CODCIDADE = '00001'");
        banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('01', '22011000')");
        banco.executar("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18) MATCHING (ESTADO)");
        banco.executar("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', "
                       "'SP') MATCHING (CODCIDADE)");
        for (const char* codigo : {"000001", "000002"})
            banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD, CODCLASFIS, "
                                          "GRADE, UNIDADESAIDA, UNIDADEENT, PESO, PRECO, DESCONTOMAXIMO, CONTROLELOTE, "
                                          "CONTROLESERIE, CODTRIBUT00) VALUES ('%1', 'AGUA %1', 'S', 'R', '01', 0, 'UN', "
                                          "'UN', 0.5, 10, 100, 'N', 'N', '000')")
                               .arg(QLatin1String(codigo)));
        for (const char* codigo : {"000001", "000002"})
            banco.executar(QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('%1')").arg(QLatin1String(codigo)));
        banco.executar("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000') MATCHING (CODTRIBUT)");
        banco.executar("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5102', 'VENDA') MATCHING (CFOP)");
        banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5102')");
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
                       "VALUES ('01', '51', '00000150', '00000001', 'N')");
        banco.executar("SET GENERATOR G_CODPEDIDO TO 120");
        RegistrarVinculosCSTCFOP();
        // What the program registers at start-up for the document's sale.
        RegistrarDocumentosDav();
        TItemBO::DefinirEstoque([](TSQLConnection* Conexao) {
            return std::shared_ptr<IEstoquePedido>(TEstoqueBO::getInstancia(Conexao), [](IEstoquePedido*) {});
        });

        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().DataMovimento = QStringLiteral("19/12/2026");
        // Today is the movement date, so that the checks against today meet
        // the periods whatever day the tests run on.
        relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(10, 0, 0)));
        banco.executar("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-12-01', "
                       "'2026-12-31 23:59:59')");
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
        // The form's questions go to the clerk's session.
        Registro<ISessaoAtual>::registrar(&sessao);
        registrarTelasInvoicing();
    }
    void TearDown() override
    {
        relogio::fixar({});
        if (tela) {
            tela->Motor().Quadro().DefinirFormFechando(true);
            delete tela;
        }
        RemoverTelaMenu(QStringLiteral("DigEmNf"));
        TImpostoBO::destruirInstancia();
        TVendaBC::destruirInstancia();
        TItemBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TItemBO::DefinirEstoque({});
        RemoverDocumentosDav();
        TSessao::destruirInstancia();
        Registro<ISessaoAtual>::registrar(&sessao);
        ValoresLogin() = TValoresLogin();
    }

    template <class W = QWidget>
    W* w(const char* Nome) const
    {
        W* c = tela->findChild<W*>(QString::fromLatin1(Nome));
        EXPECT_NE(c, nullptr) << Nome;
        return c;
    }
    // The clerk types into the field that has the focus and leaves it with Enter.
    void digitar(const char* Campo, const char* Texto)
    {
        auto* campo = w<QLineEdit>(Campo);
        ASSERT_TRUE(campo->isEnabled()) << Campo;
        campo->setFocus();
        QApplication::processEvents();
        campo->selectAll();
        QTest::keyClicks(campo, QString::fromUtf8(Texto));
        QTest::keyClick(campo, Qt::Key_Return);
        QApplication::processEvents();
    }
    void clicar(const char* Botao)
    {
        auto* b = w<QPushButton>(Botao);
        ASSERT_TRUE(b->isEnabled()) << Botao;
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    void tecla(Qt::Key Tecla)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : tela.data(), Tecla);
        QApplication::processEvents();
    }
    std::string texto(const char* Campo) const { return w<QLineEdit>(Campo)->text().toStdString(); }
    int contar(const char* Sql) const { return banco.valor(QString::fromUtf8(Sql)).toInt(); }
    std::string mensagens() const { return dialogos.textos().join(QLatin1Char('|')).toStdString(); }

    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    QPointer<TFDigEmNf> tela;
};

TEST_F(CaminhoDigEmNf, CabecalhoEDoisItensPelosControles)
{
    // The menu item opens the form.
    const FabricaTelaMenu fabrica = TelaMenu(QStringLiteral("DigEmNf"));
    ASSERT_TRUE(fabrica);
    tela = qobject_cast<TFDigEmNf*>(fabrica());
    ASSERT_NE(tela, nullptr) << mensagens();
    mostrarAtiva(*tela);
    EXPECT_EQ(tela->Motor().Quadro().NivelAcesso(), QStringLiteral("3"));

    // F2: a new header, the operation first.
    tecla(Qt::Key_F2);
    ASSERT_EQ(tela->Motor().Quadro().OpcaoCab(), QStringLiteral("I"));
    EXPECT_EQ(tela->Focado(), QStringLiteral("CodOper"));

    digitar("CodOper", "7");
    EXPECT_EQ(texto("CodOper"), "007") << mensagens();
    digitar("CodCliente", "1");
    EXPECT_EQ(texto("CodCliente"), "00000001") << mensagens();
    EXPECT_EQ(texto("MostraCliente"), "MARIA");
    digitar("CodVendedor", "12");
    EXPECT_EQ(texto("CodVendedor"), "0012") << mensagens();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << mensagens();
    // The lookups, filled when the window became active, show the names.
    EXPECT_EQ(w<QComboBox>("MostraVendedor")->currentText().toStdString(),
              banco.valor("SELECT NOME FROM VENDEND WHERE CODVENDEDOR = '0012'").toString().trimmed().toStdString());
    EXPECT_EQ(w<QComboBox>("MostraOperacao")->currentText().toStdString(),
              banco.valor("SELECT DESCRICAO FROM CDOPERC WHERE CODOPER = '007'").toString().trimmed().toStdString());

    // OK: one new not billed order above the stored one, with its audit
    // row, and the items open. A sale's return fields stay closed, so
    // nothing is asked about a returned order.
    EXPECT_FALSE(tela->findChild<QWidget*>(QStringLiteral("CodPedidoDevol"))->isEnabled());
    clicar("BtOkCab");
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO <> '00000150'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC WHERE CODEMPRESA = '01' AND TIPOPEDIDO = '51' "
                     "AND CODPEDIDO = '00000151' AND FATURADO = 'N' AND CODOPER = '007' AND CODVENDEDOR = '0012' "
                     "AND CODCLIENTE = '00000001'"),
              1);
    EXPECT_EQ(banco.valor("SELECT CHAVE FROM MOVLOG WHERE NOMETAB = 'PEDIDOC'").toString(),
              QStringLiteral("015100000151000000 01V0012").remove(QLatin1Char(' ')));
    EXPECT_EQ(texto("CodPedido"), "00000151");
    ASSERT_TRUE(tela->Motor().Quadro().EmItens()) << mensagens();
    EXPECT_EQ(tela->Painel(0), QStringLiteral("Itens"));
    EXPECT_EQ(tela->Motor().Quadro().OpcaoItem(), QStringLiteral("I"));
    EXPECT_EQ(tela->Focado(), QStringLiteral("CodProd"));

    // Two items typed and confirmed: the first in the inclusion the items
    // opened in, the next after F2. The tax fields are typed as well: the
    // products' tax data are not brought to the item panel.
    for (const char* produto : {"000001", "000002"}) {
        SCOPED_TRACE(produto);
        if (tela->Motor().Quadro().OpcaoItem().isEmpty()) {
            EXPECT_EQ(tela->Focado(), QStringLiteral("BtIncItem"));
            tecla(Qt::Key_F2);
        }
        ASSERT_EQ(tela->Motor().Quadro().OpcaoItem(), QStringLiteral("I")) << mensagens();
        digitar("CodProd", produto);
        digitar("Quantidade", "2");
        digitar("AliqIcm", "18");
        digitar("BaseIcm", "20");
        digitar("CT", "000");
        digitar("CSTPis", "07");
        digitar("CSTCofins", "07");
        clicar("BtOkItem");
        EXPECT_TRUE(dialogos.textos().isEmpty()) << mensagens();
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOI WHERE CODPEDIDO = '00000151'"), 2);

    // "Faturar" hands the issuing form the taxed document of the two items
    // and leaves the form in header consultation with its OK disabled.
    {
        FormularioFaturaFalso fatura;
        Registro<TAbreFormularioFatura>::Substituicao abre([&fatura]() -> IFormularioFatura& { return fatura; });
        clicar("BtFatCab");
        EXPECT_TRUE(dialogos.textos().isEmpty()) << mensagens();
        EXPECT_THAT(fatura.chamadas, ElementsAre(QStringLiteral("PDefineDocumento"), QStringLiteral("Show")));
        ASSERT_NE(fatura.documento, nullptr);
        EXPECT_EQ(fatura.documento, tela->Motor().GetDigitacaoEmissaoNfBO());
        EXPECT_FALSE(tela->Motor().Quadro().EmItens());
        EXPECT_FALSE(tela->findChild<QWidget*>(QStringLiteral("BtOkCab"))->isEnabled());
        EXPECT_TRUE(tela->findChild<QWidget*>(QStringLiteral("BtFatCab"))->isEnabled());
    }

    // "Faturar" again, on the real issuing form: its "&Formas Pagamento"
    // opens the payment-forms screen (the slot the sales screens fill at
    // start-up) with the invoice's composite.
    banco.executar("UPDATE CDOPERC SET USAFORMADEPAGAMENTO = 'S' WHERE CODOPER = '007'");
    QList<const TFormaPagamentoMovanta*> abertas;
    Registro<TTelaFormasPagamentoFatura>::Substituicao telaPagamento(
        [&](TFormaPagamentoMovanta& Forma, const IDialogosFatura::TAberturaFormasPagamento&) {
            abertas << &Forma;
            return IDialogosFatura::TRetornoFormasPagamento{};
        });
    clicar("BtFatCab");
    TFFatura* emissao = TFFatura::Aberto();
    ASSERT_NE(emissao, nullptr) << mensagens();
    auto* formas = emissao->findChild<QPushButton*>(QStringLiteral("btnFormaPagamento"));
    ASSERT_NE(formas, nullptr);
    ASSERT_TRUE(formas->isEnabled()) << mensagens();
    QTest::mouseClick(formas, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(abertas.size(), 1) << mensagens();
    EXPECT_EQ(abertas.first(), emissao->Motor().Financeiro().FFormaPagamento());
    emissao->Motor().Execucao().DefinirFaturando(false);
    delete emissao;
}

}  // namespace

}  // namespace teste_invoicing_entryform_screens_digitacao_caminho_test
