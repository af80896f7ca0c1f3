// The counter sale of the first day: the counter's settings in the local
// order parameters, then "Lançamentos".
#include "primeiro_dia/primeiro_dia.h"

namespace primeiro_dia {

// The local order parameters the counter needs: the operation its orders
// use, typed and left with Enter, and the cash account of the goods it
// sells. A new database has no cash account and this program has no
// register of them: the account is refused, and the "+" beside it has no
// register to open. The OK asks for the document types of the counter's
// receivables.
void PrimeiroDia::ajustarParametrosDoBalcao()
{
    QWidget* locais = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Parâmetros"), QStringLiteral("Locais")});
    ASSERT_NE(locais, nullptr);
    teclar(locais, "CodOperLanca", QStringLiteral("1"));
    tecla(locais, Qt::Key_Return);
    EXPECT_EQ(filho(locais, "CodOperLanca")->text(), codigos.operacao);
    EXPECT_EQ(filho<QComboBox>(locais, "MostraLancamento")->currentText(), QStringLiteral("VENDA"));
    EXPECT_EQ(vistas(), "");

    teclar(locais, "MercContCx", QStringLiteral("0000001"));
    tecla(locais, Qt::Key_Return);
    EXPECT_EQ(vistas(), "Conta Caixa não Cadastrada!");
    EXPECT_EQ(filho(locais, "MercContCx")->text(), QStringLiteral(".."));
    dialogos->limpar();
    clicar(locais, "BtMaisMercContCx");
    EXPECT_EQ(vistas(), "Rotina não implementada!");
    dialogos->limpar();

    teclar(locais, "TpDocPDVN", QStringLiteral("DP"));
    teclar(locais, "TpDocPdvCart", QStringLiteral("DP"));
    clicar(locais, "BtOk");
    EXPECT_EQ(vistas(), "");
    // The account is stored empty.
    EXPECT_EQ(linha(QStringLiteral("SELECT CODOPERLANC || '|' || COALESCE(TRIM(MERCCONTCX), '') || '|' FROM PARAPED")),
              "001||");
}

// "Lançamentos" opens only once the goods' cash account is set, which a
// new database cannot give it (above).
//
// The counter sale stops here. Behind this block the closing's cash part
// would stop next: "Finalizar Venda" records cash only inside the
// branch's cash period over an initial cash balance, and on a new
// database neither exists nor has a screen in this program. Its card
// payments come only from the convênio page (cards of the card register,
// which has no screen here either); the TEF transaction screen is not
// offered on it.
void PrimeiroDia::abrirLancamentos()
{
    QAction* lancamentos = itemMenu({QStringLiteral("&Movimentos"), QStringLiteral("&Lançamentos")});
    ASSERT_NE(lancamentos, nullptr);
    EXPECT_TRUE(lancamentos->isEnabled());
    const int antes = janela->AreaMdi()->subWindowList().size();
    lancamentos->trigger();
    QApplication::processEvents();
    EXPECT_EQ(vistas(), "Conta Caixa de Mercadoria não foi definida!");
    EXPECT_EQ(janela->AreaMdi()->subWindowList().size(), antes);
    dialogos->limpar();
}

}  // namespace primeiro_dia
