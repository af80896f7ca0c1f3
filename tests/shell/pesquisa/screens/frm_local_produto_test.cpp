/*
 * These tests run the product location dialog against a test database and read what it shows
 * through its named child widgets. The fixture inserts one product and its location rows, then
 * registers a connection, a fake location tree and a replacement for modal execution. Each test
 * adjusts the rows first and then opens the dialog through exibir, because the dialog reads its
 * data while opening. Errors from the fake tree travel the same path and are checked by their
 * final message.
 */
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/screens/dialogo_modal.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "shell/pesquisa/localizacoes_produto.h"
#include "shell/pesquisa/screens/frm_local_produto.h"
#include "shell/dialogos/screens/informacao_detalhada.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <QLabel>
#include <gmock/gmock.h>

namespace teste_shell_pesquisa_screens_frm_local_produto_test {

namespace {

// The stock subsystem's location tree, as it would answer.
class DescricoesFalsas : public IDescricaoLocalizacao {
public:
    // The answer depends on the id: 1 gives a text of 49 characters, 2 gives one of 50, and any
    // other id throws. The first two sit on either side of the length at which the grid starts to
    // shorten a description.
    QString Descricao(TSQLConnection*, const QString& CodEmpresa, int Id) override
    {
        // Only the bare code matches. exibir passes "01 " with a trailing blank, so the expected
        // descriptions appear only if the request arrives here without it.
        if (CodEmpresa != QLatin1String("01"))
            return {};
        if (Id == 1)
            return QString(49, QLatin1Char('A'));
        if (Id == 2)
            return QStringLiteral("DEPOSITO > CORREDOR 3 > PRATELEIRA 12 > CAIXA AZUL");  // 50
        throw Exception(QStringLiteral("árvore indisponível"));
    }
};

class LocalizacoesProduto : public TesteComBanco {
protected:
    // The rows go in before the connection is registered and any dialog opens. Location 1 is
    // active and linked to the product; location 2 is inactive and stays unlinked until a test
    // adds the relation.
    void SetUp() override
    {
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000001', 'PARAFUSO', 0)"));
        banco.executar(QStringLiteral("INSERT INTO LOCALIZACAOESTOQUEFILIAL (CODEMPRESA, ID_LOCALIZACAO, ATIVO) VALUES ('01', 1, 1)"));
        banco.executar(QStringLiteral("INSERT INTO LOCALIZACAOESTOQUEFILIAL (CODEMPRESA, ID_LOCALIZACAO, ATIVO) VALUES ('01', 2, 0)"));
        banco.executar(QStringLiteral("INSERT INTO RELACAOLOCALIZACAOPRODUTO (CODEMPRESA, ID_LOCALIZACAO, CODPROD, CODGRADE, CODLOTE, USUARIO) "
                                      "VALUES ('01', 1, '000001', '0000', '', 'MARIA')"));
        cn = banco.novaConexao();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        Registro<IDescricaoLocalizacao>::registrar(&descricoes);
    }
    // The registries outlive the fixture, while descricoes and cn die with it. Clearing the
    // entries here keeps a later test from reaching destroyed objects.
    void TearDown() override
    {
        Registro<IDescricaoLocalizacao>::registrar(nullptr);
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
    }

    // Opens the dialog through Exibe and hands it to Ver while it is shown.
    void exibir(const std::function<void(TFrmLocalProduto&)>& Ver)
    {
        // The executor replaces the modal loop, so Ver runs synchronously inside Exibe and the
        // captured reference to it stays valid for the whole call. A dialog of another type is
        // closed without reaching Ver.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            if (auto* f = qobject_cast<TFrmLocalProduto*>(&d))
                Ver(*f);
            d.close();
            return int(QDialog::Rejected);
        });
        TFrmLocalProduto::Exibe(QStringLiteral("01 "), QStringLiteral("000001"));
    }

    ConexaoDosParametros conexaoDosParametros;
    DescricoesFalsas descricoes;
    std::unique_ptr<TSQLConnection> cn;
};

TEST_F(LocalizacoesProduto, UmaLocalizacaoNoSingularEDescricaoInteiraAte49)
{
    exibir([](TFrmLocalProduto& f) {
        auto* grade = f.findChild<TGradePesquisa*>(QStringLiteral("grdLocais"));
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("lblStatus"))->text(), QStringLiteral("Produto em 1 localização"));
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("lblProduto"))->text(), QStringLiteral("Produto: 000001 -  PARAFUSO"));
        // At 49 characters the text is shown whole; the next test covers 50.
        EXPECT_EQ(grade->TextoCelula(0, 3), QString(49, QLatin1Char('A')));
        // The relation stores grade '0000', which the grid shows as this fixed text rather than as
        // the code.
        EXPECT_EQ(grade->TextoCelula(0, 5), QStringLiteral("GRADE PADRÃO"));
        EXPECT_FALSE(grade->Coluna(4).Visivel) << "grades are not controlled";
        EXPECT_FALSE(grade->Coluna(6).Visivel) << "lots are not controlled";
        EXPECT_EQ(grade->model()->data(grade->model()->index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    });
}

TEST_F(LocalizacoesProduto, VariasLocalizacoesDesativadaEmDestaqueEDetalheCompleto)
{
    banco.executar(QStringLiteral("INSERT INTO RELACAOLOCALIZACAOPRODUTO (CODEMPRESA, ID_LOCALIZACAO, CODPROD, CODGRADE, CODLOTE) "
                                  "VALUES ('01', 2, '000001', '0101', 'L1')"));
    // This must be set before exibir: it is what makes column 4 visible, in contrast to the
    // previous test.
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CONTROLEGRADE = 'S'"));
    QString detalhe;
    exibir([&](TFrmLocalProduto& f) {
        auto* grade = f.findChild<TGradePesquisa*>(QStringLiteral("grdLocais"));
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("lblStatus"))->text(), QStringLiteral("Produto em 2 localizações"));
        // The 50 characters become the first 47 plus three dots, so the shortened text is again 50
        // long.
        EXPECT_EQ(grade->TextoCelula(1, 3), QStringLiteral("DEPOSITO > CORREDOR 3 > PRATELEIRA 12 > CAIXA A..."));
        EXPECT_TRUE(grade->Coluna(4).Visivel);
        // Row 1 is location 2, stored with ATIVO 0, hence the highlight colour instead of black.
        EXPECT_EQ(grade->model()->data(grade->model()->index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(233, 63, 54));
        // The executor is replaced while the location dialog is still showing, so the detail
        // dialog opened by MostrarDetalhe lands here. The one set by exibir would close it without
        // keeping its text, and detalhe would stay empty.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            if (auto* i = qobject_cast<TInformacaoDetalhada*>(&d))
                detalhe = i->Texto();
            d.close();
            return int(QDialog::Rejected);
        });
        // The detail is taken from the selected row, so the selection has to come before
        // MostrarDetalhe.
        grade->selectRow(1);
        f.MostrarDetalhe();
    });
    EXPECT_EQ(detalhe, QStringLiteral("Localização: DEPOSITO > CORREDOR 3 > PRATELEIRA 12 > CAIXA AZUL"));
}

TEST_F(LocalizacoesProduto, SemRelacaoEFalhas)
{
    banco.executar(QStringLiteral("DELETE FROM RELACAOLOCALIZACAOPRODUTO"));
    exibir([](TFrmLocalProduto& f) {
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("lblProduto"))->text(),
                  QStringLiteral("Não existe localização(ões) para o produto selecionado"));
        EXPECT_TRUE(f.findChild<QLabel*>(QStringLiteral("lblDica"))->text().isEmpty());
    });
    // The fake tree knows only ids 1 and 2, so linking the product to location 3 makes it throw.
    banco.executar(QStringLiteral("INSERT INTO LOCALIZACAOESTOQUEFILIAL (CODEMPRESA, ID_LOCALIZACAO, ATIVO) VALUES ('01', 3, 1)"));
    banco.executar(QStringLiteral("INSERT INTO RELACAOLOCALIZACAOPRODUTO (CODEMPRESA, ID_LOCALIZACAO, CODPROD, CODGRADE, CODLOTE) "
                                  "VALUES ('01', 3, '000001', '0000', '')"));
    try {
        exibir([](TFrmLocalProduto&) {});
        FAIL() << "a failing description must reach the caller";
    } catch (const std::exception& e) {
        // Each layer puts its own sentence in front of the cause, separated by a carriage return:
        // the dialog, then the query, then the tree's own text.
        EXPECT_EQ(MensagemDe(e), QStringLiteral("Houve um problema ao exibir as localizações.\r"
                                                "Houve um problema ao consultar a localização.\rárvore indisponível"));
    }
}

}  // namespace

}  // namespace teste_shell_pesquisa_screens_frm_local_produto_test
