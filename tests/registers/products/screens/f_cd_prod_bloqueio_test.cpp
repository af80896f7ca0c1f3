// The register at rest and in consultation takes no typing on any page: the
// tax fields as much as the first page's.
#include "access/sessao/sessao.h"
#include "core/sessao/tabela_acessos.h"
#include "registers/products/motor_cad_prod.h"
#include "registers/products/screens/f_cd_prod.h"
#include "registers/screens/janela_registros_teste.h"

#include <QLineEdit>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_registers_products_screens_f_cd_prod_bloqueio_test {

namespace {

using namespace Qt::Literals::StringLiterals;

// Opens the product register as the logged-in ADMIN and checks which tax fields would take typing
// in three states: just opened, in inclusion and after cancelling. The name list goes through one
// filter, which returns the names whose widgets are open at that moment, so the same list serves
// before and after a click. Order matters: the inclusion must be confirmed by its option code
// before the open fields are read, and cancelling has to bring the result back to empty.
class CadProdEmRepouso : public JanelaRegistrosTeste {
protected:
    CadProdEmRepouso() : JanelaRegistrosTeste({u"CadPrd"_s}) {}
    void prepararLogin() override
    {
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        TSessao::get()->DefineFilial(u"01"_s);
        TSessao::get()->DefineUsuario(u"ADMIN"_s);
    }

    // The fields among Nomes a user could type into now.
    static QStringList digitaveis(TFCdProd* Tela, std::initializer_list<const char16_t*> Nomes)
    {
        QStringList abertos;
        for (const char16_t* nome : Nomes) {
            const QString n = QString::fromUtf16(nome);
            QWidget* w = Tela->Controles().Controle(n);
            if (!w || !w->isEnabled())
                continue;
            // Being enabled is not enough for a line edit, which may be enabled yet read-only. A
            // combo box fails the cast, so its enabled state alone decides.
            if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isReadOnly())
                continue;
            abertos << n;
        }
        return abertos;
    }
};

const std::initializer_list<const char16_t*> kCamposTributarios = {
    u"CodClasFis", u"edtCodigoEX", u"CodEnquad", u"cbxTipoRedBaseDifal", u"edtCargaTribDifal", u"CstPis",
    u"AliqPis", u"CstCofins", u"AliqCofins", u"CstPisEnt", u"AliqPisEnt", u"CstCofinsEnt", u"AliqCofinsEnt",
    u"AliqIPI", u"ValorIPI", u"AliqISS", u"CodCEST", u"CFOPDentroUF"};

TEST_F(CadProdEmRepouso, NenhumCampoTributarioAceitaDigitacaoForaDaEdicao)
{
    janela->ExecutaItem(u"CadPrd"_s);
    TFCdProd* tela = aberta<TFCdProd>();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(digitaveis(tela, kCamposTributarios).join(u", "_s), QString());

    QTest::mouseClick(static_cast<QAbstractButton*>(tela->Controles().Controle(u"BtInc"_s)), Qt::LeftButton);
    ASSERT_EQ(tela->Motor().Estado().Opcao, u"I"_s);
    // In an inclusion they open, but the DIFAL load is only shown.
    const QStringList abertos = digitaveis(tela, kCamposTributarios);
    EXPECT_TRUE(abertos.contains(u"CstPis"_s));
    EXPECT_TRUE(abertos.contains(u"edtCodigoEX"_s));
    EXPECT_FALSE(abertos.contains(u"edtCargaTribDifal"_s));

    // The answer is set before the click because mouseClick delivers the event synchronously: a
    // question raised by the cancel is asked before the call returns.
    dialogos.responder(true);
    QTest::mouseClick(static_cast<QAbstractButton*>(tela->Controles().Controle(u"BtCancelar"_s)), Qt::LeftButton);
    EXPECT_EQ(digitaveis(tela, kCamposTributarios).join(u", "_s), QString());
}

}  // namespace

}  // namespace teste_registers_products_screens_f_cd_prod_bloqueio_test
