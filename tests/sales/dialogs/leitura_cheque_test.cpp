#include "sales/dialogs/leitura_cheque.h"

#include "sales/dialogs/confleitor_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_sales_dialogs_leitura_cheque_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// A CMC-7 line as the reader types it: bank 237, agency 1234, cheque
// 000012, and from position 22 the 13 characters of the account's field.
const QString kLinha = u"<23712345<0180000125>0001234567890:"_s;

TEST(LeituraCheque, CortaSoAPartirDoTrigesimoQuartoCaractere)
{
    EXPECT_FALSE(leituraCheque::LinhaCompleta(kLinha.left(33)));
    EXPECT_TRUE(leituraCheque::LinhaCompleta(kLinha.left(34)));
}

// The capture pads the agency to 5, the configuration to 4; the bank always
// to 4.
TEST(LeituraCheque, CamposFixosComZerosAEsquerda)
{
    const struct {
        QString linha;
        int tamanhoAgencia;
        QString banco, agencia, cheque;
    } casos[] = {
        {kLinha, 5, u"0237"_s, u"01234"_s, u"000012"_s},
        {kLinha, 4, u"0237"_s, u"1234"_s, u"000012"_s},
        {u"<00156785<0180004321>0000000000000:"_s, 5, u"0001"_s, u"05678"_s, u"000432"_s},
    };
    for (const auto& c : casos) {
        const auto campos = leituraCheque::CamposFixos(c.linha, c.tamanhoAgencia);
        EXPECT_EQ(campos.Banco, c.banco);
        EXPECT_EQ(campos.Agencia, c.agencia) << c.tamanhoAgencia;
        EXPECT_EQ(campos.NumCheque, c.cheque);
    }
}

TEST(LeituraCheque, ContaPelaPosicaoGuardadaDoBanco)
{
    EXPECT_EQ(leituraCheque::ContaConfigurada(kLinha, u"25"_s, u"7"_s), u"1234567"_s);
    // A stored position that is no number: the line must be read again.
    EXPECT_ANY_THROW(leituraCheque::ContaConfigurada(kLinha, u"X"_s, u"7"_s));
}

// The position stored is the last one at which the account stands.
TEST(LeituraCheque, PosicaoDaContaEAUltimaOcorrencia)
{
    const QString linha = u"<23712345<0180000125>4567004567004:"_s;
    EXPECT_EQ(leituraCheque::PosicaoDaConta(linha, u"4567"_s), 28);
    EXPECT_EQ(leituraCheque::PosicaoDaConta(linha, u"9999"_s), 0);
}

TEST(LeituraCheque, AjustesDaConta)
{
    leituraCheque::TAjusteConta ajuste;
    EXPECT_EQ(ajuste.Reiniciar(kLinha), u"0001234567890"_s);
    EXPECT_EQ(ajuste.MenosEsquerda(kLinha), u"001234567890"_s);
    EXPECT_EQ(ajuste.MenosDireita(kLinha), u"00123456789"_s);
    EXPECT_EQ(ajuste.MaisEsquerda(kLinha), u"000123456789"_s);
    EXPECT_EQ(ajuste.MaisDireita(kLinha, u"000123456789"_s), u"0001234567890"_s);
    EXPECT_EQ(ajuste.Inicio(), 22);
    EXPECT_EQ(ajuste.Digitos(), 13);
    // An account shown with "Ç" is not stretched to the right.
    EXPECT_EQ(ajuste.MaisDireita(kLinha, u"0001234567Ç"_s), u"0001234567890"_s);
    EXPECT_EQ(ajuste.Digitos(), 13);
    // Down to one character, one more to the left shows a wider piece.
    for (int i = 0; i < 12; ++i)
        ajuste.MenosDireita(kLinha);
    EXPECT_EQ(ajuste.MenosEsquerda(kLinha), u"001234567890:"_s);
    EXPECT_EQ(ajuste.Digitos(), 0);
    // The values outlive the object, as the dialog's module keeps them.
    EXPECT_EQ(leituraCheque::TAjusteConta().Inicio(), 23);
}

class ConfleitorDao : public TesteComConexao {};

// CONFLEITOR keeps one row per bank: added, then replaced.
TEST_F(ConfleitorDao, UmaLinhaPorBanco)
{
    TConfleitorDao dao(cn.get());
    EXPECT_EQ(dao.RetornaBanco(u"0237"_s), nullptr);
    TConfleitor c;
    c.SetBanco(u"0237"_s);
    c.SetInicioconta(u"25"_s);
    c.SetNumdigconta(u"7"_s);
    dao.Gravar(c);
    c.SetBanco(u"0001"_s);
    c.SetInicioconta(u"22"_s);
    dao.Gravar(c);
    c.SetBanco(u"0237"_s);
    c.SetInicioconta(u"25"_s);
    c.SetNumdigconta(u"8"_s);
    dao.Gravar(c);
    const auto lido = dao.RetornaBanco(u"0237"_s);
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(lido->GetInicioconta(), u"25"_s);
    EXPECT_EQ(lido->GetNumdigconta(), u"8"_s);
    EXPECT_EQ(dao.RetornaBanco(u"0001"_s)->GetInicioconta(), u"22"_s);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM CONFLEITOR"_s).toInt(), 2);
}

}  // namespace

}  // namespace teste_sales_dialogs_leitura_cheque_test
