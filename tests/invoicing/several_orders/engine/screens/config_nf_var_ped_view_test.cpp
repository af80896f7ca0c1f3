#include "invoicing/several_orders/engine/screens/config_nf_var_ped_view.h"

#include "core/funcoes/registro.h"
#include "core/interface/liberacoes/liberacao_parametro.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/several_orders/screens/f_nf_var_ped.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_engine_screens_config_nf_var_ped_view_test {

namespace {

class GerenteConfigNfVarPed : public ILiberacaoParametro {
public:
    bool libera = true;
    QStringList pedidos;
    bool SolicitaLiberacao(const QString& Descricao, bool Registrar) override
    {
        pedidos << Descricao + (Registrar ? QStringLiteral("/R") : QString());
        return libera;
    }
};

// The settings dialog over a database whose three tables hold one row each:
// F12 sales, exchanges deducted with net values and grouping on, everything
// else off; a manager who releases.
class ConfigNfVarPed : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The database may come with a row of each table: the screen reads
        // the first one, so every row gets the values.
        for (const char* tabela : {"PARAPDV", "PARATLM", "PARANF"})
            if (banco.valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))).toInt() == 0)
                banco.executar(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QLatin1String(tabela)));
        banco.executar(QStringLiteral("UPDATE PARAPDV SET PERMITEIMPF12 = 'S'"));
        banco.executar(QStringLiteral("UPDATE PARATLM SET EMITEDUPLICATANANF = 'N', UMADUPLICATAPORNF = 'N', "
                                      "ALTERAPRAZONFVARPED = 'N'"));
        banco.executar(QStringLiteral("UPDATE PARANF SET NFVARPEDACEITAPEDSEMBXESTOQUE = 'N', "
                                      "ABATERQUANTIDADETROCANFVARPED = 1, USAVLRLIQITEMTROCANFVARPED = 1, "
                                      "AGRUPARITENSVARIOSPEDIDOS = 1, EXIBIRITENSNFVARPED = 0"));
        Registro<ILiberacaoParametro>::registrar(&gerente);
    }
    void TearDown() override { Registro<ILiberacaoParametro>::registrar(nullptr); }

    QString armazenado() const
    {
        return banco
            .valor(QStringLiteral(
                "SELECT (SELECT PERMITEIMPF12 FROM PARAPDV) || (SELECT EMITEDUPLICATANANF || UMADUPLICATAPORNF || "
                "ALTERAPRAZONFVARPED FROM PARATLM) || (SELECT NFVARPEDACEITAPEDSEMBXESTOQUE || "
                "ABATERQUANTIDADETROCANFVARPED || USAVLRLIQITEMTROCANFVARPED || AGRUPARITENSVARIOSPEDIDOS || "
                "EXIBIRITENSNFVARPED FROM PARANF) FROM RDB$DATABASE"))
            .toString();
    }

    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    GerenteConfigNfVarPed gerente;
};

// The screen's "Configurar" opens the dialog modally; it shows the stored
// options without a message although the boxes change while loading.
TEST_F(ConfigNfVarPed, TheScreenOpensTheDialogShowingTheStoredOptionsSilently)
{
    TFNfVarPed tela;
    QStringList vistos;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto* dlg = qobject_cast<TfrmConfigNfVarPed*>(&d);
        EXPECT_EQ(d.objectName(), QStringLiteral("frmConfigNfVarPed"));
        if (dlg) {
            for (QCheckBox* c : dlg->findChildren<QCheckBox*>())
                if (c->isChecked())
                    vistos << c->objectName() + (c->isEnabled() ? QString() : QStringLiteral("(off)"));
            dlg->findChild<QPushButton*>(QStringLiteral("btnSair"))->click();
        }
        return int(QDialog::Rejected);
    });
    tela.findChild<QPushButton*>(QStringLiteral("BtConfigurar"))->click();
    Registro<dialogoModal::Executor>::registrar({});
    vistos.sort();
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("chkAbaterQuantidadeTroca"), QStringLiteral("chkAgruparItens"),
                                   QStringLiteral("chkPermiteImpF12"), QStringLiteral("chkValorLiquido")}));
    EXPECT_TRUE(dialogos.mensagens().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

// Clearing the exchange box clears and disables the net-value box, which
// is then saved as 0; the grouping warning is asked before the save, and
// the success message follows.
TEST_F(ConfigNfVarPed, ClearingTheExchangeBoxClearsTheNetValueBoxAndSavesAllThreeTables)
{
    TfrmConfigNfVarPed dlg;
    dlg.show();
    dlg.chkAbaterQuantidadeTroca->click();
    EXPECT_FALSE(dlg.chkValorLiquido->isChecked());
    EXPECT_FALSE(dlg.chkValorLiquido->isEnabled());
    dlg.chkImpDuplicata->click();
    dlg.chkPermiteImpF12->click();
    dlg.chkExibirItensPedido->click();

    dialogos.responder(true);
    EXPECT_TRUE(dlg.FGravaConfiguracoes());
    EXPECT_EQ(armazenado(), QStringLiteral("NSNNN0011"));
    EXPECT_EQ(gerente.pedidos, QStringList{QStringLiteral("FNfVarPed/R")});
    ASSERT_EQ(dialogos.mensagens().size(), 2);
    EXPECT_EQ(dialogos.mensagens()[0].texto,
              QStringLiteral("- Ao utilizar o parâmetro \"Agrupar itens\" pode ocorrer diferença de centavos caso "
                             "exista itens\rrepetidos no pedido selecionado. \r\rDeseja continuar?"));
    EXPECT_EQ(dialogos.mensagens()[1].texto,
              QStringLiteral("Alterações salvas com sucesso.\rAs mesmas terão efeito quando a rotina for "
                             "reiniciada."));
}

// Refused release, No to the warning, and a failure in the second table:
// the three tables stay as they were.
TEST_F(ConfigNfVarPed, NothingIsSavedWhenRefusedDeclinedOrFailingHalfway)
{
    const QString antes = armazenado();
    TfrmConfigNfVarPed dlg;
    dlg.show();
    dlg.chkPermiteImpF12->click();
    dlg.chkAgruparItens->click();  // no question from now on
    dlg.chkExibirItensPedido->click();

    gerente.libera = false;
    EXPECT_FALSE(dlg.FGravaConfiguracoes());
    EXPECT_EQ(armazenado(), antes);
    EXPECT_TRUE(dialogos.mensagens().isEmpty());

    gerente.libera = true;
    dlg.chkAgruparItens->click();
    dialogos.responder(false);
    EXPECT_FALSE(dlg.FGravaConfiguracoes());
    EXPECT_EQ(armazenado(), antes);
    dlg.chkAgruparItens->click();
    dialogos.limpar();

    banco.executar(QStringLiteral("CREATE EXCEPTION E_PARATLM_TESTE 'recusado'"));
    banco.executar(QStringLiteral("CREATE TRIGGER PARATLM_TESTE FOR PARATLM BEFORE UPDATE AS BEGIN "
                                  "EXCEPTION E_PARATLM_TESTE; END"));
    // The net-value box is still checked: its note is the only question.
    dialogos.responder(true);
    EXPECT_FALSE(dlg.FGravaConfiguracoes());
    EXPECT_EQ(armazenado(), antes) << "the first table's save went back with the failing second one";
    ASSERT_EQ(dialogos.mensagens().size(), 2);
    EXPECT_TRUE(dialogos.mensagens()[1].texto.startsWith(QStringLiteral("Erro ao gravar configurações. ")))
        << dialogos.mensagens()[1].texto.toStdString();
}

}  // namespace

}  // namespace teste_invoicing_several_orders_engine_screens_config_nf_var_ped_view_test
