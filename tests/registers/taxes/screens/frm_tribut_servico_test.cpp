// The service taxation picker as the product register's "Exibe Tributação
// do Serviço" opens it: a click on a situation's label answers its code
// ("Z10", never "Z1"), "&Sair" answers none, and the picker fits a
// 1366×768 desktop.
#include "core/screens/dialogo_modal.h"
#include "registers/screens/janela_registros_teste.h"
#include "registers/taxes/screens/frm_tribut_servico.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_frm_tribut_servico_test {

namespace {

class TributacaoServico : public JanelaRegistrosTeste {
protected:
    TributacaoServico() : JanelaRegistrosTeste({}) {}

    // The code the picker answers when the user clicks the label of that
    // name (or "&Sair" when none is named).
    QString escolher(const char* Rotulo)
    {
        Registro<dialogoModal::Executor>::registrar([this, Rotulo](QDialog& d) {
            auto& picker = dynamic_cast<TFrmTributServico&>(d);
            const QSize tela = picker.frameGeometry().size();
            cabeNaTela = tela.width() <= kLarguraTela && tela.height() <= kAlturaUtil;
            if (Rotulo)
                QTest::mouseClick(picker.findChild<QLabel*>(QLatin1String(Rotulo)), Qt::LeftButton);
            else
                QTest::mouseClick(picker.btnSair, Qt::LeftButton);
            return d.result();
        });
        QString codigo = QStringLiteral("anterior");
        TFrmTributServico::Selecionar(janela.get(), codigo);
        return codigo;
    }
    bool cabeNaTela = false;
};

}  // namespace

TEST_F(TributacaoServico, CliqueNoRotuloDevolveSeuCodigoESairNenhum)
{
    for (const auto& [rotulo, codigo] : {std::pair{"LZ10", "Z10"}, {"LZ1", "Z1"}, {"LZ12", "Z12"}}) {
        EXPECT_EQ(escolher(rotulo), QLatin1String(codigo)) << rotulo;
    }
    EXPECT_TRUE(cabeNaTela);
    EXPECT_EQ(escolher(nullptr), QString());

    TFrmTributServico picker;
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Tributação do Serviço"));
    ASSERT_EQ(picker.Situacoes.size(), 12);
    EXPECT_EQ(picker.Situacoes.at(9)->text(),
              QStringLiteral("Z10 - Não Tributada - ISS regime Estimativa: não irá influenciar no cálculo do imposto, "
                             "pois o valor é previamente estimado."));
    EXPECT_EQ(picker.Situacoes.at(2)->text(),
              QStringLiteral("Z3 - Tributada Integralmente e sujeita à Substituição Tributária: o valor do imposto "
                             "não será lançado, pois será recolhido pelo tomador\n(substituto tributário), caso não "
                             "seja um órgão público municipal."));
}

}  // namespace teste_registers_taxes_screens_frm_tribut_servico_test
